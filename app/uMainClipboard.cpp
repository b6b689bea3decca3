// Positions by FEN through the clipboard: the board's position copied, and a
// position pasted after the checks that make it playable.
#include "uMain.h"

#include "PositionCheck.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
// Longer clipboard text is no FEN of a position.
constexpr qsizetype MaxFenLength = 120;
} // namespace

void TfrmMain::CopyFen() {
    const std::string fen = WriteFenPosition(CaptureGameState(*sysChess));
    QGuiApplication::clipboard()->setText(QString::fromStdString(fen));
}

void TfrmMain::PasteFen() {
    SetUpFen(QGuiApplication::clipboard()->text());
}

bool TfrmMain::SetUpFen(const QString& fen) {
    if (sysChess->MovePlaying() || FQuiet) return false;
    const QString text = fen.trimmed();
    TGameState state;
    std::string reason;
    const bool read = !text.isEmpty() && text.size() <= MaxFenLength && !text.contains('\n') &&
                      ReadFenPosition(text.toStdString(), state, reason);
    if (!read) {
        if (reason.empty())
            reason = text.isEmpty() ? "there is no text to read" : "the text is no single FEN line";
        ShowMsg(tr("The position is not set up: %1.").arg(QString::fromStdString(reason)));
        return false;
    }
    // Stops the engine; it stays stopped, as after a loaded game.
    sysChess->RestoreGameState(state);
    ResetRecord();
    GameLog.clear();
    RefreshLog();
    return true;
}
