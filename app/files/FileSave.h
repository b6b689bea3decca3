#pragma once
// The program's one way of writing a file: the whole new text or nothing.
//
// The text goes to a temporary file beside the target, is written, flushed and
// synced with every error checked, and then takes the target's place by
// rename, so a failure at any point (a full disk, a killed process) leaves the
// old file as it was. A link is followed: the file it names is replaced.
//
// The temporary file is named ".<target's name>.vkini-<8 hex digits>.tmp" and
// is locked while it is written. A save killed before its rename leaves it
// behind; the next save of the same target removes such leftovers (that name
// pattern, regular files, not locked by a save still running), nothing else.
// Standard library and POSIX only, so it builds without Qt.

#include "ErrorValue.h"

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// Writes the bytes into the temporary file and returns how many were written.
using TSaveWriter = std::function<size_t(const char* data, size_t size, std::FILE* file)>;

// Replaces the content of fileName by text. On failure returns false and sets
// error to "Cannot write \"fileName\": <the system's reason>" (for example
// "No space left on device"); the old file keeps every byte. A writer other
// than the default stands in for the write (tests make it fail part-way).
bool SaveFileWhole(const std::string& fileName, std::string_view text, TError& error,
                   const TSaveWriter& writer = nullptr);
// The same with the error in English (the tools).
bool SaveFileWhole(const std::string& fileName, std::string_view text, std::string& error,
                   const TSaveWriter& writer = nullptr);

// Copies the bytes of source over target by SaveFileWhole: the target is
// whole or as it was. On failure returns false and sets error to "Cannot read
// \"source\": <reason>" or SaveFileWhole's error.
bool CopyFileWhole(const std::string& source, const std::string& target, TError& error,
                   const TSaveWriter& writer = nullptr);

// Whether name (a name in the target's folder) is a temporary file a save of
// the target named targetName would make.
bool IsSaveTempName(std::string_view targetName, std::string_view name);
