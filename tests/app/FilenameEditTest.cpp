// The file-name edit: the browse button's hooks, the dialog it prepares, and
// what the edit keeps afterwards.
#include "FilenameEdit.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// What the dialog looked like when it ran.
struct SeenDialog {
    QString Dir;
    QStringList Filters;
    QFileDialog::AcceptMode Mode = QFileDialog::AcceptOpen;
    QString Title;
};

// Runs the edit without a real dialog: the three hooks write to Trace in the order they are
// called, and each test steers them through OpenDialog, Choice and AfterHook before it clicks.
class FilenameEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running without its scratch folder.
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir("Skins");
        edit.InitialDir = dir.filePath("Skins");
        edit.Filter = "Varnock Skin File (*.vksf)";
        // The edit asks through action whether to go on; false means the dialog must not run.
        edit.OnBeforeDialog = [this](TFilenameEdit*, QString& name, bool& action) {
            Trace.push_back("before " + name.toStdString());
            action = OpenDialog;
        };
        // Traces the name and action as the edit passed them, before AfterHook can change either.
        edit.OnAfterDialog = [this](TFilenameEdit*, QString& name, bool& action) {
            Trace.push_back("after " + name.toStdString() + (action ? " yes" : " no"));
            if (AfterHook) AfterHook(name, action);
        };
        // Takes the place of running the dialog, so no test blocks on a modal window. The dialog
        // is already prepared at this point, and its settings are copied because the tests look at
        // them after the click.
        edit.RunDialog = [this](QFileDialog& d) {
            Seen = {d.directory().absolutePath(), d.nameFilters(), d.acceptMode(), d.windowTitle()};
            Trace.push_back("dialog");
            return Choice;
        };
    }

    QTemporaryDir dir;
    TFilenameEdit edit;
    std::vector<std::string> Trace;
    SeenDialog Seen;
    bool OpenDialog = true;
    QString Choice; // the user's choice; empty for Cancel
    std::function<void(QString&, bool&)> AfterHook;
};

using Calls = std::vector<std::string>;

TEST_F(FilenameEditTest, ButtonRunsBeforeDialogAfterAndTakesTheChoice) {
    edit.SetFileName("old.vksf");
    Choice = dir.filePath("Skins/Blue.vksf");
    QTest::mouseClick(edit.Button(), Qt::LeftButton);
    EXPECT_EQ(Trace,
              (Calls{"before old.vksf", "dialog", "after " + Choice.toStdString() + " yes"}));
    // The hook gets the path as the dialog returned it, while the edit shows it with the
    // platform's separators.
    EXPECT_EQ(edit.FileName(), QDir::toNativeSeparators(Choice));
    EXPECT_EQ(Seen.Filters, QStringList{"Varnock Skin File (*.vksf)"});
    EXPECT_EQ(Seen.Mode, QFileDialog::AcceptOpen);
}

TEST_F(FilenameEditTest, CancelKeepsTheTextAndTellsTheHook) {
    edit.SetFileName("typed by hand.vksf");
    edit.DoClick();
    // On Cancel the after hook still runs, with the kept text as the name and action false.
    EXPECT_EQ(Trace, (Calls{"before typed by hand.vksf", "dialog", "after typed by hand.vksf no"}));
    EXPECT_EQ(edit.FileName(), "typed by hand.vksf");
}

TEST_F(FilenameEditTest, BeforeHookCanKeepTheDialogClosed) {
    OpenDialog = false;
    edit.DoClick();
    // The edit is empty, hence nothing after the blank. The single entry also shows that the after
    // hook is skipped when the dialog is.
    EXPECT_EQ(Trace, (Calls{"before "}));
}

TEST_F(FilenameEditTest, AfterHookCanChangeOrRefuseTheChoice) {
    Choice = "/chosen.vksf";
    AfterHook = [](QString& name, bool&) { name = "/changed.vksf"; };
    edit.DoClick();
    EXPECT_EQ(edit.FileName(), QDir::toNativeSeparators("/changed.vksf"));

    // Choice is still "/chosen.vksf", so a refusal that failed to hold would replace the text left
    // by the first click.
    AfterHook = [](QString&, bool& action) { action = false; };
    edit.DoClick();
    EXPECT_EQ(edit.FileName(), QDir::toNativeSeparators("/changed.vksf"));
}

TEST_F(FilenameEditTest, DialogStartsBesideTheFileNamedOrInTheInitialFolder) {
    QDir(dir.path()).mkdir("elsewhere");
    struct Case {
        QString Text;
        QString Dir;
    };
    // Choice stays empty, so every run is cancelled and only the starting folder matters. A named
    // file's folder is used if it exists, even when the file does not; a missing folder gives way
    // to InitialDir.
    const std::vector<Case> cases = {
        {"", edit.InitialDir},
        {dir.filePath("elsewhere/mine.vksf"), dir.filePath("elsewhere")},
        {dir.filePath("missing/mine.vksf"), edit.InitialDir},
    };
    for (const Case& c : cases) {
        edit.SetFileName(c.Text);
        edit.DoClick();
        EXPECT_EQ(Seen.Dir, QDir(c.Dir).absolutePath()) << c.Text.toStdString();
    }
}

TEST_F(FilenameEditTest, SaveKindAndTitleReachTheDialog) {
    edit.DialogKind = TFilenameEdit::TDialogKind::Save;
    edit.DialogTitle = "Save Skin";
    edit.DoClick();
    EXPECT_EQ(Seen.Mode, QFileDialog::AcceptSave);
    EXPECT_EQ(Seen.Title, "Save Skin");
}

TEST_F(FilenameEditTest, ChangeHookHearsTypingAndTheDialog) {
    int changes = 0;
    edit.OnChange = [&](TFilenameEdit* sender) {
        EXPECT_EQ(sender, &edit);
        ++changes;
    };
    QTest::keyClicks(edit.Edit(), "ab");
    // One call for each key typed.
    EXPECT_EQ(changes, 2);
    Choice = "/x.vksf";
    edit.DoClick();
    // Taking the dialog's choice replaces the whole text but counts as a single change: 2 + 1 = 3.
    EXPECT_EQ(changes, 3);
}

} // namespace
