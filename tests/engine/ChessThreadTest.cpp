// The worker on its own, without a window: a search on a copy of the position,
// the posted move and its generation, stopping, superseding and destroying.
// Posted calls land in a queue the test runs as the owner's thread would.

#include "ChessThread.h"
#include "EngineProbe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The owner's queue of posted calls.
class TPostQueue {
public:
    TChessThread::TPostCall Poster() {
        return [this](std::function<void()> call) {
            {
                std::lock_guard lock(FMutex);
                FCalls.push_back(std::move(call));
            }
            FCv.notify_all();
        };
    }
    // Waits (up to 20 s) until n calls are queued.
    bool WaitFor(size_t n) {
        std::unique_lock lock(FMutex);
        return FCv.wait_for(lock, 20s, [&] { return FCalls.size() >= n; });
    }
    size_t Size() {
        std::lock_guard lock(FMutex);
        return FCalls.size();
    }
    // Runs the queued calls on this thread, as the owner's event loop would.
    void RunAll() {
        std::deque<std::function<void()>> calls;
        {
            std::lock_guard lock(FMutex);
            calls.swap(FCalls);
        }
        for (auto& call : calls)
            call();
    }

private:
    std::mutex FMutex;
    std::condition_variable FCv;
    std::deque<std::function<void()>> FCalls;
};

struct TResult {
    unsigned Generation;
    int From, To;
};

// The start position, White to move, all castling rights.
TSearchJob StartJob(int depth) {
    TEnginePosition start;
    std::memcpy(start.Board.data() + 1,
                "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR", 64);
    start.WhiteToMove = true;
    start.Castling = 15;
    TSearchJob job;
    job.Game = TGamePositions(start);
    job.Depth = depth;
    return job;
}

bool WaitUntil(const std::function<bool()>& pred) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (!pred() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(1ms);
    return pred();
}

class ChessThreadTest : public testing::Test {
protected:
    ChessThreadTest() {
        FWorker->Attach(FQueue.Poster(), [this](unsigned generation, int from, int to) {
            FResults.push_back({generation, from, to});
        });
    }
    TPostQueue FQueue;
    std::vector<TResult> FResults;
    std::unique_ptr<TChessThread> FWorker = std::make_unique<TChessThread>();
};

TEST_F(ChessThreadTest, SearchPostsItsMoveWithItsGeneration) {
    EXPECT_EQ(FWorker->State(), TChessThread::TState::Idle);
    const unsigned generation = FWorker->Start(StartJob(2));
    EXPECT_TRUE(FWorker->Thinking());
    ASSERT_TRUE(FQueue.WaitFor(1));
    EXPECT_EQ(FWorker->State(), TChessThread::TState::Posted);
    EXPECT_TRUE(FWorker->Thinking()) << "thinking until the move is taken";
    FQueue.RunAll();
    ASSERT_EQ(FResults.size(), 1u);
    EXPECT_EQ(FResults[0].Generation, generation);
    // A white move from ranks 1-2 (board ordinals 49..64) to the board.
    EXPECT_GE(FResults[0].From, 49);
    EXPECT_LE(FResults[0].From, 64);
    EXPECT_TRUE(FWorker->TakeResult(generation));
    EXPECT_EQ(FWorker->State(), TChessThread::TState::Idle);
    EXPECT_FALSE(FWorker->TakeResult(generation)) << "a result is taken once";
}

TEST_F(ChessThreadTest, ResultOfAStoppedSearchIsDropped) {
    const unsigned generation = FWorker->Start(StartJob(1));
    ASSERT_TRUE(FQueue.WaitFor(1)); // found, posted, not yet run
    FWorker->Stop();
    EXPECT_FALSE(FWorker->Thinking());
    EXPECT_GT(FWorker->Generation(), generation);
    FQueue.RunAll();
    ASSERT_EQ(FResults.size(), 1u);
    EXPECT_FALSE(FWorker->TakeResult(FResults[0].Generation));
    EXPECT_EQ(FWorker->State(), TChessThread::TState::Idle);
}

