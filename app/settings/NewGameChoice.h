#pragma once
// What the new-game sheet asks: the player's colour, the opponent, the time
// control and where the game starts. Applied, it becomes the options in force,
// so "New Game" (Ctrl+N) afterwards starts the same kind of game; the last
// choice is kept in the per-user settings for the sheet's next opening.

#include "OptionsRec.h"

#include <QString>

class QSettings;

struct TNewGameChoice {
    enum class TSide { White, Black, Random };
    // Rated: the built-in engine at a level by strength (StrengthLevels.h).
    enum class TOpponent { Classic, FullStrength, Outside, Rated };
    enum class TStart { Standard, Fen, Opening };

    TSide Side = TSide::White;
    TOpponent Opponent = TOpponent::Classic;
    int ClassicDepth = 1;   // 1..8: the search depth of the classic levels
    int Elo = 1200;         // the rated level's rating
    QString OutsideEngine;  // the outside engine's program for TOpponent::Outside
    int ClockMinutes = 0;   // 0 with 0 increment: no clock
    int ClockIncrement = 0; // seconds added after each move
    TStart Start = TStart::Standard;
    QString Fen;      // the start position for TStart::Fen
    int Opening = -1; // the named opening's index for TStart::Opening

    // The sheet as the options in force would fill it: the side the computer
    // leaves to the user, its level, the outside engine and the clock.
    static TNewGameChoice FromOptions(const TOptionsRec& options);
    // The options for the game chosen, the others as in `options`. `userWhite`
    // is the colour the user plays (for TSide::Random, the lot's). The user's
    // side is drawn at the bottom; the computer plays the other side.
    TOptionsRec ApplyTo(const TOptionsRec& options, bool userWhite) const;
    // The user's colour for this choice, `lot` deciding TSide::Random.
    bool UserWhite(bool lot) const;

    // The last choice, from the group "NewGame" of `settings`; what it lacks
    // comes from `fallback`.
    static TNewGameChoice Load(QSettings& settings, const TNewGameChoice& fallback);
    void Save(QSettings& settings) const;

    friend bool operator==(const TNewGameChoice&, const TNewGameChoice&) = default;
};
