#pragma once
// The games of a PGN file as the game list shows them: a row a game, a column
// a tag, sorted by any column and filtered by words that must all stand in
// one of a game's texts: a player's name, the event, the site, the opening or
// the result. No widgets: the game list window only shows it.

#include "PgnIndex.h"

#include <QAbstractTableModel>
#include <QString>
#include <vector>

class TGameListModel : public QAbstractTableModel {
public:
    enum TColumn {
        colNumber,
        colWhite,
        colBlack,
        colResult,
        colDate,
        colEvent,
        colSite,
        colRound,
        colOpening,
        colPlies,
        ColumnCount
    };

    explicit TGameListModel(QObject* parent = nullptr);

    // The games of a file, in the file's order, the filter kept.
    void SetIndex(TPgnIndex index);
    const TPgnIndex& Index() const { return FIndex; }
    // Words separated by blanks; a row is shown when one of its texts holds
    // every word, whatever the case of ASCII letters. Empty: every game.
    void SetFilter(const QString& text);
    QString Filter() const { return FFilterText; }

    // The game of a row shown.
    const TPgnIndexEntry& Entry(int row) const;
    // The row of the game with this number, or -1 when it is filtered out.
    int RowOfGame(int number) const;
    // A text of the file as a window shows it: UTF-8 where it is valid,
    // otherwise Latin-1, as older files are written.
    static QString Shown(const std::string& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void Refilter();
    bool Matches(const TPgnIndexEntry& e) const;

    TPgnIndex FIndex;
    // Every game in the sort order, and those of them the filter shows.
    std::vector<int> FSorted;
    std::vector<int> FRows;
    std::vector<int> FRowOf; // a game's row by its place in FIndex.Games, -1 hidden
    QString FFilterText;
    std::vector<std::string> FWords; // the filter's words, ASCII letters in lower case
    int FSortColumn = colNumber;
    Qt::SortOrder FSortOrder = Qt::AscendingOrder;
};
