/*
 * Shows the games of a PGN file in a table that can be sorted and filtered. IndexFile starts a
 * TPgnIndexJob, whose callbacks move the progress bar and at the end reach Finished, which hands
 * the index to FModel; ShowIndex puts in an index that is ready already. A set FJob means that
 * indexing is under way, and the counts, the cancel button and the progress timer all go by it.
 * Games are named by their number in the file, never by row, because sorting and filtering move
 * the rows. Opening a game leaves through OnOpenGame.
 */
#include "uGameList.h"

#include "ErrorWords.h"
#include "PgnIndexJob.h"

#include <QBoxLayout>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace {

// A damaged game's reason, in the user's language.
QString DamageText(const TPgnSkipped& s) {
    const QString detail = QString::fromStdString(s.Detail);
    // A free function has no tr of its own; calling the form's puts these texts in its translation
    // context. There is no default label, so a compiler can warn when a new TPgnDamage value has
    // no text here.
    switch (s.Why) {
    case TPgnDamage::TagMalformed:
        return TfrmGameList::tr("a tag is malformed");
    case TPgnDamage::TagNotClosed:
        return TfrmGameList::tr("the tag %1 is not closed").arg(detail);
    case TPgnDamage::TagNoBracket:
        return TfrmGameList::tr("the tag %1 has no closing \"]\"").arg(detail);
    case TPgnDamage::CommentNotClosed:
        return TfrmGameList::tr("a comment \"{\" is not closed");
    case TPgnDamage::VariationNotClosed:
        return TfrmGameList::tr("a variation \"(\" is not closed");
    case TPgnDamage::StrayClose:
        return TfrmGameList::tr("a \"%1\" closes nothing").arg(detail);
    case TPgnDamage::TooManyPlies:
        return TfrmGameList::tr("the game has more than %1 half-moves").arg(detail);
    case TPgnDamage::TooLarge:
        return TfrmGameList::tr("the game is longer than %1 bytes").arg(detail);
    }
    return {};
}

} // namespace

