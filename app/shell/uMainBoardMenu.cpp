// Playing on the board: the board's context menu and the window's shortcuts
// (take back and replay, the game model's, app/game/TakeBack.cpp; positions
// by FEN through the clipboard, app/game/FenIo.cpp), the playing aids the
// options switch (marks, targets, click-to-move), and the user's choice of a
// promotion piece.
#include "uMain.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

void TfrmMain::TakeBack() {
    FGame->TakeBack();
}

void TfrmMain::ReplayMove() {
    FGame->ReplayMove();
}

void TfrmMain::CopyFen() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(FGame->Fen()));
}

void TfrmMain::PasteFen() {
    const QString text = QGuiApplication::clipboard()->text();
    // A pasted position replaces the game as New Game does, so it asks the
    // same question first; text that sets nothing up is refused without it.
    if (FGame->FenPlayable(text) && !MayDiscardGame()) return;
    FGame->SetUpFen(text);
}

void TfrmMain::BuildBoardMenu() {
    auto add = [this](QAction*& action, const char* name, const QString& text,
                      const QList<QKeySequence>& keys, void (TfrmMain::*handler)()) {
        action = new QAction(text, this);
        action->setObjectName(name);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    add(actTakeBack, "actTakeBack", tr("Take Back Move"), {QKeySequence(Qt::CTRL | Qt::Key_Z)},
        &TfrmMain::TakeBack);
    add(actReplayMove, "actReplayMove", tr("Replay Move"),
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        &TfrmMain::ReplayMove);
    add(actCopyFen, "actCopyFen", tr("Copy Position (FEN)"), {QKeySequence(Qt::CTRL | Qt::Key_C)},
        &TfrmMain::CopyFen);
    add(actPasteFen, "actPasteFen", tr("Paste Position (FEN)"),
        {QKeySequence(Qt::CTRL | Qt::Key_V)}, &TfrmMain::PasteFen);
    add(actNewGameSheet, "actNewGameSheet", tr("New Game..."),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)}, &TfrmMain::NewGameSheet);

    mnuBoard = new QMenu(this);
    mnuBoard->setObjectName("mnuBoard");
    mnuBoard->addAction(actNewGameSheet);
    mnuBoard->addSeparator();
    mnuBoard->addAction(actTakeBack);
    mnuBoard->addAction(actReplayMove);
    mnuBoard->addSeparator();
    mnuBoard->addAction(actCopyFen);
    mnuBoard->addAction(actPasteFen);
    PopUpBoardMenuWithoutDrag();
}

void TfrmMain::PopUpBoardMenuWithoutDrag() {
    // Every press on a piece, with either button, starts a drag (a right-button
    // drag plays a move too): the menu opens only where no drag started.
    sysChess->OnMouseDown = [this](TObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        FBoardDragStarted = false;
    };
    sysChess->OnStartDrag = [this](TObject*) { FBoardDragStarted = true; };
    sysChess->OnEndDrag = [this](TObject*, TObject*, int, int) { FBoardDragStarted = false; };
    sysChess->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sysChess, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (!FBoardDragStarted) mnuBoard->popup(sysChess->mapToGlobal(pos));
    });
}

void TfrmMain::ApplyBoardAids() {
    sysChess->SetClickToMove(true);
    sysChess->SetMarkLastMove(FOptions.MarkLastMove);
    sysChess->SetMarkCheck(FOptions.MarkCheck);
    sysChess->SetShowTargets(FOptions.ShowTargets);
}

void TfrmMain::sysChessPromotion(TObject*, Square oldSq, Square newSq, char& NewPiece) {
    // Only the user's own move asks: the computer's and a loaded game's moves
    // keep the piece they come with.
    // The choice is part of the move: made on the mover's clock.
    const char chosen =
        sysChess->UserMovePlaying()
            ? FGame->ChooseOnMoversClock([&] { return sysChess->ChoosePromotion(newSq); })
            : 0;
    FGame->Promotion(oldSq, newSq, NewPiece, chosen);
}
