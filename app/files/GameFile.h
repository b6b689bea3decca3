#pragma once
// TGameFileRec: what a game file (".vkgame") holds, read from and written to
// an INI file. No Qt, so the fuzzer reaches it.
//
//   [GameOpts]  BlackPC, WhitePC   the computer's sides, "0" / "1"
//   [Save]      Position           64 characters, A8 first, trailing blanks kept
//   [Log]       Count, 1 .. Count  the narration, oldest line first
// and, for a timed game, [GameOpts] TimeControl ("300+5", seconds, as PGN
// writes it; "-" for none) and [Save] WhiteTime, BlackTime (milliseconds left).

#include <string>
#include <vector>

class TBigIniFile;

struct TGameFileRec {
    bool BlackPC = false;
    bool WhitePC = false;
    // As stored: a short or long value is left to the board to take.
    std::string Position;
    std::vector<std::string> Log;

    // Reads the record; each part missing from the file takes its default
    // (neither side, the start position, an empty narration).
    static TGameFileRec Read(const TBigIniFile& ini);
    // Whether the file holds at least one of the three sections: a file with
    // none of them (an empty file, some other INI file) is no game file.
    static bool IsGameFile(const TBigIniFile& ini);
    // Writes the record in the file's order (sides, position, narration);
    // other sections and keys of the file stay as they are.
    void Write(TBigIniFile& ini) const;
};

// The clocks of a timed game in its game file, beside the record above.
struct TGameFileClocks {
    // Empty when the file names no time control; times -1 when absent.
    std::string TimeControl;
    int WhiteTime = -1;
    int BlackTime = -1;

    static TGameFileClocks Read(const TBigIniFile& ini);
    // Written only for a timed game, or over an older file's clocks (then
    // "-"), so an untimed game's file stays as it always was.
    void Write(TBigIniFile& ini) const;
};
