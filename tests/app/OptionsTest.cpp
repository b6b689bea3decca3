// The options: the configuration file where it lives and what it keeps, and
// the options dialog with its buttons, as the user drives it.
#include "ShellFixture.h"

#include "FilenameEdit.h"
#include "OptionsHost.h"
#include "uOptions.h"
#include "uOptionsBoardPage.h"
#include "uOptionsClockPage.h"
#include "uOptionsCoachPage.h"
#include "uOptionsGamesPage.h"
#include "uOptionsOpponentPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <climits>
#include <filesystem>
#include <sys/stat.h>

namespace {

// A program of the test's own under the options dialog: the dialog reaches
// it only through TOptionsHost, so no window is needed.
class TRecordingHost : public TOptionsHost {
public:
    // Reading leaves no entry in Calls, so an empty Calls after loading shows that the dialog has
    // set and applied nothing, not that it has read nothing.
    const TOptionsRec& Options() const override { return FOptions; }
    // Stores a copy in FOptions, where the test looks for what the dialog handed over.
    void SetOptions(const TOptionsRec& options) override {
        Calls.push_back("set");
        FOptions = options;
    }
    // The call is recorded before the throw, so an apply that fails still shows in Calls. FOptions
    // keeps what SetOptions stored just before.
    void ApplyOptions() override {
        Calls.push_back("apply");
        if (!Failure.empty()) throw std::runtime_error(Failure);
    }
    QString ExecutableFile() const override { return "/opt/varnock/bin/varnock"; }
    QString ProgramDataFolder() const override { return "/opt/varnock/share"; }
    // Runs the command at once and keeps its exception from reaching the dialog: the text goes to
    // Errors and the result is false. A throw from ApplyOptions called outside this method is not
    // caught here.
    bool RunFileCommand(const std::function<void()>& command) override {
        Calls.push_back("run");
        try {
            command();
            return true;
        } catch (const std::exception& e) {
            Errors.push_back(e.what());
            return false;
        }
    }

