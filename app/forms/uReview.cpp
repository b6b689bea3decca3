/*
 * Turns a finished TGameReview into a graph, a summary line for each side and a note on the shown
 * move. ShowReview is the entry: it fills the graph from the positions and moves, then takes its
 * texts from SummaryText and NoteText, which are static and work without a panel. A click on the
 * graph goes out through OnShowPly and changes nothing here; the owner calls ShowReview again with
 * the new ply. Positions are counted from the start at 0, so the move that led to position n is
 * Moves[n - 1].
 */
#include "uReview.h"

#include "AnalysisLines.h"
#include "EvalGraph.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// The move number and side of a review's move.
int NumberOf(const TGameReview& review, size_t move, bool& white) {
    // The offset stands for White's missing half-move when Black starts. With Black to move at
    // number 12, move 0 gives 12 for Black and move 1 gives 13 for White; with White starting at
    // 1, moves 0 and 1 are both number 1.
    const size_t offset = review.Start.WhiteToMove ? 0 : 1;
    white = (move + offset) % 2 == 0;
    return review.Start.CurrentMove + int((move + offset) / 2);
}

} // namespace

TReviewPanel::TReviewPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("pnlReview");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 2, 0, 2);
    column->setSpacing(2);
    grfEval = new TEvalGraph(this);
    grfEval->setObjectName("grfEval");
    grfEval->setToolTip(tr("The evaluation over the game: a click goes to the position"));
    // OnShowPly is looked up at each click, so it may be set after the panel is built; until then
    // a click does nothing.
    grfEval->OnPosition = [this](int ply) {
        if (OnShowPly) OnShowPly(ply);
    };
    column->addWidget(grfEval);
    // Goes over the members' addresses, so each pass creates a label and stores it. Plain text
    // keeps Qt from reading any of the content as markup.
    for (QLabel** label : {&lblWhite, &lblBlack, &lblNote}) {
        *label = new QLabel(this);
        (*label)->setWordWrap(true);
        (*label)->setTextFormat(Qt::PlainText);
        column->addWidget(*label);
    }
    lblWhite->setObjectName("lblReviewWhite");
    lblBlack->setObjectName("lblReviewBlack");
    lblNote->setObjectName("lblReviewNote");
}

QColor TReviewPanel::ClassColour(TMoveClass c) {
    switch (c) {
    case TMoveClass::Inaccuracy:
        return QColor(0xc8, 0x9a, 0x00);
    case TMoveClass::Mistake:
        return QColor(0xe0, 0x6c, 0x00);
    case TMoveClass::Blunder:
        return QColor(0xd0, 0x20, 0x20);
    case TMoveClass::Good:
        break;
    }
    return {};
}

QString TReviewPanel::ClassName(TMoveClass c) {
    switch (c) {
    case TMoveClass::Inaccuracy:
        return tr("Inaccuracy");
    case TMoveClass::Mistake:
        return tr("Mistake");
    case TMoveClass::Blunder:
        return tr("Blunder");
    case TMoveClass::Good:
        break;
    }
    return {};
}

QString TReviewPanel::SummaryText(const TGameReview& review, bool white) {
    const TSideSummary s = review.Summary(white);
    // One whole sentence per side, so that a translation can order its words freely.
    const QString text =
        white ? tr("White: inaccuracies %1, mistakes %2, blunders %3, average loss %4")
              : tr("Black: inaccuracies %1, mistakes %2, blunders %3, average loss %4");
    // Each arg fills the lowest place still open, so the order of the calls must follow %1 to %4.
    // The loss is rounded to a whole number: 41.3 shows as 41.
    return text.arg(s.Inaccuracies)
        .arg(s.Mistakes)
        .arg(s.Blunders)
        .arg(QString::number(s.AverageLoss, 'f', 0));
}

QString TReviewPanel::NoteText(const TGameReview& review, int ply) {
    // Position 0 has no move before it, and a ply past the last move has none either.
    if (ply < 1 || ply > int(review.Moves.size())) return {};
    const TReviewedMove& m = review.Moves[size_t(ply - 1)];
    if (!m.Judged || m.Judgement.Class == TMoveClass::Good) return {};
    bool white = true;
    const int number = NumberOf(review, size_t(ply - 1), white);
    const QString played = QString::fromStdString(NumberedLine(number, white, {m.San}) +
                                                  MoveClassSign(m.Judgement.Class));
    // Without a better move only the played one and its class are named.
    if (m.BetterSan.empty()) return played + QStringLiteral(" ") + ClassName(m.Judgement.Class);
    // Copied because the review is const. Six half-moves are three for each side; a line of nine
    // is cut to its first six, and a shorter one stays whole.
    std::vector<std::string> line = m.BetterSan;
    if (line.size() > 6) line.resize(6);
    // The better line gets the played move's number and side, since it starts from the same
    // position. One arg call with all four texts fills the places in a single pass, so a % inside
    // a text is left alone.
    return tr("%1 %2: better was %3 (%4)")
        .arg(played, ClassName(m.Judgement.Class), QString::fromStdString(m.BetterSan.front()),
             QString::fromStdString(NumberedLine(number, white, line)));
}

void TReviewPanel::ShowReview(const TGameReview& review, int shownPly) {
    // One entry per position, and -1 where no evaluation is known, so that the entries keep
    // matching the plies.
    std::vector<double> chances;
    chances.reserve(review.Positions.size());
    for (const TReviewedPosition& p : review.Positions)
        chances.push_back(p.Known ? WinChance(p.WhiteScore()) : -1.0);
    // One entry per move, also for moves that are good or not judged; these get an invalid colour
    // instead of being skipped, which would shift the later marks.
    std::vector<QColor> marks;
    for (const TReviewedMove& m : review.Moves)
        marks.push_back(m.Judged ? ClassColour(m.Judgement.Class) : QColor());
    grfEval->SetChances(chances);
    grfEval->SetMarks(marks);
    grfEval->SetCurrent(shownPly);
    lblWhite->setText(SummaryText(review, true));
    lblBlack->setText(SummaryText(review, false));
    const QString note = NoteText(review, shownPly);
    lblNote->setText(note);
    // A hidden label takes no room in the column.
    lblNote->setVisible(!note.isEmpty());
}
