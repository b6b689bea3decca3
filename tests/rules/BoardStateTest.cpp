// Square arithmetic, the game-state properties with their side effects, and the
// game reset.
#include "RulesTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Lines = std::vector<std::string>;

// Squares are numbered row by row from a8 = 1 to h1 = 64, while ranks count upwards from White's
// side, so the rank runs against the ordinal.
TEST(SquareArithmetic, FileRankAndSquare) {
    struct Case {
        Square Sq;
        int File, Rank;
    };
    for (const Case& c : {Case{Square::A8, 1, 8}, Case{Square::H8, 8, 8}, Case{Square::A1, 1, 1},
                          Case{Square::H1, 8, 1}, Case{Square::E1, 5, 1}, Case{Square::D5, 4, 5},
                          Case{Square::B7, 2, 7}}) {
        EXPECT_EQ(TChessRules::FileOf(c.Sq), c.File) << SquareName(c.Sq);
        EXPECT_EQ(TChessRules::RankOf(c.Sq), c.Rank) << SquareName(c.Sq);
        EXPECT_EQ(TChessRules::SquareOf(c.File, c.Rank), c.Sq) << SquareName(c.Sq);
    }
    EXPECT_EQ(Ord(TChessRules::SquareOf(5, 1)), 61);
    EXPECT_EQ(TChessRules::FileOf(Square::None), 0);
    // A file or rank outside 1 to 8 must give None and not go through the ordinal formula: file 0
    // on rank 4 would come to (8 - 4) * 8 + 0 = 32, which is h5, and file 9 on rank 1 to 65.
    for (const auto& [file, rank] :
         {std::pair{0, 4}, {3, 9}, {9, 1}, {1, 0}, {-1, -1}, {8, 9}, {100, 4}})
        EXPECT_EQ(TChessRules::SquareOf(file, rank), Square::None) << file << "," << rank;
}

TEST(SquareArithmetic, EveryOrdinalRoundTrips) {
    for (int o = 1; o <= 64; ++o) {
        const Square sq = static_cast<Square>(o);
        // For ordinal 28 the rank is 5 and the file 4, and (8 - 5) * 8 + 4 gives 28 back.
        EXPECT_EQ(Ord(sq), (8 - TChessRules::RankOf(sq)) * 8 + TChessRules::FileOf(sq));
        EXPECT_EQ(TChessRules::SquareOf(TChessRules::FileOf(sq), TChessRules::RankOf(sq)), sq);
    }
}

TEST(SquareArithmetic, PieceColor) {
    TChessRules rules;
    // Thirteen characters fill a8 to e7, index i landing on ordinal i + 1. Capitals are White (1),
    // small letters Black (0), and the closing blank has no colour (-1).
    rules.SetPosition("PNBRQKpnbrqk ");
    const int expected[] = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, -1};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(rules.PieceColor(static_cast<Square>(i + 1)), expected[i]) << i;
    EXPECT_EQ(rules.PieceColor(Square::None), -1);
    rules.NewGame(); // cell 0 holds the underscore again
    EXPECT_EQ(rules.PieceColor(Square::None), -1);
    EXPECT_EQ(rules.PieceColor(Square::E4), -1);
}

TEST(BoardState, NewRulesHoldTheStartOfAGame) {
    RecordingRules rules;
    EXPECT_EQ(rules.Position(), StartPosition);
    EXPECT_EQ(rules.Cells()[0], '_');
    EXPECT_EQ(rules.Cells()[65], '\0');
    // Squares take cells 1 to 64, between the underscore in cell 0 and the terminator in cell 65,
    // so the board reads as a C string from cell 1.
    EXPECT_EQ(std::strlen(rules.Cells() + 1), 64u);
    EXPECT_TRUE(rules.WhiteToMove());
    EXPECT_EQ(rules.CurrentMove(), 1);
    EXPECT_EQ(rules.CastlingAllowed(), CastleSet::All());
    EXPECT_EQ(rules.EnPassant(), Square::None);
    EXPECT_EQ(rules.PromotionPiece(), 'q');
    EXPECT_FALSE(rules.GameOver());
    EXPECT_FALSE(rules.MovePlaying());
    EXPECT_TRUE(rules.HistoryEntry(1, 0).Board.empty());
    EXPECT_EQ(rules.HistoryEntry(1, 0).OldSq, Square::None);
    EXPECT_EQ(rules.PieceAt(Square::None), ' ');
}

struct PositionCase {
    const char* Name;
    std::string Value;
    std::string Expected;
};

std::ostream& operator<<(std::ostream& os, const PositionCase& c) {
    return os << c.Name;
}

std::string Pad(std::string s) {
    s.resize(64, ' ');
    return s;
}