    TOptionsRec FOptions;
    // The dialog's calls in the order they came: "run" for RunFileCommand, "set" for SetOptions,
    // "apply" for ApplyOptions.
    std::vector<std::string> Calls;
    std::vector<std::string> Errors;
    std::string Failure; // what ApplyOptions throws; empty: nothing
};

// The dialog is never shown here, so the test calls LoadFromMain itself to fill the controls from
// the host's options.
TEST(OptionsDialogHost, TheDialogReadsAndSetsTheOptionsThroughItsHostAlone) {
    TRecordingHost host;
    host.FOptions.WhitePC = false;
    host.FOptions.BlackPC = true;
    host.FOptions.SearchDepth = 3;
    TfrmOptions dialog(host);
    dialog.LoadFromMain();
    EXPECT_FALSE(dialog.chkWhitePC->isChecked());
    EXPECT_TRUE(dialog.chkBlackPC->isChecked());
    EXPECT_EQ(dialog.seSearchDepth->Value(), 3);
    EXPECT_EQ(dialog.SkinFolder(), "/opt/varnock/share/Skins");
    EXPECT_TRUE(host.Calls.empty());

    dialog.chkWhitePC->setChecked(true);
    dialog.seSearchDepth->SetValue(5);
    dialog.btnApply->click();
    // Apply wraps its work in RunFileCommand, hence "run" first. The options are set before they
    // are applied, since ApplyOptions takes no argument and works from what the host holds.
    EXPECT_EQ(host.Calls, (std::vector<std::string>{"run", "set", "apply"}));
    EXPECT_TRUE(host.FOptions.WhitePC);
    EXPECT_EQ(host.FOptions.SearchDepth, 5);
    EXPECT_TRUE(host.Errors.empty());

    // A failure of applying is the host's to report; OK closes all the same.
    host.Failure = "the skin is gone";
    // Without this the three entries of the first Apply would stand before those compared below.
    host.Calls.clear();
    dialog.btnApply->click();
    EXPECT_EQ(host.Errors, std::vector<std::string>{"the skin is gone"});
    dialog.btnOK->click();
    // The first three entries are from Apply, the last two from OK. OK does not go through
    // RunFileCommand, so the exception reaches the dialog's own code, which must stop it for the
    // result to be Accepted.
    EXPECT_EQ(host.Calls, (std::vector<std::string>{"run", "set", "apply", "set", "apply"}));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

using Calls = std::vector<std::string>;

// The file as saved from untouched defaults, compared byte for byte, so the order of the keys and
// the blank line at the end count. Options such as StrongLevel or HintTime are not in it; the
// tests below find their keys once they have been changed.
const QByteArray DefaultFile = "[Options]\n"
                               "Skin=\n"
                               "WhitePC=0\n"
                               "BlackPC=1\n"
                               "SearchDepth=1\n"
                               "ShowCoOrd=1\n"
                               "WhiteOnTop=0\n"
                               "ShowBorderLines=1\n"
                               "UseEasy=1\n"
                               "\n";

// Two places can hold the configuration: beside the program and in the user's folder. Both paths
// are worked out at each call from ProgramPath and UserConfigFolder, so a test that moves one of
// them does so before OpenMainWindow.
class OptionsTest : public ShellTest {
protected:
    QString BesideProgram() const { return QFileInfo(ProgramPath).dir().filePath("varnock.cfg"); }
    QString InUserFolder() const { return QDir(UserConfigFolder).filePath("varnock.cfg"); }

    // Makes the missing folders first, since QFile creates none. The file is closed on return, so
    // the window opened next finds all the bytes. A failed ASSERT leaves this function but not the
    // test that called it.
    static void Write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A missing file gives a text of its own instead of an empty array, so that it cannot pass for
    // an empty file and a failed comparison says what happened.
    static QByteArray Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
    }
    // A path under a regular file: no folder can be made there, whoever runs the test.
    QString UnderAFile(const QString& name) {
        Write(Home.filePath("file"), "");
        return Home.filePath("file/" + name);
    }
};

TEST_F(OptionsTest, WithoutAFileTheDefaultsAreUsedAndClosingWritesTheKeys) {
    OpenMainWindow();
    // No file is not the same as a bare TOptionsRec{}: the defaults here have ShowCoOrd on, for
    // one, while the bare record has it off.
    EXPECT_EQ(w->FOptions, TOptionsRec::DefaultsWhenAbsent());
    // Opening the window writes nothing; the file first appears at the close below.
    EXPECT_FALSE(QFileInfo::exists(BesideProgram()));
    EXPECT_EQ(w->ConfigFileName(), BesideProgram());
    w->close();
    EXPECT_EQ(Read(BesideProgram()), DefaultFile);
    EXPECT_FALSE(QFileInfo::exists(InUserFolder()));
}

// The extension gives way to "cfg", so "varnock.exe" leads to "varnock.cfg" and not to
// "varnock.exe.cfg".
TEST_F(OptionsTest, ExtensionOfTheProgramIsReplaced) {
    ProgramPath = Home.filePath("varnock.exe");
    OpenMainWindow();
    EXPECT_EQ(w->ConfigFileName(), Home.filePath("varnock.cfg"));
}

// The section is found whatever the case of its name: "[options]" is read and saved back as it was
// spelled. A flag is True for a number other than 0 and falls back to its default when it is a
// word, so "off" leaves ShowCoOrd on.
TEST_F(OptionsTest, KeysAreReadAsWrittenAndOthersSurviveASave) {
    Write(BesideProgram(), "[Mine]\n"
                           "k=v\n"
                           "\n"
                           "[options]\n"
                           "Extra=1\n"
                           "BlackPC=yes\n" // a word: the default, True
                           "WhitePC=2\n"   // not 0: True
                           "ShowCoOrd=off\n"
                           "SearchDepth=0\n");
    OpenMainWindow();
    EXPECT_TRUE(w->FOptions.BlackPC);
    EXPECT_TRUE(w->FOptions.WhitePC);
    EXPECT_TRUE(w->FOptions.ShowCoOrd);
    EXPECT_EQ(w->FOptions.SearchDepth, 0);
    EXPECT_TRUE(w->sysChess->ComputerPlaysWhite());
    // The option keeps the 0 from the file, while the board raises it to 1, the least depth it
    // plays.
    EXPECT_EQ(w->sysChess->SearchDepth(), 1);
    // WhitePC is on and White is to move, so the computer may already be thinking when the window
    // is about to close.
    w->sysChess->StopThinking();
    w->close();
    // Keys already there keep their lines and get their value in normal form, so "yes" and "2"
    // both become 1. The keys that were missing follow at the end of the section, in the order of
    // DefaultFile, and "[Mine]" and "Extra" stay as they were.
    EXPECT_EQ(Read(BesideProgram()), "[Mine]\n"
                                     "k=v\n"
                                     "\n"
                                     "[options]\n"
                                     "Extra=1\n"
                                     "BlackPC=1\n"
                                     "WhitePC=1\n"
                                     "ShowCoOrd=1\n"
                                     "SearchDepth=0\n"
                                     "Skin=\n"
                                     "WhiteOnTop=0\n"
                                     "ShowBorderLines=1\n"
                                     "UseEasy=1\n"
                                     "\n");
}

// A configuration with CR-only line ends is read whole, and a skin name that
// is not UTF-8 is saved back in its own bytes, not as U+FFFD.
TEST_F(OptionsTest, OldMacLineEndsAndUndecodableSkinNamesSurviveASave) {
    // The hex escape ends at the dot. Were the next character a hex digit, it would be read as
    // part of the escape, and the literal would have to be split there.
    const QByteArray skin = "Skin=Skins/caf\xE9.vksf"; // Latin-1: not UTF-8; no such file
    Write(BesideProgram(), "[Options]\r" + skin + "\rBlackPC=0\rSearchDepth=4\rWhiteOnTop=1\r");
    OpenMainWindow();
    EXPECT_FALSE(w->FOptions.BlackPC);
    EXPECT_EQ(w->FOptions.SearchDepth, 4);
    EXPECT_TRUE(w->FOptions.WhiteOnTop);
    // The decoded name is not compared, as these bytes have no proper UTF-8 reading. What counts
    // is that the same bytes come back in the saved file.
    EXPECT_FALSE(w->FOptions.Skin.isEmpty());
    w->close();
    // The three keys from the file come first in their own order, then the missing ones. Line ends
    // are now LF throughout.
    const QByteArray rest = "BlackPC=0\n"
                            "SearchDepth=4\n"
                            "WhiteOnTop=1\n"
                            "WhitePC=0\n"
                            "ShowCoOrd=1\n"
                            "ShowBorderLines=1\n"
                            "UseEasy=1\n"
                            "\n";
    EXPECT_EQ(Read(BesideProgram()), "[Options]\n" + skin + "\n" + rest);
}

// A FIFO in the configuration's place is not read (it would block the start
// for good): as with any configuration that cannot be read, the options keep
// their initial values, and the FIFO is left alone.
TEST_F(OptionsTest, AFifoInPlaceOfTheConfigurationIsPassedOver) {
    QDir().mkpath(QFileInfo(BesideProgram()).path());
    // mkfifo needs the folder to exist, hence the mkpath above, and takes the path as the bytes
    // the file system uses, which encodeName gives.
    ASSERT_EQ(::mkfifo(QFile::encodeName(BesideProgram()).constData(), 0600), 0);
    OpenMainWindow();
    // A bare record, not DefaultsWhenAbsent(): a configuration that is there but cannot be read is
    // treated differently from one that is missing.
    EXPECT_EQ(w->FOptions, TOptionsRec{});
    w->close();
    // The save at close must not replace the FIFO with a regular file either.
    EXPECT_TRUE(std::filesystem::is_fifo(QFile::encodeName(BesideProgram()).toStdString()));
}

// Stored is the number expected in the options and in the file, Played the one the board searches
// with. They differ when the number lies outside the board's limits.
struct DepthCase {
    const char* Text;
    int Stored;
    int Played;
};

// GoogleTest finds this by the type's namespace and prints the row's text with it; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const DepthCase& c, std::ostream* os) {
    *os << c.Text;
}

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// beside the one OptionsTest already has.
class DepthTest : public OptionsTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(DepthTest, FromTheFileStoredUnchangedAndPlayedWithinTheLimits) {
    const DepthCase& c = GetParam();
    // The QByteArray around the first literal is needed: "+" cannot join two character pointers.
    Write(BesideProgram(), QByteArray("[Options]\nBlackPC=0\nSearchDepth=") + c.Text + "\n");
    OpenMainWindow();
    EXPECT_EQ(w->FOptions.SearchDepth, c.Stored);
    EXPECT_EQ(w->sysChess->SearchDepth(), c.Played);
    w->close();
    // The line break in front ties the match to the start of a line, so a longer key that ends in
    // the same word does not pass.
    EXPECT_TRUE(Read(BesideProgram()).contains("\nSearchDepth=" + QByteArray::number(c.Stored)));
}

