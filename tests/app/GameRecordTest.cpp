// The record of the game's moves in the shell: taking moves back and playing
// them again (shortcuts and the board's context menu), positions by FEN through
// the clipboard, and draws said out loud.
#include "ShellFixture.h"

#include "Fen.h"
#include "PositionCheck.h"
#include "StatusLine.h"
#include "uLog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QTest>

namespace {

// Drives the main window through moves, take-backs, replays and FEN exchange, then compares what
// the board, the narration and the log window hold. A test plays with Play, takes a snapshot with
// State, acts, and expects a later snapshot to equal or differ from it. Messages collects the
// message windows shown, and Trace the beeps and messages in the order they came. SetUp clears
// Trace after the window has opened, so a test sees only the sounds of its own moves.
class GameRecordTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        OpenQuietMainWindow();
        Trace.clear();
    }
    // Everything the board holds about the game, history included.
    std::string State() const {
        // The position alone would miss a history left too long or too short by a take-back, so
        // the string also holds the castling bits, the history length and each history entry. Two
        // equal strings therefore mean that the whole record went back, not just the pieces.
        const TGameState s = CaptureGameState(*w->sysChess);
        std::string h;
        // Rows count from 1, and each holds two entries, one per side. The bar after each entry
        // keeps neighbouring entries apart in the joined string.
        for (int m = 1; m < w->sysChess->HistoryRows(); ++m)
            for (int side = 0; side <= 1; ++side) {
                const MoveInfo& e = w->sysChess->HistoryEntry(m, side);
                h += e.Board + ::SquareName(e.OldSq) + ::SquareName(e.NewSq) + "|";
            }
        return WriteFenPosition(s) + " castling " + std::to_string(s.Castling.Bits) + " history " +
               std::to_string(s.HistoryLength) + " " + h;
    }
    // Files and ranks count from 1 and rank 8 is drawn at the top, so the rank is turned round and
    // the file is not. With squares of 40 and a border of 10, e2 gives x = 10 + 4 * 40 + 20 = 190
    // and y = 10 + 6 * 40 + 20 = 270.
    QPoint Centre(const char* name) const {
        const Square sq = Sq(name);
        const int s = w->sysChess->SizeOfSquare(), border = w->sysChess->SizeOfBorder();
        return {border + (TChessRules::FileOf(sq) - 1) * s + s / 2,
                border + (8 - TChessRules::RankOf(sq)) * s + s / 2};
    }
};

