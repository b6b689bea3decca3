// The window at any size: the board's squares, pieces and hit-testing follow
// a resize, the frame's corner resizes it with the mouse, a minimum keeps it
// readable, F11 turns full screen on, and the size is remembered.

#include "ShellFixture.h"

#include "FrameBand.h"
#include "FullScreenButton.h"
#include "PlacementStore.h"

#include <QAccessible>
#include <QLayout>
#include <QScreen>
#include <QTest>

namespace {

class WindowSizeTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        OpenQuietMainWindow();
        w->sysChess->SetClickToMove(true);
    }
    QPoint Centre(const char* name) const {
        const int s = w->sysChess->SizeOfSquare(), b = w->sysChess->SizeOfBorder();
        const Square sq = Sq(name);
        const int c = (Ord(sq) - 1) % 8, r = (Ord(sq) - 1) / 8;
        return QPoint(b + c * s + s / 2, b + r * s + s / 2);
    }
};

TEST_F(WindowSizeTest, ALargerWindowHasLargerSquaresAndPiecesAndTheClicksFollow) {
    EXPECT_EQ(w->sysChess->SizeOfSquare(), 57);
    const int pieces = w->sysChess->PieceSize();
    w->resize(w->size() * 1.7);
    QTest::qWait(1);
    const int square = w->sysChess->SizeOfSquare();
    EXPECT_GE(square, 94);
    EXPECT_GE(w->sysChess->PieceSize(), pieces * square / 57 - 1);
    // The toolbar spans the window; the board fills the room below it (to a square's rounding).
    EXPECT_EQ(w->tbMain->width(), w->pnlContent->width());
    const int room = std::min(w->pnlContent->width() - 2, w->pnlContent->height() - 25);
    EXPECT_GT(w->sysChess->width(), room - 8);
    EXPECT_LE(w->sysChess->width(), room);
    // Clicks land on the squares drawn now.
    QTest::mouseClick(w->sysChess, Qt::LeftButton, {}, Centre("g1"));
    EXPECT_EQ(w->sysChess->Selected(), Sq("g1"));
    QTest::mouseClick(w->sysChess, Qt::LeftButton, {}, Centre("f3"));
    EXPECT_EQ(w->sysChess->PieceAt(Sq("f3")), 'N');
}

TEST_F(WindowSizeTest, TheFramesCornerResizesWithTheMouse) {
    // Where the window system cannot, the window follows the mouse itself.
    w->StartSystemResize = [](QWindow*, Qt::Edges) { return false; };
    const QSize before = w->size();
    TFrameBand* band = w->imgBottom;
    const QPoint corner(band->width() - 2, band->height() - 2);
    QTest::mousePress(band, Qt::LeftButton, {}, corner);
    QTest::mouseMove(band, corner + QPoint(120, 100));
    QTest::mouseRelease(band, Qt::LeftButton, {}, corner + QPoint(120, 100));
    QTest::qWait(1);
    EXPECT_EQ(w->size(), before + QSize(120, 100));
    EXPECT_GT(w->sysChess->SizeOfSquare(), 57);
    // The click on the corner did not minimise the window.
    EXPECT_FALSE(w->isMinimized());
    // The window system's resize is asked first, with the corner's edges.
    Qt::Edges asked;
    w->StartSystemResize = [&asked](QWindow*, Qt::Edges edges) {
        asked = edges;
        return true;
    };
    QTest::mousePress(band, Qt::LeftButton, {}, QPoint(band->width() - 2, band->height() - 2));
    QTest::mouseRelease(band, Qt::LeftButton, {}, QPoint(band->width() - 2, band->height() - 2));
    EXPECT_EQ(asked, Qt::BottomEdge | Qt::RightEdge);
}

