// The search runner: the answer and the reason it ended, the iterations it
// reports, the limits of a plan (held and released), a stop from another
// thread, the fallback move, and a paced level's answer held for its time.

#include "SearchRunner.h"
#include "EngineFen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

// A FEN that cannot be read is recorded as a failure without ending the test: gtest's ASSERT
// macros return nothing, so they cannot stand in a function that returns a position. The caller
// then goes on with whatever p holds.
TEnginePosition JobOf(const char* fen) {
    TEnginePosition p;
    std::string error;
    EXPECT_TRUE(ReadPlayableFen(fen, p, error)) << error;
    return p;
}

// Lists the legal moves on a board of its own, so the verdict does not depend on the state of the
// search that gave the move. The position must be attached and loaded before the moves are asked
// for.
bool IsLegal(const TEnginePosition& p, EngineMove m) {
    auto board = std::make_unique<TEngineBoard>();
    board->AttachPosition(p);
    board->LoadPosition();
    TMoveSet legal;
    board->LegalMoves(legal);
    return std::find(legal.begin(), legal.end(), m) != legal.end();
}

const char* const Middlegame = "r1bq1rk1/pp1nbppp/2p1pn2/6B1/2BP4/2N1PN2/PP3PPP/2RQK2R b K - 0 9";

// The middlegame to a depth no test waits for: a stop or a limit ends it.
TSearchRequest Deep(bool strong) {
    // Depth 30 is only a ceiling here. The plan stays at its default, so a caller must add a limit
    // or send a stop, or the run goes on.
    TSearchRequest request;
    request.Game = TGamePositions(JobOf(Middlegame));
    request.Strong = strong;
    request.Depth = 30;
    return request;
}

// Counts the iterations a search reports, and lets another thread wait for one.
struct TIterations {
    // Guards Count and Depth, which the searching thread writes in Event's callback while the
    // test's thread reads Depth in WaitForDepth.
    std::mutex Mutex;
    std::condition_variable Cv;
    int Count = 0;
    int Depth = 0;

    // The callback keeps a pointer to this object, so the object must outlive the run. The tests
    // see to that by joining the worker before it goes out of scope.
    TSearchRunner::TIterationEvent Event() {
        return [this](const TIterationReport& r) {
            std::lock_guard lock(Mutex);
            ++Count;
            Depth = r.Depth;
            Cv.notify_all();
        };
    }
    // Compares with >=, so a depth already passed returns at once and a notification sent before
    // the wait is not lost. There is no timeout: a search that ends short of the depth leaves the
    // caller waiting for good.
    void WaitForDepth(int depth) {
        std::unique_lock lock(Mutex);
        Cv.wait(lock, [&] { return Depth >= depth; });
    }
};

TEST(SearchRunner, AnswersAsTheSearchItselfDoesAndReportsEachIteration) {
    for (bool strong : {false, true}) {
        // A new runner for each engine kind, so that the comparison below sets a first search
        // against a first search.
        TSearchRunner runner;
        TSearchRequest request;
        request.Game = TGamePositions(JobOf(Middlegame));
        request.Strong = strong;
        request.Depth = 4;
        std::vector<TIterationReport> reports;
        const TSearchResult result =
            runner.Run(request, [&](const TIterationReport& r) { reports.push_back(r); });
        EXPECT_EQ(result.Why, TSearchEnd::Depth);
        EXPECT_EQ(result.Depth, 4);
        ASSERT_EQ(reports.size(), 4u) << strong;
        for (size_t i = 0; i < reports.size(); ++i) {
            EXPECT_EQ(reports[i].Depth, int(i) + 1);
            ASSERT_EQ(reports[i].Lines.size(), 1u);
            EXPECT_FALSE(reports[i].Lines[0].Moves.empty());
        }
        // The answer must be the head of the last reported line, so a listener who followed the
        // reports already knows the move.
        EXPECT_EQ(result.Move, reports.back().Lines[0].Moves[0]);

        // The same search run directly.
        int depth = 4;
        if (strong) {
            auto alone = std::make_unique<TStrongSearch>();
            alone->AttachPosition(request.Game.Current(), depth);
            alone->RunSearch();
            EXPECT_EQ(result.Move, alone->BestMove());
            EXPECT_EQ(result.Score, alone->LastScore());
        } else {
            auto alone = std::make_unique<TChessSearch>();
            alone->AttachPosition(request.Game.Current(), depth);
            alone->RunSearch();
            EXPECT_EQ(result.Move, alone->BestMove());
            EXPECT_EQ(result.Score, alone->LastScore());
        }
    }
}

