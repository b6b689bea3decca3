#pragma once
// TConfigFileRec: the user's options as the configuration file holds them, in
// its one section "Options". No Qt, so the reader can be fuzzed with the INI
// unit.
//
//   [Options]  Skin, WhitePC, BlackPC, SearchDepth, ShowCoOrd, WhiteOnTop,
//              ShowBorderLines, UseEasy        (written in this order)
//              ClockMinutes, ClockIncrement, ShowMoveList
//                  (written only when set, or over keys already there, so a
//                  file of an untimed game without the move list stays as it was)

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
    int32_t ClockMinutes = 0;     // each side's time for a game; 0: no clock
    int32_t ClockIncrement = 0;   // seconds added after each move
    bool ShowMoveList = false;    // the move list beside the board

    // Reads the eight keys, each absent or non-numeric one taking its default.
    // Nothing is validated: any depth is kept, and a Boolean is True when its
    // number is not 0.
    static TConfigFileRec Read(const TBigIniFile& ini);
    // Writes the eight keys in the file's order; other keys and sections of
    // the file stay as they are.
    void Write(TBigIniFile& ini) const;

    friend bool operator==(const TConfigFileRec&, const TConfigFileRec&) = default;
};
