#pragma once
// What the program names besides itself: the sources of the data it ships,
// for the About box and the dialogs that show the data.

#include <QString>

// The opening names' source, in the user's language.
QString OpeningNamesCredit();
