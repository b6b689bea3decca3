// Playing from the keyboard, the reasons of refused moves and what assistive
// technology reads of the board, driven by synthesized key and mouse events.

#include "ViewTestSupport.h"

#include "EngineProbe.h"
#include "PromotionChooser.h"

#include <QAccessible>
#include <QAction>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Gives each test a shown board that holds the keyboard focus, with its callbacks recording into
// events and reasons. The two lists are kept apart because a refusal may give a reason without an
// illegal move being reported.
class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        board = std::make_unique<TViewBoard>();
        board->SetClickToMove(true);
        board->SetShowTargets(true);
        board->SetAnimateMoves(false);
        board->show();
        // Keyboard focus takes effect in an active window, so both waits come before the focus is
        // set.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(board.get()));
        board->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(board.get()));
        // As Tab brings it.
        board->clearFocus();
        // Showing the board may already have focused it, and setFocus on a focused widget sends no
        // new focus event; cleared first, the board gets one with the Tab reason.
        board->setFocus(Qt::TabFocusReason);
        board->OnIllegalMove = [this](TObject*, Square) { events.push_back("Illegal"); };
        board->OnLegalMove = [this](TObject*, Square, Square) { events.push_back("Legal"); };
        board->OnMoveRefused = [this](TObject*, const TRefusalReason& why) {
            reasons.push_back(why);
        };
        board->OnPromotion = [this](TObject*, Square, Square newSq, char& piece) {
            // The chooser opens just for moves the user plays; for a move made by the program the
            // piece stays as it was passed in.
            if (board->UserMovePlaying()) piece = board->ChoosePromotion(newSq);
        };
    }
    void TearDown() override {
        if (board) TEngineProbe::SetThinking(*board->FEngine, false);
        board.reset();
    }
    // Sends whole clicks, a press and a release each time, straight to the board.
    void Key(Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(board.get(), key);
    }
    // MarksOn gives a set of bits, so a square may carry other marks as well and still count.
    bool Marked(Square sq, TSquareMark m) const { return (board->MarksOn(sq) & m) != 0; }

    std::unique_ptr<TViewBoard> board;
    std::vector<std::string> events;
    std::vector<TRefusalReason> reasons;
};

TEST_F(KeyboardTest, TheCursorShowsWithTheFocusAndWalksWithTheArrows) {
    ASSERT_TRUE(board->hasFocus());
    EXPECT_EQ(board->KeyCursor(), Square::E2);
    EXPECT_TRUE(Marked(Square::E2, smCursor));
    const QImage before = board->Picture();
    Key(Qt::Key_Right);
    Key(Qt::Key_Up, 2);
    // From e2 one step right is f2, and two steps up from there is f4.
    EXPECT_EQ(board->KeyCursor(), Square::F4);
    EXPECT_TRUE(Marked(Square::F4, smCursor));
    EXPECT_FALSE(Marked(Square::E2, smCursor));
    EXPECT_NE(board->Picture(), before);
    // At the edge it stays.
    Key(Qt::Key_Right, 5);
    // Two of the five steps reach the h-file; the other three must neither wrap round nor leave
    // the board.
    EXPECT_EQ(board->KeyCursor(), Square::H4);
    // Turned round, the arrows walk the way they point on screen.
    board->SetWhiteOnTop(true);
    Key(Qt::Key_Left);
    Key(Qt::Key_Down);
    // With White on top the h-file is at the left edge, so Left stays on h4, and Down leads
    // towards Black's side, to h5.
    EXPECT_EQ(board->KeyCursor(), Square::H5);
    // Without the focus the cursor is not shown, nor after a click.
    board->clearFocus();
    EXPECT_FALSE(Marked(Square::H5, smCursor));
    board->setFocus(Qt::TabFocusReason);
    // The cursor's square outlives the loss of focus; just its mark goes and comes back.
    EXPECT_TRUE(Marked(Square::H5, smCursor));
    QTest::mouseClick(board.get(), Qt::LeftButton, {}, board->Centre(Square::C3));
    EXPECT_FALSE(Marked(Square::H5, smCursor));
    EXPECT_FALSE(Marked(Square::C3, smCursor));
    // The next arrow shows it where the click was.
    Key(Qt::Key_Up);
    // This first arrow after a click reveals the cursor without moving it: the mark is on c3, not
    // c4.
    EXPECT_TRUE(Marked(Square::C3, smCursor));
}

TEST_F(KeyboardTest, EnterPicksAndDropsWithTheMarksOfAClick) {
    // Space picks up here and Return drops below; either key does both jobs.
    Key(Qt::Key_Space);
    EXPECT_EQ(board->Selected(), Square::E2);
    EXPECT_TRUE(Marked(Square::E4, smTarget));
    Key(Qt::Key_Up, 2);
    Key(Qt::Key_Return);
    EXPECT_EQ(events, std::vector<std::string>{"Legal"});
    EXPECT_EQ(board->PieceAt(Square::E4), 'P');
    EXPECT_EQ(board->PieceAt(Square::E2), ' ');
    EXPECT_EQ(board->Selected(), Square::None);
    EXPECT_TRUE(reasons.empty());
}

