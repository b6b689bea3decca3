// The move list beside the board and the clocks, driven as the user drives
// them: the toolbar button, clicks on moves, the walk's buttons and keys, a
// press on an earlier position, and a timed game's clocks.
#include "ShellFixture.h"

#include "GameClock.h"
#include "LongGame.h"
#include "San.h"
#include "StatusLine.h"
#include "uMoveList.h"
#include "uOptions.h"
#include "uOptionsClockPage.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <QToolButton>
#include <vector>

namespace {

class MoveListTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        OpenQuietMainWindow();
        w->ConfirmDrop = [this](int later) {
            Asked.push_back(later);
            return Answer;
        };
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    // Two players at the board (only the clocks move) on a clock of this
    // control; the options it set, for a test to change further.
    TOptionsRec TwoPlayersOnTheClock(int minutes, int increment = 0) {
        TOptionsRec options = w->FOptions;
        options.WhitePC = options.BlackPC = false;
        options.ClockMinutes = minutes;
        options.ClockIncrement = increment;
        w->SetOptions(options);
        w->ApplyOptions();
        return options;
    }
    QPoint Centre(const char* name) const {
        const Square sq = Sq(name);
        const int s = w->sysChess->SizeOfSquare(), border = w->sysChess->SizeOfBorder();
        return {border + (TChessRules::FileOf(sq) - 1) * s + s / 2,
                border + (8 - TChessRules::RankOf(sq)) * s + s / 2};
    }
    // The text of the list's cells, row by row ("1. e4 e5").
    QStringList Rows() const {
        QStringList rows;
        QTableWidget* list = w->pnlMoveList->lbMoves;
        for (int r = 0; r < list->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 3; ++c)
                if (list->item(r, c) && !list->item(r, c)->text().isEmpty())
                    cells << list->item(r, c)->text();
            rows << cells.join(' ');
        }
        return rows;
    }
    // Clicks on the list's cell of a row and column (0 White, 1 Black).
    void ClickMove(int row, int column) {
        QTableWidget* list = w->pnlMoveList->lbMoves;
        const QRect cell = list->visualItemRect(list->item(row, column + 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // The move the list marks as shown.
    QString SelectedMove() const {
        const auto items = w->pnlMoveList->lbMoves->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text();
    }

    // One entry for each question, holding how many later moves would be dropped.
    std::vector<int> Asked;
    // No by default, so a test that does not expect the question loses no moves by it.
    bool Answer = false;
};

TEST_F(MoveListTest, TheToolbarButtonShowsTheListBesideTheBoardAndItFollowsTheGame) {
    // Kept to check that the window grows for the list and comes back to exactly this width when
    // the list is hidden.
    const int narrow = w->width();
    EXPECT_FALSE(w->pnlMoveList->isVisible());
    QTest::mouseClick(w->btnMoves, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return w->pnlMoveList->isVisible(); }, 2000));
    EXPECT_TRUE(w->btnMoves->isChecked());
    ASSERT_TRUE(WaitFor([&] { return w->width() > narrow; }, 2000));
    EXPECT_TRUE(w->FOptions.ShowMoveList);

    Play("e2e4 e7e5 g1f3 b8c6 f1b5");
    // Black's reply to the third move is still to come, and "..." holds its place.
    EXPECT_EQ(Rows(), (QStringList{"1. e4 e5", "2. Nf3 Nc6", "3. Bb5 ..."}));
    EXPECT_EQ(w->pnlMoveList->lblResult->text(), "");
    // The third row held only White's move, so the whole row goes and not just its cell.
    w->actTakeBack->trigger();
    EXPECT_EQ(Rows(), (QStringList{"1. e4 e5", "2. Nf3 Nc6"}));
    w->ReplayMove();
    EXPECT_EQ(Rows(), (QStringList{"1. e4 e5", "2. Nf3 Nc6", "3. Bb5 ..."}));
    // A mate ends with its result; a new game empties the list.
    w->btnNewClick();
    EXPECT_TRUE(Rows().isEmpty());
    // The shortest mate, won by Black, hence "0-1" below.
    Play("f2f3 e7e5 g2g4 d8h4");
    EXPECT_EQ(Rows(), (QStringList{"1. f3 e5", "2. g4 Qh4#"}));
    EXPECT_EQ(w->pnlMoveList->lblResult->text(), "0-1");

    QTest::mouseClick(w->btnMoves, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return !w->pnlMoveList->isVisible(); }, 2000));
    ASSERT_TRUE(WaitFor([&] { return w->width() == narrow; }, 2000));
}

