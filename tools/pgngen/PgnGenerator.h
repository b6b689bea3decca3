#pragma once
// Files of many random legal games, for the index's benchmark and for trying
// the game list on a big collection: each move is drawn from the rules' legal
// moves, written in SAN, and the finished game is read back and played
// through the rules again before it is written. The same file for the same
// seed.

#include <cstdint>
#include <ostream>
#include <random>
#include <string>

struct TPgnGeneratorStats {
    int Games = 0;
    uint64_t Bytes = 0;
};

class TPgnGenerator {
public:
    explicit TPgnGenerator(unsigned seed);
    // The text of the next game, numbered `round` (its Round tag), ending in
    // an empty line. Throws std::logic_error when the rules refuse the game
    // on reading it back (a fault of the rules or of the notation).
    std::string NextGame(int round);

private:
    std::mt19937 FRandom;
    int Below(int n) { return int(FRandom() % unsigned(n)); }
};

// Writes `games` games to out.
TPgnGeneratorStats WriteRandomGames(std::ostream& out, int games, unsigned seed);

// Makes the file `fileName` of `games` games from `seed` unless it exists
// already with that content's size noted beside it (fileName + ".done");
// for benchmarks that must not spend their time writing their data.
bool EnsureRandomGamesFile(const std::string& fileName, int games, unsigned seed,
                           std::string& error);
