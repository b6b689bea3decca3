// The narration of the game: the names of pieces and squares, the move text
// every line begins with, the draws said out loud, and the window's callbacks,
// which a PGN game being played in keeps silent.
#include "GameModel.h"

#include "Fen.h"
#include "NarrationTexts.h"

#include <cctype>

QString TGameModel::PieceName(char piece) {
    switch (std::toupper(static_cast<unsigned char>(piece))) {
    case 'P':
        return Narration::Pawn;
    case 'R':
        return Narration::Rook;
    case 'N':
        return Narration::Knight;
    case 'B':
        return Narration::Bishop;
    case 'Q':
        return Narration::Queen;
    case 'K':
        return Narration::King;
    default:
        return Narration::Unknown;
    }
}

QString TGameModel::SquareName(Square sq) {
    const int ordinal = Ord(sq);
    if (ordinal == 0) return Narration::NoSquare;
    if (ordinal > 64) return Narration::Unknown;
    // The narration names squares in capitals: "E2".
    return QString::fromStdString(::SquareName(sq)).toUpper();
}

QString TGameModel::MoveText(Square oldSq, Square newSq) const {
    // Every event of a move comes after the piece has arrived, so the piece
    // on the destination names the side that moved.
    const char* side = FBoard.Rules().PieceColor(newSq) == 1 ? Narration::White : Narration::Black;
    return QString(side) + Narration::SideSeparator + SquareName(oldSq) + Narration::To +
           SquareName(newSq);
}

void TGameModel::NarrateDraw(TGameEnd end, const char* line) {
    // The line follows the move's other lines; one message per move, so none
    // after a stalemate's or another draw's.
    if (FRecord.Empty()) return;
    TRecordedMove& last = FRecord.Last();
    const bool announced = last.Ends != 0;
    last.Ends |= end;
    FLog << MoveText(last.Move.From, last.Move.To) + line;
    LogChanged();
    // A repetition ends the game; a lack of material may not (the board says).
    if (end == geRepetition) FClock.Pause();
    MovesChanged();
    if (announced) return;
    GameOver();
    FBoard.StopThinking();
}

void TGameModel::LogChanged() {
    // A loaded game's moves are shown once, when all are played.
    if (!FQuiet && OnLogChanged) OnLogChanged();
}

void TGameModel::Message(const QString& text) {
    // A loaded game's moves announce nothing. The fixed messages are shown in
    // the user's language; a text already put in it passes unchanged.
    if (!FQuiet && OnMessage) OnMessage(Narration::Translated(text));
}

void TGameModel::GameOver() {
    if (!FQuiet && OnGameOver) OnGameOver();
}

void TGameModel::Beep() {
    if (!FQuiet && OnBeep) OnBeep();
}
