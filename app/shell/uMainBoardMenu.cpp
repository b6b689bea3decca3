// Playing on the board: the board's context menu and the window's shortcuts
// (take back and replay, the game model's, app/game/TakeBack.cpp; positions
// by FEN through the clipboard, app/game/FenIo.cpp), the playing aids the
// options switch (marks, targets, click-to-move), and the user's choice of a
// promotion piece.
#include "uMain.h"

#include "DrawOffer.h"
#include "Fen.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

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
    add(actResign, "actResign", tr("Resign..."), {}, &TfrmMain::ResignGame);
    add(actOfferDraw, "actOfferDraw", tr("Offer Draw"), {}, &TfrmMain::OfferDraw);
    add(actClaimDraw, "actClaimDraw", tr("Claim Draw"), {}, &TfrmMain::ClaimDraw);
    add(actAbout, "actAbout", tr("About Varnock..."), {QKeySequence(Qt::SHIFT | Qt::Key_F1)},
        &TfrmMain::ShowAbout);

    mnuBoard = new QMenu(this);
    mnuBoard->setObjectName("mnuBoard");
    mnuBoard->addAction(actNewGameSheet);
    mnuBoard->addSeparator();
    mnuBoard->addAction(actResign);
    mnuBoard->addAction(actOfferDraw);
    mnuBoard->addAction(actClaimDraw);
    mnuBoard->addSeparator();
    // What the game allows now: nothing to end once it is over, a claim only
    // where the rule gives one.
    connect(mnuBoard, &QMenu::aboutToShow, this, [this] {
        const bool over = FGame->Over();
        actResign->setEnabled(!over);
        actOfferDraw->setEnabled(!over);
        actClaimDraw->setEnabled(FGame->DrawClaimable());
        actTakeBack->setEnabled(FGame->Plies() > 0);
        actReplayMove->setEnabled(!FGame->TakenBack().empty());
    });
    // Their keys (Ctrl+Z...) act whatever the menu last showed.
    connect(mnuBoard, &QMenu::aboutToHide, this, [this] {
        actTakeBack->setEnabled(true);
        actReplayMove->setEnabled(true);
    });
    mnuBoard->addAction(actTakeBack);
    mnuBoard->addAction(actReplayMove);
    mnuBoard->addSeparator();
    mnuBoard->addAction(actCopyFen);
    mnuBoard->addAction(actPasteFen);
    mnuBoard->addSeparator();
    mnuBoard->addAction(actAbout);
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
    // The choice is part of the move: made on the mover's clock. The status
    // line says what is asked meanwhile (the move is not made yet: neither
    // whose turn it is nor the computer's state is news).
    const auto choose = [&] {
        FPromotionQuestion =
            tr("Promotion on %1: choose the piece").arg(QString::fromStdString(SquareName(newSq)));
        FPromotionByWhite = TChessBrd::RankOf(newSq) == 8;
        ShowStatus();
        const char piece = sysChess->ChoosePromotion(newSq);
        FPromotionQuestion.clear();
        ShowStatus();
        return piece;
    };
    const char chosen = sysChess->UserMovePlaying() ? FGame->ChooseOnMoversClock(choose) : 0;
    FGame->Promotion(oldSq, newSq, NewPiece, chosen);
}

// --- Resigning and draws (the game's end itself: app/game/ResignAndDraw.cpp) ---

bool TfrmMain::UserPlaysWhite() const {
    const bool white = sysChess->ComputerPlaysWhite(), black = sysChess->ComputerPlaysBlack();
    if (white != black) return black;
    return sysChess->WhiteToMove();
}

bool TfrmMain::AskGameQuestion(const QString& text, const QString& yes, const QString& no) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Varnock"), text, QMessageBox::NoButton,
                    this);
    box.setObjectName("boxGameQuestion");
    QPushButton* first = box.addButton(yes, QMessageBox::AcceptRole);
    first->setObjectName("btnQuestionYes");
    QPushButton* second = box.addButton(no, QMessageBox::RejectRole);
    second->setObjectName("btnQuestionNo");
    box.setDefaultButton(second);
    bool answer = false;
    HoldComputerWhile([&] {
        if (OnQuestionShowing) OnQuestionShowing(box);
        box.exec();
        answer = box.clickedButton() == first;
    });
    return answer;
}

void TfrmMain::ResignGame() {
    if (FGame->Over()) return;
    const bool white = UserPlaysWhite();
    if (!AskGameQuestion(white ? tr("Resign the game? Black wins it.")
                               : tr("Resign the game? White wins it."),
                         tr("&Resign"), tr("&Play On")))
        return;
    FGame->Resign(white);
}

void TfrmMain::OfferDraw() {
    if (FGame->Over()) return;
    // The offer is about the game as it stands, not an earlier position looked at.
    FGame->ShowLast();
    const bool white = UserPlaysWhite();
    const bool computer = white ? sysChess->ComputerPlaysBlack() : sysChess->ComputerPlaysWhite();
    if (!computer) {
        // The other player at the board answers.
        if (AskGameQuestion(white ? tr("White offers a draw. Does Black accept it?")
                                  : tr("Black offers a draw. Does White accept it?"),
                            tr("&Accept"), tr("&Decline")))
            FGame->AgreeDraw();
        return;
    }
    const QString side = white ? tr("Black") : tr("White");
    if (!FOptions.Opponent.isEmpty()) {
        // An outside engine is not asked: it plays on while either side can mate.
        ShowMsg(tr("%1 declines the draw: the outside engine plays on while the game can be won.")
                    .arg(side));
        return;
    }
    // The built-in engine judges the position from its own side; a computer
    // the user stopped with "Stop Move" stays stopped when it plays on.
    bool accepts = false;
    HoldComputerWhile([&] { accepts = BuiltinDrawAnswer(FGame->Fen(), !white).Accepts; });
    if (accepts) {
        FGame->AgreeDraw();
        return;
    }
    ShowMsg(tr("%1 declines the draw and plays on.").arg(side));
}

void TfrmMain::ClaimDraw() {
    if (!FGame->ClaimDraw())
        ShowMsg(tr("No draw can be claimed now: the fifty-move rule needs fifty moves of each side "
                   "without a capture or a pawn move."));
}
