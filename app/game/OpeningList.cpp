#include "OpeningList.h"

#include "OpeningSearch.h"

#include <map>
#include <set>
#include <string>

namespace {

// The moves of a line from its k-th last move number on ("7. Nb3 Be6 8. f3"
// for k = 2 of "... 6. Be3 e5 7. Nb3 Be6 8. f3"); the whole line when shorter.
std::string LastMoves(std::string_view moves, int k) {
    size_t at = moves.size();
    for (int found = 0; at > 0;) {
        const size_t dot = moves.rfind('.', at - 1);
        if (dot == std::string_view::npos) break;
        size_t start = dot;
        while (start > 0 && moves[start - 1] >= '0' && moves[start - 1] <= '9')
            --start;
        at = start;
        if (start < dot && ++found == k) return std::string(moves.substr(start));
    }
    return std::string(moves);
}

// Where other openings of the table have the same code and name, the last
// moves that tell a line apart from them (the same count for all of them);
// empty for a title of its own.
const std::string& Distinction(int opening) {
    static const std::vector<std::string> tails = [] {
        const TOpeningTable& table = TOpeningTable::Builtin();
        std::map<std::string, std::vector<int>> byTitle;
        for (int i = 0; i < table.Count(); ++i)
            byTitle[table.At(i).Title()].push_back(i);
        std::vector<std::string> out(size_t(table.Count()));
        for (const auto& [title, group] : byTitle) {
            if (group.size() < 2) continue;
            for (int k = 1; k <= 40; ++k) {
                std::set<std::string> seen;
                for (int i : group)
                    seen.insert(LastMoves(table.At(i).Moves, k));
                if (seen.size() == group.size() || k == 40) {
                    for (int i : group)
                        out[size_t(i)] = LastMoves(table.At(i).Moves, k);
                    break;
                }
            }
        }
        return out;
    }();
    return tails[size_t(opening)];
}

} // namespace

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
    if (role == Qt::DisplayRole) {
        std::string text = o.Title();
        const std::string& tail = Distinction(opening);
        if (!tail.empty()) text += " (" + tail + ")";
        return QString::fromStdString(text);
    }
    if (role == Qt::ToolTipRole)
        return QString::fromUtf8(o.Moves.data(), qsizetype(o.Moves.size()));
    return {};
}
