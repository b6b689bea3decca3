// The message window and the log window.
#include "ShellFixture.h"

#include "PlacementStore.h"

#include "uLog.h"
#include "uMSG.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <climits>

namespace {

// Checks the message window and the log window by what they show. ShowMsg blocks until its window
// is closed, and the properties it had are read afterwards from Messages. For the log, a test
// changes GameLog and calls RefreshLog, which brings the list of the log window into line with it.
// Nothing in the list follows GameLog until that call.
class WindowsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        OpenMainWindow();
        w->sysChess->SetComputerPlaysBlack(false);
    }
};

TEST_F(WindowsTest, MessageWindowShowsTheTextModallyInTheSkinsColours) {
    // The three bytes differ, so a swap of red and blue would show: 0x204060 holds blue 0x20,
    // green 0x40 and red 0x60, which QColor takes in the order 0x60, 0x40, 0x20. The lime below
    // has only green and could not reveal it.
    w->FSkin.MainColor = 0x00204060;     // $00BBGGRR
    w->FSkin.MainFontColor = 0x0000FF00; // lime
    w->ShowMsg("A rather long message that has to be wrapped over several lines of the label");
    ASSERT_EQ(Messages.size(), 1u);
    const ShownMessage& m = Messages[0];
    EXPECT_EQ(m.Text,
              "A rather long message that has to be wrapped over several lines of the label");
    EXPECT_EQ(m.Title, "Message");
    EXPECT_EQ(m.Size, QSize(257, 129));
    EXPECT_TRUE(m.Modal);
    EXPECT_TRUE(m.OnTop);
    EXPECT_EQ(m.ButtonText, "&OK");
    EXPECT_EQ(m.Alignment, Qt::AlignCenter);
    EXPECT_TRUE(m.WordWrap);
    EXPECT_EQ(m.WindowColor, QColor(0x60, 0x40, 0x20));
    EXPECT_EQ(m.TextColor, QColor(0x00, 0xFF, 0x00));
}

// Whether the label shows the whole of its text: every wrapped line within
// its width and all of them within its height.
bool TextFits(const QLabel& label) {
    const QRect room(0, 0, label.width(), INT_MAX / 2);
    const QRect needed = label.fontMetrics().boundingRect(
        room, int(label.alignment()) | Qt::TextWordWrap, label.text());
    return needed.width() <= label.width() && needed.height() <= label.height();
}

// Long texts grow the window, up to three quarters of the screen, and the
// whole text shows, scrolled when taller than that; a text the design holds
// keeps the design's size.
TEST_F(WindowsTest, MessageWindowFitsItsText) {
    const QString path = "/opt/" + QString("engines/").repeated(24) + "engine";
    const struct {
        const char* What;
        QString Text;
        bool Grows;
        bool Scrolls; // taller than the screen allows
    } cases[] = {
        {"a word", "x", false, false},
        {"two lines", "A rather long message that has to be wrapped over several lines", false,
         false},
        {"a long path",
         path + " could not be started.\n\nThe game goes on against the built-in engine.", true,
         false},
        {"a wall of letters", QString(1000, 'N'), true, false},
        {"many lines", QString("One line of a long message.\n").repeated(80), true, true},
    };
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto& c : cases) {
        TfrmMSG m(w.get());
        m.SetText(c.Text);
        EXPECT_EQ(m.Text(), c.Text) << c.What;
        EXPECT_GE(m.width(), TfrmMSG::DesignWidth) << c.What;
        EXPECT_GE(m.height(), TfrmMSG::DesignHeight) << c.What;
        EXPECT_EQ(m.size() != QSize(TfrmMSG::DesignWidth, TfrmMSG::DesignHeight), c.Grows)
            << c.What << ": " << m.width() << "x" << m.height();
        EXPECT_LE(m.width(), screen.width() * 3 / 4) << c.What;
        EXPECT_LE(m.height(), screen.height() * 3 / 4) << c.What;
        EXPECT_TRUE(TextFits(*m.lblMsg)) << c.What;
        // The label shows whole in its place, or scrolls there with a scroll bar.
        m.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m)) << c.What;
        const QScrollBar* bar = m.scrMsg->verticalScrollBar();
        EXPECT_EQ(m.lblMsg->height() > m.scrMsg->viewport()->height(), c.Scrolls) << c.What;
        EXPECT_EQ(m.scrMsg->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, c.Scrolls)
            << c.What;
        EXPECT_LE(m.lblMsg->width(), m.scrMsg->viewport()->width()) << c.What;
        if (c.Scrolls) {
            EXPECT_EQ(bar->maximum(), m.lblMsg->height() - m.scrMsg->viewport()->height())
                << c.What;
            // The last line is reached by scrolling to the end.
            m.scrMsg->verticalScrollBar()->setValue(bar->maximum());
            EXPECT_EQ(m.lblMsg->geometry().bottom(), m.scrMsg->viewport()->height() - 1) << c.What;
        }
        // The button stays centred under the bevel, inside the window.
        EXPECT_EQ(m.btnOk->geometry().center().x(), m.bvlMessage->geometry().center().x())
            << c.What;
        EXPECT_EQ(m.btnOk->geometry().top(), m.bvlMessage->geometry().bottom() + 4) << c.What;
        EXPECT_LE(m.btnOk->geometry().bottom(), m.height() - 1) << c.What;
    }
}

