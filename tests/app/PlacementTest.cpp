// Window placement kept in the user's settings.
#include "ShellFixture.h"

#include "PlacementStore.h"
#include "uLog.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>

namespace {

QVariant Stored(const QString& key) {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Hollowfen", "Games");
    return s.value(key);
}

void Store(const QString& section, QPoint pos) {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Hollowfen", "Games");
    s.setValue(section + "/Left", pos.x());
    s.setValue(section + "/Top", pos.y());
}

TEST_F(ShellTest, ClosingTheMainWindowStoresBothPlacements) {
    OpenMainWindow();
    w->sysChess->SetComputerPlaysBlack(false);
    w->move(40, 30);
    w->LogWindow()->show();
    w->LogWindow()->move(300, 200);
    w->close();
    // The client area's place, which is put back exactly.
    EXPECT_EQ(Stored("Varnock/Left").toInt(), w->geometry().x());
    EXPECT_EQ(Stored("Varnock/Top").toInt(), w->geometry().y());
    EXPECT_EQ(Stored("Varnock/Log/Left").toInt(), w->LogWindow()->geometry().x());
    EXPECT_EQ(Stored("Varnock/Log/Top").toInt(), w->LogWindow()->geometry().y());
}

TEST_F(ShellTest, WindowsOpenWhereTheyWereLeft) {
    Store("Varnock", QPoint(20, 10));
    Store("Varnock/Log", QPoint(200, 150));
    OpenMainWindow();
    EXPECT_EQ(w->geometry().topLeft(), QPoint(20, 10));
    w->LogWindow()->show();
    EXPECT_EQ(w->LogWindow()->geometry().topLeft(), QPoint(200, 150));
}

TEST_F(ShellTest, LaterShowingsKeepWhereTheUserPutTheWindow) {
    Store("Varnock/Log", QPoint(200, 150));
    OpenMainWindow();
    w->LogWindow()->show();
    w->LogWindow()->move(100, 120);
    Store("Varnock/Log", QPoint(5, 5)); // as if written by another run meanwhile
    w->LogWindow()->hide();
    w->LogWindow()->show();
    EXPECT_EQ(w->LogWindow()->pos(), QPoint(100, 120));
}

TEST_F(ShellTest, PositionOffEveryScreenIsIgnored) {
    Store("Varnock", QPoint(-5000, -5000));
    Store("Varnock/Log", QPoint(100000, 20));
    OpenMainWindow();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.intersects(w->frameGeometry()));
    w->LogWindow()->show();
    EXPECT_TRUE(screen.intersects(w->LogWindow()->frameGeometry()));
}

TEST(PlacementStore, OnSomeScreenNeedsAGraspableCorner) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size(300, 200);
    struct Case {
        QPoint pos;
        bool visible;
    };
    const std::vector<Case> cases = {
        {screen.topLeft(), true},
        {screen.topLeft() - QPoint(250, 150), true},  // 50 x 50 still on screen
        {screen.topLeft() - QPoint(290, 0), false},   // a 10-pixel sliver only
        {screen.bottomRight() + QPoint(1, 1), false}, // just past the corner
        {screen.bottomRight() - QPoint(40, 40), true},
        {QPoint(-5000, -5000), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TPlacementStore::IsOnSomeScreen(QRect(c.pos, size)), c.visible)
            << c.pos.x() << "," << c.pos.y();
}

// The place saved is the place restored: the client area's top left, which a
// window not yet mapped can be put at exactly. (The frame's place made the
// log window creep a title bar up at every start.)
TEST_F(ShellTest, PlacementRestoredIsThePlacementSavedStartAfterStart) {
    OpenMainWindow();
    TfrmLog* log = w->LogWindow();
    log->show();
    log->setGeometry(QRect(QPoint(300, 232), log->size()));
    const QPoint left = log->geometry().topLeft();
    log->hide();
    for (int start = 0; start < 3; ++start) {
        OpenMainWindow();
        w->LogWindow()->show();
        EXPECT_EQ(w->LogWindow()->geometry().topLeft(), left) << start;
        EXPECT_EQ(Stored("Varnock/Log/Top").toInt(), left.y()) << start;
        w->LogWindow()->hide();
    }
}

struct BesideCase {
    const char* Name;
    QRect Owner;
    QPoint Expected;
};

// A 300 x 400 window beside its owner on a 1000 x 700 screen.
TEST(PlacementStore, PlaceBesideTheOwner) {
    const QRect screen(0, 0, 1000, 700);
    const BesideCase cases[] = {
        {"right", {10, 20, 500, 500}, {510, 20}},
        {"left when the right is full", {400, 20, 500, 500}, {100, 20}},
        {"against the right edge when neither fits", {200, 20, 600, 500}, {700, 20}},
        {"kept on the screen below", {10, 500, 400, 100}, {410, 300}},
    };
    for (const BesideCase& c : cases)
        EXPECT_EQ(PlaceBeside(c.Owner, QSize(300, 400), screen), c.Expected) << c.Name;
}

} // namespace
