// Help: the compiled help file beside the executable when there is one, else
// the HTML help shipped in the folder "help" of the data folder, in the
// desktop's browser or, when none starts, in a window of the program's own;
// and the About box.
#include "uMain.h"

#include "DataFolder.h"

#include "NarrationTexts.h"
#include "uAbout.h"
#include "uHelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {
// The executable's path without its extension.
QString WithoutExtension(const QString& path) {
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
}
} // namespace

QString TfrmMain::HelpFileName() const {
    return WithoutExtension(ExecutablePath) + ".chm";
}

QString TfrmMain::ProgramDataFolder() const {
    return DataFolder(ExecutablePath);
}

QString TfrmMain::HtmlHelpFileName() const {
    return QDir(ProgramDataFolder()).filePath("help/index.html");
}

void TfrmMain::btnHelpClick() {
    for (const QString& file : {HelpFileName(), HtmlHelpFileName()}) {
        if (QFileInfo(file).isFile()) {
            if (OpenDocument(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()))) return;
            // No browser could be started: the HTML help in a window of our own.
            if (QFileInfo(HtmlHelpFileName()).isFile()) {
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
    FHelpWindow->ShowPage(HtmlHelpFileName());
    FHelpWindow->show();
    FHelpWindow->raise();
    FHelpWindow->activateWindow();
}

void TfrmMain::ShowAbout() {
    TfrmAbout about(this);
    if (OnAboutShowing) OnAboutShowing(about);
    about.exec();
}
