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

QString HtmlHelpFile(const QString& executablePath, const QLocale& locale) {
    const QDir help(QDir(DataFolder(executablePath)).filePath("help"));
    // The English pages stand at the top; another language in a folder
    // named by its code.
    if (locale.language() != QLocale::English && locale.language() != QLocale::C) {
        const QString own =
            help.filePath(QLocale::languageToCode(locale.language()) + "/index.html");
        if (QFileInfo(own).isFile()) return own;
    }
    return help.filePath("index.html");
}

QStringList HelpFiles(const QString& executablePath, const QLocale& locale) {
    return {WithoutExtension(executablePath) + ".chm", HtmlHelpFile(executablePath, locale)};
}
