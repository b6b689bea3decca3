// The toolbar: its buttons, and what each command does to the board and the engine.
#include "ShellFixture.h"

#include "uAbout.h"
#include "uHelpWindow.h"
#include "uLog.h"

#include <QAction>
#include <QMenu>
#include <QTextBrowser>
#include <QTimer>

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Presses the main window's toolbar buttons with simulated mouse clicks and checks what changes on
// the board, in the game log, in the log and help windows and in the saved options. The fixture
// opens the window afresh for a test, and the tests reach the board through w->sysChess. One table
// of buttons serves the tests of order, hints and pictures. The engine tests let the event loop
// run, so that a search can start, finish or wrongly come back. The help tests build on the same
// fixture and add a temporary folder in place of the program's own.
class ToolbarTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        OpenMainWindow();
        // Without the slide a move is complete as soon as it is made, so the waits below measure
        // the engine alone.
        w->sysChess->SetAnimateMoves(false);
        // Cleared after the window has opened: the closing tests compare the whole trace with a
        // single "SaveConfig", so calls recorded during the start must not be left in it.
        Trace.clear();
    }
    void Click(QToolButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
};

// The toolbar from left to right: button name, hint and picture, "|" for a separator.
struct ButtonCase {
    // The object name the button is looked up by. Tests that look buttons up must skip the "|"
    // rows, for which findChild would give null.
    const char* name;
    const char* hint;
    const char* picture;
};
// A hint names the command's key after it.
const std::vector<ButtonCase> Layout = {
    {"btnNew", "New Game (Ctrl+N)", "new"},
    {"btnOpen", "Open Game (Ctrl+O)", "open"},
    {"btnSave", "Save Game (Ctrl+S)", "save"},
    {"|", "", ""},
    {"btnLog", "View/Hide Log Window", "log"},
    {"btnMoves", "View/Hide Move List", "moves"},
    {"btnSkin", "Skin Editor", "skin"},
    {"btnOptions", "View Set Options", "options"},
    {"btnFlip", "Flip the Board (Ctrl+F, F)", "flip"},
    {"|", "", ""},
    {"btnThink", "Move (Ctrl+M)", "move"},
    {"btnStopThinking", "Stop Move (Ctrl+Shift+M)", "stop"},
    {"btnHint", "Hint (Ctrl+H, H)", "hint"},
    {"|", "", ""},
    {"btnHelp", "Help / About (F1)", "help"},
    {"btnClose", "Close Application (Ctrl+Q)", "close"},
};

TEST_F(ToolbarTest, ButtonsHintsAndSeparatorsLeftToRight) {
    auto* row = w->tbMain->layout();
    std::vector<std::string> seen;
    for (int i = 0; i < row->count(); ++i) {
        QWidget* item = row->itemAt(i)->widget();
        // A layout item that is a spacer or a nested layout has no widget and does not count as
        // part of the row.
        if (!item) continue;
        if (auto* b = qobject_cast<QToolButton*>(item))
            seen.push_back(b->objectName().toStdString() + " " + b->toolTip().toStdString());
        else if (qobject_cast<QFrame*>(item))
            seen.push_back("| ");
    }
    std::vector<std::string> expected;
    // A separator row has an empty hint, so it becomes "| ", the same text the loop above stores
    // for a QFrame.
    for (const ButtonCase& c : Layout)
        expected.push_back(std::string(c.name) + " " + c.hint);
    // Comparing the full lists catches a wrong order as well as a missing or an extra button.
    EXPECT_EQ(seen, expected);
}

// Compares pixel by pixel and ignores the device pixel ratio, since size() counts real pixels. Two
// null images have equal sizes and no pixels, so they compare as equal; callers must first make
// sure that the expected picture was loaded.
bool SamePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    // A pixmap turned back into an image may have another format than the loaded PNG; one common
    // format makes the pixel values comparable.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c)
            if (x.pixel(c, r) != y.pixel(c, r)) return false;
    return true;
}

TEST_F(ToolbarTest, GreyPictureAtRestColouredUnderTheMouse) {
    for (const ButtonCase& c : Layout) {
        if (std::string(c.name) == "|") continue;
        auto* b = w->tbMain->findChild<QToolButton*>(c.name);
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(b->size(), QSize(26, 25)) << c.name;
        EXPECT_TRUE(b->autoRaise()) << c.name;
        const QImage grey(QString(":/toolbar/grey/%1.png").arg(c.picture));
        const QImage color(QString(":/toolbar/color/%1.png").arg(c.picture));
        ASSERT_FALSE(grey.isNull()) << c.picture;
        ASSERT_FALSE(color.isNull()) << c.picture;
        // If both folders held the same picture, the two comparisons below would pass without
        // showing that the icon changes.
        ASSERT_NE(grey, color) << c.picture;
        const QSize size = b->iconSize();
        EXPECT_TRUE(SamePixels(b->icon().pixmap(size, QIcon::Normal).toImage(), grey)) << c.name;
        // An auto-raised tool button paints its icon in Active mode while the mouse is over it, so
        // asking the icon for that mode replaces moving the mouse.
        EXPECT_TRUE(SamePixels(b->icon().pixmap(size, QIcon::Active).toImage(), color)) << c.name;
    }
}

