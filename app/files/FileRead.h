#pragma once
// Opening a file the program reads: only a regular file, since a FIFO or a
// device would block the read for good. Standard library only.

#include "ErrorValue.h"

#include <cstdio>
#include <memory>
#include <string>

struct TFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using TReadFile = std::unique_ptr<std::FILE, TFileCloser>;

// The file opened for reading, or null with the reason in error (the system's,
// or "it is not a regular file").
TReadFile OpenRegularFile(const std::string& fileName, TError& error);

// The system's text for an errno value ("No such file or directory").
std::string SystemReason(int error);

// The whole content of a regular file; false with the reason otherwise.
bool ReadRegularFile(const std::string& fileName, std::string& bytes, TError& error);

// "Cannot read \"fileName\": <reason>".
TError CannotRead(const std::string& fileName, TError reason);
// The system's reason as words put in an error.
TError SystemWords(int error);
