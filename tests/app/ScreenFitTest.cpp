// Fitting the main window to the free area of its screen.
#include "ScreenFit.h"
#include "TfrmMainProbe.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One row of the table below: the first five values after the name go into FitWindow, the last two
// are what it must return. Eight squares lie along each side, so a square one pixel smaller takes
// 8 pixels off both the width and the height of the window.
struct FitCase {
    const char* name;
    QSize window;
    int square, minSquare;
    QRect area;
    QPoint wanted;
    // Stays at square when the window already fits the area, and never drops below minSquare, even
    // if the window then still sticks out.
    int expectSquare;
    // The wanted place moved only as far as needed: 800 - 536 = 264 is the largest left edge that
    // keeps a 536 wide window on an 800 wide area.
    QPoint expectTopLeft;
};

TEST(ScreenFitTest, SquareSizeAndPlace) {
    // clang-format off
    const FitCase cases[] = {
        {"fits where it is", {536, 559}, 57, 10, {0, 0, 800, 600}, {100, 20}, 57, {100, 20}},
        {"fits, pulled back from the bottom right", {536, 559}, 57, 10, {0, 0, 800, 600},
         {700, 300}, 57, {264, 41}},
        {"fits, pushed down from above the top", {536, 559}, 57, 10, {0, 0, 800, 600},
         {10, -48}, 57, {10, 0}},
        // 1024 × 768 at 150 %: 47 pixels too tall, so 6 pixels less per square.
        {"too tall", {536, 559}, 57, 10, {0, 0, 682, 512}, {73, -23}, 51, {73, 0}},
        {"too wide, area not at the origin", {536, 559}, 57, 10, {1000, 50, 500, 900},
         {990, 60}, 52, {1000, 60}},
        {"exactly fits", {536, 559}, 57, 10, {0, 0, 536, 559}, {5, 5}, 57, {0, 0}},
        {"not below the minimum; top-left kept on the area", {536, 559}, 57, 50,
         {20, 30, 300, 300}, {-100, -100}, 50, {20, 30}},
    };
    // clang-format on
    for (const FitCase& c : cases) {
        const TScreenFit fit = FitWindow(c.window, c.square, c.minSquare, c.area, c.wanted);
        EXPECT_EQ(fit.SizeOfSquare, c.expectSquare) << c.name;
        EXPECT_EQ(fit.TopLeft, c.expectTopLeft) << c.name;
    }
}

class WindowFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears the stored settings, so a window position left by an earlier run or test can't
        // decide where the next window opens.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Hollowfen", "Games").clear();
    }
    void TearDown() override { SetUp(); }
    static bool Inside(const QRect& area, const QRect& r) { return area.contains(r); }
};

TEST_F(WindowFitTest, SmallScreenShrinksTheBoardAndKeepsTheToolbarOnScreen) {
    TfrmMainProbe w;
    const QRect area(0, 0, 682, 512); // 1024 × 768 at a scale factor of 1.5
    // Stands in for the real screen, whatever point is asked about; set before show() so that the
    // expected sizes don't depend on the machine.
    w.ScreenArea = [area](QPoint) { return area; };
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.sysChess->SizeOfSquare(), 51);
    EXPECT_EQ(w.sysChess->geometry(), QRect(0, 24, 456, 456));
    // Six pixels less per square: 536 - 48 = 488 and 559 - 48 = 511, which just fits the height of
    // 512.
    EXPECT_EQ(w.size(), QSize(488, 511));
    EXPECT_TRUE(Inside(area, w.frameGeometry())) << w.frameGeometry().y();
    const QRect toolbar(w.tbMain->mapTo(&w, QPoint(0, 0)) + w.pos(), w.tbMain->size());
    EXPECT_TRUE(Inside(area, toolbar));
    EXPECT_EQ(w.tbMain->width(), w.pnlContent->width());
}

TEST_F(WindowFitTest, StoredPositionFromALargerScreenIsPulledOntoThisOne) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Hollowfen", "Games");
    // Only about 100 pixels from the bottom right corner, so most of the window would lie off the
    // screen.
    s.setValue("Varnock/Left", area.right() - 100);
    s.setValue("Varnock/Top", area.bottom() - 100);
    // Written out here because s outlives the window, so its destructor would come too late.
    s.sync();
    TfrmMainProbe w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.sysChess->SizeOfSquare(), 57); // it fits once moved
    EXPECT_EQ(w.frameGeometry().bottomRight(), area.bottomRight());
}

} // namespace
