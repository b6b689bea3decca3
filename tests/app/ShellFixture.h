#pragma once
// A main window driven headless: message windows close themselves, beeps and
// documents opened are recorded, and the file operations report their calls.

#include "TfrmMainProbe.h"
#include "uMSG.h"

#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The main window with its file operations recorded (and made to fail on demand).
class TRecordingMain : public TfrmMainProbe {
public:
    // The configuration goes to a folder of the window's own, never beside
    // the test program or to the user's real folder.
    TRecordingMain();

    std::vector<std::string>* Calls = nullptr;
    // Name of an operation that throws instead of running ("LoadSkin"...).
    std::string Failing;

    void LoadConfig() override;
    void SaveConfig() override;
    void ApplyOptions() override;
    void LoadGame(const QString& FileName) override;
    void SaveGame(const QString& FileName) override;
    void LoadSkin(const QString& FileName) override;

private:
    void Record(const std::string& call);
    QTemporaryDir FHome;
};

// What a message window looked like while it was shown.
struct ShownMessage {
    QString Text;
    QString Title;
    QSize Size;
    bool Modal = false;
    bool OnTop = false;
    QColor WindowColor;
    QColor TextColor;
    QString ButtonText;
    Qt::Alignment Alignment;
    bool WordWrap = false;
    QStringList LogLines; // the log window's lines at that moment
    QString StatusLine;   // what the status line said behind it
    qsizetype GameLogSize = 0;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds and shows the main window (running its first-show steps).
    void OpenMainWindow(const QStringList& commandLine = {});
    // The same, with the board quiet: no slides, the computer on neither side.
    void OpenQuietMainWindow();
    // "View Set Options", with the user's actions run while the dialog is up;
    // they must close it.
    void RunOptions(const std::function<void(TfrmOptions&)>& user);
    // Plays moves given as "e2e4 e7e5 ..." through the board's move execution.
    void Play(const char* moves);
    // The game as a saved PGN file holds it (the model's SavePgn).
    QString SavedPgn();
    // Sets a position from pieces placed as "Ke1 Pb7 kh5" (others empty).
    void SetPosition(const char* pieces, bool whiteToMove);

    // Square of a name like "e2".
    static Square Sq(const char* name);

    // The folder of the program and the user's configuration folder that
    // OpenMainWindow gives the window: fresh for each test, the same for
    // every window of a test, so a test can start the program again.
    QTemporaryDir Home;
    QString ProgramPath;
    QString UserConfigFolder;
    QString UserDataFolder;

    std::unique_ptr<TRecordingMain> w;
    std::vector<std::string> Trace; // calls, messages and beeps, in order
    std::vector<ShownMessage> Messages;
    std::vector<QUrl> Opened;
    QStringList Errors; // texts of the error box
    // Times the question about a changed game was asked; the fixture's user
    // answers it with UnsavedAnswer ("btnUnsavedDiscard" unless a test says).
    int UnsavedPrompts = 0;
    QString UnsavedAnswer = "btnUnsavedDiscard";
    // Times a kept game was offered back at the start, answered with
    // RecoveryAnswer ("btnRecoveryLater" unless a test says).
    int RecoveryOffers = 0;
    QString RecoveryAnswer = "btnRecoveryLater";
};

// Processes events until `done` holds or `ms` milliseconds have passed, but
// never less than 20 s: the ceiling only decides how long a failing test
// waits, and what is quick at rest can take seconds on a loaded machine.
bool WaitFor(const std::function<bool()>& done, int ms);

// Runs the user's actions on a modal dialog once it is up (from its showing
// hook); they must close it.
void RunOnceShown(QDialog& dialog, const std::function<void(QDialog&)>& user);
template <class TDialog>
void RunOnceShown(TDialog& dialog, const std::function<void(TDialog&)>& user) {
    RunOnceShown(static_cast<QDialog&>(dialog),
                 [user](QDialog& d) { user(static_cast<TDialog&>(d)); });
}
