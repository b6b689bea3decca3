/*
 * Serves a PGN index to Qt views as a table that can be sorted and filtered without moving the
 * index entries. Two layers of places into FIndex.Games do the work: FSorted holds the whole file
 * in sort order, and Refilter walks it to build FRows, the rows shown, with FRowOf as the way back
 * from game to row. A new index, a new filter or a sort changes one input and then calls Refilter;
 * the first two reset the model, while a sort keeps the views' persistent indexes on their games.
 * Cell text passes through Shown, but matching and sorting work on the file's raw bytes.
 */
#include "GameListModel.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Bytes outside A to Z pass unchanged, so the bytes of a multi-byte UTF-8 letter are never
// altered.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Whether `word` (in lower case) stands in `text`, ASCII letters in any case.
bool Holds(const std::string& text, const std::string& word) {
    // Only the text's side is lowered here, so a word with a capital in it would never match;
    // SetFilter lowers the words beforehand.
    return std::search(text.begin(), text.end(), word.begin(), word.end(),
                       [](char a, char b) { return Lower(a) == b; }) != text.end();
}

// Negative, zero or positive as a sorts before, with or after b, ASCII case ignored. Bytes compare
// as unsigned, so non-ASCII letters come after ASCII ones even where char is signed. When one text
// begins the other, the shorter is first: "Ab" against "abc" gives -1.
int CompareText(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const char x = Lower(a[i]), y = Lower(b[i]);
        if (x != y) return (unsigned char)x < (unsigned char)y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// Returns a reference into the entry, without a copy. The number, opening and plies columns are
// handled by data and sort before they call this.
const std::string& TextOf(const TPgnIndexEntry& e, int column) {
    switch (column) {
    case TGameListModel::colWhite:
        return e.White;
    case TGameListModel::colBlack:
        return e.Black;
    case TGameListModel::colResult:
        return e.Result;
    case TGameListModel::colDate:
        return e.Date;
    case TGameListModel::colEvent:
        return e.Event;
    case TGameListModel::colSite:
        return e.Site;
    case TGameListModel::colRound:
        return e.Round;
    default:
        return e.Opening;
    }
}

} // namespace

TGameListModel::TGameListModel(QObject* parent) : QAbstractTableModel(parent) {}

QString TGameListModel::Shown(const std::string& text) {
    const QString utf8 = QString::fromUtf8(text.data(), qsizetype(text.size()));
    // fromUtf8 puts a replacement character where bytes are invalid, so finding one means the text
    // is not UTF-8, unless the file itself holds that character as its three bytes.
    if (!utf8.contains(QChar::ReplacementCharacter) ||
        text.find("\xEF\xBF\xBD") != std::string::npos)
        return utf8;
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

void TGameListModel::SetIndex(TPgnIndex index) {
    beginResetModel();
    FIndex = std::move(index);
    // FSorted must be rebuilt before Refilter runs: places left from a longer index would point
    // past the end of the new list.
    FSorted.resize(FIndex.Games.size());
    for (size_t i = 0; i < FSorted.size(); ++i)
        FSorted[i] = int(i);
    Refilter();
    endResetModel();
    // The file read again (a game added) keeps the order the user chose.
    if (FSortColumn != colNumber || FSortOrder != Qt::AscendingOrder) sort(FSortColumn, FSortOrder);
}

void TGameListModel::SetFilter(const QString& text) {
    beginResetModel();
    FFilterText = text;
    FWords.clear();
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        std::string w = word.toUtf8().toStdString();
        for (char& c : w)
            c = Lower(c);
        FWords.push_back(std::move(w));
    }
    Refilter();
    endResetModel();
}

// The date and the round are not searched.
bool TGameListModel::Matches(const TPgnIndexEntry& e) const {
    if (FWords.empty()) return true;
    // Every word in one and the same text: "mira strand" finds "Strand, Mira"
    // but not "Strand, Dina" against "Ohm, Mira".
    for (const std::string* text :
         {&e.White, &e.Black, &e.Event, &e.Site, &e.Opening, &e.Eco, &e.Result}) {
        bool all = true;
        for (const std::string& word : FWords)
            if (!Holds(*text, word)) {
                all = false;
                break;
            }
        if (all) return true;
    }
    return false;
}

// Needs FSorted to hold valid places. With three games, FSorted {2, 0, 1} and game 0 hidden, FRows
// becomes {2, 1} and FRowOf {-1, 1, 0}.
void TGameListModel::Refilter() {
    FRows.clear();
    FRowOf.assign(FIndex.Games.size(), -1);
    for (const int game : FSorted)
        if (Matches(FIndex.Games[size_t(game)])) {
            FRowOf[size_t(game)] = int(FRows.size());
            FRows.push_back(game);
        }
}

