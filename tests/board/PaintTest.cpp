// The board's picture: squares, border, frames, coordinates, lines, textures
// and the partial repaints, read from the control's surface.

#include "ViewTestSupport.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QRgb Silver = 0xFFC0C0C0;
const QRgb Grey = 0xFF808080;
const QRgb Black = 0xFF000000;
const QRgb Magenta = 0xFFFF00FF;

class PaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        board = std::make_unique<TViewBoard>();
        board->SetAnimateMoves(false);
    }
    // An empty board shows the bare squares.
    void Clear() { board->SetPosition(std::string(64, ' ')); }
    // Every pixel of the rectangle has the colour.
    static bool AllOf(const QImage& img, const QRect& r, QRgb colour) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixel(x, y) != colour) return false;
        return true;
    }
    // No pixel of the rectangle has the colour.
    static bool NoneOf(const QImage& img, const QRect& r, QRgb colour) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixel(x, y) == colour) return false;
        return true;
    }
    QRect SquareRect(Square sq) const {
        int x, y;
        board->SquareOrigin(sq, x, y);
        return QRect(x, y, board->SizeOfSquare(), board->SizeOfSquare());
    }
    std::unique_ptr<TViewBoard> board;
};

TEST_F(PaintTest, NewControlShowsSilverAndGreySquaresInABlackBorder) {
    Clear();
    board->Repaint();
    const QImage img = board->Picture();
    ASSERT_EQ(img.size(), QSize(368, 368));
    EXPECT_TRUE(AllOf(img, QRect(24, 24, 40, 40), Silver));   // A8
    EXPECT_TRUE(AllOf(img, QRect(304, 304, 40, 40), Silver)); // H1
    EXPECT_TRUE(AllOf(img, QRect(24, 304, 40, 40), Grey));    // A1
    EXPECT_TRUE(AllOf(img, QRect(304, 24, 40, 40), Grey));    // H8
    EXPECT_TRUE(AllOf(img, QRect(64, 24, 40, 40), Grey));     // B8
    // Border ring, no coordinates: plain black all round.
    EXPECT_TRUE(AllOf(img, QRect(0, 0, 368, 24), Black));
    EXPECT_TRUE(AllOf(img, QRect(0, 344, 368, 24), Black));
    EXPECT_TRUE(AllOf(img, QRect(0, 0, 24, 368), Black));
    EXPECT_TRUE(AllOf(img, QRect(344, 0, 24, 368), Black));
}

TEST_F(PaintTest, FramesLieOnTheEdgeAndJustOutsideTheBoard) {
    Clear();
    board->SetBorderColor(Qt::blue);
    board->SetLineStyle(QPen(Qt::red, 1));
    const QImage img = board->Picture();
    const QRgb red = 0xFFFF0000, blue = 0xFF0000FF;
    for (int at : {0, 23, 344, 367}) {
        EXPECT_TRUE(AllOf(img, QRect(at, at, 1, 368 - 2 * at), red)) << "x = " << at;
        EXPECT_TRUE(AllOf(img, QRect(at, at, 368 - 2 * at, 1), red)) << "y = " << at;
    }
    // Between the frames only border.
    EXPECT_TRUE(AllOf(img, QRect(1, 1, 22, 366), blue));
    EXPECT_TRUE(AllOf(img, QRect(345, 1, 22, 366), blue));
    EXPECT_TRUE(AllOf(img, QRect(24, 1, 320, 22), blue));
    // The frames do not touch the squares, and no board lines are drawn.
    EXPECT_TRUE(AllOf(img, QRect(24, 24, 40, 40), Silver));
    EXPECT_TRUE(NoneOf(img, QRect(24, 24, 320, 320), red));
}

TEST_F(PaintTest, BoardLinesOnlyWhenAskedFor) {
    Clear();
    board->SetLineStyle(QPen(Qt::red, 1));
    EXPECT_TRUE(NoneOf(board->Picture(), QRect(24, 24, 320, 320), 0xFFFF0000));
    board->SetBoardLines(true);
    const QImage img = board->Picture();
    for (int i = 1; i <= 7; ++i) {
        const int at = 24 + 40 * i;
        EXPECT_TRUE(AllOf(img, QRect(at, 24, 1, 320), 0xFFFF0000)) << "column line " << i;
        EXPECT_TRUE(AllOf(img, QRect(24, at, 320, 1), 0xFFFF0000)) << "row line " << i;
        // One pixel wide: the pixels beside the line are the squares'.
        EXPECT_NE(img.pixel(at - 1, 30), 0xFFFF0000u);
        EXPECT_NE(img.pixel(at + 1, 30), 0xFFFF0000u);
    }
    // The lines stay inside the board: the square next to the frame is clean on its far edge.
    EXPECT_EQ(img.pixel(30, 24), Silver);
}

