// Arrows over the board: drawn from square to square over the pieces, in
// either orientation, kept when a square below them is repainted, gone when
// the host takes them away; the surface itself never holds them.

#include "ViewTestSupport.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QColor ArrowColour(200, 20, 200);

class ArrowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        board = std::make_unique<TViewBoard>();
        board->SetAnimateMoves(false);
        board->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(board.get()));
    }
    // What the screen shows at a point: the control grabbed whole.
    QRgb Shown(QPoint at) const { return board->grab().toImage().pixel(at); }
    // The point halfway between two squares' centres.
    QPoint Between(Square a, Square b) const { return (board->Centre(a) + board->Centre(b)) / 2; }
    std::unique_ptr<TViewBoard> board;
};

TEST_F(ArrowsTest, AnArrowLiesOverTheSquaresBetweenItsEndsInBothOrientations) {
    for (bool whiteOnTop : {false, true}) {
        SCOPED_TRACE(whiteOnTop);
        board->SetWhiteOnTop(whiteOnTop);
        board->SetArrows({{Square::G1, Square::F3, ArrowColour}});
        EXPECT_EQ(Shown(Between(Square::G1, Square::F3)), Rgb(ArrowColour));
        // Nowhere near it the board is as painted.
        EXPECT_NE(Shown(board->Centre(Square::A6)), Rgb(ArrowColour));
        EXPECT_EQ(
            Shown(Between(Square::A6, Square::B6)),
            board->Pixel(Between(Square::A6, Square::B6).x(), Between(Square::A6, Square::B6).y()));
        // The surface keeps the board alone.
        EXPECT_NE(
            board->Pixel(Between(Square::G1, Square::F3).x(), Between(Square::G1, Square::F3).y()),
            Rgb(ArrowColour));
    }
}

TEST_F(ArrowsTest, ArrowsStayOverAMoveAndGoWhenTakenAway) {
    board->SetArrows({{Square::E2, Square::E4, ArrowColour}});
    const QPoint onE3 = board->Centre(Square::E3);
    EXPECT_EQ(Shown(onE3), Rgb(ArrowColour));
    // A move repaints e2 and e4 below the arrow.
    ASSERT_TRUE(board->MakeMove(Square::E2, Square::E4));
    EXPECT_EQ(Shown(onE3), Rgb(ArrowColour));
    board->SetArrows({});
    EXPECT_TRUE(board->Arrows().empty());
    EXPECT_NE(Shown(onE3), Rgb(ArrowColour));
}

} // namespace
