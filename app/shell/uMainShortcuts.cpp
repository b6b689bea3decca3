// The keyboard: a shortcut for each of the toolbar's commands, named in the
// button's tooltip, and the toolbar reachable with Tab.
#include "uMain.h"

#include <QAction>
#include <QToolButton>

void TfrmMain::BuildShortcuts() {
    struct Key {
        QToolButton* Button;
        const char* Name;
        QKeySequence Sequence;
    };
    const Key keys[] = {
        {btnNew, "actNew", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {btnOpen, "actOpen", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {btnSave, "actSave", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {btnThink, "actThink", QKeySequence(Qt::CTRL | Qt::Key_M)},
        {btnStopThinking, "actStopThinking", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M)},
        {btnHelp, "actHelp", QKeySequence(Qt::Key_F1)},
        {btnClose, "actClose", QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    for (const Key& k : keys) {
        auto* action = new QAction(this);
        action->setObjectName(k.Name);
        action->setShortcut(k.Sequence);
        action->setShortcutContext(Qt::WindowShortcut);
        QToolButton* button = k.Button;
        connect(action, &QAction::triggered, button, [button] { button->click(); });
        addAction(action);
        button->setToolTip(button->toolTip() + QStringLiteral(" (") +
                           k.Sequence.toString(QKeySequence::NativeText) + QStringLiteral(")"));
    }
    // Tab walks the toolbar (Space presses a button); a click leaves the
    // focus where it was.
    for (QToolButton* b : tbMain->findChildren<QToolButton*>())
        b->setFocusPolicy(Qt::TabFocus);
    // Escape and the keys of a drag reach the board once it has been clicked or tabbed to.
    sysChess->setFocusPolicy(Qt::StrongFocus);
}
