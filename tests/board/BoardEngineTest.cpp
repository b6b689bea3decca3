// The worker thread and its hand-off: the computer's answers, stopping and
// starting, a mate announced from inside the delivery, a stale move dropped,
// the idle worker, and destroying a board whatever its worker is doing.

#include "BoardTestSupport.h"
#include "EloLevels.h"
#include "Watchdog.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sys/resource.h>
#endif

namespace {

// Black to move in 1. f3 e5 2. g4: Qd8-h4 mates.
const std::string FoolsMateToPlay = "rnbqkbnr"
                                    "pppp ppp"
                                    "        "
                                    "    p   "
                                    "      P "
                                    "     P  "
                                    "PPPPP  P"
                                    "RNBQKBNR";

// Queens facing queens, White to move: after Qa4xa5 the computer's depth-1
// search for Black never ends by itself (capture chains without end).
const std::string EndlessCaptures = "k       "
                                    "        "
                                    "qqqqqqq "
                                    "qbbnnrrq"
                                    "QBBNNRRQ"
                                    "QQQQQQQ "
                                    "        "
                                    "K       ";

// Waits without running the event loop (the worker's queued calls stay queued).
void SpinUntil(const std::function<bool()>& pred) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!pred() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(pred());
}

class BoardEngine : public testing::Test {
protected:
    BoardEngine() {
        FBoard.OnLegalMove = [this](TObject*, Square from, Square to) {
            FMoves.push_back({from, to});
        };
    }

    // Ends with the first paint, which starts the computer.
    void FirstPaint() {
        FBoard.Repaint();
        ASSERT_TRUE(FBoard.FPainted);
    }
    // Waits until the worker is idle, and checks that it starts nothing more.
    void ExpectWorkerAtRest() {
        ASSERT_TRUE(WaitUntil([&] { return !FBoard.Thinking(); }));
        const unsigned long searches = TEngineProbe::Searches(FBoard.Engine());
        RunEventLoop(100);
        EXPECT_EQ(TEngineProbe::Searches(FBoard.Engine()), searches);
        EXPECT_EQ(FBoard.Engine().State(), TChessThread::TState::Idle);
    }

    struct TMove {
        Square From, To;
    };
    TProbeBoard FBoard;
    std::vector<TMove> FMoves;
};

TEST_F(BoardEngine, ComputerAnswersTheUsersMove) {
    FBoard.SetSearchDepth(2);
    FBoard.SetComputerPlaysBlack(true);
    FirstPaint();
    ASSERT_TRUE(FBoard.EnterMove(Square::E2, Square::E4));
    ASSERT_TRUE(WaitUntil([&] { return FBoard.WhiteToMove(); }));
    ASSERT_EQ(FMoves.size(), 2u);
    EXPECT_EQ(FMoves[0].From, Square::E2);
    EXPECT_EQ(FBoard.PieceColor(FMoves[1].To), 0) << "Black answered";
    EXPECT_EQ(FBoard.CurrentMove(), 2);
    EXPECT_FALSE(FBoard.Thinking());
    ExpectWorkerAtRest();
}

TEST_F(BoardEngine, OnAClockTheComputerReadsTheTimeOfItsSideAndStillAnswers) {
    // Half a second on Black's clock: the plan ends the deepest search early,
    // and the move found so far is played.
    std::vector<bool> read;
    FBoard.OnReadClock = [&read](TObject*, bool white, TSideClock& clock) {
        read.push_back(white);
        clock.Time = 500;
    };
    FBoard.SetSearchDepth(8);
    FBoard.SetComputerPlaysBlack(true);
    FirstPaint();
    ASSERT_TRUE(FBoard.EnterMove(Square::E2, Square::E4));
    ASSERT_TRUE(WaitUntil([&] { return FBoard.WhiteToMove(); }, 60000));
    ASSERT_EQ(FMoves.size(), 2u);
    EXPECT_EQ(read, std::vector<bool>{false});
    ExpectWorkerAtRest();
}

TEST_F(BoardEngine, ComputerAnswersAMoveTheHostMakesDirectly) {
    FBoard.SetSearchDepth(1);
    FBoard.SetComputerPlaysBlack(true);
    FirstPaint();
    ExpectWorkerAtRest();
    ASSERT_TRUE(FBoard.MakeMove(Square::D2, Square::D4));
    ASSERT_TRUE(WaitUntil([&] { return FBoard.WhiteToMove(); }));
    EXPECT_EQ(FMoves.size(), 2u);
}

