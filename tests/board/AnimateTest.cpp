// The slide of a move: its path, one overlay move per step, and when moves slide.

#include "ViewTestSupport.h"

#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

class AnimateTest : public ::testing::Test {
protected:
    void SetUp() override {
        board = std::make_unique<TViewBoard>();
        // The main window's board: 57-pixel squares.
        board->resize(504, 504);
        board->Repaint();
        ASSERT_EQ(board->SizeOfSquare(), 57);
        board->DragImage().OnMoved = [this](QPoint p) {
            path.push_back(p);
            visibleAtEveryStep = visibleAtEveryStep && board->DragImage().Visible();
        };
    }
    QPoint Origin(Square sq) const {
        int x, y;
        board->SquareOrigin(sq, x, y);
        return QPoint(x, y);
    }
    std::unique_ptr<TViewBoard> board;
    std::vector<QPoint> path;
    bool visibleAtEveryStep = true;
};

TEST_F(AnimateTest, OneSquarePawnMoveTakesFiftyEightSteps) {
    board->AnimateMove(Square::E2, Square::E3, 0);
    ASSERT_EQ(path.size(), 58u);
    for (size_t k = 0; k < path.size(); ++k)
        EXPECT_EQ(path[k], Origin(Square::E2) - QPoint(0, int(k)));
    EXPECT_EQ(path.back(), Origin(Square::E3));
    EXPECT_TRUE(visibleAtEveryStep);
    EXPECT_FALSE(board->DragImage().Visible());
    EXPECT_FALSE(board->DragImage().Dragging());
}

TEST_F(AnimateTest, KnightGoesAlongItsRowThenUpItsColumn) {
    board->AnimateMove(Square::G1, Square::F3, 0);
    ASSERT_EQ(path.size(), 173u);
    const QPoint g1 = Origin(Square::G1), f3 = Origin(Square::F3);
    // First leg: 58 steps along the first rank to the F file.
    for (int k = 0; k <= 57; ++k)
        EXPECT_EQ(path[k], QPoint(g1.x() - k, g1.y()));
    // Second leg starts at the corner again and climbs two squares.
    for (int k = 0; k <= 114; ++k)
        EXPECT_EQ(path[58 + k], QPoint(f3.x(), g1.y() - k));
    EXPECT_EQ(path.back(), f3);
}

TEST_F(AnimateTest, ThreeSquareDiagonalLeadsOnXWithExactY) {
    board->AnimateMove(Square::C1, Square::F4, 0);
    ASSERT_EQ(path.size(), 172u);
    const QPoint c1 = Origin(Square::C1);
    for (int k = 0; k < 172; ++k)
        EXPECT_EQ(path[k], QPoint(c1.x() + k, c1.y() - k));
}

TEST_F(AnimateTest, SlideLineFollowsTheLongerAxis) {
    struct Case {
        QPoint from, to;
        size_t steps;
    };
    // Straight and diagonal lines, the only ones between square corners, end
    // exactly on their target.
    const Case cases[] = {{{0, 0}, {10, 0}, 11},
                          {{0, 0}, {0, -7}, 8},
                          {{5, 5}, {5, 5}, 0},
                          {{10, 0}, {0, 10}, 11},
                          {{3, 9}, {-4, 2}, 8}};
    for (const Case& c : cases) {
        path.clear();
        board->SlideLine(c.from.x(), c.from.y(), c.to.x(), c.to.y(), 0);
        ASSERT_EQ(path.size(), c.steps);
        if (c.steps) {
            EXPECT_EQ(path.front(), c.from);
            EXPECT_EQ(path.back(), c.to);
        }
    }
    // y leading, x from 0 by -0.3 per step, truncated towards zero: 0, 0, 0, 0, -1 ...
    path.clear();
    board->SlideLine(0, 0, -3, 10, 0);
    ASSERT_EQ(path.size(), 11u);
    EXPECT_EQ(path[3], QPoint(0, 3));
    EXPECT_EQ(path[4], QPoint(-1, 4));
    // x leading when both distances are equal or x is longer.
    path.clear();
    board->SlideLine(0, 0, 10, 3, 0);
    ASSERT_EQ(path.size(), 11u);
    EXPECT_EQ(path[4], QPoint(4, 1));
}

TEST_F(AnimateTest, EachStepWaitsMoreThanTheDelay) {
    using Clock = std::chrono::steady_clock;
    std::vector<Clock::time_point> shown;
    board->DragImage().OnMoved = [&](QPoint p) {
        shown.push_back(Clock::now());
        path.push_back(p);
    };
    // The game's pause of 1 ms on a knight's move: both legs keep the pace,
    // step k on screen more than k pauses after the slide began.
    const auto start = Clock::now();
    board->AnimateMove(Square::G1, Square::F3, 1);
    const auto end = Clock::now();
    ASSERT_EQ(path.size(), 173u);
    for (size_t k = 1; k < shown.size(); ++k)
        ASSERT_GT(shown[k] - start, std::chrono::milliseconds(k)) << "step " << k;
    EXPECT_GT(end - start, std::chrono::milliseconds(173));
}

TEST_F(AnimateTest, MovesSlideOnlyWhenAnimatedAndNotDragged) {
    board->SetAnimateMoves(false);
    ASSERT_TRUE(board->MakeMove(Square::E2, Square::E4));
    EXPECT_TRUE(path.empty());
    board->SetAnimateMoves(true);
    // While the piece slides its square already shows empty, though the board
    // still holds it.
    ASSERT_FALSE(board->IsLightSquare(Square::E7));
    const QRgb dark = Rgb(board->SquareColorDark());
    const QPoint e7 = Origin(Square::E7) + QPoint(28, 28);
    bool emptyDuringSlide = true, heldDuringSlide = true;
    board->DragImage().OnMoved = [&](QPoint p) {
        path.push_back(p);
        emptyDuringSlide = emptyDuringSlide && board->Pixel(e7.x(), e7.y()) == dark;
        heldDuringSlide = heldDuringSlide && board->PieceAt(Square::E7) == 'p';
    };
    ASSERT_TRUE(board->MakeMove(Square::E7, Square::E5));
    EXPECT_EQ(path.size(), 2u * 57 + 1);
    EXPECT_TRUE(emptyDuringSlide) << "the piece still shows on its square";
    EXPECT_TRUE(heldDuringSlide);
    // A move equal to the user's last drop is not slid again.
    path.clear();
    board->FDragFrom = Square::G1;
    board->FDragTo = Square::F3;
    ASSERT_TRUE(board->MakeMove(Square::G1, Square::F3));
    EXPECT_TRUE(path.empty());
}

TEST_F(AnimateTest, TheOverlaySitsOverTheTopLevelWindow) {
    QWidget window;
    window.resize(600, 600);
    auto* inner = new TViewBoard;
    inner->setParent(&window);
    inner->move(30, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    std::vector<QPoint> moves;
    inner->DragImage().OnMoved = [&](QPoint p) { moves.push_back(p); };
    inner->AnimateMove(Square::A8, Square::B8, 0);
    ASSERT_EQ(moves.size(), 41u);
    // Window coordinates: the control's own plus its place in the window.
    EXPECT_EQ(moves.front(), QPoint(24 + 30, 24 + 40));
    EXPECT_EQ(moves.back(), QPoint(64 + 30, 24 + 40));
}

} // namespace
