#pragma once
// The status line's text: the game's status said in the window's language,
// with a detail of the computer's search after its thinking text. The result
// boxes say the end of a game in the same words.

#include "GameStatus.h"

#include <QString>

QString StatusText(const TGameStatus& status, const QString& detail = {});
