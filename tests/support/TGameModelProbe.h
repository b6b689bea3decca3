#pragma once
// The tests' way into the game model's narration, to put lines of their own
// into it. Built for tests only.

#include "GameModel.h"

#include <vector>

class TGameModelProbe {
public:
    static QStringList& Log(TGameModel& model) { return model.FLog; }
    // Plays moves as a loaded game's are played (no slides, messages or
    // refreshes), then tells the views once: a long game set up quickly.
    static bool PlayLoaded(TGameModel& model, const std::vector<TMove>& moves) {
        const bool played = model.PlayQuietly(moves);
        model.LogChanged();
        model.MovesChanged();
        return played;
    }
};