TEST_F(BoardEngine, ComputerPlayingBothSidesKeepsPlaying) {
    FBoard.SetSearchDepth(1);
    FBoard.SetComputerPlaysWhite(true);
    FBoard.SetComputerPlaysBlack(true);
    FirstPaint();
    ASSERT_TRUE(WaitUntil([&] { return FMoves.size() >= 6; }));
    FBoard.StopThinking();
    const size_t played = FMoves.size();
    EXPECT_FALSE(FBoard.Thinking());
    ExpectWorkerAtRest();
    EXPECT_EQ(FMoves.size(), played);
}

TEST_F(BoardEngine, SettingTheComputersSideStartsASearchOnlyOnItsTurn) {
    FBoard.SetSearchDepth(1);
    FirstPaint();
    FBoard.SetComputerPlaysBlack(true);
    ExpectWorkerAtRest();
    EXPECT_TRUE(FMoves.empty()) << "White to move: nothing happens";

    FBoard.SetComputerPlaysBlack(false);
    ASSERT_TRUE(FBoard.EnterMove(Square::E2, Square::E4));
    ExpectWorkerAtRest();
    EXPECT_EQ(FMoves.size(), 1u);
    FBoard.SetComputerPlaysBlack(true);
    ASSERT_TRUE(WaitUntil([&] { return FMoves.size() == 2; }));
}

TEST_F(BoardEngine, StopMoveDuringASearchDeliversNothingAndStartSearchesAfresh) {
    ASSERT_TRUE(FBoard.MakeMove(Square::E2, Square::E4));
    FMoves.clear();
    FirstPaint();
    FBoard.SetSearchDepth(8); // seconds of search: the stop comes first
    FBoard.SetComputerPlaysBlack(true);
    ASSERT_TRUE(WaitUntil([&] { return FBoard.Thinking(); }));
    const std::string before = FBoard.Position();

    FBoard.StopThinking();
    EXPECT_FALSE(FBoard.Thinking());
    RunEventLoop(200);
    EXPECT_TRUE(FMoves.empty());
    EXPECT_EQ(FBoard.Position(), before);
    EXPECT_FALSE(FBoard.WhiteToMove());

    // "Move": a new search, which reads the depth in force now.
    FBoard.SetSearchDepth(1);
    FBoard.StartThinking();
    ASSERT_TRUE(WaitUntil([&] { return FMoves.size() == 1; }));
    EXPECT_TRUE(FBoard.WhiteToMove());
}

TEST_F(BoardEngine, EngineMateAnnouncedWithAStopInsideTheDeliveryDoesNotDeadlock) {
    FBoard.SetPosition(FoolsMateToPlay);
    FBoard.SetWhiteToMove(false);
    FBoard.SetSearchDepth(2);
    std::string order;
    FBoard.OnCheck = [&](TObject*, Square, Square) { order += "check "; };
    FBoard.OnMate = [&](TObject*, Square from, Square to) {
        order += "mate ";
        EXPECT_EQ(from, Square::D8);
        EXPECT_EQ(to, Square::H4);
        FBoard.StopThinking(); // as the application's announcement does
        order += "stopped ";
    };
    FirstPaint();
    FBoard.SetComputerPlaysBlack(true);
    ASSERT_TRUE(WaitUntil([&] { return !order.empty(); }));
    EXPECT_EQ(order, "check mate stopped ");
    EXPECT_EQ(FBoard.PieceAt(Square::H4), 'q');
    EXPECT_FALSE(FBoard.Thinking());
    ExpectWorkerAtRest();
}

// A stop from inside a queued main-thread call, with the worker's move
// already queued behind it: the stop returns at once (it waits for nothing),
// and the move, found for a search that was stopped, is dropped when it arrives.
TEST_F(BoardEngine, StopFromAQueuedCallReturnsAndDropsTheMoveQueuedBehindIt) {
    FBoard.SetSearchDepth(1);
    bool stopped = false;
    QTimer::singleShot(0, &FBoard, [&] {
        FBoard.StopThinking();
        stopped = true;
    });
    FBoard.SetComputerPlaysWhite(true); // starts a search
    FirstPaint();
    SpinUntil([&] { return FBoard.Engine().State() == TChessThread::TState::Posted; });
    ASSERT_TRUE(WaitUntil([&] { return stopped; }));
    EXPECT_FALSE(FBoard.Thinking());
    RunEventLoop(50);
    EXPECT_TRUE(FMoves.empty()) << "the stopped search's move is not played";
    ExpectWorkerAtRest();
    // The next StartThinking searches afresh and plays.
    FBoard.StartThinking();
    ASSERT_TRUE(WaitUntil([&] { return FMoves.size() == 1; }));
}

