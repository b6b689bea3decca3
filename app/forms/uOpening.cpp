/*
 * Wraps the opening search in a dialog with a start and a cancel button. The search reports
 * through two callbacks: activating an opening accepts the dialog at once, and a change of choice
 * switches the start button on or off. The choice itself stays in the search widget, so Chosen can
 * still be asked after the dialog has closed, as long as the dialog object lives.
 */
#include "uOpening.h"

#include "Credits.h"
#include "OpeningSearch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmOpening::TfrmOpening(QWidget* parent) : QDialog(parent) {
    setObjectName("frmOpening");
    setWindowTitle(tr("New Game From Opening"));
    auto* column = new QVBoxLayout(this);
    auto* note = new QLabel(tr("The game starts from the start position with the opening's "
                               "moves played, as if by the players."),
                            this);
    note->setWordWrap(true);
    column->addWidget(note);
    sysSearch = new TOpeningSearch(this);
    column->addWidget(sysSearch, 1);
    auto* credit = new QLabel(OpeningNamesCredit(), this);
    credit->setObjectName("lblCredit");
    credit->setWordWrap(true);
    QFont small = credit->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    credit->setFont(small);
    column->addWidget(credit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnStart = new QPushButton(tr("&Start Game"), this);
    btnStart->setObjectName("btnStart");
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName("btnCancel");
    buttons->addWidget(btnStart);
    buttons->addWidget(btnCancel);
    column->addLayout(buttons);
    connect(btnStart, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    sysSearch->OnActivated = [this](int) { accept(); };
    sysSearch->OnChosenChanged = [this](int opening) { btnStart->setEnabled(opening >= 0); };
    // The callback above was set only after the search was built, so the button's first state is
    // read directly; later changes arrive through the callback.
    btnStart->setEnabled(Chosen() >= 0);
    resize(600, 440);
    sysSearch->edtSearch->setFocus();
}

int TfrmOpening::Chosen() const {
    return sysSearch->Chosen();
}
