// Child processes over pipes, with timed line reads.

#include "EngineProcess.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Runs a child program over two pipes and exchanges text with it line by line. Start creates the
// pipes and the process, so it comes before Send and ReadLine; with a descriptor at -1, Send drops
// its text and ReadLine can only hand out what is already buffered. ReadLine gathers raw output in
// FBuffer and cuts lines from it. Stop closes both pipes and reaps the child, and destruction goes
// through it too.
TEngineProcess::~TEngineProcess() {
    Stop();
}

bool TEngineProcess::Start(const std::string& program, const std::vector<std::string>& args) {
    // Close-on-exec: a program started beside this one by another game's
    // thread must not inherit these pipes, or this one never sees its input end.
    int toChild[2], fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0) return false;
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return false;
    }
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        // dup2 leaves close-on-exec off on the copies, so standard input and output survive
        // execvp.
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        close(toChild[0]);
        close(toChild[1]);
        close(fromChild[0]);
        close(fromChild[1]);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(program.c_str(), argv.data());
        // Reached only when execvp fails. _exit skips the exit handlers and the unflushed output
        // copied from the runner by fork; Start has returned true there, and the failure shows as
        // an end of output.
        _exit(127);
    }
    close(toChild[0]);
    // If the runner kept this write end open, read would never report the end of output once the
    // child is gone.
    close(fromChild[1]);
    FPid = pid;
    FIn = toChild[1];
    FOut = fromChild[0];
    // A program that dies must not kill the runner with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}

void TEngineProcess::Send(const std::string& line) {
    if (FIn < 0) return;
    const std::string text = line + "\n";
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(FIn, text.data() + done, text.size() - done);
        // A write may take only part of the text, hence the loop; on an error the rest of the line
        // is dropped.
        if (n <= 0) return;
        done += size_t(n);
    }
}

bool TEngineProcess::ReadLine(std::string& line, int64_t timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Buffered lines go first, even with no time left or the pipe closed: "uciok\r\nrea"
        // yields "uciok" and keeps "rea" for the next read.
        const size_t end = FBuffer.find('\n');
        if (end != std::string::npos) {
            line = FBuffer.substr(0, end);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            FBuffer.erase(0, end + 1);
            return true;
        }
        if (FOut < 0) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) return false;
        pollfd p{FOut, POLLIN, 0};
        // A timeout or an interrupting signal both go round again, where the time left decides.
        if (poll(&p, 1, int(left)) <= 0) continue;
        char chunk[4096];
        const ssize_t n = read(FOut, chunk, sizeof chunk);
        if (n <= 0) {
            close(FOut);
            FOut = -1;
            continue;
        }
        FBuffer.append(chunk, size_t(n));
    }
}

void TEngineProcess::Stop() {
    if (FPid <= 0) return;
    if (FIn >= 0) close(FIn);
    FIn = -1;
    // Twenty looks 50 ms apart give the program about a second to leave by itself after its input
    // closes.
    for (int i = 0; i < 20; ++i) {
        if (waitpid(FPid, nullptr, WNOHANG) == FPid) {
            FPid = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (FPid > 0) {
        kill(FPid, SIGKILL);
        waitpid(FPid, nullptr, 0);
        FPid = -1;
    }
    if (FOut >= 0) close(FOut);
    FOut = -1;
}
