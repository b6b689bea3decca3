/*
 * Turns engine ratings into the levels a player chooses from, and back into words. The ratings run
 * in even steps from lowest to highest, and a rating's step number is also its index into the name
 * table. Full strength lies outside that scale and is carried as 0.
 */
#include "StrengthLevels.h"

#include "EloLevels.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

// Must equal the context in the marks below, or the lookup finds no translation.
constexpr const char* Context = "StrengthLevel";

// A name for each step from EloLevelLowest, a step of EloLevelStep apart.
const char* const Names[] = {
    QT_TRANSLATE_NOOP("StrengthLevel", "Newcomer (%1)"),
    QT_TRANSLATE_NOOP("StrengthLevel", "Beginner (%1)"),
    QT_TRANSLATE_NOOP("StrengthLevel", "Novice (%1)"),
    QT_TRANSLATE_NOOP("StrengthLevel", "Casual player (%1)"),
    QT_TRANSLATE_NOOP("StrengthLevel", "Improver (%1)"),
    QT_TRANSLATE_NOOP("StrengthLevel", "Club player (%1)"),
    QT_TRANSLATE_NOOP("StrengthLevel", "Strong club player (%1)"),
    QT_TRANSLATE_NOOP("StrengthLevel", "Expert (%1)"),
};
static_assert(std::size(Names) == (EloLevelHighest - EloLevelLowest) / EloLevelStep + 1);

} // namespace

QList<int> StrengthLevelRatings() {
    QList<int> ratings;
    for (int elo = EloLevelLowest; elo <= EloLevelHighest; elo += EloLevelStep)
        ratings.append(elo);
    ratings.append(0);
    return ratings;
}

int NearestStrengthLevel(int elo) {
    if (elo <= 0 || elo >= EloFullStrength) return 0;
    // Half a step added before the integer division rounds to the nearest level instead of down.
    const int step =
        (std::clamp(elo, EloLevelLowest, EloLevelHighest) - EloLevelLowest + EloLevelStep / 2) /
        EloLevelStep;
    return EloLevelLowest + step * EloLevelStep;
}

QString StrengthLevelName(int elo) {
    if (elo <= 0 || elo >= EloFullStrength)
        return QCoreApplication::translate("StrengthLevel", "Full strength (about %1)")
            .arg(EloFullStrength);
    // Rounds down, unlike NearestStrengthLevel: a rating between two levels gets the lower one's
    // name but shows its own number.
    const int step =
        std::clamp((elo - EloLevelLowest) / EloLevelStep, 0, int(std::size(Names)) - 1);
    return QCoreApplication::translate(Context, Names[step]).arg(elo);
}