// Qt::Window makes this a separate window although it has an owner, which still deletes it.
// CustomizeWindowHint switches off the default title-bar hints, so each one wanted is listed.
TfrmGameList::TfrmGameList(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMinMaxButtonsHint) {
    setObjectName("frmGameList");
    setWindowTitle(tr("Game List"));
    resize(760, 460);

    edtFilter = new QLineEdit(this);
    edtFilter->setObjectName("edtFilter");
    edtFilter->setPlaceholderText(tr("Filter: player, event, opening or result"));
    edtFilter->setClearButtonEnabled(true);
    auto* filterLabel = new QLabel(tr("&Filter:"), this);
    filterLabel->setBuddy(edtFilter);

    tvGames = new QTableView(this);
    tvGames->setObjectName("tvGames");
    tvGames->setModel(&FModel);
    tvGames->setSortingEnabled(true);
    // Enabling sorting sorts at once by whatever the header indicates, so the wanted column and
    // order are set after it.
    tvGames->sortByColumn(TGameListModel::colNumber, Qt::AscendingOrder);
    tvGames->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvGames->setSelectionMode(QAbstractItemView::SingleSelection);
    tvGames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvGames->setAlternatingRowColors(true);
    tvGames->setWordWrap(false);
    tvGames->verticalHeader()->hide();
    // Rows of one height: a file of many thousands scrolls at once.
    tvGames->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tvGames->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    tvGames->horizontalHeader()->setSectionsMovable(true);
    tvGames->horizontalHeader()->setStretchLastSection(false);
    // One width for each model column, by column index. The loop runs to ColumnCount, so a column
    // added to the model needs a width here too, or the read passes the array's end.
    const int widths[] = {56, 150, 150, 58, 86, 150, 90, 52, 170, 56};
    for (int c = 0; c < TGameListModel::ColumnCount; ++c)
        tvGames->setColumnWidth(c, widths[c]);
    // Key presses in the table pass through eventFilter first, which makes Enter open a game.
    tvGames->installEventFilter(this);
    connect(tvGames, &QTableView::doubleClicked, this, [this] { OpenSelected(); });

    lblCount = new QLabel(this);
    lblCount->setObjectName("lblCount");
    lblSkipped = new QLabel(this);
    lblSkipped->setObjectName("lblSkipped");
    lblSkipped->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pbIndexing = new QProgressBar(this);
    pbIndexing->setObjectName("pbIndexing");
    pbIndexing->setRange(0, 100);
    pbIndexing->setFormat(tr("Reading games… %p%"));
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName("btnCancel");
    btnOpen = new QPushButton(tr("&Open Game"), this);
    btnOpen->setObjectName("btnOpen");
    btnClose = new QPushButton(tr("Close"), this);
    btnClose->setObjectName("btnClose");
    pbIndexing->hide();
    btnCancel->hide();
    connect(btnCancel, &QPushButton::clicked, this, [this] { CancelIndexing(); });
    connect(btnOpen, &QPushButton::clicked, this, [this] { OpenSelected(); });
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);

    auto* top = new QHBoxLayout;
    top->addWidget(filterLabel);
    top->addWidget(edtFilter, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblCount);
    // The skipped-games text and the progress bar share this stretch of the row: the progress
    // timer hides the one when it shows the other, and Finished swaps them back.
    bottom->addWidget(lblSkipped, 1);
    bottom->addWidget(pbIndexing, 1);
    bottom->addWidget(btnCancel);
    bottom->addWidget(btnOpen);
    bottom->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tvGames, 1);
    layout->addLayout(bottom);

    // A file indexed within half a second never shows the bar or the Cancel button, so small files
    // do not flicker.
    FProgressDelay = new QTimer(this);
    FProgressDelay->setSingleShot(true);
    FProgressDelay->setInterval(500);
    connect(FProgressDelay, &QTimer::timeout, this, [this] {
        if (!FJob) return;
        pbIndexing->show();
        btnCancel->show();
        lblSkipped->hide();
    });
    // Every keystroke restarts this timer, so the model is filtered once, 150 ms after the last
    // one, not for each letter. The current game is then selected again, as its row may have moved
    // or come back.
    FFilterDelay = new QTimer(this);
    FFilterDelay->setSingleShot(true);
    FFilterDelay->setInterval(150);
    connect(FFilterDelay, &QTimer::timeout, this, [this] {
        FModel.SetFilter(edtFilter->text());
        SetCurrentGame(FCurrent);
        ShowCounts();
    });
    // QTimer::start is overloaded; qOverload<>() picks the one without arguments, which keeps the
    // interval set above.
    connect(edtFilter, &QLineEdit::textChanged, FFilterDelay, qOverload<>(&QTimer::start));
    // Enter in the filter box opens the game selected, or the first shown.
    connect(edtFilter, &QLineEdit::returnPressed, this, [this] {
        // Enter pressed within the 150 ms would open a game from the list as it was before the
        // last letters. The waiting filter is applied now instead, and the timer stopped so that
        // it does not run twice.
        if (FFilterDelay->isActive()) {
            FFilterDelay->stop();
            FModel.SetFilter(edtFilter->text());
            ShowCounts();
        }
        if (!tvGames->currentIndex().isValid() && FModel.rowCount() > 0)
            tvGames->setCurrentIndex(FModel.index(0, 0));
        OpenSelected();
    });
    ShowCounts();
}

// Defined here because deleting the job held by FJob needs the complete type from PgnIndexJob.h.
TfrmGameList::~TfrmGameList() = default;

void TfrmGameList::IndexFile(const QString& fileName) {
    FJob.reset();
    FFileName = fileName;
    FCurrent = 0;
    // Empties the table at once: FFileName already names the new file, and a row left from the old
    // one would be opened against the wrong file.
    FModel.SetIndex({});
    setWindowTitle(tr("Game List – %1").arg(QFileInfo(fileName).fileName()));
    pbIndexing->setValue(0);
    FProgressDelay->start();
    ShowCounts();
    FJob = std::make_unique<TPgnIndexJob>(
        this, QFile::encodeName(QFileInfo(fileName).absoluteFilePath()).toStdString(),
        [this](uint64_t done, uint64_t total) {
            // Whole percent: 3 MB of 12 MB gives 25. An empty file has a total of 0, which must
            // not be divided by.
            pbIndexing->setValue(total ? int(done * 100 / total) : 0);
        },
        [this](TPgnIndexResult result, std::shared_ptr<TPgnIndex> index, const TError& error) {
            Finished(result, std::move(index), error);
        });
}

void TfrmGameList::Finished(TPgnIndexResult result, std::shared_ptr<TPgnIndex> index,
                            const TError& error) {
    // FJob has to be cleared before ShowCounts, which would otherwise still say that games are
    // being read.
    FJob.reset();
    FProgressDelay->stop();
    pbIndexing->hide();
    btnCancel->hide();
    lblSkipped->show();
    // The index is taken whatever the result, so the job must pass one even after a failure or a
    // cancel. It is moved, not copied, and the shared object must not be read afterwards.
    FModel.SetIndex(std::move(*index));
    ShowCounts();
    // Set after ShowCounts, which writes to the same label and would replace this text.
    if (result == TPgnIndexResult::Cancelled)
        lblCount->setText(
            tr("Cancelled: %1 games read").arg(QLocale().toString(FModel.rowCount())));
    // Called last, when the model and the labels are in place, so the handler can already ask for
    // games by number.
    if (OnIndexed) OnIndexed(result, ShownError(error));
}

