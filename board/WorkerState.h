#pragma once
// The board's side of the engine hand-off: what the board control's worker is
// doing, as the board sees it. board/ChessBrdEngine.cpp holds the transitions,
// docs/DESIGN.md their table.

#include <cstdint>

enum class TWorkerState : uint8_t {
    // Held until StartThinking: created so, stopped by StopThinking, or not let
    // go at the end of a pass while the control was loading.
    Held,
    // Held at the end of a pass with nothing to do (not the computer's turn,
    // or its move was refused): a played move or StartThinking lets it go.
    Idle,
    // Released: running a pass (polling, searching, or waiting for a call).
    Running,
    // Running, and its move is being played on the main thread: a stop must
    // not wait then, as the worker waits for that very call.
    Delivering,
    // A stop arrived during the delivery: the worker holds itself at the end
    // of the pass, and is Held once the delivery is over.
    StoppedInDelivery,
    // Running, and the board refused its move: it ends the pass Idle.
    Refused,
    // Held by a TWorkerHold while the board changes what it reads; let go at
    // the hold's end unless a stop arrived meanwhile.
    Paused,
    // The control is being destroyed: nothing starts the worker again.
    Closed,
};
