#pragma once
// The dialog "New Game From Opening": the opening search (TOpeningSearch) and
// Start Game / Cancel. It only lets the user choose; the main window starts
// the game (app/game/GameOpening.cpp).

#include <QDialog>

class QPushButton;
class TOpeningSearch;

class TfrmOpening : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOpening(QWidget* parent = nullptr);

    // The table's index of the opening chosen; -1 when none is.
    int Chosen() const;

    TOpeningSearch* sysSearch;
    QPushButton* btnStart;
    QPushButton* btnCancel;
};
