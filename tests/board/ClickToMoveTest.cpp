// Click-to-move, the silent put-backs, the targets of a picked or dragged
// piece and the promotion chooser, driven by synthesized mouse and key events.

#include "ViewTestSupport.h"

#include "EngineProbe.h"
#include "PromotionChooser.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Fixture with click-to-move and target marks switched on. The handlers append "Legal" or
// "Illegal" to events, separated by spaces, so an empty string means that neither handler has run.
// overlayMoves counts the steps of the drag image, which slides use as well as drags.
class ClickToMoveTest : public ::testing::Test {
protected:
    void SetUp() override {
        board = std::make_unique<TViewBoard>();
        board->SetClickToMove(true);
        board->SetShowTargets(true);
        board->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(board.get()));
        board->OnIllegalMove = [this](TObject*, Square) { Log("Illegal"); };
        board->OnLegalMove = [this](TObject*, Square, Square) { Log("Legal"); };
        board->DragImage().OnMoved = [this](QPoint) { ++overlayMoves; };
    }
    void TearDown() override {
        // Also runs after a test that stopped at a failed ASSERT, so a thinking state left on is
        // cleared before the board goes.
        if (board) TEngineProbe::SetThinking(*board->FEngine, false);
        board.reset();
    }
    void Log(const std::string& s) { events += (events.empty() ? "" : " ") + s; }
    void Click(Square sq) { QTest::mouseClick(board.get(), Qt::LeftButton, {}, board->Centre(sq)); }
    void Click(QPoint at) { QTest::mouseClick(board.get(), Qt::LeftButton, {}, at); }
    void Press(Square sq) { QTest::mousePress(board.get(), Qt::LeftButton, {}, board->Centre(sq)); }
    void MoveTo(Square sq) { QTest::mouseMove(board.get(), board->Centre(sq)); }
    void Release(Square sq) {
        QTest::mouseRelease(board.get(), Qt::LeftButton, {}, board->Centre(sq));
    }
    // Marks are bits. With several bits in m, one of them is enough for true, so a false result
    // means that none of them is set.
    bool Marked(Square sq, TSquareMark m) const { return (board->MarksOn(sq) & m) != 0; }

    std::unique_ptr<TViewBoard> board;
    std::string events;
    int overlayMoves = 0;
};

// The slide is proved by counting overlay steps: from E2 to E4 is two squares, so with 40-pixel
// squares there must be more than 80 steps. A move that jumps to its square would leave the count
// far below that.
TEST_F(ClickToMoveTest, AClickPicksAndAClickOnATargetPlaysWithTheSlide) {
    const QImage before = board->Picture();
    Click(Square::E2);
    EXPECT_EQ(events, "");
    EXPECT_EQ(board->Selected(), Square::E2);
    EXPECT_TRUE(Marked(Square::E2, smSelected));
    EXPECT_TRUE(Marked(Square::E3, smTarget));
    EXPECT_TRUE(Marked(Square::E4, smTarget));
    EXPECT_FALSE(Marked(Square::E5, smTarget));
    EXPECT_NE(board->Picture(), before);
    Click(Square::E4);
    EXPECT_EQ(events, "Legal");
    EXPECT_EQ(board->PieceAt(Square::E4), 'P');
    EXPECT_EQ(board->Selected(), Square::None);
    // The piece slid there, one overlay step per pixel.
    EXPECT_GT(overlayMoves, 2 * board->SizeOfSquare());
    for (Square sq : {Square::E2, Square::E3, Square::E4})
        EXPECT_FALSE(Marked(sq, TSquareMark(smSelected | smTarget))) << Ord(sq);
}

