#pragma once
// A chess program run as a child process, spoken to line by line through
// its standard input and output.

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

class TEngineProcess {
public:
    TEngineProcess() = default;
    ~TEngineProcess();
    TEngineProcess(const TEngineProcess&) = delete;
    TEngineProcess& operator=(const TEngineProcess&) = delete;

    // Starts the program (looked up in PATH when it has no slash).
    bool Start(const std::string& program, const std::vector<std::string>& args = {});
    void Send(const std::string& line);
    // The next line within timeoutMs; false on timeout or when the program ended.
    bool ReadLine(std::string& line, int64_t timeoutMs);
    // Ends the program: closes its input, then terminates it if it lingers.
    void Stop();
    bool Running() const { return FPid > 0; }

private:
    pid_t FPid = -1;
    int FIn = -1;  // its standard input
    int FOut = -1; // its standard output
    std::string FBuffer;
};
