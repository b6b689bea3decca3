/*
 * Builds the page's checkboxes and volume slider in one column and copies their state to and from
 * a TOptionsRec. Load puts the record's values into the controls and Save writes back whatever
 * they then show, so an edit reaches the record only through Save. The slider follows the sound
 * box: it can be moved only while sounds are on.
 */
#include "uOptionsBoardPage.h"

#include "OptionsRec.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

TOptionsBoardPage::TOptionsBoardPage(QWidget* parent) : QWidget(parent) {
    setObjectName("tsBoard");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(5, 8, 5, 5);
    column->setSpacing(3);
    // The box is taken by reference to its pointer, so one call creates it, stores it in the
    // member and adds it to the column; the call order is the order on the page.
    auto check = [&](QCheckBox*& box, const char* name, const QString& caption) {
        box = new QCheckBox(caption, this);
        box->setObjectName(name);
        column->addWidget(box, 0, Qt::AlignLeft);
    };
    check(chkMarkLastMove, "chkMarkLastMove", tr("Mark the Last Move"));
    check(chkMarkCheck, "chkMarkCheck", tr("Mark a King in Check"));
    check(chkShowTargets, "chkShowTargets", tr("Show Where a Piece Can Go"));
    check(chkIllegalMoveBox, "chkIllegalMoveBox", tr("Also Open a Box for a Refused Move"));
    check(chkSound, "chkSound", tr("Play Sounds"));
    auto* volumeRow = new QHBoxLayout;
    volumeRow->setContentsMargins(20, 0, 0, 0);
    auto* volumeLabel = new QLabel(tr("Volume:"), this);
    sldVolume = new QSlider(Qt::Horizontal, this);
    sldVolume->setObjectName("sldVolume");
    sldVolume->setRange(0, 100);
    sldVolume->setPageStep(10);
    volumeLabel->setBuddy(sldVolume);
    sldVolume->setAccessibleName(tr("Volume"));
    volumeRow->addWidget(volumeLabel);
    volumeRow->addWidget(sldVolume, 1);
    column->addLayout(volumeRow);
    // A disabled slider keeps its value, so Save still stores the volume while sounds are off.
    connect(chkSound, &QCheckBox::toggled, sldVolume, &QWidget::setEnabled);
    column->addStretch(1);
}

void TOptionsBoardPage::Load(const TOptionsRec& options) {
    chkMarkLastMove->setChecked(options.MarkLastMove);
    chkMarkCheck->setChecked(options.MarkCheck);
    chkShowTargets->setChecked(options.ShowTargets);
    chkIllegalMoveBox->setChecked(options.IllegalMoveBox);
    chkSound->setChecked(options.Sound);
    sldVolume->setValue(options.SoundVolume);
    // toggled fires only on a change: with Sound false on a new page the box is already clear, and
    // the slider would stay enabled without this line.
    sldVolume->setEnabled(options.Sound);
}

void TOptionsBoardPage::Save(TOptionsRec& options) const {
    options.MarkLastMove = chkMarkLastMove->isChecked();
    options.MarkCheck = chkMarkCheck->isChecked();
    options.ShowTargets = chkShowTargets->isChecked();
    options.IllegalMoveBox = chkIllegalMoveBox->isChecked();
    options.Sound = chkSound->isChecked();
    options.SoundVolume = sldVolume->value();
}
