/*
 * Turns a fault into the user's message: the kind picks a sentence, filled only from the fields
 * that kind uses, and a closing line shared by every kind follows after a blank line.
 */
#include "OpponentFault.h"

#include <QCoreApplication>

QString OpponentFaultText(const TOpponentFault& f) {
    QString what;
    switch (f.Kind) {
    case TOpponentFault::TKind::NoStart:
        what = QCoreApplication::translate("Opponent", "%1 could not be started.").arg(f.Engine);
        break;
    case TOpponentFault::TKind::NoHandshake:
        what = QCoreApplication::translate("Opponent",
                                           "%1 did not answer as a UCI engine within %2 seconds.")
                   .arg(f.Engine)
                   .arg(f.Seconds);
        break;
    case TOpponentFault::TKind::Exited:
        what = QCoreApplication::translate("Opponent", "%1 stopped running during the game.")
                   .arg(f.Engine);
        break;
    case TOpponentFault::TKind::Hung:
        // Seconds is the move time plus the grace: 1000 ms and 3000 ms give 4, shown without
        // decimals.
        what = QCoreApplication::translate("Opponent", "%1 gave no move within %2 seconds.")
                   .arg(f.Engine)
                   .arg(f.Seconds);
        break;
    case TOpponentFault::TKind::LongLine:
        what =
            QCoreApplication::translate(
                "Opponent", "%1 wrote a line of more than %2 MB: that is no UCI engine's answer.")
                .arg(f.Engine)
                .arg(f.Megabytes);
        break;
    case TOpponentFault::TKind::IllegalMove:
        // One arg call places both strings in a single pass, so a "%2" inside the engine's name is
        // not taken for the move's place.
        what = QCoreApplication::translate("Opponent",
                                           "%1 answered a move that is not legal here (%2).")
                   .arg(f.Engine, f.Move);
        break;
    }
    return what + "\n\n" +
           QCoreApplication::translate("Opponent", "The game goes on against the built-in engine.");
}