// A move the host plays while the computer searches the position before it:
// that search's move is dropped, and the computer answers the new position.
TEST_F(BoardEngine, HostMoveDuringASearchDropsItsResult) {
    FBoard.SetComputerPlaysWhite(true);
    FBoard.SetComputerPlaysBlack(true);
    FBoard.SetSearchDepth(1);
    FirstPaint(); // White's search starts
    SpinUntil([&] { return FBoard.Engine().State() == TChessThread::TState::Posted; });
    // White's move is queued; the host plays another one for White first.
    ASSERT_TRUE(FBoard.MakeMove(Square::A2, Square::A3));
    ASSERT_TRUE(WaitUntil([&] { return FMoves.size() >= 2; }));
    FBoard.StopThinking();
    EXPECT_EQ(FMoves[0].From, Square::A2);
    EXPECT_EQ(FBoard.PieceColor(FMoves[1].To), 0) << "the next move is Black's answer";
}

// A StartThinking from inside a move's events starts nothing before the move
// is complete: the search reads the position as the move leaves it.
TEST_F(BoardEngine, StartFromInsideAMoveSearchesThePositionItLeaves) {
    FBoard.SetSearchDepth(1);
    FirstPaint();
    FBoard.SetComputerPlaysBlack(true);
    bool sawThinking = false;
    FBoard.OnLegalMove = [&](TObject*, Square from, Square to) {
        FMoves.push_back({from, to});
        FBoard.StartThinking();
        sawThinking = sawThinking || FBoard.Thinking();
    };
    ASSERT_TRUE(FBoard.MakeMove(Square::E2, Square::E4));
    EXPECT_FALSE(sawThinking) << "no search while the move is being played";
    EXPECT_TRUE(FBoard.Thinking());
    ASSERT_TRUE(WaitUntil([&] { return FMoves.size() == 2; }));
    EXPECT_EQ(FBoard.PieceColor(FMoves[1].To), 0);
}

// Custom engine turned on during a built-in search: the search is dropped.
TEST_F(BoardEngine, CustomEngineTurnedOnDropsTheBuiltInSearch) {
    FBoard.SetSearchDepth(8);
    FBoard.SetComputerPlaysWhite(true);
    FirstPaint();
    ASSERT_TRUE(FBoard.Thinking());
    FBoard.SetCustomEngine(true);
    EXPECT_FALSE(FBoard.Thinking());
    RunEventLoop(50);
    EXPECT_TRUE(FMoves.empty());
}

TEST_F(BoardEngine, WorkerWhoseMoveIsRefusedRestsAndANewGameStopsItNormally) {
    // The user mates the computer: its side has no move, so the board refuses
    // whatever the search leaves; the worker must not search it over and over.
    FBoard.SetPosition(FoolsMateToPlay);
    FBoard.SetWhiteToMove(false);
    FBoard.SetComputerPlaysWhite(true);
    int mates = 0;
    FBoard.OnMate = [&](TObject*, Square, Square) {
        ++mates;
        FBoard.StopThinking();
    };
    FirstPaint();
    ASSERT_TRUE(FBoard.EnterMove(Square::D8, Square::H4));
    EXPECT_EQ(mates, 1);
    ExpectWorkerAtRest();
    EXPECT_EQ(FMoves.size(), 1u);

    FBoard.NewGame(); // stops the worker although the mate is still announced
    EXPECT_FALSE(FBoard.Thinking());
    FBoard.StartThinking(); // the computer (White) opens the new game
    ASSERT_TRUE(WaitUntil([&] { return FMoves.size() == 2; }));
    EXPECT_EQ(FBoard.PieceColor(FMoves[1].To), 1);
}

