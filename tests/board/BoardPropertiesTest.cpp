// The board control seen from outside: defaults, setters and their side
// effects, the size rule and the first paint.

#include "BoardTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BoardProperties, NewControlHasItsDefaults) {
    TProbeBoard board;
    // The side follows from the squares and the border: 8 * 40 + 2 * 24 = 368.
    EXPECT_EQ(board.width(), 368);
    EXPECT_EQ(board.height(), 368);
    EXPECT_EQ(board.SizeOfSquare(), 40);
    EXPECT_EQ(board.SizeOfBorder(), 24);
    EXPECT_EQ(board.FBoardLeft, 24);
    EXPECT_EQ(board.FBoardTop, 24);
    EXPECT_EQ(board.BorderColor(), QColor(0, 0, 0));
    EXPECT_EQ(board.SquareColorDark(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(board.SquareColorLight(), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_TRUE(board.DisplayCoords().Empty());
    EXPECT_FALSE(board.BoardLines());
    EXPECT_FALSE(board.WhiteOnTop());
    EXPECT_FALSE(board.Resizable());
    EXPECT_FALSE(board.CustomEngine());
    EXPECT_TRUE(board.AnimateMoves());
    EXPECT_EQ(board.AnimationDelay(), 0);
    EXPECT_EQ(board.ResizeMinSize(), 100);
    EXPECT_EQ(board.ResizeMaxSize(), 1000);
    EXPECT_EQ(board.SearchDepth(), 1);
    EXPECT_EQ(board.ThinkingPriority(), tpNormal);
    EXPECT_FALSE(board.Thinking());
    EXPECT_FALSE(board.ComputerPlaysWhite());
    EXPECT_FALSE(board.ComputerPlaysBlack());
    EXPECT_EQ(board.CoordFont().Color, QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(board.CoordFont().family(), QStringLiteral("Arial"));
    EXPECT_EQ(board.CoordFont().pointSize(), 7);
    EXPECT_EQ(board.LineStyle().color(), QColor(0, 0, 0));
    EXPECT_EQ(board.LineStyle().width(), 1);
    EXPECT_EQ(board.LineStyle().style(), Qt::SolidLine);
    EXPECT_TRUE(board.BorderBitmap().isNull());
    EXPECT_TRUE(board.SquareLight().isNull());
    EXPECT_TRUE(board.SquareDark().isNull());
    EXPECT_TRUE(board.CustomPieceSet().isNull());
    EXPECT_EQ(board.Position(), std::string(StartPosition));
    EXPECT_TRUE(board.WhiteToMove());
    EXPECT_EQ(board.CurrentMove(), 1);
    EXPECT_EQ(board.DragMode(), dmManual);
    EXPECT_EQ(board.PieceSize(), 40);
    // Building the control paints nothing; the work tied to the first paint, such as arming the
    // timer, is still to come.
    EXPECT_FALSE(board.FPainted);
}

TEST(BoardProperties, IgnoredWritesChangeNothing) {
    TProbeBoard board;
    // These three setters accept a value and drop it, so code that writes them must not count on
    // reading it back.
    board.SetVersion(QStringLiteral("9.9"));
    EXPECT_TRUE(board.Version().isEmpty());
    board.SetThinking(true);
    EXPECT_FALSE(board.Thinking());
    board.SetCurrentMove(20);
    EXPECT_EQ(board.CurrentMove(), 1);
}

TEST(BoardProperties, SearchDepthIsKeptWithinOneToEight) {
    // Values outside the range are moved to the nearer end, not refused: -5 is stored as 1 and 20
    // as 8.
    const struct {
        int written, stored;
    } cases[] = {{0, 1}, {-5, 1}, {1, 1}, {5, 5}, {8, 8}, {20, 8}};
    TProbeBoard board;
    for (const auto& c : cases) {
        board.SetSearchDepth(c.written);
        EXPECT_EQ(board.SearchDepth(), c.stored) << "written " << c.written;
    }
}

TEST(BoardProperties, ResizeLimitsNeverCross) {
    TProbeBoard board;
    // Each limit is held against the other as it stands, and the other is not pushed away: 2000
    // becomes the maximum of 1000. To move the minimum above the present maximum, a caller has to
    // raise the maximum first.
    board.SetResizeMinSize(2000);
    EXPECT_EQ(board.ResizeMinSize(), 1000);
    board.SetResizeMinSize(100);
    // The same from the other side: 50 is below the minimum of 100 and is raised to it.
    board.SetResizeMaxSize(50);
    EXPECT_EQ(board.ResizeMaxSize(), 100);
    board.SetResizeMaxSize(800);
    board.SetResizeMinSize(300);
    EXPECT_EQ(board.ResizeMinSize(), 300);
    EXPECT_EQ(board.ResizeMaxSize(), 800);
}

TEST(BoardProperties, LookSettersRepaintAtOnceAndCopyTheirValues) {
    TProbeBoard board;
    int paints = 0;
    board.OnPaint = [&](TObject* sender) {
        EXPECT_EQ(sender, static_cast<TObject*>(&board));
        ++paints;
    };
    QImage texture(10, 10, QImage::Format_RGB32);
    texture.fill(Qt::red);
    // Each entry writes a value that differs from the default, so one paint per call is due.
    const std::function<void()> setters[] = {
        [&] { board.SetBoardLines(true); },
        [&] { board.SetBorderBitmap(texture); },
        [&] { board.SetBorderColor(Qt::blue); },
        [&] { board.SetCoordFont(QFont(QStringLiteral("Courier"))); },
        [&] {
            board.SetDisplayCoords({CoordEdge::West, CoordEdge::South});
        },
        [&] { board.SetLineStyle(QPen(Qt::green, 2)); },
        [&] { board.SetSquareColorDark(Qt::darkGreen); },
        [&] { board.SetSquareColorLight(Qt::yellow); },
        [&] { board.SetSquareDark(texture); },
        [&] { board.SetSquareLight(texture); },
        [&] { board.SetWhiteOnTop(true); },
    };
    for (const auto& set : setters) {
        const int before = paints;
        set();
        EXPECT_EQ(paints, before + 1);
    }
    // The caller's image is changed after the setters have taken it; the board must still show
    // red.
    texture.fill(Qt::black);
    EXPECT_EQ(board.SquareLight().pixelColor(0, 0), QColor(Qt::red)) << "a copy, not the caller's";
    EXPECT_TRUE(board.DisplayCoords().Contains(CoordEdge::West));
    EXPECT_FALSE(board.DisplayCoords().Contains(CoordEdge::North));
    // A QFont has no colour of its own, so the white in force stays; a TFont brings its colour
    // along, as the next lines show.
    EXPECT_EQ(board.CoordFont().Color, QColor(0xFF, 0xFF, 0xFF)) << "a plain font keeps the colour";
    board.SetCoordFont(TFont(QFont(QStringLiteral("Courier")), Qt::yellow));
    EXPECT_EQ(board.CoordFont().Color, QColor(Qt::yellow));
    board.SetSquareLight(nullptr);
    EXPECT_TRUE(board.SquareLight().isNull());
}

TEST(BoardProperties, NothingIsPaintedWhileLoading) {
    TProbeBoard board;
    int paints = 0;
    board.OnPaint = [&](TObject*) { ++paints; };
    // While loading, setters store their values without painting, and the first paint stays
    // pending.
    board.SetLoading(true);
    board.SetBoardLines(true);
    board.SetPosition("init");
    EXPECT_EQ(paints, 0);
    EXPECT_FALSE(board.FPainted);
    board.SetLoading(false);
    // The count of one shows that the changes made while loading are not painted one by one
    // afterwards.
    board.Repaint();
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(board.FPainted);
}

TEST(BoardProperties, FirstPaintArmsTheTimerOnce) {
    TProbeBoard board;
    EXPECT_FALSE(board.Timer());
    board.Repaint();
    EXPECT_TRUE(board.FPainted);
    EXPECT_TRUE(board.Timer());
    // A second paint must leave the timer as the first one set it.
    board.Repaint();
    EXPECT_TRUE(board.Timer());
}

TEST(BoardSize, PaintDerivesTheSquareSizeFromTheControl) {
    // The paint averages width and height, takes off both borders, divides by eight rounding down,
    // and then fits the control to the result. For 505 x 511: the average is 508, less 48 is 460,
    // 460 / 8 gives 57, and the side becomes 8 * 57 + 48 = 504.
    const struct {
        int width, height, border, square, side;
    } cases[] = {
        {504, 504, 24, 57, 504},                          // the main window's board
        {368, 368, 24, 40, 368}, {505, 511, 24, 57, 504}, // rounded down to whole squares
        {296, 296, 24, 31, 296},                          // the smallest board the application uses
        {200, 100, 0, 18, 144},                           // the average of width and height
    };
    for (const auto& c : cases) {
        TProbeBoard board;
        // The border comes before the resize because its setter changes the width as well and
        // would overwrite the one under test.
        board.SetSizeOfBorder(c.border);
        board.resize(c.width, c.height);
        board.Repaint();
        EXPECT_EQ(board.SizeOfSquare(), c.square) << c.width << " x " << c.height;
        EXPECT_EQ(board.width(), c.side);
        EXPECT_EQ(board.height(), c.side);
        EXPECT_EQ(board.Surface().size(), QSize(c.side, c.side));
    }
}

TEST(BoardSize, SquareSizeSetterChangesOnlyTheWidthUntilThePaint) {
    TProbeBoard board;
    // Only the width is set, to 8 * 57 + 48 = 504, so the control is not square until it is
    // painted.
    board.SetSizeOfSquare(57);
    EXPECT_EQ(board.width(), 504);
    EXPECT_EQ(board.height(), 368);
    board.Repaint();
    // The paint works from the average of 504 and 368, which is 436: less 48 is 388, and 388 / 8
    // gives 48. The 57 asked for is therefore not kept unless the height is changed too.
    EXPECT_EQ(board.SizeOfSquare(), 48);
    EXPECT_EQ(board.width(), 432);
    EXPECT_EQ(board.height(), 432);
}

TEST(BoardSize, BorderSetterMovesTheBoardAndSetsTheWidth) {
    TProbeBoard board;
    board.SetSizeOfBorder(10);
    EXPECT_EQ(board.FBoardLeft, 10);
    EXPECT_EQ(board.FBoardTop, 10);
    // The new width is 8 * 40 + 2 * 10 = 340; the height waits for a paint, as with the square
    // size.
    EXPECT_EQ(board.width(), 340);
    EXPECT_EQ(board.height(), 368);
}

TEST(BoardSize, ShownControlFollowsASizeChangeAtOnce) {
    TProbeBoard board;
    board.show();
    // Showing a window takes effect through the event loop, so the test waits for the first paint
    // before it changes the size.
    ASSERT_TRUE(WaitUntil([&] { return board.FPainted; }));
    board.SetSizeOfSquare(57);
    // No event loop runs between the setter and this check: on a shown board the size is worked
    // out within the call, with the same numbers as in the unshown case.
    EXPECT_EQ(board.SizeOfSquare(), 48);
    EXPECT_EQ(board.width(), 432);
    EXPECT_EQ(board.height(), 432);
}

TEST(BoardSize, TooSmallOrTooLargeControlKeepsSaneSquares) {
    // A width of 10 less two borders of 24 is negative, and 100000 would give squares of 12494
    // pixels; both are brought to the nearest limit.
    const struct {
        int width, border, square;
    } cases[] = {
        {10, 24, TChessBrd::MinSquareSize}, // no room for the board inside its border
        {0, 24, TChessBrd::MinSquareSize},
        {100000, 24, TChessBrd::MaxSquareSize},
    };
    for (const auto& c : cases) {
        TProbeBoard board;
        board.SetSizeOfBorder(c.border);
        board.resize(c.width, c.width);
        board.Repaint();
        EXPECT_EQ(board.SizeOfSquare(), c.square) << c.width;
        // The control is fitted to the limited square, so it can end up larger than the size it
        // was given.
        EXPECT_EQ(board.width(), 8 * c.square + 2 * c.border);
    }
    TProbeBoard board;
    // The setters apply their limits themselves, without waiting for a paint; a negative border
    // becomes none at all.
    board.SetSizeOfSquare(-3);
    EXPECT_EQ(board.SizeOfSquare(), TChessBrd::MinSquareSize);
    board.SetSizeOfBorder(-3);
    EXPECT_EQ(board.SizeOfBorder(), 0);
}

} // namespace
