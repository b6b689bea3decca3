#pragma once
// The rules checker behind varnock-rules: lists the legal moves of a FEN, or
// plays moves and prints the game events they fire. Kept apart from main() so
// the tests run exactly what the program runs.

#include <iosfwd>
#include <string>
#include <vector>

class TChessRules;

// Runs one command (arguments without the program name). Returns the exit
// status: 0 done, 1 an illegal move, 2 a usage error or a malformed FEN or move.
int RunRulesCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
