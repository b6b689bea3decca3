// The help files looked for, by where the executable lies: no window.
#include "HelpFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The first of the help files that is there, relative to `dir`; empty for none.
QString FirstThere(const QTemporaryDir& dir, const QString& executable) {
    for (const QString& file : HelpFiles(dir.filePath(executable)))
        if (QFileInfo(file).isFile()) return QDir(dir.path()).relativeFilePath(file);
    return {};
}

TEST(HelpFiles, TheCompiledHelpComesFirstThenTheHtmlHelpOfTheDataFolder) {
    const struct {
        const char* Name;
        const char* Executable;
        std::vector<const char*> Files;
        const char* Found;
    } cases[] = {
        {"compiled first", "varnock", {"varnock.chm", "help/index.html"}, "varnock.chm"},
        {"extension replaced", "varnock.exe", {"varnock.chm"}, "varnock.chm"},
        {"html without compiled help", "varnock", {"help/index.html"}, "help/index.html"},
        {"installed under share",
         "bin/varnock",
         {"bin/varnock", "share/varnock/help/index.html"},
         "share/varnock/help/index.html"},
        {"none at all", "varnock", {"help/other.html", "varnock.txt"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const char* relative : c.Files) {
            const QString path = dir.filePath(relative);
            QDir().mkpath(QFileInfo(path).path());
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(FirstThere(dir, c.Executable).toStdString(), c.Found);
    }
}

TEST(HelpFiles, TheHtmlHelpIsTheDataFoldersFirstPage) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("help"));
    EXPECT_EQ(HtmlHelpFile(dir.filePath("varnock")), dir.filePath("help/index.html"));
    EXPECT_EQ(HelpFiles(dir.filePath("varnock")).last(), dir.filePath("help/index.html"));
}

} // namespace
