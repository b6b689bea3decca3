#pragma once
// Lines of SAN played through the rules, with the opening keys of the
// positions they pass.

#include "San.h"

#include <cstdint>
#include <string>
#include <vector>

uint64_t KeyOf(const TChessRules& rules);
// The keys of the start position and of the position after each move of a
// line ("1. d4 Nf6 2. c4"); the test fails on a move that is not legal.
std::vector<uint64_t> LineKeys(const std::string& moves);
