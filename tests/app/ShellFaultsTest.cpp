// The shell keeps what the user has: a changed game is not thrown away
// without a question, a file that is no game file leaves the game alone, the
// game dialogs keep their own folder, a skin named on the command line is
// kept whole and a PGN named there is opened, and the log window opens beside
// the main window.
#include "ShellFixture.h"

#include "uLog.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ShellFaultsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        OpenQuietMainWindow();
        w->RunFileDialog = [this](QFileDialog& d) {
            DialogFolders << QDir(d.directory()).absolutePath();
            return Chosen;
        };
        Trace.clear();
    }
    QString Path(const QString& name) const { return Home.filePath(name); }

    QString Chosen; // the file picked in the next game dialog; empty: Cancel
    QStringList DialogFolders;
};

// --- A changed game is not thrown away by a slip ---

enum class Command { New, Open, Close };

struct UnsavedCase {
    const char* Name;
    Command Do;
    const char* Answer; // the button the user presses
    const char* Chosen; // the file then picked in a game dialog ("" cancels)
    bool GameKept;      // the game on the board afterwards is the changed one
    bool Saved;         // the game was written to "saved.vkgame"
};

const UnsavedCase kUnsavedCases[] = {
    {"NewDiscard", Command::New, "btnUnsavedDiscard", "", false, false},
    {"NewCancel", Command::New, "btnUnsavedCancel", "", true, false},
    {"NewSave", Command::New, "btnUnsavedSave", "saved.vkgame", false, true},
    {"NewSaveCancelled", Command::New, "btnUnsavedSave", "", true, false},
    {"OpenCancel", Command::Open, "btnUnsavedCancel", "other.vkgame", true, false},
    {"OpenDiscard", Command::Open, "btnUnsavedDiscard", "other.vkgame", false, false},
    {"CloseCancel", Command::Close, "btnUnsavedCancel", "", true, false},
    {"CloseSave", Command::Close, "btnUnsavedSave", "saved.vkgame", true, true},
};

class UnsavedGameTest : public ShellFaultsTest, public testing::WithParamInterface<UnsavedCase> {};

