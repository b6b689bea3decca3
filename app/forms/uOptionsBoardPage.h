#pragma once
// The options dialog's "Board" page: the playing aids on the board (marks of
// the last move and of a king in check, the targets of a picked piece).

#include <QWidget>

class QCheckBox;
struct TOptionsRec;

class TOptionsBoardPage : public QWidget {
    Q_OBJECT
public:
    explicit TOptionsBoardPage(QWidget* parent = nullptr);

    // Fills the page from the options, and stores it into them.
    void Load(const TOptionsRec& options);
    void Save(TOptionsRec& options) const;

    QCheckBox* chkMarkLastMove;
    QCheckBox* chkMarkCheck;
    QCheckBox* chkShowTargets;
};
