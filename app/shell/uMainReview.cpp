// "Review Game": every position of the game searched at a fixed effort on a
// thread of its own (app/review/ReviewWorker.h), with a progress bar and
// Cancel; then the marks (?!, ?, ??) in the move list, the evaluation graph
// under it (a click goes to the position), the better move as an arrow and
// in words, and a summary per side. A PGN that carries its evaluations shows
// the same without a search (app/game/OpenPgn.cpp reads them).
#include "uMain.h"

#include "ReviewWorker.h"
#include "ToolbarIcons.h"
#include "uMoveList.h"
#include "uReview.h"

#include <QAction>
#include <QMenu>
#include <QProgressDialog>
#include <QToolButton>

#include <algorithm>

namespace {

// The better move's arrow: a deep green, on top of the others.
const QColor BetterArrowColour(20, 130, 50, 210);

} // namespace

void TfrmMain::BuildReview() {
    FReviewWorker = std::make_unique<TReviewWorker>(PostToWindow());
    FReviewWorker->OnProgress = [this](int done, int total) {
        if (!FReviewProgress) return;
        FReviewProgress->setMaximum(total);
        FReviewProgress->setValue(done);
        FReviewProgress->setLabelText(tr("Reviewing the game\u2026") + QStringLiteral("\n") +
                                      tr("Position %1 of %2").arg(done).arg(total));
    };
    FReviewWorker->OnFinished = [this](const TGameReview& review, bool complete) {
        ReviewFinished(review, complete);
    };

    pnlReview = new TReviewPanel(pnlMoveList);
    pnlMoveList->SetReviewPart(pnlReview);
    pnlReview->hide();
    pnlReview->OnShowPly = [this](int ply) { FGame->ShowPly(ply); };

    actReview = new QAction(tr("Review Game"), this);
    actReview->setObjectName("actReview");
    actReview->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    actReview->setShortcutContext(Qt::WindowShortcut);
    connect(actReview, &QAction::triggered, this, [this] { ReviewGame(); });
    addAction(actReview);
    mnuBoard->insertAction(mnuBoard->actions().value(2), actReview);
    pnlMoveList->btnReview->setIcon(MainToolbarIcon("review"));
    pnlMoveList->btnReview->setAccessibleName(tr("Review Game"));
    pnlMoveList->OnReview = [this] { ReviewGame(); };
}

void TfrmMain::ReviewGame() {
    if (FReviewWorker->Running()) return;
    TGameReview review;
    std::string error;
    if (FGame->Plies() == 0) {
        ShowMsg(tr("No game to review: no move has been played"), AppTitle());
        return;
    }
    if (!FGame->NewReview(review, error)) return;
    // The marks and the graph stand in the move list.
    if (!pnlMoveList->ListVisible()) btnMovesClick();
    QProgressDialog dialog(tr("Reviewing the game\u2026"), tr("Cancel"), 0,
                           int(review.Positions.size()), this);
    dialog.setObjectName("dlgReview");
    dialog.setWindowTitle(AppTitle());
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(0);
    dialog.setValue(0);
    connect(&dialog, &QProgressDialog::canceled, this, [this] { FReviewWorker->Cancel(); });
    FReviewProgress = &dialog;
    const uint64_t nodes = uint64_t(std::clamp(FOptions.ReviewNodes, 1000, 50'000'000));
    // The computer and the clocks wait while the game is reviewed.
    FGame->SetDialogOpen(true);
    HoldComputerWhile([&] {
        FReviewWorker->Start(review, nodes);
        if (OnReviewShowing) OnReviewShowing(dialog);
        // Ends with the review (ReviewFinished closes it) or with Cancel.
        if (FReviewWorker->Running()) dialog.exec();
        // Closed another way than by its end: the review ends with it.
        if (FReviewWorker->Running()) FReviewWorker->Cancel();
    });
    FReviewProgress = nullptr;
    FGame->SetDialogOpen(false);
}

void TfrmMain::ReviewFinished(const TGameReview& review, bool complete) {
    if (FReviewProgress) FReviewProgress->accept();
    FGame->SetReview(review);
    FHintText = complete ? QString() : tr("The review was cancelled");
    FHintTextPly = FGame->ShownPly();
    RefreshReview();
    ShowStatus();
}

void TfrmMain::RefreshReview() {
    if (!pnlReview) return;
    const TGameReview* review = FGame->Review();
    std::vector<std::pair<QString, QColor>> marks;
    if (review)
        for (const TReviewedMove& m : review->Moves)
            marks.emplace_back(m.Judged ? QString::fromLatin1(MoveClassSign(m.Judgement.Class))
                                        : QString(),
                               TReviewPanel::ClassColour(m.Judgement.Class));
    pnlMoveList->ShowMarks(marks);
    pnlReview->setVisible(review != nullptr);
    if (review) pnlReview->ShowReview(*review, FGame->ShownPly());
}

void TfrmMain::ReviewArrows(std::vector<TChessBrd::TArrow>& arrows) const {
    const TGameReview* review = FGame->Review();
    const int ply = FGame->ShownPly();
    if (!review || ply < 1 || ply > int(review->Moves.size())) return;
    const TReviewedMove& m = review->Moves[size_t(ply - 1)];
    if (m.Judged && m.Judgement.Class != TMoveClass::Good && !m.Better.empty())
        arrows.push_back({m.Better.front().From, m.Better.front().To, BetterArrowColour});
}
