// The engine's lines read into values, and the position command of a game.
#include "UciText.h"

#include "ChessRules.h"
#include "GameRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(UciText, OptionLines) {
    struct Case {
        const char* Line;
        const char* Name;
        const char* Type;
        const char* Default;
        int Min, Max;
    };
    // The words between "name" and "type" make up the name, so "Skill Level" and "Clear Hash" keep
    // their space. Rows without a range expect 0 for both ends, and the button, which states no
    // default, expects empty text.
    const Case cases[] = {
        {"option name Skill Level type spin default 20 min 0 max 20", "Skill Level", "spin", "20",
         0, 20},
        {"option name UCI_Elo type spin default 1350 min 1350 max 2850", "UCI_Elo", "spin", "1350",
         1350, 2850},
        {"option name UCI_LimitStrength type check default false", "UCI_LimitStrength", "check",
         "false", 0, 0},
        {"option name Clear Hash type button", "Clear Hash", "button", "", 0, 0},
        {"option name Style type combo default Strong var Strong var Exact", "Style", "combo",
         "Strong", 0, 0},
    };
    for (const Case& c : cases) {
        const auto o = ParseUciOption(c.Line);
        ASSERT_TRUE(o) << c.Line;
        EXPECT_EQ(o->Name, c.Name) << c.Line;
        EXPECT_EQ(o->Type, c.Type) << c.Line;
        EXPECT_EQ(o->Default, c.Default) << c.Line;
        EXPECT_EQ(o->Min, c.Min) << c.Line;
        EXPECT_EQ(o->Max, c.Max) << c.Line;
    }
    // A name alone is not enough: "option name X" is refused because no type follows it.
    for (const char* line : {"option", "option name", "option name X", "id name Y", ""})
        EXPECT_FALSE(ParseUciOption(line)) << line;
}

TEST(UciText, InfoLines) {
    const auto full = ParseUciInfo(
        "info depth 12 seldepth 18 multipv 1 score cp -35 nodes 1234 pv e7e5 g1f3 b8c6");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->Depth, 12);
    EXPECT_EQ(full->ScoreCp, -35);
    // Both scores are optional, so an absent mate differs from a number: a line with cp leaves the
    // mate unset, and the mate line below leaves cp unset.
    EXPECT_FALSE(full->ScoreMate);
    EXPECT_EQ(full->Pv, QStringList({"e7e5", "g1f3", "b8c6"}));

    const auto mate = ParseUciInfo("info depth 5 score mate -2 pv h7h6");
    ASSERT_TRUE(mate);
    EXPECT_EQ(mate->ScoreMate, -2);
    EXPECT_FALSE(mate->ScoreCp);

    // Free text says nothing of the search, whatever words it holds.
    const auto text = ParseUciInfo("info string depth 40 score cp 900");
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->Depth);
    EXPECT_FALSE(text->ScoreCp);

    EXPECT_FALSE(ParseUciInfo("bestmove e2e4"));
}

TEST(UciText, BestMoveAndMoves) {
    EXPECT_EQ(ParseBestMove("bestmove e2e4 ponder e7e5"), QString("e2e4"));
    // A bare "bestmove" still counts as an answer and gives the null move 0000, which ParseUciMove
    // refuses below. No value at all means the line was not a bestmove.
    EXPECT_EQ(ParseBestMove("bestmove"), QString("0000"));
    EXPECT_FALSE(ParseBestMove("info depth 1"));

    const auto promotion = ParseUciMove("e7e8n");
    ASSERT_TRUE(promotion);
    EXPECT_EQ(promotion->From, Square::E7);
    EXPECT_EQ(promotion->To, Square::E8);
    EXPECT_EQ(promotion->Promotion, 'n');
    const auto plain = ParseUciMove("g1f3");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Promotion, 0);
    // Among these, rank 9 is off the board, a pawn cannot become a king, and "e2e4qq" has a
    // character too many.
    for (const char* text : {"0000", "(none)", "e2e9", "e7e8k", "e2", "e2e4qq", ""})
        EXPECT_FALSE(ParseUciMove(text)) << text;
}

// A record kept from the rules' events, as the game keeps it.
struct TRecordedGame {
    TChessRules Rules;
    TGameRecord Record;
    TRecordedGame() {
        // The handler captures this, so a copy of the struct would still append to the first one's
        // Record.
        Rules.OnLegalMove = [this](TObject*, Square o, Square n) { Record.Append(Rules, o, n, 0); };
        Record.Reset(Rules);
    }
    void Play(const char* from, const char* to) {
        // MakeMove fires OnLegalMove, which does the appending. The two squares must read as a
        // move, since the parsed result is dereferenced at once. A failed ASSERT_TRUE ends only
        // Play, not the calling test.
        ASSERT_TRUE(Rules.MakeMove(ParseUciMove(QString(from) + to)->From,
                                   ParseUciMove(QString(from) + to)->To));
    }
};

TEST(UciText, PositionCommandFromTheStartOrASetUpPosition) {
    TRecordedGame game;
    EXPECT_EQ(PositionCommand(game.Record), "position startpos");
    game.Play("e2", "e4");
    game.Play("e7", "e5");
    game.Play("g1", "f3");
    EXPECT_EQ(PositionCommand(game.Record), "position startpos moves e2e4 e7e5 g1f3");

    TRecordedGame setUp;
    // One character for each square from a8 to h1: the P at index 46 = 5 * 8 + 6 stands on g3.
    setUp.Rules.SetPosition("    k                                         P             K   ");
    setUp.Rules.SetWhiteToMove(true);
    setUp.Rules.SetCastlingAllowed(CastleSet{});
    // The constructor recorded the start position, so the record is reset once board, side to move
    // and castling are all set.
    setUp.Record.Reset(setUp.Rules);
    setUp.Play("g3", "g4");
    EXPECT_EQ(PositionCommand(setUp.Record),
              "position fen 4k3/8/8/8/8/6P1/8/4K3 w - - 0 1 moves g3g4");
}

TEST(UciText, ThinkingDetailGivesTheScoreFromWhitesSide) {
    TUciInfo info;
    info.Depth = 9;
    info.ScoreCp = 35;
    EXPECT_EQ(ThinkingDetail("Stockfish", info, true), "Stockfish: depth 9, score +0.35");
    // With false the score counts as Black's, so 35 centipawns become -0.35 for White.
    EXPECT_EQ(ThinkingDetail("Stockfish", info, false), "Stockfish: depth 9, score -0.35");
    info.ScoreCp.reset();
    info.ScoreMate = 3;
    EXPECT_EQ(ThinkingDetail("Stockfish", info, false), "Stockfish: depth 9, score mate in -3");
    EXPECT_EQ(ThinkingDetail("Stockfish", TUciInfo{}, true), "Stockfish");
}

} // namespace
