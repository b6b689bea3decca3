#pragma once
// The strong search: the engine's full strength beside the exact levels. It
// plays on an engine board of its own (the move generator the exact levels
// use too) and adds its own position keys, table, ordering, pruning and
// evaluation:
//  - iterative deepening with aspiration windows around the last score;
//  - principal-variation search with a transposition table;
//  - null-move pruning, reverse futility and razoring, late-move reductions
//    (by history and by whether the side's position improved), futility and
//    late-move pruning near the leaves, a shallower search where the table
//    has no move, a longer search of a table move far better than the others;
//  - killer, counter-move and history ordering, captures ordered and pruned by their static
//    exchange (StrongExchange.h), a check extension;
//  - repetitions (against the game and the line searched) and the fifty-move
//    rule scored as draws inside the search; mates scored by their distance;
//  - a quiescence search over the captures that do not lose by exchange.
// A stop is answered within a few thousand nodes; the best move of the
// latest completed iteration (or a better root move of the stopped one,
// searched in full before the stop) is the answer.

#include "EngineBoard.h"
#include "TranspositionTable.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

// What makes the strong search play weaker (EloLevels.h makes one for a
// rating): a node budget per move, a deepest iteration, a random margin
// added to the evaluation, and a move played on sight, without looking at the
// captures that answer it.
struct TStrengthLimit {
    uint64_t Nodes = 0; // 0: none
    int Depth = 0;      // 0: none
    int32_t Margin = 0; // evaluation noise, +-Margin centipawns
    uint64_t Seed = 0;  // varies the noise from search to search
    bool Blind = false; // no quiescence search: the replies' captures go unseen
    // The answer is held back for the time a player of this strength would
    // take (the search runner; the search itself ignores it).
    bool Paced = false;
    int Elo = 0; // the rating it was made for; 0: not from a rating

    friend bool operator==(const TStrengthLimit&, const TStrengthLimit&) = default;
};

// The deepest iteration of the strong search: the line's plies leave room
// for the check extensions and the quiescence search below it.
inline constexpr int StrongDeepest = MaxPly - 4;

class TStrongSearch {
public:
    using TIterationEvent = std::function<void(const SearchReport&)>;

    explicit TStrongSearch(size_t hashMegabytes = TTranspositionTable::DefaultMegabytes);
    TStrongSearch(const TStrongSearch&) = delete;
    TStrongSearch& operator=(const TStrongSearch&) = delete;

    // --- Owner's side ---
    // The position the search loads (a copy) and its deepest iteration.
    void AttachPosition(const TEnginePosition& position, int depth = StrongDeepest);
    // The game before the attached position: the keys of the positions since
    // the last capture or pawn move, oldest first, and the half-moves since
    // that move (at least keys.size()).
    void SetGame(std::vector<uint64_t> earlierKeys, int halfmoveClock);
    // The key of the attached position as it loads (the game's keys come from it).
    uint64_t PositionKey();
    void SetHashSize(size_t megabytes) { FTable.Resize(megabytes); }
    size_t HashSize() const { return FTable.Megabytes(); }
    // Forgets the table, the killers and the history: a new game.
    void Clear();
    // Takes the table's memory now rather than at the first search, whose
    // time it would eat.
    void AllocateTable() { FTable.Allocate(); }
    void SetStrength(const TStrengthLimit& limit) { FStrength = limit; }
    void RequestStop() { FStop.store(true); }
    void ClearStop() { FStop.store(false); }
    void SetOnIteration(TIterationEvent event) { FOnIteration = std::move(event); }
    // Root moves later searches leave out (the lines already found of a
    // search for several); none by default. With every legal move left out
    // the search answers no move, as without one.
    void SetExcludedRootMoves(std::vector<EngineMove> moves) { FExcluded = std::move(moves); }

    // --- Search ---
    void RunSearch();
    // All zero when the root has no legal move.
    EngineMove BestMove() const { return FBestMove; }
    int32_t LastScore() const { return FBestScore; }
    int CompletedDepth() const { return FCompletedDepth; }
    uint64_t Nodes() const { return FNodes; }
    // The evaluation of the attached position, for the side to move.
    int32_t EvaluatePosition();

private:
    TEngineBoard FBoard;
    TTranspositionTable FTable;
    TStrengthLimit FStrength;
    std::atomic<bool> FStop{false};
    bool FStopped = false; // the running search was stopped (flag or budget)
    TIterationEvent FOnIteration;
    int FDepth = StrongDeepest;
    std::vector<EngineMove> FExcluded;
    bool IsExcludedAtRoot(EngineMove m) const;

    // Keys of the game's positions, then one per ply of the line searched.
    std::vector<uint64_t> FGameKeys;
    int FGameHalfmoves = 0;
    // The game's keys, then from FKeyBase on one per ply of the line searched.
    std::vector<uint64_t> FKeyStack;
    int FKeyBase = 0;
    std::array<int, MaxPly + 1> FHalfmoves{};
    // The move each ply's search leaves out: the table move while it is
    // tested for being the only good one; none otherwise.
    std::array<EngineMove, MaxPly + 1> FSkipped{};
    int FRootDepth = 0;
    // The root move that last raised alpha in the running iteration.
    EngineMove FIterationBest;

    std::array<std::array<EngineMove, 2>, MaxPly + 1> FKillers{};
    std::array<std::array<std::array<int32_t, 64>, 64>, 2> FHistory{};
    // The move that led to each ply of the line, as side, piece and target
    // square (PieceTo); -1 at the root and after a passed turn.
    std::array<int, MaxPly + 1> FMoved{};
    // The quiet move that last refuted each move (by its PieceTo).
    std::array<EngineMove, 2 * 6 * 64> FCounter{};
    std::array<std::array<EngineMove, MaxPly + 1>, MaxPly + 1> FPV{};
    std::array<int, MaxPly + 1> FPVLength{};
    // The static evaluation at each ply of the line searched (-MateScore in check).
    std::array<int32_t, MaxPly + 1> FEvalStack{};

    EngineMove FBestMove;
    int32_t FBestScore = 0;
    int FCompletedDepth = 0;
    uint64_t FNodes = 0;

    int32_t Search(int32_t alpha, int32_t beta, int depth, bool pvNode, bool allowNull);
    int32_t Quiescence(int32_t alpha, int32_t beta);
    // Makes m on the board and updates the key and the half-move count.
    bool Make(EngineMove m);
    void Unmake();
    void MakeNull();
    void UnmakeNull();
    bool IsDraw() const;
    bool TimeToStop();
    // Move ordering scores for the list just generated at this ply.
    void ScoreMoves(EngineMove ttMove, bool quiescence);
    EngineMove PickNext(MoveEntry* begin, MoveEntry* end);
    void UpdateQuietStats(EngineMove m, int depth, MoveEntry* tried, MoveEntry* triedEnd);
    void SavePV(EngineMove m);
    uint64_t ComputeKey() const;
    int32_t Evaluate() const;
};

// The strong evaluation of the board's position, for the side to move:
// tapered piece-square tables, mobility, king safety, passed pawns, pawn
// structure, bishop pair, rook files.
int32_t StrongEvaluate(const TEngineBoard& board);
