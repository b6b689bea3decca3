#pragma once
// Adding a game to a PGN file of games: the file's bytes stay as they are,
// byte for byte, and the game follows them after an empty line, written with
// the file's own line ends. No Qt.

#include "ErrorValue.h"

#include <string>
#include <string_view>

// The file's text with the game (as WritePgn writes it, with "\n" line ends)
// added at its end.
std::string PgnWithGameAdded(std::string_view file, std::string_view game);

// Adds the game at the end of the file through the one save path, so a
// failure leaves the file as it was. A file that does not exist yet is made
// with the game alone. False with the reason ("Cannot read ...",
// "Cannot write ...") otherwise.
bool AppendPgnGame(const std::string& fileName, std::string_view game, TError& error);