// The keywords are matched whole and in either case; other text is read square by square from a8.
// In the foreign-letter case the x is the tenth character, so b7 becomes blank and the pawns after
// it keep their squares. The NUL case passes its length of 5, without which the string would end
// at KQ before the setter saw it.
const PositionCase kPositions[] = {
    {"Init", "init", StartPosition},
    {"InitUpper", "INIT", StartPosition},
    {"NewGameMixed", "NewGame", StartPosition},
    {"NewGameLower", "newgame", StartPosition},
    {"SingleKing", "K", Pad("K")},
    {"Empty", "", Pad("")},
    {"ForeignLetterIsBlank",
     std::string("rnbqkbnrp") + "x" + std::string("pppppp") + std::string(32, ' ') +
         "PPPPPPPPRNBQKBNR",
     std::string("rnbqkbnrp ") + "pppppp" + std::string(32, ' ') + "PPPPPPPPRNBQKBNR"},
    {"NulEndsReading", std::string("KQ\0kq", 5), Pad("KQ")},
    {"LongerIsCut", std::string(64, 'p') + "KKKK", std::string(64, 'p')},
    {"InitWithTail", "init ", Pad(" n")}, // only the knight letter is a piece
};

class PositionWriteTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(PositionWriteTest, SetsSquaresOnly) {
    const PositionCase& c = GetParam();
    RecordingRules rules;
    // Black's king move leaves the game at move 2 with one castling right and a history entry,
    // values a game reset would change, so the init cases too must show that writing squares does
    // not start a new game.
    Load(rules, "4k3/8/8/3pP3/8/8/8/4K3 b K d6 0 1");
    ASSERT_TRUE(Play(rules, {"e8e7"}));
    rules.SetPosition(c.Value);
    EXPECT_EQ(rules.Position(), c.Expected);
    // Nothing else changes.
    EXPECT_TRUE(rules.WhiteToMove());
    EXPECT_EQ(rules.CurrentMove(), 2);
    EXPECT_EQ(rules.CastlingAllowed().Bits, CastleSet::Bit(CanStillCastle::WhiteKingSide));
    EXPECT_EQ(rules.EnPassant(), Square::None);
    EXPECT_FALSE(rules.HistoryEntry(1, 1).Board.empty());
    EXPECT_EQ(rules.Cells()[65], '\0');
}

INSTANTIATE_TEST_SUITE_P(Table, PositionWriteTest, ::testing::ValuesIn(kPositions),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(BoardState, EnPassantTakesOnlyRanksThreeAndSix) {
    RecordingRules rules;
    rules.SetEnPassant(Square::E3);
    EXPECT_EQ(rules.EnPassant(), Square::E3);
    // Refused squares leave the earlier e3 in place, and None is among them, so this setter cannot
    // clear the square. The accepted ordinals are 17 to 24 and 41 to 48; h7 (16) and a2 (49) lie
    // just outside.
    for (const Square bad : {Square::E4, Square::None, Square::H7, Square::A2, Square::H1,
                             static_cast<Square>(65), static_cast<Square>(255)}) {
        rules.SetEnPassant(bad);
        EXPECT_EQ(rules.EnPassant(), Square::E3) << Ord(bad);
    }
    for (const Square good : {Square::A6, Square::H6, Square::A3, Square::H3}) {
        rules.SetEnPassant(good);
        EXPECT_EQ(rules.EnPassant(), good);
    }
}

TEST(BoardState, PropertyWrites) {
    RecordingRules rules;
    rules.SetCurrentMove(20);
    EXPECT_EQ(rules.CurrentMove(), 1);
    rules.SetCastlingAllowed(CastleSet{0x05});
    EXPECT_EQ(rules.CastlingAllowed().Bits, 0x05);
    rules.SetWhiteToMove(false);
    EXPECT_FALSE(rules.WhiteToMove());
}

TEST(BoardState, InitGameAndNewGameReset) {
    RecordingRules rules;
    Lines events;
    RecordEvents(rules, events, 'n');
    ASSERT_TRUE(Play(rules, {"e2e4", "d7d5", "e4d5", "g8f6"}));
    // The moves above touch no king or rook, so the rights are narrowed by hand to make their
    // reset visible.
    rules.SetCastlingAllowed(CastleSet{0x02});

    rules.InitGame();
    EXPECT_EQ(rules.Position(), StartPosition);
    EXPECT_EQ(rules.Cells()[0], '_');
    EXPECT_TRUE(rules.WhiteToMove());
    EXPECT_EQ(rules.CurrentMove(), 1);
    EXPECT_EQ(rules.EnPassant(), Square::None);
    EXPECT_EQ(rules.CastlingAllowed(), CastleSet::All());
    // A fresh game: no history.
    EXPECT_TRUE(rules.HistoryEntry(1, 0).Board.empty());
    // Four half-moves ended with Black's second move, so this was the last entry filled; the
    // second index is 0 for White and 1 for Black.
    EXPECT_TRUE(rules.HistoryEntry(2, 1).Board.empty());

    rules.SetPosition("K");
    rules.NewGame();
    EXPECT_EQ(rules.Position(), StartPosition);
}

TEST(BoardState, NewGameKeepsThePromotionChoice) {
    TChessRules rules;
    Load(rules, "8/4P3/8/8/8/8/k7/4K3 w - - 0 1");
    // The handler answers through its reference argument, and the bishop it picks replaces the
    // initial q beyond this one move.
    rules.OnPromotion = [](TObject*, Square, Square, char& piece) { piece = 'b'; };
    ASSERT_TRUE(Play(rules, {"e7e8"}));
    rules.NewGame();
    EXPECT_EQ(rules.PromotionPiece(), 'b');
}

} // namespace
