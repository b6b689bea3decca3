#pragma once
// The search core: the engine's own board, move generation, evaluation and
// the iterative-deepening alpha-beta search. A plain class without threads;
// the worker thread owns one and runs RunSearch on it. Nothing here allocates
// once constructed.
//
// Speed comes from bitboards kept beside the square arrays: pieces are
// visited in square order by scanning set bits, attacks are tested outward
// from the target square and the king is found by its bitboard. Picking the
// best remaining move reads only the entries scoring above 0, captures and
// promotions apart from the quiet moves. The lists, scores, move order and
// node counts are those of plain 64-square scans and selection.

#include "EngineTypes.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>

class TChessSearch {
public:
    // Called on the search thread after every iteration that was not stopped.
    using TIterationEvent = std::function<void(const SearchReport&)>;

    // Fills the constant tables (InitTables). No position is attached yet.
    TChessSearch();
    TChessSearch(const TChessSearch&) = delete;
    TChessSearch& operator=(const TChessSearch&) = delete;

    // --- Owner's side ---

    // Where LoadPosition and RunSearch read the position and the depth.
    void AttachPosition(const TPositionRefs& refs);
    // Makes a running search unwind at once, and later ones do nothing, until
    // ClearStop. Safe from any thread.
    void RequestStop() { FStopSearch.store(true); }
    void ClearStop() { FStopSearch.store(false); }
    bool StopRequested() const { return FStopSearch.load(); }
    void SetOnIteration(TIterationEvent event) { OnIteration = std::move(event); }
    // Bounds the nodes of every later search (0: no bound). A search that
    // reaches the bound unwinds as a stopped one does, inside an iteration
    // too, so that no position can make it run for long.
    void SetNodeLimit(uint64_t nodes) { FNodeLimit = nodes ? nodes : NoNodeLimit; }
    // Did the latest search (or perft) reach the node bound?
    bool NodeLimitReached() const { return FNodes >= FNodeLimit; }

    // --- Search ---

    // Loads the attached position, prepares the evaluation, clears the
    // history and searches iterations 1 to SearchDepth. Afterwards BestMove()
    // holds the answer unless a stop was requested.
    void RunSearch();
    // The best move of the latest search: FPV[0][0]. All zero before any search
    // stored a move; unchanged by a search whose root has no legal move.
    EngineMove BestMove() const { return FPV[0][0]; }
    // Number of moves in the best line of the latest search (0: none found).
    int PVLength() const { return FPVLength[0]; }
    // Forgets every line found, as in a newly built engine.
    void ClearPV();
    // Successful moves made since the current search (or perft) started.
    uint64_t Nodes() const { return FNodes; }
    // Root score of the latest completed iteration.
    int32_t LastScore() const { return FLastScore; }

    // --- Playing moves on the engine board (front ends, perft) ---

    // Loads the engine board from the attached position. Castling bits whose
    // king and rook are not at home and an en-passant square off the rank the
    // side to move captures onto, occupied, or without an enemy pawn behind it
    // are dropped.
    void LoadPosition();
    // The legal moves of the engine board's current position.
    void LegalMoves(TMoveSet& out);
    // Makes m; false with the board unchanged when it is illegal.
    bool DoMove(EngineMove m);
    // Takes the latest move back.
    void UndoMove();
    // The side to move on the engine board (ccWhite or ccBlack).
    int SideToMove() const { return FSide; }
    // Is the king of colour c (the lowest-square one) attacked?
    bool InCheck(int c) const;
    // Writes the engine board back in the owner's shape (the inverse of LoadPosition).
    void StorePosition(char* board, bool& whiteToMove, uint8_t& castling, uint8_t& enPassant) const;
    // Counts the leaves of the legal move tree of the engine board's position.
    uint64_t Perft(int depth);

    // --- The engine board lent to another search (the strong one) ---
    // It drives generation and make/unmake here and keeps its own ordering,
    // evaluation and tables. The quiet moves' scores read this object's
    // history table, which only RunSearch fills.

    // Pseudo-legal moves (all, or captures and promotion steps) of the side
    // to move at the current ply; then PlyMoves..PlyMovesEnd hold them until
    // the next generation at this ply.
    void GenerateAllMoves() { GenerateMoves(); }
    void GenerateCaptureMoves() { GenerateCaptures(); }
    MoveEntry* PlyMoves() { return FMoveList.data() + FListStart[FPly]; }
    MoveEntry* PlyMovesEnd() { return FMoveList.data() + FListEnd[FPly]; }
    int Ply() const { return FPly; }
    int PieceAt(int sq) const { return FPiece[sq]; }
    int ColorAt(int sq) const { return FColor[sq]; }
    int CastleRights() const { return FCastle; }
    int EnPassantSquare() const { return FEpSquare; }
    uint64_t Pieces(int color, int piece) const { return FPieceBB[color][piece]; }
    uint64_t ColorPieces(int color) const { return FColorBB[color]; }
    uint64_t Occupied() const { return FOccupiedBB; }
    bool IsAttacked(int sq, int c) const { return Attacked(sq, c); }
    // Is the side to move in check (from the ply's king information)?
    bool SideInCheck();
    // Passes the turn: a null move, made before generating at this ply.
    void DoNullMove();
    void UndoNullMove();

private:
    // Tests reach the internals through their probe.
    friend class TEngineProbe;

