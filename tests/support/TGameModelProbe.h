#pragma once
// The tests' way into the game model's narration, to put lines of their own
// into it. Built for tests only.

#include "GameModel.h"

class TGameModelProbe {
public:
    static QStringList& Log(TGameModel& model) { return model.FLog; }
};
