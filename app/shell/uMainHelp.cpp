// Help: the compiled help file beside the executable when there is one, else
// the HTML help shipped in the folder "help" of the data folder.
#include "uMain.h"

#include "DataFolder.h"

#include "NarrationTexts.h"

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
            OpenDocument(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
            return;
        }
    }
    ShowMsg(Narration::Translated(Narration::MsgHelpMissing));
}
