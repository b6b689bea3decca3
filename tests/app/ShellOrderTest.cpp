// The shell around the board: when the board first paints, whose cursors the
// narration takes off, and where the message window stands.
#include "ShellFixture.h"

#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

TEST_F(ShellTest, TheBoardFirstPaintsWhenTheOptionsAreApplied) {
    w = std::make_unique<TRecordingMain>();
    w->Calls = &Trace;
    w->CommandLine = {};
    w->sysChess->OnPaint = [this](TObject*) { Trace.push_back("paint"); };
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    ASSERT_GE(Trace.size(), 3u);
    EXPECT_EQ(Trace[0], "LoadConfig");
    EXPECT_EQ(Trace[1], "ApplyOptions");
    EXPECT_EQ(Trace[2], "paint");
}

// The board's drag cursor is an override cursor of its own, pushed while a
// piece is held; a move landing meanwhile takes off the narration's hourglass
// (when it shows one, even from under the drag cursor) and nothing else.
TEST_F(ShellTest, AMoveDuringADragKeepsTheDragCursor) {
    OpenMainWindow();
    for (const bool hourglass : {false, true}) {
        SCOPED_TRACE(hourglass ? "with the hourglass" : "alone");
        Square from = Square::None, to = Square::None;
        if (hourglass) w->sysChess->OnCalculateMove(w->sysChess, from, to);
        QApplication::setOverrideCursor(QCursor(Qt::DragMoveCursor));
        w->sysChess->NewGame();
        Play("e2e4");
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
        QApplication::restoreOverrideCursor();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(ShellTest, TheMessageWindowStandsCentredOverTheMainWindow) {
    OpenMainWindow();
    QRect shownAt;
    w->OnMessageShowing = [&](TfrmMSG& m) {
        QTimer::singleShot(0, &m, [&] {
            shownAt = m.frameGeometry();
            m.btnOk->click();
        });
    };
    w->move(100, 70);
    w->ShowMsg("Check Mate");
    const QRect main = w->frameGeometry();
    ASSERT_FALSE(shownAt.isNull());
    EXPECT_EQ(shownAt.topLeft(), main.topLeft() + QPoint((main.width() - shownAt.width()) / 2,
                                                         (main.height() - shownAt.height()) / 2));
}

} // namespace
