// The half-move clock: counted by the moves, reset by captures and pawn moves,
// carried by the history, the game state, the FEN and the rules tool.
#include "GameRecord.h"
#include "PositionCheck.h"
#include "RulesCli.h"
#include "RulesTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct ClockCase {
    const char* Name;
    std::string Fen;
    std::vector<std::string> Moves;
    const char* After; // the FEN after the moves
};

const ClockCase kClockCases[] = {
    {"KnightMoveCounts",
     kStartFen,
     {"g1f3"},
     "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq - 1 1"},
    {"PawnMoveResets",
     kStartFen,
     {"g1f3", "g8f6", "e2e4"},
     "rnbqkb1r/pppppppp/5n2/8/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq e3 0 2"},
    {"CaptureResets",
     "4k3/8/8/8/8/8/r7/R3K3 w - - 30 60",
     {"a1a2"},
     "4k3/8/8/8/8/8/R7/4K3 b - - 0 60"},
    {"GoesOnFromTheFen",
     "4k3/8/8/8/8/8/8/R3K3 w - - 17 40",
     {"a1a2", "e8d8"},
     "3k4/8/8/8/8/8/R7/4K3 w - - 19 41"},
    {"EnPassantResets",
     "4k3/8/8/3pP3/8/8/8/4K3 w - d6 9 20",
     {"e5d6"},
     "4k3/8/3P4/8/8/8/8/4K3 b - - 0 20"},
};

class HalfmoveClock : public testing::TestWithParam<ClockCase> {};

// The rules tool plays from the FEN's counters and prints them after its moves.
TEST_P(HalfmoveClock, KeptByTheRulesTool) {
    const ClockCase& c = GetParam();
    std::vector<std::string> args = {"play", c.Fen};
    args.insert(args.end(), c.Moves.begin(), c.Moves.end());
    std::ostringstream out, err;
    ASSERT_EQ(RunRulesCli(args, out, err), 0) << err.str();
    const std::string text = out.str();
    const size_t lastLine = text.rfind('\n', text.size() - 2);
    EXPECT_EQ(text.substr(lastLine + 1), std::string(c.After) + "\n");
}

// A game set up from the FEN goes on with its clock; the FEN read back
// (ReadFenPosition, WriteFenPosition) keeps both counters.
TEST_P(HalfmoveClock, KeptThroughTheGameState) {
    const ClockCase& c = GetParam();
    TGameState state;
    std::string error;
    ASSERT_TRUE(ReadFenPosition(c.Fen, state, error)) << error;
    EXPECT_EQ(WriteFenPosition(state), c.Fen);
    TChessRules rules;
    rules.RestoreGameState(state);
    ASSERT_TRUE(Play(rules, c.Moves));
    EXPECT_EQ(WriteFenPosition(CaptureGameState(rules)), c.After);
}

INSTANTIATE_TEST_SUITE_P(Cases, HalfmoveClock, testing::ValuesIn(kClockCases),
                         [](const testing::TestParamInfo<ClockCase>& p) {
                             return std::string(p.param.Name);
                         });

TEST(HalfmoveClockRecord, TakeBackReturnsTheClock) {
    TChessRules rules;
    TGameRecord record;
    record.Reset(rules);
    rules.OnLegalMove = [&](TObject*, Square o, Square n) { record.Append(rules, o, n, 0); };
    ASSERT_TRUE(Play(rules, {"g1f3", "g8f6", "f3g1", "f6g8"}));
    EXPECT_EQ(rules.HalfmoveClock(), 4);
    // Each move's state before it holds the clock of that position.
    for (int i = 3; i >= 0; --i) {
        const TRecordedMove last = record.Pop();
        EXPECT_EQ(last.Before.HalfmoveClock, i);
        ASSERT_TRUE(rules.RestoreGameState(last.Before));
        EXPECT_EQ(rules.HalfmoveClock(), i);
    }
}

TEST(HalfmoveClockRecord, NewGameAndLoadFenStartAtZero) {
    TChessRules rules;
    ASSERT_TRUE(Play(rules, {"g1f3", "g8f6"}));
    rules.NewGame();
    EXPECT_EQ(rules.HalfmoveClock(), 0);
    FenState state;
    std::string error;
    ASSERT_TRUE(ParseFen("4k3/8/8/8/8/8/8/R3K3 w - - 17 40", state, error)) << error;
    EXPECT_EQ(state.HalfmoveClock, 17);
    EXPECT_EQ(state.FullMove, 40);
    LoadFenWithCounters(rules, state);
    EXPECT_EQ(FenOf(rules), "4k3/8/8/8/8/8/8/R3K3 w - - 17 40");
}

} // namespace
