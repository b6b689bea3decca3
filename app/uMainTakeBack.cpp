// The record of the game's moves, kept from the board's events, and what it
// gives the user: taking moves back and playing them again, from the window's
// shortcuts and the board's context menu.
#include "uMain.h"

#include <QAction>
#include <QMenu>
#include <cctype>

void TfrmMain::ConnectRecordEvents() {
    // Each event keeps the record, then is narrated as before. The record's
    // move comes first, so it knows how long the narration was before it.
    sysChess->OnLegalMove = [this](TObject* s, Square o, Square n) {
        FRecord.Append(*sysChess, o, n, int(GameLog.size()));
        // Any other move than a replayed one ends what can be replayed.
        if (!FReplaying) FTakenBack.clear();
        sysChessLegalMove(s, o, n);
    };
    sysChess->OnPromotion = [this](TObject* s, Square o, Square n, char& p) {
        // Always the piece named: a replayed move's, else a queen, as the
        // board's own choice would be (nothing else changes it).
        p = FPromotionChoice ? FPromotionChoice : 'q';
        if (!FRecord.Empty())
            FRecord.Last().Move.Promotion = char(std::tolower(static_cast<unsigned char>(p)));
        sysChessPromotion(s, o, n, p);
    };
    sysChess->OnMate = [this](TObject* s, Square o, Square n) {
        if (!FRecord.Empty()) FRecord.Last().Ends |= geMate;
        sysChessMate(s, o, n);
    };
    sysChess->OnStaleMate = [this](TObject* s, Square o, Square n) {
        if (!FRecord.Empty()) FRecord.Last().Ends |= geStaleMate;
        sysChessStaleMate(s, o, n);
    };
    sysChess->OnThreefoldPosition = [this](TObject* s) { sysChessThreefoldPosition(s); };
    sysChess->OnNoMatingMaterial = [this](TObject* s) { sysChessNoMatingMaterial(s); };
    ResetRecord();
}

void TfrmMain::ResetRecord() {
    FRecord.Reset(*sysChess);
    FTakenBack.clear();
}

bool TfrmMain::ComputerPlays(bool white) const {
    return white ? sysChess->ComputerPlaysWhite() : sysChess->ComputerPlaysBlack();
}

bool TfrmMain::OneComputerSide() const {
    return sysChess->ComputerPlaysWhite() != sysChess->ComputerPlaysBlack();
}

void TfrmMain::TakeBack() {
    // Not in the middle of a move (its events let input through) or a load.
    if (sysChess->MovePlaying() || FQuiet) return;
    // The engine first: once held it cannot add a move to the record.
    sysChess->StopThinking();
    if (FRecord.Empty()) return;
    // Against the computer, back to the user's turn: the computer's reply too.
    int count = 1;
    const std::vector<TRecordedMove>& moves = FRecord.Moves();
    if (OneComputerSide() && moves.size() >= 2 && ComputerPlays(moves.back().Before.WhiteToMove))
        count = 2;
    TRecordedMove first;
    for (int i = 0; i < count; ++i) {
        first = FRecord.Pop();
        FTakenBack.push_back(first);
    }
    sysChess->RestoreGameState(first.Before);
    GameLog = GameLog.mid(0, first.LogLines);
    RefreshLog();
}

void TfrmMain::ReplayMove() {
    if (sysChess->MovePlaying() || FQuiet || FTakenBack.empty()) return;
    sysChess->StopThinking();
    struct Replaying {
        TfrmMain& w;
        explicit Replaying(TfrmMain& main) : w(main) { w.FReplaying = true; }
        ~Replaying() {
            w.FReplaying = false;
            w.FPromotionChoice = 0;
        }
    } replaying(*this);
    // As many as were taken back together: up to the user's turn again.
    do {
        const TMove m = FTakenBack.back().Move;
        FTakenBack.pop_back();
        FPromotionChoice = m.Promotion;
        if (!sysChess->MakeMove(m.From, m.To)) {
            FTakenBack.clear();
            return;
        }
    } while (!FTakenBack.empty() && OneComputerSide() && ComputerPlays(sysChess->WhiteToMove()));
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

    mnuBoard = new QMenu(this);
    mnuBoard->setObjectName("mnuBoard");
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