// The host refuses the computer's move (its flag fell, say) while the side
// to move still has moves: the computer rests and says so, busy no more,
// until it is started again.
TEST_F(BoardEngine, AMoveTheHostRefusesLeavesTheComputerHeldNotThinking) {
    bool mayMove = false;
    int asked = 0;
    FBoard.OnMayMove = [&](TObject*) {
        ++asked;
        return mayMove;
    };
    FBoard.SetSearchDepth(1);
    FBoard.SetComputerPlaysWhite(true);
    FirstPaint();
    ASSERT_TRUE(WaitUntil([&] { return asked > 0; }));
    ExpectWorkerAtRest();
    EXPECT_TRUE(FMoves.empty());
    EXPECT_TRUE(FBoard.WhiteToMove());
    EXPECT_EQ(FBoard.ComputerState(), TComputerState::Held);

    // Started again, and allowed: it moves.
    mayMove = true;
    FBoard.StartThinking();
    EXPECT_EQ(FBoard.ComputerState(), TComputerState::Thinking);
    ASSERT_TRUE(WaitUntil([&] { return FMoves.size() == 1; }));
    EXPECT_EQ(FBoard.ComputerState(), TComputerState::Resting);
}

// What each operation on the game does to a search under way and to the picture.
struct TOperationCase {
    const char* Name;
    std::function<void(TChessBrd&)> Run;
    bool Stops;
    int Paints;
};

class BoardOperations : public testing::TestWithParam<TOperationCase> {};

TEST_P(BoardOperations, StopTheComputerAndRepaintAsTheyShould) {
    const TOperationCase& c = GetParam();
    TProbeBoard board;
    board.SetSearchDepth(8); // seconds of search: the operation comes first
    board.SetComputerPlaysWhite(true);
    board.Repaint();
    ASSERT_TRUE(board.Thinking());
    int paints = 0;
    board.OnPaint = [&](TObject*) { ++paints; };
    c.Run(board);
    EXPECT_EQ(board.Thinking(), !c.Stops);
    EXPECT_EQ(paints, c.Paints);
    board.StopThinking();
}

