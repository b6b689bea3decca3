/*
 * Drives a chess board control through whole games on the Qt event loop and mirrors them in FRef,
 * a position kept by the reference generator. Run queues StartGame, which plays a random opening
 * and then switches both computers on. A move enters through OnMove, which checks it and advances
 * FRef, and finishes in OnMoveDone, which compares position and events. A finished game queues
 * EndGame, which queues the next StartGame. Fail ends the loop at the first mismatch, while a
 * second thread watches the time since the last move.
 */
#include "SoakRunner.h"

#include "Fen.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cstdio>
#include <unistd.h>

namespace {

// The steady clock is used so that setting the system time cannot look like a stall.
long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Reference squares count from a1 = 0, board ordinals from a8 = 1, so reference square 0 becomes
// ordinal 57.
Square BoardSquare(int ref) {
    return SqOf(RefToOrdinal(ref));
}

// The board's own rule: neither side has 5 points (pawn, rook, queen 5,
// bishop 3, knight 2).
bool NoMatingMaterial(const RefPosition& p) {
    // Index 0 sums the upper-case (White) pieces, index 1 the lower-case ones. Two knights make 4
    // and stay under the limit; bishop and knight make 5 and do not.
    int points[2] = {0, 0};
    for (const char c : p.Sq) {
        int v = 0;
        switch (c | 0x20) {
        case 'p':
        case 'r':
        case 'q':
            v = 5;
            break;
        case 'b':
            v = 3;
            break;
        case 'n':
            v = 2;
            break;
        default:
            break;
        }
        if (c != ' ') points[(c & 0x20) ? 1 : 0] += v;
    }
    return points[0] < 5 && points[1] < 5;
}

// The key holds the 64 squares alone, so positions differing in side to move, castling or en
// passant count as the same. The length is passed because Sq has no terminating zero.
std::string Placement(const RefPosition& p) {
    return std::string(p.Sq, 64);
}

} // namespace

// The handlers between OnLegalMove and OnPaint just set flags, so their order among themselves
// does not matter.
TSoakRunner::TSoakRunner(const TSoakOptions& options) : FOptions(options), FRandom(options.Seed) {
    FBoard.OnLegalMove = [this](TObject*, Square from, Square to) { OnMove(from, to); };
    FBoard.OnCheck = [this](TObject*, Square, Square) { FEvents.Check = true; };
    FBoard.OnMate = [this](TObject*, Square, Square) { FEvents.Mate = true; };
    FBoard.OnStaleMate = [this](TObject*, Square, Square) { FEvents.StaleMate = true; };
    FBoard.OnThreefoldPosition = [this](TObject*) { FEvents.Threefold = true; };
    FBoard.OnNoMatingMaterial = [this](TObject*) { FEvents.NoMaterial = true; };
    FBoard.OnDraw = [this](TObject*) { FEvents.Draw = true; };
    // The last event of every move: the board is complete by then.
    FBoard.OnPaint = [this](TObject*) { OnMoveDone(); };
}

// FDone must be set before the join, or Watch would keep looping. The thread is not joinable if
// Run was not called.
TSoakRunner::~TSoakRunner() {
    FDone = true;
    if (FWatchdog.joinable()) FWatchdog.join();
}

TSoakReport TSoakRunner::Run() {
    const long long start = NowMs();
    // Set before the watchdog starts, which would otherwise measure from 0 and could report a
    // stall at once.
    FLastProgress = start;
    FWatchdog = std::thread([this] { Watch(); });
    // Queued rather than called, since StartGame may call exit, which has no effect before exec is
    // running.
    Later([this] { StartGame(); });
    QCoreApplication::exec();
    FReport.Seconds = double(NowMs() - start) / 1000.0;
    // A failed run can get here with the computers still switched on.
    FBoard.SetComputerPlaysWhite(false);
    FBoard.SetComputerPlaysBlack(false);
    return FReport;
}

void TSoakRunner::Later(std::function<void()> step) {
    // A queued call: the board's stops then run inside one, with the worker's
    // own calls often queued before it.
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

void TSoakRunner::Watch() {
    while (!FDone) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (NowMs() - FLastProgress > FOptions.StallSeconds * 1000LL) {
            // The main thread may be the one stuck: report from here and end.
            std::fprintf(stderr, "soak: no move for %d s in game %d after %d plies (last %s)\n",
                         FOptions.StallSeconds, FReport.Games + 1, FGamePlies, FLastMove.c_str());
            // _exit runs no destructors and flushes no stdio buffers, so it cannot wait on a stuck
            // main thread, and the flush has to come first.
            std::fflush(stderr);
            ::_exit(2);
        }
    }
}