TEST_F(PaintTest, WhiteOnTopTurnsSquaresAndLabels) {
    Clear();
    board->SetWhiteOnTop(true);
    EXPECT_TRUE(AllOf(board->Picture(), QRect(24, 24, 40, 40), Silver)); // H1
    EXPECT_EQ(SquareRect(Square::H1).topLeft(), QPoint(24, 24));
    EXPECT_EQ(SquareRect(Square::A8).topLeft(), QPoint(304, 304));
    EXPECT_EQ(SquareRect(Square::A1).topLeft(), QPoint(304, 24));
    EXPECT_EQ(SquareRect(Square::H8).topLeft(), QPoint(24, 304));
}

// The labels are drawn by their top-left corner at fixed anchors; each label box
// must match the text drawn alone at that anchor, and nothing may show where
// an edge has no coordinates.
class CoordTest : public PaintTest, public ::testing::WithParamInterface<bool> {
protected:
    // The label `text` shows on the board's picture exactly as the text alone,
    // drawn in the coordinate font with its top-left corner at (x, y) on the
    // border colour, looks over a box of f + 2 columns and one line of text.
    void ExpectLabel(const QImage& img, int f, int x, int y, const QString& text) {
        const TFont& font = board->CoordFont();
        const QFontMetrics metrics(font, &board->FSurface);
        QPixmap alone(board->FSurface.size());
        alone.fill(Qt::black);
        {
            QPainter p(&alone);
            p.setFont(font);
            p.setPen(font.Color);
            p.drawText(x, y + metrics.ascent(), text);
        }
        const QRect box(x, std::max(0, y), f + 2, metrics.height());
        const QImage want = alone.toImage();
        bool inked = false;
        for (int yy = box.top(); yy <= box.bottom(); ++yy)
            for (int xx = box.left(); xx <= box.right(); ++xx) {
                if (want.pixel(xx, yy) != Black) inked = true;
                ASSERT_EQ(img.pixel(xx, yy), want.pixel(xx, yy))
                    << "label " << text.toStdString() << " at " << xx << "," << yy;
            }
        EXPECT_TRUE(inked) << "label " << text.toStdString() << " shows nothing";
    }
    int TextQuarter() const {
        return QFontMetrics(board->CoordFont(), &board->FSurface).height() / 4;
    }
};

TEST_P(CoordTest, LabelsReadInTheBoardsOrientation) {
    const bool whiteOnTop = GetParam();
    Clear();
    board->SetWhiteOnTop(whiteOnTop);
    board->SetDisplayCoords({CoordEdge::West, CoordEdge::North});
    const QImage img = board->Picture();

    ASSERT_EQ(board->CoordFont().pointSize(), 7);
    const int f = 7, s = 40, b = 24;
    const int a = (s - f) / 2, bo = (b - f) / 2 + 1, u = TextQuarter();
    for (int i = 0; i < 8; ++i) {
        const QString number = QString::number(whiteOnTop ? i + 1 : 8 - i);
        const QString letter = QString(QChar(whiteOnTop ? 'H' - i : 'A' + i));
        ExpectLabel(img, f, bo, b + i * s + a, number);
        ExpectLabel(img, f, b + i * s + a, bo - u, letter);
    }
    // East and South edges stay plain.
    EXPECT_TRUE(AllOf(img, QRect(345, 1, 22, 366), Black));
    EXPECT_TRUE(AllOf(img, QRect(1, 345, 366, 22), Black));
}

