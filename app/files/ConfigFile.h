#pragma once
// TConfigFileRec: the user's options as the configuration file holds them, in
// its one section "Options". No Qt, so the reader can be fuzzed with the INI
// unit.
//
//   [Options]  Skin, WhitePC, BlackPC, SearchDepth, ShowCoOrd, WhiteOnTop,
//              ShowBorderLines, UseEasy        (always written, in this order)
//              StrongLevel, StrongMoveTime, StrongElo, Opponent, OpponentElo, OpponentSkill,
//              OpponentMoveTime, AskSaveGame, GameFolder, MarkLastMove,
//              MarkCheck, ShowTargets, ClockMinutes, ClockIncrement, ShowMoveList,
//              VaryOpenings, VaryOpeningsExact, IllegalMoveBox, Sound, SoundVolume,
//              HintTime, ShowAnalysis, AnalysisArrows, ReviewNodes
//                                              (written once they differ from their
//                                               default or the file holds them)

#include <cstdint>
#include <string>

class TBigIniFile;

// Each field starts at the value its key has when it is absent from the file.
struct TConfigFileRec {
    std::string Skin;                // skin file to apply; empty for none
    bool WhitePC = false;            // the computer plays White
    bool BlackPC = true;             // the computer plays Black
    int32_t SearchDepth = 1;         // as entered: whoever plays with it clamps it
    bool ShowCoOrd = true;           // coordinates on all four edges
    bool UseEasy = true;             // kept for the file's sake only
    bool WhiteOnTop = false;         // White's first rank drawn at the top
    bool ShowBorderLines = true;     // lines between the squares
    bool StrongLevel = false;        // the engine by strength (StrongElo) instead of the depth
    int32_t StrongMoveTime = 2000;   // the strong level's milliseconds a move, as entered
    int32_t StrongElo = 0;           // the strong level's rating; 0: its full strength
    std::string Opponent;            // an outside UCI engine's program; empty: the built-in engine
    int32_t OpponentElo = 0;         // its strength in Elo where it offers one; 0: not limited
    int32_t OpponentSkill = -1;      // its "Skill Level" where it offers one; -1: its own
    int32_t OpponentMoveTime = 1000; // milliseconds it thinks per move
    bool AskSaveGame = true;         // ask before a changed game is thrown away
    std::string GameFolder;          // where the game dialogs open; empty: the documents
    // Playing aids on the board; a file written before they existed shows them.
    bool MarkLastMove = true;   // the last move's two squares marked
    bool MarkCheck = true;      // a king in check marked
    bool ShowTargets = true;    // where a picked or dragged piece may go
    int32_t ClockMinutes = 0;   // each side's time for a game; 0: no clock
    int32_t ClockIncrement = 0; // seconds added after each move
    bool ShowMoveList = false;  // the move list beside the board
    // The computer's first moves from the named openings: at the strong
    // level, and at the exact levels only when asked for.
    bool VaryOpenings = true;
    bool VaryOpeningsExact = false;
    bool IllegalMoveBox = false;  // a refused move also opens a box (the status line says why)
    bool Sound = true;            // the game's sounds
    int32_t SoundVolume = 80;     // their volume, 0 .. 100 as entered
    int32_t HintTime = 1000;      // milliseconds the hint's search thinks
    bool ShowAnalysis = false;    // the analysis panel beside the board
    bool AnalysisArrows = true;   // arrows for the analysis lines' first moves
    int32_t ReviewNodes = 500000; // the review's effort: the strong search's nodes a position

    // Reads the keys, each absent or non-numeric one taking its default.
    // Nothing is validated: any depth is kept, and a Boolean is True when its
    // number is not 0.
    static TConfigFileRec Read(const TBigIniFile& ini);
    // Writes the keys in the file's order (the later ones only when they
    // differ from their defaults or the file holds them already); other keys
    // and sections of the file stay as they are.
    void Write(TBigIniFile& ini) const;

    friend bool operator==(const TConfigFileRec&, const TConfigFileRec&) = default;
};
