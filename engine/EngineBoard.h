#pragma once
// The engine board: squares and bitboards, move generation, attack and check
// tests, making and taking back moves, perft. Both searches own one; it holds
// no search of its own. Its constant tables (rays, masks, mailbox) are built
// once per process, by the first board made.
//
// Two tables are its owner's to fill, since the board keeps them in step
// with its moves: the quiet moves' ordering scores (the exact search's
// history, read as moves are generated) and a value per colour, piece and
// square, whose sums over the pieces standing are kept up to date by every
// move (the exact evaluation's material and placement). Left empty, both
// read 0.
//
// Speed comes from bitboards kept beside the square arrays: pieces are
// visited in square order by scanning set bits, attacks are tested outward
// from the target square and the king is found by its bitboard. The lists
// this produces are those of plain 64-square scans over the mailbox.

#include "EnginePosition.h"
#include "EngineTypes.h"

#include <array>
#include <cstdint>

class TEngineBoard {
public:
    using THistoryTable = std::array<std::array<int32_t, 64>, 64>;
    using TValueTable = std::array<std::array<std::array<int32_t, 64>, 6>, 2>;

    // What a ply knows about its side's king: pinned pieces and checks, so
    // that DoMove can refuse a move without making it.
    struct PlyInfo {
        enum { NoKing, OneKing, FullTest } Mode = FullTest;
        int King = -1;
        int Checkers = 0;
        uint64_t Pinned = 0;
        uint64_t CheckMask = 0; // squares a non-king move must reach when in check
    };

    // Builds the constant tables on the first call in the process.
    TEngineBoard();
    TEngineBoard(const TEngineBoard&) = delete;
    TEngineBoard& operator=(const TEngineBoard&) = delete;

    // --- The position ---

    // The position LoadPosition loads (a copy).
    void AttachPosition(const TEnginePosition& position) { FAttached = position; }
    // Loads the board from the attached position. Castling bits whose king
    // and rook are not at home and an en-passant square off the rank the side
    // to move captures onto, occupied, or without an enemy pawn behind it are
    // dropped. The value sums are those of the value table as it stands.
    void LoadPosition();
    // The board as a position (the inverse of LoadPosition); cells 0 and 65
    // of out are left as they are.
    void StorePosition(TEnginePosition& out) const;
    // The legal moves of the current position.
    void LegalMoves(TMoveSet& out);
    // Makes m; false with the board unchanged when it is illegal.
    bool DoMove(EngineMove m);
    // Takes the latest move back.
    void UndoMove();
    // Passes the turn: a null move, made before generating at this ply.
    void DoNullMove();
    void UndoNullMove();
    // Counts the leaves of the legal move tree of the current position.
    uint64_t Perft(int depth);
    // Successful moves made since the latest ClearNodes (Perft clears them).
    uint64_t Nodes() const { return FNodes; }
    void ClearNodes() { FNodes = 0; }

    int SideToMove() const { return FSide; }
    int Ply() const { return FPly; }
    int PieceAt(int sq) const { return FPiece[sq]; }
    int ColorAt(int sq) const { return FColor[sq]; }
    int CastleRights() const { return FCastle; }
    int EnPassantSquare() const { return FEpSquare; }
    uint64_t Pieces(int color, int piece) const { return FPieceBB[color][piece]; }
    uint64_t ColorPieces(int color) const { return FColorBB[color]; }
    uint64_t Occupied() const { return FOccupiedBB; }
    // Is sq attacked by a piece of colour c?
    bool Attacked(int sq, int c) const;
    // Is the king of colour c (the lowest-square one) attacked?
    bool InCheck(int c) const;
    // Is the side to move in check (from, and filling, the ply's king information)?
    bool SideInCheck() { return SideToMoveInCheck(); }
    // Inline: the searches call it at every node.
    bool SideToMoveInCheck() {
        if (!FPlyInfoValid[FPly]) PreparePlyInfo();
        const PlyInfo& info = FPlyInfo[FPly];
        if (info.Mode == PlyInfo::OneKing) return info.Checkers > 0;
        return InCheck(FSide);
    }
    // The king information of the current ply; valid after SideToMoveInCheck.
    const PlyInfo& CurrentPlyInfo() const { return FPlyInfo[FPly]; }
    // DoMove's refusal of an ordinary move of a piece other than the king
    // beside one king: a double check, a pin, or a check it does not answer.
    bool PlyInfoRefuses(const PlyInfo& info, int from, int to) const {
        const uint64_t fromBit = uint64_t(1) << from, toBit = uint64_t(1) << to;
        return info.Checkers > 1 || (info.CheckMask & toBit) == 0 ||
               ((info.Pinned & fromBit) && (Tables.Line[info.King][from] & toBit) == 0);
    }

