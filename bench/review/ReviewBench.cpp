// The review's speed: a game of 40 moves (81 positions) at the default
// effort, and the time from Stop to the review's end (the window's Cancel).

#include "GameReview.h"
#include "San.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Two benchmarks play one fixed move list into a TGameReview and time a TGameReviewer on it. The
// first times a whole review; the second runs the review on a worker thread, calls Stop from the
// benchmark's own thread and measures until Review has returned. Each iteration builds its own
// reviewer and review.
constexpr const char* FortyMoves =
    "e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 O-O Be7 Re1 b5 Bb3 d6 c3 O-O h3 Nb8 d4 Nbd7 c4 c6 cxb5 axb5 "
    "Nc3 Bb7 Bg5 b4 Nb1 h6 Bh4 c5 dxe5 Nxe4 Bxe7 Qxe7 exd6 Qf6 Nbd2 Nxd6 Nc4 Nxc4 Bxc4 Nb6 Ne5 "
    "Rae8 Bxf7+ Rxf7 Nxf7 Rxe1+ Qxe1 Kxf7 Qe3 Qg5 Qxg5 hxg5 b3 Ke6 a3 Kd6 axb4 cxb4 Ra5 Nd5 f3 "
    "Bc8 Kf2 Bf5 Ra7 g6 Ra6+ Kc5 Ke1 Nf4 g3 Nxh3 Kd2 Kb5 Rd6 Kc5";

TGameReview FortyMoveGame() {
    TNotationBoard board;
    const TGameState start = CaptureGameState(board);
    std::vector<TMove> moves;
    std::istringstream in(FortyMoves);
    for (std::string san; in >> san;) {
        TMove m;
        std::string error;
        // Reading ends at the first move that cannot be read or played, and the review is prepared
        // from the moves before it.
        if (!board.ReadSan(san, m, error) || !board.Play(m)) break;
        moves.push_back(m);
    }
    TGameReview review;
    std::string error;
    PrepareReview(start, moves, review, error);
    return review;
}

void BM_ReviewFortyMoves(benchmark::State& state) {
    for (auto _ : state) {
        TGameReviewer reviewer;
        TGameReview review = FortyMoveGame();
        benchmark::DoNotOptimize(reviewer.Review(review, DefaultReviewNodes));
    }
}
BENCHMARK(BM_ReviewFortyMoves)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// Stops a review once its first position is done, while the next one is searched.
void BM_StopLatency(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        TGameReviewer reviewer;
        TGameReview review = FortyMoveGame();
        std::mutex lock;
        std::condition_variable cv;
        int done = 0;
        std::chrono::steady_clock::time_point ended;
        std::thread worker([&] {
            // Twenty times the default effort makes it likely that the second position is still
            // being searched when Stop comes.
            reviewer.Review(review, DefaultReviewNodes * 20, [&](int d, int) {
                std::lock_guard<std::mutex> l(lock);
                done = d;
                cv.notify_all();
            });
            ended = std::chrono::steady_clock::now();
        });
        {
            std::unique_lock<std::mutex> l(lock);
            // The predicate covers a first position finished before the wait begins, as well as
            // spurious wakeups.
            cv.wait(l, [&] { return done >= 1; });
        }
        // Well into the next position's search.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const auto asked = std::chrono::steady_clock::now();
        reviewer.Stop();
        worker.join();
        // The worker writes ended without the lock; the join above makes it readable here.
        const double ms = std::chrono::duration<double, std::milli>(ended - asked).count();
        // Manual time leaves out the game's setup and the half-second sleep; 12 ms is reported as
        // 0.012 s.
        state.SetIterationTime(ms / 1000.0);
        worst = std::max(worst, ms);
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_StopLatency)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