// One runner serves all four runs, so a run that finds no move must also leave the runner fit for
// the next, with either engine.
TEST(SearchRunner, NamesNoMoveWhenMatedOrStalemated) {
    TSearchRunner runner;
    const struct {
        const char* Fen;
        bool Mated;
    } cases[] = {
        {"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", true},
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", false},
    };
    for (const auto& c : cases) {
        for (bool strong : {false, true}) {
            TSearchRequest request;
            request.Game = TGamePositions(JobOf(c.Fen));
            request.Strong = strong;
            const TSearchResult result = runner.Run(request, {});
            EXPECT_EQ(result.Why, TSearchEnd::NoMove) << c.Fen;
            EXPECT_EQ(result.Move, EngineMove{});
            // The sign alone tells the two endings apart: a mated side scores below zero, while a
            // stalemate must not.
            EXPECT_EQ(result.Score < 0, c.Mated) << c.Fen;
        }
    }
}

TEST(SearchRunner, AStopBeforeTheRunAnswersTheFirstLegalMoveAtOnce) {
    for (bool strong : {false, true}) {
        TSearchRunner runner;
        // The stop is raised before Run is called and must still hold when it starts: Run itself
        // does not clear it, only ClearStop does.
        runner.Stop();
        TSearchRequest request;
        request.Game = TGamePositions(JobOf(StartFen));
        request.Strong = strong;
        request.Depth = 30;
        int iterations = 0;
        const TSearchResult result =
            runner.Run(request, [&](const TIterationReport&) { ++iterations; });
        EXPECT_EQ(result.Why, TSearchEnd::Stopped);
        EXPECT_EQ(iterations, 0);
        // The first move the generator lists from the start position.
        EXPECT_TRUE(IsLegal(request.Game.Current(), result.Move));
        // Forgotten by ClearStop: the next run searches.
        runner.ClearStop();
        // With the stop gone nothing else would cut the search short, so the depth drops from 30
        // to 2 to let it end by itself.
        request.Depth = 2;
        EXPECT_EQ(runner.Run(request, {}).Why, TSearchEnd::Depth);
    }
}

TEST(SearchRunner, AStopFromAnotherThreadEndsARunningSearchWithItsBestMove) {
    for (bool strong : {false, true}) {
        TSearchRunner runner;
        TIterations seen;
        TSearchRequest request = Deep(strong);
        TSearchResult result;
        // The worker writes result with no lock, so it may be read only after join.
        std::thread worker([&] { result = runner.Run(request, seen.Event()); });
        // Waiting for depth 3 makes sure that the stop meets a search under way and that there is
        // a finished iteration to answer from. More iterations may finish before the stop is
        // heard, hence >= 3 below.
        seen.WaitForDepth(3);
        runner.Stop();
        worker.join();
        EXPECT_EQ(result.Why, TSearchEnd::Stopped);
        EXPECT_GE(result.Depth, 3);
        EXPECT_TRUE(IsLegal(request.Game.Current(), result.Move)) << MoveText(result.Move);
    }
}

TEST(SearchRunner, TheHardLimitWaitsForAHeldClockToBeReleased) {
    for (bool strong : {false, true}) {
        TSearchRunner runner;
        TIterations seen;
        TSearchRequest request = Deep(strong);
        // A plan long past its limits when the search begins.
        request.Plan = TTimePlan{true, 1, 1};
        // The clock began an hour ago, so 3,600,000 ms have gone against limits of 1 ms each. Only
        // the hold, the second argument, keeps the search alive.
        runner.StartClock(TSearchRunner::Clock::now() - std::chrono::hours(1), true);
        TSearchResult result;
        std::thread worker([&] { result = runner.Run(request, seen.Event()); });
        // Held, the clock ends nothing: the iterations go on.
        seen.WaitForDepth(4);
        runner.ReleaseClock();
        worker.join();
        // Which limit ends the run depends on where the release finds the search, between two
        // iterations or inside one, so both reasons are accepted.
        EXPECT_TRUE(result.Why == TSearchEnd::HardLimit || result.Why == TSearchEnd::SoftLimit);
        EXPECT_GE(result.Depth, 4);
        EXPECT_TRUE(IsLegal(request.Game.Current(), result.Move));
    }
}

TEST(SearchRunner, AnIterationPastTheSoftLimitIsTheLast) {
    // Hard limit far away: only the soft limit, after the first iteration, ends it.
    TSearchRunner runner;
    TSearchRequest request;
    request.Game = TGamePositions(JobOf(Middlegame));
    request.Depth = 30;
    // The soft limit of 0 ms has passed as soon as the first iteration is done, while the hard
    // limit is an hour away and plays no part.
    request.Plan = TTimePlan{true, 0, 3600 * 1000};
    runner.StartClock(TSearchRunner::Clock::now(), false);
    int iterations = 0;
    const TSearchResult result =
        runner.Run(request, [&](const TIterationReport&) { ++iterations; });
    EXPECT_EQ(result.Why, TSearchEnd::SoftLimit);
    EXPECT_EQ(iterations, 1);
    EXPECT_EQ(result.Depth, 1);
}