// The text is put straight into the edit line, past the arrows and SetValue. The file is read with
// the window still open, because the configuration is saved when the dialog ends and not just at
// close.
TEST_P(DepthTest, TypedInTheDialogStoredUnchangedAndPlayedWithinTheLimits) {
    const DepthCase& c = GetParam();
    OpenMainWindow();
    RunOptions([&](TfrmOptions& d) {
        d.seSearchDepth->lineEdit()->setText(c.Text);
        d.btnOK->click();
    });
    EXPECT_EQ(w->FOptions.SearchDepth, c.Stored);
    EXPECT_EQ(w->sysChess->SearchDepth(), c.Played);
    EXPECT_TRUE(Read(BesideProgram()).contains("\nSearchDepth=" + QByteArray::number(c.Stored)));
}

// One row below the limits, one above and one within: 0 is played as 1, 20 as 8, and 3 as itself.
INSTANTIATE_TEST_SUITE_P(Depths, DepthTest,
                         ::testing::Values(DepthCase{"0", 0, 1}, DepthCase{"20", 20, 8},
                                           DepthCase{"3", 3, 3}));

TEST_F(OptionsTest, DialogDesign) {
    OpenMainWindow();
    RunOptions([&](TfrmOptions& d) {
        EXPECT_EQ(d.windowTitle(), "Options");
        // The design's height; as wide as the design or as its tabs need,
        // every tab whole and none behind scroll arrows.
        EXPECT_EQ(d.height(), 303);
        // The width has a lower bound and no fixed value, because the length of the tab captions
        // depends on the font of the machine.
        EXPECT_GE(d.width(), 253);
        EXPECT_LE(d.pcMain->tabBar()->sizeHint().width(), d.pcMain->width());
        // The tabs start at x = 3, so 8 pixels more for the dialog leave 5 at the right edge.
        EXPECT_EQ(d.width(), d.pcMain->width() + 8);
        EXPECT_TRUE(d.isModal());
        EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        const QPoint offCentre = d.frameGeometry().center() - w->frameGeometry().center();
        // The sum of the distances across and down. Two pixels allow for the rounding of each
        // centre when a width or height is even.
        EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << "," << offCentre.y();
        // The tabs end at 4 + 263 = 267, which leaves 7 pixels above the buttons at 274. These end
        // at 299, 4 above the dialog's lower edge at 303.
        EXPECT_EQ(d.pcMain->geometry(), QRect(3, 4, d.pcMain->width(), 263));
        ASSERT_GE(d.pcMain->count(), 5); // the first of the pages, then others
        EXPECT_EQ(d.pcMain->widget(0), d.tsOptions);
        EXPECT_EQ(d.pcMain->tabText(0), "&Options");
        // indexOf gives -1 for a widget that is not a page, so "at least 1" asks both that the
        // page is there and that it is not the first. The casts give the list a single element
        // type.
        for (QWidget* page :
             {static_cast<QWidget*>(d.tsBoard), static_cast<QWidget*>(d.tsGames),
              static_cast<QWidget*>(d.tsOpponent), static_cast<QWidget*>(d.tsClock)})
            EXPECT_GE(d.pcMain->indexOf(page), 1);
        EXPECT_EQ(d.pcMain->tabText(d.pcMain->indexOf(d.tsBoard)), "&Board");

        // Geometry is relative to the control's parent, which is why the parent is checked as
        // well. An empty caption marks a control whose caption is not compared.
        struct Place {
            QWidget* Control;
            QRect Geometry;
            QString Caption;
        };
        const std::vector<Place> page = {
            {d.chkBlackPC, {5, 8, 97, 17}, "PC Plays Black"},
            {d.chkWhitePC, {5, 28, 97, 17}, "PC Plays White"},
            {d.chkWhiteOnTop, {5, 47, 97, 17}, "White On Top"},
            {d.seSearchDepth, {5, 83, 217, 22}, ""},
            {d.chkShowCoOrd, {5, 106, 119, 17}, "Show Co-Ordinates"},
            {d.chkShowBorderLines, {5, 123, 116, 17}, "Show Board Lines"},
            {d.feSkin, {5, 155, 217, 22}, ""},
            {d.chkUseEasyEngine, {5, 180, 216, 17}, "Use Easy Engine (Random)"},
        };
        for (const Place& p : page) {
            const std::string name = p.Control->objectName().toStdString();
            EXPECT_EQ(p.Control->parentWidget(), d.tsOptions) << name;
            // Check boxes may be wider than designed; the other controls must match their
            // rectangle exactly.
            if (auto* box = qobject_cast<QCheckBox*>(p.Control)) {
                EXPECT_EQ(box->text(), p.Caption);
                // Widened only when the font would cut the caption.
                const QRect g = box->geometry();
                EXPECT_EQ(g.topLeft(), p.Geometry.topLeft()) << name;
                EXPECT_EQ(g.height(), p.Geometry.height()) << name;
                // With a design width of 97, a caption needing 90 leaves the box at 97 and one
                // needing 110 makes it 110.
                EXPECT_EQ(g.width(), std::max(p.Geometry.width(), box->sizeHint().width())) << name;
            } else {
                EXPECT_EQ(p.Control->geometry(), p.Geometry) << name;
            }
        }
        EXPECT_EQ(d.lblSearchDepth->pos(), QPoint(5, 66));
        EXPECT_EQ(d.lblSearchDepth->text(), "Search Depth");
        EXPECT_EQ(d.lblSkinFile->pos(), QPoint(5, 139));
        EXPECT_EQ(d.lblSkinFile->text(), "Skin Filename");
        // The strong level in the hidden box's row, its time beside it.
        EXPECT_EQ(d.chkStrongLevel->geometry().topLeft(), QPoint(5, 183));
        EXPECT_EQ(d.chkStrongLevel->text(), "Strong Level");
        EXPECT_EQ(d.seMoveTime->geometry().top(), 180);
        EXPECT_GT(d.seMoveTime->geometry().left(), d.chkStrongLevel->geometry().right());
        // QRect::right() is the last pixel inside. The edits above start at 5 and are 217 wide, so
        // they end at 5 + 217 - 1 = 221, and the time must not reach past them.
        EXPECT_LE(d.seMoveTime->geometry().right(), 221);
        // The strength below them, inside the page.
        EXPECT_EQ(d.cbStrength->geometry(), QRect(5, 206, 217, 22));
        EXPECT_LE(d.cbStrength->geometry().bottom(), d.tsOptions->height());
        // The box keeps its place and caption, checked above with the others, but is neither shown
        // nor usable.
        EXPECT_FALSE(d.chkUseEasyEngine->isVisible());
        EXPECT_FALSE(d.chkUseEasyEngine->isEnabled());
        EXPECT_EQ(d.feSkin->Filter, "Varnock Skin File (*.vksf)");

        // The buttons belong to the dialog and not to a page, so they stay whichever tab is open.
        // Their places are fixed even when the tabs make the dialog wider than 253.
        const std::vector<Place> buttons = {
            {d.btnOK, {13, 274, 75, 25}, "&OK"},
            {d.btnApply, {93, 274, 75, 25}, "&Apply"},
            {d.btnCancel, {172, 274, 75, 25}, "&Cancel"},
        };
        for (const Place& p : buttons) {
            EXPECT_EQ(p.Control->parentWidget(), &d);
            EXPECT_EQ(p.Control->geometry(), p.Geometry);
            // The cast is valid because this list holds nothing but push buttons; Place itself
            // keeps a plain QWidget.
            EXPECT_EQ(static_cast<QPushButton*>(p.Control)->text(), p.Caption);
        }
        d.btnCancel->click();
    });
}

