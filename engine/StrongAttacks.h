#pragma once
// The board's geometry for the strong search and its evaluation: knight and
// king steps, rays and sliding attacks over an occupancy, pawn spans.

#include "EngineTypes.h"

#include <array>
#include <bit>
#include <cstdint>

inline constexpr uint64_t StrongFileA = 0x0101010101010101ull;
inline constexpr uint64_t StrongFileH = StrongFileA << 7;

constexpr uint64_t SquareBit(int sq) {
    return uint64_t(1) << sq;
}

// The board's geometry, the same for every set of weights.
struct TStrongAttackTables {
    std::array<uint64_t, 64> Knight{}, King{};
    // Rays in the directions N, S, W, E, NW, NE, SW, SE (engine square steps
    // -8, 8, -1, 1, -9, -7, 7, 9): S, E, SW and SE run towards higher squares.
    std::array<std::array<uint64_t, 8>, 64> Ray{};
    // Squares in front of a pawn on its file and on both neighbouring files.
    std::array<std::array<uint64_t, 64>, 2> PassedSpan{};
    std::array<std::array<uint64_t, 64>, 2> FrontSpan{};

    TStrongAttackTables() {
        const int df[8] = {0, 0, -1, 1, -1, 1, -1, 1};
        const int dr[8] = {1, -1, 0, 0, 1, 1, -1, -1};
        for (int s = 0; s < 64; ++s) {
            const int f = EngineFile(s), r = EngineRank(s);
            auto at = [](int file, int rank) { return (8 - rank) * 8 + file; };
            auto on = [](int file, int rank) {
                return file >= 0 && file < 8 && rank >= 1 && rank <= 8;
            };
            const int kn[8][2] = {{1, 2},   {2, 1},   {2, -1}, {1, -2},
                                  {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
            for (auto& d : kn)
                if (on(f + d[0], r + d[1])) Knight[s] |= SquareBit(at(f + d[0], r + d[1]));
            for (int d = 0; d < 8; ++d) {
                if (on(f + df[d], r + dr[d])) King[s] |= SquareBit(at(f + df[d], r + dr[d]));
                for (int k = 1; on(f + k * df[d], r + k * dr[d]); ++k)
                    Ray[s][d] |= SquareBit(at(f + k * df[d], r + k * dr[d]));
            }
            for (int c = 0; c < 2; ++c) {
                const int step = c == ccWhite ? 1 : -1;
                for (int rr = r + step; rr >= 1 && rr <= 8; rr += step) {
                    FrontSpan[c][s] |= SquareBit(at(f, rr));
                    for (int ff = f - 1; ff <= f + 1; ++ff)
                        if (on(ff, rr)) PassedSpan[c][s] |= SquareBit(at(ff, rr));
                }
            }
        }
    }

    uint64_t Slide(int sq, int direction, uint64_t occupied) const {
        const uint64_t ray = Ray[sq][direction];
        const uint64_t blockers = ray & occupied;
        if (!blockers) return ray;
        const bool rising = direction == 1 || direction == 3 || direction >= 6;
        const int first = rising ? std::countr_zero(blockers) : 63 - std::countl_zero(blockers);
        return ray & ~Ray[first][direction];
    }
    uint64_t Bishop(int sq, uint64_t occupied) const {
        return Slide(sq, 4, occupied) | Slide(sq, 5, occupied) | Slide(sq, 6, occupied) |
               Slide(sq, 7, occupied);
    }
    uint64_t Rook(int sq, uint64_t occupied) const {
        return Slide(sq, 0, occupied) | Slide(sq, 1, occupied) | Slide(sq, 2, occupied) |
               Slide(sq, 3, occupied);
    }
};

inline const TStrongAttackTables StrongAttacks;

// The squares a pawn of colour `color` on each of `pawns` attacks.
inline uint64_t PawnAttacks(int color, uint64_t pawns) {
    return color == ccWhite ? ((pawns & ~StrongFileA) >> 9) | ((pawns & ~StrongFileH) >> 7)
                            : ((pawns & ~StrongFileA) << 7) | ((pawns & ~StrongFileH) << 9);
}
