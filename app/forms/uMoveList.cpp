/*
 * Builds a fixed-width side panel that stacks the two clocks, the move table with its captions and
 * buttons, and an optional lower part. ShowList copies the game into FList, which cell clicks and
 * the painting of marks read afterwards, so the table and FList have to change together. ShowMarks
 * keeps its marks in FMarks, and ShowList paints them again on the rows it rewrites. The setters
 * for the list, the clocks and the lower part store a flag and leave the showing and hiding to
 * UpdateVisibility. User actions leave through callbacks, which may be unset.
 */
#include "uMoveList.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int PanelWidth = 190;

// One side's clock: its name and its face, in a box that is reversed while it runs.
QFrame* NewClock(QWidget* parent, const QString& side, QLabel*& face, const char* name) {
    // The box owns both labels, which is how MarkRunning finds them again to recolour them; `face`
    // hands the time label back to the caller. Without the filled background the reversed Window
    // colour of a running clock would not be painted.
    auto* box = new QFrame(parent);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(6, 2, 6, 2);
    auto* caption = new QLabel(side, box);
    row->addWidget(caption);
    face = new QLabel(box);
    face->setObjectName(name);
    face->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = face->font();
    f.setPixelSize(20);
    f.setBold(true);
    face->setFont(f);
    row->addWidget(face, 1);
    return box;
}

} // namespace

TMoveListPanel::TMoveListPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("pnlMoveList");
    setFixedWidth(PanelWidth);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 6);
    column->setSpacing(4);

    // A container of their own lets the clocks be hidden together and reordered without touching
    // the rest of the column.
    FClocks = new QWidget(this);
    auto* clocks = new QVBoxLayout(FClocks);
    clocks->setContentsMargins(0, 0, 0, 0);
    clocks->setSpacing(2);
    // Black above, as the board shows it the usual way round.
    FBlackBox = NewClock(FClocks, tr("Black"), lblBlackClock, "lblBlackClock");
    FWhiteBox = NewClock(FClocks, tr("White"), lblWhiteClock, "lblWhiteClock");
    clocks->addWidget(FBlackBox);
    clocks->addWidget(FWhiteBox);
    column->addWidget(FClocks);

    FListPart = new QWidget(this);
    auto* list = new QVBoxLayout(FListPart);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(3);
    lblOpening = new QLabel(FListPart);
    lblOpening->setObjectName("lblOpening");
    lblOpening->setWordWrap(true);
    QFont bold = lblOpening->font();
    bold.setBold(true);
    lblOpening->setFont(bold);
    // Hidden until there is a title, so that an empty label takes no room in the column.
    lblOpening->hide();
    list->addWidget(lblOpening);
    lblPlayers = new QLabel(FListPart);
    lblPlayers->setObjectName("lblPlayers");
    lblPlayers->setWordWrap(true);
    lblPlayers->setFont(bold);
    lblPlayers->hide();
    // The players first, then the opening.
    list->insertWidget(list->indexOf(lblOpening), lblPlayers);
    // Column 0 holds the move number, columns 1 and 2 the two sides, so side s stands in column s
    // + 1; ShowList, PaintMark and the click handler all count on this.
    lbMoves = new QTableWidget(0, 3, FListPart);
    lbMoves->setObjectName("lbMoves");
    lbMoves->horizontalHeader()->hide();
    lbMoves->verticalHeader()->hide();
    lbMoves->setShowGrid(false);
    lbMoves->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lbMoves->setSelectionMode(QAbstractItemView::SingleSelection);
    lbMoves->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Neither the table nor the buttons below take the keyboard focus, so a click on them leaves
    // the keys with the widget that had it.
    lbMoves->setFocusPolicy(Qt::NoFocus);
    lbMoves->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbMoves->verticalHeader()->setDefaultSectionSize(18);
    lbMoves->setColumnWidth(0, 34);
    lbMoves->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    lbMoves->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    connect(lbMoves, &QTableWidget::cellClicked, this, [this](int row, int cell) {
        // FList counts moves from 0, while OnShowPly gets the number of moves played in the
        // position: a click on the first move reports 1. A negative ply means that the cell holds
        // no move, and the click is ignored.
        const int ply = FList.PlyAt(row, cell - 1);
        if (ply >= 0 && OnShowPly) OnShowPly(ply + 1);
    });
    list->addWidget(lbMoves, 1);
    lblResult = new QLabel(FListPart);
    lblResult->setObjectName("lblResult");
    lblResult->setAlignment(Qt::AlignCenter);
    list->addWidget(lblResult);
    lblLookingBack = new QLabel(tr("Earlier position: the board is read-only"), FListPart);
    lblLookingBack->setObjectName("lblLookingBack");
    lblLookingBack->setWordWrap(true);
    lblLookingBack->setAlignment(Qt::AlignCenter);
    list->addWidget(lblLookingBack);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    auto button = [&](QToolButton*& b, const char* name, QStyle::StandardPixmap picture,
                      const QString& hint, std::function<void()> TMoveListPanel::*event) {
        b = new QToolButton(FListPart);
        b->setObjectName(name);
        b->setIcon(style()->standardIcon(picture));
        b->setToolTip(hint);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        // The member pointer is captured by value, since the parameter is gone once the helper
        // returns. The callback is looked up at the click, so it can be assigned or replaced after
        // construction.
        connect(b, &QToolButton::clicked, this, [this, event] {
            if (this->*event) (this->*event)();
        });
        buttons->addWidget(b);
    };
    button(btnFirst, "btnFirst", QStyle::SP_MediaSkipBackward, tr("First Position (Home)"),
           &TMoveListPanel::OnFirst);
    button(btnBack, "btnBack", QStyle::SP_MediaSeekBackward, tr("Back One Move (Left)"),
           &TMoveListPanel::OnBack);
    button(btnForward, "btnForward", QStyle::SP_MediaSeekForward, tr("Forward One Move (Right)"),
           &TMoveListPanel::OnForward);
    button(btnLast, "btnLast", QStyle::SP_MediaSkipForward, tr("Back To The Game (End)"),
           &TMoveListPanel::OnLast);
    buttons->addStretch(1);
    // Its picture comes from the window, with the toolbar's.
    button(btnAnalysis, "btnAnalysis", QStyle::SP_FileDialogInfoView,
           tr("View/Hide Analysis (Ctrl+Shift+A)"), &TMoveListPanel::OnAnalysis);
    btnAnalysis->setCheckable(true);
    button(btnReview, "btnReview", QStyle::SP_FileDialogContentsView, tr("Review Game (Ctrl+R)"),
           &TMoveListPanel::OnReview);
    list->addLayout(buttons);
    column->addWidget(FListPart, 1);
    UpdateVisibility();
}

