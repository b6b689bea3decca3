#pragma once
// TPostedCalls: the owner's thread for a host without an event loop (a
// command-line tool, a test, a benchmark): the calls a worker posts wait in
// a queue until the host runs them. No Qt.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

class TPostedCalls {
public:
    // The post call a worker is given.
    std::function<void(std::function<void()>)> Post() {
        return [this](std::function<void()> call) {
            {
                std::lock_guard lock(FMutex);
                FCalls.push_back(std::move(call));
            }
            FCv.notify_all();
        };
    }
    // Runs the posted calls, in order, until `done` holds; false once
    // `patience` passes without it.
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds patience = std::chrono::minutes(1)) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!done()) {
            std::function<void()> call;
            {
                std::unique_lock lock(FMutex);
                if (!FCv.wait_until(lock, deadline, [this] { return !FCalls.empty(); }))
                    return false;
                call = std::move(FCalls.front());
                FCalls.pop_front();
            }
            call();
        }
        return true;
    }

private:
    std::mutex FMutex;
    std::condition_variable FCv;
    std::deque<std::function<void()>> FCalls;
};
