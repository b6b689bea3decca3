// TChessBrd: the computer's moves from the named openings. The book decides
// on the main thread at once (a table look-up and a short check of the move),
// and its move is queued to the control like the worker's: it is played only
// if the computer is still to move in the position it was chosen for.

#include "ChessBrd.h"

#include "BookChoice.h"

#include <random>

bool TChessBrd::PlayFromBook() {
    const TEnginePosition position = EnginePosition();
    if (!TOpeningTable::Builtin().Contains(OpeningKeyOf(position))) return false;

    if (!FBookChecker) FBookChecker = std::make_unique<TChessSearch>();
    if (FBookState == 0) {
        std::random_device random;
        FBookState = uint64_t(random()) << 32 | random() | 1;
    }
    FBookState = FBookState * 6364136223846793005ull + 1442695040888963407ull;
    const auto move = ChooseBookMove(*FBookChecker, TOpeningTable::Builtin(), position, FBookState);
    if (!move) return false;
    FComputer.LastBookTicket = FComputer.LastBookTicket + 1 == 0 ? 1 : FComputer.LastBookTicket + 1;
    FComputer.BookTicket = FComputer.LastBookTicket;
    const unsigned ticket = FComputer.BookTicket;
    const Square from = SqOf(move->From + 1);
    const Square to = SqOf(move->To + 1);
    QMetaObject::invokeMethod(
        this, [this, ticket, from, to] { DeliverBookMove(ticket, from, to); },
        Qt::QueuedConnection);
    return true;
}

void TChessBrd::DeliverBookMove(unsigned ticket, Square oldSq, Square newSq) {
    // StopThinking and every move played since make the ticket stale.
    if (FClosing || ticket == 0 || ticket != FComputer.BookTicket) return;
    FComputer.BookTicket = 0;
    if (!FComputer.On() || !ComputersTurn() || MovePlaying() || FViewing || FLoading) {
        FComputer.Ended();
        ComputerMayHaveChanged();
        return;
    }
    FComputer.Arrived();
    if (!MakeMove(oldSq, newSq)) {
        FComputer.Refused();
        ComputerMayHaveChanged();
    }
}