// Keeps the first failure, which later steps test before going on. Run ignores the exit code; the
// caller learns of the failure through FReport.Failure.
void TSoakRunner::Fail(const std::string& what) {
    if (FReport.Failure.empty()) FReport.Failure = what;
    FDone = true;
    QCoreApplication::exit(1);
}

void TSoakRunner::StartGame() {
    if (!FReport.Failure.empty()) return;
    if (FReport.Games >= FOptions.Games) {
        FDone = true;
        QCoreApplication::exit(0);
        return;
    }
    // Both computers are off while the opening is played, so the moves come from the loop below.
    FBoard.SetComputerPlaysWhite(false);
    FBoard.SetComputerPlaysBlack(false);
    FBoard.NewGame();
    RefFromFen(FenOf(FBoard), FRef);
    FSeen.clear();
    // The start position counts as its first occurrence, so returning to it twice makes three.
    FSeen[Placement(FRef)] = 1;
    FGamePlies = 0;
    FGameOver = false;
    FFinal = false;
    FIgnoring = false;
    FEvents = {};
    // Depths 1 to 4 in turn; every third game slides its pieces.
    FDepth = 1 + FReport.Games % 4;
    FBoard.SetSearchDepth(FDepth);
    // The cycles of 4 and 3 games meet every 12, so each depth gets an animated game: depth 3 in
    // the third game, then 2, 1 and 4.
    FBoard.SetAnimateMoves(FReport.Games % 3 == 2);
    FBoard.SetAnimationDelay(0);

    // A varied opening: random legal moves played through the board.
    FOpening = true;
    // The + 1 includes the maximum: a limit of 8 gives 0 to 8 plies.
    const int plies = int(FRandom() % uint32_t(FOptions.MaxOpeningPlies + 1));
    for (int i = 0; i < plies && !FGameOver; ++i) {
        // Relies on OnMove having advanced FRef before MakeMove returned; otherwise the draw would
        // come from an old position.
        const std::vector<RefMove> legal = RefLegalMoves(FRef);
        if (legal.empty()) break;
        const RefMove m = legal[FRandom() % legal.size()];
        // A skipped promotion still uses up one pass, so the opening can be shorter than plies.
        if (m.Promotion && m.Promotion != 'q') continue; // the board promotes to a queen
        if (!FBoard.MakeMove(BoardSquare(m.From), BoardSquare(m.To)))
            return Fail("the board refused the opening move " + RefUci(m) + " in " + FenOf(FBoard));
        if (!FReport.Failure.empty()) return;
    }
    FOpening = false;
    // An opening that ended the game is not counted in FReport.Games. The retry keeps the same
    // depth but gets other moves, as FRandom has moved on.
    if (FGameOver) {
        Later([this] { StartGame(); });
        return;
    }
    FBoard.SetComputerPlaysWhite(true);
    FBoard.SetComputerPlaysBlack(true);
}

void TSoakRunner::EndGame() {
    ++FReport.Games;
    FBoard.SetComputerPlaysWhite(false);
    FBoard.SetComputerPlaysBlack(false);
    std::printf("game %d: depth %d, %d plies, %s\n", FReport.Games, FDepth, FGamePlies,
                FEvents.Mate         ? "mate"
                : FEvents.StaleMate  ? "stalemate"
                : FEvents.Threefold  ? "threefold repetition"
                : FEvents.NoMaterial ? "no mating material"
                                     : "adjudicated");
    std::fflush(stdout);
    Later([this] { StartGame(); });
}