// The strong level and its time: from the dialog to the board and the file,
// the depth box standing aside while it is on, and back from the file.
TEST_F(OptionsTest, StrongLevelWithItsTimeReachesTheBoardAndTheFile) {
    OpenMainWindow();
    RunOptions([&](TfrmOptions& d) {
        EXPECT_FALSE(d.chkStrongLevel->isChecked());
        EXPECT_TRUE(d.seSearchDepth->isEnabled());
        EXPECT_FALSE(d.seMoveTime->isEnabled());
        EXPECT_EQ(d.seMoveTime->value(), 2);
        QTest::mouseClick(d.chkStrongLevel, Qt::LeftButton);
        EXPECT_FALSE(d.seSearchDepth->isEnabled()) << "the depth does not count now";
        EXPECT_TRUE(d.seMoveTime->isEnabled());
        d.seMoveTime->setFocus();
        // The typed 5 has to replace the 2 that is there; without the selection it would be added
        // to it.
        d.seMoveTime->selectAll();
        QTest::keyClicks(d.seMoveTime, "5");
        d.btnOK->click();
    });
    EXPECT_TRUE(w->sysChess->StrongLevel());
    // The dialog counts in seconds, the board and the file in milliseconds: 5 becomes 5000.
    EXPECT_EQ(w->sysChess->MoveTime(), 5000);
    w->sysChess->StopThinking();
    w->close();
    const QByteArray file = Read(BesideProgram());
    EXPECT_TRUE(file.contains("\nStrongLevel=1\n")) << file.toStdString();
    EXPECT_TRUE(file.contains("\nStrongMoveTime=5000\n"));

    OpenMainWindow();
    EXPECT_TRUE(w->sysChess->StrongLevel()) << "read back at the next start";
    EXPECT_EQ(w->sysChess->MoveTime(), 5000);
}

