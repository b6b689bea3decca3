#pragma once
// TConfigFileRec: the user's options as the configuration file holds them, in
// its one section "Options". No Qt, so the reader can be fuzzed with the INI
// unit.
//
//   [Options]  Skin, WhitePC, BlackPC, SearchDepth, ShowCoOrd, WhiteOnTop,
//              ShowBorderLines, UseEasy, StrongLevel, StrongMoveTime,
//              MarkLastMove, MarkCheck, ShowTargets  (written in this order)

#include <cstdint>
#include <string>

class TBigIniFile;

// Each field starts at the value its key has when it is absent from the file.
struct TConfigFileRec {
    std::string Skin;             // skin file to apply; empty for none
    bool WhitePC = false;         // the computer plays White
    bool BlackPC = true;          // the computer plays Black
    int32_t SearchDepth = 1;      // as entered: whoever plays with it clamps it
    bool ShowCoOrd = true;        // coordinates on all four edges
    bool UseEasy = true;          // kept for the file's sake only
    bool WhiteOnTop = false;      // White's first rank drawn at the top
    bool ShowBorderLines = true;  // lines between the squares
    bool StrongLevel = false;     // the engine's full strength instead of the depth
    int32_t StrongMoveTime = 2000; // the strong level's milliseconds a move, as entered
    // Playing aids on the board; a file written before they existed shows them.
    bool MarkLastMove = true;     // the last move's two squares marked
    bool MarkCheck = true;        // a king in check marked
    bool ShowTargets = true;      // where a picked or dragged piece may go

    // Reads the keys, each absent or non-numeric one taking its default.
    // Nothing is validated: any depth is kept, and a Boolean is True when its
    // number is not 0.
    static TConfigFileRec Read(const TBigIniFile& ini);
    // Writes the keys in the file's order; other keys and sections of
    // the file stay as they are.
    void Write(TBigIniFile& ini) const;

    friend bool operator==(const TConfigFileRec&, const TConfigFileRec&) = default;
};
