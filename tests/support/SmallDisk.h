#pragma once
// A tmpfs of 64 KB mounted on a fresh folder for the test's life, when the
// system lets this process mount one (it takes root): a really full disk for
// the tests of saving.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <vector>

class SmallDisk {
public:
    SmallDisk() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "varnock-disk-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            FWhy = std::strerror(errno);
            return;
        }
        FMount = pattern;
        if (::mount("tmpfs", FMount.c_str(), "tmpfs", 0, "size=64k") == 0)
            FMounted = true;
        else
            FWhy = std::strerror(errno);
    }
    ~SmallDisk() {
        if (FMounted) ::umount2(FMount.c_str(), MNT_DETACH);
        if (!FMount.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(FMount, ec);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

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
    std::string FMount;
    bool FMounted = false;
    std::string FWhy;
};
