#pragma once
// A plain legal-move generator of standard chess, written apart from the
// rules core and the engine so that tests, the soak and the fuzzers can hold
// both against it. Slow and simple:
// generate pseudo-legal moves, keep those that leave the own king safe.

#include <cstdint>
#include <string>
#include <vector>

struct RefPosition {
    char Sq[64]; // index rank * 8 + file, rank 0 = rank 1; ' ' empty
    bool White = true;
    bool CastleK = false, CastleQ = false, Castlek = false, Castleq = false;
    int EpSquare = -1; // square passed over by the last double step, or -1
};

struct RefMove {
    int From, To;
    char Promotion = 0; // 'n', 'b', 'r', 'q' or 0
};

// Reads the first four FEN fields; false on anything malformed.
bool RefFromFen(const std::string& fen, RefPosition& pos);
// Placement, side, castling, en passant (no counters).
std::string RefFen(const RefPosition& pos);
std::string RefUci(const RefMove& m);
// The first four fields of any FEN, single-spaced: what RefFen writes.
std::string RefFields4(const std::string& fen);
// Square ordinal of the board control and the engine's front ends (1 = a8 ..
// 64 = h1) of a reference square, and back.
constexpr int RefToOrdinal(int sq) {
    return (7 - sq / 8) * 8 + sq % 8 + 1;
}
constexpr int RefFromOrdinal(int ordinal) {
    return (7 - (ordinal - 1) / 8) * 8 + (ordinal - 1) % 8;
}
std::vector<RefMove> RefLegalMoves(const RefPosition& pos);
// The side to move's king is attacked (false without a king).
bool RefInCheck(const RefPosition& pos);
// The position after a move. The en-passant square is set after every double
// step, whether or not a capture is possible.
RefPosition RefPlay(const RefPosition& pos, const RefMove& m);
uint64_t RefPerft(const RefPosition& pos, int depth);