void TMoveListPanel::ShowPlayers(const QString& text) {
    lblPlayers->setText(text);
    lblPlayers->setVisible(!text.isEmpty());
}

void TMoveListPanel::SetColors(const QColor& back, const QColor& text) {
    FBack = back;
    FText = text;
    QPalette p = palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, back);
    p.setColor(QPalette::ButtonText, text);
    // The move shown stands out in the text's colour.
    p.setColor(QPalette::Highlight, text);
    p.setColor(QPalette::HighlightedText, back);
    setPalette(p);
    lbMoves->setPalette(p);
    // Has to follow the new FBack and FText: the clock boxes carry palettes of their own, which
    // would keep the old colours after the panel's palette changed.
    MarkRunning(FRunning);
}

void TMoveListPanel::ShowList(const TMoveList& list, int shownPly, bool lookingBack) {
    // Only the rows from the first move that changed are written again: a
    // long game's list is not filled anew at every move (comparing the moves'
    // short texts costs next to nothing beside writing the table's items).
    int firstRow = 0;
    // Rows can be kept only if both games start with the same number and side; otherwise the same
    // ply could belong in another row, and everything is written again from row 0.
    if (FList.Number(0) == list.Number(0) && FList.ColumnOf(0) == list.ColumnOf(0)) {
        const int common = std::min(FList.Plies(), list.Plies());
        int same = 0;
        while (same < common && FList.San(same) == list.San(same))
            ++same;
        // The row of the first changed move; the one before it when the result changed.
        firstRow = same > 0 ? list.RowOf(same - 1) : 0;
    }
    // Comes after the comparison, which needs the old list, and before the rows are filled,
    // because PaintMark takes its text from FList.
    FList = list;
    FFilling = true;
    // After a take back this drops the surplus rows with their items; rows added here have no
    // items yet, so the helper below creates them, and the table owns them.
    lbMoves->setRowCount(list.Rows());
    for (int row = firstRow; row < list.Rows(); ++row) {
        auto set = [&](int column, const QString& text, Qt::Alignment align) {
            QTableWidgetItem* item = lbMoves->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                lbMoves->setItem(row, column, item);
            }
            item->setText(text);
            item->setTextAlignment(align | Qt::AlignVCenter);
            // The number is no move: it cannot be chosen.
            if (column == 0) item->setFlags(Qt::ItemIsEnabled);
        };
        set(0, QString::number(list.Number(row)) + ".", Qt::AlignRight);
        for (int side = 0; side < 2; ++side) {
            const int ply = list.PlyAt(row, side);
            set(side + 1, ply >= 0 ? QString::fromStdString(list.San(ply)) : QString("..."),
                Qt::AlignLeft);
            // Writes the cell a second time, now with the mark's text and colour, because the
            // plain text just set has wiped the mark.
            if (ply >= 0) PaintMark(row, side, ply);
        }
    }
    lbMoves->clearSelection();
    // shownPly counts the moves played: 0 is the start position and selects nothing, 5 selects ply
    // 4. A number beyond the list selects nothing either.
    if (shownPly > 0 && shownPly <= list.Plies()) {
        const int ply = shownPly - 1;
        QTableWidgetItem* item = lbMoves->item(list.RowOf(ply), list.ColumnOf(ply) + 1);
        lbMoves->setCurrentItem(item);
        item->setSelected(true);
        lbMoves->scrollToItem(item);
    } else if (list.Rows() > 0) {
        lbMoves->scrollToTop();
    }
    lblResult->setText(list.Finished() ? QString::fromStdString(list.Result()) : QString());
    lblLookingBack->setVisible(lookingBack);
    btnFirst->setEnabled(shownPly > 0);
    btnBack->setEnabled(shownPly > 0);
    btnForward->setEnabled(lookingBack);
    btnLast->setEnabled(lookingBack);
    FFilling = false;
}

