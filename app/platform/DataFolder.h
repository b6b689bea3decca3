#pragma once
// Where the game's shipped data lives: the HTML help (help/) and the skins
// (Skins/).

#include <QString>

// The data folder for the executable at `executablePath`: the executable's own
// folder when it holds help/ or Skins/ (the build folder, a portable copy),
// else `../share/varnock` beside it when that exists (an installed game),
// else the executable's own folder.
QString DataFolder(const QString& executablePath);
