/*
 * Runs the application's main window under test and answers its dialogs in place of a user.
 * OpenMainWindow builds the window, installs the hooks and shows it; each dialog hook then queues
 * a zero-delay timer, which fires once the dialog's own event loop runs and clicks a button there.
 * File operations, beeps, errors and messages all append to the one Trace vector, so a test can
 * check their order relative to each other.
 */
#include "ShellFixture.h"

#include "StatusLine.h"

#include "uLog.h"
#include "uOptions.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

// These paths serve a window a test builds directly; OpenMainWindow replaces them with the
// fixture's, which outlive a single window.
TRecordingMain::TRecordingMain() {
    ExecutablePath = FHome.filePath("varnock");
    UserConfigFolder = FHome.filePath("config");
    UserDataFolder = FHome.filePath("data");
}

void TRecordingMain::Record(const std::string& call) {
    if (Calls) Calls->push_back(call);
    // Matching is by prefix, so "LoadSkin" also catches "LoadSkin /a/b.vksf". An empty Failing is
    // a prefix of everything, hence the second test. The call is already recorded when this
    // throws, and the base operation never runs.
    if (call.rfind(Failing, 0) == 0 && !Failing.empty()) throw std::runtime_error(call + " failed");
}

void TRecordingMain::LoadConfig() {
    Record("LoadConfig");
    TfrmMain::LoadConfig();
}
void TRecordingMain::SaveConfig() {
    Record("SaveConfig");
    TfrmMain::SaveConfig();
}
void TRecordingMain::ApplyOptions() {
    Record("ApplyOptions");
    TfrmMain::ApplyOptions();
}
void TRecordingMain::LoadGame(const QString& FileName) {
    Record("LoadGame " + FileName.toStdString());
    TfrmMain::LoadGame(FileName);
}
void TRecordingMain::SaveGame(const QString& FileName) {
    Record("SaveGame " + FileName.toStdString());
    TfrmMain::SaveGame(FileName);
}
void TRecordingMain::LoadSkin(const QString& FileName) {
    Record("LoadSkin " + FileName.toStdString());
    TfrmMain::LoadSkin(FileName);
}

bool WaitFor(const std::function<bool()>& done, int ms) {
    ms = std::max(ms, 20000);
    QElapsedTimer t;
    t.start();
    // The condition is tested before the clock, so one that already holds returns true without
    // processing events.
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QTest::qWait(5);
    }
    return true;
}

void ShellTest::SetUp() {
    ProgramPath = Home.filePath("varnock");
    UserConfigFolder = Home.filePath("config");
    UserDataFolder = Home.filePath("data");
    // These settings live outside Home, so a fresh temporary folder alone would not keep one
    // test's values from the next.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Hollowfen", "Games").clear();
}

void ShellTest::TearDown() {
    if (w) {
        w->sysChess->StopThinking();
        // The window's hooks capture the fixture and its Calls points at Trace. Trace is declared
        // after w and would be destroyed first, so the window has to go here.
        w.reset();
    }
}

void ShellTest::OpenQuietMainWindow() {
    OpenMainWindow();
    w->sysChess->SetAnimateMoves(false);
    w->sysChess->SetComputerPlaysBlack(false);
    w->sysChess->SetComputerPlaysWhite(false);
}

void ShellTest::RunOptions(const std::function<void(TfrmOptions&)>& user) {
    // The hook stays on the window after this returns, so it holds its own copy of the actions.
    w->OnOptionsShowing = [this, user](TfrmOptions& d) {
        Trace.push_back("dialog shown");
        RunOnceShown(d, user);
    };
    w->btnOptions->click();
}

void RunOnceShown(QDialog& dialog, const std::function<void(QDialog&)>& user) {
    QTimer::singleShot(0, &dialog, [&dialog, user] {
        user(dialog);
        // A dialog still open would keep its modal loop running and hang the test, so it is failed
        // and closed.
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog was left open";
            dialog.reject();
        }
    });
}

