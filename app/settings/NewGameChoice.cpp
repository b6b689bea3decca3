/*
 * Converts the new-game choice to and from the options in force, and keeps it in QSettings between
 * runs. FromOptions fills a choice, UserWhite settles the colour, and ApplyTo lays the choice over
 * a copy of the options. Start, Fen and Opening are stored by Save and Load but have no
 * counterpart in the options, so FromOptions leaves them at their defaults. Numbers are clamped on
 * the way in and again on the way out, as a choice can be edited in between.
 */
#include "NewGameChoice.h"

#include "EloLevels.h"
#include "StrengthLevels.h"

#include <QSettings>

#include <algorithm>

TNewGameChoice TNewGameChoice::FromOptions(const TOptionsRec& options) {
    TNewGameChoice c;
    // The user plays the side the computer leaves; with both or neither
    // side the computer's, White.
    c.Side = options.WhitePC && !options.BlackPC ? TSide::Black : TSide::White;
    c.ClassicDepth = std::clamp(options.SearchDepth, 1, 8);
    c.OutsideEngine = options.Opponent;
    // Zero and anything from EloFullStrength up both mean no limit on strength; ApplyTo writes 0
    // for it.
    const bool rated = options.StrongElo > 0 && options.StrongElo < EloFullStrength;
    // The order matters: a named outside engine wins over the built-in settings, and a rating
    // counts only when StrongLevel is on.
    c.Opponent = !options.Opponent.isEmpty() ? TOpponent::Outside
                 : !options.StrongLevel      ? TOpponent::Classic
                 : rated                     ? TOpponent::Rated
                                             : TOpponent::FullStrength;
    // Otherwise Elo keeps its default of 1200, so a rating is ready if the user switches to a
    // rated game.
    if (rated) c.Elo = NearestStrengthLevel(options.StrongElo);
    c.ClockMinutes = std::max(0, options.ClockMinutes);
    c.ClockIncrement = std::max(0, options.ClockIncrement);
    return c;
}

bool TNewGameChoice::UserWhite(bool lot) const {
    switch (Side) {
    case TSide::White:
        return true;
    case TSide::Black:
        return false;
    case TSide::Random:
        break;
    }
    // Reached only for Random: true gives the user White.
    return lot;
}

// The colour comes in as a parameter and Side is not read here, so a Random choice has to be
// settled by UserWhite first. Exactly one side becomes the computer's.
TOptionsRec TNewGameChoice::ApplyTo(const TOptionsRec& options, bool userWhite) const {
    TOptionsRec o = options;
    o.WhitePC = !userWhite;
    o.BlackPC = userWhite;
    // The user's pieces at the bottom.
    o.WhiteOnTop = !userWhite;
    switch (Opponent) {
    // The built-in opponents clear the engine's name, because FromOptions would otherwise read the
    // options back as an outside opponent.
    case TOpponent::Classic:
        o.Opponent.clear();
        o.StrongLevel = false;
        o.SearchDepth = std::clamp(ClassicDepth, 1, 8);
        break;
    case TOpponent::FullStrength:
        o.Opponent.clear();
        o.StrongLevel = true;
        o.StrongElo = 0;
        break;
    case TOpponent::Rated:
        o.Opponent.clear();
        o.StrongLevel = true;
        o.StrongElo = NearestStrengthLevel(Elo);
        break;
    case TOpponent::Outside:
        // StrongLevel, StrongElo and SearchDepth stay as they were, so the built-in engine's
        // settings survive a game against an outside one.
        o.Opponent = OutsideEngine;
        break;
    }
    o.ClockMinutes = std::max(0, ClockMinutes);
    o.ClockIncrement = std::max(0, ClockIncrement);
    return o;
}

namespace {

// Reads an enum stored as its number. A missing key, a text that is no number or a value outside 0
// to `last` gives the fallback; `last` must therefore be the enumerator with the highest value.
template <class E> E ReadEnum(QSettings& s, const char* key, E fallback, E last) {
    bool ok = false;
    const int v = s.value(key, int(fallback)).toInt(&ok);
    return ok && v >= 0 && v <= int(last) ? E(v) : fallback;
}

} // namespace

TNewGameChoice TNewGameChoice::Load(QSettings& settings, const TNewGameChoice& fallback) {
    TNewGameChoice c = fallback;
    settings.beginGroup("NewGame");
    c.Side = ReadEnum(settings, "Side", fallback.Side, TSide::Random);
    // Rated is the last enumerator, with the value 3, so a stored 4 falls back.
    c.Opponent = ReadEnum(settings, "Opponent", fallback.Opponent, TOpponent::Rated);
    const int elo = NearestStrengthLevel(settings.value("Elo", fallback.Elo).toInt());
    // A text that is no number reaches NearestStrengthLevel as 0; a result that is not positive
    // gives way to the fallback's rating.
    c.Elo = elo > 0 ? elo : fallback.Elo;
    c.ClassicDepth =
        std::clamp(settings.value("ClassicDepth", fallback.ClassicDepth).toInt(), 1, 8);
    c.OutsideEngine = settings.value("OutsideEngine", fallback.OutsideEngine).toString();
    c.ClockMinutes = std::max(0, settings.value("ClockMinutes", fallback.ClockMinutes).toInt());
    c.ClockIncrement =
        std::max(0, settings.value("ClockIncrement", fallback.ClockIncrement).toInt());
    c.Start = ReadEnum(settings, "Start", fallback.Start, TStart::Opening);
    c.Fen = settings.value("Fen", fallback.Fen).toString();
    c.Opening = settings.value("Opening", fallback.Opening).toInt();
    settings.endGroup();
    // An outside engine is offered only while one is named.
    if (c.Opponent == TOpponent::Outside && c.OutsideEngine.isEmpty())
        c.Opponent =
            fallback.Opponent == TOpponent::Outside ? TOpponent::Classic : fallback.Opponent;
    return c;
}

// Writes the keys that Load reads, in the same group. The enums are saved as plain numbers, so
// reordering the enumerators would change the meaning of choices already stored; a new one belongs
// at the end, with the limit passed to ReadEnum moved to it.
void TNewGameChoice::Save(QSettings& settings) const {
    settings.beginGroup("NewGame");
    settings.setValue("Side", int(Side));
    settings.setValue("Opponent", int(Opponent));
    settings.setValue("ClassicDepth", ClassicDepth);
    settings.setValue("Elo", Elo);
    settings.setValue("OutsideEngine", OutsideEngine);
    settings.setValue("ClockMinutes", ClockMinutes);
    settings.setValue("ClockIncrement", ClockIncrement);
    settings.setValue("Start", int(Start));
    settings.setValue("Fen", Fen);
    settings.setValue("Opening", Opening);
    settings.endGroup();
}
