#pragma once
// Long games for tests and benchmarks, built the same way for the same seed.

#include <string>
#include <vector>

// A game of `plies` half-moves from the start position in UCI form: seeded
// random moves, quiet ones preferred over captures (so material stays on the
// board), never a move that mates, stalemates or makes a position occur a third
// time. Returns fewer plies only when no such move exists.
std::vector<std::string> MakeLongGame(unsigned seed, int plies);
