// FEN reading and writing, and square names.
#include "RulesTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(SquareNames, RoundTripAndRefusals) {
    // The board squares are the ordinals 1 to 64.
    for (int o = 1; o <= 64; ++o) {
        const Square sq = static_cast<Square>(o);
        EXPECT_EQ(ParseSquare(SquareName(sq)), sq);
    }
    EXPECT_EQ(SquareName(Square::E2), "e2");
    EXPECT_EQ(SquareName(Square::A8), "a8");
    EXPECT_EQ(SquareName(Square::None), "-");
    // Capital file letters are accepted on reading, though names are written in small ones.
    EXPECT_EQ(ParseSquare("H1"), Square::H1);
    // None is also the answer to a refusal, so "-", the written form of None, cannot be told from
    // a bad name by the result.
    for (const char* bad : {"", "e", "e9", "i1", "e0", "e22", "-", "11"})
        EXPECT_EQ(ParseSquare(bad), Square::None) << bad;
}

// What ParseFen must store. Board is 64 characters from a8 to h1, rank after rank, with a space
// for an empty square: index 27 is d5, as 3 full ranks make 24 and d adds 3. The castling letters
// add up as bits: Kq is 0x09, kQ is 0x06, and all four make 0x0F.
struct FenCase {
    const char* Fen;
    std::string Board;
    bool White;
    uint8_t Castling;
    Square EnPassant;
};

TEST(Fen, ReadsEveryField) {
    // The last row shows what ParseFen lets pass: extra spaces, castling letters in any order, and
    // rights for which no rook stands on the board. ReadFenPosition is stricter and refuses a
    // right whose rook is missing.
    const FenCase cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", StartPosition, true, 0x0F,
         Square::None},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
         "    k" + std::string(22, ' ') + "pP" + std::string(31, ' ') + "K   ", true, 0,
         Square::D6},
        {"r3k3/8/8/8/4p3/8/8/4K2R b Kq e3", // counters are optional
         "r   k" + std::string(31, ' ') + "p" + std::string(23, ' ') + "K  R", false, 0x09,
         Square::E3},
        {"  8/8/8/8/8/8/8/K6k   b   kQ   -  ", std::string(56, ' ') + "K      k", false, 0x06,
         Square::None},
    };
    for (const FenCase& c : cases) {
        FenState s;
        std::string error;
        ASSERT_TRUE(ParseFen(c.Fen, s, error)) << c.Fen << ": " << error;
        EXPECT_EQ(s.Board, c.Board) << c.Fen;
        EXPECT_EQ(s.WhiteToMove, c.White) << c.Fen;
        EXPECT_EQ(s.Castling.Bits, c.Castling) << c.Fen;
        EXPECT_EQ(s.EnPassant, c.EnPassant) << c.Fen;
    }
}

TEST(Fen, RefusesMalformedWithAReason) {
    // Most rows damage one field of the start position: 7 or 9 ranks, 7 or 9 squares in a rank, an
    // unknown piece or side, a repeated or foreign castling letter. The en passant square e4 is a
    // real square but on a rank where none can be.
    const char* bad[] = {
        "",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/8 w KQkq - 0 1",
        "rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkqK - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w HAha - 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e4 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq z3 0 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - x 1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 -1",
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 extra",
    };
    for (const char* fen : bad) {
        FenState s;
        // A marker: nearly all the lines say w, so a parser that stored fields before finding the
        // fault would turn this to true.
        s.WhiteToMove = false;
        std::string error;
        EXPECT_FALSE(ParseFen(fen, s, error)) << fen;
        EXPECT_FALSE(error.empty()) << fen;
        EXPECT_EQ(error.find('\n'), std::string::npos) << fen;
        EXPECT_FALSE(s.WhiteToMove) << "state changed by " << fen;
    }
}

// Each FEN goes back to text twice, straight from the parsed state and by way of the rules. They
// all end in "0 1" because LoadFen does not carry the counters over. In the last one e3 survives
// although Black has no pawn that could take there.
TEST(Fen, WritesWhatItReads) {
    for (const char* fen : {
             "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
             "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
             "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
             "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
             "r3k3/8/8/8/4P3/8/8/4K2R b Kq e3 0 1",
         }) {
        FenState s;
        std::string error;
        ASSERT_TRUE(ParseFen(fen, s, error)) << error;
        EXPECT_EQ(FormatFen(s), fen);
        TChessRules rules;
        LoadFen(rules, s);
        EXPECT_EQ(FenOf(rules), fen);
    }
}

TEST(Fen, LoadStartsANewGame) {
    TChessRules rules;
    // Leaves entries in the history and Black to move, so that anything the load fails to clear
    // shows up below.
    ASSERT_TRUE(Play(rules, {"e2e4", "e7e5", "g1f3"}));
    Load(rules, "4k3/8/8/8/8/8/8/4K3 w - - 5 40");
    EXPECT_EQ(rules.CurrentMove(), 1);
    EXPECT_EQ(rules.EnPassant(), Square::None);
    // The entry of White's first move held the start position of the game before. Left there, it
    // could count as a repetition in the new game.
    EXPECT_TRUE(rules.HistoryEntry(1, 0).Board.empty());
    EXPECT_EQ(FenOf(rules), "4k3/8/8/8/8/8/8/4K3 w - - 0 1");
}

TEST(Fen, LoadDropsEnPassantSquaresTheSideToMoveCannotTake) {
    struct Case {
        const char* Fen;
        Square Kept;
    };
    // The square is kept when it lies on the rank the side to move captures on, is empty, and has
    // an enemy pawn directly behind it: for White and d6, a black pawn on d5. Each None row breaks
    // one of these conditions.
    const Case cases[] = {
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", Square::D6},
        {"4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1", Square::D3},
        {"4k3/8/8/8/8/8/2Pp4/4K3 w - d3 0 1", Square::None},   // Black's square, White to move
        {"4k3/2pP4/8/8/8/8/8/4K3 b - d6 0 1", Square::None},   // White's square, Black to move
        {"4k3/8/8/3PP3/8/8/8/4K3 w - d6 0 1", Square::None},   // own pawn in front
        {"4k3/8/3n4/3pP3/8/8/8/4K3 w - d6 0 1", Square::None}, // square occupied
        {"4k3/8/8/4P3/8/8/8/4K3 w - d6 0 1", Square::None},    // no pawn at all
    };
    for (const Case& c : cases) {
        TChessRules rules;
        Load(rules, c.Fen);
        EXPECT_EQ(rules.EnPassant(), c.Kept) << c.Fen;
    }
}

} // namespace
