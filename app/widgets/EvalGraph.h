#pragma once
// TEvalGraph: the evaluation over a game, as a picture the eye reads at
// once: one point per position (the start, then after each move), high
// where White's chance to win is high, the area above the middle white and
// below it dark; the marked moves' points in their colours, the position
// shown as a line across. A click on a point asks for its position.

#include <QColor>
#include <QWidget>
#include <functional>
#include <vector>

class TEvalGraph : public QWidget {
    Q_OBJECT
public:
    explicit TEvalGraph(QWidget* parent = nullptr);

    // White's chance to win in percent at each position; negative where it
    // is not known.
    void SetChances(const std::vector<double>& chances);
    // The colour of the point after each move (invalid: none).
    void SetMarks(const std::vector<QColor>& marks);
    // The position shown (-1: none).
    void SetCurrent(int position);
    int Positions() const { return int(FChances.size()); }
    // The position whose point is nearest to x, -1 when there is none.
    int PositionAt(int x) const;
    // Where a position's point is drawn.
    QPointF PointOf(int position) const;

    std::function<void(int position)> OnPosition;

    QSize sizeHint() const override { return {170, 70}; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    std::vector<double> FChances;
    std::vector<QColor> FMarks;
    int FCurrent = -1;
};
