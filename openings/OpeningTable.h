#pragma once
// The named openings and the positions on their lines: found by position
// (OpeningKey), so a transposition finds its name, listed for a search by name
// or ECO code, and the moves the named lines play from a position with how
// many lines go through each (the book). No dependencies beyond the packed
// data; the game, the board's computer and the UCI program share it.

#include "OpeningData.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TOpening {
    std::string Eco;        // "C50"
    std::string_view Name;  // "Italian Game: Giuoco Piano"
    std::string_view Moves; // "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5"
    // "C50 Italian Game: Giuoco Piano".
    std::string Title() const { return Eco + " " + std::string(Name); }
};

// A move the named lines play: squares 0 = a8 ... 63 = h1, promotion letter
// ('n', 'b', 'r', 'q') or 0, and the named lines that go through it.
struct TBookMove {
    int From = 0;
    int To = 0;
    char Promotion = 0;
    int Lines = 0;
};

class TOpeningTable {
public:
    explicit TOpeningTable(const TOpeningData& data) : FData(data) {}
    // The table the build packed from resources/openings.
    static const TOpeningTable& Builtin();

    // Named openings, in the files' order (by ECO code, then name).
    int Count() const { return int(FData.EntryCount); }
    TOpening At(int index) const;
    // The opening named for exactly this position; -1 when none is.
    int Named(uint64_t key) const;
    // Whether the position lies on a named line (named or passed on the way).
    bool Contains(uint64_t key) const { return FindNode(key) != nullptr; }
    // The moves the named lines play from the position (none off them).
    std::vector<TBookMove> BookMoves(uint64_t key) const;
    // Positions on the named lines.
    int PositionCount() const { return int(FData.NodeCount); }
    // The bytes of the packed arrays.
    size_t Bytes() const;

private:
    const TOpeningNode* FindNode(uint64_t key) const;

    const TOpeningData& FData;
};

// The opening of a game: the last of its positions (in play order, the start
// included) that is named, so a game keeps its deepest name once it leaves
// the named lines; -1 when none is.
int DeepestOpening(const TOpeningTable& table, std::span<const uint64_t> keys);
