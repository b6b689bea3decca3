#include "OpeningKey.h"

namespace {

// Whether a pawn of the side to move could take onto the square (pins aside):
// otherwise the square says nothing about the position.
bool EnPassantCounts(std::string_view board, bool whiteToMove, int square) {
    const int rank = square / 8; // 0 is the eighth rank
    if (whiteToMove ? rank != 2 : rank != 5) return false;
    const int pawnSq = whiteToMove ? square + 8 : square - 8; // the pawn that passed
    const char taker = whiteToMove ? 'P' : 'p';
    const int file = square % 8;
    if (board[pawnSq] != (whiteToMove ? 'p' : 'P')) return false;
    return (file > 0 && board[pawnSq - 1] == taker) || (file < 7 && board[pawnSq + 1] == taker);
}

constexpr uint64_t Mix(uint64_t h, uint64_t value) {
    // FNV-1a over bytes, then a final avalanche below.
    return (h ^ value) * 0x100000001b3ull;
}

} // namespace

uint64_t OpeningKey(std::string_view board, bool whiteToMove, uint8_t castling, uint8_t enPassant) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (int sq = 0; sq < 64; ++sq) {
        const char c = sq < static_cast<int>(board.size()) ? board[sq] : ' ';
        const bool piece =
            c != 0 && std::string_view("PNBRQKpnbrqk").find(c) != std::string_view::npos;
        h = Mix(h, static_cast<unsigned char>(piece ? c : ' '));
    }
    h = Mix(h, whiteToMove ? 1 : 2);
    h = Mix(h, castling & 0x0F);
    const int ep = enPassant - 1;
    const bool counts =
        board.size() >= 64 && ep >= 0 && ep < 64 && EnPassantCounts(board, whiteToMove, ep);
    h = Mix(h, counts ? static_cast<uint64_t>(ep + 1) : 0);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}
