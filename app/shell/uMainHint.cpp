// The hint: the move the strong search would play for the side to move, as
// an arrow on the board and in SAN on the status line ("Hint: Nf3"), found
// on a worker of its own (app/review/PositionSearch.h) so the window goes on
// answering. The arrow goes with the next move; every hint is counted in the
// game and kept in its PGN. A hint that cannot be given says why.
#include "uMain.h"

#include "PositionRequest.h"
#include "PositionSearch.h"
#include "ToolbarIcons.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {

// The hint's arrow: a clear green, over the analysis lines' blue.
const QColor HintArrowColour(40, 160, 60, 200);

} // namespace

std::function<void(std::function<void()>)> TfrmMain::PostToWindow() {
    // Queued to this window: Qt drops the call if the window is gone first.
    return [this](std::function<void()> call) {
        QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
    };
}

std::vector<TGameState> TfrmMain::GameStatesNow() const {
    std::vector<TMove> moves;
    moves.reserve(FGame->Record().Moves().size());
    for (const TRecordedMove& m : FGame->Record().Moves())
        moves.push_back(m.Move);
    return GameStates(FGame->Record().Start(), moves);
}

void TfrmMain::BuildHint() {
    FHintSearch = std::make_unique<TPositionSearch>(PostToWindow());
    FHintSearch->OnDone = [this](const TAnalysisView& view) { HintFound(view); };

    // On the toolbar after "Stop Move" ("h4" on the board is a move).
    btnHint = AddLetterCommand("Hint", tr("Hint"), "hint", Qt::Key_H, btnStopThinking, actHint,
                               [this] { ShowHint(); });
    // First on the board's menu: the command a player looks for mid-game.
    mnuBoard->insertAction(mnuBoard->actions().value(0), actHint);
}

QString TfrmMain::HintRefusal() const {
    if (FGame->Over()) return tr("No hint: the game is over");
    if (FGame->LookingBack()) return tr("No hint: return to the game first (End)");
    const bool white = sysChess->WhiteToMove();
    if (white ? sysChess->ComputerPlaysWhite() : sysChess->ComputerPlaysBlack())
        return tr("No hint: it is the computer's turn");
    return {};
}

void TfrmMain::ShowHint() {
    if (sysChess->MovePlaying()) return;
    const QString refusal = HintRefusal();
    if (!refusal.isEmpty()) {
        FHintText = refusal;
        FHintTextPly = FGame->ShownPly();
        ShowStatus();
        return;
    }
    // The hint for this position is on the board already.
    if (FHintPly == FGame->Plies() && (FHintMove.From != Square::None || FHintSearch->Searching()))
        return;
    const std::vector<TGameState> states = GameStatesNow();
    FHintPly = int(states.size()) - 1;
    FHintMove = TMove{};
    TPositionSearch::TSettings settings;
    settings.MoveTime = std::clamp(FOptions.HintTime, 100, 60000);
    FHintSearch->Start(states, FHintPly, settings);
    FHintText = tr("Hint: thinking\u2026");
    ShowStatus();
}

void TfrmMain::HintFound(const TAnalysisView& view) {
    if (FHintPly != FGame->Plies() || FGame->LookingBack()) return;
    if (view.Lines.empty() || view.Lines.front().San.empty()) {
        FHintText = tr("No hint: there is no legal move");
    } else {
        const TAnalysisLine& best = view.Lines.front();
        FHintMove = best.Moves.front();
        FGame->NoteHint(best.San.front());
        FHintText = tr("Hint: %1").arg(QString::fromStdString(best.San.front()));
    }
    RefreshArrows();
    ShowStatus();
}

void TfrmMain::ForgetHint() {
    if (FHintSearch) FHintSearch->Stop();
    FHintPly = -1;
    FHintMove = TMove{};
    FHintText.clear();
}

void TfrmMain::CoachFollowGame() {
    // The hint belongs to the position it was asked for.
    if (FHintPly >= 0 && (FHintPly != FGame->Plies() || FGame->LookingBack())) ForgetHint();
    // A refusal stands until the game moves on or is walked through.
    if (FHintPly < 0 && !FHintText.isEmpty() && FHintTextPly != FGame->ShownPly())
        FHintText.clear();
    FHintTextPly = FGame->ShownPly();
    RefreshReview();
    RefreshAnalysis();
    RefreshArrows();
}

void TfrmMain::RefreshArrows() {
    if (!sysChess) return;
    std::vector<TChessBrd::TArrow> arrows;
    ReviewArrows(arrows);
    if (FHintPly == FGame->Plies() && FHintMove.From != Square::None && !FGame->LookingBack())
        arrows.push_back({FHintMove.From, FHintMove.To, HintArrowColour});
    AnalysisArrows(arrows);
    sysChess->SetArrows(arrows);
}
