// The analysis panel: the engine's best lines of the position shown, live,
// with the evaluation from White's side; it follows the position walked to,
// pauses while the computer searches and while the program is in the
// background, stops when hidden or stopped, and never changes the game.
#include "ShellFixture.h"

#include "EvalBar.h"
#include "PositionSearch.h"
#include "San.h"
#include "uAnalysis.h"
#include "uMoveList.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

class AnalysisPanelTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        OpenQuietMainWindow();
        w->InBackground = [this] { return Background; };
        w->FOptions.AnalysisArrows = true;
    }
    TAnalysisPanel& Panel() const { return *w->pnlAnalysis; }
    QString Line(int i) const { return Panel().lblLines[size_t(i)]->text(); }
    // Waits for the panel to show lines of the position after `ply` half-moves.
    bool LinesFor(int ply) {
        return WaitFor(
            [&] {
                return w->FAnalysisSearch->Ply() == ply && !Line(0).isEmpty() && !Line(2).isEmpty();
            },
            20000);
    }
    bool Background = false;
};

TEST_F(AnalysisPanelTest, ShownItAnalysesTheGameWithThreeLinesAndTheirArrows) {
    Play("e2e4 e7e5 g1f3");
    EXPECT_TRUE(w->mnuBoard->actions().contains(w->actAnalysis));
    w->actAnalysis->trigger();
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_TRUE(w->actAnalysis->isChecked());
    ASSERT_TRUE(LinesFor(3));
    // Black to move: the lines start "2... ".
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Line(i).contains(" 2... ")) << Line(i).toStdString();
    EXPECT_FALSE(Panel().lblScore->text().isEmpty());
    EXPECT_TRUE(Panel().lblDepth->text().startsWith("Depth "));
    EXPECT_TRUE(Panel().barEval->HasScore());
    EXPECT_TRUE(w->FAnalysisSearch->Searching());
    // One arrow per line, each a legal move of Black's.
    ASSERT_TRUE(WaitFor([&] { return w->sysChess->Arrows().size() == 3; }, 20000));
    for (const TChessBrd::TArrow& a : w->sysChess->Arrows())
        EXPECT_TRUE(w->sysChess->IsLegal(a.From, a.To));
    Panel().chkArrows->click();
    EXPECT_TRUE(w->sysChess->Arrows().empty());
    EXPECT_EQ(w->Game().Plies(), 3) << "the analysis never changes the game";
}

TEST_F(AnalysisPanelTest, ItFollowsThePositionWalkedToInTheMoveList) {
    Play("e2e4 e7e5 g1f3");
    w->actAnalysis->trigger();
    ASSERT_TRUE(LinesFor(3));
    w->Game().ShowPly(1);
    ASSERT_TRUE(LinesFor(1));
    EXPECT_TRUE(Line(0).contains(" 1... ")) << Line(0).toStdString();
    w->Game().ShowLast();
    ASSERT_TRUE(LinesFor(3));
    EXPECT_EQ(w->Game().Plies(), 3);
}

TEST_F(AnalysisPanelTest, ItPausesForTheComputerAndTheBackgroundAndStopsWhenHiddenOrStopped) {
    w->actAnalysis->trigger();
    ASSERT_TRUE(LinesFor(0));
    struct Case {
        const char* Name;
        std::function<void()> Pause, Resume;
        QString State;
    };
    const std::vector<Case> cases = {
        {"background",
         [this] {
             Background = true;
             w->RefreshAnalysis();
         },
         [this] {
             Background = false;
             w->RefreshAnalysis();
         },
         "Paused while the program is in the background"},
        {"stopped", [this] { Panel().btnRun->click(); }, [this] { Panel().btnRun->click(); },
         "Stopped: press Start to analyse"},
        {"hidden", [this] { w->actAnalysis->trigger(); }, [this] { w->actAnalysis->trigger(); },
         ""},
        {"closed on the panel", [this] { Panel().btnHide->click(); },
         [this] { w->actAnalysis->trigger(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Pause();
        EXPECT_FALSE(w->FAnalysisSearch->Searching());
        if (!c.State.isEmpty()) {
            EXPECT_EQ(Panel().lblState->text(), c.State);
        } else {
            EXPECT_FALSE(Panel().isVisible());
        }
        c.Resume();
        EXPECT_TRUE(w->FAnalysisSearch->Searching());
        EXPECT_EQ(Panel().lblState->text(), "Analysing\u2026");
    }
    EXPECT_FALSE(w->FAnalysisSearch->Searching() && !Panel().isVisible());
}

TEST_F(AnalysisPanelTest, ItRestsWhileTheComputerSearchesItsMoveAndGoesOnAfter) {
    w->actAnalysis->trigger();
    ASSERT_TRUE(LinesFor(0));
    w->sysChess->SetSearchDepth(2);
    w->sysChess->SetComputerPlaysBlack(true);
    Play("e2e4");
    // The computer's turn: it searches alone (its move comes as a queued
    // call, so it is still thinking here).
    ASSERT_EQ(w->sysChess->ComputerState(), TComputerState::Thinking);
    EXPECT_FALSE(w->FAnalysisSearch->Searching());
    EXPECT_EQ(Panel().lblState->text(), "Paused while the computer thinks");
    ASSERT_TRUE(WaitFor([&] { return w->Game().Plies() == 2; }, 20000));
    // The user's turn again: the analysis goes on, on the new position.
    ASSERT_TRUE(LinesFor(2));
    EXPECT_TRUE(w->FAnalysisSearch->Searching());
}

} // namespace
