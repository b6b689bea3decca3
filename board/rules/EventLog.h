#pragma once
// The game events of a rules object written as lines of text, one per event:
// "LegalMove e2 e4", "Capture e4 d5 p", "Promotion e7 e8 q" (the letter the
// handler leaves), "Castle e1 g1", "Check", "Mate", "StaleMate" with their
// squares, "NoMatingMaterial", "ThreefoldPosition", "Draw", "Paint". What the
// rules checker prints and what the rules tests compare.

#include <functional>
#include <string>

class TChessRules;

// Installs a handler for every game event of rules that hands its line to
// sink. promotionAnswer, read at each promotion, gives the letter to promote
// to (0 keeps the rules' own choice); when it is empty no promotion handler is
// installed at all.
void LogGameEvents(TChessRules& rules, std::function<void(const std::string&)> sink,
                   std::function<char()> promotionAnswer);