// The main window's board: 57-pixel squares and a coordinate font set 9
// pixels high, which is 7 points at 96 dots per inch: offsets 25 and 9.
TEST_F(CoordTest, MainWindowBoardLabelsUseThePointSizeOfAPixelFont) {
    Clear();
    board->resize(504, 504);
    QFont font("Arial");
    font.setPixelSize(9);
    board->SetCoordFont(font);
    board->SetDisplayCoords({CoordEdge::West, CoordEdge::North, CoordEdge::East, CoordEdge::South});
    ASSERT_EQ(board->SizeOfSquare(), 57);
    ASSERT_EQ(board->logicalDpiY(), 96);
    const QImage img = board->Picture();
    const int u = TextQuarter();
    for (int i = 0; i < 8; ++i) {
        const QString number = QString::number(8 - i);
        const QString letter = QString(QChar('A' + i));
        ExpectLabel(img, 7, 9, 24 + i * 57 + 25, number);
        ExpectLabel(img, 7, 504 - 24 + 9, 24 + i * 57 + 25, number);
        ExpectLabel(img, 7, 24 + i * 57 + 25, 9 - u, letter);
        ExpectLabel(img, 7, 24 + i * 57 + 25, 504 - 24 + 9 - u, letter);
    }
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, CoordTest, ::testing::Bool(), [](const auto& row) {
    return std::string(row.param ? "WhiteOnTop" : "WhiteBelow");
});

TEST_F(PaintTest, AllFourEdgesCarryLabelsWhenAsked) {
    Clear();
    board->SetDisplayCoords({CoordEdge::West, CoordEdge::North, CoordEdge::East, CoordEdge::South});
    const QImage img = board->Picture();
    // Some ink in every edge's label band.
    EXPECT_FALSE(AllOf(img, QRect(1, 24, 22, 320), Black));
    EXPECT_FALSE(AllOf(img, QRect(345, 24, 22, 320), Black));
    EXPECT_FALSE(AllOf(img, QRect(24, 1, 320, 22), Black));
    EXPECT_FALSE(AllOf(img, QRect(24, 345, 320, 22), Black));
}

TEST_F(PaintTest, ACoordinateFontLargerThanTheBorderShowsNoLabel) {
    Clear();
    board->SetDisplayCoords({CoordEdge::West, CoordEdge::North, CoordEdge::East, CoordEdge::South});
    QFont big = board->CoordFont();
    big.setPointSize(30);
    board->SetCoordFont(big);
    const QImage img = board->Picture();
    EXPECT_TRUE(AllOf(img, QRect(0, 0, 368, 23), Black));
    EXPECT_TRUE(AllOf(img, QRect(0, 345, 368, 23), Black));
    EXPECT_TRUE(AllOf(img, QRect(0, 0, 23, 368), Black));
    EXPECT_TRUE(AllOf(img, QRect(345, 0, 23, 368), Black));
}

// A texture whose every pixel differs from its neighbours.
QImage Texture(int w, int h) {
    QImage t(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.setPixel(x, y, qRgb(2 * x, 2 * y, (x * 7 + y * 13) % 256));
    return t;
}

TEST_F(PaintTest, TexturesRunOnFromTheControlsCorner) {
    Clear();
    const QImage light = Texture(100, 100);
    const QImage dark = Texture(30, 70).mirrored(true, false);
    board->SetSquareLight(light);
    board->SetSquareDark(dark);
    const QImage img = board->Picture();
    for (Square sq : {Square::A8, Square::C8, Square::E4, Square::H1, Square::D5})
        for (int y = SquareRect(sq).top(); y <= SquareRect(sq).bottom(); ++y)
            for (int x = SquareRect(sq).left(); x <= SquareRect(sq).right(); ++x)
                ASSERT_EQ(img.pixel(x, y), light.pixel(x % 100, y % 100)) << x << "," << y;
    for (Square sq : {Square::B8, Square::A1, Square::E5})
        for (int y = SquareRect(sq).top(); y <= SquareRect(sq).bottom(); ++y)
            for (int x = SquareRect(sq).left(); x <= SquareRect(sq).right(); ++x)
                ASSERT_EQ(img.pixel(x, y), dark.pixel(x % 30, y % 70)) << x << "," << y;
}

TEST_F(PaintTest, AMovedToSquareShowsTheSamePartOfTheTexture) {
    const QImage light = Texture(100, 100);
    board->SetSquareLight(light);
    board->Repaint();
    const QImage before = board->Picture();
    ASSERT_TRUE(board->MakeMove(Square::E2, Square::E4));
    const QImage after = board->Picture();
    const QImage pawn = board->PieceImage(board->PieceImageIndex('P')).toImage();
    const QRect e4 = SquareRect(Square::E4);
    int compared = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            if (qAlpha(pawn.pixel(x, y)) != 0) continue;
            const int px = e4.left() + x, py = e4.top() + y;
            ASSERT_EQ(after.pixel(px, py), before.pixel(px, py)) << px << "," << py;
            ASSERT_EQ(after.pixel(px, py), light.pixel(px % 100, py % 100));
            ++compared;
        }
    EXPECT_GT(compared, 400);
    // The pawn's square is empty now: the texture again.
    const QRect e2 = SquareRect(Square::E2);
    for (int y = e2.top(); y <= e2.bottom(); ++y)
        for (int x = e2.left(); x <= e2.right(); ++x)
            ASSERT_EQ(after.pixel(x, y), light.pixel(x % 100, y % 100));
}

