// Piece images: which bitmaps are taken as piece sets, how they are cut, and
// when the images are rebuilt.

#include "BoardTestSupport.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The colour at the centre of piece image i, and whether its corner is transparent.
QColor CentreOf(const TChessBrd& board, int i) {
    // Reading the centre suits the sets of MakePieceSet: a 50-pixel cell has its opaque block from
    // 12 to 36, so (25, 25) lies inside it and the corner (0, 0) outside.
    const QImage image = board.PieceImage(i).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}
bool CornerTransparent(const TChessBrd& board, int i) {
    return board.PieceImage(i).toImage().pixelColor(0, 0).alpha() == 0;
}

TEST(BoardPieces, PieceImageIndexFollowsTheLetters) {
    TProbeBoard board;
    const struct {
        char letter;
        int index;
    } cases[] = {{'P', 0},  {'N', 1},  {'B', 2},  {'R', 3},   {'Q', 4},  {'K', 5},
                 {'p', 6},  {'n', 7},  {'b', 8},  {'r', 9},   {'q', 10}, {'k', 11},
                 {' ', -1}, {'x', -1}, {'_', -1}, {'\0', -1}, {'A', -1}};
    for (const auto& c : cases)
        EXPECT_EQ(board.PieceImageIndex(c.letter), c.index) << "'" << c.letter << "'";
    // The same numbering by colour and kind: the black queen is colour 1, kind 4, hence 6 * 1 + 4
    // = 10, the index of 'q' above.
    for (int colour = 0; colour < 2; ++colour)
        for (int kind = 0; kind < 6; ++kind)
            EXPECT_EQ(board.FImageIndex[colour][kind], 6 * colour + kind);
}

TEST(BoardPieces, BuiltInSetGivesTwelveFortyPixelImages) {
    TProbeBoard board;
    ASSERT_EQ(board.PieceSize(), 40) << "the built-in piece set resource is missing";
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(board.PieceImage(i).size(), QSize(40, 40)) << i;
        EXPECT_TRUE(CornerTransparent(board, i)) << i;
    }
    // Indices just outside 0 to 11 give a null pixmap, not a neighbouring piece.
    EXPECT_TRUE(board.PieceImage(12).isNull());
    EXPECT_TRUE(board.PieceImage(-1).isNull());
}

TEST(BoardPieces, AcceptedShapes) {
    // The sizes taken here are those with width to height as 3 to 2: 2 * 303 and 3 * 202 are both
    // 606, while 300 x 201 gives 600 against 603. The sides need not divide by 6 and 4, and even 3
    // x 2, too small for a whole cell, passes.
    const struct {
        int width, height;
        bool accepted;
    } cases[] = {{300, 200, true},  {303, 202, true}, {240, 160, true}, {300, 201, false},
                 {200, 300, false}, {0, 0, false},    {3, 2, true}};
    for (const auto& c : cases) {
        const QImage set = c.width > 0 ? MakePieceSet(c.width, c.height) : QImage();
        EXPECT_EQ(TChessBrd::IsPieceSet(&set), c.accepted) << c.width << " x " << c.height;
    }
    EXPECT_FALSE(TChessBrd::IsPieceSet(nullptr));
    EXPECT_FALSE(TChessBrd::HasImage(nullptr));
    const QImage empty;
    EXPECT_FALSE(TChessBrd::HasImage(&empty));
}

TEST(BoardPieces, CustomSetIsCutIntoMaskedCells) {
    TProbeBoard board;
    board.SetCustomPieceSet(MakePieceSet(300, 200));
    ASSERT_EQ(board.PieceSize(), 50);
    for (int colour = 0; colour < 2; ++colour)
        for (int kind = 0; kind < 6; ++kind) {
            const int i = 6 * colour + kind;
            EXPECT_EQ(board.PieceImage(i).size(), QSize(50, 50));
            // CellColor differs for each of the twelve cells, so a swapped row or column shows up
            // here; piece 11, for one, must be (210, 120, 77).
            EXPECT_EQ(CentreOf(board, i), CellColor(colour, kind)) << i;
            EXPECT_EQ(CentreOf(board, i).alpha(), 255);
            EXPECT_TRUE(CornerTransparent(board, i)) << i;
        }
}

TEST(BoardPieces, WrongShapesAreRefusedAndNoBitmapBringsBackTheBuiltInSet) {
    TProbeBoard board;
    int paints = 0;
    board.OnPaint = [&](TObject*) { ++paints; };
    board.SetCustomPieceSet(MakePieceSet(300, 200));
    EXPECT_EQ(paints, 1);

    board.SetCustomPieceSet(MakePieceSet(300, 201));
    EXPECT_EQ(board.PieceSize(), 50) << "the previous pieces stay";
    EXPECT_EQ(board.CustomPieceSet().size(), QSize(300, 200));
    const QImage empty;
    // An empty image is not the same as nullptr: it is refused like a wrong shape, whereas the
    // null pointer further down drops the custom set.
    board.SetCustomPieceSet(empty);
    EXPECT_EQ(board.PieceSize(), 50) << "an empty bitmap is refused";
    EXPECT_EQ(paints, 1) << "a refused set paints nothing";

    board.SetCustomPieceSet(MakePieceSet(303, 202));
    EXPECT_EQ(board.PieceSize(), 50);
    EXPECT_EQ(CentreOf(board, 11), CellColor(1, 5));

    board.SetCustomPieceSet(nullptr);
    EXPECT_EQ(board.PieceSize(), 40);
    EXPECT_TRUE(board.CustomPieceSet().isNull());
    // One paint for each accepted call: 300 x 200, 303 x 202 and nullptr.
    EXPECT_EQ(paints, 3);
}