TEST_F(KeyboardTest, CastlingAndAnUnderPromotionByKeys) {
    board->SetPosition(
        PositionWith({{Square::E1, 'K'}, {Square::H1, 'R'}, {Square::A8, 'k'}, {Square::B7, 'P'}}));
    board->SetWhiteToMove(true);
    // Grants the one right this test needs, after the position and the side to move are set.
    board->SetCastlingAllowed(CastleSet{CastleSet::Bit(CanStillCastle::WhiteKingSide)});
    board->SetKeyCursor(Square::E1);
    Key(Qt::Key_Return);
    Key(Qt::Key_Right, 2);
    // The king was picked up on e1 and the cursor is now on g1, so this drop is the castling move,
    // and the rook must go from h1 to f1 with it.
    Key(Qt::Key_Return);
    EXPECT_EQ(board->PieceAt(Square::G1), 'K');
    EXPECT_EQ(board->PieceAt(Square::F1), 'R');
    // Black's king steps aside, then the pawn becomes a knight through the chooser's keys.
    ASSERT_TRUE(board->MakeMove(Square::A8, Square::A7));
    // The choice is made inside the promotion callback, before the drop's key click returns, so
    // the N has to be queued beforehand for the chooser's own event handling. With the chooser as
    // context, the timer is dropped if the widget goes first.
    board->OnPromotionChooserShowing = [](QWidget& w) {
        QTimer::singleShot(0, &w, [&w] { QTest::keyClick(&w, Qt::Key_N); });
    };
    board->SetKeyCursor(Square::B7);
    Key(Qt::Key_Enter);
    Key(Qt::Key_Up);
    Key(Qt::Key_Space);
    EXPECT_EQ(board->PieceAt(Square::B8), 'N');
}

TEST_F(KeyboardTest, AKeyDropThatIsRefusedSaysWhyAndKeepsThePiece) {
    board->SetKeyCursor(Square::G1);
    Key(Qt::Key_Space);
    Key(Qt::Key_Up, 2);
    Key(Qt::Key_Return); // g3: no knight's move
    // Fatal on a wrong count, because the next lines index into the list.
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_EQ(reasons[0].Kind, TRefusal::NotLikeThat);
    EXPECT_EQ(reasons[0].Piece, 'N');
    EXPECT_EQ(events, std::vector<std::string>{"Illegal"});
    // The refused piece stays picked up, so another square could be tried; Escape below lets go of
    // it before the next pick.
    EXPECT_EQ(board->Selected(), Square::G1);
    EXPECT_EQ(board->PieceAt(Square::G1), 'N');
    // A piece of the side not to move: why, and no move was tried.
    Key(Qt::Key_Escape);
    board->SetKeyCursor(Square::E7);
    Key(Qt::Key_Space);
    // The refusal comes at the pick already: there is a second reason, but events keeps its single
    // entry.
    ASSERT_EQ(reasons.size(), 2u);
    EXPECT_EQ(reasons[1].Kind, TRefusal::NotYourTurn);
    EXPECT_EQ(events.size(), 1u);
}

// Drops the mouse refuses, and the reason each gets.
TEST_F(KeyboardTest, RefusedDropsCarryTheirReason) {
    struct Case {
        const char* Name;
        std::string Position;
        Square From, To;
        TRefusal Kind;
    };
    const std::string start = StartPosition;
    // In the last case the knight on e2 stands between its king on e1 and the rook on e8, so a
    // jump to c3, otherwise a proper knight's move, would open the file.
    const Case cases[] = {
        {"the bishop's way is blocked", start, Square::F1, Square::C4, TRefusal::Blocked},
        {"a knight that does not move so", start, Square::G1, Square::G3, TRefusal::NotLikeThat},
        {"Black's piece on White's turn", start, Square::E7, Square::E5, TRefusal::NotYourTurn},
        {"a pinned knight",
         PositionWith({{Square::E1, 'K'}, {Square::E2, 'N'}, {Square::E8, 'r'}, {Square::A8, 'k'}}),
         Square::E2, Square::C3, TRefusal::KingWouldBeInCheck},
    };
    for (const Case& c : cases) {
        board->SetPosition(c.Position);
        // Set for each case, so that "Black's piece on White's turn" does not depend on what came
        // before.
        board->SetWhiteToMove(true);
        reasons.clear();
        events.clear();
        QTest::mousePress(board.get(), Qt::LeftButton, {}, board->Centre(c.From));
        // A short move near the source comes first, so the board sees a drag begin there before
        // the pointer jumps to the target.
        QTest::mouseMove(board.get(), board->Centre(c.From) + QPoint(8, 8));
        QTest::mouseMove(board.get(), board->Centre(c.To));
        QTest::mouseRelease(board.get(), Qt::LeftButton, {}, board->Centre(c.To));
        ASSERT_EQ(reasons.size(), 1u) << c.Name;
        EXPECT_EQ(reasons[0].Kind, c.Kind) << c.Name;
        EXPECT_EQ(board->LastRefusal(), reasons[0]) << c.Name;
        // The event the host had before still fires.
        EXPECT_EQ(events, std::vector<std::string>{"Illegal"}) << c.Name;
        // Ord counts from 1 and the position string from 0: h1 is Ord 64 and index 63. The piece
        // must be back on its square.
        EXPECT_EQ(board->PieceAt(c.From), c.Position[Ord(c.From) - 1]) << c.Name;
    }
}

