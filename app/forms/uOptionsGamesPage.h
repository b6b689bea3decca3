#pragma once
// The options dialog's "Games" page: whether a changed game is asked about
// before New Game, Open Game or closing the program throws it away, and
// whether the computer varies its openings.

#include <QWidget>

class QCheckBox;
struct TOptionsRec;

class TOptionsGamesPage : public QWidget {
    Q_OBJECT
public:
    explicit TOptionsGamesPage(QWidget* parent = nullptr);

    void LoadFrom(const TOptionsRec& options);
    void SaveTo(TOptionsRec& options) const;

    QCheckBox* chkAskSaveGame;
    QCheckBox* chkVaryOpenings;
    QCheckBox* chkVaryOpeningsExact;
};
