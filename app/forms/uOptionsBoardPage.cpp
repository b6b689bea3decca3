#include "uOptionsBoardPage.h"

#include "OptionsRec.h"

#include <QCheckBox>
#include <QVBoxLayout>

TOptionsBoardPage::TOptionsBoardPage(QWidget* parent) : QWidget(parent) {
    setObjectName("tsBoard");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(5, 8, 5, 5);
    column->setSpacing(3);
    auto check = [&](QCheckBox*& box, const char* name, const QString& caption) {
        box = new QCheckBox(caption, this);
        box->setObjectName(name);
        column->addWidget(box);
    };
    check(chkMarkLastMove, "chkMarkLastMove", tr("Mark the Last Move"));
    check(chkMarkCheck, "chkMarkCheck", tr("Mark a King in Check"));
    check(chkShowTargets, "chkShowTargets", tr("Show Where a Piece Can Go"));
    column->addStretch(1);
}

void TOptionsBoardPage::Load(const TOptionsRec& options) {
    chkMarkLastMove->setChecked(options.MarkLastMove);
    chkMarkCheck->setChecked(options.MarkCheck);
    chkShowTargets->setChecked(options.ShowTargets);
}

void TOptionsBoardPage::Save(TOptionsRec& options) const {
    options.MarkLastMove = chkMarkLastMove->isChecked();
    options.MarkCheck = chkMarkCheck->isChecked();
    options.ShowTargets = chkShowTargets->isChecked();
}
