// The position history: it keeps growing past move 256, a new game starts it
// afresh, and the repetition test counts board strings only.
#include "Fen.h"
#include "LongGame.h"
#include "RulesTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

using Lines = std::vector<std::string>;

// Plays a game while counting every board it reaches, independently of the
// rules' history, and checks each move's repetition announcement against it.
class CountingGame {
public:
    RecordingRules Rules;
    std::map<std::string, int> Seen;
    std::vector<std::string> Before; // board before each ply
    int Threefolds = 0;

    CountingGame() {
        Seen[Rules.Position()] = 1;
        Rules.OnThreefoldPosition = [this](TObject*) { ++Threefolds; };
    }

    // Plays one move; false when refused.
    bool Move(const std::string& uci) {
        const std::string before = Rules.Position();
        const int threefoldsBefore = Threefolds;
        if (!Play(Rules, {uci})) return false;
        Before.push_back(before);
        const int count = ++Seen[Rules.Position()];
        EXPECT_EQ(Threefolds - threefoldsBefore, count >= 3 ? 1 : 0)
            << "ply " << Before.size() << " " << uci << " occurrence " << count;
        return true;
    }
};

TEST(History, KeepsRecordingPastMove256) {
    const Lines game = MakeLongGame(7, 600);
    ASSERT_EQ(game.size(), 600u);
    CountingGame g;
    for (const std::string& m : game)
        ASSERT_TRUE(g.Move(m)) << m;
    EXPECT_EQ(g.Threefolds, 0);
    EXPECT_EQ(g.Rules.CurrentMove(), 301);
    EXPECT_GE(g.Rules.HistoryRows(), 302);

    // Every ply left its position and move in the entry of its number and side.
    for (size_t ply = 0; ply < game.size(); ++ply) {
        const MoveInfo& e = g.Rules.HistoryEntry(static_cast<int>(ply / 2 + 1), ply % 2);
        ASSERT_EQ(e.Board, g.Before[ply]) << "ply " << ply;
        EXPECT_EQ(SquareName(e.OldSq) + SquareName(e.NewSq), game[ply].substr(0, 4));
    }
    EXPECT_EQ(g.Rules.HistoryEntry(301, 0).Board, g.Rules.Position());

    // Shuffle two reversible moves of each side until a position comes back a
    // third time, now far beyond move 256.
    auto reversible = [&](const Lines& moves) -> std::string {
        for (const std::string& m : moves) {
            const Square from = ParseSquare(m.substr(0, 2)), to = ParseSquare(m.substr(2, 2));
            if (m.size() != 4 || g.Rules.PieceAt(to) != ' ') continue;
            TChessRules back;
            LoadFen(back, FenStateOf(g.Rules));
            if (!Play(back, {m})) continue;
            back.SetWhiteToMove(!back.WhiteToMove());
            if (back.IsLegal(to, from)) return m;
        }
        return {};
    };
    const std::string white = reversible(LegalMovesUci(g.Rules));
    ASSERT_FALSE(white.empty());
    ASSERT_TRUE(g.Move(white));
    const std::string black = reversible(LegalMovesUci(g.Rules));
    ASSERT_FALSE(black.empty());
    const std::string whiteBack = white.substr(2, 2) + white.substr(0, 2);
    const std::string blackBack = black.substr(2, 2) + black.substr(0, 2);
    const Lines dance = {black, whiteBack, blackBack, white, black, whiteBack, blackBack};
    for (const std::string& m : dance) {
        if (g.Threefolds > 0) break;
        ASSERT_TRUE(g.Move(m)) << m;
    }
    EXPECT_EQ(g.Threefolds, 1);
    EXPECT_GT(g.Rules.CurrentMove(), 256);
    EXPECT_FALSE(g.Rules.SideCanMove());
}

TEST(History, PositionsOfAnEarlierGameNeverCount) {
    RecordingRules rules;
    // The first game ends by repetition of the start position on move 5.
    ASSERT_TRUE(Play(rules, {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"}));
    ASSERT_TRUE(rules.IsThreefold());
    rules.NewGame();
    EXPECT_FALSE(rules.IsThreefold());
    // The second game has the start position twice, then reaches move 5 with a
    // new position: the judgement of that move must not see the old game's
    // start position in its entry and call it a repetition (no moves, stalemate).
    Lines events;
    RecordEvents(rules, events);
    ASSERT_TRUE(Play(rules, {"g1f3", "g8f6", "f3g1", "f6g8", "e2e4", "e7e5", "e1e2"}));
    events.clear();
    ASSERT_TRUE(Play(rules, {"e8e7"}));
    EXPECT_EQ(events, (Lines{"LegalMove e8 e7", "Paint"}));
    EXPECT_TRUE(rules.SideCanMove());
}

TEST(History, EntriesNeverWrittenRepeatNothing) {
    // Black starts, then the side to move is switched by hand: entries of turns
    // that were skipped stay empty and must not count as a repeated position.
    TChessRules rules;
    Load(rules, "4k3/8/8/8/8/8/8/R3K3 b - - 0 1");
    ASSERT_TRUE(Play(rules, {"e8d8"}));
    rules.SetWhiteToMove(false);
    Lines events;
    RecordEvents(rules, events);
    ASSERT_TRUE(Play(rules, {"d8e8"}));
    EXPECT_EQ(events, (Lines{"LegalMove d8 e8", "Paint"}));
    EXPECT_TRUE(rules.SideCanMove());
}

TEST(History, RepetitionFollowsIndependentCountInRandomGames) {
    struct Setup {
        const char* Fen;
        int MaxPlies;
    };
    // Boxed-in kings repeat at once; knights and kings wander longer.
    const Setup setups[] = {{"7k/5p1p/5P1P/8/8/5p1p/5P1P/7K w - - 0 1", 60},
                            {"4k3/8/3n4/8/8/3N4/8/4K3 w - - 0 1", 2000}};
    std::mt19937 rng(11);
    for (const Setup& s : setups) {
        for (int game = 0; game < 4; ++game) {
            CountingGame g;
            Load(g.Rules, s.Fen);
            g.Seen.clear();
            g.Seen[g.Rules.Position()] = 1;
            for (int ply = 0; ply < s.MaxPlies && g.Threefolds == 0; ++ply) {
                // Listing on a copy without history is faster and gives the same
                // moves as long as no repetition has been announced.
                TChessRules probe;
                LoadFen(probe, FenStateOf(g.Rules));
                const Lines moves = LegalMovesUci(probe);
                ASSERT_FALSE(moves.empty());
                ASSERT_TRUE(g.Move(moves[rng() % moves.size()]));
            }
            EXPECT_EQ(g.Threefolds, 1) << s.Fen << " game " << game;
            EXPECT_TRUE(LegalMovesUci(g.Rules).empty());
        }
    }
}

} // namespace
