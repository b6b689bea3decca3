#pragma once
// The built-in engine's levels by strength as a player reads them: each
// rating of engine/EloLevels.h with a name beside it ("Club player (1600)"),
// then the full strength.

#include <QList>
#include <QString>

// The ratings offered, weakest first; 0 stands for the full strength, last.
QList<int> StrengthLevelRatings();
// The level offered nearest to a rating; 0 (the full strength) for 0 and
// for EloFullStrength or more.
int NearestStrengthLevel(int elo);
// The level's name in the user's language: "Club player (1600)", or
// "Full strength (about 2300)" for 0.
QString StrengthLevelName(int elo);
