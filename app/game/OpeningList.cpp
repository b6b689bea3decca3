#include "OpeningList.h"

#include "OpeningSearch.h"

TOpeningList::TOpeningList(QObject* parent) : QAbstractListModel(parent) {
    SetQuery(QString());
}

void TOpeningList::SetQuery(const QString& query) {
    beginResetModel();
    FRows = FindOpenings(TOpeningTable::Builtin(), query.toStdString());
    endResetModel();
}

int TOpeningList::OpeningAt(int row) const {
    return row >= 0 && row < int(FRows.size()) ? FRows[size_t(row)] : -1;
}

int TOpeningList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(FRows.size());
}

QVariant TOpeningList::data(const QModelIndex& index, int role) const {
    const int opening = OpeningAt(index.row());
    if (!index.isValid() || opening < 0) return {};
    const TOpening o = TOpeningTable::Builtin().At(opening);
    if (role == Qt::DisplayRole) return QString::fromStdString(o.Title());
    if (role == Qt::ToolTipRole)
        return QString::fromUtf8(o.Moves.data(), qsizetype(o.Moves.size()));
    return {};
}
