// The status line's words and the result boxes', from the game's status
// alone: no window.
#include "StatusText.h"

#include <gtest/gtest.h>

namespace {

// The flag matters only for the two time endings, so the other cases leave it out.
TGameStatus Ended(TGameEnding how, TWinner winner, bool timeOutWhite = false) {
    TGameStatus s;
    s.Ending = how;
    s.Winner = winner;
    s.TimeOutWhite = timeOutWhite;
    return s;
}

// Ending is left at its default, which StatusText takes as a game still being played.
TGameStatus Going(bool whiteToMove, bool inCheck, TComputerActivity computer) {
    TGameStatus s;
    s.WhiteToMove = whiteToMove;
    s.InCheck = inCheck;
    s.Computer = computer;
    return s;
}

TEST(StatusText, EachEndingNamesTheResultAndTheWinner) {
    // For TimeCannotMate there is no winner, so TimeOutWhite alone tells which side ran out of
    // time: true gives "White out of time, Black cannot mate", false the reverse.
    const struct {
        TGameStatus Status;
        const char* Text;
    } cases[] = {
        {Ended(TGameEnding::Mate, TWinner::White), "Check mate: White wins"},
        {Ended(TGameEnding::Mate, TWinner::Black), "Check mate: Black wins"},
        {Ended(TGameEnding::StaleMate, TWinner::None), "Stale mate: a draw"},
        {Ended(TGameEnding::Repetition, TWinner::None), "Draw: the same position three times"},
        {Ended(TGameEnding::NoMatingMaterial, TWinner::None), "Draw: no mating material"},
        {Ended(TGameEnding::Time, TWinner::Black, true), "White lost on time"},
        {Ended(TGameEnding::Time, TWinner::White, false), "Black lost on time"},
        {Ended(TGameEnding::TimeCannotMate, TWinner::None, true),
         "Draw: White out of time, Black cannot mate"},
        {Ended(TGameEnding::TimeCannotMate, TWinner::None, false),
         "Draw: Black out of time, White cannot mate"},
        {Ended(TGameEnding::Resignation, TWinner::White), "Black resigned: White wins"},
        {Ended(TGameEnding::Resignation, TWinner::Black), "White resigned: Black wins"},
        {Ended(TGameEnding::DrawAgreed, TWinner::None), "Draw agreed"},
        {Ended(TGameEnding::FiftyMoves, TWinner::None),
         "Draw claimed: fifty moves without a capture or a pawn move"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatusText(c.Status).toStdString(), c.Text);
        // The end of the game wins over whatever the computer was doing.
        TGameStatus thinking = c.Status;
        // Changed on a copy, as the table is const. The detail "depth 5" is passed too, and must
        // leave no trace in the text of a finished game.
        thinking.Computer = TComputerActivity::Thinking;
        EXPECT_EQ(StatusText(thinking, "depth 5").toStdString(), c.Text);
    }
}

TEST(StatusText, AGameGoingOnSaysWhoseTurnAndWhatTheComputerDoes) {
    // Check is mentioned only while the computer rests: White in check with the computer thinking
    // gives "Computer thinking (White)" and no word of check. The detail is added after a dash
    // while thinking, is left off together with the dash when empty, and is ignored while paused,
    // where the text asks for Move instead.
    const struct {
        TGameStatus Status;
        const char* Detail;
        const char* Text;
    } cases[] = {
        {Going(true, false, TComputerActivity::Resting), "", "White to move"},
        {Going(false, false, TComputerActivity::Resting), "", "Black to move"},
        {Going(true, true, TComputerActivity::Resting), "", "White to move, in check"},
        {Going(false, true, TComputerActivity::Resting), "", "Black to move, in check"},
        {Going(false, false, TComputerActivity::Thinking), "", "Computer thinking (Black)"},
        {Going(true, true, TComputerActivity::Thinking), "depth 7",
         "Computer thinking (White) \u2014 depth 7"},
        {Going(true, false, TComputerActivity::Paused), "depth 7",
         "Computer paused \u2014 press Move"},
    };
    // The texts are compared as UTF-8 bytes, which is what toStdString returns, so the dash in the
    // expected strings has to be compiled as UTF-8 as well.
    for (const auto& c : cases)
        EXPECT_EQ(StatusText(c.Status, QString::fromUtf8(c.Detail)).toStdString(), c.Text);
}

} // namespace
