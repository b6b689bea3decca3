// The narration of the game: every board event becomes a line of GameLog,
// shown in the log window; the end of a game and a refused move are also
// announced in the message window.
#include "uMain.h"

#include "Fen.h"
#include "NarrationTexts.h"
#include "uLog.h"
#include "uMSG.h"

#include <QApplication>
#include <QCursor>
#include <cctype>
#include <vector>

namespace {

// The hourglass the narration shows while a move is awaited. Qt keeps one
// stack of override cursors for the whole program, shared with the board's
// drag cursor, so the narration takes off only the entry it put there, even
// when another has been pushed on top of it since.
class TAwaitCursor {
public:
    void Show() {
        if (FShown) return;
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        FShown = true;
    }
    void Hide() {
        if (!FShown) return;
        FShown = false;
        std::vector<QCursor> above;
        while (QApplication::overrideCursor() &&
               QApplication::overrideCursor()->shape() != Qt::WaitCursor) {
            above.push_back(*QApplication::overrideCursor());
            QApplication::restoreOverrideCursor();
        }
        QApplication::restoreOverrideCursor();
        for (auto c = above.rbegin(); c != above.rend(); ++c)
            QApplication::setOverrideCursor(*c);
    }

private:
    bool FShown = false;
};

TAwaitCursor AwaitCursor;

} // namespace

QString TfrmMain::PieceName(char Piece) {
    switch (std::toupper(static_cast<unsigned char>(Piece))) {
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

QString TfrmMain::SquareName(Square Sq) {
    const int ordinal = Ord(Sq);
    if (ordinal == 0) return Narration::NoSquare;
    if (ordinal > 64) return Narration::Unknown;
    // The narration names squares in capitals: "E2".
    return QString::fromStdString(::SquareName(Sq)).toUpper();
}

QString TfrmMain::MoveText(Square oldSq, Square newSq) const {
    // Every event of a move comes after the piece has arrived, so the piece
    // on the destination names the side that moved.
    const char* side = sysChess->PieceColor(newSq) == 1 ? Narration::White : Narration::Black;
    return QString(side) + Narration::SideSeparator + SquareName(oldSq) + Narration::To +
           SquareName(newSq);
}

void TfrmMain::RefreshLog() {
    // A loaded game's moves are shown once, when all are played.
    if (FQuiet) return;
    LogWindow()->SetLines(GameLog);
}

void TfrmMain::ShowMsg(const QString& Text) {
    // A loaded game's moves announce nothing.
    if (FQuiet) return;
    TfrmMSG msg(this);
    msg.SetColors(ColorToQColor(FSkin.MainColor), ColorToQColor(FSkin.MainFontColor));
    msg.SetText(Text);
    if (OnMessageShowing) OnMessageShowing(msg);
    msg.exec();
}

void TfrmMain::sysChessLegalMove(TObject*, Square oldSq, Square newSq) {
    GameLog << MoveText(oldSq, newSq);
    RefreshLog();
    AwaitCursor.Hide();
}

void TfrmMain::sysChessCapture(TObject*, Square oldSq, Square newSq, char CapturedPiece) {
    GameLog << MoveText(oldSq, newSq) + Narration::Capture + PieceName(CapturedPiece);
    RefreshLog();
    Beep();
}

void TfrmMain::sysChessPromotion(TObject*, Square oldSq, Square newSq, char&) {
    // The promotion piece is left as the board offers it.
    GameLog << MoveText(oldSq, newSq) + Narration::Promotion;
    RefreshLog();
}

void TfrmMain::sysChessCastle(TObject*, Square oldSq, Square newSq) {
    GameLog << MoveText(oldSq, newSq) + Narration::Castle;
    RefreshLog();
}

void TfrmMain::sysChessCheck(TObject*, Square oldSq, Square newSq) {
    GameLog << MoveText(oldSq, newSq) + Narration::Check;
    RefreshLog();
}

void TfrmMain::sysChessMate(TObject*, Square oldSq, Square newSq) {
    // The mate line reaches the log window at its next refresh; the message
    // comes first.
    GameLog << MoveText(oldSq, newSq) + Narration::CheckMate;
    ShowMsg(Narration::MsgCheckMate);
    sysChess->StopThinking();
}

void TfrmMain::sysChessStaleMate(TObject*, Square oldSq, Square newSq) {
    GameLog << MoveText(oldSq, newSq) + Narration::StaleMate;
    ShowMsg(Narration::MsgStaleMate);
    sysChess->StopThinking();
}

void TfrmMain::sysChessThreefoldPosition(TObject*) {
    NarrateDraw(geRepetition, Narration::DrawByRepetition, Narration::MsgDrawByRepetition);
}

void TfrmMain::sysChessNoMatingMaterial(TObject*) {
    // The board says so after every move without mating material, and play
    // may go on: only the move that took the last of it away is narrated.
    const std::vector<TRecordedMove>& moves = FRecord.Moves();
    if (moves.size() >= 2 && (moves[moves.size() - 2].Ends & geNoMaterial)) {
        FRecord.Last().Ends |= geNoMaterial;
        return;
    }
    NarrateDraw(geNoMaterial, Narration::DrawNoMaterial, Narration::MsgDrawNoMaterial);
}

void TfrmMain::NarrateDraw(TGameEnd end, const char* line, const char* message) {
    // The line follows the move's other lines; one message per move, so none
    // after a stalemate's or another draw's.
    if (FRecord.Empty()) return;
    TRecordedMove& last = FRecord.Last();
    const bool announced = last.Ends != 0;
    last.Ends |= end;
    GameLog << MoveText(last.Move.From, last.Move.To) + line;
    RefreshLog();
    if (announced) return;
    ShowMsg(message);
    sysChess->StopThinking();
}

void TfrmMain::sysChessIllegalMove(TObject*, Square) {
    ShowMsg(Narration::MsgIllegalMove);
    Beep();
}

void TfrmMain::sysChessCalculateMove(TObject*, Square&, Square&) {
    // The shell has no engine of its own: it only shows that one is awaited.
    AwaitCursor.Show();
}
