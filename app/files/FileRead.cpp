/*
 * Opens and reads regular files, turning away a folder, FIFO or device before fopen could block on
 * it, and reports failures as TError values.
 */
#include "FileRead.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

std::string SystemReason(int error) {
    // A zero would give a text that reads like success, so EIO stands in for it.
    return std::generic_category().message(error ? error : EIO);
}

TError SystemWords(int error) {
    return TError::Words(SystemReason(error));
}

TError CannotRead(const std::string& fileName, TError reason) {
    return TError(VK_TRANSLATE_NOOP("ErrorText", "Cannot read \"%1\": %2"),
                  {TError::Words(fileName), std::move(reason)});
}

TReadFile OpenRegularFile(const std::string& fileName, TError& error) {
    std::error_code ec;
    const auto type = std::filesystem::status(fileName, ec).type();
    // A missing file or a failed status goes on to fopen, whose errno supplies the reason.
    if (!ec && type != std::filesystem::file_type::regular &&
        type != std::filesystem::file_type::not_found) {
        error = TError(VK_TRANSLATE_NOOP("ErrorText", "it is not a regular file"));
        return nullptr;
    }
    TReadFile file(std::fopen(fileName.c_str(), "rb"));
    if (!file) error = SystemWords(errno);
    return file;
}

bool ReadRegularFile(const std::string& fileName, std::string& bytes, TError& error) {
    const TReadFile file = OpenRegularFile(fileName, error);
    if (!file) return false;
    std::string out;
    char piece[1 << 16];
    for (;;) {
        const size_t got = std::fread(piece, 1, sizeof piece, file.get());
        out.append(piece, got);
        // A short piece means end or error, which ferror tells apart; a file of exactly 65536
        // bytes takes a second read of 0.
        if (got < sizeof piece) break;
    }
    if (std::ferror(file.get())) {
        error = SystemWords(errno);
        return false;
    }
    bytes = std::move(out);
    return true;
}
