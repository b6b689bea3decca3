// Positions by FEN: the board's position written out, and a position set up
// after the checks that make it playable.
#include "GameModel.h"

#include "ErrorWords.h"
#include "PositionCheck.h"

#include <QCoreApplication>

namespace {
// Longer text is no FEN of a position.
constexpr qsizetype MaxFenLength = 120;
} // namespace

namespace {
// The text read as one FEN line of a playable position; false with the reason.
bool ReadFenText(const QString& fen, TGameState& state, TError& reason) {
    const QString text = fen.trimmed();
    if (!text.isEmpty() && text.size() <= MaxFenLength && !text.contains('\n') &&
        ReadFenPosition(text.toStdString(), state, reason))
        return true;
    if (reason.empty())
        reason = TError(text.isEmpty()
                            ? QT_TRANSLATE_NOOP("ErrorText", "there is no text to read")
                            : QT_TRANSLATE_NOOP("ErrorText", "the text is no single FEN line"));
    return false;
}
} // namespace

std::string TGameModel::Fen() const {
    // The position the user looks at: an earlier one while looking back.
    if (LookingBack()) return WriteFenPosition(FRecord.Moves()[size_t(FShown)].Before);
    return WriteFenPosition(CaptureGameState(FBoard.Rules()));
}

bool TGameModel::FenPlayable(const QString& fen) {
    TGameState state;
    TError reason;
    return ReadFenText(fen, state, reason);
}

bool TGameModel::SetUpFen(const QString& fen) {
    if (FBoard.MovePlaying() || FQuiet) return false;
    TGameState state;
    TError reason;
    if (!ReadFenText(fen, state, reason)) {
        Message(QCoreApplication::translate("TfrmMain", "The position is not set up: %1.")
                    .arg(ShownError(reason)));
        return false;
    }
    // Stops the engine; it stays stopped, as after a loaded game.
    FBoard.RestoreGameState(state);
    ResetRecord();
    FPgnTags.clear();
    FChanged = false;
    FLog.Clear();
    LogChanged();
    MovesChanged();
    return true;
}
