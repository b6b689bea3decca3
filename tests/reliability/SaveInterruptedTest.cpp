// A save killed between writing the new text and replacing the file leaves
// the previous file intact and loadable, and the next save still works and
// removes the killed save's temporary file, nothing else. The saving process
// is a real child, killed with SIGKILL by this one while its write is held
// open.

#include "BigIni.h"
#include "FileSave.h"
#include "GameFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <set>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TGameFileRec Record(const char* position, int logLines) {
    TGameFileRec rec;
    rec.WhitePC = logLines % 2 == 1;
    rec.Position = position;
    for (int i = 1; i <= logLines; ++i)
        rec.Log.push_back("White: line " + std::to_string(i));
    return rec;
}

void Save(const std::string& path, const TGameFileRec& rec) {
    TBigIniFile ini(path);
    rec.Write(ini);
    ASSERT_TRUE(ini.UpdateFile()) << ini.Error();
}

void ExpectSame(const TGameFileRec& a, const TGameFileRec& b) {
    EXPECT_EQ(a.WhitePC, b.WhitePC);
    EXPECT_EQ(a.BlackPC, b.BlackPC);
    EXPECT_EQ(a.Position, b.Position);
    EXPECT_EQ(a.Log, b.Log);
}

struct KillCase {
    const char* Name;
    // Part of the new text written before the writer is held and killed.
    double Written;
};

std::ostream& operator<<(std::ostream& os, const KillCase& c) {
    return os << c.Name;
}

class SaveInterrupted : public ::testing::TestWithParam<KillCase> {};

TEST_P(SaveInterrupted, LeavesThePreviousFileIntactAndLoadable) {
    const fs::path dir = fs::temp_directory_path() / ("varnock-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "game.vkgame").string();
    const TGameFileRec before =
        Record("rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR", 3);
    Save(path, before);

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child saves a much longer game and stops inside the write,
        // after flushing what it has written, until it is killed.
        TBigIniFile ini(path);
        Record("    k                                                       K   ", 2000).Write(ini);
        const double part = GetParam().Written;
        ini.Writer = [&](const char* data, size_t size, std::FILE* file) {
            const size_t n = std::fwrite(data, 1, size_t(double(size) * part), file);
            std::fflush(file);
            (void)!::write(ready[1], "w", 1);
            for (;;)
                ::pause();
            return n;
        };
        ini.UpdateFile();
        ::_exit(3);
    }
    ::close(ready[1]);
    pollfd wait{ready[0], POLLIN, 0};
    ASSERT_EQ(::poll(&wait, 1, 20000), 1) << "the child never reached its write";
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // The half-written text stays in a temporary file beside the game.
    std::vector<std::string> leftovers;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename() != "game.vkgame")
            leftovers.push_back(entry.path().filename().string());
    ASSERT_EQ(leftovers.size(), 1u);
    EXPECT_TRUE(IsSaveTempName("game.vkgame", leftovers[0])) << leftovers[0];
    {
        TBigIniFile ini(path);
        EXPECT_FALSE(ini.ReadFailed()) << ini.Error();
        ExpectSame(TGameFileRec::Read(ini), before);
    }

    // Beside it, names that are not a leftover of this file's saves, and one
    // that is but belongs to a save still running (it holds the lock).
    std::set<std::string> others = {
        ".vkini-0badf00d.tmp",                 // no file's name in it
        ".other.vkgame.vkini-12345678.tmp",    // another file's
        ".game.vkgame.vkini-1234567.tmp",      // seven digits
        ".game.vkgame.vkini-ABCDEF12.tmp",     // not the program's digits
        "game.vkgame.vkini-12345678.tmp",      // not hidden
        ".game.vkgame.vkini-12345678.tmp.bak", // more after it
        "notes.txt",
    };
    for (const std::string& name : others)
        std::ofstream(dir / name) << "keep me";
    const std::string folderName = ".game.vkgame.vkini-00000001.tmp";
    fs::create_directory(dir / folderName);
    const std::string linkName = ".game.vkgame.vkini-00000002.tmp";
    fs::create_symlink(dir / "notes.txt", dir / linkName);
    const std::string busyName = ".game.vkgame.vkini-00000003.tmp";
    std::ofstream(dir / busyName) << "a save in progress";
    const int busy = ::open((dir / busyName).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);
    others.insert({folderName, linkName, busyName});

    // The next save replaces the file as usual and removes the leftover.
    const TGameFileRec after = Record("        ", 5);
    Save(path, after);
    {
        TBigIniFile ini(path);
        ExpectSame(TGameFileRec::Read(ini), after);
    }
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    others.insert("game.vkgame");
    EXPECT_EQ(names, others);
    // Once the running save is gone, its file is a leftover too.
    ::close(busy);
    Save(path, Record("  k     ", 6));
    EXPECT_FALSE(fs::exists(dir / busyName));
    EXPECT_TRUE(fs::is_symlink(dir / linkName));
    EXPECT_TRUE(fs::is_directory(dir / folderName));
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Kill, SaveInterrupted,
                         ::testing::Values(KillCase{"HalfWritten", 0.5},
                                           KillCase{"AllWrittenNotReplaced", 1.0}),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
