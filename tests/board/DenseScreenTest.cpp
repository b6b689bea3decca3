// The board on a screen with two device pixels to the logical one: the same
// layout in logical pixels, drawn with the screen's full detail.
#include "ChessBrd.h"

#include <QApplication>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

class DenseScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        board.SetAnimateMoves(false);
        board.SetPosition(std::string(63, ' ') + 'K'); // the white king on h1
        board.show();
        board.Repaint();
    }
    TChessBrd board;
};

TEST_F(DenseScreenTest, SurfaceAndPiecesAtTheDevicePixelRatio) {
    ASSERT_EQ(board.devicePixelRatioF(), 2.0);
    EXPECT_EQ(board.size(), QSize(368, 368)); // logical layout as at 100 %
    EXPECT_EQ(board.Surface().size(), QSize(736, 736));
    EXPECT_EQ(board.PieceSize(), 40);
    const QPixmap& king = board.PieceImage(board.PieceImageIndex('K'));
    EXPECT_EQ(king.size(), QSize(80, 80));
    EXPECT_EQ(king.deviceIndependentSize(), QSizeF(40, 40));
}

// A pixel-doubled picture is made of uniform 2 × 2 blocks and has no colour
// that the 1× picture lacks; the piece drawn for the screen has both.
TEST_F(DenseScreenTest, PieceEdgeHasIntermediateNotDoubledPixels) {
    const QImage surface = board.Surface().toImage().convertToFormat(QImage::Format_RGB32);
    // h1: the square's cell at (24 + 7 × 40, 24 + 7 × 40) logical, the piece centred in it.
    const QRect cell(2 * (24 + 7 * 40), 2 * (24 + 7 * 40), 80, 80);
    int mixedBlocks = 0;
    QSet<QRgb> dense;
    for (int y = cell.top(); y < cell.bottom(); y += 2)
        for (int x = cell.left(); x < cell.right(); x += 2) {
            const QRgb a = surface.pixel(x, y);
            dense << a << surface.pixel(x + 1, y) << surface.pixel(x, y + 1)
                  << surface.pixel(x + 1, y + 1);
            if (surface.pixel(x + 1, y) != a || surface.pixel(x, y + 1) != a ||
                surface.pixel(x + 1, y + 1) != a)
                ++mixedBlocks;
        }
    EXPECT_GT(mixedBlocks, 200);

    // The 1× king: the built-in set's own cell (column 5, row 0) and the square's colour.
    const QImage set = QImage(":/pieces/SETTALVEN40.bmp").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(set.isNull());
    QSet<QRgb> single{board.SquareColorLight().rgb() | 0xFF000000u};
    for (int y = 0; y < 40; ++y)
        for (int x = 200; x < 240; ++x)
            single << set.pixel(x, y);
    int intermediate = 0;
    for (const QRgb c : dense)
        intermediate += single.contains(c) ? 0 : 1;
    EXPECT_GT(intermediate, 10);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
