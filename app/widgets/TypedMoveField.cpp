/*
 * A one-line entry that takes Enter and Escape for itself and leaves other keys to QLineEdit.
 */
#include "TypedMoveField.h"

#include <QKeyEvent>

TTypedMoveField::TTypedMoveField(QWidget* parent) : QLineEdit(parent) {
    setObjectName("edtTypedMove");
    setPlaceholderText(tr("Nf3, e2e4"));
    setToolTip(tr("Type a move (Nf3, exd5, O-O, e8=Q or g1f3); Enter plays it, Esc closes"));
    setAccessibleName(tr("Typed move"));
    setMaxLength(12);
    hide();
}

void TTypedMoveField::Open(const QString& text) {
    setText(text);
    show();
    setFocus(Qt::OtherFocusReason);
    // The caret goes to the end with nothing selected, so the next key adds to the text instead of
    // replacing it.
    end(false);
}

void TTypedMoveField::Close() {
    // Closing a hidden field does nothing, so OnClosed isn't called a second time.
    if (!isVisible()) return;
    hide();
    clear();
    if (OnClosed) OnClosed();
}

void TTypedMoveField::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Escape:
        Close();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (OnEnter) OnEnter(text());
        return;
    default:
        QLineEdit::keyPressEvent(e);
    }
}
