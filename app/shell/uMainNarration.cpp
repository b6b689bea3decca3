// What the window shows of the game's narration (app/game/Narration.cpp):
// the log window's lines, the message window, and the hourglass while a move
// is awaited.
#include "uMain.h"

#include "OpponentSession.h"
#include "uLog.h"
#include "uMSG.h"

#include <QApplication>
#include <QCursor>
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

void TfrmMain::RefreshLog() {
    LogWindow()->SetLines(FGame->NarrationLog().Shown());
}

void TfrmMain::ShowMsg(const QString& Text, const QString& Title) {
    TfrmMSG msg(this);
    if (!Title.isEmpty()) msg.setWindowTitle(Title);
    msg.SetColors(ColorToQColor(FSkin.MainColor), ColorToQColor(FSkin.MainFontColor));
    msg.SetText(Text);
    if (OnMessageShowing) OnMessageShowing(msg);
    msg.exec();
}

void TfrmMain::sysChessLegalMove(TObject*, Square oldSq, Square newSq) {
    // The reason of a refused move stands until a move is played.
    FRefusalText.clear();
    FGame->LegalMove(oldSq, newSq);
    AwaitCursor.Hide();
}

void TfrmMain::sysChessCalculateMove(TObject*, Square&, Square&) {
    // The hourglass shows that a move is awaited; an outside engine, when one
    // plays, is asked for it.
    AwaitCursor.Show();
    FOpponent->CalculateMove();
}