TEST_F(GameRecordTest, TakeBackRemovesTheMoveAndItsNarration) {
    const std::string start = State();
    Play("e2e4 d7d5");
    const std::string before = State();
    const QStringList lines = w->GameLog;
    Play("e4d5");
    // Two quiet moves give one line each and the capture gives two: 1 + 1 + 2 = 4. The take-back
    // must remove both lines of the capture, or the comparison with lines below fails.
    ASSERT_EQ(w->GameLog.size(), 4); // the move and its capture line
    w->TakeBack();
    EXPECT_EQ(State(), before);
    EXPECT_EQ(w->GameLog, lines);
    EXPECT_EQ(w->LogWindow()->Lines(), lines);
    // Two people at the board: one move at a time, down to the start.
    w->TakeBack();
    w->TakeBack();
    EXPECT_EQ(State(), start);
    EXPECT_TRUE(w->GameLog.isEmpty());
    EXPECT_TRUE(w->LogWindow()->Lines().isEmpty());
    w->TakeBack(); // nothing left: nothing happens
    EXPECT_EQ(State(), start);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(GameRecordTest, ReplayPlaysTheMovesTakenBackUntilAnotherMoveIsMade) {
    Play("e2e4 d7d5 e4d5");
    const std::string after = State();
    const QStringList lines = w->GameLog;
    w->TakeBack();
    w->TakeBack();
    // The moves taken back are kept for replay, the last one undone being the first to return:
    // here d7d5, then e4d5.
    ASSERT_EQ(w->TakenBack().size(), 2u);
    w->ReplayMove();
    w->ReplayMove();
    EXPECT_EQ(State(), after);
    EXPECT_EQ(w->GameLog, lines);
    // Only e4d5 captures, once when played and once when replayed. Neither the take-backs nor the
    // quiet moves add to the trace.
    EXPECT_EQ(Trace, (std::vector<std::string>{"beep", "beep"})); // the capture, twice
    // Another move ends what can be replayed.
    w->TakeBack();
    // This differs from the e4d5 just taken back, so the kept move no longer fits the position and
    // must be dropped. ReplayMove then has nothing to do and leaves the state alone.
    Play("b1c3");
    EXPECT_TRUE(w->TakenBack().empty());
    const std::string now = State();
    w->ReplayMove();
    EXPECT_EQ(State(), now);
}

TEST_F(GameRecordTest, AgainstTheComputerBothMovesGoBackAndTheComputerWaits) {
    w->sysChess->SetComputerPlaysBlack(true);
    const std::string start = State();
    Play("e2e4");
    // White is to move again only once the engine's reply stands on the board, so this waits for
    // the reply itself and not just for the end of the search.
    ASSERT_TRUE(WaitFor([&] { return w->sysChess->WhiteToMove(); }, 20000));
    ASSERT_EQ(w->GameRecord().Moves().size(), 2u);
    const QStringList lines = w->GameLog;
    // Undoing only the reply would leave Black to move and the engine free to answer at once. One
    // call therefore removes two half-moves and returns to the user's turn.
    w->TakeBack();
    EXPECT_EQ(State(), start);
    EXPECT_TRUE(w->GameLog.isEmpty());
    // The engine is held: nothing moves while the user thinks.
    QTest::qWait(400);
    EXPECT_FALSE(w->sysChess->Thinking());
    EXPECT_EQ(State(), start);
    // Replayed together, up to the user's turn again.
    w->ReplayMove();
    EXPECT_TRUE(w->sysChess->WhiteToMove());
    EXPECT_EQ(w->GameLog, lines);
    QTest::qWait(200);
    EXPECT_EQ(w->GameLog, lines);
}

TEST_F(GameRecordTest, TakeBackWhileTheComputerThinksStopsItFirst) {
    w->sysChess->SetSearchDepth(8);
    w->sysChess->SetComputerPlaysBlack(true);
    const std::string start = State();
    // Only White's move is on the record when the take-back comes, so a single half-move goes back
    // here, unlike after a finished reply.
    Play("e2e4"); // wakes the engine for Black's reply
    w->TakeBack();
    EXPECT_FALSE(w->sysChess->Thinking());
    EXPECT_EQ(State(), start);
    // A reply from the stopped search could still arrive through the event loop. State and
    // narration are checked again after the wait to show that none was played.
    QTest::qWait(400);
    EXPECT_EQ(State(), start);
    EXPECT_TRUE(w->GameLog.isEmpty());
}

TEST_F(GameRecordTest, ShortcutsOfTheWindow) {
    EXPECT_EQ(w->actTakeBack->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
    EXPECT_EQ(w->actReplayMove->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    EXPECT_EQ(w->actCopyFen->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+C")});
    EXPECT_EQ(w->actPasteFen->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+V")});
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    Play("e2e4");
    QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->sysChess->Position(), StartPosition);
    QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->GameLog, QStringList{"White E2 to E4"});
    QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(w.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w->GameLog, QStringList{"White E2 to E4"});
    QTest::keyClick(w.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    QGuiApplication::clipboard()->setText("4k3/8/8/8/8/8/8/4K2R w K - 0 30");
    QTest::keyClick(w.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->sysChess->CurrentMove(), 30);
}

TEST_F(GameRecordTest, ContextMenuWhereNoDragStartsAndRightDragsStillPlay) {
    // Through the window, as the window system delivers presses (which is
    // where a right press asks for a context menu).
    QWindow* window = w->windowHandle();
    const auto at = [&](const char* square) { return w->sysChess->mapTo(w.get(), Centre(square)); };
    // A right press on an empty square opens the menu.
    QTest::mousePress(window, Qt::RightButton, {}, at("e4"));
    ASSERT_TRUE(WaitFor([&] { return w->mnuBoard->isVisible(); }, 2000));
    // Hint, the analysis and Review Game, a separator; New Game... and New Game From
    // Opening, a separator; Resign, Offer and Claim Draw, a separator; four
    // commands and a separator; a separator and About; a separator, Previous
    // and Next Game and the game list.
    EXPECT_EQ(w->mnuBoard->actions().size(), 22);
    // Nothing to take back or replay yet: the menu says so.
    EXPECT_FALSE(w->actTakeBack->isEnabled());
    EXPECT_FALSE(w->actReplayMove->isEnabled());
    w->mnuBoard->hide();
    EXPECT_TRUE(w->actTakeBack->isEnabled()) << "its key acts once the menu is closed";
    QTest::mouseRelease(window, Qt::RightButton, {}, at("e4"));
    // A right press on a piece starts a drag instead, and the drop plays.
    const QPoint a = at("e2"), b = at("e4");
    QTest::mousePress(window, Qt::RightButton, {}, a);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(window, a + (b - a) * step / 4);
    QTest::mouseRelease(window, Qt::RightButton, {}, b);
    QTest::qWait(50);
    EXPECT_FALSE(w->mnuBoard->isVisible());
    EXPECT_EQ(w->GameLog, QStringList{"White E2 to E4"});
    // The menu's command takes it back.
    w->actTakeBack->trigger();
    EXPECT_EQ(w->sysChess->Position(), StartPosition);
}

TEST_F(GameRecordTest, FenCopiedWithEveryField) {
    Play("e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 e1g1");
    w->CopyFen();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQ1RK1 b kq - 5 4");
    // Five half-moves since the last pawn move; a pasted FEN's clock is kept.
    ASSERT_TRUE(w->SetUpFen("4k3/8/8/8/8/8/8/R3K3 w - - 17 40"));
    w->CopyFen();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "4k3/8/8/8/8/8/8/R3K3 w - - 17 40");
}

TEST_F(GameRecordTest, FenPastedSetsEveryFieldAndStartsTheNarrationAfresh) {
    Play("e2e4 e7e5");
    w->sysChess->SetComputerPlaysBlack(true);
    // Blanks around the line and the newline at its end are accepted. All four rooks stand at home
    // but only Kq is given, so the rights must come from the field and not from the placement.
    QGuiApplication::clipboard()->setText("  r3k2r/8/8/3pP3/8/8/8/R3K2R w Kq d6 0 23\n");
    w->PasteFen();
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(WriteFenPosition(CaptureGameState(*w->sysChess)),
              "r3k2r/8/8/3pP3/8/8/8/R3K2R w Kq d6 0 23");
    EXPECT_EQ(CaptureGameState(*w->sysChess).HistoryLength, 0);
    EXPECT_TRUE(w->GameLog.isEmpty());
    EXPECT_TRUE(w->LogWindow()->Lines().isEmpty());
    EXPECT_TRUE(w->GameRecord().Empty());
    // En passant, castling by the rights given; taken back to the pasted position.
    Play("e5d6 e8c8");
    EXPECT_EQ(w->GameLog.last(), "Black E8 to C8 Castle");
    w->TakeBack();
    w->TakeBack();
    // Undoing the en passant capture has to bring back the d5 pawn, the d6 target square, the
    // rights and both counters, not only the pieces that moved.
    EXPECT_EQ(WriteFenPosition(CaptureGameState(*w->sysChess)),
              "r3k2r/8/8/3pP3/8/8/8/R3K2R w Kq d6 0 23");
    EXPECT_TRUE(w->GameLog.isEmpty());
}

TEST_F(GameRecordTest, MalformedFenRefusedWithItsReasonAndTheGameKept) {
    Play("e2e4 e7e5");
    const std::string state = State();
    const QStringList lines = w->GameLog;
    // Each text fails for another reason. In the fifth, the rook on h8 attacks the king on a8
    // along the empty rank while White is to move. In the sixth, the newline is inside the text,
    // where it is refused, unlike one at the end.
    const std::vector<std::pair<QString, QString>> cases = {
        {"", "The position is not set up: there is no text to read."},
        {"hello", "The position is not set up: a FEN has 4 to 6 fields, this one has 1."},
        {"8/8/8/8/8/8/8/K7 w - - 0 1", "The position is not set up: Black has no king."},
        {"k7/8/8/8/8/8/8/K6P w - - 0 1", "The position is not set up: a pawn stands on h1."},
        {"k6R/8/8/8/8/8/8/K7 w - - 0 1",
         "The position is not set up: Black is in check, but it is not to move."},
        {"4k3/8/8/8/8/8/8/4K3 w -\n- 0 1",
         "The position is not set up: the text is no single FEN line."},
    };
    for (const auto& [fen, message] : cases) {
        // Emptied for each case, so that the one message expected below belongs to this text. The
        // size is asserted and not merely expected because Messages[0] is read next.
        Messages.clear();
        QGuiApplication::clipboard()->setText(fen);
        w->PasteFen();
        ASSERT_EQ(Messages.size(), 1u) << fen.toStdString();
        EXPECT_EQ(Messages[0].Text, message);
        EXPECT_EQ(State(), state);
        EXPECT_EQ(w->GameLog, lines);
        EXPECT_EQ(w->GameRecord().Moves().size(), 2u);
    }
}

TEST_F(GameRecordTest, PasteOverAChangedGameAsksFirst) {
    const QString fen = "4k3/8/8/8/8/8/8/R3K3 w - - 0 30";
    QGuiApplication::clipboard()->setText(fen);
    // A game just started loses nothing: no question.
    w->PasteFen();
    EXPECT_EQ(UnsavedPrompts, 0);
    EXPECT_EQ(w->Game().Fen(), fen.toStdString());
    w->btnNewClick();
    Play("e2e4 e7e5");
    const std::string state = State();
    // Cancel keeps the game, moves and narration.
    UnsavedAnswer = "btnUnsavedCancel";
    w->actPasteFen->trigger();
    EXPECT_EQ(UnsavedPrompts, 1);
    EXPECT_EQ(State(), state);
    EXPECT_EQ(w->GameLog.size(), 2);
    // Text that is no position is refused with its reason, and asks nothing.
    QGuiApplication::clipboard()->setText("hello");
    w->PasteFen();
    EXPECT_EQ(UnsavedPrompts, 1);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(State(), state);
    // Discard sets the position up.
    QGuiApplication::clipboard()->setText(fen);
    UnsavedAnswer = "btnUnsavedDiscard";
    w->PasteFen();
    EXPECT_EQ(UnsavedPrompts, 2);
    EXPECT_EQ(w->Game().Fen(), fen.toStdString());
}

TEST_F(GameRecordTest, APastedPositionWithTheComputerToMoveSaysItWaits) {
    w->sysChess->SetComputerPlaysBlack(true);
    QGuiApplication::clipboard()->setText("4k3/8/8/8/8/8/8/R3K3 b - - 0 30");
    w->PasteFen();
    EXPECT_EQ(w->findChild<TStatusLine*>("lblStatus")->Text(), "Computer paused \u2014 press Move");
    // The same for a game read from PGN that leaves the computer to move.
    const QString file = Home.filePath("e4.pgn");
    QFile pgn(file);
    ASSERT_TRUE(pgn.open(QIODevice::WriteOnly));
    pgn.write("1. e4 *\n");
    pgn.close();
    w->Game().LoadPgn(file);
    EXPECT_EQ(w->Game().Plies(), 1);
    EXPECT_EQ(w->findChild<TStatusLine*>("lblStatus")->Text(), "Computer paused \u2014 press Move");
}

TEST_F(GameRecordTest, CopyTakesThePositionShown) {
    Play("e2e4 e7e5 g1f3");
    w->Game().ShowPly(1);
    w->CopyFen();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    w->Game().ShowPly(0);
    w->CopyFen();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    w->Game().ShowLast();
    w->CopyFen();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2");
}

TEST_F(GameRecordTest, RepetitionIsNarratedAndAnnounced) {
    Play("g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1");
    Trace.clear();
    Play("f6g8");
    EXPECT_EQ(w->GameLog.mid(w->GameLog.size() - 2),
              (QStringList{"Black F6 to G8", "Black F6 to G8 Draw By Repetition"}));
    EXPECT_EQ(w->LogWindow()->Lines(), w->GameLog);
    EXPECT_EQ(Trace, std::vector<std::string>{"msg Draw: the same position three times"});
}

// A draw for want of material, said once, is the game model's (tests/game).

} // namespace
