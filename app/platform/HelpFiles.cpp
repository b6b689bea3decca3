#include "HelpFiles.h"

#include "DataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The executable's path without its extension.
QString WithoutExtension(const QString& path) {
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
}
} // namespace

QString HtmlHelpFile(const QString& executablePath) {
    return QDir(DataFolder(executablePath)).filePath("help/index.html");
}

QStringList HelpFiles(const QString& executablePath) {
    return {WithoutExtension(executablePath) + ".chm", HtmlHelpFile(executablePath)};
}
