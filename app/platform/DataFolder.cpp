/*
 * Picks the data folder by testing which folders exist around the executable.
 */
#include "DataFolder.h"

#include <QDir>
#include <QFileInfo>

QString DataFolder(const QString& executablePath) {
    const QDir beside = QFileInfo(executablePath).absoluteDir();
    if (beside.exists("help") || beside.exists("Skins")) return beside.path();
    const QString installed = beside.filePath("../share/varnock");
    // cleanPath folds the "..": "/usr/bin/../share/varnock" becomes "/usr/share/varnock".
    if (QFileInfo(installed).isDir()) return QDir::cleanPath(installed);
    return beside.path();
}
