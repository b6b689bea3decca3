// TChessBrd: the computer's search as a job for the worker — a copy of the
// position, the level, the time the move may take, and for the strong level
// the positions of the game it must not repeat without reason.

#include "ChessBrd.h"

#include "ChessThread.h"
#include "EloLevels.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {

TEnginePosition PositionOf(const std::string& board, bool whiteToMove, CastleSet castling,
                           Square enPassant) {
    TEnginePosition p;
    std::copy_n(board.begin(), std::min<size_t>(board.size(), 64), p.Board.begin() + 1);
    p.WhiteToMove = whiteToMove;
    p.Castling = castling.Bits;
    p.EnPassant = static_cast<uint8_t>(Ord(enPassant));
    return p;
}

} // namespace

TEnginePosition TChessBrd::EnginePosition() const {
    return PositionOf(Position(), WhiteToMove(), CastlingAllowed(), EnPassant());
}

TSearchJob TChessBrd::SearchJob() {
    TSearchJob job;
    job.Game = TGamePositions(EnginePosition());
    job.Depth = FComputer.SearchDepth;
    job.Priority = FComputer.ThinkingPriority;
    job.Strong = FComputer.StrongLevel;
    // On a clock the one planner shared with the UCI program sets the time;
    // the slide and the hand-off are the overhead.
    if (OnReadClock) {
        constexpr int64_t Overhead = 150;
        TSideClock clock;
        OnReadClock(this, WhiteToMove(), clock);
        if (clock.Time >= 0 || clock.MoveTime >= 0)
            job.Plan =
                FComputer.StrongLevel ? PlanClock(clock, Overhead) : PlanTime(clock, Overhead);
    }
    if (FComputer.StrongLevel && !job.Plan.Limited)
        job.Plan = PlanTime(TSideClock{.MoveTime = FComputer.MoveTime}, 0);
    // The exact levels are told nothing of the game: their search sees no
    // repetition, and the move it finds is the one played.
    if (!FComputer.StrongLevel) return job;
    if (FComputer.StrongElo > 0) {
        if (FStrengthState == 0) {
            std::random_device random;
            FStrengthState = uint64_t(random()) << 32 | random() | 1;
        }
        FStrengthState = FStrengthState * 6364136223846793005ull + 1442695040888963407ull;
        job.Strength = StrengthForElo(FComputer.StrongElo, FStrengthState);
    }

    // The game's positions back to the last capture or pawn move (as many as
    // the half-move clock counts), newest first: history rows 1.. hold the
    // position before each side's move.
    const int clock = FRules.HalfmoveClock();
    std::vector<TEnginePosition> earlier;
    int move = CurrentMove();
    int side = WhiteToMove() ? 0 : 1;
    while (static_cast<int>(earlier.size()) < clock) {
        if (side == 1) {
            side = 0;
        } else {
            if (move <= 1) break;
            --move;
            side = 1;
        }
        if (move >= HistoryRows()) continue;
        const MoveInfo& entry = HistoryEntry(move, side);
        if (entry.Board.size() != 64) break;
        earlier.push_back(PositionOf(entry.Board, side == 0, entry.Castling, entry.EnPassantSq));
    }
    if (earlier.empty()) {
        job.Game = TGamePositions(EnginePosition(), clock);
        return job;
    }
    // Played again from the oldest, whose clock is what the moves since
    // leave of the clock now.
    TGamePositions game(earlier.back(), clock - static_cast<int>(earlier.size()));
    for (auto p = earlier.rbegin() + 1; p != earlier.rend(); ++p)
        game.MovedTo(*p);
    game.MovedTo(EnginePosition());
    job.Game = std::move(game);
    return job;
}
