// Positions by FEN: the board's position written out, and a position set up
// after the checks that make it playable.
#include "GameModel.h"

#include "ErrorTranslation.h"
#include "PositionCheck.h"

#include <QCoreApplication>

namespace {
// Longer text is no FEN of a position.
constexpr qsizetype MaxFenLength = 120;
} // namespace

std::string TGameModel::Fen() const {
    return WriteFenPosition(CaptureGameState(FBoard.Rules()));
}

bool TGameModel::SetUpFen(const QString& fen) {
    if (FBoard.MovePlaying() || FQuiet) return false;
    const QString text = fen.trimmed();
    TGameState state;
    std::string reason;
    const bool read = !text.isEmpty() && text.size() <= MaxFenLength && !text.contains('\n') &&
                      ReadFenPosition(text.toStdString(), state, reason);
    if (!read) {
        if (reason.empty())
            reason = text.isEmpty() ? "there is no text to read" : "the text is no single FEN line";
        Message(QCoreApplication::translate("TfrmMain", "The position is not set up: %1.")
                    .arg(TranslatedError(QString::fromStdString(reason))));
        return false;
    }
    // Stops the engine; it stays stopped, as after a loaded game.
    FBoard.RestoreGameState(state);
    ResetRecord();
    FPgnTags.clear();
    FChanged = false;
    FLog.clear();
    LogChanged();
    MovesChanged();
    return true;
}