void TMoveListPanel::SetListVisible(bool visible) {
    FListVisible = visible;
    UpdateVisibility();
}

void TMoveListPanel::ShowClocks(bool on, const QString& white, const QString& black, int running) {
    FClocksVisible = on;
    lblWhiteClock->setText(white);
    lblBlackClock->setText(black);
    MarkRunning(running);
    UpdateVisibility();
}

void TMoveListPanel::SetWhiteOnTop(bool whiteOnTop) {
    auto* clocks = static_cast<QVBoxLayout*>(FClocks->layout());
    // Taking a box out of the layout leaves it a child of FClocks, so it is neither deleted nor
    // hidden and can be added again in the new order.
    clocks->removeWidget(FBlackBox);
    clocks->removeWidget(FWhiteBox);
    clocks->addWidget(whiteOnTop ? FWhiteBox : FBlackBox);
    clocks->addWidget(whiteOnTop ? FBlackBox : FWhiteBox);
}

// `running` is 1 for White and 0 for Black; another value, such as -1, leaves both clocks in
// normal colours. It is remembered so that SetColors can repeat the marking.
void TMoveListPanel::MarkRunning(int running) {
    // The running clock in reversed colours.
    FRunning = running;
    for (QFrame* box : {FWhiteBox, FBlackBox}) {
        const bool on = (box == FWhiteBox ? 1 : 0) == running;
        QPalette p = box->palette();
        p.setColor(QPalette::Window, on ? FText : FBack);
        p.setColor(QPalette::WindowText, on ? FBack : FText);
        box->setPalette(p);
        for (QLabel* label : box->findChildren<QLabel*>())
            label->setPalette(p);
    }
}

// Builds the cell anew from the move's text, so repeated calls never pile up marks: "Nf3" with the
// mark "?" gives "Nf3?". FMarks may be shorter than the game; a ply without a mark gets an empty
// QVariant, which returns the cell to the palette's text colour.
void TMoveListPanel::PaintMark(int row, int side, int ply) {
    QTableWidgetItem* item = lbMoves->item(row, side + 1);
    if (!item) return;
    const bool marked = ply < int(FMarks.size()) && !FMarks[size_t(ply)].first.isEmpty();
    item->setText(QString::fromStdString(FList.San(ply)) +
                  (marked ? FMarks[size_t(ply)].first : QString()));
    item->setData(Qt::ForegroundRole, marked ? QVariant(FMarks[size_t(ply)].second) : QVariant());
}

void TMoveListPanel::ShowMarks(const std::vector<std::pair<QString, QColor>>& marks) {
    if (marks == FMarks) return;
    FMarks = marks;
    // Goes through every ply, not just the marked ones, so that marks no longer present disappear.
    for (int ply = 0; ply < FList.Plies(); ++ply)
        PaintMark(FList.RowOf(ply), FList.ColumnOf(ply), ply);
}

// The part goes between the table and the result line, inside FListPart, and so is hidden along
// with the list.
void TMoveListPanel::SetReviewPart(QWidget* part) {
    auto* list = static_cast<QBoxLayout*>(FListPart->layout());
    list->insertWidget(list->indexOf(lbMoves) + 1, part);
}

// The part joins the panel's own column, below FListPart, so it can stay in view while the list is
// hidden.
void TMoveListPanel::SetLowerPart(QWidget* part) {
    FLower = part;
    static_cast<QBoxLayout*>(layout())->addWidget(part, 0, Qt::AlignTop);
    UpdateVisibility();
}

void TMoveListPanel::SetLowerVisible(bool visible) {
    FLowerVisible = visible;
    UpdateVisibility();
}

void TMoveListPanel::UpdateVisibility() {
    FClocks->setVisible(FClocksVisible);
    FListPart->setVisible(FListVisible);
    if (FLower) FLower->setVisible(FLowerVisible);
    setVisible(Wanted());
}

QWidget* TMoveListPanel::ClockBox(bool white) const {
    return white ? FWhiteBox : FBlackBox;
}

void TMoveListPanel::ShowOpening(const QString& title) {
    // isVisible() is also false while a parent is hidden; a repeated title is then simply set
    // again.
    if (title == lblOpening->text() && lblOpening->isVisible() == !title.isEmpty()) return;
    lblOpening->setText(title);
    lblOpening->setToolTip(title);
    lblOpening->setVisible(!title.isEmpty());
}