// The strong level by strength: offered only with the strong level, from the
// weakest to the full strength, and from the dialog to the board's search,
// the file and back.
TEST_F(OptionsTest, TheStrengthChosenReachesTheBoardAndTheFile) {
    OpenMainWindow();
    RunOptions([&](TfrmOptions& d) {
        EXPECT_FALSE(d.cbStrength->isEnabled());
        EXPECT_EQ(d.cbStrength->currentText(), "Full strength (about 2300)");
        EXPECT_EQ(d.cbStrength->itemText(0), "Newcomer (600)");
        EXPECT_EQ(d.cbStrength->itemText(d.cbStrength->count() - 1), "Full strength (about 2300)");
        QTest::mouseClick(d.chkStrongLevel, Qt::LeftButton);
        EXPECT_TRUE(d.cbStrength->isEnabled());
        // findText gives -1 if the caption has changed. Nothing would then be selected, and the
        // check for 1600 below would fail.
        d.cbStrength->setCurrentIndex(d.cbStrength->findText("Club player (1600)"));
        d.btnOK->click();
    });
    EXPECT_TRUE(w->sysChess->StrongLevel());
    EXPECT_EQ(w->sysChess->StrengthElo(), 1600);
    w->sysChess->StopThinking();
    w->close();
    const QByteArray file = Read(BesideProgram());
    EXPECT_TRUE(file.contains("\nStrongElo=1600\n")) << file.toStdString();

    OpenMainWindow();
    EXPECT_EQ(w->sysChess->StrengthElo(), 1600) << "read back at the next start";
    RunOptions([&](TfrmOptions& d) {
        EXPECT_EQ(d.cbStrength->currentText(), "Club player (1600)");
        d.cbStrength->setCurrentIndex(d.cbStrength->count() - 1);
        d.btnOK->click();
    });
    // Full strength is held as 0, meaning no limit, and not as the 2300 in its caption.
    EXPECT_EQ(w->sysChess->StrengthElo(), 0) << "the full strength again";
    w->sysChess->StopThinking();
}

TEST_F(OptionsTest, CoachPageSetsTheHintsTimeAndTheReviewsEffortAndTheFileKeepsThem) {
    OpenMainWindow();
    RunOptions([&](TfrmOptions& d) {
        EXPECT_EQ(d.pcMain->tabText(d.pcMain->indexOf(d.tsCoach)), "Coac&h");
        // The defaults: a second, 500 thousand nodes, the lines' arrows on.
        EXPECT_DOUBLE_EQ(d.tsCoach->seHintTime->value(), 1.0);
        EXPECT_EQ(d.tsCoach->seReviewNodes->value(), 500);
        EXPECT_TRUE(d.tsCoach->chkAnalysisArrows->isChecked());
        d.tsCoach->seHintTime->setValue(2.5);
        d.tsCoach->seReviewNodes->setValue(250);
        d.tsCoach->chkAnalysisArrows->setChecked(false);
        d.btnOK->click();
    });
    // Seconds become milliseconds and thousands of nodes become nodes: 2.5 gives 2500, and 250
    // gives 250000. The file keeps the converted numbers.
    EXPECT_EQ(w->FOptions.HintTime, 2500);
    EXPECT_EQ(w->FOptions.ReviewNodes, 250000);
    EXPECT_FALSE(w->FOptions.AnalysisArrows);
    w->close();
    const QByteArray file = Read(BesideProgram());
    EXPECT_TRUE(file.contains("\nHintTime=2500\n")) << file.toStdString();
    EXPECT_TRUE(file.contains("\nReviewNodes=250000\n"));
    EXPECT_TRUE(file.contains("\nAnalysisArrows=0\n"));
}

TEST_F(OptionsTest, DialogShowsTheOptionsAndTheConfigurationIsSavedAfterIt) {
    OpenMainWindow();
    // Starts from a bare record so that what the dialog shows differs from the defaults:
    // co-ordinates and board lines are off here and on there. A dialog that showed the defaults
    // would fail.
    w->FOptions = TOptionsRec{};
    w->FOptions.Skin = "/s/a.vksf";
    w->FOptions.WhitePC = true;
    w->FOptions.SearchDepth = 6;
    w->FOptions.WhiteOnTop = true;
    w->FOptions.AskSaveGame = true;
    // Drops what opening the window has left in the trace, so that the comparison below starts
    // with the dialog.
    Trace.clear();
    RunOptions([&](TfrmOptions& d) {
        EXPECT_EQ(d.feSkin->FileName(), "/s/a.vksf");
        EXPECT_TRUE(d.chkWhitePC->isChecked());
        EXPECT_FALSE(d.chkBlackPC->isChecked());
        EXPECT_EQ(d.seSearchDepth->Value(), 6);
        EXPECT_FALSE(d.chkShowCoOrd->isChecked());
        EXPECT_FALSE(d.chkUseEasyEngine->isChecked());
        EXPECT_TRUE(d.chkWhiteOnTop->isChecked());
        EXPECT_FALSE(d.chkShowBorderLines->isChecked());
        d.btnCancel->click();
    });
    // Cancel applies nothing, yet the configuration is saved whichever way the dialog ends. That
    // is how the depth of 6, set directly in FOptions, gets into the file.
    EXPECT_EQ(Trace, (Calls{"dialog shown", "SaveConfig"}));
    EXPECT_TRUE(Read(BesideProgram()).contains("\nSearchDepth=6\n"));
}

