// The hint: the engine's move for the side to move as an arrow on the board
// and in SAN on the status line, found without blocking the window; the
// arrow goes with the next move, the hint is kept in the saved PGN, and a
// hint that cannot be given says why.
#include "San.h"
#include "ShellFixture.h"
#include "StatusLine.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

class HintTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        OpenQuietMainWindow();
        w->FOptions.HintTime = 100;
    }
    QString Status() const { return w->lblStatus->Text(); }
    // Asks for a hint and waits for the search's answer.
    void TakeHint() {
        w->actHint->trigger();
        EXPECT_EQ(Status(), "Hint: thinking\u2026");
        ASSERT_TRUE(WaitFor([this] { return !w->sysChess->Arrows().empty(); }, 10000));
    }
    // The SAN of a move in the game's position now.
    std::string SanNow(Square from, Square to) {
        TNotationBoard board;
        board.RestoreGameState(CaptureGameState(*w->sysChess));
        return board.San(TMove{from, to, 0});
    }
};

TEST_F(HintTest, TheHintShowsItsMoveAsAnArrowAndInWordsUntilTheNextMove) {
    Play("e2e4 e7e5");
    TakeHint();
    const TChessBrd::TArrow arrow = w->sysChess->Arrows().front();
    ASSERT_TRUE(w->sysChess->IsLegal(arrow.From, arrow.To));
    EXPECT_EQ(Status(), "Hint: " + QString::fromStdString(SanNow(arrow.From, arrow.To)));
    EXPECT_EQ(w->Game().Hints(), 1);
    // The window answered meanwhile and the game is untouched.
    EXPECT_EQ(w->Game().Plies(), 2);

    ASSERT_TRUE(w->sysChess->MakeMove(arrow.From, arrow.To));
    EXPECT_TRUE(w->sysChess->Arrows().empty()) << "the arrow goes with the next move";
    EXPECT_FALSE(Status().startsWith("Hint")) << Status().toStdString();
}

TEST_F(HintTest, AHintIsFoundOnTheToolbarAndTheBoardsMenu) {
    EXPECT_TRUE(w->btnHint->isVisible());
    EXPECT_TRUE(w->btnHint->toolTip().contains("Ctrl+H"));
    EXPECT_TRUE(w->mnuBoard->actions().contains(w->actHint));
    EXPECT_TRUE(w->actHint->shortcuts().contains(QKeySequence(Qt::Key_H)));
    w->btnHint->click();
    ASSERT_TRUE(WaitFor([this] { return !w->sysChess->Arrows().empty(); }, 10000));
    EXPECT_TRUE(Status().startsWith("Hint: ")) << Status().toStdString();
}

TEST_F(HintTest, TheSavedPgnCountsTheHintsBeforeTheMovesTheyWereFor) {
    TakeHint();
    Play("e2e4");
    Play("e7e5");
    TakeHint();
    Play("g1f3");
    EXPECT_EQ(w->Game().Hints(), 2);
    const QString text = SavedPgn();
    EXPECT_TRUE(text.contains(QRegularExpression(R"(\{Hint 1 for White: [^}]+\} 1\. e4)")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(R"(e5 \{Hint 2 for White: [^}]+\} 2\. Nf3)")))
        << text.toStdString();
}

TEST_F(HintTest, AHintThatCannotBeGivenSaysWhy) {
    struct Case {
        const char* Name;
        std::function<void()> Arrange;
        QString Why;
    };
    const std::vector<Case> cases = {
        {"game over", [this] { Play("f2f3 e7e5 g2g4 d8h4"); }, "No hint: the game is over"},
        {"looking back",
         [this] {
             Play("e2e4 e7e5");
             w->Game().ShowPly(1);
         },
         "No hint: return to the game first (End)"},
        {"the computer's turn",
         [this] {
             w->sysChess->SetComputerPlaysWhite(true);
             w->btnStopThinking->click();
         },
         "No hint: it is the computer's turn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        w->Game().NewGame();
        w->sysChess->SetComputerPlaysWhite(false);
        c.Arrange();
        w->actHint->trigger();
        EXPECT_EQ(Status(), c.Why);
        EXPECT_TRUE(w->sysChess->Arrows().empty());
        EXPECT_EQ(w->Game().Hints(), 0);
    }
}

} // namespace