TEST_F(MoveListTest, AClickedMoveShowsItsPositionReadOnlyAndTheKeysWalk) {
    QTest::mouseClick(w->btnMoves, Qt::LeftButton);
    Play("e2e4 e7e5 g1f3 b8c6");
    // The game's position and the drawn picture are kept apart on purpose: looking back must
    // change the picture and leave the position as it is.
    const std::string live = w->sysChess->Position();
    const QImage livePicture = w->sysChess->Surface().toImage();

    ClickMove(0, 1); // 1... e5
    // The shown ply counts the half-moves played up to the position. Row 0 with Black's column is
    // 0 * 2 + 1 + 1 = 2, and the start position is 0.
    EXPECT_EQ(w->Game().ShownPly(), 2);
    EXPECT_TRUE(w->sysChess->Viewing());
    EXPECT_EQ(SelectedMove(), "e5");
    EXPECT_TRUE(w->pnlMoveList->lblLookingBack->isVisible());
    // The board shows the earlier position; the game has not moved.
    EXPECT_NE(w->sysChess->Surface().toImage(), livePicture);
    EXPECT_EQ(w->sysChess->Position(), live);

    QTest::keyClick(w.get(), Qt::Key_Left);
    EXPECT_EQ(w->Game().ShownPly(), 1);
    EXPECT_EQ(SelectedMove(), "e4");
    QTest::keyClick(w.get(), Qt::Key_Home);
    EXPECT_EQ(w->Game().ShownPly(), 0);
    EXPECT_TRUE(w->pnlMoveList->lbMoves->selectedItems().isEmpty());
    QTest::keyClick(w.get(), Qt::Key_Right);
    EXPECT_EQ(w->Game().ShownPly(), 1);
    QTest::mouseClick(w->pnlMoveList->btnForward, Qt::LeftButton);
    EXPECT_EQ(w->Game().ShownPly(), 2);
    QTest::mouseClick(w->pnlMoveList->btnFirst, Qt::LeftButton);
    EXPECT_EQ(w->Game().ShownPly(), 0);
    QTest::mouseClick(w->pnlMoveList->btnLast, Qt::LeftButton);
    // The step to the last move does not merely show ply 4; it ends the looking back, so the board
    // takes moves again.
    EXPECT_FALSE(w->Game().LookingBack());
    EXPECT_FALSE(w->sysChess->Viewing());
    EXPECT_EQ(w->sysChess->Surface().toImage(), livePicture);
    QTest::mouseClick(w->pnlMoveList->btnBack, Qt::LeftButton);
    // The step back starts from the live game with its four half-moves, so it shows ply 3.
    EXPECT_EQ(w->Game().ShownPly(), 3);
    QTest::keyClick(w.get(), Qt::Key_End);
    EXPECT_FALSE(w->Game().LookingBack());
    EXPECT_EQ(w->sysChess->Position(), live);
}

TEST_F(MoveListTest, WalkingWithTheListHiddenShowsIt) {
    // The list was never opened in this test, so the key alone has to bring it up.
    Play("e2e4 e7e5");
    QTest::keyClick(w.get(), Qt::Key_Left);
    EXPECT_TRUE(w->pnlMoveList->ListVisible());
    EXPECT_EQ(w->Game().ShownPly(), 1);
}

