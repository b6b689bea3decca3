#pragma once
// A line of the game's narration, as a value: what happened, the side that
// moved, its squares and the piece it took. Game files keep each line in
// English ("White E4 to D5 Capture Pawn") whatever the program's language, so
// a German program writes the same files as an English one; the log window
// shows the line in the user's language. Both are put together here from the
// same value, and a stored line is taken apart once, when a game file is read.

#include "ChessTypes.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

enum class TNarrated : uint8_t {
    // About a move: the move text, then what it did.
    Move,
    Capture,
    Promotion,
    Castle,
    Check,
    CheckMate,
    StaleMate,
    DrawByRepetition,
    DrawNoMaterial,
    // Lines of their own: a clock that ran out, the players' end of the game.
    WhiteLostOnTime,
    BlackLostOnTime,
    DrawWhiteOutOfTime,
    DrawBlackOutOfTime,
    WhiteResigns,
    BlackResigns,
    DrawAgreed,
    DrawClaimedFiftyMoves,
    // A stored line of no shape of the program's (a hand-made game file's).
    Other,
};

struct TNarrationLine {
    TNarrated What = TNarrated::Other;
    bool White = true;          // the side that moved
    Square From = Square::None; // beyond H1: a square the narration calls "Unknown"
    Square To = Square::None;
    char Taken = ' '; // a capture's piece letter, either colour
    QString Text;     // Other: the line as stored

    // A line about the move from `from` to `to` of the side `white`.
    static TNarrationLine OfMove(TNarrated what, bool white, Square from, Square to,
                                 char taken = ' ');
    // A line of its own.
    static TNarrationLine Of(TNarrated what);
    // A stored line taken apart; one that does not read back to the same
    // words is kept as Other.
    static TNarrationLine Read(const QString& stored);

    // The line in English, as game files store it.
    QString Stored() const;
    // The line in the user's language.
    QString Shown() const;

    friend bool operator==(const TNarrationLine&, const TNarrationLine&) = default;
};

// "Pawn" ... "King" for a piece letter of either colour, "Unknown" otherwise.
QString NarratedPiece(char piece);
// "A8" ... "H1", "None" for no square, "Unknown" beyond H1.
QString NarratedSquare(Square sq);

// The narration of a game, oldest line first: the lines, their stored
// English and, for the log window, their shown words, kept as far as the
// lines stay the same (a move adds a line or two to a log of thousands).
class TNarrationLog {
public:
    void Add(TNarrationLine line);
    void Clear();
    // The first `lines` lines kept, the rest dropped.
    void CutTo(int lines);
    int Size() const { return int(FLines.size()); }
    const std::vector<TNarrationLine>& Lines() const { return FLines; }
    // Every line in English.
    const QStringList& Stored() const { return FStored; }
    // Every line in the user's language. Only the main thread shows the log.
    QStringList Shown() const;

private:
    std::vector<TNarrationLine> FLines;
    QStringList FStored;
    mutable QStringList FShown; // the first FShownValid lines' words in FShownIn's language
    mutable qsizetype FShownValid = 0;
    mutable QString FShownIn;
};
