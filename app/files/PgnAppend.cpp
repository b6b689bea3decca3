/*
 * Adds a game to a PGN file by reading the file whole, building the new text in memory and saving
 * that in place of the old.
 */
#include "PgnAppend.h"

#include "FileRead.h"
#include "FileSave.h"

#include <filesystem>

std::string PgnWithGameAdded(std::string_view file, std::string_view game) {
    // The file's first line end is the kind it is written with.
    std::string_view end = "\n";
    const size_t first = file.find_first_of("\r\n");
    if (first != std::string_view::npos && file[first] == '\r')
        end = first + 1 < file.size() && file[first + 1] == '\n' ? "\r\n" : "\r";
    std::string out(file);
    // An empty line between the last game and the new one.
    if (!file.empty()) {
        const bool endsLine = file.ends_with(end);
        // So "x" gets two line ends, "x\n" one and "x\n\n" none.
        const bool endsEmptyLine =
            endsLine && file.substr(0, file.size() - end.size()).ends_with(end);
        if (!endsLine) out += end;
        if (!endsEmptyLine) out += end;
    }
    for (const char c : game)
        if (c == '\n')
            out += end;
        else
            out += c;
    return out;
}

bool AppendPgnGame(const std::string& fileName, std::string_view game, TError& error) {
    std::string bytes;
    std::error_code ec;
    TError reason;
    // A file that exists but cannot be read ends here, before a save could replace it with the new
    // game alone.
    if (std::filesystem::exists(fileName, ec) && !ReadRegularFile(fileName, bytes, reason)) {
        error = CannotRead(fileName, std::move(reason));
        return false;
    }
    return SaveFileWhole(fileName, PgnWithGameAdded(bytes, game), error);
}