// On a screen of any scale a button paints the copy of its picture drawn for
// that scale, not the small one enlarged.
TEST_F(ToolbarTest, PicturesDrawnForEveryScale) {
    const std::pair<QIcon::Mode, const char*> modes[] = {{QIcon::Normal, "grey"},
                                                         {QIcon::Active, "color"}};
    for (const ButtonCase& c : Layout) {
        if (std::string(c.name) == "|") continue;
        auto* b = w->tbMain->findChild<QToolButton*>(c.name);
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(b->iconSize(), QSize(24, 24)) << c.name;
        for (const qreal scale : {1.0, 1.5, 2.0, 3.0}) {
            // The number is written in its shortest form: 1.5 gives "@1.5x.png" and 2.0 gives
            // "@2x.png". Scale 1 has no suffix.
            const QString suffix = scale == 1.0 ? QString(".png") : QString("@%1x.png").arg(scale);
            for (const auto& [mode, folder] : modes) {
                const QImage drawn(QString(":/toolbar/%1/%2%3").arg(folder, c.picture, suffix));
                // At scale 1.5 the file must measure 36 by 36 pixels. A null image fails here too,
                // before it can reach SamePixels.
                ASSERT_EQ(drawn.size(), QSize(24, 24) * scale) << c.picture << " " << scale;
                const QPixmap shown = b->icon().pixmap(QSize(24, 24), scale, mode);
                // QIcon does not enlarge a picture that is too small but returns it with a lower
                // ratio, so a missing copy shows up here.
                EXPECT_EQ(shown.devicePixelRatio(), scale) << c.name << " " << scale;
                EXPECT_TRUE(SamePixels(shown.toImage(), drawn)) << c.name << " " << scale;
            }
        }
    }
}

TEST_F(ToolbarTest, NewGameResetsTheBoardAndNarrationAndLeavesTheEngineStopped) {
    // The computer plays White from here on: the setter lets it move at once.
    w->sysChess->SetComputerPlaysBlack(false);
    // Black was switched off first, so the computer has no reply to make after White's move and
    // the log stays at one entry.
    w->sysChess->SetComputerPlaysWhite(true);
    ASSERT_TRUE(WaitFor([&] { return !w->sysChess->WhiteToMove(); }, 20000));
    ASSERT_EQ(w->GameLog.size(), 1);
    ASSERT_EQ(w->LogWindow()->Lines().size(), 1);

    // The click is handled before the call returns, so the checks that follow need no wait.
    Click(w->btnNew);
    EXPECT_EQ(w->sysChess->Position(), StartPosition);
    EXPECT_TRUE(w->sysChess->WhiteToMove());
    EXPECT_EQ(w->sysChess->CurrentMove(), 1);
    EXPECT_TRUE(w->GameLog.isEmpty());
    EXPECT_TRUE(w->LogWindow()->Lines().isEmpty());
    // The sides stay as they were, but nothing restarts the engine.
    EXPECT_TRUE(w->sysChess->ComputerPlaysWhite());
    // A restarted engine would need the event loop to deliver its move; the pause gives it that
    // chance before the position is checked again.
    QTest::qWait(600);
    EXPECT_EQ(w->sysChess->Position(), StartPosition);
    EXPECT_FALSE(w->sysChess->Thinking());

    // "Move" starts it: the computer plays White's first move.
    Click(w->btnThink);
    EXPECT_TRUE(WaitFor([&] { return !w->sysChess->WhiteToMove(); }, 20000));
    EXPECT_EQ(w->GameLog.size(), 1);
    EXPECT_TRUE(w->GameLog[0].startsWith("White "));
}

TEST_F(ToolbarTest, StopMoveAbandonsTheSearchAndMoveStartsAFreshOne) {
    w->sysChess->SetComputerPlaysBlack(false);
    // Set before White is given to the computer, because that starts the search at once. The
    // greater depth keeps the search running long enough to be stopped in the middle.
    w->sysChess->SetSearchDepth(8);
    w->sysChess->SetComputerPlaysWhite(true);
    ASSERT_TRUE(WaitFor([&] { return w->sysChess->Thinking(); }, 5000));

    Click(w->btnStopThinking);
    EXPECT_FALSE(w->sysChess->Thinking());
    // A result already on its way when the search was stopped would arrive during this pause and
    // show as a move on the board.
    QTest::qWait(400);
    EXPECT_EQ(w->sysChess->Position(), StartPosition);
    EXPECT_TRUE(w->GameLog.isEmpty());
    EXPECT_FALSE(w->sysChess->Thinking());

    Click(w->btnThink);
    EXPECT_TRUE(WaitFor([&] { return w->sysChess->Thinking(); }, 5000));
    // The second search is stopped as well, so none is left running when the window is destroyed.
    Click(w->btnStopThinking);
    EXPECT_FALSE(w->sysChess->Thinking());
}

