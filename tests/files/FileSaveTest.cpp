// The one save path: a failed save keeps the old file and says why, on a
// really full filesystem as with an injected failure; the temporary names.
#include "FileSave.h"
#include "BigIni.h"
#include "FilesTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sys/mount.h>

namespace {

std::string Repeat(char c, size_t n) {
    return std::string(n, c);
}

// A tmpfs of 64 KB mounted on a fresh folder for the test's life, when the
// system lets this process mount one (it takes root).
class SmallDisk {
public:
    SmallDisk() : FMount(FFolder.Path("disk")) {
        MakeFolder(FMount);
        if (::mount("tmpfs", FMount.c_str(), "tmpfs", 0, "size=64k") == 0)
            FMounted = true;
        else
            FWhy = std::strerror(errno);
    }
    ~SmallDisk() {
        if (FMounted) ::umount2(FMount.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return FMounted; }
    const std::string& Why() const { return FWhy; }
    std::string Path(const std::string& name) const { return FMount + "/" + name; }
    // Fills the disk but for about `spare` bytes.
    void Fill(size_t spare) {
        std::FILE* f = std::fopen(Path("filler").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const std::string block(1024, 'f');
        while (std::fwrite(block.data(), 1, block.size(), f) == block.size() &&
               std::fflush(f) == 0) {
        }
        std::fclose(f);
        std::filesystem::resize_file(Path("filler"),
                                     std::filesystem::file_size(Path("filler")) - spare);
    }
    void Empty() { std::filesystem::remove(Path("filler")); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(FMount))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    TempFolder FFolder;
    std::string FMount;
    bool FMounted = false;
    std::string FWhy;
};

// A full disk, with nothing or one page free: the save fails with the
// system's reason, the old file keeps every byte, nothing is left beside it;
// once there is room the same save succeeds.
TEST(FileSave, AFullDiskKeepsTheOldFileAndSaysSo) {
    for (size_t spare : {size_t(0), size_t(4096)}) {
        SmallDisk disk;
        if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs: " << disk.Why();
        const std::string path = disk.Path("old.pgn");
        const std::string old = "[Event \"Old\"]\n\n1. e4 e5 *\n";
        std::ofstream(path, std::ios::binary) << old;
        disk.Fill(spare);
        const std::string text = "[Event \"New\"]\n\n" + Repeat('m', 20000) + " *\n";
        std::string error;
        EXPECT_FALSE(SaveFileWhole(path, text, error)) << spare;
        EXPECT_EQ(error, "Cannot write \"" + path + "\": No space left on device") << spare;
        EXPECT_EQ(ReadBytes(path), old) << spare;
        EXPECT_EQ(disk.Names(), (std::vector<std::string>{"filler", "old.pgn"})) << spare;

        disk.Empty();
        EXPECT_TRUE(SaveFileWhole(path, text, error)) << error;
        EXPECT_EQ(error, "");
        EXPECT_EQ(ReadBytes(path), text);
        EXPECT_EQ(disk.Names(), std::vector<std::string>{"old.pgn"});
    }
}

// The INI unit saves the same way: a configuration on a full disk stays.
TEST(FileSave, AFullDiskKeepsTheOldConfiguration) {
    SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs: " << disk.Why();
    const std::string path = disk.Path("varnock.cfg");
    const std::string old = "[Options]\nSkin=\nBlackPC=1\n\n";
    std::ofstream(path, std::ios::binary) << old;
    disk.Fill(0);
    TBigIniFile ini(path);
    for (int i = 0; i < 300; ++i)
        ini.WriteString("Other", std::to_string(i), Repeat('v', 200));
    EXPECT_FALSE(ini.UpdateFile());
    EXPECT_EQ(ini.Error(), "Cannot write \"" + path + "\": No space left on device");
    EXPECT_EQ(ReadBytes(path), old);
}

// The same failures injected at the write, for systems where no disk can be
// mounted: the reason given is the one the write left.
TEST(FileSave, AFailedWriteKeepsTheOldFile) {
    TempFolder dir;
    const std::string path = dir.File("game.pgn", "old");
    std::string error;
    EXPECT_FALSE(SaveFileWhole(path, Repeat('n', 10000), error, HalfWriter));
    EXPECT_EQ(error, "Cannot write \"" + path + "\": No space left on device");
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"game.pgn"});
    // A writer that wrote less without a reason still fails as a full disk.
    const auto silentShort = [](const char* data, size_t size, std::FILE* file) {
        errno = 0;
        return std::fwrite(data, 1, size / 3, file);
    };
    EXPECT_FALSE(SaveFileWhole(path, Repeat('n', 10000), error, silentShort));
    EXPECT_EQ(error, "Cannot write \"" + path + "\": No space left on device");
    EXPECT_EQ(ReadBytes(path), "old");
    // A new file is made, with nothing left beside it.
    const std::string fresh = dir.Path("new.pgn");
    EXPECT_TRUE(SaveFileWhole(fresh, "text", error)) << error;
    EXPECT_EQ(ReadBytes(fresh), "text");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"game.pgn", "new.pgn"}));
}

TEST(FileSave, TemporaryNamesAreTheTargetsOwn) {
    const std::string longName = Repeat('n', 250);
    const struct {
        std::string Target, Name;
        bool Ours;
    } cases[] = {
        {"game.vkgame", ".game.vkgame.vkini-0123abcd.tmp", true},
        {"game.vkgame", ".game.vkgame.vkini-0123ABCD.tmp", false},
        {"game.vkgame", ".game.vkgame.vkini-0123abc.tmp", false},
        {"game.vkgame", ".game.vkgame.vkini-0123abcde.tmp", false},
        {"game.vkgame", ".vkini-0123abcd.tmp", false},
        {"game.vkgame", ".Game.vkgame.vkini-0123abcd.tmp", false},
        {"game.vkgame", ".game.vkgame.vkini-0123abcd.tmpx", false},
        {"game.vkgame", "game.vkgame", false},
        {"a", ".b.vkini-00000000.tmp", false},
        // A long name is cut so that the temporary name stays within 255 bytes.
        {longName, "." + longName.substr(0, 235) + ".vkini-00000000.tmp", true},
        {longName, "." + longName + ".vkini-00000000.tmp", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSaveTempName(c.Target, c.Name), c.Ours) << c.Target << " / " << c.Name;
    // Its temporary name is a valid name: the longest file name saves.
    TempFolder dir;
    std::string error;
    EXPECT_TRUE(SaveFileWhole(dir.Path(longName), "text", error)) << error;
    EXPECT_EQ(dir.Names(), std::vector<std::string>{longName});
}

} // namespace