const TOperationCase kOperations[] = {
    {"SetPosition", [](TChessBrd& b) { b.SetPosition("init"); }, true, 1},
    {"SetWhiteToMove", [](TChessBrd& b) { b.SetWhiteToMove(true); }, true, 0},
    {"SetEnPassant", [](TChessBrd& b) { b.SetEnPassant(Square::E3); }, true, 0},
    {"SetEnPassantRefused", [](TChessBrd& b) { b.SetEnPassant(Square::E4); }, false, 0},
    {"InitGame", [](TChessBrd& b) { b.InitGame(); }, true, 0},
    {"NewGame", [](TChessBrd& b) { b.NewGame(); }, true, 1},
    {"RestoreGameState", [](TChessBrd& b) { b.RestoreGameState(TGameState{}); }, true, 1},
    {"SetCurrentMove", [](TChessBrd& b) { b.SetCurrentMove(20); }, false, 0},
    // The search starts again on the new rights.
    {"SetCastlingAllowed", [](TChessBrd& b) { b.SetCastlingAllowed(CastleSet{0x05}); }, false, 0},
    {"StopThinking", [](TChessBrd& b) { b.StopThinking(); }, true, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, BoardOperations, testing::ValuesIn(kOperations),
                         [](const auto& row) { return std::string(row.param.Name); });

// The user's entry stops the computer, plays, and lets the computer move again,
// also when the move is refused.
TEST_F(BoardEngine, ARefusedEntryStillLetsTheComputerMoveAgain) {
    FBoard.SetSearchDepth(1);
    FBoard.SetComputerPlaysBlack(true);
    FirstPaint();
    FBoard.StopThinking();
    ASSERT_TRUE(FBoard.MakeMove(Square::E2, Square::E4));
    ExpectWorkerAtRest();
    EXPECT_EQ(FMoves.size(), 1u) << "stopped: the computer does not answer";

    EXPECT_FALSE(FBoard.EnterMove(Square::E4, Square::E6)); // refused
    ASSERT_TRUE(WaitUntil([&] { return FMoves.size() == 2; })) << "the computer answers";
}

TEST_F(BoardEngine, IdleBoardUsesNextToNoCpu) {
    FBoard.SetComputerPlaysBlack(true);
    FirstPaint();
    RunEventLoop(100);
    const unsigned long searches = TEngineProbe::Searches(FBoard.Engine());
    const double cpu = ProcessCpuSeconds();
    RunEventLoop(1000);
    const double used = ProcessCpuSeconds() - cpu;
    RecordProperty("idle_cpu_ms", static_cast<int>(used * 1000));
    std::printf("idle board: %.1f ms CPU over 1 s\n", used * 1000);
    EXPECT_LT(used, 0.15);
    EXPECT_EQ(TEngineProbe::Searches(FBoard.Engine()), searches);
}

TEST_F(BoardEngine, PriorityReachesTheWorkerThread) {
#if defined(__linux__)
    ASSERT_TRUE(WaitUntil([&] { return TEngineProbe::OsThreadId(FBoard.Engine()) != 0; }));
    const int base = getpriority(PRIO_PROCESS, 0);
    const auto tid = static_cast<id_t>(TEngineProbe::OsThreadId(FBoard.Engine()));
    FBoard.SetThinkingPriority(tpLower);
    EXPECT_EQ(FBoard.ThinkingPriority(), tpLower);
    EXPECT_EQ(getpriority(PRIO_PROCESS, tid), std::min(base + 5, 19));
    FBoard.SetThinkingPriority(tpIdle);
    EXPECT_EQ(getpriority(PRIO_PROCESS, tid), 19);
#else
    GTEST_SKIP() << "thread priorities are set on Linux only";
#endif
}

// --- Destruction ------------------------------------------------------------------

// A board whose computer plays White, started (without running the event
// loop): it searches at once.
std::unique_ptr<TProbeBoard> BoardWithSearch(int depth) {
    auto board = std::make_unique<TProbeBoard>();
    board->SetSearchDepth(depth);
    board->SetComputerPlaysWhite(true);
    return board;
}

// The operating system's id of the board's worker, once it has started.
long WorkerThread(TProbeBoard& board) {
    SpinUntil([&] { return TEngineProbe::OsThreadId(board.Engine()) != 0; });
    return TEngineProbe::OsThreadId(board.Engine());
}

// Whether a thread of this process still runs. The kernel lets a joined
// thread's entry go a moment after the join returns, later on a loaded
// machine: wait for it to go, up to ten seconds.
bool ThreadRuns(long tid) {
    const std::string task = "/proc/self/task/" + std::to_string(tid);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::filesystem::exists(task) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return std::filesystem::exists(task);
}

// Every game event of the board, counted.
void CountEvents(TProbeBoard& board, int& events) {
    board.OnLegalMove = [&](TObject*, Square, Square) { ++events; };
    board.OnCheck = [&](TObject*, Square, Square) { ++events; };
    board.OnMate = [&](TObject*, Square, Square) { ++events; };
    board.OnStaleMate = [&](TObject*, Square, Square) { ++events; };
    board.OnPaint = [&](TObject*) { ++events; };
}

TEST_F(BoardEngine, StrongLevelAnswersWithinItsMoveTime) {
    FBoard.SetStrongLevel(true);
    FBoard.SetMoveTime(300);
    FBoard.SetComputerPlaysBlack(true);
    FirstPaint();
    ASSERT_TRUE(FBoard.EnterMove(Square::E2, Square::E4));
    ASSERT_TRUE(WaitUntil([&] { return FBoard.WhiteToMove(); })) << "the plan ends the search";
    ASSERT_EQ(FMoves.size(), 2u);
    EXPECT_EQ(FBoard.PieceColor(FMoves[1].To), 0) << "Black answered";
    ExpectWorkerAtRest();
}

// What the worker is given: the level, the plan (the host's clock first), and
// for the strong level the game's positions back to the last pawn move.
TEST_F(BoardEngine, SearchJobCarriesLevelPlanAndTheRepeatableGame) {
    FBoard.SetSearchDepth(5);
    TSearchJob job = FBoard.SearchJob();
    EXPECT_FALSE(job.Strong);
    EXPECT_FALSE(job.Plan.Limited) << "the exact levels search their depth";
    EXPECT_TRUE(job.Game.Earlier().empty());

    FBoard.SetStrongLevel(true);
    FBoard.SetMoveTime(1500);
    job = FBoard.SearchJob();
    EXPECT_TRUE(job.Strong);
    EXPECT_TRUE(job.Plan.Limited);
    EXPECT_EQ(job.Plan.Hard, 1500);

    FBoard.OnReadClock = [](TObject*, bool white, TSideClock& clock) {
        clock.Time = white ? 60000 : -1;
    };
    EXPECT_EQ(FBoard.SearchJob().Plan.Hard, PlanClock(TSideClock{.Time = 60000}, 150).Hard)
        << "the clock plans the strong level's move";
    FBoard.OnReadClock = nullptr;

    // 1. e4 Nf6 2. Nf3 Ng8 3. Ng1, Black to move: the knights' dance since the
    // pawn move gives four earlier positions, the one after 1. e4 first.
    const Square moves[][2] = {{Square::E2, Square::E4},
                               {Square::G8, Square::F6},
                               {Square::G1, Square::F3},
                               {Square::F6, Square::G8},
                               {Square::F3, Square::G1}};
    for (const auto& m : moves)
        ASSERT_TRUE(FBoard.MakeMove(m[0], m[1]));
    job = FBoard.SearchJob();
    ASSERT_EQ(job.Game.Earlier().size(), 4u);
    EXPECT_EQ(job.Game.Halfmoves(), 4) << "the clock since 1. e4";
    EXPECT_FALSE(job.Game.Earlier()[0].WhiteToMove);
    EXPECT_EQ(job.Game.Earlier()[0].Board[1 + 6], 'n') << "g8 before the dance";
    EXPECT_EQ(job.Game.Earlier()[0].Board[1 + 36], 'P') << "e4 already played";
    EXPECT_TRUE(job.Game.Earlier()[3].WhiteToMove);
    EXPECT_EQ(job.Game.Earlier()[3].Board[1 + 45], 'N') << "f3, before Ng1";
    EXPECT_EQ(std::string(job.Game.Current().Board.data() + 1, 64),
              std::string(job.Game.Earlier()[0].Board.data() + 1, 64))
        << "the position after 1. e4 is back";

    // A position set up with its clock: the clock counts on from there, and
    // only the positions the board has seen are earlier ones.
    TGameState setUp;
    setUp.CurrentMove = 40;
    setUp.HalfmoveClock = 30;
    ASSERT_TRUE(FBoard.RestoreGameState(setUp));
    ASSERT_TRUE(FBoard.MakeMove(Square::G1, Square::F3));
    ASSERT_TRUE(FBoard.MakeMove(Square::G8, Square::F6));
    job = FBoard.SearchJob();
    EXPECT_EQ(job.Game.Halfmoves(), 32);
    EXPECT_EQ(job.Game.Earlier().size(), 2u);
}

// A level by strength: the worker is given the one mapping's limits for the
// rating (as varnock-uci's UCI_Elo is), a new draw for each search.
TEST_F(BoardEngine, ARatedLevelSearchesWithTheMappingsLimits) {
    FBoard.SetStrongLevel(true);
    EXPECT_EQ(FBoard.SearchJob().Strength, TStrengthLimit{}) << "the full strength by default";
    const struct {
        int Set, Kept;
    } ratings[] = {{1600, 1600},         {1500, 1500}, {100, EloLevelLowest},
                   {EloFullStrength, 0}, {-5, 0},      {600, 600}};
    for (const auto& r : ratings) {
        FBoard.SetStrengthElo(r.Set);
        EXPECT_EQ(FBoard.StrengthElo(), r.Kept) << r.Set;
        const TSearchJob job = FBoard.SearchJob();
        if (r.Kept == 0) {
            EXPECT_EQ(job.Strength, TStrengthLimit{}) << r.Set;
            continue;
        }
        EXPECT_EQ(job.Strength, StrengthForElo(r.Kept, job.Strength.Seed)) << r.Set;
        EXPECT_TRUE(job.Strength.Paced);
        EXPECT_NE(FBoard.SearchJob().Strength.Seed, job.Strength.Seed) << "each search draws anew";
    }
    // The exact levels stay as they are.
    FBoard.SetStrongLevel(false);
    EXPECT_EQ(FBoard.SearchJob().Strength, TStrengthLimit{});
}

TEST_F(BoardEngine, ARatedLevelAnswersWithinItsMoveTime) {
    FBoard.SetStrongLevel(true);
    FBoard.SetStrengthElo(800);
    FBoard.SetMoveTime(300);
    FBoard.SetComputerPlaysBlack(true);
    FirstPaint();
    ASSERT_TRUE(FBoard.EnterMove(Square::E2, Square::E4));
    ASSERT_TRUE(WaitUntil([&] { return FBoard.WhiteToMove(); })) << "its thinking time ends";
    ASSERT_EQ(FMoves.size(), 2u);
    EXPECT_EQ(FBoard.PieceColor(FMoves[1].To), 0) << "Black answered";
    ExpectWorkerAtRest();
}

TEST(BoardDestruction, WhileTheWorkerSearches) {
    auto board = BoardWithSearch(8);
    int events = 0;
    CountEvents(*board, events);
    const long tid = WorkerThread(*board);
    SpinUntil([&] { return TEngineProbe::Searches(board->Engine()) == 1; });
    ASSERT_TRUE(board->Thinking());
    board.reset();
    EXPECT_FALSE(ThreadRuns(tid));
    RunEventLoop(20);
    EXPECT_EQ(events, 0) << "nothing of the search reaches the main thread";
}

// The board of EndlessCaptures with the computer playing Black at depth 1,
// once the user's Qa4xa5 has set it searching.
std::unique_ptr<TProbeBoard> BoardInEndlessCaptures() {
    auto board = std::make_unique<TProbeBoard>();
    board->SetSearchDepth(1);
    board->SetPosition(EndlessCaptures);
    board->SetCastlingAllowed({});
    board->SetComputerPlaysBlack(true);
    board->Repaint();
    EXPECT_TRUE(board->EnterMove(Square::A4, Square::A5));
    SpinUntil([&] { return TEngineProbe::Searches(board->Engine()) == 1; });
    // Well inside the capture chains by then (the search never ends alone).
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return board;
}

TEST(BoardDestruction, AmidEndlessCaptures) {
    auto board = BoardInEndlessCaptures();
    const long tid = WorkerThread(*board);
    {
        TWatchdog watch("destroying the board amid endless captures");
        board.reset();
    }
    EXPECT_FALSE(ThreadRuns(tid));
}

// "Stop Move", then "Move" on another position: the worker has left the
// endless search, so the new one is taken and answered.
TEST(BoardStop, StopMoveAmidEndlessCapturesFreesTheWorker) {
    TWatchdog watch("a board stopped amid endless captures");
    auto board = BoardInEndlessCaptures();
    std::vector<Square> answers;
    board->OnLegalMove = [&](TObject*, Square, Square to) { answers.push_back(to); };
    board->StopThinking();
    EXPECT_FALSE(board->Thinking());
    RunEventLoop(50);
    EXPECT_TRUE(answers.empty()) << "a stopped search plays nothing";

    board->SetPosition(FoolsMateToPlay);
    board->SetWhiteToMove(false);
    board->StartThinking();
    ASSERT_TRUE(WaitUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers.front(), Square::H4);
    EXPECT_EQ(TEngineProbe::Searches(board->Engine()), 2u);
}

TEST(BoardDestruction, WithItsMovePostedAndNotYetDelivered) {
    auto board = BoardWithSearch(1);
    int events = 0;
    CountEvents(*board, events);
    const long tid = WorkerThread(*board);
    SpinUntil([&] { return board->Engine().State() == TChessThread::TState::Posted; });
    board.reset();
    EXPECT_FALSE(ThreadRuns(tid));
    RunEventLoop(20); // the queued delivery went with the board
    EXPECT_EQ(events, 0);
}

TEST(BoardDestruction, WhileTheWorkerIsIdle) {
    auto board = std::make_unique<TProbeBoard>();
    board->Repaint();
    const long tid = WorkerThread(*board);
    EXPECT_FALSE(board->Thinking());
    board.reset();
    EXPECT_FALSE(ThreadRuns(tid));
}

TEST(BoardDestruction, NewBoardNeverStarted) {
    auto board = std::make_unique<TProbeBoard>();
    const long tid = WorkerThread(*board);
    EXPECT_TRUE(std::filesystem::exists("/proc/self/task/" + std::to_string(tid)));
    EXPECT_EQ(board->Engine().State(), TChessThread::TState::Idle);
    EXPECT_EQ(TEngineProbe::Searches(board->Engine()), 0u);
    board.reset();
    EXPECT_FALSE(ThreadRuns(tid));
}

} // namespace