TEST_F(WindowsTest, MessageWindowInitialColoursAreTheDesktops) {
    // No skin colour is set here, so the window must fall back on the application's palette.
    w->ShowMsg("x");
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].WindowColor, QApplication::palette().color(QPalette::Window));
    EXPECT_EQ(Messages[0].TextColor, QApplication::palette().color(QPalette::WindowText));
}

TEST_F(WindowsTest, MessageWindowIsGoneOnceClosed) {
    w->ShowMsg("first");
    w->ShowMsg("second");
    EXPECT_EQ(Messages.size(), 2u);
    // The windows must be destroyed and not just hidden, or each message would leave another child
    // on the main window.
    EXPECT_TRUE(w->findChildren<TfrmMSG*>().isEmpty());
}

TEST_F(WindowsTest, ShowMsgReturnsOnlyAfterTheUserClosedTheWindow) {
    bool closedBeforeReturn = false;
    w->OnMessageShowing = [&](TfrmMSG& m) {
        // The timer can fire only while ShowMsg runs an event loop, so the flag is still false if
        // ShowMsg returns at once. With the window as its context, the callback is dropped if the
        // window goes first.
        QTimer::singleShot(20, &m, [&] {
            closedBeforeReturn = true;
            m.btnOk->click();
        });
    };
    w->ShowMsg("wait");
    EXPECT_TRUE(closedBeforeReturn);
}

TEST_F(WindowsTest, LogWindowDesign) {
    TfrmLog* log = w->LogWindow();
    EXPECT_FALSE(log->isVisible());
    EXPECT_EQ(log->windowTitle(), "Log");
    // A tool window of the main window, not above every window.
    EXPECT_FALSE(log->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(log->windowType(), Qt::Tool);
    EXPECT_EQ(log->size(), QSize(320, 367));
    EXPECT_EQ(log->lbLog->parentWidget(), log);
}

TEST_F(WindowsTest, LogWindowFirstOpensOnTheScreenBesideTheMainWindow) {
    TfrmLog* log = w->LogWindow();
    log->show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(log->frameGeometry()));
    // The expected corner comes from the same placement function, given the frame sizes after the
    // window is shown, since the frame counts towards the space it needs.
    EXPECT_EQ(log->frameGeometry().topLeft(),
              PlaceBeside(w->frameGeometry(), log->frameGeometry().size(), screen));
}

// The log window alone, given the lines the game model shows.
class LogWindowTest : public ::testing::Test {
protected:
    TfrmLog log;
    QStringList lines;
};

TEST_F(LogWindowTest, EmptyLogHasNoSelectedLine) {
    log.SetLines({"White E2 to E4"});
    log.SetLines({});
    EXPECT_EQ(log.lbLog->count(), 0);
    EXPECT_TRUE(log.lbLog->selectedItems().isEmpty());
}

