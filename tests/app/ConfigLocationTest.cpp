// Where the options file is written and read, by the program's layout: an
// installed program uses the user's folder only, any other copy its own.
#include "ConfigLocation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case {
    const char* name;
    std::vector<const char*> folders; // made under the scratch root
    std::vector<const char*> files;   // made (empty) under the scratch root
    const char* executable;           // relative to the root
    qsizetype maxNameBytes;
    const char* written; // relative to the root
    const char* read;
};

// A limit every scratch name fits.
constexpr qsizetype Long = 4096;

// The user's configuration folder is root/home/config in every case.
// clang-format off
const Case Cases[] = {
    {"build folder with help", {"bin/help"}, {}, "bin/varnock", Long,
     "bin/varnock.cfg", "bin/varnock.cfg"},
    {"portable copy with skins, the user's file only", {"bin/Skins"}, {"home/config/varnock.cfg"},
     "bin/varnock", Long, "bin/varnock.cfg", "home/config/varnock.cfg"},
    {"portable copy with both files", {"bin/help"}, {"bin/varnock.cfg", "home/config/varnock.cfg"},
     "bin/varnock", Long, "bin/varnock.cfg", "bin/varnock.cfg"},
    {"lone executable with its file", {}, {"bin/varnock.cfg"}, "bin/varnock", Long,
     "bin/varnock.cfg", "bin/varnock.cfg"},
    {"lone executable", {"bin"}, {}, "bin/varnock", Long, "bin/varnock.cfg", "bin/varnock.cfg"},
    {"extension replaced", {"bin/help"}, {}, "bin/varnock.exe", Long, "bin/varnock.cfg",
     "bin/varnock.cfg"},
    {"installed", {"bin", "share/varnock/Skins"}, {}, "bin/varnock", Long,
     "home/config/varnock.cfg", "home/config/varnock.cfg"},
    {"installed under games", {"games", "share/varnock/help"}, {}, "games/varnock", Long,
     "home/config/varnock.cfg", "home/config/varnock.cfg"},
    {"installed, a file left beside it is not read", {"share/varnock/help"}, {"bin/varnock.cfg"},
     "bin/varnock", Long, "home/config/varnock.cfg", "home/config/varnock.cfg"},
    {"data beside wins over share", {"bin/help", "share/varnock/help"}, {}, "bin/varnock", Long,
     "bin/varnock.cfg", "bin/varnock.cfg"},
    {"portable, its folder is a file", {}, {"bin"}, "bin/varnock", Long,
     "home/config/varnock.cfg", "home/config/varnock.cfg"},
    {"portable, the name too long for the file unit", {"bin/help"}, {"bin/varnock.cfg"},
     "bin/varnock", 8, "home/config/varnock.cfg", "home/config/varnock.cfg"},
};
// clang-format on

TEST(ConfigLocationTest, WrittenAndReadByLayout) {
    for (const Case& c : Cases) {
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QDir r(root.path());
        for (const char* folder : c.folders)
            ASSERT_TRUE(r.mkpath(folder)) << c.name;
        for (const char* file : c.files) {
            ASSERT_TRUE(r.mkpath(QFileInfo(r.filePath(file)).path())) << c.name;
            QFile f(r.filePath(file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << c.name;
        }
        const QString exe = r.filePath(c.executable);
        const QString user = r.filePath("home/config");
        EXPECT_EQ(ConfigFileToWrite(exe, user, c.maxNameBytes), r.filePath(c.written)) << c.name;
        EXPECT_EQ(ConfigFileToRead(exe, user, c.maxNameBytes), r.filePath(c.read)) << c.name;
    }
}

TEST(ConfigLocationTest, InstalledIsDecidedByTheDataNotByPermissions) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir r(root.path());
    ASSERT_TRUE(r.mkpath("bin"));
    EXPECT_FALSE(IsInstalledProgram(r.filePath("bin/varnock")));
    ASSERT_TRUE(r.mkpath("share/varnock/Skins"));
    EXPECT_TRUE(IsInstalledProgram(r.filePath("bin/varnock")));
    // The program's folder stays writable: the installed layout alone decides.
    EXPECT_TRUE(QFileInfo(r.filePath("bin")).isWritable());
    EXPECT_EQ(ConfigFileToWrite(r.filePath("bin/varnock"), r.filePath("cfg"), Long),
              r.filePath("cfg/varnock.cfg"));
}

} // namespace