// A row outside those shown, a negative one included, makes at() throw std::out_of_range.
const TPgnIndexEntry& TGameListModel::Entry(int row) const {
    return FIndex.Games[size_t(FRows.at(size_t(row)))];
}

int TGameListModel::RowOfGame(int number) const {
    // The games keep the file's order, so their numbers rise.
    const auto it = std::lower_bound(FIndex.Games.begin(), FIndex.Games.end(), number,
                                     [](const TPgnIndexEntry& e, int n) { return e.Number < n; });
    // lower_bound stops at the first number not below the one sought, so an unknown number has to
    // be told apart here; it gives -1 as a hidden game does.
    if (it == FIndex.Games.end() || it->Number != number) return -1;
    return FRowOf[size_t(it - FIndex.Games.begin())];
}

int TGameListModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(FRows.size());
}

int TGameListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TGameListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const TPgnIndexEntry& e = Entry(index.row());
    const int column = index.column();
    if (role == Qt::TextAlignmentRole)
        return column == colNumber || column == colPlies
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    switch (column) {
    case colNumber:
        return e.Number;
    case colPlies:
        // Moves, as players count them.
        return (e.Plies + 1) / 2;
    case colOpening:
        if (e.Eco.empty()) return Shown(e.Opening);
        return e.Opening.empty() ? Shown(e.Eco)
                                 : Shown(e.Eco) + QLatin1Char(' ') + Shown(e.Opening);
    default:
        return Shown(TextOf(e, column));
    }
}

// The translation context is named outright because the class has no Q_OBJECT, and tr() would look
// under the base class.
QVariant TGameListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case colNumber:
        return QCoreApplication::translate("TGameListModel", "No.");
    case colWhite:
        return QCoreApplication::translate("TGameListModel", "White");
    case colBlack:
        return QCoreApplication::translate("TGameListModel", "Black");
    case colResult:
        return QCoreApplication::translate("TGameListModel", "Result");
    case colDate:
        return QCoreApplication::translate("TGameListModel", "Date");
    case colEvent:
        return QCoreApplication::translate("TGameListModel", "Event");
    case colSite:
        return QCoreApplication::translate("TGameListModel", "Site");
    case colRound:
        return QCoreApplication::translate("TGameListModel", "Round");
    case colOpening:
        return QCoreApplication::translate("TGameListModel", "Opening");
    case colPlies:
        return QCoreApplication::translate("TGameListModel", "Moves");
    default:
        return {};
    }
}

void TGameListModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount) return;
    emit layoutAboutToBeChanged();
    const auto& games = FIndex.Games;
    const auto less = [&](int a, int b) {
        const TPgnIndexEntry& x = games[size_t(a)];
        const TPgnIndexEntry& y = games[size_t(b)];
        int c = 0;
        if (column == colNumber)
            c = 0;
        else if (column == colPlies)
            c = x.Plies < y.Plies ? -1 : x.Plies > y.Plies ? 1 : 0;
        else if (column == colOpening)
            c = CompareText(x.Eco, y.Eco) ? CompareText(x.Eco, y.Eco)
                                          : CompareText(x.Opening, y.Opening);
        else
            c = CompareText(TextOf(x, column), TextOf(y, column));
        // Equal rows keep the file's order, whichever way the column runs.
        if (c == 0) return x.Number < y.Number;
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    };
    // Numbers running down need their own comparison, since less settles every tie by rising
    // number.
    if (column == colNumber && order == Qt::DescendingOrder)
        std::sort(FSorted.begin(), FSorted.end(), std::greater<int>());
    else
        std::sort(FSorted.begin(), FSorted.end(), less);
    FSortColumn = column;
    FSortOrder = order;
    const QModelIndexList before = persistentIndexList();
    // The games behind the persistent indexes are read while FRows still holds the old order;
    // Refilter overwrites it. The filter is unchanged, so each of these games has a row again
    // afterwards.
    std::vector<int> gamesBefore;
    for (const QModelIndex& i : before)
        gamesBefore.push_back(FRows[size_t(i.row())]);
    Refilter();
    QModelIndexList after;
    for (size_t k = 0; k < size_t(before.size()); ++k)
        after.push_back(index(FRowOf[size_t(gamesBefore[k])], before[int(k)].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged();
}
