#pragma once
// The narration as the log window shows it. The game keeps its narration in
// English, as the game files store it (a German program writes the same game
// files); the window shows each line in the user's language, put together
// again from the catalogue's words (context "Narration"). A line of another
// shape (one from an older or hand-made game file) is shown as it stands.

#include <QStringList>

QString ShownNarrationLine(const QString& stored);
QStringList ShownNarration(const QStringList& stored);
