#pragma once
// The new-game sheet: play as White, Black or either by lot; against which
// level of the built-in engine or the outside engine of the Opponent page;
// on which clock; from the standard position or a FEN. Its choice is a
// TNewGameChoice; the main window starts the game from it.

#include "NewGameChoice.h"

#include <QDialog>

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
    // What the sheet shows now.
    TNewGameChoice Choice() const;

    QRadioButton* rbWhite;
    QRadioButton* rbBlack;
    QRadioButton* rbRandom;
    QComboBox* cbOpponent;
    TOptionsClockPage* pgClock;
    QRadioButton* rbStandard;
    QRadioButton* rbFen;
    QLineEdit* edFen;
    QLabel* lblFenError;
    QPushButton* btnStart;
    QPushButton* btnCancel;

private:
    // A FEN start is checked as it is typed; the game starts only from a
    // position it can be played from.
    void CheckStart();

    QString FOutsideEngine;
};
