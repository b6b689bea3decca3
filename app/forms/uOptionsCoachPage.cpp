/*
 * Edits the hint's thinking time, the review's effort and the arrows switch in units that suit a
 * reader, while the record keeps finer ones. LoadFrom divides milliseconds into seconds and nodes
 * into thousands, and SaveTo multiplies them back. Since the division drops digits, SaveTo
 * compares the field with the record's old value before it overwrites the nodes.
 */
#include "uOptionsCoachPage.h"

#include "OptionsRec.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

TOptionsCoachPage::TOptionsCoachPage(QWidget* parent) : QWidget(parent) {
    setObjectName("tsCoach");
    auto* hint = new QLabel(tr("Hint: the strong search thinks for"), this);
    hint->setGeometry(5, 8, 225, 17);
    seHintTime = new QDoubleSpinBox(this);
    seHintTime->setObjectName("seHintTime");
    seHintTime->setRange(0.1, 60.0);
    seHintTime->setDecimals(1);
    seHintTime->setSingleStep(0.5);
    seHintTime->setSuffix(tr(" s"));
    seHintTime->setGeometry(5, 26, 100, 22);

    auto* review = new QLabel(tr("Review Game: the effort per position"), this);
    review->setGeometry(5, 60, 225, 17);
    seReviewNodes = new QSpinBox(this);
    seReviewNodes->setObjectName("seReviewNodes");
    // In thousands, so the field spans 10,000 to 50,000,000 nodes.
    seReviewNodes->setRange(10, 50000);
    seReviewNodes->setSingleStep(50);
    seReviewNodes->setSuffix(tr(" thousand nodes"));
    seReviewNodes->setGeometry(5, 78, 180, 22);
    auto* note = new QLabel(tr("500 thousand review a game of 40 moves in about 15 seconds on two "
                               "cores; more find more, and take longer."),
                            this);
    note->setWordWrap(true);
    note->setGeometry(5, 102, 225, 45);

    chkAnalysisArrows = new QCheckBox(tr("Arrows for the analysis lines"), this);
    chkAnalysisArrows->setObjectName("chkAnalysisArrows");
    chkAnalysisArrows->move(5, 156);
    chkAnalysisArrows->adjustSize();
}

void TOptionsCoachPage::LoadFrom(const TOptionsRec& options) {
    // 2500 ms shows as 2.5. The floor of 100 ms equals the field's lowest value, 0.1 s.
    seHintTime->setValue(std::max(100, options.HintTime) / 1000.0);
    seReviewNodes->setValue(std::max(10'000, options.ReviewNodes) / 1000);
    chkAnalysisArrows->setChecked(options.AnalysisArrows);
}

// `options` must still hold the values that were loaded. With 123456 nodes the field shows 123;
// left alone it matches and 123456 stays, while 124 stores 124000.
void TOptionsCoachPage::SaveTo(TOptionsRec& options) const {
    // Rounds, because a decimal fraction is not exact in a double and a plain cast could come out
    // one millisecond short.
    options.HintTime = int32_t(std::lround(seHintTime->value() * 1000));
    // A number of nodes entered in the file stays unless the thousands changed.
    if (seReviewNodes->value() != std::max(10'000, options.ReviewNodes) / 1000)
        options.ReviewNodes = seReviewNodes->value() * 1000;
    options.AnalysisArrows = chkAnalysisArrows->isChecked();
}
