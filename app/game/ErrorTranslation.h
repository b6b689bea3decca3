#pragma once
// Error texts in the user's language. The file units below Qt (the INI unit,
// the saver, the PGN reader, the rules' FEN reader) and the game's file code
// build their errors in English, from a fixed set of shapes with the file
// name, a number or a nested reason put in. The shapes are in the catalogue
// (context "ErrorText"); an error of a known shape is put together again in
// the catalogue's words, its nested reasons translated in turn. Any other
// text (a system's reason, a shape added later) is shown as it stands.

#include <QString>

QString TranslatedError(const QString& english);
