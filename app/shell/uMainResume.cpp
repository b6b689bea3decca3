// A dialog that holds the game (the options, the skin editor) stops the
// computer while it is open; when it closes, the computer goes on if it was
// going before, whichever way the dialog closed.
#include "uMain.h"

void TfrmMain::HoldComputerWhile(const std::function<void()>& run) {
    // A computer the user stopped with "Stop Move" stays stopped.
    const bool userHeld = sysChess->ComputerState() == TComputerState::Held;
    sysChess->StopThinking();
    run();
    // OK and Apply restart it through the side setters already; Cancel, the
    // close box and the skin editor leave it to be started here.
    if (!userHeld && sysChess->ComputerState() == TComputerState::Held) sysChess->StartThinking();
}
