/*
 * Lays out the panel and then only passes things through. The window pushes results in with
 * ShowLines, ShowState, SetRunning and SetArrows; clicks go out through the callbacks OnStartStop,
 * OnHide and OnArrows. No analysis is stored here, so each ShowLines call rewrites the score, the
 * depth and every line label. The callbacks are looked up at the click, so they may be set after
 * construction or left empty.
 */
#include "uAnalysis.h"

#include "EvalBar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A line is cut after this many half-moves: the panel is narrow.
constexpr size_t ShownPlies = 8;

} // namespace

TAnalysisPanel::TAnalysisPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("pnlAnalysis");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(3);

    auto* head = new QHBoxLayout;
    auto* title = new QLabel(tr("Analysis"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    head->addWidget(title, 1);
    // Reachable also while the move list, and its switch, are hidden.
    btnHide = new QToolButton(this);
    btnHide->setObjectName("btnAnalysisHide");
    btnHide->setText(QStringLiteral("\u00d7"));
    btnHide->setToolTip(tr("Hide the Analysis (Ctrl+Shift+A)"));
    btnHide->setAutoRaise(true);
    // Tab reaches the button but a click does not move the keyboard focus to it, so the keys keep
    // going where they went before.
    btnHide->setFocusPolicy(Qt::TabFocus);
    connect(btnHide, &QToolButton::clicked, this, [this] {
        // Calling an empty std::function throws, hence the test before each callback.
        if (OnHide) OnHide();
    });
    head->addWidget(btnHide);
    column->addLayout(head);

    barEval = new TEvalBar(this);
    barEval->setObjectName("barEval");
    barEval->setToolTip(tr("The engine's evaluation from White's side"));
    column->addWidget(barEval);

    auto* numbers = new QHBoxLayout;
    lblScore = new QLabel(this);
    lblScore->setObjectName("lblScore");
    QFont big = lblScore->font();
    big.setPixelSize(16);
    big.setBold(true);
    lblScore->setFont(big);
    numbers->addWidget(lblScore);
    lblDepth = new QLabel(this);
    lblDepth->setObjectName("lblDepth");
    lblDepth->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    numbers->addWidget(lblDepth, 1);
    column->addLayout(numbers);

    for (int i = 0; i < MaxLines; ++i) {
        // A reference to the array's slot, so that the assignment below fills lblLines itself. The
        // object names count from 1: lblLine1 for slot 0.
        QLabel*& line = lblLines[size_t(i)];
        line = new QLabel(this);
        line->setObjectName(QStringLiteral("lblLine%1").arg(i + 1));
        line->setWordWrap(true);
        line->setTextFormat(Qt::PlainText);
        line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Room for two lines of text each, so the panel does not jump.
        line->setMinimumHeight(2 * line->fontMetrics().height());
        column->addWidget(line);
    }

    lblState = new QLabel(this);
    lblState->setObjectName("lblAnalysisState");
    lblState->setWordWrap(true);
    column->addWidget(lblState);

    auto* buttons = new QHBoxLayout;
    // The button starts out reading Stop; a window that opens with the analysis off has to call
    // SetRunning(false).
    btnRun = new QPushButton(tr("Stop"), this);
    btnRun->setObjectName("btnAnalysisRun");
    btnRun->setFocusPolicy(Qt::TabFocus);
    // The click does not change the button's text. That waits for SetRunning, so the text follows
    // what the window decided, not what was asked.
    connect(btnRun, &QPushButton::clicked, this, [this] {
        if (OnStartStop) OnStartStop();
    });
    buttons->addWidget(btnRun);
    chkArrows = new QCheckBox(tr("Arrows"), this);
    chkArrows->setObjectName("chkAnalysisArrows");
    chkArrows->setFocusPolicy(Qt::TabFocus);
    // toggled fires for changes made by code as well as by the user, which is why SetArrows blocks
    // the signal.
    connect(chkArrows, &QCheckBox::toggled, this, [this](bool on) {
        if (OnArrows) OnArrows(on);
    });
    buttons->addWidget(chkArrows, 1);
    column->addLayout(buttons);
}

// The first line supplies both the bar and the number, so the view must list the best line first.
// Every line is numbered from the same move and side, as all start from the position shown.
void TAnalysisPanel::ShowLines(const TAnalysisView& view, int moveNumber, bool whiteToMove) {
    if (view.Lines.empty()) {
        barEval->Clear();
        lblScore->clear();
        lblDepth->clear();
    } else {
        barEval->SetScore(view.Lines.front().White);
        lblScore->setText(QString::fromStdString(ScoreText(view.Lines.front().White)));
        lblDepth->setText(tr("Depth %1").arg(view.Depth));
    }
    for (size_t i = 0; i < lblLines.size(); ++i) {
        // Labels beyond the lines given are emptied, or they would keep moves of an earlier
        // position. An empty view clears them all this way; lines beyond MaxLines are not shown.
        if (i >= view.Lines.size()) {
            lblLines[i]->clear();
            continue;
        }
        const TAnalysisLine& line = view.Lines[i];
        std::vector<std::string> san = line.San;
        // Works on a copy, since the view is const. Of 20 half-moves the first 8 stay, four for
        // each side; a shorter line is left alone, as resize would pad it with empty moves.
        if (san.size() > ShownPlies) san.resize(ShownPlies);
        lblLines[i]->setText(QString::fromStdString(ScoreText(line.White) + "  " +
                                                    NumberedLine(moveNumber, whiteToMove, san)));
    }
}

void TAnalysisPanel::ShowState(const QString& text) {
    lblState->setText(text);
}

void TAnalysisPanel::SetRunning(bool running) {
    btnRun->setText(running ? tr("Stop") : tr("Start"));
}

void TAnalysisPanel::SetArrows(bool on) {
    // Without the blocker, setting the box from the window would call OnArrows and report the
    // window's own change back to it as a user's choice.
    const QSignalBlocker quiet(chkArrows);
    chkArrows->setChecked(on);
}
