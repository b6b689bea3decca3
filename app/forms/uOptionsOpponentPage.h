#pragma once
// The options dialog's "Opponent" page: the built-in engine or an outside UCI
// engine (those found on the machine, or a program the user picks), its
// strength where it offers a setting for it, and the time it thinks per move.
// The chosen engine is asked for its name and options while the page shows.

#include "OptionsRec.h"

#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class TUciClient;

class TOptionsOpponentPage : public QWidget {
    Q_OBJECT
public:
    // `programFolder`: where the game's own engine may lie beside the program.
    explicit TOptionsOpponentPage(const QString& programFolder, QWidget* parent = nullptr);
    ~TOptionsOpponentPage() override;

    void LoadFrom(const TOptionsRec& options);
    // The settings the page does not show (strength the engine does not
    // offer) keep the values they had.
    void SaveTo(TOptionsRec& options) const;

    // Runs the file dialog of "Other…"; the program chosen, or an empty name.
    std::function<QString()> PickProgram;
    // The engine asked about, while it is asked (tests wait on it).
    const TUciClient* Probe() const { return FProbe.get(); }

    QComboBox* cbOpponent;
    QLabel* lblEngineState;
    QCheckBox* chkLimitElo;
    QSpinBox* seElo;
    QLabel* lblSkill;
    QSpinBox* seSkill;
    QLabel* lblMoveTime;
    QDoubleSpinBox* seMoveTime;

private:
    void OpponentChosen(int index);
    // Puts a program into the list (before "Other…") unless it is there; its index.
    int AddProgram(const QString& program);
    void AskEngine(const QString& program);
    void ShowStrength(bool elo, bool skill);

    std::unique_ptr<TUciClient> FProbe;
    // The index chosen before "Other…", for a pick the user cancels.
    int FLastIndex = 0;
};
