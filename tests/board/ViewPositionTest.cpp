// The board's read-only view of another position: its pieces and the move's
// two squares marked drawn in place of the game's, no drag and no search
// while it shows, a press reported instead, and the game's own picture back.
#include "ViewTestSupport.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class ViewPositionTest : public ::testing::Test {
protected:
    void SetUp() override {
        board = std::make_unique<TViewBoard>();
        board->SetAnimateMoves(false);
        board->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(board.get()));
        board->OnViewPress = [this](TObject*) { ++presses; };
        board->OnLegalMove = [this](TObject*, Square, Square) { ++moves; };
    }
    void TearDown() override { board.reset(); }
    // A point near a square's corner, clear of any piece.
    QPoint Corner(Square sq) const {
        int x = 0, y = 0;
        board->SquareOrigin(sq, x, y);
        return {x + 2, y + 2};
    }

    std::unique_ptr<TViewBoard> board;
    int presses = 0;
    int moves = 0;
};

// The start position after 1. e4.
std::string AfterE4() {
    std::string p = StartPosition;
    p[size_t(Ord(Square::E4) - 1)] = 'P';
    p[size_t(Ord(Square::E2) - 1)] = ' ';
    return p;
}

TEST_F(ViewPositionTest, TheViewedPositionIsDrawnWithItsMoveMarked) {
    const QImage game = board->Picture();
    board->ShowPosition(AfterE4(), Square::E2, Square::E4);
    EXPECT_TRUE(board->Viewing());
    const QImage view = board->Picture();
    // The pawn stands on e4 in the picture only; the game has not moved.
    EXPECT_NE(view.pixel(board->Centre(Square::E4)), game.pixel(board->Centre(Square::E4)));
    EXPECT_NE(view.pixel(board->Centre(Square::E2)), game.pixel(board->Centre(Square::E2)));
    EXPECT_EQ(board->Position(), StartPosition);
    // The move's squares are tinted; another square of the same colour is not.
    EXPECT_NE(view.pixel(Corner(Square::E4)), game.pixel(Corner(Square::E4)));
    EXPECT_NE(view.pixel(Corner(Square::E2)), game.pixel(Corner(Square::E2)));
    EXPECT_EQ(view.pixel(Corner(Square::C4)), game.pixel(Corner(Square::C4)));
    // Without a move nothing is tinted.
    board->ShowPosition(StartPosition, Square::None, Square::None);
    EXPECT_EQ(board->Picture(), game);
    board->ShowGame();
    EXPECT_FALSE(board->Viewing());
    EXPECT_EQ(board->Picture(), game);
}

TEST_F(ViewPositionTest, APressIsReportedAndNoDragOrMoveStarts) {
    board->ShowPosition(AfterE4(), Square::E2, Square::E4);
    const QPoint a = board->Centre(Square::D2), b = board->Centre(Square::D4);
    QTest::mousePress(board.get(), Qt::LeftButton, {}, a);
    QTest::mouseMove(board.get(), (a + b) / 2);
    QTest::mouseMove(board.get(), b);
    QTest::mouseRelease(board.get(), Qt::LeftButton, {}, b);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(moves, 0);
    EXPECT_FALSE(board->DragImage().Visible());
    EXPECT_EQ(board->Position(), StartPosition);
    // Back to the game, the same drag plays.
    board->ShowGame();
    QTest::mousePress(board.get(), Qt::LeftButton, {}, a);
    QTest::mouseMove(board.get(), (a + b) / 2);
    QTest::mouseMove(board.get(), b);
    QTest::mouseRelease(board.get(), Qt::LeftButton, {}, b);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(moves, 1);
}

TEST_F(ViewPositionTest, TheComputerDoesNotSearchWhileAPositionIsViewed) {
    board->ShowPosition(AfterE4(), Square::E2, Square::E4);
    board->SetComputerPlaysWhite(true); // its turn: StartThinking
    EXPECT_FALSE(board->Thinking());
    QTest::qWait(100);
    EXPECT_EQ(moves, 0);
}

} // namespace
