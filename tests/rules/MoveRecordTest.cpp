// What a move records (squares changed, capture, castling rook, en passant,
// promotion, check / mate / stalemate / draw), and when a view is told of the
// changes: before each event, so that it shows what the events describe.
#include "RulesTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// One row of the table. Fen and Move are the input, Expected and Summary what must come of them.
// Name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct RecordCase {
    const char* Name;
    std::string Fen;
    std::string Move;
    // Changes told and events fired, in order.
    Lines Expected;
    // The record's summary: captured piece, ep victim, rook from-to, promoted piece, flags.
    std::string Summary;
};

// GoogleTest finds this through the argument's type and prints a failing row by its name. Without
// it the row would be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const RecordCase& c) {
    return os << c.Name;
}

// Joins the fields in a fixed order and leaves out those at their resting value (' ' for a letter,
// Square::None for a square, false for a flag). A row's text therefore also shows that no other of
// these fields is set: "moved P" alone means no capture, no rook and no check.
std::string Summary(const TMoveRecord& r) {
    std::string s;
    s += "moved " + std::string(1, r.Moved);
    if (r.Captured != ' ') s += " took " + std::string(1, r.Captured);
    if (r.EnPassantVictim != Square::None) s += " ep " + SquareName(r.EnPassantVictim);
    if (r.RookFrom != Square::None) s += " rook " + SquareName(r.RookFrom) + SquareName(r.RookTo);
    if (r.PromotedTo != ' ') s += " became " + std::string(1, r.PromotedTo);
    if (r.Check) s += " check";
    if (r.Mate) s += " mate";
    if (r.StaleMate) s += " stalemate";
    if (r.NoMatingMaterial) s += " nomaterial";
    if (r.Threefold) s += " threefold";
    if (r.Draw) s += " draw";
    return s;
}

// Must stand above kCases: both are built at run time in the order they are defined, and the first
// row copies this string.
const std::string kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// "Changed" lines come from the OnBoardChanged hook, the rest from the event recorder. Castling is
// told in two notices, the king's squares before LegalMove and the rook's before Castle. A
// promotion tells e8 twice: when the pawn arrives and when the new piece replaces it. In
// CastlingGivesMate the rook reaching f1 checks along the first rank while the rook on h2 holds
// the second.
const RecordCase kCases[] = {
    {"PlainMove", kStart, "e2e4", {"Changed e2 e4", "LegalMove e2 e4", "Paint"}, "moved P"},
    {"Capture",
     "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1",
     "e4d5",
     {"Changed e4 d5", "LegalMove e4 d5", "Capture e4 d5 p", "Paint"},
     "moved P took p"},
    {"Castling",
     "4k3/8/8/8/8/8/8/4K2R w K - 0 1",
     "e1g1",
     {"Changed e1 g1", "LegalMove e1 g1", "Changed h1 f1", "Castle e1 g1", "Paint"},
     "moved K rook h1f1"},
    {"EnPassant",
     "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
     "e5d6",
     {"Changed e5 d6", "LegalMove e5 d6", "Capture e5 d6 p", "Changed d5", "Paint"},
     "moved P took p ep d5"},
    {"Promotion",
     "8/4P3/8/8/8/8/k7/4K3 w - - 0 1",
     "e7e8",
     {"Changed e7 e8", "LegalMove e7 e8", "Promotion e7 e8 q", "Changed e8", "Paint"},
     "moved P became Q"},
    {"CastlingGivesMate",
     "8/8/8/8/8/8/7R/k3K2R w K - 0 1",
     "e1g1",
     {"Changed e1 g1", "LegalMove e1 g1", "Changed h1 f1", "Castle e1 g1", "Check e1 g1",
      "Mate e1 g1", "Paint"},
     "moved K rook h1f1 check mate"},
    {"StaleMate",
     "7k/8/6K1/8/8/8/8/5Q2 w - - 0 1",
     "f1f7",
     {"Changed f1 f7", "LegalMove f1 f7", "StaleMate f1 f7", "Draw", "Paint"},
     "moved Q stalemate draw"},
    {"NoMatingMaterial",
     "4k3/8/8/8/8/8/3p4/4K3 w - - 0 1",
     "e1d2",
     {"Changed e1 d2", "LegalMove e1 d2", "Capture e1 d2 p", "NoMatingMaterial", "Draw", "Paint"},
     "moved K took p nomaterial draw"},
};

class MoveRecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(MoveRecordTest, TellsTheChangesBeforeTheEventsAndRecordsTheMove) {
    const RecordCase& c = GetParam();
    RecordingRules rules;
    Load(rules, c.Fen);
    const Square from = Sq(c.Move.substr(0, 2).c_str()), to = Sq(c.Move.substr(2, 2).c_str());
    // Events and change notices go into the same Log, which is what makes their order comparable.
    // Both are switched on only after Load, so nothing that loading tells can get in front of the
    // move's own lines.
    RecordEvents(rules, rules.Log);
    rules.LogHooks = true;
    ASSERT_TRUE(rules.MakeMove(from, to));
    EXPECT_EQ(rules.Log, c.Expected);
    const TMoveRecord& r = rules.LastMove();
    EXPECT_EQ(r.From, from);
    EXPECT_EQ(r.To, to);
    EXPECT_EQ(Summary(r), c.Summary);
    // Every change holds the letter the square has now (or had before a
    // later change of the same square).
    for (int i = 0; i < r.ChangeCount; ++i) {
        const TSquareChange& ch = r.Changes[static_cast<size_t>(i)];
        // A square may be listed twice, and only its last entry can match the board. In the
        // Promotion row the first entry of e8 is passed over and the second is compared with the
        // queen standing there.
        bool later = false;
        for (int j = i + 1; j < r.ChangeCount; ++j)
            later = later || r.Changes[static_cast<size_t>(j)].Sq == ch.Sq;
        if (!later) {
            EXPECT_EQ(rules.PieceAt(ch.Sq), ch.Piece) << SquareName(ch.Sq);
        }
    }
}

// The generator turns each row's Name into the test's suffix; otherwise the rows would just be
// numbered.
INSTANTIATE_TEST_SUITE_P(Table, MoveRecordTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// The start position itself counts as the first occurrence. Four plies bring it back a second time
// and the eighth ply a third, so that last ply is played apart and its record is the one checked.
TEST(MoveRecord, ThreefoldIsRecorded) {
    TChessRules rules;
    ASSERT_TRUE(Play(rules, {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1"}));
    ASSERT_TRUE(Play(rules, {"f6g8"}));
    EXPECT_TRUE(rules.LastMove().Threefold);
    EXPECT_TRUE(rules.LastMove().Draw);
    EXPECT_FALSE(rules.LastMove().Mate);
}

// The handler answers in lower case, and the record holds the letter in the mover's case: 'n' for
// White becomes 'N'. Moved stays the pawn that made the step.
TEST(MoveRecord, APromotionTheHandlerChangesIsRecordedAsChosen) {
    TChessRules rules;
    Load(rules, "8/4P3/8/8/8/8/k7/4K3 w - - 0 1");
    rules.OnPromotion = [](TObject*, Square, Square, char& piece) { piece = 'n'; };
    ASSERT_TRUE(rules.MakeMove(Square::E7, Square::E8));
    EXPECT_EQ(rules.LastMove().PromotedTo, 'N');
    EXPECT_EQ(rules.LastMove().Moved, 'P');
}

// LogHooks is set only after e2e4, so an entry in Log could come only from the refused move.
TEST(MoveRecord, ARefusedMoveTellsNothingAndKeepsTheLastRecord) {
    RecordingRules rules;
    ASSERT_TRUE(Play(rules, {"e2e4"}));
    rules.LogHooks = true;
    EXPECT_FALSE(rules.MakeMove(Square::E4, Square::E5)); // Black to move
    EXPECT_TRUE(rules.Log.empty());
    EXPECT_EQ(rules.LastMove().From, Square::E2);
}

TEST(MoveRecord, EventsCarryTheSenderSet) {
    TChessRules rules;
    TObject holder;
    rules.SetSender(&holder);
    // Starts as null so that a handler that is not called fails the comparison too.
    TObject* seen = nullptr;
    rules.OnLegalMove = [&](TObject* sender, Square, Square) { seen = sender; };
    ASSERT_TRUE(rules.MakeMove(Square::E2, Square::E4));
    EXPECT_EQ(seen, &holder);
}

} // namespace
