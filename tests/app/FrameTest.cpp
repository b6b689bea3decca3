// The frame bands: dragging the window by them, minimising by the bottom one.
#include "ShellFixture.h"

#include "FrameBand.h"

#include <QLayout>
#include <QTest>
#include <QWindow>

namespace {

class FrameTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        OpenMainWindow();
        w->sysChess->SetComputerPlaysBlack(false);
        // Stands in for the window system's own move. Its return value tells the band whether the
        // system took the drag; false leaves the band to move the window itself.
        w->StartSystemMove = [this](QWindow* window) {
            ++systemMoves;
            EXPECT_EQ(window, w->windowHandle());
            return systemMoveWorks;
        };
    }
    int systemMoves = 0;
    bool systemMoveWorks = true;
};

TEST_F(FrameTest, LeftButtonOnTopLeftOrRightBandHandsTheDragToTheWindowSystem) {
    for (TFrameBand* band : {w->imgTop, w->imgLeft, w->imgRight}) {
        // Counted afresh for each band, so a band that starts two moves cannot make up for one
        // that starts none.
        systemMoves = 0;
        // Inside the band: its outer pixels resize the window.
        const QPoint inside(band->width() / 2, band->height() / 2);
        QTest::mousePress(band, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(band, Qt::LeftButton, {}, inside);
        EXPECT_EQ(systemMoves, 1) << band->objectName().toStdString();
    }
}

TEST_F(FrameTest, OtherButtonsOnTheBandsDoNothing) {
    const QPoint before = w->pos();
    for (TFrameBand* band : {w->imgTop, w->imgLeft, w->imgRight, w->imgBottom}) {
        for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton})
            QTest::mouseClick(band, b, {}, QPoint(5, 5));
    }
    EXPECT_EQ(systemMoves, 0);
    EXPECT_EQ(w->pos(), before);
    EXPECT_FALSE(w->isMinimized());
}

TEST_F(FrameTest, WithoutTheWindowSystemsMoveTheBandDragsTheWindowItself) {
    systemMoveWorks = false;
    const QPoint before = w->pos();
    // The press fixes the point the drag is measured from.
    QTest::mousePress(w->imgTop, Qt::LeftButton, {}, QPoint(100, 8));
    // Built by hand so that it states the left button as held and gives a global position matching
    // the local one, worked out before the window moves.
    QMouseEvent move(QEvent::MouseMove, QPointF(130, 28), w->imgTop->mapToGlobal(QPointF(130, 28)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->imgTop, &move);
    // From (100, 8) to (130, 28) the pointer went 30 right and 20 down, and the window follows by
    // the same amount.
    EXPECT_EQ(w->pos(), before + QPoint(30, 20));
    QTest::mouseRelease(w->imgTop, Qt::LeftButton, {}, QPoint(130, 25));
    // Released: further moves leave the window where it is.
    const QPoint after = w->pos();
    // No button is down now, so a band that still believed it was dragging would show here.
    QTest::mouseMove(w->imgTop, QPoint(10, 5));
    EXPECT_EQ(w->pos(), after);
}

TEST_F(FrameTest, ClickOnTheBottomBandMinimises) {
    QTest::mouseClick(w->imgBottom, Qt::LeftButton, {}, QPoint(50, 5));
    EXPECT_TRUE(w->windowState().testFlag(Qt::WindowMinimized));
    // The bottom band does not start a drag, unlike the other three.
    EXPECT_EQ(systemMoves, 0);
}

// Full screen the bottom band is the screen's edge: a click there keeps the game in sight.
TEST_F(FrameTest, FullScreenTheBottomBandDoesNotMinimise) {
    // The next check must hold before the click, or the test would only repeat the case of a
    // normal window.
    QTest::keyClick(w.get(), Qt::Key_F11);
    ASSERT_TRUE(w->isFullScreen());
    QTest::mouseClick(w->imgBottom, Qt::LeftButton, {}, QPoint(50, 5));
    EXPECT_FALSE(w->windowState().testFlag(Qt::WindowMinimized));
    EXPECT_TRUE(w->isFullScreen());
}

TEST_F(FrameTest, BandsTakeTheThicknessOfTheirPictures) {
    QPixmap thick(40, 22);
    // A new pixmap's pixels are undefined until it is filled.
    thick.fill(Qt::red);
    w->imgTop->SetPicture(thick);
    // Lets pending events run; activating the layout afterwards brings the geometry up to date
    // before it is read.
    QTest::qWait(1);
    w->layout()->activate();
    EXPECT_EQ(w->imgTop->height(), 22);
    // Only the picture's height sets the band's size: the picture is 40 wide, yet the band spans
    // the window.
    EXPECT_EQ(w->imgTop->width(), w->width());
    EXPECT_EQ(w->height(), 559 + 7);
    // The content starts right where the 22-pixel band ends, with no gap or overlap.
    EXPECT_EQ(w->pnlContent->y(), 22);
}

} // namespace
