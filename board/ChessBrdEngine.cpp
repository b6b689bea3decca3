// TChessBrd: starting and stopping the computer, the hand-off of the worker's
// move, and the custom-engine requests.
//
// The board's side of the hand-off is one state, FWorker (docs/DESIGN.md has
// the table). The transitions below are the only code that changes it:
//
//   ReleaseWorker  the worker runs (stop cleared)         StartThinking, a hold's end
//   HoldWorker     stop, and wait until the worker is held StopThinking, a hold's start
//   EnginePassDone the worker's pass ends                  the worker, every pass
//   DeliverEngineMove  its move is played here             the worker, after a search
//   TWorkerHold    held while the board changes under it   MakeMove, SetCastlingAllowed
//   ~TChessBrd     closed for good

#include "ChessBrd.h"

#include "ChessThread.h"
#include "FlagGuard.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>

using enum TWorkerState;

// Holds the worker while the board changes what it reads. A running worker is
// stopped and waited for, and goes on at the end unless a stop arrived
// meanwhile; an idle one goes on at the end only when a move was played. A
// worker that is held already, or waits in the delivery of its own move, is
// left as it is.
class TChessBrd::TWorkerHold {
public:
    explicit TWorkerHold(TChessBrd& board) : FBoard(board), FFrom(board.FWorker) {
        switch (FFrom) {
        case Running:
        case Refused:
            FBoard.HoldWorker(Paused);
            break;
        case Idle:
            FBoard.FWorker = Paused;
            break;
        case Held:
            // A stop may still be on its way to the worker.
            if (!FBoard.FEngine->Suspended()) FBoard.HoldWorker(Held);
            break;
        default:
            break;
        }
    }
    ~TWorkerHold() {
        // Only the hold that paused the worker lets it go, and only when no
        // stop took it over meanwhile.
        if (FBoard.FWorker != Paused) return;
        if (FFrom == Running || FFrom == Refused || (FFrom == Idle && FPlayed))
            FBoard.ReleaseWorker();
        else if (FFrom == Idle)
            FBoard.FWorker = Idle;
    }
    TWorkerHold(const TWorkerHold&) = delete;
    TWorkerHold& operator=(const TWorkerHold&) = delete;

    // A move was played: an idle worker wakes up to see whose turn it is.
    void Played() { FPlayed = true; }

private:
    TChessBrd& FBoard;
    const TWorkerState FFrom;
    bool FPlayed = false;
};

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

bool TChessBrd::InDelivery() const {
    return FWorker == Delivering || FWorker == StoppedInDelivery;
}

// --- Transitions ---------------------------------------------------------------------

void TChessBrd::ReleaseWorker() {
    FEngine->ClearStop();
    FEngine->Resume();
    // A worker whose move was refused still ends its pass idle.
    if (InDelivery())
        FWorker = Delivering;
    else if (FWorker != Refused)
        FWorker = Running;
}

void TChessBrd::HoldWorker(TWorkerState held) {
    FEngine->RequestStop();
    // Inside the delivery of the worker's own move the worker waits for this
    // very call to return: it holds itself at the end of that pass.
    if (InDelivery()) {
        FWorker = StoppedInDelivery;
        return;
    }
    FWorker = held;
    // The worker's pass ends in a call queued to this control; a held worker
    // ends it at once. Inside the handling of another queued call, the event
    // loop is not woken again for a call queued before that one began: the
    // control's own queued calls are delivered here, and the wait is woken by
    // those queued later.
    while (!FEngine->Suspended()) {
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        if (FEngine->Suspended()) return;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void TChessBrd::EnginePassDone() {
    FEngine->HoldAfterPass();
    if (FWorker == Refused) {
        // Searching the same position again would give the same move, over
        // and over: the worker sleeps until something changes.
        FWorker = Idle;
        return;
    }
    // A stopped or paused worker stays held.
    if (FWorker != Running) return;
    FWorker = Held;
    // An idle worker sleeps instead of polling; a move, a StartThinking or a
    // change of the computer's sides lets it go again.
    if (ComputersTurn())
        StartThinking();
    else
        FWorker = Idle;
}

void TChessBrd::DeliverEngineMove(Square oldSq, Square newSq) {
    // The delivery may also run inside the wait of a stop or of a hold: the
    // worker then goes back to what that wait left it.
    const TWorkerState before = FWorker;
    FWorker = Delivering;
    const bool played = MakeMove(oldSq, newSq);
    if (FWorker == StoppedInDelivery)
        FWorker = Held;
    else if (before == Held || before == Paused)
        FWorker = before;
    else
        FWorker = played ? Running : Refused;
}

// --- Operations ----------------------------------------------------------------------

void TChessBrd::StartThinking() {
    if (FLoading || FWorker == Closed) return;
    if (!FCustomEngine) {
        ReleaseWorker();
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
    if (FStopRequested || FWorker == Closed) return;
    if (!MakeMove(oldSq, newSq) && OnCalculationFailed) OnCalculationFailed(this, oldSq, newSq);
}

void TChessBrd::StopThinking() {
    if (FWorker != Closed) {
        if (!FCustomEngine)
            HoldWorker(Held);
        else if (FWorker == Paused)
            FWorker = Held; // a stop cancels a hold's release in either mode
    }
    FStopRequested = true;
}

bool TChessBrd::MakeMove(Square oldSq, Square newSq) {
    // Refused at once while another move is being played.
    if (MovePlaying()) return TChessRules::MakeMove(oldSq, newSq);
    TWorkerHold hold(*this);
    const bool played = TChessRules::MakeMove(oldSq, newSq);
    if (played) hold.Played();
    return played;
}

void TChessBrd::SetCastlingAllowed(CastleSet value) {
    TWorkerHold hold(*this);
    TChessRules::SetCastlingAllowed(value);
}

void TChessBrd::CustomEngineCheck() {
    if (!FStopRequested && FCustomEngine && ComputersTurn() && !FLoading) StartThinking();
}

void TChessBrd::TimerTick() {
    CustomEngineCheck();
}