TEST_F(WindowSizeTest, AMinimumKeepsTheToolbarAndAReadableBoard) {
    w->resize(100, 100);
    QTest::qWait(1);
    EXPECT_GE(w->width(), w->minimumWidth());
    EXPECT_GE(w->sysChess->SizeOfSquare(), 30);
    EXPECT_GE(w->pnlContent->width(), w->tbMain->layout()->minimumSize().width());
}

// F11 and the top band's tab alike: the tab shows the state and says which
// way a press goes; leaving gives the window back its size and place.
TEST_F(WindowSizeTest, F11AndTheButtonTurnFullScreenOnAndOff) {
    w->resize(700, 720);
    w->move(30, 20);
    QTest::qWait(1);
    const QRect before = w->geometry();
    const QRect screen = w->screen()->geometry();
    ASSERT_NE(before.size(), screen.size());
    EXPECT_FALSE(w->btnFullScreen->isChecked());
    EXPECT_EQ(w->btnFullScreen->toolTip(), QStringLiteral("Full Screen (F11)"));
    struct Step {
        bool ByKey;
        bool Full;
    };
    for (const Step step : {Step{true, true}, Step{true, false}, Step{false, true},
                            Step{false, false}, Step{true, true}, Step{false, false}}) {
        if (step.ByKey)
            QTest::keyClick(w.get(), Qt::Key_F11);
        else
            QTest::mouseClick(w->btnFullScreen, Qt::LeftButton);
        QTest::qWait(1);
        SCOPED_TRACE(testing::Message() << (step.ByKey ? "F11" : "button") << " to "
                                        << (step.Full ? "full" : "normal"));
        EXPECT_EQ(w->windowState().testFlag(Qt::WindowFullScreen), step.Full);
        EXPECT_EQ(w->btnFullScreen->isChecked(), step.Full);
        EXPECT_EQ(w->btnFullScreen->toolTip(), step.Full ? QStringLiteral("Leave Full Screen (F11)")
                                                         : QStringLiteral("Full Screen (F11)"));
        // The tab stays at the band's right end, clear of the resizing corner.
        const QRect tab = w->btnFullScreen->geometry();
        EXPECT_TRUE(w->imgTop->rect().contains(tab));
        EXPECT_GT(tab.right(), w->imgTop->width() - 50);
        EXPECT_LT(tab.right(), w->imgTop->width() - 18);
        if (step.Full) {
            EXPECT_EQ(w->size(), screen.size());
            EXPECT_GT(w->sysChess->SizeOfSquare(), 57);
        } else {
            EXPECT_EQ(w->geometry(), before);
        }
    }
}

TEST(WindowPlacement, TheSizeIsKeptWithThePlace) {
    QWidget a;
    a.resize(300, 200);
    a.move(40, 50);
    TPlacementStore storeA(&a, "SizeTest");
    storeA.KeepSize = true;
    a.resize(420, 330);
    storeA.Save();
    QWidget b;
    b.resize(300, 200);
    TPlacementStore storeB(&b, "SizeTest");
    storeB.KeepSize = true;
    ASSERT_TRUE(storeB.Restore());
    EXPECT_EQ(b.size(), QSize(420, 330));
}

// Closed full screen, the window comes back at the place and size it had
// before, not at the screen's corner.
TEST(WindowPlacement, FullScreenKeepsThePlaceAndSizeToComeBackTo) {
    QWidget a;
    a.setGeometry(40, 50, 420, 330);
    a.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
    TPlacementStore storeA(&a, "FullScreenTest");
    storeA.KeepSize = true;
    a.showFullScreen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.geometry() == a.screen()->geometry(); }));
    storeA.Save();
    EXPECT_EQ(storeA.StoredPosition(), QPoint(40, 50));
    QWidget b;
    b.resize(300, 200);
    TPlacementStore storeB(&b, "FullScreenTest");
    storeB.KeepSize = true;
    ASSERT_TRUE(storeB.Restore());
    EXPECT_EQ(b.size(), QSize(420, 330));
}

} // namespace
