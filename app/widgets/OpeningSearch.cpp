/*
 * Turns the text in a search box into a filtered list of openings and tells the owner, through two
 * callbacks, which one is picked and which one is taken. A change of the text runs Refresh, which
 * filters the model, counts the rows and picks the first; ShowChosen then shows its moves and
 * reports it. The keyboard focus can stay in the box, because an event filter there moves the
 * list's current row. That current row is the only record of the choice.
 */
#include "OpeningSearch.h"

#include "OpeningList.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>
#include <algorithm>

TOpeningSearch::TOpeningSearch(QWidget* parent) : QWidget(parent) {
    setObjectName("OpeningSearch");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    edtSearch = new QLineEdit(this);
    edtSearch->setObjectName("edtOpeningSearch");
    edtSearch->setPlaceholderText(tr("Name or ECO code, as najdorf or B90"));
    edtSearch->setClearButtonEnabled(true);
    column->addWidget(edtSearch);
    lblFound = new QLabel(this);
    lblFound->setObjectName("lblOpeningsFound");
    column->addWidget(lblFound);
    FList = new TOpeningList(this);
    lvOpenings = new QListView(this);
    lvOpenings->setObjectName("lvOpenings");
    lvOpenings->setModel(FList);
    lvOpenings->setUniformItemSizes(true);
    lvOpenings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    column->addWidget(lvOpenings, 1);
    lblMoves = new QLabel(this);
    lblMoves->setObjectName("lblOpeningMoves");
    lblMoves->setWordWrap(true);
    lblMoves->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for two lines is kept from the start, so the list above doesn't change height when the
    // moves grow from one line to two.
    lblMoves->setMinimumHeight(2 * fontMetrics().lineSpacing());
    lblMoves->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    column->addWidget(lblMoves);

    connect(edtSearch, &QLineEdit::textChanged, this, [this] { Refresh(); });
    connect(lvOpenings, &QListView::activated, this, [this] {
        if (Chosen() >= 0 && OnActivated) OnActivated(Chosen());
    });
    // Up and Down in the box walk the list, Enter takes the opening picked.
    edtSearch->installEventFilter(this);
    // This first run comes before an owner can set OnChosenChanged, so the opening picked at the
    // start is not reported: read it with Chosen().
    Refresh();
}

int TOpeningSearch::Chosen() const {
    return FList->OpeningAt(lvOpenings->currentIndex().row());
}

void TOpeningSearch::SetQuery(const QString& query) {
    // Refresh follows from textChanged, so setting the text already in the box searches nothing
    // anew.
    edtSearch->setText(query);
}

void TOpeningSearch::Refresh() {
    FList->SetQuery(edtSearch->text());
    const int found = FList->rowCount();
    lblFound->setText(found == 0 ? tr("No opening has that name or code")
                                 : tr("%n opening(s)", "", found));
    // The first (the most general) is picked, so Enter starts it at once.
    if (found > 0) lvOpenings->setCurrentIndex(FList->index(0));
    // A new selection model comes with every reset: listen to the current one.
    connect(
        lvOpenings->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this] { ShowChosen(); }, Qt::UniqueConnection);
    // With nothing found no row is set above, so this call is what empties the moves and reports
    // that none is picked.
    ShowChosen();
}

void TOpeningSearch::ShowChosen() {
    const QModelIndex current = lvOpenings->currentIndex();
    lblMoves->setText(current.isValid() ? current.data(Qt::ToolTipRole).toString() : QString());
    if (OnChosenChanged) OnChosenChanged(Chosen());
}

bool TOpeningSearch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtSearch && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int row = lvOpenings->currentIndex().row();
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) {
            // Held within the list: on the last of 5 rows Down gives 5, cut to 4; with no current
            // row (-1) Up gives -2, raised to 0. The inner max keeps the upper bound from falling
            // to -1 on an empty list, since std::clamp needs low <= high.
            const int next = std::clamp(row + (key->key() == Qt::Key_Down ? 1 : -1), 0,
                                        std::max(0, FList->rowCount() - 1));
            if (FList->rowCount() > 0) lvOpenings->setCurrentIndex(FList->index(next));
            return true;
        }
        // Enter is swallowed only while an opening is picked; otherwise it goes on to the box as
        // usual.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && Chosen() >= 0) {
            if (OnActivated) OnActivated(Chosen());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
