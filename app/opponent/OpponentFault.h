#pragma once
// The outside engine's faults as values: what went wrong, with the engine's
// name and the seconds or the move concerned, and their text in the user's
// language (OpponentFault.cpp).

#include <QString>

struct TOpponentFault {
    enum class TKind {
        NoStart,     // the program could not be run (Engine: the program)
        NoHandshake, // no UCI handshake within Seconds
        Exited,      // the process ended during the game
        Hung,        // no move within Seconds
        IllegalMove, // Move is not legal in the position
        LongLine,    // a line of more than Megabytes: no engine's answer
    };
    TKind Kind = TKind::NoStart;
    QString Engine;
    double Seconds = 0;
    QString Move;
    int Megabytes = 0;
};

// "Stockfish gave no move within 4 seconds." and the like, then the line
// that the game goes on against the built-in engine.
QString OpponentFaultText(const TOpponentFault& fault);