TEST_F(MoveListTest, APressOnAnEarlierPositionAsksBeforeDroppingTheLaterMoves) {
    QTest::mouseClick(w->btnMoves, Qt::LeftButton);
    Play("e2e4 e7e5 g1f3 b8c6");
    const std::string live = w->sysChess->Position();
    ClickMove(0, 1); // after 1... e5
    QWidget* board = w->sysChess;

    // No: nothing changes and no drag starts.
    Answer = false;
    QTest::mousePress(board, Qt::LeftButton, {}, Centre("g1"));
    QTest::mouseMove(board, Centre("f3"));
    QTest::mouseRelease(board, Qt::LeftButton, {}, Centre("f3"));
    // Four half-moves were played and two are shown, so 4 - 2 = 2 would be dropped. The single
    // entry also shows that the move and the release after the press did not ask again.
    EXPECT_EQ(Asked, std::vector<int>{2});
    EXPECT_EQ(w->sysChess->Position(), live);
    EXPECT_EQ(w->Game().Plies(), 4);
    EXPECT_TRUE(w->sysChess->Viewing());

    // Yes: the two later moves are taken back, and the next drag plays there.
    Answer = true;
    // The press is used up by the question: it drops the later moves but plays nothing itself,
    // which is why two half-moves are left. The question comes a second time because the first was
    // refused.
    QTest::mouseClick(board, Qt::LeftButton, {}, Centre("b1"));
    EXPECT_EQ(Asked, (std::vector<int>{2, 2}));
    EXPECT_EQ(w->Game().Plies(), 2);
    EXPECT_FALSE(w->sysChess->Viewing());
    EXPECT_EQ(Rows(), (QStringList{"1. e4 e5"}));
    // After 1... e5 it is White's turn again, so the knight's move is legal and starts a new
    // second row.
    ASSERT_TRUE(w->sysChess->MakeMove(Sq("b1"), Sq("c3")));
    EXPECT_EQ(Rows(), (QStringList{"1. e4 e5", "2. Nc3 ..."}));
}

TEST_F(MoveListTest, TheQuestionCountsHalfMoves) {
    EXPECT_EQ(w->DropQuestion(1), "Play from this position? The half-move after it will be taken "
                                  "back (Replay Move brings it back).");
    EXPECT_EQ(w->DropQuestion(21), "Play from this position? The 21 half-moves after it will be "
                                   "taken back (Replay Move brings them back).");
}

TEST_F(MoveListTest, TheComputerWaitsWhileTheUserLooksBack) {
    QTest::mouseClick(w->btnMoves, Qt::LeftButton);
    w->sysChess->SetSearchDepth(3);
    Play("e2e4 e7e5");
    w->sysChess->SetComputerPlaysWhite(true); // White to move: it thinks
    // Stepping back must stop the search already started. If it went on, its move would be added
    // to the game while an earlier position is on the board.
    QTest::keyClick(w.get(), Qt::Key_Left);
    EXPECT_FALSE(w->sysChess->Thinking());
    // Long enough for a reply to arrive through the event loop; the count of half-moves shows that
    // none did.
    QTest::qWait(300);
    EXPECT_EQ(w->Game().Plies(), 2);
    // Back to the game: it goes on thinking and plays.
    QTest::keyClick(w.get(), Qt::Key_End);
    // Only the engine can make the third half-move, as the test plays none itself. It opens a
    // second row, hence two rows below.
    ASSERT_TRUE(WaitFor([&] { return w->Game().Plies() == 3; }, 20000));
    EXPECT_EQ(Rows().size(), 2);
}

