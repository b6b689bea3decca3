// What the window shows of the game's state: whose turn it is and what the
// computer does, on the status line beside the toolbar, and the busy pointer
// over the board while the computer thinks.
#include "uMain.h"

#include "StatusLine.h"
#include "StatusText.h"

#include <QHBoxLayout>

void TfrmMain::BuildStatusLine() {
    lblStatus = new TStatusLine(tbMain);
    // The rest of the toolbar's row, after the buttons.
    if (auto* row = qobject_cast<QHBoxLayout*>(tbMain->layout())) row->addWidget(lblStatus, 1);
    sysChess->OnComputerChange = [this](TObject*) { ShowStatus(); };
    ShowStatus();
}

void TfrmMain::SetThinkingDetail(const QString& detail) {
    FThinkingDetail = detail;
    ShowStatus();
}

void TfrmMain::ShowStatus() {
    if (FHintSearch) CoachFollowGame();
    const bool thinking = sysChess->ComputerState() == TComputerState::Thinking;
    // A detail belongs to the search it came from.
    if (!thinking) FThinkingDetail.clear();
    if (!FPromotionQuestion.isEmpty())
        lblStatus->SetText(FPromotionQuestion, FPromotionByWhite);
    else if (!FRefusalText.isEmpty())
        lblStatus->SetText(FRefusalText, sysChess->WhiteToMove());
    else if (!FHintText.isEmpty())
        lblStatus->SetText(FHintText, sysChess->WhiteToMove());
    else
        lblStatus->Show(FGame->Status(), FThinkingDetail);
    // Busy over the board only: the toolbar's "Stop Move" stays at hand.
    if (thinking)
        sysChess->setCursor(Qt::BusyCursor);
    else
        sysChess->unsetCursor();
}

void TfrmMain::ShowResult() {
    // The status line says it first, so it reads the same behind the box.
    ShowStatus();
    ShowMsg(StatusText(FGame->Status()), AppTitle());
}
