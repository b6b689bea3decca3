// Made to end by a signal: no question, the changed game kept in the user's
// data folder, and offered back at the next start.
#include "ShellFixture.h"

#include "CloseOnSignal.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>

#include <csignal>

namespace {

class RecoveryTest : public ShellTest {
protected:
    // The window, 1. e4 e5 played: a changed game.
    void OpenWithChangedGame() {
        OpenQuietMainWindow();
        Play("e2e4 e7e5");
        ASSERT_TRUE(w->Game().GameChanged());
    }
    // Raises the signal and waits until the program's handler has run.
    void EndBy(int signal) {
        bool ended = false;
        OnTerminationSignals([&] {
            w->EndOnSignal();
            ended = true;
        });
        ::raise(signal);
        ASSERT_TRUE(WaitFor([&] { return ended; }, 20000));
    }
    QString Kept() const { return QDir(UserDataFolder).filePath("recovery.vkgame"); }
};

TEST_F(RecoveryTest, ASignalKeepsTheChangedGameWithoutAQuestion) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        QFile::remove(Kept());
        OpenWithChangedGame();
        EndBy(signal);
        EXPECT_EQ(UnsavedPrompts, 0) << "signal " << signal;
        EXPECT_TRUE(QFileInfo(Kept()).isFile()) << "signal " << signal;
        // As a close would: the options are saved too.
        EXPECT_TRUE(QFileInfo(w->ConfigFileName()).isFile()) << "signal " << signal;
        w.reset();
    }
}

TEST_F(RecoveryTest, AnUnchangedGameLeavesNothing) {
    OpenQuietMainWindow();
    EndBy(SIGTERM);
    EXPECT_FALSE(QFileInfo::exists(Kept()));
}

TEST_F(RecoveryTest, TheNextStartOffersTheKeptGameBack) {
    struct Case {
        const char* Answer;
        bool Restored;
        bool FileStays;
    };
    const Case cases[] = {
        {"btnRecoveryBack", true, false},
        {"btnRecoveryDiscard", false, false},
        {"btnRecoveryLater", false, true},
    };
    for (const Case& c : cases) {
        OpenWithChangedGame();
        EndBy(SIGTERM);
        w.reset();
        ASSERT_TRUE(QFileInfo(Kept()).isFile());

        RecoveryOffers = 0;
        RecoveryAnswer = c.Answer;
        OpenMainWindow();
        ASSERT_TRUE(WaitFor([&] { return RecoveryOffers == 1; }, 20000)) << c.Answer;
        // Answered: the offer's window is gone once its answer is carried out.
        ASSERT_TRUE(WaitFor([&] { return !w->findChild<QMessageBox*>("dlgRecovery"); }, 20000));
        EXPECT_EQ(w->sysChess->PieceAt(Sq("e4")) == 'P', c.Restored) << c.Answer;
        EXPECT_EQ(w->sysChess->PieceAt(Sq("e5")) == 'p', c.Restored) << c.Answer;
        // A game brought back is still unsaved: closing it asks.
        EXPECT_EQ(w->Game().GameChanged(), c.Restored) << c.Answer;
        EXPECT_EQ(QFileInfo::exists(Kept()), c.FileStays) << c.Answer;
        w.reset();
        QFile::remove(Kept());
    }
}

TEST_F(RecoveryTest, TheCloseButtonStillAsks) {
    OpenWithChangedGame();
    UnsavedAnswer = "btnUnsavedCancel";
    EXPECT_FALSE(w->close());
    EXPECT_EQ(UnsavedPrompts, 1);
    EXPECT_FALSE(QFileInfo::exists(Kept()));
}

} // namespace