TEST_F(OptionsTest, ApplyThenCancelKeepsAndSavesTheAppliedOptions) {
    OpenMainWindow();
    Trace.clear();
    RunOptions([&](TfrmOptions& d) {
        d.chkWhiteOnTop->setChecked(true);
        d.seSearchDepth->lineEdit()->setText("4");
        d.btnApply->click();
        EXPECT_TRUE(d.isVisible());
        d.chkShowCoOrd->setChecked(false); // not applied
        d.btnCancel->click();
    });
    // One ApplyOptions, from the Apply button. Cancel does not undo it and adds none of its own;
    // the save comes after the dialog.
    EXPECT_EQ(Trace, (Calls{"dialog shown", "ApplyOptions", "SaveConfig"}));
    EXPECT_TRUE(w->FOptions.WhiteOnTop);
    EXPECT_EQ(w->FOptions.SearchDepth, 4);
    EXPECT_TRUE(w->FOptions.ShowCoOrd);
    EXPECT_TRUE(w->sysChess->WhiteOnTop());
    // A set that is not empty means the co-ordinates are still drawn, so the box cleared after
    // Apply has had no effect.
    EXPECT_FALSE(w->sysChess->DisplayCoords().Empty());
    const QByteArray file = Read(BesideProgram());
    EXPECT_TRUE(file.contains("\nWhiteOnTop=1\n")) << file.data();
    EXPECT_TRUE(file.contains("\nSearchDepth=4\n")) << file.data();
    EXPECT_TRUE(file.contains("\nShowCoOrd=1\n")) << file.data();
}

// The engine after the dialog: the computer plays Black, the user has just
// moved while the dialog was up (the engine held), and then closes it. Every
// way of closing lets the computer go on at its turn; only OK and Apply
// change the options.
struct EngineCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* Name;
    const char* Moves; // the user's moves before closing
    std::function<void(TfrmOptions&)> Close;
    // Whether the position is expected to change after the dialog has closed.
    bool ComputerMoves;
    // When false, the options must equal those from before the dialog. When true, they are not
    // compared.
    bool OptionsChange;
};

void PrintTo(const EngineCase& c, std::ostream* os) {
    *os << c.Name;
}

class EngineAfterDialogTest : public OptionsTest,
                              public ::testing::WithParamInterface<EngineCase> {};

TEST_P(EngineAfterDialogTest, TheComputerGoesOnHoweverTheDialogCloses) {
    const EngineCase& c = GetParam();
    OpenMainWindow();
    w->sysChess->SetAnimateMoves(false);
    // A copy, since FOptions itself may change while the dialog is up.
    const TOptionsRec before = w->FOptions;
    std::string position; // when the user closes the dialog
    RunOptions([&](TfrmOptions& d) {
        Play(c.Moves);
        // Taken after the user's moves and before the dialog closes, so a later change can come
        // from the computer alone.
        position = w->sysChess->Position();
        c.Close(d);
    });
    // An expected move may take up to 10 seconds, and the wait ends as soon as it comes. Where
    // none is expected, the full 700 ms must pass without a change.
    const bool moved =
        WaitFor([&] { return w->sysChess->Position() != position; }, c.ComputerMoves ? 10000 : 700);
    EXPECT_EQ(moved, c.ComputerMoves);
    if (!c.OptionsChange) {
        EXPECT_EQ(w->FOptions, before);
    }
}

// With "e2e4" played it is Black's turn, which is the computer's by default. With no moves it is
// White's turn, so the computer stays still unless the dialog hands it White, as the last row
// does.
INSTANTIATE_TEST_SUITE_P(
    Closing, EngineAfterDialogTest,
    ::testing::Values(
        EngineCase{"CancelAlone", "e2e4", [](TfrmOptions& d) { d.btnCancel->click(); }, true,
                   false},
        EngineCase{"CloseBox", "e2e4", [](TfrmOptions& d) { d.close(); }, true, false},
        EngineCase{"Ok", "e2e4", [](TfrmOptions& d) { d.btnOK->click(); }, true, true},
        EngineCase{"CancelOnTheUsersTurn", "", [](TfrmOptions& d) { d.btnCancel->click(); }, false,
                   false},
        EngineCase{"PcPlaysWhiteMovesAtOnce", "",
                   [](TfrmOptions& d) {
                       d.chkWhitePC->setChecked(true);
                       d.seSearchDepth->lineEdit()->setText("3");
                       d.btnOK->click();
                   },
                   true, true}),
    [](const ::testing::TestParamInfo<EngineCase>& row) { return std::string(row.param.Name); });

TEST_F(OptionsTest, UnwritableProgramFolderFallsBackToTheUsersFolderAcrossARestart) {
    // The folder of the program cannot even be made here, so the file beside it can be neither
    // read nor written. The test does not rely on permissions, which would not stop a privileged
    // user.
    ProgramPath = UnderAFile("varnock");
    OpenMainWindow();
    // The user's folder is already chosen at start, before anything has been saved.
    EXPECT_EQ(w->ConfigFileName(), InUserFolder());
    RunOptions([&](TfrmOptions& d) {
        d.chkWhiteOnTop->setChecked(true);
        d.chkShowBorderLines->setChecked(false);
        d.seSearchDepth->lineEdit()->setText("5");
        d.btnOK->click();
    });
    // Falling back to the other folder is normal working and is not reported.
    EXPECT_TRUE(Errors.isEmpty());
    w->close();
    EXPECT_TRUE(Read(InUserFolder()).contains("\nSearchDepth=5\n"));

    // The program again, from the same place.
    w.reset();
    Trace.clear();
    // ProgramPath is unchanged, so this start has to find by itself the file that the first run
    // left in the user's folder.
    OpenMainWindow();
    EXPECT_EQ(w->FOptions.SearchDepth, 5);
    EXPECT_TRUE(w->FOptions.WhiteOnTop);
    EXPECT_FALSE(w->FOptions.ShowBorderLines);
    EXPECT_TRUE(w->sysChess->WhiteOnTop());
    EXPECT_FALSE(w->sysChess->BoardLines());
}

