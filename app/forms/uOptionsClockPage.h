#pragma once
// The options dialog's "Clock" page: no clock (today's untimed game), a
// preset time control (5+0, 10+5, 15+10) or a custom one, minutes per game
// plus seconds added per move.

#include "OptionsRec.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QSpinBox;

class TOptionsClockPage : public QWidget {
    Q_OBJECT
public:
    explicit TOptionsClockPage(QWidget* parent = nullptr);

    void Load(const TOptionsRec& options);
    void Save(TOptionsRec& options) const;

    QComboBox* cbTimeControl;
    QLabel* lblMinutes;
    QSpinBox* seMinutes;
    QLabel* lblIncrement;
    QSpinBox* seIncrement;
    QLabel* lblNote;

private:
    // The preset's values in the fields; only a custom control edits them.
    void PresetChosen(int index);
};
