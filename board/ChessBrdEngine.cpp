// TChessBrd: starting and stopping the computer, the hand-off of the worker's
// move, and the custom-engine requests.
//
// The worker runs passes while released. EnginePassDone, run on this thread
// at the end of each pass, holds it and lets it go on only when no stop was
// asked and the computer is to move; otherwise the worker sleeps until a
// StartThinking, or, when it was merely idle, until a move is played.

#include "ChessBrd.h"

#include "ChessThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace {

// Sets a flag for the lifetime of the guard.
class TFlagGuard {
public:
    explicit TFlagGuard(bool& flag) : FFlag(flag), FOld(flag) { FFlag = true; }
    ~TFlagGuard() { FFlag = FOld; }
    TFlagGuard(const TFlagGuard&) = delete;
    TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
    bool& FFlag;
    bool FOld;
};

} // namespace

bool TChessBrd::ComputersTurn() const {
    return (FWhiteToMove && FComputerPlaysWhite) || (!FWhiteToMove && FComputerPlaysBlack);
}

bool TChessBrd::Thinking() const {
    return FEngine && FEngine->Thinking();
}

void TChessBrd::SetSearchDepth(int value) {
    FSearchDepth = std::clamp(value, 1, 8);
    if (FEngine) FEngine->SetSearchDepth(FSearchDepth);
}

void TChessBrd::SetThinkingPriority(TThreadPriority value) {
    FThinkingPriority = value;
    if (FEngine) FEngine->SetPriority(value);
}

void TChessBrd::ReleaseEngine() {
    FEngineIdle = false;
    FEngine->ClearStop();
    FEngine->Resume();
}

void TChessBrd::HoldEngine() {
    FEngineIdle = false;
    FEngine->RequestStop();
    // Inside the delivery of the worker's own move the worker waits for this
    // very call to return: it holds itself at the end of that pass.
    if (FDelivering) return;
    // The worker's pass ends in a call queued to this thread, which wakes the
    // wait below; a held worker ends it at once.
    while (!FEngine->Suspended())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void TChessBrd::StartThinking() {
    if (FLoading || FDestroying) return;
    if (!FCustomEngine) {
        if (FEngine) ReleaseEngine();
        return;
    }
    // One request at a time: the message processing inside the host's handler
    // and inside MakeMove comes back here through CustomEngineCheck.
    if (!ComputersTurn() || !OnCalculateMove || FStopRequested || FRequestActive || MovePlaying())
        return;
    TFlagGuard request(FRequestActive);
    Square oldSq = Square::None;
    Square newSq = Square::None;
    OnCalculateMove(this, oldSq, newSq);
    if (FStopRequested || FDestroying) return;
    if (!MakeMove(oldSq, newSq) && OnCalculationFailed) OnCalculationFailed(this, oldSq, newSq);
}

void TChessBrd::StopThinking() {
    ++FStopCount;
    if (!FCustomEngine && FEngine) HoldEngine();
    FStopRequested = true;
}

void TChessBrd::EnginePassDone() {
    FEngine->HoldAfterPass();
    const bool refused = FDeliveryRefused;
    FDeliveryRefused = false;
    if (FEngine->StopRequested()) return;
    // An idle worker sleeps instead of polling; a move, a StartThinking or a
    // change of the computer's sides lets it go again. So does a worker whose
    // move was refused: searching the same position again would give the same
    // move, over and over.
    if (ComputersTurn() && !refused)
        StartThinking();
    else
        FEngineIdle = true;
}

void TChessBrd::DeliverEngineMove(Square oldSq, Square newSq) {
    TFlagGuard delivering(FDelivering);
    FDeliveryRefused = !MakeMove(oldSq, newSq);
}

bool TChessBrd::MakeMove(Square oldSq, Square newSq) {
    if (!FEngine || FDelivering || MovePlaying()) return TChessRules::MakeMove(oldSq, newSq);
    // A running worker must not read the board while it changes: hold it for
    // the move and let it go on afterwards, unless a handler stopped it.
    const bool running = !FEngine->Suspended();
    const bool goOn = running && !FEngine->StopRequested();
    const bool wasIdle = FEngineIdle;
    const unsigned stops = FStopCount;
    if (running) HoldEngine();
    const bool played = TChessRules::MakeMove(oldSq, newSq);
    if (stops == FStopCount && (goOn || (wasIdle && played)) && !FDestroying) ReleaseEngine();
    return played;
}

void TChessBrd::SetCastlingAllowed(CastleSet value) {
    if (!FEngine || FDelivering || FEngine->Suspended()) {
        TChessRules::SetCastlingAllowed(value);
        return;
    }
    const bool goOn = !FEngine->StopRequested();
    const unsigned stops = FStopCount;
    HoldEngine();
    TChessRules::SetCastlingAllowed(value);
    if (goOn && stops == FStopCount) ReleaseEngine();
}

void TChessBrd::CustomEngineCheck() {
    if (!FStopRequested && FCustomEngine && ComputersTurn() && !FLoading) StartThinking();
}

void TChessBrd::TimerTick() {
    CustomEngineCheck();
}
