// No move starts while another is being entered or played: not from the message
// processing inside the legality tests, not from an event handler, not from the
// engine's delivery during a stop. The user's entry stops and restarts the engine.
#include "RulesTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

TEST(MovePlaying, MessageProcessingCannotStartASecondMove) {
    RecordingRules rules;
    Lines events;
    RecordEvents(rules, events);
    int attempts = 0;
    rules.OnProcessMessages = [&] {
        if (!rules.MovePlaying()) return;
        // A drop or an engine delivery handled while the move is under way.
        ++attempts;
        EXPECT_FALSE(rules.MakeMove(Square::G1, Square::F3));
        EXPECT_FALSE(rules.MakeMove(Square::G8, Square::F6));
        EXPECT_FALSE(rules.EnterMove(Square::B1, Square::C3));
    };
    ASSERT_TRUE(rules.MakeMove(Square::E2, Square::E4));
    EXPECT_GE(attempts, 1);
    EXPECT_EQ(events, (Lines{"LegalMove e2 e4", "Paint"}));
    EXPECT_EQ(FenOf(rules), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    EXPECT_FALSE(rules.MovePlaying());
    // Outside a move everything works again.
    rules.OnProcessMessages = nullptr;
    EXPECT_TRUE(rules.MakeMove(Square::E7, Square::E5));
}

TEST(MovePlaying, EventHandlersCannotStartASecondMove) {
    RecordingRules rules;
    Lines events;
    RecordEvents(rules, events);
    bool refused = false;
    rules.OnLegalMove = [&](TObject*, Square, Square) {
        EXPECT_TRUE(rules.MovePlaying());
        refused =
            !rules.MakeMove(Square::E7, Square::E5) && !rules.EnterMove(Square::E7, Square::E5);
    };
    rules.LogHooks = true;
    ASSERT_TRUE(rules.MakeMove(Square::E2, Square::E4));
    EXPECT_TRUE(refused);
    EXPECT_EQ(rules.PieceAt(Square::E7), 'p');
    // The refused EnterMove neither stopped nor started the engine.
    EXPECT_EQ(std::count(rules.Log.begin(), rules.Log.end(), "StopThinking"), 0);
    EXPECT_EQ(std::count(rules.Log.begin(), rules.Log.end(), "StartThinking"), 0);
}

TEST(MovePlaying, EnterMoveStopsPlaysAndRestarts) {
    RecordingRules rules;
    RecordEvents(rules, rules.Log);
    rules.SetStopRequested(true);
    rules.SetAnimateMoves(false);
    rules.LogHooks = true;
    EXPECT_TRUE(rules.EnterMove(Square::E2, Square::E4));
    EXPECT_EQ(rules.Log, (Lines{"StopThinking", "DrawSquare e2", "DrawSquare e4", "DrawPiece e4 P",
                                "DrawGrid", "LegalMove e2 e4", "Paint", "StartThinking"}));
    EXPECT_FALSE(rules.StopRequested());
    EXPECT_FALSE(rules.MovePlaying());

    // A refused entry still restarts the engine and reports False.
    rules.Log.clear();
    rules.SetStopRequested(true);
    EXPECT_FALSE(rules.EnterMove(Square::E2, Square::E4));
    EXPECT_EQ(rules.Log, (Lines{"StopThinking", "StartThinking"}));
    EXPECT_FALSE(rules.StopRequested());
}

TEST(MovePlaying, EngineDeliveryDuringTheStopIsRefused) {
    RecordingRules rules;
    Lines events;
    RecordEvents(rules, events);
    bool delivered = true;
    rules.OnStopThinking = [&] {
        if (rules.MovePlaying()) delivered = rules.MakeMove(Square::D2, Square::D4);
    };
    EXPECT_TRUE(rules.EnterMove(Square::E2, Square::E4));
    EXPECT_FALSE(delivered);
    EXPECT_EQ(events, (Lines{"LegalMove e2 e4", "Paint"}));
    EXPECT_EQ(rules.PieceAt(Square::D2), 'P');
}

TEST(MovePlaying, MessagesAreProcessedDuringAMoveButNotNested) {
    RecordingRules rules;
    int nested = 0;
    rules.OnProcessMessages = [&] {
        // A drag-over handled now asks for legality again; its own scan must not
        // process messages once more.
        const int before = rules.ProcessMessagesCalls;
        rules.IsLegal(Square::G1, Square::F3);
        nested += rules.ProcessMessagesCalls - before;
    };
    ASSERT_TRUE(rules.MakeMove(Square::E2, Square::E4));
    EXPECT_GE(rules.ProcessMessagesCalls, 1);
    EXPECT_LE(rules.ProcessMessagesCalls, 3);
    EXPECT_EQ(nested, 0);
}

TEST(MovePlaying, NewGameFromTheMessageProcessingLeavesAConsistentState) {
    // A "new game" command handled while the move's end is being judged.
    RecordingRules rules;
    ASSERT_TRUE(Play(rules, {"e2e4", "e7e5"}));
    bool done = false;
    rules.OnProcessMessages = [&] {
        if (rules.MovePlaying() && !done && rules.PieceAt(Square::F3) == 'N') {
            done = true;
            rules.NewGame();
        }
    };
    ASSERT_TRUE(rules.MakeMove(Square::G1, Square::F3));
    EXPECT_TRUE(done);
    rules.OnProcessMessages = nullptr;
    EXPECT_EQ(rules.Position(), StartPosition);
    EXPECT_TRUE(rules.WhiteToMove());
    EXPECT_TRUE(Play(rules, {"d2d4", "d7d5"}));
    EXPECT_EQ(rules.CurrentMove(), 2);
}

} // namespace