void TSoakRunner::OnMove(Square from, Square to) {
    const std::string text = SquareName(from) + SquareName(to);
    FLastMove = text;
    FLastProgress = NowMs();
    // Pending stays set until OnMoveDone has judged the previous move.
    if (FEvents.Pending) return Fail("a move began inside another: " + text);
    if (FGameOver) {
        // After mate, stalemate or a repetition no move is legal. A draw for
        // want of material, or a game cut short, leaves moves legal: the
        // computers may play on until the game is closed.
        if (FFinal) return Fail("a move after the end of the game: " + text);
        // Tells OnMoveDone to drop the paint that belongs to this move.
        FIgnoring = true;
        return;
    }
    // The computer moves only for the side to move, and only legal moves.
    RefMove played{-1, -1, 0};
    // The event carries squares but no promotion piece. Four promotions share the same two
    // squares, so the queen is taken, matching what the board does.
    for (const RefMove& m : RefLegalMoves(FRef)) {
        if (BoardSquare(m.From) == from && BoardSquare(m.To) == to &&
            (m.Promotion == 0 || m.Promotion == 'q'))
            played = m;
    }
    if (played.From < 0)
        return Fail("illegal move " + text + " in " + RefFen(FRef) + " (board " + FenOf(FBoard) +
                    ")");
    FRef = RefPlay(FRef, played);
    // Clears the flags of the previous move, so the board must fire OnLegalMove before the other
    // events of a move.
    FEvents = {};
    FEvents.Pending = true;
}

void TSoakRunner::OnMoveDone() {
    if (FIgnoring) {
        FIgnoring = false;
        return;
    }
    // A paint with no move pending is a plain repaint and is not judged.
    if (!FEvents.Pending || !FReport.Failure.empty()) return;
    const TMoveEvents seen = FEvents;
    FEvents.Pending = false;
    // Opening plies count towards the game's length but not towards the report's total.
    ++FGamePlies;
    if (!FOpening) ++FReport.Plies;

    // Compares the first four FEN fields; the move counters are left out because the reference
    // keeps none.
    if (RefFields4(FenOf(FBoard)) != RefFen(FRef))
        return Fail("after " + FLastMove + " the board holds " + FenOf(FBoard) +
                    ", the reference " + RefFen(FRef));
    const bool check = RefInCheck(FRef);
    const bool noMoves = RefLegalMoves(FRef).empty();
    // The increment must run once per judged move, so it stands outside any short-circuited
    // condition.
    const bool repeated = ++FSeen[Placement(FRef)] >= 3;
    const bool material = NoMatingMaterial(FRef);
    struct Expect {
        const char* Name;
        bool Fired, Due;
    } const expected[] = {
        {"check", seen.Check, check},
        {"mate", seen.Mate, check && noMoves},
        {"stalemate", seen.StaleMate, !check && noMoves},
        {"threefold repetition", seen.Threefold, repeated},
        {"no mating material", seen.NoMaterial, material},
        {"draw", seen.Draw, (!check && noMoves) || repeated || material},
    };
    // Fails both ways, on an event that is missing and on one that should not have fired. A mating
    // move owes check as well as mate.
    for (const Expect& e : expected)
        if (e.Fired != e.Due)
            return Fail(std::string(e.Name) + (e.Due ? " not announced" : " announced wrongly") +
                        " after " + FLastMove + " in " + RefFen(FRef));
    if (FBoard.GameOver() != (seen.Mate || seen.Draw))
        return Fail("GameOver does not match the events after " + FLastMove);

    FEvents.Check = seen.Check; // kept for the game's summary line
    FEvents.Mate = seen.Mate;
    FEvents.StaleMate = seen.StaleMate;
    FEvents.Threefold = seen.Threefold;
    FEvents.NoMaterial = seen.NoMaterial;
    if (seen.Mate || seen.Draw) {
        FGameOver = true;
        // A draw for material alone is left out, because moves can still be legal then.
        FFinal = seen.Mate || seen.StaleMate || seen.Threefold;
        // Nothing is queued here: the loop in StartGame sees FGameOver and starts over itself.
        if (FOpening) return; // replayed from a new opening
        FReport.Mates += seen.Mate;
        FReport.StaleMates += seen.StaleMate;
        FReport.Repetitions += seen.Threefold;
        FReport.NoMaterial += seen.NoMaterial;
        Later([this] { EndGame(); });
    } else if (!FOpening && FGamePlies >= FOptions.MaxPlies) {
        // Reached when the move did not end the game itself, so a mate on the last allowed ply
        // still counts as mate. With a limit of 200 and 8 opening plies, the computers play 192.
        FGameOver = true;
        ++FReport.Adjudicated;
        Later([this] { EndGame(); });
    }
}
