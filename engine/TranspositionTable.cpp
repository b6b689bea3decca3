// The strong search's position table.

#include "TranspositionTable.h"

#include <algorithm>
#include <bit>

namespace {

EngineMove Unpack(uint32_t packed) {
    return EngineMove{uint8_t(packed), uint8_t(packed >> 8), uint8_t(packed >> 16),
                      uint8_t(packed >> 24)};
}

// Mates count from the node in the table, from the root in the search.
int32_t ToTable(int32_t score, int ply) {
    // Only scores within 2 * MaxPly of a mate shift. MateScore - 7 found at ply 3 is stored as
    // MateScore - 4, and FromTable at ply 5 gives MateScore - 9.
    if (score > MateScore - 2 * MaxPly) return score + ply;
    if (score < -MateScore + 2 * MaxPly) return score - ply;
    return score;
}

int32_t FromTable(int32_t score, int ply) {
    if (score > MateScore - 2 * MaxPly) return score - ply;
    if (score < -MateScore + 2 * MaxPly) return score + ply;
    return score;
}

} // namespace

TTranspositionTable::TTranspositionTable(size_t megabytes) {
    Resize(megabytes);
}

void TTranspositionTable::Resize(size_t megabytes) {
    FMegabytes = std::clamp(megabytes, MinMegabytes, MaxMegabytes);
    // Allocate returns early while buckets exist, so they must go for the new size to take effect.
    FBuckets.clear();
    FBuckets.shrink_to_fit();
}

void TTranspositionTable::Allocate() {
    if (!FBuckets.empty()) return;
    // A power of two lets key & FMask pick the bucket: 16 megabytes of 32-byte buckets make 524288
    // of them.
    const size_t buckets = std::bit_floor(FMegabytes * 1024 * 1024 / sizeof(Bucket));
    FBuckets.assign(buckets, Bucket{});
    FMask = buckets - 1;
    FGeneration = 0;
}

void TTranspositionTable::Clear() {
    std::fill(FBuckets.begin(), FBuckets.end(), Bucket{});
    FGeneration = 0;
}

bool TTranspositionTable::Probe(uint64_t key, int ply, TTableHit& hit) const {
    const Bucket& b = At(key);
    // When both slots hold the key, Deep has the newer entry: Store never writes Recent while Deep
    // holds that key.
    for (const Entry* e : {&b.Deep, &b.Recent}) {
        // Empty entries have key 0, so a zero key would match one without the bound test.
        if (e->Key != key || (e->BoundAndAge & 3) == bdNone) continue;
        hit.Move = Unpack(e->Move);
        hit.Score = FromTable(e->Score, ply);
        hit.Depth = e->Depth;
        hit.Bound = TBound(e->BoundAndAge & 3);
        return true;
    }
    return false;
}

void TTranspositionTable::Store(uint64_t key, int ply, int depth, int32_t score, TBound bound,
                                EngineMove move) {
    Bucket& b = FBuckets[key & FMask];
    // Six bits of the generation fit, so ages repeat after 64 searches.
    const uint8_t age = uint8_t((FGeneration & 63) << 2);
    Entry fresh{key, move.Packed(), int16_t(ToTable(score, ply)),
                uint8_t(std::clamp(depth, 0, 255)), uint8_t(age | bound)};
    // Keep the known best move when this search found none.
    auto keepMove = [&](const Entry& old) {
        if (old.Key == key && fresh.Move == 0) fresh.Move = old.Move;
    };
    const bool deepIsOld = (b.Deep.BoundAndAge & ~3) != age;
    // An entry of another age yields whatever its depth; a current one yields to its own key, an
    // equal or greater depth, or an exact bound.
    if (b.Deep.Key == key || deepIsOld || depth >= b.Deep.Depth || bound == bdExact) {
        keepMove(b.Deep);
        // The entry it replaces moves to the other slot when it held another position.
        if (b.Deep.Key != key && (b.Deep.BoundAndAge & 3) != bdNone && !deepIsOld)
            b.Recent = b.Deep;
        b.Deep = fresh;
        return;
    }
    keepMove(b.Recent);
    b.Recent = fresh;
}