    // What the owner points at (see TPositionRefs).
    const char* FBoardRef = nullptr;
    const bool* FWhiteToMoveRef = nullptr;
    const uint8_t* FCastlingRef = nullptr;
    const uint8_t* FEnPassantRef = nullptr;
    const int* FSearchDepthRef = nullptr;

    // Raised by another thread to make a running search unwind at once.
    std::atomic<bool> FStopSearch{false};
    // A stop requested or the node bound reached.
    bool Stopped() const {
        return FStopSearch.load(std::memory_order_relaxed) || FNodes >= FNodeLimit;
    }
    TIterationEvent OnIteration;

    // --- Search ---

    // Negamax alpha-beta over depth plies with a check extension.
    int32_t AlphaBeta(int32_t alpha, int32_t beta, int depth);
    // Captures only (every move when in check) until the position is quiet.
    int32_t Quiescence(int32_t alpha, int32_t beta);
    // Gives the previous iteration's move at this ply the first place.
    void OrderPVMove();
    // Brings the best-scored remaining move of the ply to index i.
    void PickMove(int i);
    // m raised alpha at this ply: it heads this ply's line, followed by the
    // line found below it.
    void SavePV(EngineMove m);

    // --- Board ---

    // Fills the constant tables; run once by the constructor.
    void InitTables();
    // lcWhite, lcBlack or lcNone for the owner's letter at a square ordinal.
    int LetterColor(int ordinal) const;
    // All pseudo-legal moves of FSide at FPly. A pawn standing on its own last
    // rank cannot move and is skipped.
    void GenerateMoves();
    // Captures, en-passant captures and steps onto the last rank, at FPly.
    void GenerateCaptures();
    // Appends a move (or its four promotions) with its ordering score.
    void AddMove(int from, int to, int flags);
    // Appends knight, bishop, rook and queen promotions.
    void AddPromotions(int from, int to, int flags);
    // Is sq attacked by a piece of colour c?
    bool Attacked(int sq, int c) const;

    // --- Evaluation ---

    // Builds FValueTable from the loaded root position.
    void PrepareEvaluation();
    // Score of the position for FSide; valid after PrepareEvaluation.
    int32_t Evaluate() const;

    // --- Engine board ---
    std::array<int32_t, 64> FColor{};
    std::array<int32_t, 64> FPiece{};
    int32_t FSide = ccWhite;
    int32_t FXSide = ccBlack;
    int32_t FCastle = 0;
    int32_t FEpSquare = -1;
    int32_t FPly = 0;

    // The most entries one walk over a side's pieces adds: 27 for each of
    // at most 64 pieces.
    static constexpr int MaxGenerated = 27 * 64;
    // Behind the MaxMoveList entries, room for one such walk: GenerateSide
    // writes without testing for room, then cuts the list at MaxMoveList.
    std::array<MoveEntry, MaxMoveList + MaxGenerated> FMoveList{};
    std::array<int32_t, MaxPly + 1> FListStart{};
    std::array<int32_t, MaxPly> FListEnd{};
    std::array<UndoRecord, MaxPly> FUndo{};

    // --- Search state ---
    std::array<std::array<int32_t, 64>, 64> FHistory{};
    std::array<std::array<EngineMove, MaxPly>, MaxPly> FPV{};
    std::array<int32_t, MaxPly> FPVLength{};
    bool FFollowPV = false;

    // --- Evaluation state ---
    // Written by PrepareEvaluation only: Evaluate also relies on sums and pawn
    // scores derived from it.
    std::array<std::array<std::array<int32_t, 64>, 6>, 2> FValueTable{};

    // Bitboards kept in step with FColor/FPiece: bit s is engine square s.
    std::array<std::array<uint64_t, 6>, 2> FPieceBB{};
    std::array<uint64_t, 2> FColorBB{};
    uint64_t FOccupiedBB = 0;
    // Sum of FValueTable over each colour's pieces, kept up to date by every
    // change of a square; rebuilt by PrepareEvaluation.
    std::array<int32_t, 2> FValueSum{};
    std::array<std::array<int32_t, 2>, MaxPly> FSumStack{};

    uint64_t FNodes = 0;
    static constexpr uint64_t NoNodeLimit = ~uint64_t(0);
    uint64_t FNodeLimit = NoNodeLimit;
    int32_t FLastScore = 0;

