#pragma once
// TStatusLine: one line of text beside the toolbar that says whose turn it is
// and what the computer does, in the window's (the skin's) colours, with a
// small disc of the colour to move. A text too long for the line is cut with
// an ellipsis and shown whole in the tooltip.

#include "ChessBrd.h"

#include <QString>
#include <QWidget>

class TStatusLine : public QWidget {
    Q_OBJECT
public:
    explicit TStatusLine(QWidget* parent = nullptr);

    // The line for the board's state now; `detail` follows the thinking
    // text (empty: nothing follows).
    void Show(const TChessBrd& board, const QString& detail);
    // What the line says.
    QString Text() const { return FText; }

    // The text of a state, without the widget (the board is only read).
    static QString TextOf(const TChessBrd& board, const QString& detail);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString FText;
    bool FWhiteToMove = true;
};
