#pragma once
// The fixed texts of the game's narration and of the program's messages.
// The narration is written into game files, so its texts stay plain English
// literals: a game saved in one language must read the same in another (the
// log window shows it translated, NarrationLine.h). The messages are only
// shown: they are in the catalogue and shown through Translated().

#include <QCoreApplication>
#include <QString>

namespace Narration {

// Side words: the side that has just moved.
inline constexpr const char* White = "White";
inline constexpr const char* Black = "Black";

// Move text: side + " " + from-square + " to " + to-square.
inline constexpr const char* SideSeparator = " ";
inline constexpr const char* To = " to ";

// Suffixes appended to the move text, one line per event.
inline constexpr const char* Capture = " Capture "; // followed by the captured piece's name
inline constexpr const char* Promotion = " Promotion";
inline constexpr const char* Castle = " Castle";
inline constexpr const char* Check = " Check";
inline constexpr const char* CheckMate = " Check Mate";
inline constexpr const char* StaleMate = " Stale Mate";
inline constexpr const char* DrawByRepetition = " Draw By Repetition";
inline constexpr const char* DrawNoMaterial = " Draw: No Mating Material";

// A clock that ran out: a line of its own, and the same message.
inline constexpr const char* WhiteLostOnTime = "White Lost On Time";
inline constexpr const char* BlackLostOnTime = "Black Lost On Time";
// ... when the side with time left cannot mate.
inline constexpr const char* DrawWhiteOutOfTime = "Draw: White Out Of Time, Black Cannot Mate";
inline constexpr const char* DrawBlackOutOfTime = "Draw: Black Out Of Time, White Cannot Mate";
// The players ended the game: a resignation, a draw agreed or claimed.
inline constexpr const char* WhiteResigns = "White Resigns";
inline constexpr const char* BlackResigns = "Black Resigns";
inline constexpr const char* DrawAgreed = "Draw Agreed";
inline constexpr const char* DrawClaimedFiftyMoves =
    "Draw Claimed: Fifty Moves Without A Capture Or A Pawn Move";

// Piece names, by upper-case piece letter.
inline constexpr const char* Pawn = "Pawn";
inline constexpr const char* Rook = "Rook";
inline constexpr const char* Knight = "Knight";
inline constexpr const char* Bishop = "Bishop";
inline constexpr const char* Queen = "Queen";
inline constexpr const char* King = "King";
inline constexpr const char* Unknown = "Unknown"; // any other piece letter or square value

// Square name of the absent square.
inline constexpr const char* NoSquare = "None";

// Messages shown in the message window.
inline constexpr const char* MsgIllegalMove =
    QT_TRANSLATE_NOOP("Narration", "That Move Is Illegal");
inline constexpr const char* MsgHelpMissing = QT_TRANSLATE_NOOP("Narration", "Help File Missing");

// A message in the user's language: one of the catalogue's, translated; any
// other text as it is.
inline QString Translated(const QString& message) {
    return QCoreApplication::translate("Narration", message.toUtf8().constData());
}

} // namespace Narration
