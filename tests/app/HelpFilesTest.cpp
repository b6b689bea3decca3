// The help files looked for, by where the executable lies: no window.
#include "HelpFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The first of the help files that is there for a window in `locale`'s
// language, relative to `dir`; empty for none.
QString FirstThere(const QTemporaryDir& dir, const QString& executable, const QLocale& locale) {
    // HelpFiles lists its candidates in order of preference, so the first one that exists decides.
    // isFile() is false for a missing path and for a folder of that name. The answer is made
    // relative because the temporary folder has a different name at each run.
    for (const QString& file : HelpFiles(dir.filePath(executable), locale))
        if (QFileInfo(file).isFile()) return QDir(dir.path()).relativeFilePath(file);
    return {};
}

// Each row lays out files in a folder of its own and names the one that must be picked, so a new
// rule for the search needs only a new row.
TEST(HelpFiles, TheCompiledHelpComesFirstThenTheHtmlHelpOfTheDataFolderInTheWindowsLanguage) {
    const struct {
        const char* Name;
        const char* Executable;
        // Only the presence of these files counts: they are created empty, and their order here
        // does not matter.
        std::vector<const char*> Files;
        const char* Found;
        // A row that stops after Found gets this default, so only rows about another language name
        // a locale.
        const char* Locale = "en_US";
    } cases[] = {
        {"compiled first", "varnock", {"varnock.chm", "help/index.html"}, "varnock.chm"},
        {"extension replaced", "varnock.exe", {"varnock.chm"}, "varnock.chm"},
        {"html without compiled help", "varnock", {"help/index.html"}, "help/index.html"},
        {"installed under share",
         "bin/varnock",
         {"bin/varnock", "share/varnock/help/index.html"},
         "share/varnock/help/index.html"},
        {"none at all", "varnock", {"help/other.html", "varnock.txt"}, ""},
        {"german window, german pages",
         "varnock",
         {"help/index.html", "help/de/index.html"},
         "help/de/index.html",
         "de_DE"},
        {"german of another country",
         "bin/varnock",
         {"bin/varnock", "share/varnock/help/index.html", "share/varnock/help/de/index.html"},
         "share/varnock/help/de/index.html",
         "de_AT"},
        {"german window without german pages",
         "varnock",
         {"help/index.html"},
         "help/index.html",
         "de_DE"},
        {"a language the help lacks",
         "varnock",
         {"help/index.html", "help/de/index.html"},
         "help/index.html",
         "fr_FR"},
        {"english window beside german pages",
         "varnock",
         {"help/index.html", "help/de/index.html"},
         "help/index.html",
         "en_GB"},
        {"the C locale",
         "varnock",
         {"help/index.html", "help/de/index.html"},
         "help/index.html",
         "C"},
        {"compiled help first in german too",
         "varnock",
         {"varnock.chm", "help/de/index.html"},
         "varnock.chm",
         "de_DE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new folder for each row, removed at the end of the round: a file left from one row
        // would otherwise be found in the next.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const char* relative : c.Files) {
            const QString path = dir.filePath(relative);
            // QFile creates the file but not its folders, so without this the open below would
            // fail for "share/varnock/help/index.html".
            QDir().mkpath(QFileInfo(path).path());
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // With nothing found the null QString becomes "", which is what the row "none at all"
        // expects.
        EXPECT_EQ(FirstThere(dir, c.Executable, QLocale(c.Locale)).toStdString(), c.Found);
    }
}

// Only the help folder is made here, without a page in it, so both checks are about the path that
// is named and not about a file that exists.
TEST(HelpFiles, TheHtmlHelpIsTheDataFoldersFirstPage) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("help"));
    const QLocale english("en_US");
    EXPECT_EQ(HtmlHelpFile(dir.filePath("varnock"), english), dir.filePath("help/index.html"));
    // The page also closes the list of candidates, after the compiled help, as the last resort.
    EXPECT_EQ(HelpFiles(dir.filePath("varnock"), english).last(), dir.filePath("help/index.html"));
}

} // namespace
