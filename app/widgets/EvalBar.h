#pragma once
// TEvalBar: the evaluation as a bar across, White's part from the left and
// Black's from the right, split where White's chance to win stands (the
// review's logistic mapping, app/review/MoveJudgement.h): even in the middle,
// a won game all white. Empty (grey) until it is given a score.

#include "MoveJudgement.h"

#include <QWidget>

class TEvalBar : public QWidget {
    Q_OBJECT
public:
    explicit TEvalBar(QWidget* parent = nullptr);

    // The score for White.
    void SetScore(TScore white);
    void Clear();
    bool HasScore() const { return FHasScore; }
    // White's part of the bar, 0 .. 1.
    double WhiteShare() const { return FWhiteShare; }

    QSize sizeHint() const override { return {150, 14}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool FHasScore = false;
    double FWhiteShare = 0.5;
};
