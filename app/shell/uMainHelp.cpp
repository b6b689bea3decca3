// Help: the compiled help file beside the executable when there is one, else
// the HTML help shipped in the folder "help" of the data folder, in the
// desktop's browser or, when none starts, in a window of the program's own;
// and the About box.
#include "uMain.h"

#include "DataFolder.h"
#include "HelpFiles.h"
#include "NarrationTexts.h"
#include "uAbout.h"
#include "uHelpWindow.h"

#include <QFileInfo>
#include <QUrl>

QString TfrmMain::ProgramDataFolder() const {
    return DataFolder(ExecutablePath);
}

void TfrmMain::btnHelpClick() {
    for (const QString& file : HelpFiles(ExecutablePath)) {
        if (QFileInfo(file).isFile()) {
            if (OpenDocument(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()))) return;
            // No browser could be started: the HTML help in a window of our own.
            if (QFileInfo(HtmlHelpFile(ExecutablePath)).isFile()) {
                ShowHelpWindow();
                return;
            }
        }
    }
    ShowMsg(Narration::Translated(Narration::MsgHelpMissing));
}

void TfrmMain::ShowHelpWindow() {
    if (!FHelpWindow) {
        FHelpWindow = new TfrmHelp(this);
        if (OnHelpShowing) OnHelpShowing(*FHelpWindow);
    }
    FHelpWindow->ShowPage(HtmlHelpFile(ExecutablePath));
    FHelpWindow->show();
    FHelpWindow->raise();
    FHelpWindow->activateWindow();
}

void TfrmMain::ShowAbout() {
    TfrmAbout about(this);
    if (OnAboutShowing) OnAboutShowing(about);
    about.exec();
}
