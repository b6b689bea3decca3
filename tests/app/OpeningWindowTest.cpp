// The opening in the window: its name above the move list and in the title
// as the game goes, the game started from an opening through its dialog, and
// "Vary the openings" on the board's computer.
#include "ShellFixture.h"

#include "ChessBrd.h"
#include "OpeningSearch.h"
#include "uMoveList.h"
#include "uOpening.h"
#include "uOptions.h"
#include "uOptionsGamesPage.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

class OpeningWindowTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        OpenQuietMainWindow();
        // The name stands with the moves: the list is shown.
        w->btnMoves->click();
    }
    QString Shown() const {
        return w->pnlMoveList->lblOpening->isVisibleTo(w->pnlMoveList)
                   ? w->pnlMoveList->lblOpening->text()
                   : QString();
    }
    // "New Game From Opening" with the user's actions while the dialog is up;
    // they must close it.
    void RunOpeningDialog(const std::function<void(TfrmOpening&)>& user) {
        w->OnOpeningDialogShowing = [user](TfrmOpening& d) { RunOnceShown(d, user); };
        w->actNewFromOpening->trigger();
    }
};

TEST_F(OpeningWindowTest, TheNameStandsAboveTheMovesAndInTheTitle) {
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(w->windowTitle(), "Varnock");
    Play("e2e4 e7e5 g1f3 b8c6 f1c4 f8c5");
    EXPECT_EQ(Shown(), "C50 Italian Game: Giuoco Piano");
    EXPECT_EQ(w->windowTitle(), "Varnock \u2014 C50 Italian Game: Giuoco Piano");
    // Out of the named lines the name stays; a look back shows the earlier one.
    Play("h2h4 h7h5");
    EXPECT_EQ(Shown(), "C50 Italian Game: Giuoco Piano");
    w->actFirst->trigger();
    EXPECT_EQ(Shown(), "");
    w->actForward->trigger();
    EXPECT_EQ(Shown(), "B00 King's Pawn Game");
    w->actLast->trigger();
    EXPECT_EQ(Shown(), "C50 Italian Game: Giuoco Piano");
    // A new game has none.
    w->Game().NewGame();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(w->windowTitle(), "Varnock");
}

TEST_F(OpeningWindowTest, ANewGameFromAnOpeningFoundByNameOrCode) {
    Play("d2d4");
    UnsavedAnswer = "btnUnsavedDiscard";
    RunOpeningDialog([](TfrmOpening& d) {
        EXPECT_TRUE(d.sysSearch->edtSearch->hasFocus() || !d.isActiveWindow());
        QTest::keyClicks(d.sysSearch->edtSearch, "najdorf");
        EXPECT_EQ(d.sysSearch->lvOpenings->currentIndex().data().toString(),
                  "B90 Sicilian Defense: Najdorf Variation");
        EXPECT_EQ(d.sysSearch->lblMoves->text(),
                  "1. e4 c5 2. Nf3 d6 3. d4 cxd4 4. Nxd4 Nf6 5. Nc3 a6");
        QTest::keyClick(d.sysSearch->edtSearch, Qt::Key_Return);
    });
    EXPECT_EQ(w->Game().Plies(), 10);
    EXPECT_EQ(Shown(), "B90 Sicilian Defense: Najdorf Variation");
    EXPECT_EQ(w->pnlMoveList->lbMoves->rowCount(), 5);
    EXPECT_EQ(w->sysChess->PieceAt(Sq("a6")), 'p');

    // By its code, the list walked with the arrow keys, and Start.
    RunOpeningDialog([](TfrmOpening& d) {
        d.sysSearch->SetQuery("C50");
        const QString first = d.sysSearch->lvOpenings->currentIndex().data().toString();
        EXPECT_TRUE(first.startsWith("C50 ")) << first.toStdString();
        QTest::keyClick(d.sysSearch->edtSearch, Qt::Key_Down);
        EXPECT_NE(d.sysSearch->lvOpenings->currentIndex().data().toString(), first);
        QTest::keyClick(d.sysSearch->edtSearch, Qt::Key_Up);
        d.btnStart->click();
    });
    EXPECT_EQ(Shown(), "C50 Italian Game");
    // Lines of the same code and name are told apart by their last moves.
    RunOpeningDialog([](TfrmOpening& d) {
        d.sysSearch->SetQuery("najdorf english attack");
        QAbstractItemModel* rows = d.sysSearch->lvOpenings->model();
        ASSERT_GT(rows->rowCount(), 2);
        QSet<QString> texts;
        for (int r = 0; r < rows->rowCount(); ++r)
            texts.insert(rows->index(r, 0).data().toString());
        EXPECT_EQ(texts.size(), rows->rowCount());
        EXPECT_TRUE(texts.contains(
            "B90 Sicilian Defense: Najdorf Variation, English Attack (5. Nc3 a6 6. Be3)"));
        d.btnCancel->click();
    });
    // Nothing found: Start is off; Cancel changes nothing.
    RunOpeningDialog([](TfrmOpening& d) {
        d.sysSearch->SetQuery("zzz");
        EXPECT_FALSE(d.btnStart->isEnabled());
        EXPECT_EQ(d.sysSearch->lblFound->text(), "No opening has that name or code");
        d.btnCancel->click();
    });
    EXPECT_EQ(Shown(), "C50 Italian Game");
}

TEST_F(OpeningWindowTest, VaryTheOpeningsIsOnForTheStrongLevelAndAskedForTheExactOnes) {
    EXPECT_TRUE(w->FOptions.VaryOpenings);
    EXPECT_FALSE(w->FOptions.VaryOpeningsExact);
    EXPECT_FALSE(w->sysChess->OpeningBook()) << "the exact levels keep their moves";
    RunOptions([](TfrmOptions& d) {
        EXPECT_TRUE(d.tsGames->chkVaryOpenings->isChecked());
        d.chkStrongLevel->setChecked(true);
        d.btnOK->click();
    });
    EXPECT_TRUE(w->sysChess->OpeningBook());
    RunOptions([](TfrmOptions& d) {
        d.chkStrongLevel->setChecked(false);
        d.tsGames->chkVaryOpeningsExact->setChecked(true);
        d.btnOK->click();
    });
    EXPECT_TRUE(w->sysChess->OpeningBook());
    RunOptions([](TfrmOptions& d) {
        d.tsGames->chkVaryOpenings->setChecked(false);
        EXPECT_FALSE(d.tsGames->chkVaryOpeningsExact->isEnabled());
        d.chkStrongLevel->setChecked(true);
        d.btnOK->click();
    });
    EXPECT_FALSE(w->sysChess->OpeningBook());
}

} // namespace
