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

// Rules whose hooks append to Log ("DrawSquare e2", "StopThinking", ...) when
// LogHooks is set, and which expose the fields the view would set.
class RecordingRules : public TChessRules {
public:
    std::vector<std::string> Log;
    bool LogHooks = false;
    bool LogMessages = false;
    int ProcessMessagesCalls = 0;
    // Run by the message processing hook, to act like a pending input message.
    std::function<void()> OnProcessMessages;
    // Run inside StopThinking, to act like the engine's delivery during a stop.
    std::function<void()> OnStopThinking;

    void SetDrag(Square from, Square to) {
        FDragFrom = from;
        FDragTo = to;
    }
    bool StopRequested() const { return FStopRequested; }
    void SetStopRequested(bool value) { FStopRequested = value; }
    void SetPromotionPiece(char c) { FPromotionPiece = c; }
    const char* Cells() const { return FBoard; }

    void StartThinking() override;
    void StopThinking() override;

protected:
    void DrawSquare(Square sq) override;
    void DrawPiece(Square sq, char piece) override;
    void DrawGrid() override;
    void AnimateMove(Square from, Square to, int delay) override;
    void Paint() override;
    void ProcessMessages() override;

private:
    void Hook(const std::string& line) {
        if (LogHooks) Log.push_back(line);
    }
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
