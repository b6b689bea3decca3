#pragma once
// The strong search's table of positions already searched: per position key
// the depth, the score with its bound and the best move. Buckets of two
// entries: one kept for the deeper search, one always replaced. Mate scores
// are stored relative to the node, so they stay right at any ply.

#include "EngineTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

enum TBound : uint8_t { bdNone = 0, bdUpper = 1, bdLower = 2, bdExact = 3 };

struct TTableHit {
    EngineMove Move;
    int32_t Score = 0;
    int Depth = -1;
    TBound Bound = bdNone;
};

class TTranspositionTable {
public:
    // Default size in megabytes, and the bounds of the "Hash" option.
    static constexpr size_t DefaultMegabytes = 16;
    static constexpr size_t MinMegabytes = 1;
    static constexpr size_t MaxMegabytes = 1024;

    // The memory is taken by the first search (Allocate), not here: a front
    // end that never searches costs nothing.
    explicit TTranspositionTable(size_t megabytes = DefaultMegabytes);
    // The largest power-of-two number of buckets within the size, empty,
    // from the next Allocate on.
    void Resize(size_t megabytes);
    // Takes the memory, if not yet taken; before every search.
    void Allocate();
    void Clear();
    // A new search: entries of older searches give way first.
    void NewSearch() { ++FGeneration; }
    size_t Megabytes() const { return FMegabytes; }

    // Valid once allocated. False when the key is not stored. Scores come back relative to the root
    // at ply.
    bool Probe(uint64_t key, int ply, TTableHit& hit) const;
    void Store(uint64_t key, int ply, int depth, int32_t score, TBound bound, EngineMove move);

private:
    struct Entry {
        uint64_t Key = 0;
        uint32_t Move = 0;
        int16_t Score = 0;
        uint8_t Depth = 0;
        uint8_t BoundAndAge = 0; // bound in bits 0-1, generation in bits 2-7
    };
    static_assert(sizeof(Entry) == 16);
    struct Bucket {
        Entry Deep;
        Entry Recent;
    };
    std::vector<Bucket> FBuckets;
    uint64_t FMask = 0;
    size_t FMegabytes = 0;
    uint8_t FGeneration = 0;

    const Bucket& At(uint64_t key) const { return FBuckets[key & FMask]; }
};
