#pragma once
// The log window: the narration of the current game, one line per item.

#include <QStringList>
#include <QWidget>

class QListWidget;

class TfrmLog : public QWidget {
    Q_OBJECT
public:
    // A hidden log window; `owner` keeps it alive and above itself.
    explicit TfrmLog(QWidget* owner = nullptr);

    // Background and text colour of the list (the skin's main colours).
    void SetColors(const QColor& background, const QColor& text);

    // The list's lines replaced by `lines`, the last one selected and scrolled
    // into view (nothing selected when there are none).
    void SetLines(const QStringList& lines);
    QStringList Lines() const;

    QListWidget* lbLog;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // The lines last set and the width of the widest, so that a change
    // touches only the lines that differ.
    QStringList FLines;
    int FWidest = 0;
};
