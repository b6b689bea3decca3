#include "uOptionsGamesPage.h"

#include "OptionsRec.h"

#include <QCheckBox>
#include <QLabel>

TOptionsGamesPage::TOptionsGamesPage(QWidget* parent) : QWidget(parent) {
    setObjectName("tsGames");
    chkAskSaveGame = new QCheckBox(tr("Ask to save a changed game"), this);
    chkAskSaveGame->setObjectName("chkAskSaveGame");
    chkAskSaveGame->move(5, 8);
    chkAskSaveGame->adjustSize();
    auto* note = new QLabel(tr("Before New Game, Open Game or closing Varnock throws away a "
                               "game with moves made since it was last saved or opened."),
                            this);
    note->setWordWrap(true);
    note->setGeometry(5, 30, 225, 60);
}

void TOptionsGamesPage::LoadFrom(const TOptionsRec& options) {
    chkAskSaveGame->setChecked(options.AskSaveGame);
}

void TOptionsGamesPage::SaveTo(TOptionsRec& options) const {
    options.AskSaveGame = chkAskSaveGame->isChecked();
}
