// What a move asks the view to draw and animate, interleaved with its events.
#include "RulesTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

struct DrawCase {
    const char* Name;
    std::string Fen;
    std::string Move;
    // Only the setting: a row with Animate true is still drawn without AnimateMove when Dragged is
    // true as well.
    bool Animate;
    bool Dragged; // the move equals the drag the user has just completed
    Lines Expected;
};

std::ostream& operator<<(std::ostream& os, const DrawCase& c) {
    return os << c.Name;
}

const std::string kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// An animated move has one more DrawGrid, after the origin is cleared and before the piece
// travels. The moved piece is drawn before LegalMove fires. What a special move changes besides is
// drawn after it: the rook of a castling, the emptied square of a pawn taken en passant, and the
// promoted piece, which slides to e8 as P and is redrawn as Q once the handler has answered.
const DrawCase kCases[] = {
    {"AnimatedMove",
     kStart,
     "e2e4",
     true,
     false,
     {"DrawSquare e2", "DrawGrid", "AnimateMove e2 e4 7", "DrawSquare e4", "DrawPiece e4 P",
      "DrawGrid", "LegalMove e2 e4", "Paint"}},
    {"DraggedMoveIsNotAnimated",
     kStart,
     "e2e4",
     true,
     true,
     {"DrawSquare e2", "DrawSquare e4", "DrawPiece e4 P", "DrawGrid", "LegalMove e2 e4", "Paint"}},
    {"AnimationOff",
     kStart,
     "g1f3",
     false,
     false,
     {"DrawSquare g1", "DrawSquare f3", "DrawPiece f3 N", "DrawGrid", "LegalMove g1 f3", "Paint"}},
    {"Castling",
     "4k3/8/8/8/8/8/8/4K2R w K - 0 1",
     "e1g1",
     false,
     false,
     {"DrawSquare e1", "DrawSquare g1", "DrawPiece g1 K", "DrawGrid", "LegalMove e1 g1",
      "DrawSquare h1", "DrawPiece f1 R", "DrawGrid", "Castle e1 g1", "Paint"}},
    {"EnPassant",
     "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
     "e5d6",
     false,
     false,
     {"DrawSquare e5", "DrawSquare d6", "DrawPiece d6 P", "DrawGrid", "LegalMove e5 d6",
      "Capture e5 d6 p", "DrawSquare d5", "DrawGrid", "Paint"}},
    {"Promotion",
     "8/4P3/8/8/8/8/k7/4K3 w - - 0 1",
     "e7e8",
     true,
     false,
     {"DrawSquare e7", "DrawGrid", "AnimateMove e7 e8 7", "DrawSquare e8", "DrawPiece e8 P",
      "DrawGrid", "LegalMove e7 e8", "Promotion e7 e8 q", "DrawSquare e8", "DrawPiece e8 Q",
      "DrawGrid", "Paint"}},
};

class MoveDrawingTest : public ::testing::TestWithParam<DrawCase> {};

// Events and drawing calls go into the same log, which is what shows their interleaving. Logging
// of the hooks is switched on last, so that drawing during the setup stays out of the comparison.
TEST_P(MoveDrawingTest, DrawsAndFiresInOrder) {
    const DrawCase& c = GetParam();
    RecordingRules rules;
    Load(rules, c.Fen);
    rules.SetAnimateMoves(c.Animate);
    // The 7 comes back as the last number of the AnimateMove lines.
    rules.SetAnimationDelay(7);
    const Square from = Sq(c.Move.substr(0, 2).c_str()), to = Sq(c.Move.substr(2, 2).c_str());
    rules.SetDrag(c.Dragged ? from : Square::None, c.Dragged ? to : Square::None);
    RecordEvents(rules, rules.Log);
    rules.LogHooks = true;
    ASSERT_TRUE(rules.MakeMove(from, to));
    EXPECT_EQ(rules.Log, c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Table, MoveDrawingTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// A drag suppresses the animation only if both squares agree with the move. SetAnimateMoves is not
// called, so this also relies on animation being on by default.
TEST(MoveDrawing, DragFromAnotherMoveStillAnimates) {
    RecordingRules rules;
    rules.SetAnimationDelay(3);
    rules.SetDrag(Square::E2, Square::E3); // same start, other target
    rules.LogHooks = true;
    ASSERT_TRUE(rules.MakeMove(Square::E2, Square::E4));
    EXPECT_NE(std::find(rules.Log.begin(), rules.Log.end(), "AnimateMove e2 e4 3"),
              rules.Log.end());
}

} // namespace