// Fills the whole surface with a colour no painting uses, so that what is
// repainted afterwards stands out.
void Scribble(TViewBoard& board) {
    board.FSurface.fill(QColor(Magenta));
}

TEST_F(PaintTest, RedrawChangesTouchesOnlyTheDifferingSquares) {
    board->Repaint();
    const std::string old = board->Position();
    std::string changed = old;
    changed[Ord(Square::E2) - 1] = ' ';
    changed[Ord(Square::E4) - 1] = 'P';
    board->FRules.SetPosition(changed); // the game changes, the picture not yet
    Scribble(*board);
    board->RedrawChanges(old);
    const QImage img = board->Picture();
    EXPECT_TRUE(AllOf(img, SquareRect(Square::E2), Silver));
    EXPECT_TRUE(NoneOf(img, SquareRect(Square::E4), Magenta));
    for (Square sq : {Square::E3, Square::D2, Square::F2, Square::E5, Square::D4, Square::E1})
        EXPECT_TRUE(AllOf(img, SquareRect(sq), Magenta)) << Ord(sq);
    EXPECT_TRUE(AllOf(img, QRect(0, 0, 368, 24), Magenta));
}

TEST_F(PaintTest, RedrawChangesWithTheBoardsOwnPositionDrawsOnlyTheLines) {
    board->SetBoardLines(true);
    Scribble(*board);
    board->RedrawChanges(board->Position());
    const QImage img = board->Picture();
    EXPECT_EQ(img.pixel(64, 100), Black);                    // a line
    EXPECT_TRUE(AllOf(img, QRect(25, 25, 38, 38), Magenta)); // inside A8
    EXPECT_TRUE(AllOf(img, QRect(0, 0, 368, 23), Magenta));  // border
}

TEST_F(PaintTest, AMoveRepaintsOnlyTheSquaresItTouches) {
    board->Repaint();
    Scribble(*board);
    ASSERT_TRUE(board->MakeMove(Square::G1, Square::F3));
    const QImage img = board->Picture();
    EXPECT_TRUE(AllOf(img, SquareRect(Square::G1), Grey));
    EXPECT_FALSE(board->IsLightSquare(Square::G1));
    EXPECT_TRUE(NoneOf(img, SquareRect(Square::F3), Magenta));
    for (Square sq : {Square::H1, Square::F1, Square::G2, Square::E3, Square::G3, Square::F4})
        EXPECT_TRUE(AllOf(img, SquareRect(sq), Magenta)) << Ord(sq);
}

// The piece is centred by whole pixels: (S - P) / 2, negative when it overhangs.
class PieceOffsetTest : public PaintTest,
                        public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(PieceOffsetTest, PieceIsCentredOnItsSquare) {
    const auto [side, offset] = GetParam();
    board->SetPosition(PositionWith({{Square::D5, 'Q'}}));
    board->resize(8 * side + 48, 8 * side + 48);
    board->Repaint();
    ASSERT_EQ(board->SizeOfSquare(), side);
    const QImage img = board->Picture();
    const QImage queen = board->PieceImage(board->PieceImageIndex('Q')).toImage();
    const QPoint corner = SquareRect(Square::D5).topLeft() + QPoint(offset, offset);
    int opaque = 0;
    for (int y = 0; y < queen.height(); ++y)
        for (int x = 0; x < queen.width(); ++x)
            if (qAlpha(queen.pixel(x, y)) == 255) {
                ASSERT_EQ(img.pixel(corner.x() + x, corner.y() + y), queen.pixel(x, y));
                ++opaque;
            }
    EXPECT_GT(opaque, 100);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PieceOffsetTest,
                         ::testing::Values(std::pair{40, 0}, std::pair{57, 8}, std::pair{31, -4}),
                         [](const auto& row) {
                             return "Square" + std::to_string(row.param.first);
                         });

} // namespace
