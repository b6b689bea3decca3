#pragma once
// TStatusLine: one line of text beside the toolbar that says whose turn it is
// and what the computer does, in the window's (the skin's) colours, with a
// small disc of the colour to move. A text too long for the line is drawn a
// little smaller first (down to 9 pixels), then on two lines, and only what
// even two lines cannot hold is cut with an ellipsis; the tooltip always
// holds it whole, and so does what assistive technology reads: a status bar
// whose name is the text, each change of its main words told as it comes
// (not each new depth of an outside engine's detail).

#include "GameStatus.h"

#include <QString>
#include <QWidget>

#include <functional>

class QAccessibleEvent;

class TStatusLine : public QWidget {
    Q_OBJECT
public:
    explicit TStatusLine(QWidget* parent = nullptr);

    // The line for the game's status (StatusText.h); `detail` follows the
    // thinking text (empty: nothing follows).
    void Show(const TGameStatus& status, const QString& detail);
    // Any text, beside the disc of the side to move.
    void SetText(const QString& text, bool whiteToMove);
    // What the line says.
    QString Text() const { return FText; }

    // The font the text is drawn in at the line's width now: the widget's,
    // or smaller where that lets the whole text fit.
    QFont FittedFont() const;
    // The text as drawn: whole, or cut with an ellipsis.
    QString ShownText() const;

    QSize sizeHint() const override;

    // Hands a change to Qt's accessibility (a screen reader, when one listens).
    std::function<void(QAccessibleEvent& e)> TellAssistiveTechnology;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // The room for the text, right of the disc.
    QRect TextRoom() const;
    // One line cannot hold the text even at 9 pixels: it is drawn on two.
    bool Wraps() const;
    bool FitsOnTwoLines(const QFont& f) const;
    // Shows `text`; a screen reader is told when `told`, its main words, changes.
    void Change(const QString& text, bool whiteToMove, const QString& told);

    QString FText;
    QString FTold;
    bool FWhiteToMove = true;
};
