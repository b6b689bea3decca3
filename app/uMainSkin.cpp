// Skins: the pictures of the board and the frame, and the three colours.
#include "uMain.h"

void TfrmMain::LoadSkin(const QString&) {
    // Skin files are not read yet: the look in force stays. Once they are,
    // the colours read reach the windows through ApplySkinColors.
}
