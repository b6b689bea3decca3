#pragma once
// The named openings a search finds, as a list model: one row an opening,
// "B90 Sicilian Defense: Najdorf Variation" (with its last moves where
// another opening has the same code and name), its moves as the tooltip. No
// widgets: the search box of a dialog or of a new-game sheet shows it.

#include <QAbstractListModel>
#include <QString>
#include <vector>

class TOpeningList : public QAbstractListModel {
public:
    explicit TOpeningList(QObject* parent = nullptr);

    // Lists the openings matching the query (openings/OpeningSearch.h); all
    // of them for a blank one.
    void SetQuery(const QString& query);
    // The table's index of the opening on a row; -1 off the list.
    int OpeningAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<int> FRows;
};
