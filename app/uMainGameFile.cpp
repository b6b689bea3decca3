// Game files: the board's pieces, the computer's sides and the narration.
#include "uMain.h"

void TfrmMain::LoadGame(const QString&) {
    // Game files are not read yet: loading leaves the game as it is.
}

void TfrmMain::SaveGame(const QString&) {
    // Game files are not written yet.
}