TEST(SearchRunner, NodeAndMateLimitsEndTheSearchBetweenIterations) {
    TSearchRunner runner;
    TSearchRequest request;
    request.Game = TGamePositions(JobOf(Middlegame));
    request.Depth = 30;
    request.Nodes = 1000;
    std::vector<uint64_t> nodes;
    TSearchResult result =
        runner.Run(request, [&](const TIterationReport& r) { nodes.push_back(r.Nodes); });
    EXPECT_EQ(result.Why, TSearchEnd::Nodes);
    ASSERT_FALSE(nodes.empty());
    // The bound is looked at between iterations, so the last one may overshoot it. Reports of 400
    // and then 1500 nodes would pass; 1100 and then 1500 would not, as the search should have
    // ended at 1100.
    EXPECT_GE(nodes.back(), 1000u);
    // A first iteration that already reaches the bound has none before it, and size() - 2 would
    // wrap round.
    if (nodes.size() > 1) {
        EXPECT_LT(nodes[nodes.size() - 2], 1000u);
    }

    // A mate in one, asked for: found at the first iteration.
    request = TSearchRequest{};
    // The request starts afresh, so the bound of 1000 nodes is gone and cannot end this run in
    // place of the mate.
    request.Game = TGamePositions(JobOf("6k1/5ppp/8/8/8/8/r4PPP/1R4K1 w - - 0 1"));
    request.Depth = 30;
    request.Mate = 1;
    result = runner.Run(request, {});
    EXPECT_EQ(result.Why, TSearchEnd::Mate);
    EXPECT_EQ(MoveText(result.Move), "b1b8");
}

TEST(SearchRunner, SeveralLinesComeInEachIterationBestFirst) {
    const struct {
        const char* Fen;
        // The lines expected, the smaller of the three asked for and the legal moves. In the
        // second position the king on h1 can go to g2 or take on h2, while the pawn guards g1.
        int Lines;
    } cases[] = {
        {Middlegame, 3},
        // Two legal moves: two lines, however many are asked for.
        {"7k/8/8/8/8/8/7p/7K w - - 0 1", 2},
    };
    for (const auto& c : cases) {
        TSearchRunner runner;
        TSearchRequest request;
        request.Game = TGamePositions(JobOf(c.Fen));
        request.Strong = true;
        request.Depth = 3;
        request.MultiPV = 3;
        std::vector<TIterationReport> reports;
        const TSearchResult result =
            runner.Run(request, [&](const TIterationReport& r) { reports.push_back(r); });
        ASSERT_EQ(reports.size(), 3u) << c.Fen;
        for (const TIterationReport& r : reports) {
            ASSERT_EQ(int(r.Lines.size()), c.Lines) << c.Fen << " depth " << r.Depth;
            std::vector<EngineMove> firsts;
            for (size_t i = 0; i < r.Lines.size(); ++i) {
                ASSERT_FALSE(r.Lines[i].Moves.empty());
                EXPECT_TRUE(IsLegal(request.Game.Current(), r.Lines[i].Moves[0]));
                firsts.push_back(r.Lines[i].Moves[0]);
                // Equal scores are allowed, so lines that tie may stand in either order.
                if (i > 0) {
                    EXPECT_LE(r.Lines[i].Score, r.Lines[i - 1].Score);
                }
            }
            // adjacent_find sees only neighbours, so the moves are sorted by their packed value
            // first to bring equal ones together.
            std::sort(firsts.begin(), firsts.end(),
                      [](EngineMove a, EngineMove b) { return a.Packed() < b.Packed(); });
            EXPECT_EQ(std::adjacent_find(firsts.begin(), firsts.end()), firsts.end())
                << "a move heads two lines";
        }
        EXPECT_EQ(result.Move, reports.back().Lines[0].Moves[0]);
        EXPECT_EQ(result.Depth, 3);
        // One line again afterwards: the search is as it was.
        request.MultiPV = 1;
        int depth = 3;
        auto alone = std::make_unique<TStrongSearch>();
        alone->AttachPosition(request.Game.Current(), depth);
        alone->RunSearch();
        // The runner's engine has just searched this position with several lines. Clearing it puts
        // it on a par with the new engine it is compared with.
        runner.Strong().Clear();
        EXPECT_EQ(runner.Run(request, {}).Move, alone->BestMove());
    }
}