TEST_F(MoveListTest, EachSidesClockIsOnItsOwnSideOfTheBoard) {
    TOptionsRec options = TwoPlayersOnTheClock(5);
    ASSERT_TRUE(WaitFor([&] { return w->pnlMoveList->lblWhiteClock->isVisible(); }, 2000));
    const auto whiteAbove = [&] {
        QCoreApplication::processEvents();
        return w->pnlMoveList->ClockBox(true)->geometry().top() <
               w->pnlMoveList->ClockBox(false)->geometry().top();
    };
    EXPECT_FALSE(whiteAbove()) << "Black's clock above, as Black's pieces are";
    // Turned by the flip, and by the options (a game played as Black).
    w->btnFlip->click();
    EXPECT_TRUE(whiteAbove());
    w->btnFlip->click();
    EXPECT_FALSE(whiteAbove());
    options.WhiteOnTop = true;
    w->SetOptions(options);
    w->ApplyOptions();
    EXPECT_TRUE(whiteAbove());
}

TEST_F(MoveListTest, ATimedGameShowsBothClocksAndMarksTheRunningOne) {
    TOptionsRec options = TwoPlayersOnTheClock(5, 3);
    ASSERT_TRUE(WaitFor([&] { return w->pnlMoveList->lblWhiteClock->isVisible(); }, 2000));
    EXPECT_EQ(w->pnlMoveList->lblWhiteClock->text(), "5:00");
    EXPECT_EQ(w->pnlMoveList->lblBlackClock->text(), "5:00");
    // The list itself stays hidden until asked for.
    EXPECT_FALSE(w->pnlMoveList->ListVisible());

    Play("e2e4");
    // White's increment, and Black's clock running.
    w->ClockTick();
    EXPECT_EQ(w->pnlMoveList->lblWhiteClock->text(), "5:03");
    EXPECT_EQ(w->Game().Clock().RunningSide(), 0);
    const QPalette running = w->pnlMoveList->ClockBox(false)->palette();
    const QPalette waiting = w->pnlMoveList->ClockBox(true)->palette();
    EXPECT_NE(running.color(QPalette::Window), waiting.color(QPalette::Window));
    ASSERT_TRUE(WaitFor(
        [&] {
            w->ClockTick();
            return w->pnlMoveList->lblBlackClock->text() == "4:59";
        },
        3000));
    // A stop pauses the clocks.
    QTest::mouseClick(w->btnStopThinking, Qt::LeftButton);
    EXPECT_FALSE(w->Game().Clock().Running());
    const int64_t left = w->Game().Clock().Remaining(false);
    QTest::qWait(200);
    EXPECT_EQ(w->Game().Clock().Remaining(false), left);
    // No clock again: the panel goes.
    options.ClockMinutes = 0;
    w->SetOptions(options);
    w->ApplyOptions();
    ASSERT_TRUE(WaitFor([&] { return !w->pnlMoveList->isVisible(); }, 2000));
}

TEST_F(MoveListTest, AFallenFlagEndsTheGameAndLeavesTheBoardReadOnly) {
    // A control far shorter than the options offer, so the flag falls soon.
    w->Game().SetTimeControl({400, 0});
    Play("e2e4");
    ASSERT_EQ(w->Game().Clock().RunningSide(), 0);
    // The window's own tick finds it.
    ASSERT_TRUE(WaitFor([&] { return w->Game().TimeOut(); }, 5000));
    ASSERT_FALSE(Messages.empty());
    // The box and the status line say the real state, not whose turn it was.
    EXPECT_EQ(Messages.back().Text, "Black lost on time");
    EXPECT_EQ(Messages.back().Title, "Varnock");
    EXPECT_EQ(Messages.back().StatusLine, "Black lost on time");
    EXPECT_EQ(w->findChild<TStatusLine*>("lblStatus")->Text(), "Black lost on time");
    EXPECT_EQ(w->GameLog.back(), "Black Lost On Time");
    EXPECT_EQ(w->pnlMoveList->lblBlackClock->text(), "0.0");
    EXPECT_TRUE(w->sysChess->Viewing());
    // No move can be dragged any more.
    QTest::mousePress(w->sysChess, Qt::LeftButton, {}, Centre("e7"));
    QTest::mouseMove(w->sysChess, Centre("e6"));
    QTest::mouseMove(w->sysChess, Centre("e5"));
    QTest::mouseRelease(w->sysChess, Qt::LeftButton, {}, Centre("e5"));
    EXPECT_EQ(w->Game().Plies(), 1);
    EXPECT_TRUE(Asked.empty());
    // A take back gives the game back, with Black's time.
    w->actTakeBack->trigger();
    EXPECT_FALSE(w->Game().TimeOut());
    EXPECT_FALSE(w->sysChess->Viewing());
}

