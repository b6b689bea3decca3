#pragma once
// Whether a command that replaces the game on the board (New Game, Open Game,
// closing the program) may go on, when the game has changed since it was last
// saved or opened: the user is asked to save it, discard it or cancel. The
// decision without the widgets; the window supplies the question and the save.

#include <functional>

enum class TUnsavedAnswer { Save, Discard, Cancel };

struct TUnsavedGame {
    // The game changed since it was saved, opened, set up or started.
    bool Changed = false;
    // The user wants to be asked (the option; "don't ask again" clears it).
    bool Ask = true;
    // Asks the user; sets its argument when "don't ask again" was ticked.
    std::function<TUnsavedAnswer(bool& dontAskAgain)> Question;
    // Saves the game as the user chooses; false when the user cancelled the
    // save or it failed (the failure reported).
    std::function<bool()> Save;

    // True when the command may go on: nothing to lose, the user said not to
    // ask, chose Discard, or chose Save and the game was saved. A tick on
    // "don't ask again" is kept in Ask unless the answer was Cancel.
    bool MayDiscard();
};
