// The generator of big PGN files: legal games the index lists one by one and
// the rules play to their end, the same file for the same seed.
#include "PgnGenerator.h"
#include "PgnIndex.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(PgnGenerator, GamesTheIndexListsAndTheRulesPlay) {
    std::ostringstream out, again, other;
    const TPgnGeneratorStats stats = WriteRandomGames(out, 40, 7);
    WriteRandomGames(again, 40, 7);
    WriteRandomGames(other, 40, 8);
    const std::string text = out.str();
    EXPECT_EQ(stats.Games, 40);
    EXPECT_EQ(stats.Bytes, text.size());
    EXPECT_EQ(text, again.str());
    EXPECT_NE(text, other.str());

    const TPgnIndex index = IndexPgnText(text);
    ASSERT_EQ(index.Games.size(), 40u);
    EXPECT_TRUE(index.Skipped.empty());
    bool variation = false, escaped = false;
    for (const TPgnIndexEntry& e : index.Games) {
        TPgnGame game;
        std::string error;
        const std::string one = text.substr(e.Offset, e.Length);
        ASSERT_TRUE(ReadPgn(one, game, error)) << error;
        TGameState start;
        std::vector<TMove> moves;
        ASSERT_TRUE(PlayPgn(game, start, moves, error)) << e.Number << ": " << error;
        EXPECT_EQ(int(moves.size()), e.Plies);
        EXPECT_GE(e.Plies, 1);
        EXPECT_EQ(e.Round, std::to_string(e.Number));
        EXPECT_FALSE(e.White.empty());
        EXPECT_EQ(e.Result, game.Result);
        variation = variation || one.find(" (") != std::string::npos;
        escaped = escaped || one.find("\\\"") != std::string::npos;
    }
    EXPECT_TRUE(variation);
    EXPECT_TRUE(escaped);
}

} // namespace
