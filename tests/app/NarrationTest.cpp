// The narration in the window: the lines reaching the log window, the result
// boxes and beeps, and the user's mouse and the computer narrated.
#include "ShellFixture.h"

#include "StatusLine.h"

#include "uLog.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

namespace {

class NarrationTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        OpenMainWindow();
        // Both sides played by hand here; slides would only slow the tests down.
        w->sysChess->SetComputerPlaysBlack(false);
        w->sysChess->SetComputerPlaysWhite(false);
        w->sysChess->SetAnimateMoves(false);
        // Cleared last, so that anything recorded while the window opened and was configured does
        // not count against the moves of a test.
        Trace.clear();
    }
};

// Each board event's lines and what the window is told are the game model's
// (tests/game); here, how the window shows them.
TEST_F(NarrationTest, MateIsAnnouncedThenItsLineReachesTheLogWindow) {
    Play("e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7");
    ASSERT_EQ(Messages.size(), 1u);
    const ShownMessage& m = Messages[0];
    // A result box names the result and the winner, under the program's
    // name, and the status line behind it says the same.
    EXPECT_EQ(m.Text, "Check mate: White wins");
    EXPECT_EQ(m.Title, "Varnock");
    EXPECT_EQ(m.StatusLine, "Check mate: White wins");
    // While the box is up the check line is in the window; once it is read,
    // the mate line too, as when the same game is read from PGN.
    EXPECT_EQ(m.LogLines.last(), "White H5 to F7 Check");
    EXPECT_EQ(m.LogLines.size() + 1, m.GameLogSize);
    EXPECT_EQ(w->GameLog.last(), "White H5 to F7 Check Mate");
    EXPECT_EQ(w->LogWindow()->Lines(), w->GameLog);
    const QStringList played = w->LogWindow()->Lines();
    const QString file = Home.filePath("mate.pgn");
    w->Game().SavePgn(file);
    w->Game().LoadPgn(file);
    EXPECT_EQ(w->LogWindow()->Lines(), played);
}

TEST_F(NarrationTest, StaleMateIsAnnouncedThenItsLineReachesTheLogWindow) {
    SetPosition("Kf7 Qg5 kh8", true);
    Play("g5g6");
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].LogLines, QStringList{"White G5 to G6"});
    EXPECT_EQ(w->LogWindow()->Lines(),
              (QStringList{"White G5 to G6", "White G5 to G6 Stale Mate"}));
}

TEST_F(NarrationTest, EveryNarratedLineReachesTheLogWindowWithTheLastSelected) {
    Play("e2e4 d7d5 e4d5");
    EXPECT_EQ(w->LogWindow()->Lines(), w->GameLog);
    // Move, move, move and capture.
    EXPECT_EQ(w->LogWindow()->lbLog->currentRow(), 3);
    // Current row and selection are separate things in a QListWidget, so each is checked.
    EXPECT_TRUE(w->LogWindow()->lbLog->item(3)->isSelected());
}

TEST_F(NarrationTest, IllegalMoveIsAnnouncedThenBeepsAndAddsNoLine) {
    Play("e2e4");
    // The box only when the options ask for it; the beep either way.
    for (bool box : {true, false}) {
        w->FOptions.IllegalMoveBox = box;
        Trace.clear();
        w->sysChess->OnIllegalMove(w->sysChess, Sq("e7"));
        const std::vector<std::string> expected =
            box ? std::vector<std::string>{"msg That Move Is Illegal", "beep"}
                : std::vector<std::string>{"beep"};
        EXPECT_EQ(Trace, expected);
        EXPECT_EQ(w->GameLog, QStringList{"White E2 to E4"});
    }
}

TEST_F(NarrationTest, ComputerAwaitedShowsTheHourglassUntilTheNextMove) {
    // Both start as None, so that a move filled in by the handler would show in the checks below.
    Square from = Square::None, to = Square::None;
    w->sysChess->OnCalculateMove(w->sysChess, from, to);
    // Has to hold before the shape is read, because overrideCursor() returns null when no override
    // is set.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // No move is supplied.
    EXPECT_EQ(from, Square::None);
    EXPECT_EQ(to, Square::None);
    // Asked again, the hourglass is not stacked twice.
    w->sysChess->OnCalculateMove(w->sysChess, from, to);
    Play("e2e4");
    // QApplication keeps override cursors on a stack and returns null only when it is empty. One
    // played move must therefore undo both requests above; a second hourglass on the stack would
    // still be found here.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(NarrationTest, PromotionLeavesTheBoardsPieceChoice) {
    SetPosition("Ke1 Pb7 kh5", true);
    Play("b7b8");
    // The move text names no piece, and the result is a queen, upper case because it is White's.
    EXPECT_EQ(w->sysChess->PieceAt(Sq("b8")), 'Q');
}

} // namespace