TEST_F(MoveListTest, AModalDialogPausesTheClock) {
    TwoPlayersOnTheClock(1);
    Play("e2e4");
    ASSERT_EQ(w->Game().Clock().RunningSide(), 0);
    bool paused = false;
    int64_t during = 0;
    w->OnMessageShowing = [&](TfrmMSG& msg) {
        QTimer::singleShot(150, &msg, [&] {
            w->ClockTick();
            paused = !w->Game().Clock().Running();
            during = w->Game().Clock().Remaining(false);
            QTimer::singleShot(300, &msg, [&] {
                EXPECT_EQ(w->Game().Clock().Remaining(false), during);
                msg.close();
            });
        });
    };
    w->ShowMsg("A message");
    EXPECT_TRUE(paused);
    w->ClockTick();
    EXPECT_TRUE(w->Game().Clock().Running());
}

TEST_F(MoveListTest, TheClockPageSaysTheRangesOfItsFields) {
    TOptionsClockPage page;
    EXPECT_EQ(page.lblMinutes->text(), "Minutes Per Game (1 to 600)");
    EXPECT_EQ(page.seMinutes->minimum(), 1);
    EXPECT_EQ(page.seMinutes->maximum(), 600);
    EXPECT_EQ(page.lblIncrement->text(), "Seconds Added Per Move (0 to 600)");
    EXPECT_EQ(page.seIncrement->maximum(), 600);
}

