/*
 * Chooses the one sentence that describes the state of a game, by a fixed precedence: a finished
 * game first, then a paused or thinking computer, and only then whose turn it is and whether that
 * side is in check. The functions keep no state, so the same status and detail give the same text
 * in a given language.
 */
#include "StatusText.h"

#include <QCoreApplication>

namespace {

// The texts are the status line's (context TStatusLine).

QString EndingText(const TGameStatus& s) {
    // Read only for a mate and a resignation, where any Winner other than White is worded as a win
    // for Black.
    const bool whiteWon = s.Winner == TWinner::White;
    switch (s.Ending) {
    case TGameEnding::Mate:
        return whiteWon ? QCoreApplication::translate("TStatusLine", "Check mate: White wins")
                        : QCoreApplication::translate("TStatusLine", "Check mate: Black wins");
    case TGameEnding::StaleMate:
        return QCoreApplication::translate("TStatusLine", "Stale mate: a draw");
    case TGameEnding::Repetition:
        return QCoreApplication::translate("TStatusLine", "Draw: the same position three times");
    case TGameEnding::NoMatingMaterial:
        return QCoreApplication::translate("TStatusLine", "Draw: no mating material");
    case TGameEnding::Time:
        // For the two endings on time the side is taken from TimeOutWhite, which tells whose clock
        // ran out; Winner is not looked at.
        return s.TimeOutWhite ? QCoreApplication::translate("TStatusLine", "White lost on time")
                              : QCoreApplication::translate("TStatusLine", "Black lost on time");
    case TGameEnding::TimeCannotMate:
        return s.TimeOutWhite
                   ? QCoreApplication::translate("TStatusLine",
                                                 "Draw: White out of time, Black cannot mate")
                   : QCoreApplication::translate("TStatusLine",
                                                 "Draw: Black out of time, White cannot mate");
    case TGameEnding::Resignation:
        return whiteWon ? QCoreApplication::translate("TStatusLine", "Black resigned: White wins")
                        : QCoreApplication::translate("TStatusLine", "White resigned: Black wins");
    case TGameEnding::DrawAgreed:
        return QCoreApplication::translate("TStatusLine", "Draw agreed");
    case TGameEnding::FiftyMoves:
        return QCoreApplication::translate("TStatusLine",
                                           "Draw claimed: fifty moves without a capture or a "
                                           "pawn move");
    // No ending gives an empty text; StatusText comes here only once Over() is true.
    case TGameEnding::None:
        break;
    }
    return {};
}

} // namespace

QString StatusText(const TGameStatus& s, const QString& detail) {
    // The end of the game first: no side can go on.
    if (s.Over()) return EndingText(s);
    const bool white = s.WhiteToMove;
    switch (s.Computer) {
    case TComputerActivity::Paused:
        return QCoreApplication::translate("TStatusLine", "Computer paused \u2014 press Move");
    case TComputerActivity::Thinking: {
        const QString text =
            white ? QCoreApplication::translate("TStatusLine", "Computer thinking (White)")
                  : QCoreApplication::translate("TStatusLine", "Computer thinking (Black)");
        return detail.isEmpty() ? text : text + QStringLiteral(" \u2014 ") + detail;
    }
    case TComputerActivity::Resting:
        break;
    }
    // Reached only while the computer rests, so a check is not mentioned while it thinks or is
    // paused.
    if (s.InCheck)
        return white ? QCoreApplication::translate("TStatusLine", "White to move, in check")
                     : QCoreApplication::translate("TStatusLine", "Black to move, in check");
    return white ? QCoreApplication::translate("TStatusLine", "White to move")
                 : QCoreApplication::translate("TStatusLine", "Black to move");
}
