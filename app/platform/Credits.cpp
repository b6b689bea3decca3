/*
 * Supplies the credit text for the opening names, looked up in the translations at each call.
 */
#include "Credits.h"

#include <QCoreApplication>

QString OpeningNamesCredit() {
    return QCoreApplication::translate(
        "Credits", "Opening names: the chess opening names of the lichess.org project "
                   "(lichess-org/chess-openings), dedicated to the public domain (CC0 1.0).");
}
