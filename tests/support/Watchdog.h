#pragma once
// A watch over a step that must end: if it is still running when the ceiling
// passes, the test program says which step hung and ends at once. A thread
// stuck in a search can be neither joined nor left behind safely, and a test
// waiting for it would otherwise sit until the suite's timeout. The ceiling is
// generous on purpose: it tells a hang from slowness, never a speed.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

class TWatchdog {
public:
    explicit TWatchdog(std::string step,
                       std::chrono::milliseconds ceiling = std::chrono::seconds(30))
        : FStep(std::move(step)), FThread([this, ceiling] {
              std::unique_lock lock(FMutex);
              if (FCv.wait_for(lock, ceiling, [this] { return FDone; })) return;
              std::fprintf(stderr, "FAILED: %s did not end within %lld ms\n", FStep.c_str(),
                           static_cast<long long>(ceiling.count()));
              std::fflush(stderr);
              std::_Exit(EXIT_FAILURE);
          }) {}
    // The step ended.
    ~TWatchdog() {
        {
            std::lock_guard lock(FMutex);
            FDone = true;
        }
        FCv.notify_all();
        FThread.join();
    }
    TWatchdog(const TWatchdog&) = delete;
    TWatchdog& operator=(const TWatchdog&) = delete;

private:
    std::string FStep;
    std::mutex FMutex;
    std::condition_variable FCv;
    bool FDone = false;
    std::thread FThread; // last: starts once the rest is built
};