TEST_F(MoveListTest, TheClockPageSetsPresetAndCustomControls) {
    // Each run: the page chosen, then the keys typed into it, then OK.
    struct Case {
        const char* Name;
        std::function<void(TOptionsClockPage&)> Input;
        int Minutes, Increment;
        bool CustomEnabled;
    };
    // The cases depend on their order, as each opens the dialog with the options the one before it
    // left. The first counts two steps down from the entry for no clock, and the last has a custom
    // control to clear.
    const Case cases[] = {
        {"the second preset",
         [](TOptionsClockPage& p) {
             p.cbTimeControl->setFocus();
             QTest::keyClick(p.cbTimeControl, Qt::Key_Down);
             QTest::keyClick(p.cbTimeControl, Qt::Key_Down);
         },
         10, 5, false},
        {"custom",
         [](TOptionsClockPage& p) {
             p.cbTimeControl->setFocus();
             // The custom entry is the last one. It has to be chosen before the spin boxes are
             // used, as they are enabled only for it.
             QTest::keyClick(p.cbTimeControl, Qt::Key_End);
             p.seMinutes->setFocus();
             // Selecting the old number makes the typed digit replace it and not join it.
             p.seMinutes->selectAll();
             QTest::keyClicks(p.seMinutes, "3");
             p.seIncrement->setFocus();
             p.seIncrement->selectAll();
             QTest::keyClicks(p.seIncrement, "2");
         },
         3, 2, true},
        {"none again",
         [](TOptionsClockPage& p) {
             p.cbTimeControl->setFocus();
             QTest::keyClick(p.cbTimeControl, Qt::Key_Home);
         },
         0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Starts as the opposite of what is expected, so the check fails if the dialog never
        // opened or the input never ran.
        bool enabled = !c.CustomEnabled;
        w->OnOptionsShowing = [&](TfrmOptions& d) {
            // The click on the options button does not return while the dialog is open, so the
            // input is queued here and runs once the dialog's event loop does.
            QTimer::singleShot(0, &d, [&] {
                d.pcMain->setCurrentWidget(d.tsClock);
                c.Input(*d.tsClock);
                enabled = d.tsClock->seMinutes->isEnabled();
                QTest::mouseClick(d.btnOK, Qt::LeftButton);
            });
        };
        QTest::mouseClick(w->btnOptions, Qt::LeftButton);
        EXPECT_EQ(enabled, c.CustomEnabled);
        EXPECT_EQ(w->FOptions.ClockMinutes, c.Minutes);
        EXPECT_EQ(w->FOptions.ClockIncrement, c.Increment);
        // Options are in minutes and seconds, the clock in milliseconds: 10 and 5 become 600000
        // and 5000.
        EXPECT_EQ(w->Game().Clock().Control(),
                  (TTimeControl{c.Minutes * 60000, c.Increment * 1000}));
        EXPECT_EQ(w->pnlMoveList->ClocksVisible(), c.Minutes > 0);
    }
    // Kept in the configuration: the keys stay once written.
    QFile config(w->ConfigFileName());
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    const QByteArray text = config.readAll();
    // The last case switched the clock off. The keys must then be in the file with the value 0 and
    // not be missing from it.
    EXPECT_TRUE(text.contains("ClockMinutes=0\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("ClockIncrement=0\n")) << text.toStdString();
}

// A long game's move, and a move taken back and played otherwise: the list
// writes again only its last rows, not every move of the game, and shows
// what a list written afresh shows.
TEST_F(MoveListTest, AMoveInALongGameRewritesOnlyTheLastRows) {
    std::vector<TMove> moves;
    for (const std::string& m : MakeLongGame(3, 300))
        moves.push_back({Sq(m.substr(0, 2).c_str()), Sq(m.substr(2, 2).c_str()),
                         m.size() > 4 ? m[4] : char(0)});
    ASSERT_TRUE(TGameModelProbe::PlayLoaded(w->Game(), moves));
    ASSERT_EQ(w->Game().Plies(), 300);
    QTableWidget* list = w->pnlMoveList->lbMoves;
    int written = 0;
    QObject::connect(list->model(), &QAbstractItemModel::dataChanged, list,
                     [&](const QModelIndex& from, const QModelIndex& to) {
                         written += (to.row() - from.row() + 1) * (to.column() - from.column() + 1);
                     });
    const auto playAny = [&] {
        TNotationBoard probe;
        TGameState now = CaptureGameState(*w->sysChess);
        now.HistoryLength = 0;
        probe.RestoreGameState(now);
        for (const TMove& m : probe.LegalMoves())
            if (m.Promotion == 0) return w->sysChess->MakeMove(m.From, m.To);
        return false;
    };
    ASSERT_TRUE(playAny());
    // Two rows at most (the move's and the one before), each cell's text and
    // alignment: not the 150 rows of the game.
    EXPECT_LE(written, 2 * 3 * 3) << "changes for one move of a 300-ply game";
    const auto fresh = [&] {
        QStringList rows;
        const TMoveList again(w->Game().Record(), "*");
        for (int r = 0; r < again.Rows(); ++r) {
            QStringList cells{QString::number(again.Number(r)) + "."};
            for (int c = 0; c < 2; ++c) {
                const int ply = again.PlyAt(r, c);
                cells << (ply >= 0 ? QString::fromStdString(again.San(ply)) : QString("..."));
            }
            rows << cells.join(' ');
        }
        return rows;
    };
    EXPECT_EQ(Rows(), fresh());
    // Back two moves, then on with another one: the list follows.
    w->Game().TakeBackTo(w->Game().Plies() - 2);
    EXPECT_EQ(Rows(), fresh());
    ASSERT_TRUE(playAny());
    EXPECT_EQ(Rows(), fresh());
    w->Game().NewGame();
    EXPECT_EQ(Rows(), fresh());
}

} // namespace
