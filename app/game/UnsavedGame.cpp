#include "UnsavedGame.h"

bool TUnsavedGame::MayDiscard() {
    if (!Changed || !Ask) return true;
    bool dontAskAgain = false;
    const TUnsavedAnswer answer = Question ? Question(dontAskAgain) : TUnsavedAnswer::Cancel;
    // A cancelled command leaves everything as it was, the option too.
    if (answer == TUnsavedAnswer::Cancel) return false;
    if (dontAskAgain) Ask = false;
    if (answer == TUnsavedAnswer::Discard) return true;
    return Save && Save();
}
