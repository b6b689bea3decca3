#pragma once
// The compact form of the named openings, as the build's packing tool writes
// it (openings/PackOpenings.cpp) from resources/openings/*.tsv: read-only
// arrays compiled into the program, so loading costs nothing but the pages
// the first look-ups touch.

#include <cstdint>

// One named opening: its ECO code (letter index * 100 + number: A00 = 0,
// E99 = 499) and, in Text, its English name and its moves in SAN, each ended
// by a zero.
struct TOpeningEntry {
    uint16_t Eco;
    uint32_t Name;
    uint32_t Moves;
};

// One position on the named lines, by OpeningKey; sorted by key. Entry: the
// opening named for exactly this position (the first of the files when several
// are), -1 for a position passed on the way to named ones. Its book moves are
// Edges[FirstMove .. FirstMove + MoveCount).
struct TOpeningNode {
    uint64_t Key;
    int32_t Entry;
    uint32_t FirstMove;
    uint32_t MoveCount;
};

// A move from a node's position: from | to << 6 | promotion << 12, squares
// 0 = a8 ... 63 = h1, promotion 0 none, 1 knight, 2 bishop, 3 rook, 4 queen.
// Lines: how many named lines go through it.
struct TOpeningEdge {
    uint16_t Move;
    uint16_t Lines;
};

struct TOpeningData {
    const TOpeningEntry* Entries;
    uint32_t EntryCount;
    const TOpeningNode* Nodes;
    uint32_t NodeCount;
    const TOpeningEdge* Edges;
    uint32_t EdgeCount;
    const char* Text;
    uint32_t TextSize;
};

// The table the build packed (the library varnock_opening_data).
const TOpeningData& BuiltinOpeningData();
