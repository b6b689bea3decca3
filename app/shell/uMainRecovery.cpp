// Made to end by the system (a session closing, `kill`): there may be nobody
// to answer a question, and a SIGKILL follows soon. A changed game is kept in
// the user's data folder, written the way every game file is (whole or not
// at all), and the next start offers it back.
#include "uMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

QString TfrmMain::RecoveryFileName() const {
    return QDir(UserDataFolder).filePath("recovery.vkgame");
}

void TfrmMain::EndOnSignal() {
    if (FGame->GameChanged() && !UserDataFolder.isEmpty()) {
        try {
            QDir().mkpath(UserDataFolder);
            SaveGame(RecoveryFileName());
        } catch (...) {
            // Nobody to tell: the game is lost as it would have been.
        }
    }
    FormClose();
}

void TfrmMain::OfferRecovery() {
    const QString kept = RecoveryFileName();
    if (UserDataFolder.isEmpty() || !QFileInfo(kept).isFile()) return;
    QMessageBox box(
        QMessageBox::Question, windowTitle(),
        tr("When Varnock was last ended by the system, the game on the board was kept."),
        QMessageBox::NoButton, this);
    box.setObjectName("dlgRecovery");
    box.setInformativeText(tr("Bring it back?"));
    QPushButton* back = box.addButton(tr("&Bring Back"), QMessageBox::AcceptRole);
    back->setObjectName("btnRecoveryBack");
    QPushButton* discard = box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    discard->setObjectName("btnRecoveryDiscard");
    // Esc decides nothing: the game is offered again at the next start.
    QPushButton* later = box.addButton(tr("&Later"), QMessageBox::RejectRole);
    later->setObjectName("btnRecoveryLater");
    box.setDefaultButton(back);
    box.setEscapeButton(later);
    if (OnRecoveryShowing) OnRecoveryShowing(box);
    box.exec();
    if (box.clickedButton() == discard) {
        QFile::remove(kept);
        return;
    }
    if (box.clickedButton() != back || !MayDiscardGame()) return;
    if (!RunFileCommand([&] { LoadGame(kept); })) return; // said; kept for another try
    // Still the unsaved game it was: closing it asks again.
    FGame->MarkChanged();
    QFile::remove(kept);
}
