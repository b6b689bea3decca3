#pragma once
// Vocabulary of the engine: squares, piece and colour codes, the move record,
// the move-list and undo entries, and the capacities of the search tables.
// Engine squares run 0 = a8, 1 = b8 ... 7 = h8, 8 = a7 ... 63 = h1; the board
// control's square ordinal is engine square + 1.

#include <array>
#include <cstdint>

// Piece codes. Their numeric order feeds the capture ordering score.
inline constexpr int32_t pcPawn = 0;
inline constexpr int32_t pcKnight = 1;
inline constexpr int32_t pcBishop = 2;
inline constexpr int32_t pcRook = 3;
inline constexpr int32_t pcQueen = 4;
inline constexpr int32_t pcKing = 5;
inline constexpr int32_t pcEmpty = 6;

// Colour codes.
inline constexpr int32_t ccWhite = 0;
inline constexpr int32_t ccBlack = 1;
inline constexpr int32_t ccEmpty = 6;

// The board control's colours of piece letters, as LetterColor reads them from
// the owner's board: the other way round from the engine's own codes.
inline constexpr int lcWhite = 1;
inline constexpr int lcBlack = 0;
inline constexpr int lcNone = -1;

// Move flag bits.
inline constexpr uint8_t mfCapture = 1;
inline constexpr uint8_t mfCastle = 2;
inline constexpr uint8_t mfEnPassant = 4;
inline constexpr uint8_t mfDoublePush = 8;
inline constexpr uint8_t mfPawnMove = 16;
inline constexpr uint8_t mfPromotion = 32;

// Castling bits of FCastle (the same bits as the board's CastlingAllowed).
inline constexpr int32_t cbWhiteKingSide = 1;
inline constexpr int32_t cbWhiteQueenSide = 2;
inline constexpr int32_t cbBlackKingSide = 4;
inline constexpr int32_t cbBlackQueenSide = 8;

// Engine squares the castling moves start from, pass and land on.
inline constexpr int sqA8 = 0, sqB8 = 1, sqC8 = 2, sqD8 = 3, sqE8 = 4, sqF8 = 5, sqG8 = 6, sqH8 = 7;
inline constexpr int sqA1 = 56, sqB1 = 57, sqC1 = 58, sqD1 = 59, sqE1 = 60, sqF1 = 61, sqG1 = 62,
                     sqH1 = 63;

// Move ordering scores. Captures and promotions rank above every quiet move
// (whose score is its history value, below HistoryLimit); the previous
// iteration's move at a ply ranks above all of them.
inline constexpr int32_t CaptureOrderBase = 1000000;
inline constexpr int32_t PVOrderBonus = 10000000;

// Capacities. Plies bound the undo stack, the list bounds and the
// principal-variation rows; a node at the last ply is scored statically.
inline constexpr int MaxPly = 64;
// Room for the pseudo-legal moves of one position, which never reach this.
inline constexpr int MaxMovesPerPly = 256;
// Room for every ply to hold a full list of pseudo-legal moves, so a long
// line of checks cannot run out of space.
inline constexpr int MaxMoveList = MaxPly * MaxMovesPerPly;

// Scores. A side mated at ply p scores p - MateScore.
inline constexpr int32_t MateScore = 10000;
// The evaluation never leaves +-EvalLimit, below every mate score, so each
// score the search compares stays inside its root window (-MateScore,
// MateScore): with a heap of promoted queens the material alone exceeds it.
inline constexpr int32_t EvalLimit = MateScore - 2 * MaxPly;
// History values stop growing here, far above anything a search reaches, so
// a score plus the principal-variation bonus always fits in 32 bits.
inline constexpr int32_t HistoryLimit = 1000000000;

// A move in four bytes: From, To, Promote (piece code 1..4, 0 unless a
// promotion) and Flags. The all-zero value (a8 to a8) means "no move".
struct EngineMove {
    uint8_t From = 0;
    uint8_t To = 0;
    uint8_t Promote = 0;
    uint8_t Flags = 0;

    // The move as one 32-bit value, From in the lowest byte.
    constexpr uint32_t Packed() const {
        return uint32_t(From) | uint32_t(To) << 8 | uint32_t(Promote) << 16 | uint32_t(Flags) << 24;
    }
    friend constexpr bool operator==(EngineMove, EngineMove) = default;
};
static_assert(sizeof(EngineMove) == 4);

// One generated move with its ordering score.
struct MoveEntry {
    EngineMove Move;
    int32_t Score = 0;
};

// What DoMove saves to take a move back.
struct UndoRecord {
    EngineMove Move;
    int32_t Captured = pcEmpty; // piece that stood on the target square
    int32_t Castle = 0;         // FCastle before the move
    int32_t EpSquare = -1;      // FEpSquare before the move
};

// The legal moves of a position, in generation order.
struct TMoveSet {
    std::array<EngineMove, MaxMovesPerPly> Moves{};
    int Count = 0;

    const EngineMove* begin() const { return Moves.data(); }
    const EngineMove* end() const { return Moves.data() + Count; }
};

// Handed to the iteration callback after every completed iteration.
struct SearchReport {
    int Depth = 0;                  // the iteration just completed
    int32_t Score = 0;              // its root score, from the side to move's view
    uint64_t Nodes = 0;             // successful moves made so far in this search
    const EngineMove* PV = nullptr; // the line found, PVLength moves
    int PVLength = 0;
};

// File 0 (a) .. 7 (h) and rank 1 .. 8 of an engine square.
constexpr int EngineFile(int sq) {
    return sq & 7;
}
constexpr int EngineRank(int sq) {
    return 8 - (sq >> 3);
}
