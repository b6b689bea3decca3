#pragma once
// The new-game sheet: play as White, Black or either by lot; against a level
// of the built-in engine (by strength, its full strength or a classic level)
// or the outside engine of the Opponent page;
// on which clock; from the standard position or a FEN. Its choice is a
// TNewGameChoice; the main window starts the game from it.

#include "NewGameChoice.h"

#include <QDialog>
#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TOptionsClockPage;

class TfrmNewGame : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNewGame(QWidget* parent = nullptr);

    // Shows `choice`; the outside engine is offered while it names one.
    void Load(const TNewGameChoice& choice);
    // Runs the opening search that "Choose..." opens; the index of the
    // opening chosen, or -1. Replaceable so the sheet runs headless.
    std::function<int()> RunOpeningSearch;
    // What the sheet shows now.
    TNewGameChoice Choice() const;

    QRadioButton* rbWhite;
    QRadioButton* rbBlack;
    QRadioButton* rbRandom;
    QComboBox* cbOpponent;
    TOptionsClockPage* pgClock;
    QRadioButton* rbStandard;
    QRadioButton* rbOpening;
    QLabel* lblOpening;
    QPushButton* btnChooseOpening;
    QRadioButton* rbFen;
    QLineEdit* edFen;
    QLabel* lblFenError;
    QPushButton* btnStart;
    QPushButton* btnCancel;

private:
    // A FEN start is checked as it is typed, an opening start needs its
    // opening: the game starts only from what it can be played from.
    void CheckStart();
    // The opening search; its choice becomes the start.
    void ChooseOpening();
    void ShowOpening(int index);

    QString FOutsideEngine;
    int FOpening = -1;
};
