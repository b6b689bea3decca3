// The built-in engine's answer to a draw offered: accepted when its own side
// is level or worse, declined when it is clearly ahead, from either colour.
#include "DrawOffer.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawOffer, TheRuleIsLevelOrWorseForTheEngine) {
    EXPECT_TRUE(AcceptsDraw(-900));
    EXPECT_TRUE(AcceptsDraw(0));
    EXPECT_TRUE(AcceptsDraw(DrawAcceptedUpTo));
    EXPECT_FALSE(AcceptsDraw(DrawAcceptedUpTo + 1));
}

TEST(DrawOffer, TheEngineJudgesFromItsOwnSide) {
    struct Case {
        const char* Name;
        const char* Fen;
        bool EngineWhite;
        bool Accepts;
    };
    const Case cases[] = {
        // White has an extra queen; the side to move varies.
        {"a queen up, the engine to move", "4k3/8/8/8/8/8/3Q4/4K3 w - - 0 1", true, false},
        {"a queen up, the user to move", "4k3/8/8/8/8/8/3Q4/4K3 b - - 0 1", true, false},
        {"a queen down, the user to move", "4k3/8/8/8/8/8/3Q4/4K3 w - - 0 1", false, true},
        {"a queen down, the engine to move", "4k3/8/8/8/8/8/3Q4/4K3 b - - 0 1", false, true},
        {"kings alone", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", false, true},
    };
    for (const Case& c : cases) {
        const TDrawAnswer answer = BuiltinDrawAnswer(c.Fen, c.EngineWhite, 20000);
        EXPECT_EQ(answer.Accepts, c.Accepts) << c.Name << ": " << answer.Score;
    }
    EXPECT_FALSE(BuiltinDrawAnswer("not a position", false, 20000).Accepts);
}

} // namespace
