#pragma once
// One side of a match: a UCI program or an XBoard program, started once and
// asked for a move at every turn of every game.
//
// A player is described by its protocol and program: "uci:PROGRAM[:Option=Value]..." or
// "xboard:PROGRAM". Options are sent with setoption before the first game.

#include "EngineProcess.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The time control of a match: Moves moves in Seconds (repeating; 0 moves:
// the whole game) plus an increment, or a fixed time a move.
struct TTimeControl {
    int Moves = 0;
    int64_t BaseMs = 0;
    int64_t IncMs = 0;
    int64_t MoveTimeMs = 0; // above 0: a fixed time a move, no clock

    // "40/60" (40 moves in 60 s), "60+1" (60 s and 1 s a move) or "1s" (a second a move).
    static bool Parse(const std::string& text, TTimeControl& out);
    std::string Text() const;
};

// What a player is told when asked for a move.
struct TTurn {
    const std::vector<std::string>* Moves = nullptr; // all moves so far, from the start
    bool WhiteToMove = true;
    int64_t OwnMs = 0, OtherMs = 0; // clocks
    int MovesToGo = 0;              // to the control; 0: none
};

class TMatchPlayer {
public:
    virtual ~TMatchPlayer() = default;
    // Starts the program and says hello; false (with a reason) when it does not answer.
    virtual bool Start(const TTimeControl& tc, std::string& error) = 0;
    virtual void NewGame() = 0;
    // The move in coordinate notation; false when none came within timeoutMs
    // (or the program resigned: then resigned is set).
    virtual bool Move(const TTurn& turn, int64_t timeoutMs, std::string& move, bool& resigned) = 0;
    const std::string& Name() const { return FName; }
    // Tells two copies of one program apart in the games' records.
    void SetName(std::string name) { FName = std::move(name); }

    // A player from its description, or null.
    static std::unique_ptr<TMatchPlayer> FromDescription(const std::string& description,
                                                         std::string& error);

protected:
    std::string FName;
    TEngineProcess FProcess;
};