TEST_F(ChessThreadTest, ResultOfASupersededSearchIsDropped) {
    const unsigned first = FWorker->Start(StartJob(1));
    ASSERT_TRUE(FQueue.WaitFor(1));
    const unsigned second = FWorker->Start(StartJob(1));
    EXPECT_GT(second, first);
    ASSERT_TRUE(FQueue.WaitFor(2));
    FQueue.RunAll();
    ASSERT_EQ(FResults.size(), 2u);
    EXPECT_FALSE(FWorker->TakeResult(FResults[0].Generation));
    EXPECT_TRUE(FWorker->Thinking()) << "the stale result leaves the new search's state";
    EXPECT_TRUE(FWorker->TakeResult(FResults[1].Generation));
    EXPECT_EQ(FResults[1].Generation, second);
}

TEST_F(ChessThreadTest, StopDuringASearchPostsNothing) {
    FWorker->Start(StartJob(8)); // seconds of search: the stop comes first
    ASSERT_TRUE(WaitUntil([&] { return TEngineProbe::Searches(*FWorker) == 1; }));
    FWorker->Stop();
    EXPECT_FALSE(FWorker->Thinking());
    // The next search runs after the stopped one has unwound, and only it posts.
    const unsigned generation = FWorker->Start(StartJob(1));
    ASSERT_TRUE(FQueue.WaitFor(1));
    FQueue.RunAll();
    ASSERT_EQ(FResults.size(), 1u);
    EXPECT_EQ(FResults[0].Generation, generation);
    EXPECT_TRUE(FWorker->TakeResult(generation));
}

TEST_F(ChessThreadTest, TheSearchReadsItsOwnCopy) {
    TSearchJob job = StartJob(3);
    FWorker->Start(job);
    // What the owner does with its own position afterwards reaches no search.
    TEnginePosition emptied;
    emptied.WhiteToMove = false;
    job.Game = TGamePositions(emptied);
    ASSERT_TRUE(FQueue.WaitFor(1));
    FQueue.RunAll();
    ASSERT_EQ(FResults.size(), 1u);
    EXPECT_GE(FResults[0].From, 49) << "a white move of the start position";
}

TEST_F(ChessThreadTest, DestroyedMidSearch) {
    FWorker->Start(StartJob(8));
    ASSERT_TRUE(WaitUntil([&] { return TEngineProbe::Searches(*FWorker) == 1; }));
    const auto begin = std::chrono::steady_clock::now();
    FWorker.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 5s) << "the search unwinds at once";
    EXPECT_EQ(FQueue.Size(), 0u) << "a stopped search posts nothing";
}

// Searches that would run for minutes end at their plan's hard limit, or at
// its soft limit between iterations, and post the best move found so far.
TEST_F(ChessThreadTest, APlannedSearchPostsItsMoveWhenItsTimeIsUp) {
    struct Case {
        const char* Name;
        bool Strong;
        TTimePlan Plan;
    };
    const Case cases[] = {
        {"exact, hard limit inside iteration 8", false, {true, 250, 250}},
        {"exact, soft limit after an early iteration", false, {true, 1, 20000}},
        {"strong, no depth of its own", true, {true, 150, 300}},
        {"strong, cut at once", true, {true, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSearchJob job = StartJob(8);
        job.Strong = c.Strong;
        job.Plan = c.Plan;
        const unsigned generation = FWorker->Start(job);
        ASSERT_TRUE(FQueue.WaitFor(1)) << "the plan ended the search";
        FQueue.RunAll();
        ASSERT_EQ(FResults.size(), 1u);
        EXPECT_EQ(FResults[0].Generation, generation);
        EXPECT_TRUE(FWorker->TakeResult(generation));
        EXPECT_GE(FResults[0].From, 49) << "a white move of the start position";
        EXPECT_LE(FResults[0].From, 64);
        EXPECT_GE(FResults[0].To, 33) << "to the third or fourth rank";
        EXPECT_LE(FResults[0].To, 48);
        FResults.clear();
    }
}

TEST_F(ChessThreadTest, StopDuringAPlannedSearchPostsNothing) {
    TSearchJob job = StartJob(8);
    job.Strong = true;
    job.Plan = {true, 20000, 20000};
    FWorker->Start(job);
    ASSERT_TRUE(WaitUntil([&] { return TEngineProbe::Searches(*FWorker) == 1; }));
    FWorker->Stop();
    const unsigned generation = FWorker->Start(StartJob(1));
    ASSERT_TRUE(FQueue.WaitFor(1));
    FQueue.RunAll();
    ASSERT_EQ(FResults.size(), 1u) << "the stopped strong search posted nothing";
    EXPECT_EQ(FResults[0].Generation, generation);
}

} // namespace