TEST_F(OptionsTest, FileIsReadWhereItIs) {
    // Written beside the program, which is writable: read from there even
    // when the user's folder has one too...
    Write(BesideProgram(), "[Options]\nSearchDepth=2\n");
    // Different depths tell which of the two files was read: 2 for the one beside the program, 7
    // for the user's.
    Write(InUserFolder(), "[Options]\nSearchDepth=7\n");
    OpenMainWindow();
    EXPECT_EQ(w->FOptions.SearchDepth, 2);
    // ...and from the user's folder when only that one has it.
    w.reset();
    // Removed after the first window is gone, so that nothing that window saves can put the file
    // back.
    QFile::remove(BesideProgram());
    OpenMainWindow();
    EXPECT_EQ(w->FOptions.SearchDepth, 7);
}

TEST_F(OptionsTest, FailedSaveAfterTheDialogIsReportedNamingTheFile) {
    // Both possible places now lie under the same regular file, so neither the first choice nor
    // the fallback can be written.
    ProgramPath = UnderAFile("varnock");
    UserConfigFolder = UnderAFile("config");
    OpenMainWindow();
    Trace.clear();
    RunOptions([](TfrmOptions& d) { d.btnCancel->click(); });
    EXPECT_EQ(Trace, (Calls{"dialog shown", "SaveConfig", "error"}));
    // ASSERT and not EXPECT, because the next line reads the first entry and must not run on an
    // empty list.
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(InUserFolder())) << Errors[0].toStdString();
    // At the program's close the same failure is ignored.
    EXPECT_TRUE(w->close());
    EXPECT_EQ(Errors.size(), 1);
}

TEST_F(OptionsTest, FailingSkinIsReportedByApplyAndIgnoredByOk) {
    // A skin whose light squares are no picture.
    Write(Home.filePath("Skins/Broken/Broken.vksf"), "[Skin]\nWhiteBMP=light.bmp\n");
    // The file exists but holds no picture, so the failure comes from reading it and not from a
    // missing file. The skin names it without a folder, and the message shows it was looked for
    // beside the skin.
    Write(Home.filePath("Skins/Broken/light.bmp"), "not a bitmap");
    OpenMainWindow();
    Trace.clear();
    RunOptions([&](TfrmOptions& d) {
        d.feSkin->SetFileName(Home.filePath("Skins/Broken/Broken.vksf"));
        d.chkWhiteOnTop->setChecked(true);
        d.btnApply->click();
        // Apply reports the skin once. OK then applies the same skin again, and the count after
        // the dialog must still be 1.
        EXPECT_EQ(Errors.size(), 1);
        d.btnOK->click();
    });
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_EQ(Errors[0],
              "Cannot read the bitmap \"" + Home.filePath("Skins/Broken/light.bmp") + "\"");
    // The skin does not keep the other options from the board; they are
    // stored and saved too.
    EXPECT_TRUE(w->sysChess->WhiteOnTop());
    EXPECT_TRUE(w->FOptions.WhiteOnTop);
    EXPECT_TRUE(Read(BesideProgram()).contains("Broken.vksf"));
}

// A configured skin whose bitmap cannot be read: every other option is in
// force at start, and the skin's problem is said once.
TEST_F(OptionsTest, UnreadableConfiguredSkinAtStartKeepsTheOtherOptions) {
    Write(Home.filePath("Skins/Broken/Broken.vksf"), "[Skin]\nWhiteBMP=light.bmp\n");
    Write(Home.filePath("Skins/Broken/light.bmp"), "not a bitmap");
    // Each option here is the opposite of its default or, for the depth, another number. One that
    // was dropped because of the skin would show its default below.
    Write(BesideProgram(), "[Options]\nSkin=" + Home.filePath("Skins/Broken/Broken.vksf").toUtf8() +
                               "\nWhiteOnTop=1\nShowCoOrd=0\nShowBorderLines=0\nSearchDepth=5\n"
                               "BlackPC=0\n");
    OpenMainWindow();
    EXPECT_TRUE(w->sysChess->WhiteOnTop());
    EXPECT_EQ(w->sysChess->DisplayCoords(), CoordSet{});
    EXPECT_FALSE(w->sysChess->BoardLines());
    EXPECT_EQ(w->sysChess->SearchDepth(), 5);
    EXPECT_FALSE(w->sysChess->ComputerPlaysBlack());
    // The message may come after OpenMainWindow has returned, so it is waited for. The short wait
    // that follows lets the event loop deliver a second one, should there be one, before they are
    // counted.
    ASSERT_TRUE(WaitFor([this] { return !Errors.isEmpty(); }, 5000));
    QTest::qWait(20);
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_EQ(Errors[0],
              "Cannot read the bitmap \"" + Home.filePath("Skins/Broken/light.bmp") + "\"");
}

// The "Games" page turns the question about a changed game on and off; a
// configuration without the key asks.
TEST_F(OptionsTest, GamesPageAsksAboutAChangedGame) {
    OpenMainWindow();
    EXPECT_TRUE(w->FOptions.AskSaveGame);
    RunOptions([](TfrmOptions& d) {
        // Found by type and object name, so the test also fails if the page loses the name
        // "tsGames".
        auto* page = d.pcMain->findChild<TOptionsGamesPage*>("tsGames");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(d.pcMain->tabText(d.pcMain->indexOf(page)), "&Games");
        EXPECT_TRUE(page->chkAskSaveGame->isChecked());
        page->chkAskSaveGame->setChecked(false);
        d.btnOK->click();
    });
    EXPECT_FALSE(w->FOptions.AskSaveGame);
    EXPECT_TRUE(Read(BesideProgram()).contains("\nAskSaveGame=0\n"));
    // Black is played by the computer by default. Taken from it, the single move below is not
    // answered and no search is running when the new game begins.
    w->sysChess->SetComputerPlaysBlack(false);
    Play("e2e4");
    w->btnNewClick();
    EXPECT_EQ(UnsavedPrompts, 0);
    // Shows that the new game did start; without this, no question asked could also mean that
    // nothing happened.
    EXPECT_EQ(w->sysChess->Position(), StartPosition);
}