void ShellTest::OpenMainWindow(const QStringList& commandLine) {
    w = std::make_unique<TRecordingMain>();
    w->Calls = &Trace;
    w->CommandLine = commandLine;
    w->ExecutablePath = ProgramPath;
    w->UserConfigFolder = UserConfigFolder;
    w->UserDataFolder = UserDataFolder;
    w->Beep = [this] { Trace.push_back("beep"); };
    w->OpenDocument = [this](const QUrl& url) {
        Opened.push_back(url);
        return true;
    };
    w->ShowError = [this](const QString& text) {
        Errors.push_back(text);
        Trace.push_back("error");
    };
    w->OnMessageShowing = [this](TfrmMSG& m) {
        ShownMessage s;
        s.Text = m.Text();
        s.Title = m.windowTitle();
        s.Size = m.size();
        s.Modal = m.isModal();
        s.OnTop = m.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        s.WindowColor = m.palette().color(QPalette::Window);
        s.TextColor = m.lblMsg->palette().color(QPalette::WindowText);
        s.ButtonText = m.btnOk->text();
        s.Alignment = m.lblMsg->alignment();
        s.WordWrap = m.lblMsg->wordWrap();
        s.LogLines = w->LogWindow()->Lines();
        if (auto* line = w->findChild<TStatusLine*>("lblStatus")) s.StatusLine = line->Text();
        s.GameLogSize = w->GameLog.size();
        Messages.push_back(s);
        Trace.push_back("msg " + s.Text.toStdString());
        // The user reads the message and presses OK.
        QTimer::singleShot(0, &m, [&m] { m.btnOk->click(); });
    };
    w->OnUnsavedShowing = [this](QMessageBox& box) {
        ++UnsavedPrompts;
        QTimer::singleShot(0, &box, [this, &box] {
            if (auto* b = box.findChild<QAbstractButton*>(UnsavedAnswer)) b->click();
        });
    };
    w->OnRecoveryShowing = [this](QMessageBox& box) {
        ++RecoveryOffers;
        QTimer::singleShot(0, &box, [this, &box] {
            if (auto* b = box.findChild<QAbstractButton*>(RecoveryAnswer)) b->click();
        });
    };
    // Showing runs LoadConfig and ApplyOptions, so the hooks and paths must be in place by now.
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
}

Square ShellTest::Sq(const char* name) {
    // "e2" becomes file 5, rank 2.
    return TChessRules::SquareOf(name[0] - 'a' + 1, name[1] - '0');
}

void ShellTest::Play(const char* moves) {
    std::string all(moves);
    size_t i = 0;
    while (i < all.size()) {
        while (i < all.size() && all[i] == ' ')
            ++i;
        // Fewer than four characters left cannot be a move and end the loop.
        if (i + 4 > all.size()) break;
        const std::string m = all.substr(i, 4);
        ASSERT_TRUE(w->sysChess->MakeMove(Sq(m.c_str()), Sq(m.c_str() + 2))) << "move " << m;
        i += 4;
    }
}

QString ShellTest::SavedPgn() {
    // Removed on return, after the file declared below it has closed.
    QTemporaryDir dir;
    const QString file = dir.path() + "/saved.pgn";
    w->Game().SavePgn(file);
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return QString::fromUtf8(f.readAll());
}

void ShellTest::SetPosition(const char* pieces, bool whiteToMove) {
    std::string board(64, ' ');
    std::string all(pieces);
    // Entries are exactly four characters apart: in "Ke1 Pb7", K is read at 0 and P at 4. The
    // bound needs only three, so the last entry takes no trailing space.
    for (size_t i = 0; i + 3 <= all.size(); i += 4)
        board[size_t(Ord(Sq(all.c_str() + i + 1))) - 1] = all[i];
    w->sysChess->SetPosition(board);
    w->sysChess->SetWhiteToMove(whiteToMove);
}
