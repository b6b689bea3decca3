#pragma once
// TGameFileRec: what a game file (".vkgame") holds, read from and written to
// an INI file. No Qt, so the fuzzer reaches it.
//
//   [GameOpts]  BlackPC, WhitePC   the computer's sides, "0" / "1"
//   [Save]      Position           64 characters, A8 first, trailing blanks kept
//   [Log]       Count, 1 .. Count  the narration, oldest line first
// and, for a timed game, [GameOpts] TimeControl ("300+5", seconds, as PGN
// writes it; "-" for none) and [Save] WhiteTime, BlackTime (milliseconds left).
// Files written since hold the rest of the game's state beside them, which an
// older reader passes over and keeps (TGameFileState):
//   [Save]      ToMove ("w" / "b"), Castling ("KQkq", "-"), EnPassant ("e3",
//               "-"), HalfmoveClock, MoveNumber; Start, the FEN the moves
//               were played from
//   [Moves]     Count, 1 .. Count  the moves in coordinates ("e2e4", "e7e8q")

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
    // Long enough for any clock a PGN can hold (an int ends at 596 hours).
    long long WhiteTime = -1;
    long long BlackTime = -1;

    static TGameFileClocks Read(const TBigIniFile& ini);
    // Written only for a timed game, or over an older file's clocks (then
    // "-"), so an untimed game's file stays as it always was.
    void Write(TBigIniFile& ini) const;
};

// The game's state beside the position, and its moves.
struct TGameFileState {
    // Each empty (the numbers -1) when the file does not hold it.
    std::string ToMove;
    std::string Castling;
    std::string EnPassant;
    int HalfmoveClock = -1;
    int MoveNumber = -1;
    std::string Start;
    std::vector<std::string> Moves;

    static TGameFileState Read(const TBigIniFile& ini);
    // Writes what is set; the moves always, so fewer replace more.
    void Write(TBigIniFile& ini) const;
};