// The skin does not exist, yet its name is stored. The file is read with the window still open, so
// the save belongs to the start and not to the close.
TEST_F(OptionsTest, SkinNamedOnTheCommandLineIsSavedAsTheConfiguredSkin) {
    OpenMainWindow({"/somewhere/missing.vksf"});
    EXPECT_TRUE(Read(BesideProgram()).contains("\nSkin=/somewhere/missing.vksf\n"));
}

// Where the skin picker starts, by what lies around the executable.
struct PickerCase {
    const char* Name;
    const char* Program;  // relative to Home
    const char* Folder;   // made before the dialog opens; "" for none
    const char* Expected; // the picker's start, relative to Home; "" for its default
};

void PrintTo(const PickerCase& c, std::ostream* os) {
    *os << c.Name;
}

class SkinPickerTest : public OptionsTest, public ::testing::WithParamInterface<PickerCase> {};

TEST_P(SkinPickerTest, StartsInTheSkinFolderAndWorksWithoutOne) {
    const PickerCase& c = GetParam();
    ProgramPath = Home.filePath(c.Program);
    // Makes the folder the program would be in but not the program itself.
    QDir(Home.path()).mkpath(QFileInfo(ProgramPath).path());
    // An empty string ends at its first character, so this skips the row without a folder. The
    // folder has to be there before the dialog looks for it.
    if (*c.Folder) QDir(Home.path()).mkpath(c.Folder);
    OpenMainWindow();
    QString started;
    RunOptions([&](TfrmOptions& d) {
        EXPECT_EQ(d.feSkin->InitialDir, *c.Expected ? Home.filePath(c.Expected) : QString());
        // Stands in for showing the file dialog, which would wait for a user. It notes the folder
        // the picker was set up with and answers with a chosen name.
        d.feSkin->RunDialog = [&](QFileDialog& dialog) {
            started = dialog.directory().absolutePath();
            return QStringLiteral("/chosen/Mine.vksf");
        };
        d.feSkin->Button()->click();
        EXPECT_EQ(d.feSkin->FileName(), QDir::toNativeSeparators("/chosen/Mine.vksf"));
        d.btnOK->click();
    });
    // Without a skin folder the picker opens at its own default, which depends on the
    // surroundings, so it is not compared.
    if (*c.Expected) {
        EXPECT_EQ(started, Home.filePath(c.Expected));
    }
    EXPECT_EQ(w->FOptions.Skin, QDir::toNativeSeparators("/chosen/Mine.vksf"));
}

// For a program in "usr/bin" the installed skins are found one folder up, in
// "share/varnock/Skins". With no skin folder at all, InitialDir stays empty and picking a file
// still works.
INSTANTIATE_TEST_SUITE_P(
    Folders, SkinPickerTest,
    ::testing::Values(PickerCase{"BesideTheProgram", "varnock", "Skins", "Skins"},
                      PickerCase{"Installed", "usr/bin/varnock", "usr/share/varnock/Skins",
                                 "usr/share/varnock/Skins"},
                      PickerCase{"BesideWinsOverInstalled", "usr/bin/varnock", "usr/bin/Skins",
                                 "usr/bin/Skins"},
                      PickerCase{"NoSkinFolder", "varnock", "", ""}),
    [](const ::testing::TestParamInfo<PickerCase>& row) { return std::string(row.param.Name); });

// Blanks around a number are ignored and a sign is allowed, but the whole text must be one number:
// "3x" gives 0, not 3. A number too large for an int also gives 0 and is not cut down to INT_MAX.
TEST(SpinEdit, TextThatIsNotAWholeNumberReadsAsZero) {
    TSpinEdit se;
    // clang-format off
    const std::vector<std::pair<const char*, int>> cases = {
        {"7", 7},       {"-3", -3}, {" 12 ", 12}, {"", 0},           {"-", 0},
        {"abc", 0},     {"3x", 0},  {"1.5", 0},   {"99999999999", 0}, {"2147483647", INT_MAX},
    };
    // clang-format on
    for (const auto& [text, value] : cases) {
        se.lineEdit()->setText(text);
        // The quotes make the empty text and the blanks visible in a failure message.
        EXPECT_EQ(se.Value(), value) << "'" << text << "'";
    }
}

// The steps to -1 and to 1001 go beyond the 0 to 99 that a plain QSpinBox starts with.
TEST(SpinEdit, StepsWithoutLimits) {
    TSpinEdit se;
    se.SetValue(0);
    se.stepBy(-1);
    EXPECT_EQ(se.Value(), -1);
    se.SetValue(1000);
    se.stepBy(1);
    EXPECT_EQ(se.Value(), 1001);
    se.SetValue(INT_MAX);
    // One more would overflow an int, so the value stays where it is.
    se.stepBy(1);
    EXPECT_EQ(se.Value(), INT_MAX);
    se.lineEdit()->setText("word");
    // The step starts from what Value() reads: "word" counts as 0, and one step up gives 1.
    se.stepBy(1);
    EXPECT_EQ(se.Value(), 1);
}

} // namespace
