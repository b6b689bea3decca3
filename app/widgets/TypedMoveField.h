#pragma once
// TTypedMoveField: the small field by the status line where a move is typed
// (SAN or coordinates). Hidden until a letter or digit typed on the board
// opens it with that character; Enter hands the text over, Escape closes it.

#include <QLineEdit>
#include <functional>

class TTypedMoveField : public QLineEdit {
    Q_OBJECT
public:
    explicit TTypedMoveField(QWidget* parent = nullptr);

    // Shows the field with `text` typed, the caret after it, and the focus in it.
    void Open(const QString& text);
    // Hides the field; the focus goes back to where the text came from.
    void Close();

    // Enter: the text typed. The handler closes the field or leaves it open.
    std::function<void(const QString& text)> OnEnter;
    // The field was closed (Escape, or Close).
    std::function<void()> OnClosed;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
