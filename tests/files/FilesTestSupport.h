#pragma once
// Files for the file tests: a fresh folder per case, whole-file reads, and
// writers that fail on purpose.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// A new empty folder, removed with everything in it at the end of the scope.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "varnock-files-XXXXXX").string();
        if (mkdtemp(pattern.data())) FPath = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(FPath, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The path of a name in the folder ("" gives the folder with a final "/").
    std::string Path(const std::string& name) const { return FPath + "/" + name; }
    // Writes a file of these bytes and returns its path.
    std::string File(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }
    // The names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(FPath))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string FPath;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline bool Exists(const std::string& path) {
    return std::filesystem::exists(path);
}

inline void MakeFolder(const std::string& path) {
    std::filesystem::create_directories(path);
}

// Writes the first half, then fails as a full disk would.
inline size_t HalfWriter(const char* data, size_t size, std::FILE* file) {
    const size_t written = std::fwrite(data, 1, size / 2, file);
    std::fflush(file);
    errno = ENOSPC;
    return written;
}

inline size_t FullWriter(const char* data, size_t size, std::FILE* file) {
    return std::fwrite(data, 1, size, file);
}
