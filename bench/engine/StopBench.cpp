// How soon a search asked to stop lets go, in a position whose depth-1 search
// never ends by itself (queens facing queens, Black to move after Qa4xa5):
// the search alone (stop flag to return), the worker as the board drives it
// (Stop to the next job's answer, and destruction), and the UCI front end
// ("stop" to "bestmove"). Wall-clock times of the stop alone; each search runs
// 20 ms first so that the stop lands deep in its capture chains.

#include "ChessSearch.h"
#include "ChessThread.h"
#include "EngineFen.h"
#include "EngineProbe.h"
#include "UciEngine.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* EndlessFen = "k7/8/qqqqqqq1/Qbbnnrrq/1BBNNRRQ/QQQQQQQ1/8/K7 b - - 0 1";
// Cells 1..64 of the same position, a8 first, as a worker's job carries it.
constexpr const char* EndlessCells = "k       "
                                     "        "
                                     "qqqqqqq "
                                     "Qbbnnrrq"
                                     " BBNNRRQ"
                                     "QQQQQQQ "
                                     "        "
                                     "K       ";

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_StopSearch(benchmark::State& state) {
    auto engine = std::make_unique<TChessSearch>();
    TEnginePosition position;
    std::string error;
    ReadFen(EndlessFen, position, error);
    int depth = 1;
    engine->AttachPosition(position, depth);
    for (auto _ : state) {
        engine->ClearStop();
        std::thread searcher([&] { engine->RunSearch(); });
        std::this_thread::sleep_for(20ms);
        const auto start = Clock::now();
        engine->RequestStop();
        searcher.join();
        state.SetIterationTime(Since(start));
    }
}

TSearchJob Job(const char* cells, bool whiteToMove) {
    TEnginePosition position;
    std::memcpy(position.Board.data() + 1, cells, 64);
    position.WhiteToMove = whiteToMove;
    TSearchJob job;
    job.Game = TGamePositions(position);
    job.Depth = 1;
    return job;
}

// The worker's answers, as the owner's thread would receive them.
struct TAnswers {
    std::mutex Mutex;
    std::condition_variable Cv;
    int Count = 0;
    void Attach(TChessThread& worker) {
        worker.Attach(
            [this](std::function<void()> call) {
                call();
                std::lock_guard lock(Mutex);
                ++Count;
                Cv.notify_all();
            },
            [](unsigned, int, int) {});
    }
    void WaitFor(int count) {
        std::unique_lock lock(Mutex);
        Cv.wait(lock, [&] { return Count >= count; });
    }
};

// A worker busy with the endless search, 20 ms into it.
void StartEndless(TChessThread& worker) {
    const unsigned long before = TEngineProbe::Searches(worker);
    worker.Start(Job(EndlessCells, false));
    while (TEngineProbe::Searches(worker) == before)
        std::this_thread::yield();
    std::this_thread::sleep_for(20ms);
}

void BM_StopWorkerThenAnswer(benchmark::State& state) {
    TChessThread worker;
    TAnswers answers;
    answers.Attach(worker);
    const char* start = "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";
    for (auto _ : state) {
        StartEndless(worker);
        const int before = answers.Count;
        const auto begin = Clock::now();
        worker.Stop();
        worker.Start(Job(start, true));
        answers.WaitFor(before + 1);
        state.SetIterationTime(Since(begin));
    }
}

void BM_DestroyWorker(benchmark::State& state) {
    for (auto _ : state) {
        auto worker = std::make_unique<TChessThread>();
        StartEndless(*worker);
        const auto begin = Clock::now();
        worker.reset();
        state.SetIterationTime(Since(begin));
    }
}

// An output that wakes the bench on every "bestmove".
class TBestmoves : public std::stringbuf {
public:
    void WaitFor(int count) {
        std::unique_lock lock(FMutex);
        FCv.wait(lock, [&] { return FCount >= count; });
    }
    int Count() {
        std::lock_guard lock(FMutex);
        return FCount;
    }

protected:
    int sync() override {
        std::lock_guard lock(FMutex);
        const std::string text = str();
        size_t at = 0;
        int count = 0;
        while ((at = text.find("bestmove ", at)) != std::string::npos) {
            ++count;
            at += 9;
        }
        FCount = count;
        FCv.notify_all();
        return 0;
    }

private:
    std::mutex FMutex;
    std::condition_variable FCv;
    int FCount = 0;
};

void BM_UciStop(benchmark::State& state) {
    TBestmoves sink;
    std::ostream out(&sink);
    TUciEngine engine(out);
    engine.Command("setoption name Style value Exact");
    engine.Command(std::string("position fen ") + EndlessFen);
    for (auto _ : state) {
        const int before = sink.Count();
        engine.Command("go depth 1");
        std::this_thread::sleep_for(20ms);
        const auto begin = Clock::now();
        engine.Command("stop");
        sink.WaitFor(before + 1);
        state.SetIterationTime(Since(begin));
    }
    engine.Command("quit");
}

BENCHMARK(BM_StopSearch)
    ->Name("Stop/search")
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StopWorkerThenAnswer)
    ->Name("Stop/worker_then_next_answer")
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyWorker)
    ->Name("Stop/worker_destroyed")
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UciStop)
    ->Name("Stop/uci_bestmove")
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
