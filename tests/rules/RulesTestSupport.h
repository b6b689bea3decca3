#pragma once
// Helpers shared by the rules tests: a rules object that records its hooks, an
// event recorder writing one string per event, and short ways to load and play.

#include "ChessRules.h"
#include "Fen.h"

#include <functional>
#include <string>
#include <vector>

// The square named like "e2"; fails the test on a bad name.
Square Sq(const char* name);

// Rules that log what each move tells a view ("Changed e2 e4": the squares
// changed since the last notice) into Log when LogHooks is set, and expose
// the fields the tests set directly.
class RecordingRules : public TChessRules {
public:
    RecordingRules();
    std::vector<std::string> Log;
    bool LogHooks = false;

    void SetPromotionPiece(char c) { FPromotionPiece = c; }
    const char* Cells() const { return FBoard; }
};

// Records every game event into log as "LegalMove e2 e4", "Capture e4 d5 p",
// "Promotion e7 e8 q" (the letter the handler leaves), "Draw", "Paint"...
// promoteTo, when not 0, is the letter the promotion handler answers; with
// withPromotionHandler false no promotion handler is installed.
void RecordEvents(TChessRules& rules, std::vector<std::string>& log, char promoteTo = 0,
                  bool withPromotionHandler = true);

// Starts a new game from a FEN (fails the test on a malformed one).
void Load(TChessRules& rules, const std::string& fen);

// Plays moves given in UCI form through MakeMove; returns false at the first
// refused move. A promotion letter is answered through OnPromotion, which is
// replaced for the duration of the call.
bool Play(TChessRules& rules, const std::vector<std::string>& moves);

inline const std::string kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