// Drops a job that may still be running and undoes its progress display, as Finished does, but
// does not call OnIndexed: the caller has the index already.
void TfrmGameList::ShowIndex(const QString& fileName, TPgnIndex index) {
    FJob.reset();
    FProgressDelay->stop();
    pbIndexing->hide();
    btnCancel->hide();
    lblSkipped->show();
    FFileName = fileName;
    FCurrent = 0;
    setWindowTitle(tr("Game List – %1").arg(QFileInfo(fileName).fileName()));
    FModel.SetIndex(std::move(index));
    ShowCounts();
}

void TfrmGameList::CancelIndexing() {
    // This only asks the job to stop. FJob stays set until the job reports back through Finished,
    // which then shows the games read so far.
    if (FJob) FJob->Cancel();
}

void TfrmGameList::ShowCounts() {
    const int all = int(FModel.Index().Games.size());
    // Equal counts mean no filter, or one that every game passes; otherwise both numbers are
    // shown, such as 120 of 4,000.
    if (FJob)
        lblCount->setText(tr("Reading games…"));
    else if (FModel.rowCount() == all)
        lblCount->setText(tr("Games: %1").arg(QLocale().toString(all)));
    else
        lblCount->setText(tr("%1 of %2 games shown")
                              .arg(QLocale().toString(FModel.rowCount()), QLocale().toString(all)));
    const std::vector<TPgnSkipped>& skipped = FModel.Index().Skipped;
    if (skipped.empty()) {
        lblSkipped->clear();
        lblSkipped->setToolTip({});
        return;
    }
    QStringList lines;
    for (const TPgnSkipped& s : skipped)
        lines << tr("Game %1 skipped: %2").arg(s.Number).arg(DamageText(s));
    // The first few on the line, every one in the tooltip.
    lblSkipped->setText(
        skipped.size() == 1
            ? lines.first()
            : tr("%1 damaged games skipped (%2, …)").arg(skipped.size()).arg(lines.first()));
    // mid takes the first 50 lines, or all of them when there are fewer.
    lblSkipped->setToolTip(lines.mid(0, 50).join('\n'));
}

void TfrmGameList::SetCurrentGame(int number) {
    // Remembered even when the filter hides the game, so that the filter timer can select it once
    // its row is back. Until then the table's selection is left as it is.
    FCurrent = number;
    const int row = FModel.RowOfGame(number);
    if (row < 0) return;
    const QModelIndex index = FModel.index(row, 0);
    tvGames->setCurrentIndex(index);
    tvGames->scrollTo(index);
}

// Steps through the list as shown, sorted and filtered. With rows holding games 7, 3 and 9 and
// game 3 current, +1 gives 9 and -1 gives 7. The answer 0 means there is none, which is free for
// this because games count from 1.
int TfrmGameList::GameBeside(int step) const {
    const int row = FModel.RowOfGame(FCurrent);
    // The game on the board filtered out: the list's first game comes next.
    if (row < 0) return step > 0 && FModel.rowCount() > 0 ? FModel.Entry(0).Number : 0;
    const int other = row + step;
    if (other < 0 || other >= FModel.rowCount()) return 0;
    return FModel.Entry(other).Number;
}

// The binary search needs Games in ascending Number, so sorting the table must not reorder that
// vector. Numbers have gaps where games were skipped: with 1, 2 and 4, a search for 3 lands on 4
// and gives null. The pointer leads into the model's index and does not outlive the next SetIndex.
const TPgnIndexEntry* TfrmGameList::Game(int number) const {
    const auto& games = FModel.Index().Games;
    const auto it = std::lower_bound(games.begin(), games.end(), number,
                                     [](const TPgnIndexEntry& e, int n) { return e.Number < n; });
    return it != games.end() && it->Number == number ? &*it : nullptr;
}

void TfrmGameList::OpenSelected() {
    const QModelIndex index = tvGames->currentIndex();
    if (!index.isValid() || !OnOpenGame) return;
    // The view shows FModel directly, with no proxy between, so the view's row is also the
    // model's.
    OnOpenGame(FModel.Entry(index.row()).Number);
}

bool TfrmGameList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tvGames && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenSelected();
            // Taking the key press here keeps the table from handling it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
