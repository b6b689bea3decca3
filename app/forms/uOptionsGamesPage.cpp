/*
 * Holds three switches about saving and openings and copies them to and from a TOptionsRec.
 * LoadFrom sets the boxes and SaveTo reads them back, with no checks in between. The box for the
 * exact levels depends on the one for varying openings: it can be changed only while that one is
 * ticked, but its own tick is kept and stored either way.
 */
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
    auto* note = new QLabel(tr("Varnock asks before New Game, Open Game or closing throws "
                               "away moves made since the game was last saved or opened."),
                            this);
    note->setWordWrap(true);
    note->setGeometry(5, 30, 225, 60);

    chkVaryOpenings = new QCheckBox(tr("Vary the openings"), this);
    chkVaryOpenings->setObjectName("chkVaryOpenings");
    chkVaryOpenings->move(5, 100);
    chkVaryOpenings->adjustSize();
    chkVaryOpenings->setToolTip(tr("At the strong level the computer's first moves come from the "
                                   "named openings, so that no two games are alike"));
    chkVaryOpeningsExact = new QCheckBox(tr("Also at the exact levels 1 to 8"), this);
    chkVaryOpeningsExact->setObjectName("chkVaryOpeningsExact");
    // Set in from the box above it, to show that it depends on that box.
    chkVaryOpeningsExact->move(22, 120);
    chkVaryOpeningsExact->adjustSize();
    // Only the enabled state follows; the tick stays, so switching the openings off and on again
    // brings the earlier choice back.
    connect(chkVaryOpenings, &QCheckBox::toggled, chkVaryOpeningsExact, &QWidget::setEnabled);
    auto* bookNote = new QLabel(tr("Each move of the named lines is drawn by how many of them go "
                                   "through it; rare lines and lines a short search finds lost are "
                                   "left out."),
                                this);
    bookNote->setWordWrap(true);
    bookNote->setGeometry(5, 142, 225, 60);
}

void TOptionsGamesPage::LoadFrom(const TOptionsRec& options) {
    chkAskSaveGame->setChecked(options.AskSaveGame);
    chkVaryOpenings->setChecked(options.VaryOpenings);
    chkVaryOpeningsExact->setChecked(options.VaryOpeningsExact);
    // Needed beside the connection, since toggled is silent when the box already has the loaded
    // state: on a new page with VaryOpenings false, the lower box would otherwise stay enabled.
    chkVaryOpeningsExact->setEnabled(options.VaryOpenings);
}

void TOptionsGamesPage::SaveTo(TOptionsRec& options) const {
    options.AskSaveGame = chkAskSaveGame->isChecked();
    options.VaryOpenings = chkVaryOpenings->isChecked();
    // Read even while the box is disabled, so VaryOpeningsExact can be true with VaryOpenings
    // false; a reader of the record has to look at both.
    options.VaryOpeningsExact = chkVaryOpeningsExact->isChecked();
}
