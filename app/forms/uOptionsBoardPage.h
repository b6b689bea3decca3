#pragma once
// The options dialog's "Board" page: the playing aids on the board (marks of
// the last move and of a king in check, the targets of a picked piece), the
// box for a refused move, and the game's sounds with their volume.

#include <QWidget>

class QCheckBox;
class QSlider;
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
    QCheckBox* chkIllegalMoveBox;
    QCheckBox* chkSound;
    QSlider* sldVolume;
};
