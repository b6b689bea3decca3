#pragma once
// What the options dialog needs of the program, and all it reaches: the
// options in force, putting changed ones in force, where the program and its
// data lie, and a command of the user's run with its error reported. The main
// window serves; a test serves without one.

#include "OptionsRec.h"

#include <QString>
#include <functional>

class TOptionsHost {
public:
    virtual ~TOptionsHost() = default;

    virtual const TOptionsRec& Options() const = 0;
    // Replaces the options in force; ApplyOptions puts them on the board.
    virtual void SetOptions(const TOptionsRec& options) = 0;
    // Throws what applying throws (a skin that cannot be loaded), the other
    // options in force.
    virtual void ApplyOptions() = 0;
    // The program's own file (an engine of the game's lies beside it).
    virtual QString ExecutableFile() const = 0;
    // The folder of the shipped help and skins.
    virtual QString ProgramDataFolder() const = 0;
    // Runs a command of the user's; a failure is reported. True when it succeeded.
    virtual bool RunFileCommand(const std::function<void()>& command) = 0;
};
