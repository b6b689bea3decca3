#pragma once
// The game's state as a player reads it: whose turn it is, what the computer
// does, and, once the game is over, its result and how it came. The model
// (GameStatus.cpp) keeps it; the status line and the result boxes say it.

enum class TGameEnding {
    None,             // the game goes on
    Mate,             // the side to move is mated
    StaleMate,        // the side to move cannot move and is not in check
    Repetition,       // the same position three times
    NoMatingMaterial, // neither side can mate
    Time,             // a clock ran out; the other side wins
    TimeCannotMate,   // a clock ran out; the other side cannot mate: a draw
    Resignation,      // a side resigned; the other side wins
    DrawAgreed,       // a draw offered and accepted
    FiftyMoves,       // a draw claimed after fifty moves without a capture or a pawn move
};

// What the computer does while the game goes on.
enum class TComputerActivity {
    Resting,  // not its turn, or it does not play
    Thinking, // it searches its move
    Paused,   // its turn, stopped by the user: it moves at "Move"
};

enum class TWinner { None, White, Black };

struct TGameStatus {
    bool WhiteToMove = true;
    bool InCheck = false;
    TComputerActivity Computer = TComputerActivity::Resting;
    TGameEnding Ending = TGameEnding::None;
    TWinner Winner = TWinner::None;
    // For a time-out: whose clock ran out (true White).
    bool TimeOutWhite = false;

    bool Over() const { return Ending != TGameEnding::None; }
    friend bool operator==(const TGameStatus&, const TGameStatus&) = default;
};
