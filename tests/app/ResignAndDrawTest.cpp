// Ending a game from the board's menu: resigning asks first and ends the game
// with its result; a draw offered to the built-in engine is answered by its
// evaluation; a claim without the rule's fifty moves is refused in words.
#include "ShellFixture.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

class ResignAndDrawTest : public ShellTest {
protected:
    // The user answers the next question with the button of that name.
    void Answer(const char* button) {
        w->OnQuestionShowing = [this, button](QMessageBox& box) {
            Questions.push_back(box.text());
            QTimer::singleShot(0, &box,
                               [&box, button] { box.findChild<QPushButton*>(button)->click(); });
        };
    }
    QStringList Questions;
};

TEST_F(ResignAndDrawTest, ResigningAsksAndEndsTheGameForTheOtherSide) {
    OpenQuietMainWindow();
    w->sysChess->SetComputerPlaysBlack(true);
    w->sysChess->StopThinking();
    Play("e2e4 e7e5");
    Answer("btnQuestionNo");
    w->actResign->trigger();
    ASSERT_EQ(Questions.size(), 1);
    EXPECT_EQ(Questions[0], "Resign the game? Black wins it.");
    EXPECT_FALSE(w->Game().Status().Over()) << "Play On keeps the game";

    Answer("btnQuestionYes");
    w->actResign->trigger();
    EXPECT_EQ(w->Game().Result(), "0-1");
    EXPECT_EQ(w->GameLog.last(), "White Resigns");
    ASSERT_FALSE(Messages.empty());
    EXPECT_EQ(Messages.back().Text, "White resigned: Black wins");
    EXPECT_TRUE(w->Game().BoardReadOnly());
}

TEST_F(ResignAndDrawTest, TheBuiltInEngineDeclinesADrawWhenAheadAndAcceptsWhenBehind) {
    OpenQuietMainWindow();
    w->sysChess->SetComputerPlaysBlack(true);
    w->sysChess->StopThinking();
    // Black, the computer, has an extra queen: it plays on.
    SetPosition("ke8 qd7 Ke1", true);
    w->actOfferDraw->trigger();
    ASSERT_FALSE(Messages.empty());
    EXPECT_EQ(Messages.back().Text, "Black declines the draw and plays on.");
    EXPECT_FALSE(w->Game().Status().Over());
    // White has it: Black takes the draw.
    SetPosition("ke8 Qd2 Ke1", true);
    w->actOfferDraw->trigger();
    EXPECT_EQ(w->Game().Result(), "1/2-1/2");
    EXPECT_EQ(Messages.back().Text, "Draw agreed");
}

TEST_F(ResignAndDrawTest, ADrawOfferIsJudgedOnTheGameAsItStandsNotOnAnEarlierPosition) {
    OpenQuietMainWindow();
    w->sysChess->SetComputerPlaysBlack(true);
    w->sysChess->StopThinking();
    // White starts a queen and a pawn against a rook up, then gives the queen away.
    SetPosition("ke8 rh8 Ke1 Qd2 Pa2", true);
    Play("d2d8 e8d8");
    w->Game().ShowFirst();
    ASSERT_TRUE(w->Game().LookingBack());
    w->actOfferDraw->trigger();
    ASSERT_FALSE(Messages.empty());
    EXPECT_EQ(Messages.back().Text, "Black declines the draw and plays on.");
    EXPECT_FALSE(w->Game().LookingBack()) << "the board shows the game as it stands again";
}

TEST_F(ResignAndDrawTest, AComputerStoppedByTheUserStaysStoppedAfterDecliningADraw) {
    OpenQuietMainWindow();
    w->sysChess->SetComputerPlaysBlack(true);
    // Black, the computer, is to move and a queen up; the user stopped it.
    SetPosition("ke8 qd7 Ke1 Pa2", false);
    w->sysChess->StopThinking();
    ASSERT_EQ(w->sysChess->ComputerState(), TComputerState::Held);
    w->actOfferDraw->trigger();
    ASSERT_FALSE(Messages.empty());
    EXPECT_EQ(Messages.back().Text, "Black declines the draw and plays on.");
    EXPECT_EQ(w->sysChess->ComputerState(), TComputerState::Held);
    EXPECT_FALSE(w->sysChess->Thinking());
}

TEST_F(ResignAndDrawTest, ADrawClaimWithoutTheRuleIsRefusedInWords) {
    OpenQuietMainWindow();
    Play("g1f3");
    w->actClaimDraw->trigger();
    ASSERT_FALSE(Messages.empty());
    EXPECT_TRUE(Messages.back().Text.startsWith("No draw can be claimed now"));
    EXPECT_FALSE(w->Game().Status().Over());
}

} // namespace
