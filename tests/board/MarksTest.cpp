// The marks over squares: the last move's two squares and a king in check,
// on plain colours and on textures, switched on and off, and how they follow
// the game (moves, positions set, a state restored).

#include "ViewTestSupport.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class MarksTest : public ::testing::Test {
protected:
    void SetUp() override {
        board = std::make_unique<TViewBoard>();
        board->SetAnimateMoves(false);
        board->SetMarkLastMove(true);
        board->SetMarkCheck(true);
        board->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(board.get()));
    }
    // A pixel near the square's top-left corner, where no piece is drawn.
    QRgb Corner(Square sq) const {
        int x, y;
        board->SquareOrigin(sq, x, y);
        return board->Pixel(x + 2, y + 2);
    }
    bool Marked(Square sq, TSquareMark m) const { return (board->MarksOn(sq) & m) != 0; }
    std::unique_ptr<TViewBoard> board;
};

TEST_F(MarksTest, TheLastMoveIsTintedOnColoursAndOnTextures) {
    // A texture of one colour, so the untouched picture is known.
    QImage texture(10, 10, QImage::Format_RGB32);
    texture.fill(QColor(30, 60, 200));
    for (bool bitmap : {false, true}) {
        board->SetSquareLight(bitmap ? &texture : nullptr);
        board->SetSquareDark(bitmap ? &texture : nullptr);
        board->NewGame();
        const QRgb plainE2 = Corner(Square::E2);
        const QRgb plainE4 = Corner(Square::E4);
        ASSERT_TRUE(board->MakeMove(Square::E2, Square::E4));
        EXPECT_TRUE(Marked(Square::E2, smLastMove));
        EXPECT_TRUE(Marked(Square::E4, smLastMove));
        // Tinted, not covered: the background still shows through.
        EXPECT_NE(Corner(Square::E2), plainE2) << bitmap;
        EXPECT_NE(Corner(Square::E4), plainE4) << bitmap;
        // The next move takes the mark along.
        ASSERT_TRUE(board->MakeMove(Square::E7, Square::E5));
        EXPECT_FALSE(Marked(Square::E2, smLastMove));
        EXPECT_EQ(Corner(Square::E2), plainE2) << bitmap;
        EXPECT_EQ(Corner(Square::E4), plainE4) << bitmap;
        EXPECT_TRUE(Marked(Square::E5, smLastMove));
    }
}

TEST_F(MarksTest, TheKingInCheckIsMarkedUntilTheCheckEnds) {
    board->SetPosition(PositionWith({{Square::E1, 'K'}, {Square::E8, 'k'}, {Square::A1, 'R'}}));
    ASSERT_TRUE(board->MakeMove(Square::A1, Square::A8));
    EXPECT_EQ(board->CheckedKing(), Square::E8);
    EXPECT_TRUE(Marked(Square::E8, smCheck));
    // Redder than without the mark, somewhere around the king.
    const QImage marked = board->Picture();
    board->SetMarkCheck(false);
    const QImage plain = board->Picture();
    board->SetMarkCheck(true);
    int x0, y0, redder = 0;
    board->SquareOrigin(Square::E8, x0, y0);
    for (int y = y0; y < y0 + board->SizeOfSquare(); ++y)
        for (int x = x0; x < x0 + board->SizeOfSquare(); ++x) {
            const QColor m = marked.pixelColor(x, y), p = plain.pixelColor(x, y);
            if (m.red() - m.green() > p.red() - p.green() + 40) ++redder;
        }
    EXPECT_GT(redder, board->SizeOfSquare());
    ASSERT_TRUE(board->MakeMove(Square::E8, Square::E7));
    EXPECT_FALSE(Marked(Square::E8, smCheck));
    EXPECT_FALSE(Marked(Square::E7, smCheck));
}

TEST_F(MarksTest, EachMarkCanBeSwitchedOff) {
    board->SetPosition(PositionWith({{Square::E1, 'K'}, {Square::E8, 'k'}, {Square::A1, 'R'}}));
    ASSERT_TRUE(board->MakeMove(Square::A1, Square::A8));
    const QImage marked = board->Picture();
    board->SetMarkCheck(false);
    EXPECT_FALSE(Marked(Square::E8, smCheck));
    EXPECT_TRUE(Marked(Square::A8, smLastMove));
    board->SetMarkLastMove(false);
    EXPECT_EQ(board->MarksOn(Square::A8), 0);
    EXPECT_NE(board->Picture(), marked);
    // Back on: the same picture as before.
    board->SetMarkCheck(true);
    board->SetMarkLastMove(true);
    EXPECT_EQ(board->Picture(), marked);
}

TEST_F(MarksTest, MarksFollowPositionsSetAndStatesRestored) {
    ASSERT_TRUE(board->MakeMove(Square::E2, Square::E4));
    TGameState afterE4;
    afterE4.Board = board->Position();
    afterE4.WhiteToMove = false;
    afterE4.HistoryLength = 1;
    ASSERT_TRUE(board->MakeMove(Square::E7, Square::E5));
    // Back to the position after 1. e4: its move is marked again.
    ASSERT_TRUE(board->RestoreGameState(afterE4));
    EXPECT_TRUE(Marked(Square::E4, smLastMove));
    EXPECT_FALSE(Marked(Square::E5, smLastMove));
    // A position set up has no last move.
    board->SetPosition(board->Position());
    EXPECT_EQ(board->MarksOn(Square::E4), 0);
    ASSERT_TRUE(board->MakeMove(Square::E7, Square::E5));
    board->NewGame();
    EXPECT_EQ(board->MarksOn(Square::E5), 0);
}

TEST_F(MarksTest, AMarkPaintedAloneIsTranslucent) {
    // On any background: the result differs from the background and keeps
    // something of it (two backgrounds give two results).
    for (TSquareMark mark : {smLastMove, smSelected, smCheck}) {
        QImage a(40, 40, QImage::Format_RGB32), b(40, 40, QImage::Format_RGB32);
        a.fill(Qt::white);
        b.fill(Qt::black);
        for (QImage* img : {&a, &b}) {
            QPainter p(img);
            TChessBrd::PaintSquareMark(p, QRect(0, 0, 40, 40), mark);
        }
        EXPECT_NE(a.pixel(20, 20), 0xFFFFFFFFu) << int(mark);
        EXPECT_NE(b.pixel(20, 20), 0xFF000000u) << int(mark);
        EXPECT_NE(a.pixel(20, 20), b.pixel(20, 20)) << int(mark);
    }
    // The target dot stays in the middle: the corners keep the background.
    QImage dot(40, 40, QImage::Format_RGB32);
    dot.fill(Qt::white);
    {
        QPainter p(&dot);
        TChessBrd::PaintSquareMark(p, QRect(0, 0, 40, 40), smTarget);
    }
    EXPECT_EQ(dot.pixel(1, 1), 0xFFFFFFFFu);
    EXPECT_NE(dot.pixel(20, 20), 0xFFFFFFFFu);
}

} // namespace