namespace {

// The user's mouse on the main window's board, and the computer answering.
class UserPlayTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        OpenMainWindow(); // the options in force: the computer plays Black, depth 1
        Trace.clear();
    }
    // Centre of a square in the board's pixels, White at the bottom.
    QPoint Centre(const char* name) const {
        const Square sq = Sq(name);
        const int s = w->sysChess->SizeOfSquare(), border = w->sysChess->SizeOfBorder();
        // Files count from the left and ranks from the top, hence 8 minus the rank. With squares
        // of 40 and a border of 20, e2 is at x = 20 + 4 * 40 + 20 = 200 and y = 20 + 6 * 40 + 20 =
        // 280.
        return {border + (TChessRules::FileOf(sq) - 1) * s + s / 2,
                border + (8 - TChessRules::RankOf(sq)) * s + s / 2};
    }
    void Drag(const char* from, const char* to) {
        const QPoint a = Centre(from), b = Centre(to);
        QTest::mousePress(w->sysChess, Qt::LeftButton, {}, a);
        // Four moves a quarter of the way apart, the last one on the target, make this a drag; a
        // press and release on one spot counts as a click.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(w->sysChess, a + (b - a) * step / 4);
        QTest::mouseRelease(w->sysChess, Qt::LeftButton, {}, b);
    }
};

TEST_F(UserPlayTest, DraggedMoveAndTheComputersAnswerAreNarrated) {
    Drag("e2", "e4");
    ASSERT_FALSE(w->GameLog.isEmpty());
    EXPECT_EQ(w->GameLog[0], "White E2 to E4");
    // After e2e4 it is Black's turn, so White to move again means that the computer has answered.
    ASSERT_TRUE(WaitFor([&] { return w->sysChess->WhiteToMove(); }, 20000));
    // One line for each side: no first move of Black can capture or give check, so the answer adds
    // no event line whichever move is chosen.
    ASSERT_EQ(w->GameLog.size(), 2);
    EXPECT_TRUE(w->GameLog[1].startsWith("Black ")) << w->GameLog[1].toStdString();
    EXPECT_EQ(w->LogWindow()->Lines(), w->GameLog);
    EXPECT_TRUE(Messages.empty());
}

// A click on a piece picks it for click-to-move; a click, and Escape during a
// drag, are no illegal moves: neither message nor beep.
TEST_F(UserPlayTest, PieceClickedWithoutDraggingIsPickedSilently) {
    const QPoint e2 = Centre("e2");
    QTest::mousePress(w->sysChess, Qt::LeftButton, {}, e2);
    QTest::mouseRelease(w->sysChess, Qt::LeftButton, {}, e2);
    EXPECT_EQ(w->sysChess->Selected(), Sq("e2"));
    // The second half drags a pawn to d4, which would be a legal move, so the unchanged position
    // at the end shows that Escape cancelled it before the release.
    QTest::mousePress(w->sysChess, Qt::LeftButton, {}, Centre("d2"));
    QTest::mouseMove(w->sysChess, Centre("d4"));
    QTest::keyClick(w->sysChess, Qt::Key_Escape);
    QTest::mouseRelease(w->sysChess, Qt::LeftButton, {}, Centre("d4"));
    EXPECT_TRUE(Trace.empty());
    EXPECT_TRUE(w->GameLog.isEmpty());
    EXPECT_EQ(w->sysChess->Position(), StartPosition);
}

TEST_F(UserPlayTest, PieceDroppedWhereItMayNotGoAddsNoLine) {
    // Without a box to close: the status line says why.
    Drag("e2", "e5");
    EXPECT_EQ(Trace, (std::vector<std::string>{"beep"}));
    EXPECT_EQ(w->lblStatus->Text(), "Illegal: the pawn does not move like that");
    EXPECT_TRUE(w->GameLog.isEmpty());
    // With the box the options offer, the box as well.
    w->FOptions.IllegalMoveBox = true;
    Trace.clear();
    Drag("e2", "e5");
    EXPECT_EQ(Trace, (std::vector<std::string>{"msg That Move Is Illegal", "beep"}));
    EXPECT_TRUE(w->GameLog.isEmpty());
}

TEST_F(UserPlayTest, ComputersMateIsAnnouncedWhileItsMoveIsDelivered) {
    // Black, the computer, has a mate in one; announcing it stops the engine
    // from inside the delivery of the engine's own move.
    w->sysChess->SetComputerPlaysBlack(false);
    Play("f2f3 e7e5 g2g4");
    Trace.clear();
    w->sysChess->SetComputerPlaysBlack(true);
    ASSERT_TRUE(WaitFor([&] { return !Messages.empty(); }, 20000));
    EXPECT_EQ(Messages[0].Text, "Check mate: Black wins");
    EXPECT_EQ(Messages[0].StatusLine, "Check mate: Black wins");
    EXPECT_EQ(w->GameLog.last(), "Black D8 to H4 Check Mate");
    EXPECT_EQ(Trace, (std::vector<std::string>{"msg Check mate: Black wins"}));
    // Nothing moves afterwards, and the engine is held.
    QTest::qWait(300);
    EXPECT_FALSE(w->sysChess->Thinking());
    EXPECT_EQ(w->GameLog.size(), 6);
}

} // namespace
