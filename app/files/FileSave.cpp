#include "FileSave.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#define VARNOCK_POSIX_SAVE 1
#endif

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Tag = ".vkini-";
constexpr std::string_view Suffix = ".tmp";
constexpr size_t HexDigits = 8;
// A temporary name must stay a valid name: the target's part is cut so that
// the whole is at most 255 bytes.
constexpr size_t MaxName = 255;
constexpr size_t MaxTargetPart = MaxName - 1 - Tag.size() - HexDigits - Suffix.size();

std::string SystemReason(int error) {
    return std::generic_category().message(error ? error : EIO);
}

// "." + the target's name (cut) + ".vkini-": every temporary name of the target starts so.
std::string TempPrefix(std::string_view targetName) {
    return "." + std::string(targetName.substr(0, MaxTargetPart)) + std::string(Tag);
}

#ifdef VARNOCK_POSIX_SAVE
// Removes what a killed save of the target left in its folder: files of its
// temporary-name pattern whose lock nobody holds (a save still running holds it).
void RemoveLeftovers(const fs::path& folder, const std::string& targetName) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return;
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        if (!IsSaveTempName(targetName, name)) continue;
        std::error_code typeError;
        if (!entry.is_regular_file(typeError) || entry.is_symlink(typeError)) continue;
        const std::string path = entry.path().string();
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened {
        }, named{};
        // Locked, and still the file of that name: no save owns it any more.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
            ::lstat(path.c_str(), &named) == 0 && S_ISREG(opened.st_mode) &&
            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
            ::unlink(path.c_str());
        ::close(fd);
    }
}

// Makes the rename itself durable; a failure here changes nothing that was promised.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
#endif

} // namespace

bool IsSaveTempName(std::string_view targetName, std::string_view name) {
    const std::string prefix = TempPrefix(targetName);
    if (name.size() != prefix.size() + HexDigits + Suffix.size()) return false;
    if (name.substr(0, prefix.size()) != prefix) return false;
    if (name.substr(name.size() - Suffix.size()) != Suffix) return false;
    for (char c : name.substr(prefix.size(), HexDigits))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool SaveFileWhole(const std::string& fileName, std::string_view text, TError& error,
                   const TSaveWriter& writer) {
    auto fail = [&](const std::string& reason) {
        error = TError(VK_TRANSLATE_NOOP("ErrorText", "Cannot write \"%1\": %2"),
                       {TError::Words(fileName), TError::Words(reason)});
        return false;
    };

    // The file itself, also when its name is a link to it.
    std::error_code ec;
    fs::path target(fileName);
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string targetName = target.filename().string();

#ifdef VARNOCK_POSIX_SAVE
    RemoveLeftovers(folder, targetName);
#endif

    // A new temporary file beside it, locked while it is being written.
    std::FILE* file = nullptr;
    fs::path temp;
    std::random_device random;
    const std::string prefix = TempPrefix(targetName);
    for (int attempt = 0; attempt < 16 && !file; ++attempt) {
        char number[HexDigits + 1];
        std::snprintf(number, sizeof number, "%08x", unsigned(random()));
        temp = folder / (prefix + number + std::string(Suffix));
        errno = 0;
        file = std::fopen(temp.c_str(), "wbx");
        if (!file && errno != EEXIST) break;
    }
    if (!file) return fail(SystemReason(errno));
#ifdef VARNOCK_POSIX_SAVE
    ::flock(fileno(file), LOCK_EX);
#endif
    auto discard = [&](int reason) {
        std::fclose(file);
        std::error_code ignored;
        fs::remove(temp, ignored);
        return fail(SystemReason(reason));
    };

    // The text, flushed and synced: a write the system only buffered may
    // still fail for want of space.
    errno = 0;
    const size_t written = writer ? writer(text.data(), text.size(), file)
                                  : std::fwrite(text.data(), 1, text.size(), file);
    if (written != text.size()) return discard(errno ? errno : ENOSPC);
    if (std::fflush(file) != 0) return discard(errno ? errno : ENOSPC);
#ifdef VARNOCK_POSIX_SAVE
    if (::fsync(fileno(file)) != 0) return discard(errno);
#endif

#ifndef VARNOCK_POSIX_SAVE
    // Without the sync, closing is where a late write error shows; and an
    // open file cannot be renamed everywhere.
    const bool closed = std::fclose(file) == 0;
    const int closeError = errno;
    file = nullptr;
    if (!closed) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return fail(SystemReason(closeError ? closeError : ENOSPC));
    }
#endif

    // The old file's permissions, then the swap; the lock is let go only after it.
    const fs::file_status old = fs::status(target, ec);
    if (!ec && fs::exists(old)) fs::permissions(temp, old.permissions(), ec);
    fs::rename(temp, target, ec);
    // The text was synced before the rename: closing has nothing left to fail.
    if (file) std::fclose(file);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return fail(ec.message());
    }
#ifdef VARNOCK_POSIX_SAVE
    SyncFolder(folder);
#endif
    error = TError();
    return true;
}

bool SaveFileWhole(const std::string& fileName, std::string_view text, std::string& error,
                   const TSaveWriter& writer) {
    TError reason;
    const bool saved = SaveFileWhole(fileName, text, reason, writer);
    error = reason.English();
    return saved;
}

bool CopyFileWhole(const std::string& source, const std::string& target, TError& error,
                   const TSaveWriter& writer) {
    auto fail = [&](const std::string& reason) {
        error = TError(VK_TRANSLATE_NOOP("ErrorText", "Cannot read \"%1\": %2"),
                       {TError::Words(source), TError::Words(reason)});
        return false;
    };
    std::error_code ec;
    if (fs::is_directory(source, ec)) return fail(std::strerror(EISDIR));
    std::FILE* in = std::fopen(source.c_str(), "rb");
    if (in == nullptr) return fail(std::strerror(errno));
    std::string bytes;
    char block[64 * 1024];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, in)) > 0)
        bytes.append(block, got);
    const bool failed = std::ferror(in) != 0;
    const int why = errno;
    std::fclose(in);
    if (failed) return fail(std::strerror(why));
    return SaveFileWhole(target, bytes, error, writer);
}
