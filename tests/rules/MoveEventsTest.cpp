// The events a move fires, in order, as whole sequences; and the state the move
// leaves behind (side, move number, en passant, castling rights, history).
#include "RulesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

struct EventCase {
    const char* Name;
    std::string Fen;
    Lines Setup; // played first, their events are not compared
    std::string Move;
    Lines Events; // the whole sequence the move fires
    // With 0 the recording handler leaves the proposed letter alone, so Promotion reports q;
    // another value is the handler's answer.
    char PromoteTo = 0;
    // False leaves the promotion handler out, so the sequence has no Promotion line.
    bool PromotionHandler = true;
};

std::ostream& operator<<(std::ostream& os, const EventCase& c) {
    return os << c.Name;
}

// Copied into rows of kCases and kBoards, so it has to be initialised before both, which its place
// above them ensures.
const std::string kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// LegalMove opens every sequence and Paint closes it. Between them come Capture, Promotion or
// Castle, then Check and Mate, or the reason for a draw followed by Draw. Check therefore speaks
// of the finished board: in CastleGivesCheck it is the rook on f1 that attacks f8. An en passant
// Capture names the landing square, not the victim's, with the letter of the pawn taken. In
// EnPassantUncoversCheck both pawns leave the fifth rank, which opens the line from the rook on a5
// to the king on h5.
const EventCase kCases[] = {
    {"QuietMove", kStart, {}, "e2e4", {"LegalMove e2 e4", "Paint"}},
    {"Capture",
     "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1",
     {},
     "e4d5",
     {"LegalMove e4 d5", "Capture e4 d5 p", "Paint"}},
    {"EnPassantWhite",
     "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
     {},
     "e5d6",
     {"LegalMove e5 d6", "Capture e5 d6 p", "Paint"}},
    {"EnPassantAfterDoubleStep",
     "4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1",
     {"d7d5"},
     "e5d6",
     {"LegalMove e5 d6", "Capture e5 d6 p", "Paint"}},
    {"EnPassantBlack",
     "4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1",
     {},
     "e4d3",
     {"LegalMove e4 d3", "Capture e4 d3 P", "Paint"}},
    {"EnPassantUncoversCheck",
     "8/8/8/R2pP2k/8/8/8/4K3 w - d6 0 1",
     {},
     "e5d6",
     {"LegalMove e5 d6", "Capture e5 d6 p", "Check e5 d6", "Paint"}},
    {"CastleWhiteKingSide",
     "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1",
     {},
     "e1g1",
     {"LegalMove e1 g1", "Castle e1 g1", "Paint"}},
    {"CastleWhiteQueenSide",
     "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1",
     {},
     "e1c1",
     {"LegalMove e1 c1", "Castle e1 c1", "Paint"}},
    {"CastleBlackKingSide",
     "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R b KQkq - 0 1",
     {},
     "e8g8",
     {"LegalMove e8 g8", "Castle e8 g8", "Paint"}},
    {"CastleBlackQueenSide",
     "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R b KQkq - 0 1",
     {},
     "e8c8",
     {"LegalMove e8 c8", "Castle e8 c8", "Paint"}},
    {"CastleGivesCheck",
     "5k2/8/8/8/8/8/8/4K2R w K - 0 1",
     {},
     "e1g1",
     {"LegalMove e1 g1", "Castle e1 g1", "Check e1 g1", "Paint"}},
    {"CastleMates",
     "4rkr1/4p1p1/8/8/8/8/8/4K2R w K - 0 1",
     {},
     "e1g1",
     {"LegalMove e1 g1", "Castle e1 g1", "Check e1 g1", "Mate e1 g1", "Paint"}},
    {"PromotionNoHandler",
     "8/4P3/8/8/8/8/k7/4K3 w - - 0 1",
     {},
     "e7e8",
     {"LegalMove e7 e8", "Paint"},
     0,
     false},
    {"PromotionHandlerKeepsQueen",
     "8/4P3/8/8/8/8/k7/4K3 w - - 0 1",
     {},
     "e7e8",
     {"LegalMove e7 e8", "Promotion e7 e8 q", "Paint"}},
    {"PromotionToKnightLeavesNoMaterial",
     "8/4P3/8/8/8/8/k7/4K3 w - - 0 1",
     {},
     "e7e8",
     {"LegalMove e7 e8", "Promotion e7 e8 n", "NoMatingMaterial", "Draw", "Paint"},
     'n'},
    {"CapturePromotionChecks",
     "1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1",
     {},
     "a7b8",
     {"LegalMove a7 b8", "Capture a7 b8 r", "Promotion a7 b8 r", "Check a7 b8", "Paint"},
     'r'},
    {"BlackPromotion",
     "4k3/8/8/8/8/8/p7/4K2R b - - 0 1",
     {},
     "a2a1",
     {"LegalMove a2 a1", "Promotion a2 a1 q", "Check a2 a1", "Paint"}},
    {"Check",
     "4k3/8/8/8/8/8/8/R3K3 w - - 0 1",
     {},
     "a1a8",
     {"LegalMove a1 a8", "Check a1 a8", "Paint"}},
    {"FoolsMate",
     kStart,
     {"f2f3", "e7e5", "g2g4"},
     "d8h4",
     {"LegalMove d8 h4", "Check d8 h4", "Mate d8 h4", "Paint"}},
    {"Stalemate",
     "7k/8/7K/8/8/8/8/6Q1 w - - 0 1",
     {},
     "g1g6",
     {"LegalMove g1 g6", "StaleMate g1 g6", "Draw", "Paint"}},
    {"KingAgainstKing",
     "8/8/8/4k3/8/3p4/3K4/8 w - - 0 1",
     {},
     "d2d3",
     {"LegalMove d2 d3", "Capture d2 d3 p", "NoMatingMaterial", "Draw", "Paint"}},
    {"TwoKnightsAgainstKing",
     "8/8/8/4k3/8/3p4/3K4/1NN5 w - - 0 1",
     {},
     "d2d3",
     {"LegalMove d2 d3", "Capture d2 d3 p", "NoMatingMaterial", "Draw", "Paint"}},
    {"BishopAndKnightCanMate",
     "8/8/8/4k3/8/3p4/3K4/1NB5 w - - 0 1",
     {},
     "d2d3",
     {"LegalMove d2 d3", "Capture d2 d3 p", "Paint"}},
    {"BishopAgainstKnight",
     "8/8/8/4k3/8/3p4/3K4/1n1B4 w - - 0 1",
     {},
     "d2d3",
     {"LegalMove d2 d3", "Capture d2 d3 p", "NoMatingMaterial", "Draw", "Paint"}},
    {"NoMaterialEveryMove",
     "8/8/8/4k3/8/8/3K4/8 w - - 0 1",
     {},
     "d2d3",
     {"LegalMove d2 d3", "NoMatingMaterial", "Draw", "Paint"}},
    {"Threefold",
     kStart,
     {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1"},
     "f6g8",
     {"LegalMove f6 g8", "ThreefoldPosition", "Draw", "Paint"}},
    {"SecondOccurrenceIsNoRepetition",
     kStart,
     {"g1f3", "g8f6", "f3g1"},
     "f6g8",
     {"LegalMove f6 g8", "Paint"}},
    // The king walks a triangle while the knight goes out and back: the start
    // board comes back once with Black to move and once with White to move.
    {"RepetitionIgnoresSideToMove",
     "1n2k3/p7/8/8/8/8/P7/4K3 w - - 0 1",
     {"e1d1", "b8c6", "d1d2", "c6b8", "d2e1", "b8c6", "e1d1", "c6b8", "d1d2", "b8c6", "d2e1"},
     "c6b8",
     {"LegalMove c6 b8", "ThreefoldPosition", "Draw", "Paint"}},
};

class MoveEventsTest : public ::testing::TestWithParam<EventCase> {};

// The setup moves run before any handler is attached, so the list holds the events of the compared
// move alone.
TEST_P(MoveEventsTest, FiresEventsInOrder) {
    const EventCase& c = GetParam();
    TChessRules rules;
    Load(rules, c.Fen);
    ASSERT_TRUE(Play(rules, c.Setup));
    Lines events;
    RecordEvents(rules, events, c.PromoteTo, c.PromotionHandler);
    ASSERT_TRUE(Play(rules, {c.Move}));
    EXPECT_EQ(events, c.Events);
}

INSTANTIATE_TEST_SUITE_P(Table, MoveEventsTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// The board after a move, as a FEN without counters.
struct BoardCase {
    const char* Name;
    std::string Fen;
    // A fifth letter chooses the promotion piece, as in e7e8r; without it the pawn becomes a
    // queen.
    Lines Moves;
    // The whole text FenOf gives, with the half-move and move numbers: after e2e4 g8f6 it ends in
    // 1 2, as the knight move is one half-move without pawn move or capture and Black's reply
    // completes move 1.
    std::string After;
};

std::ostream& operator<<(std::ostream& os, const BoardCase& c) {
    return os << c.Name;
}

// A double step sets the en passant square even when no enemy pawn could use it, as after e2e4,
// and the reply clears it. Castling rights depend on what happens on the home squares, not only on
// the owner's moves: the knight taking on h8 turns KQkq into KQq, just as the rook leaving h8
// does. A king move, castling included, drops both rights of its side.
const BoardCase kBoards[] = {
    {"DoubleStepSetsEnPassant",
     kStart,
     {"e2e4"},
     "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"},
    {"ReplyClearsEnPassant",
     kStart,
     {"e2e4", "g8f6"},
     "rnbqkb1r/pppppppp/5n2/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 1 2"},
    {"BlackDoubleStep",
     kStart,
     {"e2e4", "c7c5"},
     "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 2"},
    {"EnPassantRemovesPawn",
     "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
     {"e5d6"},
     "4k3/8/3P4/8/8/8/8/4K3 b - - 0 1"},
    {"CastleKingSide",
     "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
     {"e1g1"},
     "r3k2r/8/8/8/8/8/8/R4RK1 b kq - 1 1"},
    {"CastleQueenSide",
     "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
     {"e1c1"},
     "r3k2r/8/8/8/8/8/8/2KR3R b kq - 1 1"},
    {"BlackCastles",
     "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
     {"e8g8"},
     "r4rk1/8/8/8/8/8/8/R3K2R w KQ - 1 2"},
    {"BlackCastlesLong",
     "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
     {"e8c8"},
     "2kr3r/8/8/8/8/8/8/R3K2R w KQ - 1 2"},
    {"KingMoveDropsBothRights",
     "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
     {"e1e2"},
     "r3k2r/8/8/8/8/8/4K3/R6R b kq - 1 1"},
    {"RookFromH8DropsBlackKingSide",
     "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
     {"h8h5"},
     "r3k3/8/8/7r/8/8/8/R3K2R w KQq - 1 2"},
    {"RookFromA1DropsWhiteQueenSide",
     "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
     {"a1a5"},
     "r3k2r/8/8/R7/8/8/8/4K2R b Kkq - 1 1"},
    {"CaptureOnH8DropsBlackKingSide",
     "r3k2r/8/6N1/8/8/8/8/R3K2R w KQkq - 0 1",
     {"g6h8"},
     "r3k2N/8/8/8/8/8/8/R3K2R b KQq - 0 1"},
    {"CaptureOnA1DropsWhiteQueenSide",
     "r3k2r/8/8/4b3/8/8/8/R3K2R b KQkq - 0 1",
     {"e5a1"},
     "r3k2r/8/8/8/8/8/8/b3K2R w Kkq - 0 2"},
    {"PromotionToQueen",
     "8/4P3/8/8/8/8/k7/4K3 w - - 0 1",
     {"e7e8"},
     "4Q3/8/8/8/8/8/k7/4K3 b - - 0 1"},
    {"PromotionToRook",
     "8/4P3/8/8/8/8/k7/4K3 w - - 0 1",
     {"e7e8r"},
     "4R3/8/8/8/8/8/k7/4K3 b - - 0 1"},
    {"BlackPromotionToKnight",
     "4k3/8/8/8/8/8/p7/4K3 b - - 0 1",
     {"a2a1n"},
     "4k3/8/8/8/8/8/8/n3K3 w - - 0 2"},
};

class MoveBoardTest : public ::testing::TestWithParam<BoardCase> {};

TEST_P(MoveBoardTest, LeavesState) {
    const BoardCase& c = GetParam();
    TChessRules rules;
    Load(rules, c.Fen);
    ASSERT_TRUE(Play(rules, c.Moves));
    EXPECT_EQ(FenOf(rules), c.After);
}

INSTANTIATE_TEST_SUITE_P(Table, MoveBoardTest, ::testing::ValuesIn(kBoards),
                         [](const auto& row) { return std::string(row.param.Name); });

// A history entry is opened with the position before a turn and completed with the move's squares
// when that turn is played. Index 0 is White's half of the move number and 1 is Black's.
TEST(MoveExecution, FirstMoveRecordsHistory) {
    TChessRules rules;
    ASSERT_TRUE(Play(rules, {"e2e4"}));
    EXPECT_FALSE(rules.WhiteToMove());
    EXPECT_EQ(rules.CurrentMove(), 1);
    EXPECT_EQ(rules.EnPassant(), Square::E3);
    const MoveInfo& before = rules.HistoryEntry(1, 0);
    EXPECT_EQ(before.Board, StartPosition);
    EXPECT_EQ(before.OldSq, Square::E2);
    EXPECT_EQ(before.NewSq, Square::E4);
    EXPECT_EQ(before.Castling, CastleSet::All());
    EXPECT_EQ(before.EnPassantSq, Square::None);
    // Opened by White's move for Black's turn, so it has the new board and e3 but no move squares
    // yet.
    const MoveInfo& after = rules.HistoryEntry(1, 1);
    EXPECT_EQ(after.Board, rules.Position());
    EXPECT_EQ(after.EnPassantSq, Square::E3);
    EXPECT_EQ(after.OldSq, Square::None);

    ASSERT_TRUE(Play(rules, {"e7e6"}));
    EXPECT_EQ(rules.CurrentMove(), 2);
    EXPECT_TRUE(rules.WhiteToMove());
    EXPECT_EQ(rules.EnPassant(), Square::None);
    EXPECT_EQ(rules.HistoryEntry(1, 1).OldSq, Square::E7);
    EXPECT_EQ(rules.HistoryEntry(2, 0).Board, rules.Position());
}

TEST(MoveExecution, RefusedMoveChangesNothing) {
    RecordingRules rules;
    Load(rules, "r3k2r/8/8/8/3pP3/8/8/R3K2R b KQkq e3 0 1");
    ASSERT_TRUE(Play(rules, {"a8a7", "a1a2"}));
    Lines events;
    RecordEvents(rules, events);
    const std::string fen = FenOf(rules);
    // Taken by value, so the comparison below is with the state before the attempts. After one
    // move of each side it is Black's turn in move 2, hence 2 and 1.
    const MoveInfo entry = rules.HistoryEntry(2, 1);
    const int rows = rules.HistoryRows();
    rules.LogHooks = true;
    // Each is refused for another reason: a king step of two ranks, castling after the rook has
    // left a8, a white move on Black's turn, an en passant right that lapsed with a8a7, and a pawn
    // going backwards.
    for (const char* move : {"e8e6", "e8c8", "h1h2", "d4e3", "d4d5"})
        EXPECT_FALSE(Play(rules, {move})) << move;
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(rules.Log.empty());
    EXPECT_EQ(FenOf(rules), fen);
    EXPECT_EQ(rules.HistoryRows(), rows);
    EXPECT_EQ(rules.HistoryEntry(2, 1).Board, entry.Board);
    EXPECT_FALSE(rules.GameOver());
}

// One position ends in stalemate and the other in mate; a handler that asks GameOver while it is
// being called has to get true already.
TEST(MoveExecution, GameOverIsSetBeforeTheAnnouncement) {
    struct Case {
        std::string Fen;
        std::string Move;
    };
    for (const Case& c : {Case{"7k/8/7K/8/8/8/8/6Q1 w - - 0 1", "g1g6"},
                          Case{"6k1/8/6K1/8/8/8/8/R7 w - - 0 1", "a1a8"}}) {
        TChessRules rules;
        Load(rules, c.Fen);
        // Stays false if neither handler runs, so the check below also proves that the end was
        // announced.
        bool seen = false;
        rules.OnStaleMate = [&](TObject* sender, Square, Square) {
            EXPECT_EQ(sender, &rules);
            seen = rules.GameOver();
        };
        rules.OnMate = rules.OnStaleMate;
        ASSERT_TRUE(Play(rules, {c.Move}));
        EXPECT_TRUE(seen) << c.Fen;
        EXPECT_TRUE(rules.GameOver());
        // The next attempt clears it, even when refused.
        EXPECT_FALSE(rules.MakeMove(Square::A1, Square::A2));
        // The square a1 is empty in both final positions, so the attempt just made was certain to
        // be refused.
        EXPECT_FALSE(rules.GameOver());
    }
}

// The start board counts once at the beginning, again after four half-moves and a third time after
// eight.
TEST(MoveExecution, AfterThreefoldEveryMoveIsRefused) {
    TChessRules rules;
    ASSERT_TRUE(Play(rules, {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"}));
    EXPECT_TRUE(rules.IsThreefold());
    EXPECT_FALSE(rules.SideCanMove());
    // In a fresh game e2e4 is legal on this very board, so the refusal comes from the repetition
    // alone.
    EXPECT_FALSE(rules.IsLegal(Square::E2, Square::E4));
    EXPECT_FALSE(rules.MakeMove(Square::E2, Square::E4));
    EXPECT_EQ(rules.Position(), StartPosition);
}

TEST(MoveExecution, NoCastlingWithARookThatReachedTheCornerLater) {
    // The knight takes the rook on h8; another black rook takes the knight
    // there. Castling with that rook is refused.
    TChessRules rules;
    Load(rules, "4k2r/8/6N1/8/8/8/7r/4K3 w k - 0 1");
    ASSERT_TRUE(Play(rules, {"g6h8", "h2h8", "e1d1"}));
    EXPECT_EQ(rules.PieceAt(Square::H8), 'r');
    // The right went when the original rook was taken and does not return with the new one, though
    // king and rook stand on their home squares with f8 and g8 empty.
    EXPECT_FALSE(rules.CastlingAllowed().Contains(CanStillCastle::BlackKingSide));
    EXPECT_FALSE(rules.IsLegal(Square::E8, Square::G8));
    // Without the captures the same rook castles.
    Load(rules, "4k2r/8/8/8/8/8/8/4K3 b k - 0 1");
    EXPECT_TRUE(rules.IsLegal(Square::E8, Square::G8));
}

TEST(Promotion, HandlerChoiceIsKeptForLaterPromotions) {
    TChessRules rules;
    Load(rules, "8/P6k/8/8/8/8/p6K/8 w - - 0 1");
    Lines events;
    // Used for the promotion handler it attaches, which answers n; the list itself is not
    // examined.
    RecordEvents(rules, events, 'n');
    ASSERT_TRUE(Play(rules, {"a7a8"}));
    EXPECT_EQ(rules.PieceAt(Square::A8), 'N');
    // Stored in lower case even though White has just promoted and the board shows N.
    EXPECT_EQ(rules.PromotionPiece(), 'n');
    // No handler now: Black's pawn takes the letter left by the last handler.
    rules.OnPromotion = nullptr;
    ASSERT_TRUE(Play(rules, {"a2a1"}));
    EXPECT_EQ(rules.PieceAt(Square::A1), 'n');
}

TEST(Promotion, UpperCaseAnswerFollowsTheRank) {
    TChessRules rules;
    Load(rules, "4k3/8/8/8/8/8/p7/4K3 b - - 0 1");
    // The handler answers through the reference, and only the kind of piece is taken from it: a
    // pawn promoting on the first rank is Black's, so R arrives as r.
    rules.OnPromotion = [](TObject*, Square, Square, char& piece) { piece = 'R'; };
    ASSERT_TRUE(Play(rules, {"a2a1"}));
    EXPECT_EQ(rules.PieceAt(Square::A1), 'r');
}

TEST(Promotion, LetterNamingNoPieceKeepsThePreviousChoice) {
    // New rules for each letter, so the previous choice is the initial q and not something left by
    // the letter before. A pawn may not become k, K or p, and the rest name no piece.
    for (const char bad : {'k', 'K', 'p', 'x', ' ', '\0'}) {
        TChessRules rules;
        Load(rules, "8/4P3/8/8/8/8/k7/4K3 w - - 0 1");
        rules.OnPromotion = [bad](TObject*, Square, Square, char& piece) { piece = bad; };
        ASSERT_TRUE(Play(rules, {"e7e8"}));
        EXPECT_EQ(rules.PieceAt(Square::E8), 'Q') << "answer " << int(bad);
        EXPECT_EQ(rules.PromotionPiece(), 'q');
    }
}

} // namespace
