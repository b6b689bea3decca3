// The analysis panel under the move list: the strong search's best lines of
// the position shown, live, on a worker of its own at a low priority. It
// follows the position walked to in the move list, pauses while the computer
// searches its move and while the program is in the background, stops when
// the panel is hidden, and never changes the game.
#include "uMain.h"

#include "PositionSearch.h"
#include "ToolbarIcons.h"
#include "uAnalysis.h"
#include "uMoveList.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QToolButton>

namespace {

// The lines' arrows: blue, the best the strongest.
const QColor LineArrowColours[] = {QColor(30, 100, 220, 190), QColor(30, 100, 220, 120),
                                   QColor(30, 100, 220, 80)};

// The analysis thinks until it is stopped, or at most this long on one position.
constexpr int64_t AnalysisTime = 10 * 60 * 1000;

bool SamePosition(const TGameState& a, const TGameState& b) {
    return a.Board == b.Board && a.WhiteToMove == b.WhiteToMove && a.Castling == b.Castling &&
           a.EnPassant == b.EnPassant && a.HistoryLength == b.HistoryLength;
}

} // namespace

void TfrmMain::BuildAnalysis() {
    FAnalysisSearch = std::make_unique<TPositionSearch>(PostToWindow());
    FAnalysisLines = std::make_unique<TAnalysisView>();
    FAnalysisSearch->OnLines = [this](const TAnalysisView& view) { AnalysisLinesCame(view); };
    FAnalysisSearch->OnDone = [this](const TAnalysisView& view) {
        FAnalysisDone = true;
        AnalysisLinesCame(view);
        RefreshAnalysis();
    };
    InBackground = [this] {
        return QGuiApplication::applicationState() != Qt::ApplicationActive || isMinimized();
    };
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] { RefreshAnalysis(); });

    pnlAnalysis = new TAnalysisPanel(pnlMoveList);
    pnlMoveList->SetLowerPart(pnlAnalysis);
    pnlAnalysis->OnStartStop = [this] {
        FAnalysisHeld = !FAnalysisHeld;
        RefreshAnalysis();
    };
    pnlAnalysis->OnHide = [this] { SetAnalysisShown(false); };
    pnlAnalysis->OnArrows = [this](bool on) {
        FOptions.AnalysisArrows = on;
        RefreshArrows();
    };

    // Beside the move list's walk, on the board's menu and on a key.
    btnAnalysis = pnlMoveList->btnAnalysis;
    btnAnalysis->setIcon(MainToolbarIcon("analysis"));
    btnAnalysis->setAccessibleName(tr("View/Hide Analysis"));
    pnlMoveList->OnAnalysis = [this] { btnAnalysisClick(); };
    actAnalysis = new QAction(tr("View/Hide Analysis"), this);
    actAnalysis->setObjectName("actAnalysis");
    actAnalysis->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    actAnalysis->setShortcutContext(Qt::WindowShortcut);
    actAnalysis->setCheckable(true);
    connect(actAnalysis, &QAction::triggered, this, [this] { btnAnalysisClick(); });
    addAction(actAnalysis);
    mnuBoard->insertAction(mnuBoard->actions().value(1), actAnalysis);
    mnuBoard->insertSeparator(mnuBoard->actions().value(2));
}

void TfrmMain::btnAnalysisClick() {
    SetAnalysisShown(!pnlMoveList->LowerVisible());
}

void TfrmMain::SetAnalysisShown(bool shown) {
    pnlAnalysis->SetArrows(FOptions.AnalysisArrows);
    if (shown == pnlMoveList->LowerVisible()) {
        RefreshArrows();
        return;
    }
    // The window grows or shrinks by the panel; the board keeps its size.
    KeepContentSize([this, shown] { pnlMoveList->SetLowerVisible(shown); });
    FOptions.ShowAnalysis = shown;
    btnAnalysis->setChecked(shown);
    actAnalysis->setChecked(shown);
    // Shown again, it analyses again.
    if (shown) FAnalysisHeld = false;
    RefreshAnalysis();
    FitToScreen();
}

void TfrmMain::RefreshAnalysis() {
    if (!FAnalysisSearch) return;
    const bool shown = pnlMoveList->LowerVisible();
    const int ply = FGame->ShownPly();
    QString pause;
    if (!shown)
        pause = QStringLiteral("-");
    else if (FAnalysisHeld)
        pause = tr("Stopped: press Start to analyse");
    else if (sysChess->ComputerState() == TComputerState::Thinking || sysChess->Thinking())
        pause = tr("Paused while the computer thinks");
    else if (InBackground && InBackground())
        pause = tr("Paused while the program is in the background");
    if (!pause.isEmpty()) {
        if (FAnalysisSearch->Searching()) FAnalysisSearch->Stop();
        // What it found stays for the position it was found for.
        FAnalysisDone = false;
        if (shown) {
            pnlAnalysis->ShowState(pause);
            pnlAnalysis->SetRunning(false);
        }
        RefreshArrows();
        return;
    }
    const std::vector<TGameState> states = GameStatesNow();
    if (ply >= int(states.size())) return;
    const bool same = FAnalysisSearch->Ply() == ply &&
                      SamePosition(FAnalysisSearch->Position(), states[size_t(ply)]);
    pnlAnalysis->SetRunning(true);
    if (same && (FAnalysisSearch->Searching() || FAnalysisDone)) {
        if (FAnalysisDone) pnlAnalysis->ShowState(tr("Finished"));
        return;
    }
    if (!same) {
        *FAnalysisLines = TAnalysisView{};
        const TGameState& at = states[size_t(ply)];
        pnlAnalysis->ShowLines(*FAnalysisLines, at.CurrentMove, at.WhiteToMove);
    }
    FAnalysisDone = false;
    TPositionSearch::TSettings settings;
    settings.Lines = TAnalysisPanel::MaxLines;
    settings.MoveTime = AnalysisTime;
    settings.Priority = tpLowest;
    FAnalysisSearch->Start(states, ply, settings);
    pnlAnalysis->ShowState(tr("Analysing\u2026"));
    RefreshArrows();
}

void TfrmMain::AnalysisLinesCame(const TAnalysisView& view) {
    const TGameState& at = FAnalysisSearch->Position();
    if (FAnalysisDone && view.Lines.empty()) {
        *FAnalysisLines = view;
        pnlAnalysis->ShowLines(view, at.CurrentMove, at.WhiteToMove);
        pnlAnalysis->ShowState(tr("No legal move: the game is over"));
        RefreshArrows();
        return;
    }
    *FAnalysisLines = view;
    pnlAnalysis->ShowLines(view, at.CurrentMove, at.WhiteToMove);
    RefreshArrows();
}

void TfrmMain::AnalysisArrows(std::vector<TChessBrd::TArrow>& arrows) const {
    if (!FAnalysisSearch || !pnlMoveList->LowerVisible() || !FOptions.AnalysisArrows) return;
    // Only the lines of the position on the board.
    if (FAnalysisSearch->Ply() != FGame->ShownPly()) return;
    for (size_t i = 0; i < FAnalysisLines->Lines.size() && i < std::size(LineArrowColours); ++i) {
        const TMove& m = FAnalysisLines->Lines[i].Moves.front();
        arrows.push_back({m.From, m.To, LineArrowColours[i]});
    }
}