TEST_F(ToolbarTest, MoveWhenItIsNotTheComputersTurnPlaysNothing) {
    // At start the computer plays Black and White is to move.
    Click(w->btnThink);
    QTest::qWait(300);
    EXPECT_EQ(w->sysChess->Position(), StartPosition);
    EXPECT_TRUE(w->GameLog.isEmpty());
}

TEST_F(ToolbarTest, LogButtonShowsAndHidesTheLogWindowAndShowsItsState) {
    TfrmLog* log = w->LogWindow();
    Click(w->btnLog);
    EXPECT_TRUE(log->isVisible());
    EXPECT_TRUE(w->btnLog->isChecked());
    Click(w->btnLog);
    EXPECT_FALSE(log->isVisible());
    EXPECT_FALSE(w->btnLog->isChecked());

    // Closed by its own close box: the button keeps its state, and the next
    // press shows the window again.
    Click(w->btnLog);
    // Closing the window this way leaves the button checked. The next press still has to show the
    // window, so the command must go by the window's visibility and not simply by the button's
    // state.
    log->close();
    EXPECT_FALSE(log->isVisible());
    EXPECT_TRUE(w->btnLog->isChecked());
    Click(w->btnLog);
    EXPECT_TRUE(log->isVisible());
    EXPECT_TRUE(w->btnLog->isChecked());
}

TEST_F(ToolbarTest, CloseApplicationClosesTheWindowAndSavesTheOptions) {
    Click(w->btnClose);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Trace, std::vector<std::string>{"SaveConfig"});
}

TEST_F(ToolbarTest, ClosingByTheSystemSavesTheOptionsToo) {
    // A failing save does not keep the window open.
    w->Failing = "SaveConfig";
    // close() returns true only if the window accepted it. The trace below shows that the save was
    // attempted even though it failed.
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Trace, std::vector<std::string>{"SaveConfig"});
}

// Help: the file found opened (which file is found: HelpFilesTest.cpp), or
// the help's own window, or a message.
class HelpTest : public ToolbarTest {
protected:
    void SetUp() override {
        ToolbarTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // Help is looked for beside this path, so only files made by the test can be found. The
        // executable itself is not created.
        w->ExecutablePath = dir.filePath("varnock");
    }
    // Creates an empty file, or empties an existing one. The folders are made first, because QFile
    // does not create them. A failed open ends only this helper, not the calling test.
    void Touch(const QString& relative) {
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(relative)).path());
        QFile f(dir.filePath(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QTemporaryDir dir;
};

TEST_F(HelpTest, CompiledHelpBesideTheExecutableComesFirst) {
    Touch("varnock.chm");
    // The second help file is there to lose: without it the test would not show which of the two
    // is preferred.
    Touch("help/index.html");
    Click(w->btnHelp);
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_EQ(Opened[0], QUrl::fromLocalFile(dir.filePath("varnock.chm")));
    EXPECT_TRUE(Messages.empty());
}

TEST_F(HelpTest, WithoutABrowserTheHelpOpensInAWindowOfItsOwn) {
    Touch("help/index.html");
    {
        // The inner block destroys the QFile, which flushes and closes it, so the text is on disk
        // before the click loads the page.
        QFile page(dir.filePath("help/index.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html><body><h1>Playing Varnock</h1><p>Drag a piece.</p></body></html>");
    }
    // Replaces the fixture's handler. Returning false reports that nothing opened the page, which
    // leads to the program's own window.
    w->OpenDocument = [this](const QUrl& url) {
        Opened.push_back(url);
        return false; // no browser starts
    };
    Click(w->btnHelp);
    ASSERT_NE(w->FHelpWindow, nullptr);
    EXPECT_TRUE(w->FHelpWindow->isVisible());
    EXPECT_TRUE(w->FHelpWindow->brwHelp->toPlainText().contains("Drag a piece."));
    EXPECT_TRUE(Messages.empty());
}

TEST_F(HelpTest, TheAboutBoxNamesTheVersionTheLicenceAndTheOpeningsSource) {
    QString shown;
    w->OnAboutShowing = [&shown](TfrmAbout& box) {
        shown = box.Text();
        // The zero timer closes the box from the event loop, after it has been shown, rather than
        // from inside this callback. With the box as its context the timer is dropped if the box
        // goes first.
        QTimer::singleShot(0, &box, [&box] { box.reject(); });
    };
    w->activateWindow();
    // A window's shortcuts respond only while it is active, so the key press has to wait for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(shown.contains("Version 0.1")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("proprietary licence"));
    EXPECT_TRUE(shown.contains("chess openings come from a public-domain collection"));
    // In the board's menu too.
    bool inMenu = false;
    for (QAction* a : w->mnuBoard->actions())
        inMenu |= a->objectName() == "actAbout";
    EXPECT_TRUE(inMenu);
}

TEST_F(HelpTest, NoHelpAtAllIsAnnounced) {
    Click(w->btnHelp);
    EXPECT_TRUE(Opened.empty());
    // Must be an ASSERT: with no message the next line would read past the end of the vector.
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Text, "Help File Missing");
}

} // namespace