// The ways to drop a pick without playing. Comparing the whole picture with the one taken before
// the first pick shows that no mark stays behind.
TEST_F(ClickToMoveTest, ClicksElsewhereAndEscapeLetGoSilently) {
    const QImage before = board->Picture();
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"an empty square that is no target", [&] { Click(Square::E5); }},
        {"a piece of the side not to move", [&] { Click(Square::D7); }},
        {"the border", [&] { Click(QPoint(5, 5)); }},
        {"the picked piece again", [&] { Click(Square::E2); }},
        {"Escape", [&] { QTest::keyClick(board.get(), Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        // No case changes the position, so E2 can be picked afresh each time round.
        Click(Square::E2);
        ASSERT_EQ(board->Selected(), Square::E2) << c.name;
        c.act();
        EXPECT_EQ(board->Selected(), Square::None) << c.name;
        EXPECT_EQ(events, "") << c.name;
        EXPECT_EQ(board->Picture(), before) << c.name;
    }
}

// The second click is on a piece of the side to move, so it replaces the pick instead of only
// ending it. E4, a target of the E2 pawn, must lose its mark when the knight's F3 gets one.
TEST_F(ClickToMoveTest, AnotherOwnPieceTakesOverThePick) {
    Click(Square::E2);
    Click(Square::G1);
    EXPECT_EQ(board->Selected(), Square::G1);
    EXPECT_TRUE(Marked(Square::F3, smTarget));
    EXPECT_FALSE(Marked(Square::E4, smTarget));
}

// With this fixture's settings Escape reports nothing, whereas the board in InputTest.cpp, which
// does not switch on click-to-move, reports an illegal move for the same keys.
TEST_F(ClickToMoveTest, EscapeDuringADragPutsThePieceBackSilently) {
    const QImage before = board->Picture();
    Press(Square::E2);
    MoveTo(Square::E3);
    MoveTo(Square::E4);
    ASSERT_TRUE(board->DragImage().Visible());
    QTest::keyClick(board.get(), Qt::Key_Escape);
    // The button is still down after Escape; its release must not play the move to E4.
    Release(Square::E4);
    EXPECT_EQ(events, "");
    EXPECT_EQ(board->PieceAt(Square::E2), 'P');
    EXPECT_EQ(board->Selected(), Square::None);
    EXPECT_EQ(board->Picture(), before);
}

// Coming back to the start turns the drag into a pick, so one later click on F3 completes the
// move. The single "Legal" at the end shows that the first release played nothing.
TEST_F(ClickToMoveTest, ADropOnItsOwnSquareKeepsThePieceForAClick) {
    Press(Square::G1);
    MoveTo(Square::F3);
    MoveTo(Square::G1);
    Release(Square::G1);
    EXPECT_EQ(events, "");
    EXPECT_EQ(board->Selected(), Square::G1);
    Click(Square::F3);
    EXPECT_EQ(events, "Legal");
    EXPECT_EQ(board->PieceAt(Square::F3), 'N');
}

// The pawn passes over E4, which it could reach, and is dropped on E5, which it cannot. Only the
// square of the release counts, and a failed drop leaves no pick behind.
TEST_F(ClickToMoveTest, ARealIllegalDropStillReportsIt) {
    Press(Square::E2);
    MoveTo(Square::E4);
    MoveTo(Square::E5);
    Release(Square::E5);
    EXPECT_EQ(events, "Illegal");
    EXPECT_EQ(board->PieceAt(Square::E2), 'P');
    EXPECT_EQ(board->Selected(), Square::None);
}

TEST_F(ClickToMoveTest, NothingIsPickedWhileTheComputerThinks) {
    TEngineProbe::SetThinking(*board->FEngine, true);
    Click(Square::E2);
    EXPECT_EQ(board->Selected(), Square::None);
    // Switched back here so that the engine's state is normal again before the board is torn down.
    TEngineProbe::SetThinking(*board->FEngine, false);
}

TEST_F(ClickToMoveTest, TargetsShowWhileADragCarriesThePiece) {
    // Without click-to-move the drag alone shows them.
    board->SetClickToMove(false);
    Press(Square::B1);
    // B2 holds White's own pawn and is no target; passing over it gets the drag going before the
    // knight reaches C3.
    MoveTo(Square::B2);
    MoveTo(Square::C3);
    EXPECT_TRUE(Marked(Square::A3, smTarget));
    EXPECT_TRUE(Marked(Square::C3, smTarget));
    // The lifted square stays empty under its mark-free background.
    EXPECT_EQ(board->Pixel(board->Centre(Square::B1).x(), board->Centre(Square::B1).y()),
              Rgb(board->SquareColorLight()));
    Release(Square::C3);
    EXPECT_EQ(events, "Legal");
    EXPECT_FALSE(Marked(Square::A3, smTarget));
}

// The marks follow the setting while a piece stays picked: switching targets on again shows them
// without a new click. The queen on D4 reaches D5 and can take on D7, which gets the capture mark,
// but D8 lies behind the pawn and stays unmarked.
TEST_F(ClickToMoveTest, TargetsCanBeSwitchedOffAndTakingShowsARing) {
    board->SetPosition(
        PositionWith({{Square::E1, 'K'}, {Square::E8, 'k'}, {Square::D4, 'Q'}, {Square::D7, 'p'}}));
    board->SetShowTargets(false);
    Click(Square::D4);
    EXPECT_TRUE(Marked(Square::D4, smSelected));
    EXPECT_FALSE(Marked(Square::D5, smTarget));
    board->SetShowTargets(true);
    EXPECT_TRUE(Marked(Square::D5, smTarget));
    EXPECT_TRUE(Marked(Square::D7, smCaptureTarget));
    EXPECT_FALSE(Marked(Square::D8, smTarget));
}

// --- The promotion chooser ------------------------------------------------------------

class PromotionTest : public ClickToMoveTest {
protected:
    // The base SetUp has to run first because it creates the board. The pawn on B7 is one step
    // from promoting.
    void SetUp() override {
        ClickToMoveTest::SetUp();
        board->SetPosition(PositionWith({{Square::E1, 'K'}, {Square::H8, 'k'}, {Square::B7, 'P'}}));
        board->SetAnimateMoves(false);
        // The host asks the user for the user's own moves only.
        board->OnPromotion = [this](TObject*, Square, Square newSq, char& piece) {
            // piece is passed by reference and keeps its value when the user is not asked; the
            // move then ends with a queen, as the last test checks.
            asked = board->UserMovePlaying();
            if (asked) piece = board->ChoosePromotion(newSq);
        };
    }
    // Answers the chooser, once it runs, with `answer`.
    void Answer(std::function<void(TPromotionChooser&)> answer) {
        // The hook is called before the chooser handles input, so the answer goes through a zero
        // timer and runs from the event loop once the chooser is up. It is captured by value
        // because the hook outlives this call. With the chooser as the timer's context, nothing
        // runs if the chooser is destroyed first.
        board->OnPromotionChooserShowing = [answer](QWidget& w) {
            auto* chooser = static_cast<TPromotionChooser*>(&w);
            QTimer::singleShot(0, chooser, [chooser, answer] { answer(*chooser); });
        };
    }
    // Position of a lower-case letter in the chooser's own order: in "qrbn", 'n' gives 3, the
    // fourth cell.
    static int IndexOf(TPromotionChooser& c, char piece) {
        return int(std::string(c.Pieces()).find(piece));
    }
    bool asked = false;
};

// The expected pieces are upper case because the pawn is White's. Escape and a click outside do
// not take the move back: the pawn still promotes, to a queen.
TEST_F(PromotionTest, TheUserChoosesByMouseOrKeyboard) {
    struct Case {
        const char* name;
        std::function<void(TPromotionChooser&)> answer;
        char piece;
    };
    const Case cases[] = {
        {"a click on the knight",
         [](TPromotionChooser& c) {
             QTest::mouseClick(&c, Qt::LeftButton, {}, c.Cell(IndexOf(c, 'n')).center());
         },
         'N'},
        {"the letter R", [](TPromotionChooser& c) { QTest::keyClick(&c, Qt::Key_R); }, 'R'},
        {"arrows and Enter",
         [](TPromotionChooser& c) {
             // From the queen nearest the pawn, two down: the bishop.
             QTest::keyClick(&c, Qt::Key_Down);
             QTest::keyClick(&c, Qt::Key_Down);
             QTest::keyClick(&c, Qt::Key_Return);
         },
         'B'},
        {"Escape", [](TPromotionChooser& c) { QTest::keyClick(&c, Qt::Key_Escape); }, 'Q'},
        {"a click outside",
         [](TPromotionChooser& c) {
             // The point is in the chooser's coordinates and lies 40 pixels beyond its right edge.
             QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(c.width() + 40, 10));
             EXPECT_FALSE(c.isVisible());
             if (c.isVisible()) c.close(); // the test goes on to its other cases
         },
         'Q'},
    };
    for (const Case& c : cases) {
        board->SetPosition(PositionWith({{Square::E1, 'K'}, {Square::H8, 'k'}, {Square::B7, 'P'}}));
        // The promotion before this one passed the turn to Black, so White gets it back for the
        // next case.
        board->SetWhiteToMove(true);
        // Must be set before the click on B8, since that click opens the chooser and does not
        // return until it is answered.
        Answer(c.answer);
        Click(Square::B7);
        Click(Square::B8);
        EXPECT_TRUE(asked) << c.name;
        EXPECT_EQ(board->PieceAt(Square::B8), c.piece) << c.name;
    }
}