TEST(SearchRunner, TheExactAnswerBringsBackNoPositionOfTheGameItIsTold) {
    // A game from a match: White, far ahead, shuffles the rook; f3f2 would
    // bring the position about for the third time.
    const char* const moves =
        "e2e4 d7d6 d2d4 g8h6 c1h6 g7h6 f1b5 c7c6 b5c4 d8b6 c4b3 c8e6 d4d5 c6d5 e4d5 e6f5 b1c3 "
        "b8d7 g2g4 f5g6 h2h3 d7c5 g1e2 c5b3 a2b3 e8c8 c3a4 b6c7 d1d4 e7e5 d4a7 d8e8 a4b6 c8d8 "
        "b6a8 c7c2 a7b7 c2c8 b7b6 d8e7 a1a7 e7f6 a8c7 e8e7 f2f4 e5f4 b6d6 f6g7 d6f4 e7e4 f4c1 "
        "f8b4 e1d1 h8d8 c1c6 e4e3 e2f4 e3e7 c7e6 f7e6 a7e7 b4e7 f4e6 g7g8 e6d8 c8d8 h1f1 e7d6 "
        "f1f2 g6d3 f2f3 d3g6 f3f2 g6d3 f2f3 d3g6";
    TEnginePosition p = JobOf(StartFen);
    TGamePositions game(p);
    auto board = std::make_unique<TEngineBoard>();
    std::string error;
    std::istringstream words(moves);
    for (std::string m; words >> m;) {
        // ApplyMove advances p, and MovedTo then records it. An illegal move ends the test here,
        // since the rest of the game would be played from a wrong position.
        ASSERT_TRUE(ApplyMove(*board, p, m, error)) << m << ": " << error;
        game.MovedTo(p);
    }
    TSearchRunner runner;
    TSearchRequest request;
    request.Depth = 6;
    // Told only the position, as the board's exact levels are, the search's own move.
    request.Game = TGamePositions(p);
    TSearchResult result = runner.Run(request, {});
    EXPECT_EQ(MoveText(result.Move), "f3f2");
    EXPECT_EQ(result.Avoided, EngineMove{});
    // Told the game: another move that keeps White ahead.
    request.Game = game;
    // Checks the premise first: f3f2 really leads to a position that stands earlier in the game.
    // The move is played on a copy, so p stays the position to search.
    ASSERT_TRUE(game.Repeats([&] {
        TEnginePosition after = p;
        EXPECT_TRUE(ApplyMove(*board, after, "f3f2", error));
        return after;
    }()));
    result = runner.Run(request, {});
    // Avoided names the move that was passed over, and Move the one played instead. In the run
    // without the game Avoided stayed empty.
    EXPECT_EQ(MoveText(result.Avoided), "f3f2");
    EXPECT_NE(MoveText(result.Move), "f3f2");
    EXPECT_GE(result.KeptScore, 25);
    EXPECT_TRUE(IsLegal(p, result.Move));
}

TSearchRequest PacedRequest(const TTimePlan& plan) {
    TSearchRequest request;
    request.Game = TGamePositions(JobOf(Middlegame));
    request.Strong = true;
    request.Plan = plan;
    request.Strength = StrengthForElo(1400, 3);
    // Set after StrengthForElo, whose result replaces the whole Strength and would overwrite it.
    request.Strength.Blind = false;
    return request;
}

TEST(EloLevels, ThePacedAnswerWaitsItsTimeAndAStopReleasesIt) {
    using Clock = std::chrono::steady_clock;
    {
        // Even an obvious move waits 80 % of three tenths of the share.
        const TTimePlan plan{true, 200, 2000};
        TSearchRunner runner;
        // The same instant starts the runner's clock and the measurement, so both count the wait
        // from one point.
        const auto start = Clock::now();
        runner.StartClock(start, false);
        const TSearchResult result = runner.Run(PacedRequest(plan), {});
        EXPECT_FALSE(result.Move == EngineMove{});
        // 2 * 200 * 3 * 80 / 1000 = 96 ms, which is 80 % of three tenths of 400, twice the plan's
        // first figure. It is a lower bound only, as a slow machine may take longer.
        EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(2 * 200 * 3 * 80 / 1000));
    }
    {
        // A minute's share: the answer comes with the Stop, not a minute later.
        const TTimePlan plan{true, 60000, 180000};
        TSearchRunner runner;
        runner.StartClock(Clock::now(), false);
        const TSearchRequest request = PacedRequest(plan);
        // The task refers to runner and request, both declared before the future. A future from
        // std::async waits for its task when destroyed, so even a failed ASSERT below does not
        // leave the task with dangling references.
        auto answer = std::async(std::launch::async, [&] { return runner.Run(request, {}); });
        // May come before the task has entered Run. The stop stays raised until ClearStop, so
        // either order releases the answer.
        runner.Stop();
        ASSERT_EQ(answer.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        EXPECT_FALSE(answer.get().Move == EngineMove{});
    }
}

} // namespace