TEST_F(LogWindowTest, NewLinesReplaceTheListAndTheLastIsSelected) {
    log.lbLog->addItem("stray line");
    lines = {"one", "two", "three"};
    log.SetLines(lines);
    EXPECT_EQ(log.Lines(), lines);
    EXPECT_EQ(log.lbLog->currentRow(), 2);
    ASSERT_EQ(log.lbLog->selectedItems().size(), 1);
    EXPECT_EQ(log.lbLog->selectedItems()[0]->text(), "three");
}

// A move touches only the lines that changed: a long log (a game file may
// hold 100,000 lines) is not rebuilt at every move.
TEST_F(LogWindowTest, AMoveAddsItsLinesAndATakeBackRemovesOnlyItsOwn) {
    for (int i = 0; i < 1000; ++i)
        lines << QString("line %1").arg(i);
    log.SetLines(lines);
    QListWidget* list = log.lbLog;
    QListWidgetItem* first = list->item(0);
    QListWidgetItem* last = list->item(999);

    lines << "White E2 to E4";
    log.SetLines(lines);
    EXPECT_EQ(list->item(0), first);
    EXPECT_EQ(list->item(999), last);
    EXPECT_EQ(log.Lines(), lines);
    EXPECT_EQ(list->currentRow(), 1000);

    lines.removeLast();
    lines.removeLast();
    lines << "line 999 again";
    log.SetLines(lines);
    EXPECT_EQ(list->item(0), first);
    EXPECT_EQ(log.Lines(), lines);
    EXPECT_EQ(list->currentRow(), 999);
}

TEST_F(LogWindowTest, LastLineIsScrolledIntoView) {
    for (int i = 0; i < 200; ++i)
        lines << QString("line %1").arg(i);
    log.show();
    log.SetLines(lines);
    QListWidget* list = log.lbLog;
    // The list lays itself out and scrolls in queued steps.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return list->viewport()->rect().contains(list->visualItemRect(list->item(199))); },
        5000))
        << list->visualItemRect(list->item(199)).y();
}

TEST_F(WindowsTest, ClosingTheLogWindowOnlyHidesIt) {
    w->GameLog = {"White E2 to E4", "Black E7 to E5"};
    w->RefreshLog();
    TfrmLog* log = w->LogWindow();
    log->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(log));
    // close returns true when the window accepts it. The window must survive that, as the same
    // pointer is expected from LogWindow and is shown again below.
    EXPECT_TRUE(log->close());
    EXPECT_FALSE(log->isVisible());
    EXPECT_EQ(w->LogWindow(), log);
    // Hiding and showing again keeps the content.
    log->show();
    EXPECT_EQ(log->Lines(), w->GameLog);
    EXPECT_EQ(log->lbLog->currentRow(), 1);
}

TEST_F(WindowsTest, LogListTakesTheGivenColours) {
    w->LogWindow()->SetColors(QColor(1, 2, 3), QColor(200, 100, 50));
    const QPalette p = w->LogWindow()->lbLog->palette();
    // The active group is named because a palette holds separate colours for active, inactive and
    // disabled widgets.
    EXPECT_EQ(p.color(QPalette::Active, QPalette::Base), QColor(1, 2, 3));
    EXPECT_EQ(p.color(QPalette::Active, QPalette::Text), QColor(200, 100, 50));
}

// The selected line, with the log window active or not, in the skin's
// colours turned round: Marble's near-white text was drawn on the system's
// pale selection bar.
TEST_F(WindowsTest, TheSelectedLogLineIsReadableInTheSkinsColours) {
    const QColor back(71, 78, 81), text(242, 242, 238); // Marble
    w->LogWindow()->SetColors(back, text);
    const QPalette p = w->LogWindow()->lbLog->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_EQ(p.color(group, QPalette::Highlight), text) << group;
        EXPECT_EQ(p.color(group, QPalette::HighlightedText), back) << group;
    }
}

} // namespace