TEST_F(PromotionTest, TheChooserOpensOverTheSquareWithThePiecesInOrder) {
    // Set inside the answer. Without it the test would skip the checks there unnoticed if the
    // chooser never opened.
    bool seen = false;
    Answer([&](TPromotionChooser& c) {
        seen = true;
        // The queen on the pawn's square, the others towards the middle.
        EXPECT_EQ(std::string(c.Pieces()), "qrbn");
        // The chooser's top left corner is the square's: half a square left of and above the
        // centre. It is one square wide and four high, 40 by 160 with 40-pixel squares.
        EXPECT_EQ(c.mapToGlobal(QPoint(0, 0)),
                  board->mapToGlobal(board->Centre(Square::B8)) -
                      QPoint(board->SizeOfSquare() / 2, board->SizeOfSquare() / 2));
        EXPECT_EQ(c.size(), QSize(board->SizeOfSquare(), 4 * board->SizeOfSquare()));
        QTest::keyClick(&c, Qt::Key_N);
    });
    // By a drag this time.
    Press(Square::B7);
    MoveTo(Square::B8);
    Release(Square::B8);
    EXPECT_TRUE(seen);
    EXPECT_EQ(board->PieceAt(Square::B8), 'N');
}

TEST_F(PromotionTest, AMoveNotTheUsersDoesNotAsk) {
    bool shown = false;
    board->OnPromotionChooserShowing = [&](QWidget& w) {
        shown = true;
        // Closes a chooser that appears against expectation, so that the test fails on shown
        // instead of hanging.
        QTimer::singleShot(0, &w, [&w] { w.close(); });
    };
    ASSERT_TRUE(board->MakeMove(Square::B7, Square::B8));
    EXPECT_FALSE(asked);
    EXPECT_FALSE(shown);
    EXPECT_EQ(board->PieceAt(Square::B8), 'Q');
}

} // namespace