TEST_P(UnsavedGameTest, AskedBeforeTheGameGoes) {
    const UnsavedCase& c = GetParam();
    WriteFile(Path("other.vkgame"), "[Save]\nPosition=init\n");
    Play("e2e4 e7e5");
    const std::string changed = w->sysChess->Position();
    UnsavedAnswer = c.Answer;
    Chosen = c.Chosen[0] ? Path(c.Chosen) : QString();
    bool closed = false;
    switch (c.Do) {
    case Command::New:
        QTest::mouseClick(w->btnNew, Qt::LeftButton);
        break;
    case Command::Open:
        QTest::mouseClick(w->btnOpen, Qt::LeftButton);
        break;
    case Command::Close:
        closed = w->close();
        break;
    }
    EXPECT_EQ(UnsavedPrompts, 1);
    EXPECT_EQ(QFileInfo::exists(Path("saved.vkgame")), c.Saved);
    if (c.Saved) {
        EXPECT_TRUE(ReadFile(Path("saved.vkgame")).contains("1=White E2 to E4"));
    }
    if (c.Do == Command::Close) {
        EXPECT_EQ(closed, std::string(c.Answer) != "btnUnsavedCancel");
    } else {
        EXPECT_EQ(w->sysChess->Position() == changed, c.GameKept);
    }
    // Nothing changed since: nothing to ask about.
    if (c.GameKept && !c.Saved) return;
    UnsavedPrompts = 0;
    Chosen.clear();
    w->btnNewClick();
    EXPECT_EQ(UnsavedPrompts, 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, UnsavedGameTest, testing::ValuesIn(kUnsavedCases),
                         [](const testing::TestParamInfo<UnsavedCase>& p) {
                             return std::string(p.param.Name);
                         });

TEST_F(ShellFaultsTest, UnsavedQuestionByKeyboardAndNeverAgain) {
    Play("e2e4");
    // The box as the user sees it: Save… first, Esc cancels.
    w->OnUnsavedShowing = [this](QMessageBox& box) {
        ++UnsavedPrompts;
        QTimer::singleShot(0, &box, [&box] {
            EXPECT_EQ(box.defaultButton()->objectName(), "btnUnsavedSave");
            QTest::keyClick(&box, Qt::Key_Escape);
        });
    };
    w->btnNewClick();
    EXPECT_EQ(UnsavedPrompts, 1);
    EXPECT_NE(w->sysChess->Position(), StartPosition);
    // "Don't ask again" ticked, then Discard: kept in the options at once.
    w->OnUnsavedShowing = [this](QMessageBox& box) {
        ++UnsavedPrompts;
        QTimer::singleShot(0, &box, [&box] {
            box.findChild<QCheckBox*>("chkUnsavedDontAsk")->setChecked(true);
            box.findChild<QAbstractButton*>("btnUnsavedDiscard")->click();
        });
    };
    w->btnNewClick();
    EXPECT_EQ(UnsavedPrompts, 2);
    EXPECT_EQ(w->sysChess->Position(), StartPosition);
    EXPECT_FALSE(w->FOptions.AskSaveGame);
    EXPECT_TRUE(ReadFile(w->ConfigFileName()).contains("\nAskSaveGame=0\n"));
    Play("e2e4");
    w->btnNewClick();
    EXPECT_EQ(UnsavedPrompts, 2);
    EXPECT_EQ(w->sysChess->Position(), StartPosition);
}

// --- Files ---

TEST_F(ShellFaultsTest, AFileThatIsNoGameFileLeavesTheGame) {
    QByteArray binary(200 * 1024, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char(i * 31 % 251);
    WriteFile(Path("empty.vkgame"), "");
    WriteFile(Path("binary.vkgame"), binary);
    Play("e2e4 e7e5");
    const std::string position = w->sysChess->Position();
    const QStringList log = w->GameLog;
    w->FOptions.AskSaveGame = false;
    for (const char* name : {"empty.vkgame", "binary.vkgame"}) {
        Errors.clear();
        Chosen = Path(name);
        QTest::mouseClick(w->btnOpen, Qt::LeftButton);
        ASSERT_EQ(Errors.size(), 1) << name;
        EXPECT_TRUE(Errors[0].contains("is not a game file")) << Errors[0].toStdString();
        EXPECT_EQ(w->sysChess->Position(), position);
        EXPECT_EQ(w->GameLog, log);
        EXPECT_EQ(w->LogWindow()->Lines(), log);
    }
}

TEST_F(ShellFaultsTest, GameDialogsKeepTheirOwnFolder) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString first = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    // Another dialog of the program (a skin picker) visits the skins.
    QDir().mkpath(Path("Skins/Walnut"));
    {
        QFileDialog skins(nullptr, "Skin", Path("Skins/Walnut"));
        skins.setDirectory(Path("Skins/Walnut"));
    }
    w->btnOpenClick();
    w->btnSaveClick();
    EXPECT_EQ(DialogFolders, (QStringList{QDir(first).absolutePath(), QDir(first).absolutePath()}));
    // A game saved into a folder: both dialogs start there from now on, also
    // after the next start.
    QDir().mkpath(Path("games"));
    Chosen = Path("games/g.vkgame");
    w->btnSaveClick();
    Chosen.clear();
    DialogFolders.clear();
    w->btnOpenClick();
    EXPECT_EQ(DialogFolders, QStringList{Path("games")});
    ASSERT_TRUE(w->close());
    OpenMainWindow();
    w->RunFileDialog = [this](QFileDialog& d) {
        DialogFolders << QDir(d.directory()).absolutePath();
        return QString();
    };
    DialogFolders.clear();
    w->btnSaveClick();
    EXPECT_EQ(DialogFolders, QStringList{Path("games")});
}

// --- The command line ---

TEST_F(ShellFaultsTest, RelativeSkinOnTheCommandLineIsKeptWhole) {
    ASSERT_TRUE(w->close());
    const QString before = QDir::currentPath();
    QDir().mkpath(Path("app/Skins/Walnut"));
    WriteFile(Path("app/Skins/Walnut/Walnut.vksf"), "[MainF]\nRed=10\n");
    ASSERT_TRUE(QDir::setCurrent(Home.path()));
    OpenMainWindow({"app/Skins/Walnut/Walnut.vksf"});
    QDir::setCurrent(before);
    EXPECT_EQ(w->FOptions.Skin, Path("app/Skins/Walnut/Walnut.vksf"));
    EXPECT_TRUE(ReadFile(w->ConfigFileName())
                    .contains("\nSkin=" + Path("app/Skins/Walnut/Walnut.vksf").toUtf8() + "\n"));
}

TEST_F(ShellFaultsTest, PgnOnTheCommandLineIsOpened) {
    ASSERT_TRUE(w->close());
    WriteFile(Path("game.pgn"), "[White \"Ann\"]\n\n1. e4 e5 2. Nf3 *\n");
    OpenMainWindow({Path("game.pgn")});
    EXPECT_EQ(w->GameRecord().Moves().size(), 3u);
    EXPECT_EQ(w->sysChess->PieceAt(Square::F3), 'N');
    EXPECT_EQ(w->GameLog.size(), 3);
    EXPECT_FALSE(w->Game().GameChanged());
}

// --- The log window ---

TEST_F(ShellFaultsTest, LogWindowFirstOpensBesideTheMainWindow) {
    w->ScreenArea = [](QPoint) { return QRect(0, 0, 1920, 1080); };
    w->move(20, 10);
    QTest::mouseClick(w->btnLog, Qt::LeftButton);
    TfrmLog* log = w->LogWindow();
    ASSERT_TRUE(log->isVisible());
    const QRect main = w->frameGeometry();
    EXPECT_FALSE(log->frameGeometry().intersects(main));
    EXPECT_EQ(log->frameGeometry().left(), main.right() + 1);
    EXPECT_EQ(log->frameGeometry().top(), main.top());
    // Not above every window: the file dialogs stay visible.
    EXPECT_FALSE(log->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The move list widens the window: the log window moves out of its way.
    QTest::mouseClick(w->btnMoves, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return w->frameGeometry().width() > main.width(); }, 2000));
    ASSERT_TRUE(
        WaitFor([&] { return !log->frameGeometry().intersects(w->frameGeometry()); }, 2000));
    EXPECT_EQ(log->frameGeometry().left(), w->frameGeometry().right() + 1);
}

} // namespace
