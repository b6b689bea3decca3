// Faults the board must survive: the toolbar's commands pressed in fast
// succession while the computer thinks or a move slides, and a thousand new
// games each with a computer move, which must leave the resident memory flat.

#include "BoardTestSupport.h"
#include "Fen.h"
#include "RefMoveGen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <unistd.h>

// AddressSanitizer keeps freed memory in quarantine, so resident memory grows
// however sound the program is; its leak check covers that build instead.
#if defined(__SANITIZE_ADDRESS__)
#define VARNOCK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARNOCK_ASAN 1
#endif
#endif

namespace {

Square BoardSquare(int ref) {
    return SqOf(RefToOrdinal(ref));
}

bool ComputersTurn(const TChessBrd& b) {
    return b.WhiteToMove() ? b.ComputerPlaysWhite() : b.ComputerPlaysBlack();
}

long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// The user plays White, the computer Black. Commands arrive a few
// milliseconds apart, so they land mid-search and mid-slide; after each one
// the board must hold exactly the game its moves made, and a thinking
// engine must be thinking for the side to move.
TEST(BoardFaults, CommandsInFastSuccessionKeepEngineAndBoardConsistent) {
    TProbeBoard board;
    board.show();
    board.SetAnimateMoves(true);
    board.SetAnimationDelay(0);
    board.SetSearchDepth(3);
    board.SetComputerPlaysBlack(true);

    RefPosition ref;
    RefFromFen(FenOf(board), ref);
    bool userMoving = false;
    std::string fault;
    int engineMoves = 0;
    board.OnLegalMove = [&](TObject*, Square from, Square to) {
        // The side to move has already changed: White moved when Black is to move.
        const bool whiteMoved = !board.WhiteToMove();
        if (whiteMoved != userMoving && fault.empty())
            fault = "a move for the wrong side: " + SquareName(from) + SquareName(to);
        engineMoves += !whiteMoved;
        for (const RefMove& m : RefLegalMoves(ref))
            if (BoardSquare(m.From) == from && BoardSquare(m.To) == to &&
                (m.Promotion == 0 || m.Promotion == 'q')) {
                ref = RefPlay(ref, m);
                return;
            }
        if (fault.empty()) fault = "illegal move " + SquareName(from) + SquareName(to);
    };

    std::mt19937 random(5);
    for (int step = 0; step < 300 && fault.empty(); ++step) {
        switch (random() % 6) {
        case 0: // New Game
            board.NewGame();
            RefFromFen(FenOf(board), ref);
            break;
        case 1: // Move
            board.StartThinking();
            break;
        case 2: // Stop Move
            board.StopThinking();
            break;
        case 3: // Options: the engine held while the dialog is open, a new depth
            board.StopThinking();
            board.SetSearchDepth(1 + int(random() % 3));
            break;
        default: { // the user's move, when it is White's turn
            if (!board.WhiteToMove()) break;
            const std::vector<RefMove> legal = RefLegalMoves(ref);
            if (legal.empty()) break;
            const RefMove m = legal[random() % legal.size()];
            userMoving = true;
            board.EnterMove(BoardSquare(m.From), BoardSquare(m.To));
            userMoving = false;
            break;
        }
        }
        RunEventLoop(int(random() % 12));
        ASSERT_TRUE(fault.empty()) << fault << " at step " << step;
        ASSERT_EQ(RefFields4(FenOf(board)), RefFen(ref)) << "step " << step;
        if (board.Thinking()) {
            ASSERT_TRUE(ComputersTurn(board)) << "step " << step;
        }
    }
    EXPECT_GT(engineMoves, 10);
    board.StopThinking();
    EXPECT_EQ(board.Engine().State(), TChessThread::TState::Idle);
    EXPECT_FALSE(board.Thinking());
}

// A thousand new games, each with one computer move: after the first hundred
// (allocator and caches settled) the resident size stays within 2 MB.
TEST(BoardFaults, ThousandNewGamesWithAComputerMoveLeaveMemoryFlat) {
#if defined(VARNOCK_ASAN)
    GTEST_SKIP()
        << "AddressSanitizer's quarantine grows resident memory; LeakSanitizer checks leaks";
#endif
    TProbeBoard board;
    board.SetAnimateMoves(false);
    board.SetSearchDepth(1);
    int moves = 0;
    board.OnLegalMove = [&](TObject*, Square, Square) { ++moves; };
    board.SetComputerPlaysWhite(true);
    long settled = 0;
    for (int cycle = 1; cycle <= 1000; ++cycle) {
        board.NewGame();
        const int before = moves;
        board.StartThinking();
        ASSERT_TRUE(WaitUntil([&] { return moves > before; })) << "cycle " << cycle;
        if (cycle == 100) settled = ResidentKb();
    }
    board.StopThinking();
    EXPECT_LT(ResidentKb() - settled, 2048) << "resident size grew from " << settled << " kB";
}

} // namespace
