// "Review Game" in the window: every position searched with a progress bar
// and Cancel, then the marks in the move list, the evaluation graph (a click
// goes to the position), the better move as an arrow and in words, and the
// summaries; a saved PGN carries the review, and a PGN that carries its
// evaluations shows them on opening without a search.
#include "ShellFixture.h"

#include "EvalGraph.h"
#include "StatusLine.h"
#include "uMoveList.h"
#include "uReview.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

class ReviewWindowTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        OpenQuietMainWindow();
        // Enough for a queen left to be taken, and quick.
        w->FOptions.ReviewNodes = 60000;
        w->OnReviewShowing = [this](QProgressDialog& dialog) {
            ++Dialogs;
            const auto* cancel = dialog.findChild<QPushButton*>();
            ASSERT_TRUE(cancel);
            EXPECT_EQ(cancel->text(), "Cancel");
        };
    }
    // The text of the list's item of a half-move (0: White's first).
    QString Item(int ply) const {
        return w->pnlMoveList->lbMoves->item(ply / 2, ply % 2 + 1)->text();
    }
    int Dialogs = 0;
};

TEST_F(ReviewWindowTest, AReviewedGameShowsItsBlunderGraphBetterMoveAndSummaries) {
    // 3... Nf6?? leaves the queen on d5 to the knight.
    Play("e2e4 d7d5 e4d5 d8d5 b1c3 g8f6");
    EXPECT_TRUE(w->mnuBoard->actions().contains(w->actReview));
    w->actReview->trigger();
    EXPECT_EQ(Dialogs, 1);
    ASSERT_TRUE(w->Game().Review());
    EXPECT_TRUE(w->Game().Review()->Complete);
    EXPECT_EQ(Item(5), "Nf6??");
    EXPECT_EQ(w->pnlMoveList->lbMoves->item(2, 2)->foreground().color(),
              TReviewPanel::ClassColour(TMoveClass::Blunder));
    EXPECT_EQ(Item(4), "Nc3");
    EXPECT_TRUE(w->pnlReview->isVisible());
    EXPECT_EQ(w->pnlReview->grfEval->Positions(), 7);
    EXPECT_TRUE(w->pnlReview->lblBlack->text().startsWith(
        "Black: inaccuracies 0, mistakes 0, blunders 1, "))
        << w->pnlReview->lblBlack->text().toStdString();

    // A click on the graph's last point: the position after the blunder,
    // the queen's better move as an arrow and in words.
    const QPoint last = w->pnlReview->grfEval->PointOf(6).toPoint();
    QTest::mouseClick(w->pnlReview->grfEval, Qt::LeftButton, {}, last);
    EXPECT_EQ(w->Game().ShownPly(), 6);
    ASSERT_FALSE(w->sysChess->Arrows().empty());
    EXPECT_EQ(w->sysChess->Arrows().front().From, Sq("d5"));
    EXPECT_TRUE(w->pnlReview->lblNote->text().startsWith("3... Nf6?? Blunder: better was Q"))
        << w->pnlReview->lblNote->text().toStdString();
    // The start: no note.
    QTest::mouseClick(w->pnlReview->grfEval, Qt::LeftButton, {},
                      w->pnlReview->grfEval->PointOf(0).toPoint());
    EXPECT_EQ(w->Game().ShownPly(), 0);
    EXPECT_TRUE(w->pnlReview->lblNote->isHidden());
}

TEST_F(ReviewWindowTest, TheReviewIsSavedAndAFileWithEvaluationsShowsItWithoutASearch) {
    Play("e2e4 d7d5 e4d5 d8d5 b1c3 g8f6");
    w->actReview->trigger();
    QTemporaryDir dir;
    const QString file = dir.path() + "/reviewed.pgn";
    w->Game().SavePgn(file);
    const QString text = SavedPgn();
    EXPECT_TRUE(text.contains("Nf6 $4 {[%eval ")) << text.toStdString();
    EXPECT_TRUE(text.contains("(3... Q")) << text.toStdString();

    w->Game().NewGame();
    EXPECT_FALSE(w->pnlReview->isVisible());
    w->LoadPgn(file);
    EXPECT_EQ(Dialogs, 1) << "no search again";
    ASSERT_TRUE(w->Game().Review());
    EXPECT_TRUE(w->pnlReview->isVisible());
    EXPECT_EQ(Item(5), "Nf6??");
    EXPECT_EQ(w->pnlReview->grfEval->Positions(), 7);
}

TEST_F(ReviewWindowTest, CancelEndsTheReviewAndAnEmptyGameIsRefusedInWords) {
    w->actReview->trigger();
    ASSERT_FALSE(Messages.empty());
    EXPECT_EQ(Messages.back().Text, "No game to review: no move has been played");
    EXPECT_EQ(Dialogs, 0);

    Play("e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6");
    w->FOptions.ReviewNodes = 50'000'000;
    w->OnReviewShowing = [](QProgressDialog& dialog) {
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.findChild<QPushButton*>()->click(); });
    };
    w->actReview->trigger();
    ASSERT_TRUE(WaitFor([&] { return !w->FReviewWorker->Running(); }, 20000));
    ASSERT_TRUE(w->Game().Review());
    EXPECT_FALSE(w->Game().Review()->Complete);
    EXPECT_EQ(w->lblStatus->Text(), "The review was cancelled");
    EXPECT_EQ(w->Game().Plies(), 8) << "the review never changes the game";
}

} // namespace