    // --- Generation ---

    // Pseudo-legal moves (all, or captures, en-passant captures and steps onto
    // the last rank) of the side to move at the current ply; then
    // PlyMoves..PlyMovesEnd hold them until the next generation at this ply.
    // A pawn standing on its own last rank cannot move and is skipped.
    void GenerateMoves();
    void GenerateCaptures();
    MoveEntry* MoveList() { return FMoveList.data(); }
    const MoveEntry* MoveList() const { return FMoveList.data(); }
    int ListStart() const { return FListStart[FPly]; }
    int ListEnd() const { return FListEnd[FPly]; }
    MoveEntry* PlyMoves() { return FMoveList.data() + FListStart[FPly]; }
    MoveEntry* PlyMovesEnd() { return FMoveList.data() + FListEnd[FPly]; }

    // --- The owner's tables ---

    // The quiet moves' ordering scores, by from and to square.
    THistoryTable& History() { return FHistory; }
    const THistoryTable& History() const { return FHistory; }
    // Values by colour, piece and square; RecountValues sums them afresh.
    TValueTable& Values() { return FValueTable; }
    const TValueTable& Values() const { return FValueTable; }
    void RecountValues();
    // The values of colour c's pieces standing, summed.
    int32_t ValueSum(int c) const { return FValueSum[c]; }

private:
    // Tests reach the internals through their probe.
    friend class TEngineProbe;

    // The constant tables, one copy per process, filled by InitTables.
    struct alignas(64) TTables {
        std::array<int32_t, 64> Mailbox64{};
        std::array<int32_t, 120> Mailbox{};
        std::array<int32_t, 64> CastleMask{};
        // Per square and queen direction (NW, N, NE, W, E, SW, S, SE): the
        // squares a slider walks through, nearest first, and their count.
        std::array<std::array<std::array<uint8_t, 7>, 8>, 64> Ray{};
        std::array<std::array<uint8_t, 8>, 64> RayLength{};
        std::array<std::array<uint64_t, 8>, 64> RayMask{};
        // Steps from one square to another along a queen line (0 when not on one).
        std::array<std::array<uint8_t, 64>, 64> RayDistance{};
        std::array<uint64_t, 64> DiagonalMask{};
        std::array<uint64_t, 64> StraightMask{};
        std::array<uint64_t, 64> KnightMask{};
        std::array<uint64_t, 64> KingMask{};
        // Squares from which a pawn of the colour attacks the square.
        std::array<std::array<uint64_t, 64>, 2> PawnAttackers{};
        // Squares strictly between two squares on a line, and the whole line.
        std::array<std::array<uint64_t, 64>, 64> Between{};
        std::array<std::array<uint64_t, 64>, 64> Line{};
    };
    static TTables Tables;
    static void InitTables();

    // The working state starts a cache line: where it fell moved the
    // searches' speed by a few percent.
    alignas(64) std::array<int32_t, 64> FColor{};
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

    THistoryTable FHistory{};
    TValueTable FValueTable{};

    // Bitboards kept in step with FColor/FPiece: bit s is engine square s.
    std::array<std::array<uint64_t, 6>, 2> FPieceBB{};
    std::array<uint64_t, 2> FColorBB{};
    uint64_t FOccupiedBB = 0;
    // Sum of FValueTable over each colour's pieces, kept up to date by every
    // change of a square.
    std::array<int32_t, 2> FValueSum{};
    std::array<std::array<int32_t, 2>, MaxPly> FSumStack{};

    uint64_t FNodes = 0;

    // Valid from its computation until the position at that ply is replaced:
    // loading clears every entry, a successful DoMove the entry of the new ply.
    std::array<PlyInfo, MaxPly + 1> FPlyInfo{};
    std::array<bool, MaxPly + 1> FPlyInfoValid{};

    // The position LoadPosition loads: read once a search, so behind the
    // working state.
    TEnginePosition FAttached;

    // lcWhite, lcBlack or lcNone for the owner's letter at a square ordinal.
    int LetterColor(int ordinal) const;
    // Appends a move (or its four promotions) with its ordering score.
    void AddMove(int from, int to, int flags);
    // Appends knight, bishop, rook and queen promotions.
    void AddPromotions(int from, int to, int flags);
    void PreparePlyInfo();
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
};
