// No move starts while another is being played: a MakeMove from an event
// handler is refused and changes nothing.
#include "RulesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(MovePlaying, EventHandlersCannotStartASecondMove) {
    RecordingRules rules;
    Lines events;
    RecordEvents(rules, events);
    bool refused = false;
    rules.OnLegalMove = [&](TObject*, Square, Square) {
        EXPECT_TRUE(rules.MovePlaying());
        refused = !rules.MakeMove(Square::E7, Square::E5);
    };
    ASSERT_TRUE(rules.MakeMove(Square::E2, Square::E4));
    EXPECT_TRUE(refused);
    EXPECT_EQ(rules.PieceAt(Square::E7), 'p');
    EXPECT_FALSE(rules.MovePlaying());
    EXPECT_EQ(FenOf(rules), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    // Outside a move everything works again.
    rules.OnLegalMove = nullptr;
    EXPECT_TRUE(rules.MakeMove(Square::E7, Square::E5));
}

} // namespace
