#pragma once
// TOpeningSearch: a search box over the named openings ("najdorf", "queen's
// gambit declined", "B90") and the list of those it finds, with the moves of
// the one picked under it. A control of its own, so the dialog that starts a
// game from an opening and a new-game sheet can both hold it.

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QListView;
class TOpeningList;

class TOpeningSearch : public QWidget {
    Q_OBJECT
public:
    explicit TOpeningSearch(QWidget* parent = nullptr);

    // The table's index of the opening picked; -1 when none is.
    int Chosen() const;
    // Types a query into the box (as the user would).
    void SetQuery(const QString& query);

    // A double click or Enter on an opening: the user has chosen it.
    std::function<void(int opening)> OnActivated;
    // The opening picked has changed (-1: none).
    std::function<void(int opening)> OnChosenChanged;

    QLineEdit* edtSearch;
    QListView* lvOpenings;
    QLabel* lblMoves;
    QLabel* lblFound;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();
    void ShowChosen();

    TOpeningList* FList;
};