TEST_F(KeyboardTest, ALetterStartsATypedMoveBeforeTheWindowsShortcut) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* inWindow = new TViewBoard;
    // The layout hands the board to the window as a child, and the window deletes it.
    layout->addWidget(inWindow);
    int shortcuts = 0;
    auto* action = new QAction(&window);
    action->setShortcut(QKeySequence(Qt::Key_N));
    // A window shortcut fires whichever widget in the window has the focus, so N would normally go
    // to the action. Qt first offers the key to the focused widget, which can claim it.
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, [&shortcuts] { ++shortcuts; });
    window.addAction(action);
    QString typed;
    inWindow->OnTypeMove = [&typed](TObject*, const QString& text) { typed += text; };
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    inWindow->setFocus();
    ASSERT_TRUE(inWindow->hasFocus());
    QTest::keyClicks(inWindow, QStringLiteral("Nf3"));
    // Had the shortcut won, the N would be missing here and the counter would stand at 1.
    EXPECT_EQ(typed, QStringLiteral("Nf3"));
    EXPECT_EQ(shortcuts, 0);
}

QString AccessibleText(QWidget* w, QAccessible::Text t) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    // A widget without an accessible interface reads as an empty string, so a comparison fails
    // instead of crashing.
    return a ? a->text(t) : QString();
}

// Read through the interface Qt's accessibility hands a screen reader. (The
// offscreen platform has no accessibility bridge, so the change events
// themselves are not seen here.)
TEST_F(KeyboardTest, AssistiveTechnologyReadsTheSquareAndTheMoves) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(board.get());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Client);
    EXPECT_EQ(AccessibleText(board.get(), QAccessible::Name), QStringLiteral("e2, white pawn"));
    Key(Qt::Key_Up, 2);
    EXPECT_EQ(AccessibleText(board.get(), QAccessible::Name), QStringLiteral("e4, empty"));
    // With no move played yet, the description falls back to the cursor's square.
    EXPECT_EQ(AccessibleText(board.get(), QAccessible::Description), QStringLiteral("e4, empty"));
    ASSERT_TRUE(board->EnterMove(Square::G1, Square::F3));
    ASSERT_TRUE(board->EnterMove(Square::G8, Square::F6));
    EXPECT_EQ(AccessibleText(board.get(), QAccessible::Description),
              QStringLiteral("Black played knight f6"));
    ASSERT_TRUE(board->EnterMove(Square::E2, Square::E4));
    ASSERT_TRUE(board->EnterMove(Square::F6, Square::E4));
    EXPECT_EQ(AccessibleText(board.get(), QAccessible::Description),
              QStringLiteral("Black played knight e4, takes pawn"));
    // The cursor has been on e4 since the two Up keys, so the name changes with the moves alone:
    // empty, then White's pawn, then the knight that takes it.
    EXPECT_EQ(AccessibleText(board.get(), QAccessible::Name), QStringLiteral("e4, black knight"));
    board->clearFocus();
    // Without the focus there is no cursor square to read, and the name is that of the whole
    // board.
    EXPECT_EQ(AccessibleText(board.get(), QAccessible::Name), QStringLiteral("Chess board"));
}

TEST(BoardDescriptions, CastlingPromotionAndMateAreTold) {
    TViewBoard board;
    // The records are filled in by hand, so the wording is tested without playing the moves. The
    // letter's case gives the side: 'k' is told as Black, 'P' as White.
    TMoveRecord castle;
    castle.Moved = 'k';
    castle.From = Square::E8;
    castle.To = Square::C8;
    castle.RookFrom = Square::A8;
    castle.RookTo = Square::D8;
    castle.Check = true;
    EXPECT_EQ(board.MoveDescription(castle), QStringLiteral("Black castled queen side, check"));
    TMoveRecord promote;
    promote.Moved = 'P';
    promote.From = Square::B7;
    promote.To = Square::A8;
    promote.Captured = 'r';
    promote.PromotedTo = 'N';
    promote.Mate = true;
    // The parts come in a fixed order: piece and target square, capture, promotion, then mate. The
    // piece is still called a pawn although it ends as a knight.
    EXPECT_EQ(board.MoveDescription(promote),
              QStringLiteral("White played pawn a8, takes rook, becomes knight, checkmate"));
}

} // namespace