    // Pawn-structure scores (White's minus Black's) and the files holding pawns,
    // remembered per pawn placement for the current search's tables.
    struct PawnEntry {
        uint64_t White = 0;
        uint64_t Black = 0;
        uint32_t Generation = 0; // valid when equal to FPawnGeneration
        int32_t Score = 0;
        uint8_t Files[2] = {0, 0};
    };
    static constexpr int PawnCacheBits = 12;
    mutable std::array<PawnEntry, size_t(1) << PawnCacheBits> FPawnCache{};
    uint32_t FPawnGeneration = 0;
    PawnEntry ScorePawns(uint64_t whitePawns, uint64_t blackPawns) const;

    // Constant tables.
    std::array<int32_t, 64> FMailbox64{};
    std::array<int32_t, 120> FMailbox{};
    std::array<int32_t, 64> FCastleMask{};
    // Per square and queen direction (NW, N, NE, W, E, SW, S, SE): the squares
    // a slider walks through, nearest first, and their count.
    std::array<std::array<std::array<uint8_t, 7>, 8>, 64> FRay{};
    std::array<std::array<uint8_t, 8>, 64> FRayLength{};
    std::array<std::array<uint64_t, 8>, 64> FRayMask{};
    // Steps from one square to another along a queen line (0 when not on one).
    std::array<std::array<uint8_t, 64>, 64> FRayDistance{};
    std::array<uint64_t, 64> FDiagonalMask{};
    std::array<uint64_t, 64> FStraightMask{};
    std::array<uint64_t, 64> FKnightMask{};
    std::array<uint64_t, 64> FKingMask{};
    // Squares from which a pawn of the colour attacks the square.
    std::array<std::array<uint64_t, 64>, 2> FPawnAttackers{};

    // What a ply knows about its side's king: pinned pieces and checks, so
    // that DoMove can refuse a move without making it.
    struct PlyInfo {
        enum { NoKing, OneKing, FullTest } Mode = FullTest;
        int King = -1;
        int Checkers = 0;
        uint64_t Pinned = 0;
        uint64_t CheckMask = 0; // squares a non-king move must reach when in check
    };
    // Valid from its computation until the position at that ply is replaced:
    // loading clears every entry, a successful DoMove the entry of the new ply.
    std::array<PlyInfo, MaxPly + 1> FPlyInfo{};
    std::array<bool, MaxPly + 1> FPlyInfoValid{};
    // Squares strictly between two squares on a line, and the whole line.
    std::array<std::array<uint64_t, 64>, 64> FBetween{};
    std::array<std::array<uint64_t, 64>, 64> FLine{};

    void PreparePlyInfo();
    // DoMove's refusal of an ordinary move of a piece other than the king
    // beside one king: a double check, a pin, or a check it does not answer.
    bool PlyInfoRefuses(const PlyInfo& info, int from, int to) const {
        const uint64_t fromBit = uint64_t(1) << from, toBit = uint64_t(1) << to;
        return info.Checkers > 1 || (info.CheckMask & toBit) == 0 ||
               ((info.Pinned & fromBit) && (FLine[info.King][from] & toBit) == 0);
    }
    // InCheck(FSide), answered from (and filling) the ply's king information.
    bool SideToMoveInCheck();
    // The roads of DoMove: a legal move that is neither castling nor en
    // passant (and the common part of every move); castling, en passant and
    // positions without exactly one own king (made, then tested); the ply's
    // king information first; a king's step.
    bool MakeOrdinary(EngineMove m);
    bool DoOtherMove(EngineMove m);
    bool DoMoveAfterPlyInfo(EngineMove m);
    bool DoKingMove(EngineMove m);
    // The castling rook and the pawn taken en passant, for UndoMove.
    void UndoOtherPieces(int to, int flags);
    bool AttackedThrough(int sq, int c, uint64_t occupied) const;
    void PutPiece(int sq, int color, int piece);
    void ClearSquare(int sq);
    bool SliderAttack(int sq, int direction, uint64_t attackers) const;
    void GeneratePieces(bool capturesOnly);
    template <int Side, bool CapturesOnly> void GenerateSide();
    template <int Side, bool CapturesOnly> void GeneratePawn(MoveEntry*& out, int s);
    template <int Side> void AddPawnMove(MoveEntry*& out, int from, int to, int flags);
    void GenerateEnPassant();
    void AddPieceMove(MoveEntry*& out, int from, int to, bool capture);
    void GenerateSlides(MoveEntry*& out, int from, const int* directions, int count, uint64_t mask,
                        bool capturesOnly);
    void GenerateSteps(MoveEntry*& out, int from, uint64_t mask, bool capturesOnly);
    uint64_t PerftNode(int depth);
    // PickMove; true when every remaining entry scores 0, so that the entries
    // from i on are already in the order PickMove would give them.
    bool PickBest(int i);
    // The places (from start) of the entries scoring above 0 in a list of at
    // most 64: High those scoring like a capture or more, Low the others.
    struct ScoredMarks {
        uint64_t High = 0;
        uint64_t Low = 0;
    };
    ScoredMarks MarkScored(int start, int end) const;
    // PickBest(i) for a list of at most 64 entries starting at start, given
    // the marks of MarkScored, which it keeps up to date.
    bool PickScored(int i, int start, ScoredMarks& marks);
};
