#pragma once
// The options dialog's "Coach" page: how long the hint's search thinks, the
// review's effort per position, and the analysis lines' arrows.

#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;
struct TOptionsRec;

class TOptionsCoachPage : public QWidget {
    Q_OBJECT
public:
    explicit TOptionsCoachPage(QWidget* parent = nullptr);

    void LoadFrom(const TOptionsRec& options);
    void SaveTo(TOptionsRec& options) const;

    QDoubleSpinBox* seHintTime; // seconds
    QSpinBox* seReviewNodes;    // thousands of nodes a position
    QCheckBox* chkAnalysisArrows;
};
