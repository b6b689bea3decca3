/*
 * Offers a time control as a list row and two number fields, and stores it as minutes and
 * increment alone; the chosen row itself is not stored. Load therefore finds the row again by
 * comparing the stored numbers with the presets. PresetChosen runs on each change of row, fills
 * the fields for a preset and unlocks them for "Custom". Save reads the fields for every row but
 * "None", so they must hold the preset's values by then.
 */
#include "uOptionsClockPage.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <array>

namespace {

struct TPreset {
    int Minutes;
    int Increment;
};
// After "None"; "Custom" is the last entry.
constexpr std::array<TPreset, 3> Presets = {{{5, 0}, {10, 5}, {15, 10}}};
// The rows are 0 for "None", 1 to 3 for the presets and 4 for "Custom", so a preset's row is its
// array index plus one. A preset added to the array moves this along.
constexpr int CustomIndex = int(Presets.size()) + 1;

} // namespace

TOptionsClockPage::TOptionsClockPage(QWidget* parent) : QWidget(parent) {
    setObjectName("tsClock");
    auto* lblTimeControl = new QLabel(tr("Time Control"), this);
    lblTimeControl->move(5, 8);
    lblTimeControl->adjustSize();
    cbTimeControl = new QComboBox(this);
    cbTimeControl->setObjectName("cbTimeControl");
    cbTimeControl->addItem(tr("None"));
    for (const TPreset& p : Presets)
        cbTimeControl->addItem(tr("%1 min + %2 s").arg(p.Minutes).arg(p.Increment));
    cbTimeControl->addItem(tr("Custom"));
    cbTimeControl->setGeometry(5, 25, 217, 22);

    // Makes a label at `top` and its field 17 pixels below; both pointers are passed by reference
    // so that the members get set.
    auto spin = [this](QLabel*& label, QSpinBox*& box, const char* name, const QString& caption,
                       int top, int low, int high) {
        label = new QLabel(caption, this);
        label->move(5, top);
        label->adjustSize();
        box = new QSpinBox(this);
        box->setObjectName(name);
        box->setRange(low, high);
        box->setGeometry(5, top + 17, 217, 22);
    };
    // The ranges said beside the fields: a 0 typed for the minutes would
    // otherwise turn into 1 without a word.
    spin(lblMinutes, seMinutes, "seMinutes", tr("Minutes Per Game (1 to 600)"), 54, 1, 600);
    spin(lblIncrement, seIncrement, "seIncrement", tr("Seconds Added Per Move (0 to 600)"), 98, 0,
         600);
    lblNote = new QLabel(tr("A game under way starts both clocks afresh when the time control "
                            "changes. The computer plays by its clock, no deeper than its "
                            "search depth."),
                         this);
    lblNote->setWordWrap(true);
    lblNote->setGeometry(5, 145, 217, 80);
    lblNote->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    connect(cbTimeControl, &QComboBox::currentIndexChanged, this,
            [this](int index) { PresetChosen(index); });
    // The first row became current before the signal was connected, so the fields are locked by
    // hand here.
    PresetChosen(0);
}

void TOptionsClockPage::PresetChosen(int index) {
    // Row 2 takes Presets[1], 10 minutes and 5 seconds. "None" and "Custom" leave the numbers as
    // they are, so a custom control starts from the preset shown before it.
    if (index >= 1 && index <= int(Presets.size())) {
        seMinutes->setValue(Presets[size_t(index - 1)].Minutes);
        seIncrement->setValue(Presets[size_t(index - 1)].Increment);
    }
    const bool custom = index == CustomIndex;
    seMinutes->setEnabled(custom);
    seIncrement->setEnabled(custom);
}

void TOptionsClockPage::Load(const TOptionsRec& options) {
    int index = 0;
    // No minutes means no clock, whatever the increment says. Otherwise "Custom" holds unless both
    // numbers match a preset: 10 and 5 give row 2, while 10 and 0 stay custom.
    if (options.ClockMinutes > 0) {
        index = CustomIndex;
        for (size_t i = 0; i < Presets.size(); ++i)
            if (Presets[i].Minutes == options.ClockMinutes &&
                Presets[i].Increment == options.ClockIncrement)
                index = int(i) + 1;
    }
    cbTimeControl->setCurrentIndex(index);
    // Comes after the row is set, and gives a custom control its numbers, which PresetChosen does
    // not fill in.
    if (options.ClockMinutes > 0) {
        seMinutes->setValue(options.ClockMinutes);
        seIncrement->setValue(options.ClockIncrement);
    }
    // setCurrentIndex sends no signal when the row is already current, so the locking is settled
    // here in either case.
    PresetChosen(index);
}

void TOptionsClockPage::Save(TOptionsRec& options) const {
    // The minutes field cannot go below 1, so "None" has to write its zeros itself.
    if (cbTimeControl->currentIndex() == 0) {
        options.ClockMinutes = 0;
        options.ClockIncrement = 0;
        return;
    }
    options.ClockMinutes = seMinutes->value();
    options.ClockIncrement = seIncrement->value();
}
