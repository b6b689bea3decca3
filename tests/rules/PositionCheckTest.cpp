// Positions set up from a FEN: what is refused, with which reason, and what a
// position that is taken sets.
#include "PositionCheck.h"
#include "RulesTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Each FEN is paired with the full text of its reason, not a part of it. With eight pawns still
// there, a second queen or a third knight is one promoted piece too many. The en-passant rows fail
// for different causes: no pawn in front of the square, the wrong side to move, the square itself
// occupied, or the pawn's starting square e7 still occupied.
TEST(PositionCheck, RefusedWithTheReason) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"8/8 w - -", "fewer than 8 ranks"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",
         "side to move must be 'w' or 'b', not 'x'"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 0", "bad move number '0'"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 5001", "bad move number '5001'"},
        {"8/8/8/8/8/8/8/K7 w - - 0 1", "Black has no king"},
        {"kk6/8/8/8/8/8/8/K7 w - - 0 1", "Black has 2 kings"},
        {"k7/8/8/8/8/8/8/8 b - - 0 1", "White has no king"},
        {"k7/8/8/8/8/8/8/K6P w - - 0 1", "a pawn stands on h1"},
        {"k5p1/8/8/8/8/8/8/K7 w - - 0 1", "a pawn stands on g8"},
        {"k6R/8/8/8/8/8/8/K7 w - - 0 1", "Black is in check, but it is not to move"},
        {"k7/8/8/8/8/8/8/K6r b - - 0 1", "White is in check, but it is not to move"},
        {"k7/8/8/8/7P/8/PPPPPPPP/K7 w - - 0 1", "White has 9 pawns"},
        {"k7/8/8/8/8/8/PPPPPPPP/KQQ5 w - - 0 1",
         "White has more promoted pieces than missing pawns"},
        {"k7/nnn5/8/8/8/8/pppppppp/K7 w - - 0 1",
         "Black has more promoted pieces than missing pawns"},
        {"k7/8/8/8/8/8/8/4K3 w K - 0 1", "castling right K needs the king on e1 and a rook on h1"},
        {"r3k3/8/8/8/8/8/8/4K3 w k - 0 1",
         "castling right k needs the king on e8 and a rook on h8"},
        {"4k3/8/8/8/8/8/8/4K3 w - e6 0 1", "no pawn has just passed over the en-passant square e6"},
        {"4k3/8/8/4p3/8/8/8/4K3 b - e6 0 1",
         "no pawn has just passed over the en-passant square e6"},
        {"4k3/8/4n3/4p3/8/8/8/4K3 w - e6 0 1",
         "no pawn has just passed over the en-passant square e6"},
        {"4k3/4p3/8/4p3/8/8/8/4K3 w - e6 0 1",
         "no pawn has just passed over the en-passant square e6"},
        {"4k3/8/8/8/4P3/4B3/8/4K3 b - e3 0 1",
         "no pawn has just passed over the en-passant square e3"},
    };
    for (const auto& [fen, reason] : cases) {
        TGameState s;
        // A marker that stands in none of the FENs above, so a refused read that wrote the move
        // number would show.
        s.CurrentMove = 77;
        std::string error;
        EXPECT_FALSE(ReadFenPosition(fen, s, error)) << fen;
        EXPECT_EQ(error, reason) << fen;
        EXPECT_EQ(s.CurrentMove, 77) << "the state is left alone: " << fen;
    }
}

// The same state is read into again and again, so each read must overwrite what the one before it
// left: White to move turns to Black, and move 2 to 57.
TEST(PositionCheck, TakenWithEveryField) {
    TGameState s;
    std::string error;
    ASSERT_TRUE(ReadFenPosition("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2", s, error)) << error;
    EXPECT_TRUE(s.WhiteToMove);
    EXPECT_EQ(s.EnPassant, Square::D6);
    EXPECT_EQ(s.CurrentMove, 2);
    EXPECT_EQ(s.Castling.Bits, 0);
    EXPECT_EQ(s.HistoryLength, 0);
    ASSERT_TRUE(ReadFenPosition("r3k2r/8/8/8/8/8/8/R3K2R b Kq - 3 57", s, error)) << error;
    EXPECT_FALSE(s.WhiteToMove);
    EXPECT_EQ(s.CurrentMove, 57);
    // Compared with the exact union of two bits, so the rights not named in "Kq" must be clear,
    // although their kings and rooks stand in place.
    EXPECT_EQ(s.Castling.Bits, CastleSet::Bit(CanStillCastle::WhiteKingSide) |
                                   CastleSet::Bit(CanStillCastle::BlackQueenSide));
    // Without counters: move 1.
    ASSERT_TRUE(ReadFenPosition(" 4k3/8/8/8/8/8/8/4K3 b - - ", s, error)) << error;
    // The read before this one left 57 here, so the 1 must have been set by this read. The spaces
    // around the FEN do no harm.
    EXPECT_EQ(s.CurrentMove, 1);
    // Sixteen pieces with every pawn promoted is still a game's position.
    ASSERT_TRUE(ReadFenPosition("k7/8/8/8/8/8/8/KQQQQQQ1 w - - 0 1", s, error)) << error;
    // White has nine queens and no pawns: eight queens beyond the first for eight missing pawns,
    // exactly the limit.
    ASSERT_TRUE(ReadFenPosition("6nk/6pp/8/8/8/8/QQQQQQQQ/KRRBBNNQ w - - 0 1", s, error)) << error;
}

TEST(PositionCheck, WrittenWithTheUsableCastlingRightsOnly) {
    TGameState s;
    // The board must have its 64 blank cells before single ones are written. A square's cell is at
    // Ord minus 1, since the string is indexed from 0.
    s.Board = std::string(64, ' ');
    s.Board[Ord(Square::E1) - 1] = 'K';
    s.Board[Ord(Square::H1) - 1] = 'R';
    s.Board[Ord(Square::E8) - 1] = 'k';
    s.CurrentMove = 9;
    // All four rights held, two of them without their rook.
    EXPECT_EQ(WriteFenPosition(s), "4k3/8/8/8/8/8/8/4K2R w K - 0 9");
    // What is written is read back as it was.
    TGameState back;
    std::string error;
    ASSERT_TRUE(ReadFenPosition(WriteFenPosition(s), back, error)) << error;
    // The castling rights are not compared, because they differ by design of the case: s holds all
    // four, while the FEN written from it carries only K.
    EXPECT_EQ(back.Board, s.Board);
    EXPECT_EQ(back.CurrentMove, 9);
}

} // namespace