TEST(BoardPieces, InPlaceChangesShowOnlyAtTheFirstPaintOrTheNextWrite) {
    TProbeBoard board;
    // Assigning through the returned reference goes round SetCustomPieceSet, so the images are not
    // cut anew at this point.
    board.CustomPieceSet() = MakePieceSet(300, 200);
    EXPECT_EQ(board.PieceSize(), 40) << "not rebuilt by an in-place change";
    board.Repaint();
    EXPECT_EQ(board.PieceSize(), 50) << "the first paint takes the set in force";

    board.CustomPieceSet() = MakePieceSet(360, 240);
    board.Repaint();
    EXPECT_EQ(board.PieceSize(), 50) << "later paints do not rebuild";
    // The setter gets the board's own bitmap back, so it must cope with an argument that is its
    // current set and rebuild all the same: 240 / 4 = 60.
    board.SetCustomPieceSet(board.CustomPieceSet());
    EXPECT_EQ(board.PieceSize(), 60);
}

// How many pixels of piece image i are opaque, and how many neither opaque
// nor transparent.
struct TAlphaCount {
    int Opaque = 0;
    int Between = 0;
};
TAlphaCount AlphaOf(const TChessBrd& board, int i) {
    const QImage image = board.PieceImage(i).toImage().convertToFormat(QImage::Format_ARGB32);
    TAlphaCount n;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(image.pixel(x, y));
            n.Opaque += a == 255;
            n.Between += a != 0 && a != 255;
        }
    return n;
}
void ShowSquares(TProbeBoard& board, int square) {
    board.resize(QSize(1, 1) * (8 * square + 2 * board.SizeOfBorder()));
    board.Repaint();
}

// Above the largest shipped copy (120 pixels) the built-in set is drawn for
// the size in force once the size has held: its pieces keep the set's hard
// mask, where the copy enlarged smoothly meanwhile blurs every edge into
// half-transparent pixels. The drawn sets kept stay two.
TEST(BoardPieces, LargeBuiltInPiecesAreDrawnForTheirSizeNotEnlarged) {
    TProbeBoard board;
    board.SetPieceDesignSquare(57);
    board.show();
    board.Repaint();
    for (const int square : {180, 240, 300}) {
        ShowSquares(board, square);
        ASSERT_EQ(board.SizeOfSquare(), square);
        // 40-pixel pieces belong to 57-pixel squares, so the three sizes give 126, 168 and 211,
        // all above 120.
        const int piece = qRound(40.0 * square / 57);
        ASSERT_EQ(board.PieceSize(), piece) << square;
        ASSERT_EQ(board.PieceImage(5).size(), QSize(piece, piece)) << square;
        // The size is right at once, but the smooth enlargement may still be showing; the wait
        // runs the event loop until the half-transparent pixels are gone, for ten seconds at most.
        ASSERT_TRUE(QTest::qWaitFor([&] { return AlphaOf(board, 5).Between == 0; }, 10000))
            << square;
        for (int i = 0; i < 12; ++i) {
            ASSERT_EQ(board.PieceImage(i).size(), QSize(piece, piece)) << square << " " << i;
            const TAlphaCount n = AlphaOf(board, i);
            EXPECT_EQ(n.Between, 0) << square << " " << i;
            // A wholly transparent image would have no half-transparent pixels either, so more
            // than a tenth of the area must be opaque: for 126 pixels, more than 1587.
            EXPECT_GT(n.Opaque, piece * piece / 10) << square << " " << i;
        }
        EXPECT_LE(board.FDrawnSets.size(), 2u);
    }
    // A size drawn before is drawn again at once.
    ShowSquares(board, 240);
    // No wait here: 240 was the last large size but one, so its set must still be among the two
    // kept.
    EXPECT_EQ(board.PieceImage(5).size(), QSize(168, 168));
    EXPECT_EQ(AlphaOf(board, 5).Between, 0);
    // Back below it, the shipped copies again.
    ShowSquares(board, 57);
    EXPECT_EQ(board.PieceSize(), 40);
    EXPECT_EQ(board.PieceImage(5).size(), QSize(40, 40));
}

TEST(BoardPieces, FirstPaintIgnoresAnUnacceptedCustomSet) {
    TProbeBoard board;
    board.CustomPieceSet() = MakePieceSet(300, 201);
    // The first paint would take a set assigned in place, but 300 x 201 fails the shape rule, so
    // the built-in pieces must stay.
    board.Repaint();
    EXPECT_EQ(board.PieceSize(), 40);
}

} // namespace
