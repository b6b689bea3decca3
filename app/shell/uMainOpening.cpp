// A new game from a named opening: the dialog's search, then the game from
// the start position with the opening's moves played (app/game/GameOpening.cpp).
// The computer holds while the dialog is open.
#include "uMain.h"

#include "uOpening.h"

#include <QAction>
#include <QMenu>

void TfrmMain::BuildOpeningCommand() {
    actNewFromOpening = new QAction(tr("New Game From Opening..."), this);
    actNewFromOpening->setObjectName("actNewFromOpening");
    actNewFromOpening->setShortcutContext(Qt::WindowShortcut);
    connect(actNewFromOpening, &QAction::triggered, this, [this] { NewGameFromOpening(); });
    addAction(actNewFromOpening);
    // On the board's menu after "New Game...": the games first, then what
    // to do within one.
    const QList<QAction*> actions = mnuBoard->actions();
    const qsizetype sheet = actions.indexOf(actNewGameSheet);
    mnuBoard->insertAction(sheet >= 0 && sheet + 1 < actions.size() ? actions[sheet + 1] : nullptr,
                           actNewFromOpening);
}

void TfrmMain::NewGameFromOpening() {
    // The computer goes on afterwards as it went before: in the new game
    // when it is to move there.
    HoldComputerWhile([this] {
        TfrmOpening dialog(this);
        if (OnOpeningDialogShowing) OnOpeningDialogShowing(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.Chosen() < 0) return;
        // Like New Game, it throws the game on the board away: asked first.
        if (!MayDiscardGame()) return;
        FGame->StartFromOpening(dialog.Chosen());
    });
}
