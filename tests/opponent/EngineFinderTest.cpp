// The engines offered in the options: the game's own first, then the known
// names found on the search path, each program once.
#include "EngineFinder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QString MakeFile(const QString& folder, const QString& name, bool executable) {
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) p |= QFile::ExeOwner;
    f.setPermissions(p);
    return QFileInfo(path).canonicalFilePath();
}

TEST(EngineFinder, OwnEngineFirstThenKnownNamesOnThePath) {
    QTemporaryDir dir;
    const QString bin = dir.filePath("bin");
    const QString path1 = dir.filePath("path1");
    const QString path2 = dir.filePath("path2");
    const QString own = MakeFile(bin, "varnock-uci", true);
    const QString stockfish = MakeFile(path1, "stockfish", true);
    MakeFile(path2, "stockfish", true);          // later on the path: not taken
    MakeFile(path1, "fruit", false);             // not executable
    MakeFile(path2, "some-other-program", true); // not a known engine
    const auto found = FindEngines(bin, {path1, path2});
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found[0], (TEngineChoice{"varnock-uci", own}));
    EXPECT_EQ(found[1], (TEngineChoice{"stockfish", stockfish}));
    for (const TEngineChoice& c : found) {
        EXPECT_NE(c.Name, "fruit");
        EXPECT_NE(c.Name, "some-other-program");
    }
}

// Each known engine by the name its Debian package installs it under.
TEST(EngineFinder, DebiansEngineNamesAreKnown) {
    QTemporaryDir dir;
    const QString games = dir.filePath("games");
    for (const char* name : {"stockfish", "fruit", "toga2", "glaurung", "ethereal-chess"}) {
        const QString program = MakeFile(games, name, true);
        const auto found = FindEngines(dir.filePath("bin"), {games});
        EXPECT_TRUE(std::find(found.begin(), found.end(), TEngineChoice{name, program}) !=
                    found.end())
            << name;
    }
}

TEST(EngineFinder, InstalledOwnEngineAndEachProgramOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath("path");
    const QString own = MakeFile(path, "varnock-uci", true);
    // The program's folder is also on the path: one entry all the same.
    const auto found = FindEngines(path, {path, path});
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].Program, own);
    int owns = 0;
    for (const TEngineChoice& c : found)
        owns += c.Program == own;
    EXPECT_EQ(owns, 1);
}

} // namespace
