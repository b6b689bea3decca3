// The game on the board is not thrown away by a slip: New Game, Open Game and
// closing the program first ask about a game changed since it was last saved
// or opened (Save… / Discard / Cancel), unless the user said not to ask again.
#include "uMain.h"

#include "UnsavedGame.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

bool TfrmMain::MayDiscardGame() {
    TUnsavedGame unsaved;
    unsaved.Changed = FGame->GameChanged();
    unsaved.Ask = FOptions.AskSaveGame;
    unsaved.Question = [this](bool& dontAskAgain) { return AskUnsavedGame(dontAskAgain); };
    unsaved.Save = [this] { return SaveGameAs(); };
    const bool mayGoOn = unsaved.MayDiscard();
    // "Don't ask again" is an option: kept in the configuration at once.
    if (unsaved.Ask != FOptions.AskSaveGame) {
        FOptions.AskSaveGame = unsaved.Ask;
        try {
            SaveConfig();
        } catch (...) {
            // Saved again when the program closes.
        }
    }
    return mayGoOn;
}

TUnsavedAnswer TfrmMain::AskUnsavedGame(bool& dontAskAgain) {
    QMessageBox box(QMessageBox::Question, AppTitle(),
                    tr("The game has changed since it was last saved."), QMessageBox::NoButton,
                    this);
    box.setObjectName("dlgUnsaved");
    box.setInformativeText(tr("Save it before it is closed?"));
    QPushButton* save = box.addButton(tr("&Save…"), QMessageBox::AcceptRole);
    save->setObjectName("btnUnsavedSave");
    QPushButton* discard = box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    discard->setObjectName("btnUnsavedDiscard");
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->setObjectName("btnUnsavedCancel");
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    auto* again = new QCheckBox(tr("Do&n't ask again"), &box);
    again->setObjectName("chkUnsavedDontAsk");
    box.setCheckBox(again);
    if (OnUnsavedShowing) OnUnsavedShowing(box);
    box.exec();
    dontAskAgain = again->isChecked();
    if (box.clickedButton() == save) return TUnsavedAnswer::Save;
    if (box.clickedButton() == discard) return TUnsavedAnswer::Discard;
    return TUnsavedAnswer::Cancel;
}
