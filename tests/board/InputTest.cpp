// Mouse and keyboard input: hit-testing, the drag protocol with its events,
// and the resize grip, driven by synthesized events.

#include "ViewTestSupport.h"

#include "EngineProbe.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The table runs from "None" at 0 through A8 at 1, row by row down to H1 at 64, and must keep the
// numbering of Ord. E2 is the fifth square of the seventh row: 6 × 8 + 5 = 53.
const char* Name(Square sq) {
    static const char* names[] = {
        "None", "A8", "B8", "C8", "D8", "E8", "F8", "G8", "H8", "A7", "B7", "C7", "D7",
        "E7",   "F7", "G7", "H7", "A6", "B6", "C6", "D6", "E6", "F6", "G6", "H6", "A5",
        "B5",   "C5", "D5", "E5", "F5", "G5", "H5", "A4", "B4", "C4", "D4", "E4", "F4",
        "G4",   "H4", "A3", "B3", "C3", "D3", "E3", "F3", "G3", "H3", "A2", "B2", "C2",
        "D2",   "E2", "F2", "G2", "H2", "A1", "B1", "C1", "D1", "E1", "F1", "G1", "H1"};
    return names[Ord(sq)];
}

// Fixture that leaves click-to-move at the board's own setting. Reported moves go into events with
// their squares, as in "Legal(E2,E4)", so one string comparison checks which events came, how
// often and in what order.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        board = std::make_unique<TViewBoard>();
        board->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(board.get()));
        // Comes before the handlers are set, so nothing that happens during the wait gets into
        // events.
        SettleEngine();
        board->OnIllegalMove = [this](TObject*, Square sq) {
            Log("Illegal(" + std::string(Name(sq)) + ")");
        };
        board->OnLegalMove = [this](TObject*, Square a, Square b) {
            Log("Legal(" + std::string(Name(a)) + "," + Name(b) + ")");
        };
        board->DragImage().OnMoved = [this](QPoint) { ++overlayMoves; };
    }
    void TearDown() override {
        // The board may already be gone, since one test destroys it itself.
        if (board) TEngineProbe::SetThinking(*board->FEngine, false);
        board.reset();
    }
    // Lets any search end, so nothing changes under a test.
    void SettleEngine() {
        // Waits at most 200 times 5 ms, about a second, and then goes on even if the engine still
        // thinks. The processEvents after it delivers what the search left in the queue.
        for (int i = 0; i < 200 && board->FEngine->Thinking(); ++i)
            QTest::qWait(5);
        QCoreApplication::processEvents();
    }
    void Log(const std::string& s) { events += (events.empty() ? "" : " ") + s; }

    void Press(QPoint at) { QTest::mousePress(board.get(), Qt::LeftButton, {}, at); }
    void MoveTo(QPoint at) { QTest::mouseMove(board.get(), at); }
    void Release(QPoint at) { QTest::mouseRelease(board.get(), Qt::LeftButton, {}, at); }
    // Press on one square, move through a point halfway and on to the other, release.
    void Drag(Square from, Square to) {
        const QPoint a = board->Centre(from), b = board->Centre(to);
        Press(a);
        // From E2 (204, 284) to E4 (204, 204) the halfway point is (204, 244), the centre of E3.
        // The stop gives the drag a step of its own before it reaches the target.
        MoveTo((a + b) / 2);
        MoveTo(b);
        Release(b);
    }
    // A move without any button (the grip's hover).
    void Hover(QPoint at) {
        // Built by hand to make sure that no button is reported as held; sendEvent delivers it
        // before returning.
        QMouseEvent e(QEvent::MouseMove, at, board->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(board.get(), &e);
    }
    // Either grab counts, so a false result proves that both the mouse and the keyboard have been
    // let go.
    bool Grabbed() const {
        return QWidget::mouseGrabber() == board.get() || QWidget::keyboardGrabber() == board.get();
    }

    std::unique_ptr<TViewBoard> board;
    std::string events;
    int overlayMoves = 0;
};

// The squares begin 24 pixels in and are 40 wide, so the first covers 24 to 63, the last ends at
// 343, and 344 is border. For (200, 300) the column is 176 / 40 = 4 and the row 276 / 40 = 6,
// which is E2, or D7 when turned.
TEST_F(InputTest, SquareAtInBothOrientations) {
    struct Case {
        int x, y;
        Square normal, turned;
    };
    const Case cases[] = {
        {24, 24, Square::A8, Square::H1},       {63, 63, Square::A8, Square::H1},
        {64, 24, Square::B8, Square::G1},       {304, 304, Square::H1, Square::A8},
        {343, 343, Square::H1, Square::A8},     {24, 304, Square::A1, Square::H8},
        {200, 300, Square::E2, Square::D7},     {23, 100, Square::None, Square::None},
        {344, 100, Square::None, Square::None}, {100, 23, Square::None, Square::None},
        {100, 344, Square::None, Square::None}, {-5, -5, Square::None, Square::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(board->SquareAt(c.x, c.y), c.normal) << c.x << "," << c.y;
    board->SetWhiteOnTop(true);
    for (const Case& c : cases)
        EXPECT_EQ(board->SquareAt(c.x, c.y), c.turned) << c.x << "," << c.y;
}

TEST_F(InputTest, DraggingE2ToE4PlaysTheMoveWithoutASlide) {
    const QPoint a = board->Centre(Square::E2), b = board->Centre(Square::E4);
    Press(a);
    EXPECT_TRUE(Grabbed());
    MoveTo((a + b) / 2);
    // Lifted: the square shows empty, the image follows the pointer.
    EXPECT_EQ(board->Pixel(a.x(), a.y()), Rgb(board->SquareColorLight()));
    EXPECT_TRUE(board->DragImage().Visible());
    // The piece image is 40 pixels wide, so taking off 20 each way centres it on the pointer.
    EXPECT_EQ(board->DragImage().Position(), (a + b) / 2 - QPoint(20, 20));
    MoveTo(b);
    ASSERT_EQ(QGuiApplication::overrideCursor()->shape(), board->DragCursor());
    // Taken just before the release, so that a slide after the drop would show up as many extra
    // steps.
    const int movesBeforeDrop = overlayMoves;
    Release(b);
    EXPECT_EQ(events, "Legal(E2,E4)");
    EXPECT_EQ(board->FDragFrom, Square::E2);
    EXPECT_EQ(board->FDragTo, Square::E4);
    EXPECT_EQ(board->PieceAt(Square::E4), 'P');
    // The release's own DragOver moves the image once; the move is not slid again.
    EXPECT_EQ(overlayMoves, movesBeforeDrop + 1);
    EXPECT_FALSE(board->DragImage().Visible());
    EXPECT_FALSE(Grabbed());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Fixes the order that hosts can rely on. Leave comes before the drop is judged, the move is
// reported between Drop and EndDrag, and MouseUp is last. A refused drop has no Drop event, names
// the square the piece came from and ends with a null target.
TEST_F(InputTest, EventsComeInProtocolOrder) {
    board->OnMouseDown = [this](TObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        Log("MouseDown");
    };
    board->OnMouseUp = [this](TObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        Log("MouseUp");
    };
    board->OnStartDrag = [this](TObject*) { Log("StartDrag"); };
    board->OnDragOver = [this](TObject*, TObject*, int, int, TDragState st, bool& accept) {
        // A state other than enter or move is logged as "Leave".
        Log(st == dsDragEnter ? "Enter" : st == dsDragMove ? "Over" : "Leave");
        accept = false; // the control's own test still decides
    };
    board->OnDragDrop = [this](TObject*, TObject*, int, int) { Log("Drop"); };
    board->OnEndDrag = [this](TObject*, TObject* target, int, int) {
        Log(target ? "EndDrag(dropped)" : "EndDrag(none)");
    };
    Drag(Square::E2, Square::E4);
    EXPECT_EQ(events, "MouseDown StartDrag Enter Over Leave Drop Legal(E2,E4) EndDrag(dropped) "
                      "MouseUp");
    events.clear();
    // Black's pawn, to a square it cannot reach.
    Drag(Square::D7, Square::D4);
    EXPECT_EQ(events, "MouseDown StartDrag Enter Over Leave Illegal(D7) EndDrag(none) MouseUp");
}

TEST_F(InputTest, TheSameDragWhileThinkingIsRefused) {
    const QImage before = board->Picture();
    TEngineProbe::SetThinking(*board->FEngine, true);
    Drag(Square::E2, Square::E4);
    // Cleared before the checks, so that the rest of the test runs with the engine in its normal
    // state.
    TEngineProbe::SetThinking(*board->FEngine, false);
    EXPECT_EQ(events, "Illegal(E2)");
    EXPECT_EQ(board->PieceAt(Square::E2), 'P');
    EXPECT_EQ(board->Picture(), before);
}

// A press that never becomes a drag counts as an illegal move here, unlike a drag that returns to
// its own square, which ends silently.
TEST_F(InputTest, PressAndReleaseWithoutMovingPutsThePieceBack) {
    const QImage before = board->Picture();
    const QPoint e2 = board->Centre(Square::E2);
    Press(e2);
    Release(e2);
    EXPECT_EQ(events, "Illegal(E2)");
    EXPECT_EQ(board->Picture(), before);
    EXPECT_FALSE(Grabbed());
}

TEST_F(InputTest, ReleaseBeforeTheDragDistanceCancels) {
    const QPoint e2 = board->Centre(Square::E2);
    Press(e2);
    // One pixel is too short to start a drag, so the release finds nothing to drop and puts the
    // piece back.
    MoveTo(e2 + QPoint(1, 0));
    EXPECT_FALSE(board->DragImage().Dragging());
    Release(e2 + QPoint(1, 0));
    EXPECT_EQ(events, "Illegal(E2)");
}

// Escape itself reports the cancelled move and frees the grabs while the button is still down. The
// later release over E4, a legal target, must neither play the move nor report a second time.
TEST_F(InputTest, EscapeCancelsTheDrag) {
    const QImage before = board->Picture();
    const QPoint e2 = board->Centre(Square::E2), e4 = board->Centre(Square::E4);
    Press(e2);
    MoveTo(e4);
    ASSERT_TRUE(board->DragImage().Visible());
    QTest::keyClick(board.get(), Qt::Key_Escape);
    EXPECT_EQ(events, "Illegal(E2)");
    EXPECT_FALSE(board->DragImage().Visible());
    EXPECT_FALSE(Grabbed());
    EXPECT_EQ(board->Picture(), before);
    // The release that follows is only a release.
    Release(e4);
    EXPECT_EQ(events, "Illegal(E2)");
    EXPECT_EQ(board->PieceAt(Square::E2), 'P');
}

TEST_F(InputTest, DropOnItsOwnSquarePutsThePieceBackSilently) {
    const QImage before = board->Picture();
    const QPoint e2 = board->Centre(Square::E2);
    Press(e2);
    MoveTo(board->Centre(Square::E3));
    MoveTo(e2);
    Release(e2);
    EXPECT_EQ(events, "");
    EXPECT_EQ(board->Picture(), before);
    // The drop was judged and its square stored, although no move came of it.
    EXPECT_EQ(board->FDragTo, Square::E2);
}

TEST_F(InputTest, DropsOutsideTheBoardOrTheControlCancel) {
    // A point in the left border, one to the right of the 368-pixel control and one above and left
    // of it. Each drag first enters E3, so a real drag is under way when the pointer leaves.
    for (QPoint outside : {QPoint(10, 200), QPoint(500, 200), QPoint(-40, -40)}) {
        events.clear();
        const QPoint e2 = board->Centre(Square::E2);
        Press(e2);
        MoveTo(board->Centre(Square::E3));
        MoveTo(outside);
        Release(outside);
        EXPECT_EQ(events, "Illegal(E2)") << outside.x() << "," << outside.y();
        EXPECT_EQ(board->PieceAt(Square::E2), 'P');
    }
    // The override cursor is a stack shared by the whole application; one drag that failed to
    // restore its entry would be seen here.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(InputTest, PressOnAnEmptySquareOrTheBorderStartsNoDrag) {
    // A marker value: a press that picks up nothing must leave the field alone, so A1 has to be
    // there at the end.
    board->FDragFrom = Square::A1;
    for (QPoint at : {board->Centre(Square::E4), QPoint(10, 10)}) {
        Press(at);
        EXPECT_FALSE(Grabbed());
        MoveTo(board->Centre(Square::E5));
        Release(board->Centre(Square::E5));
    }
    EXPECT_EQ(events, "");
    EXPECT_EQ(board->FDragFrom, Square::A1);
}

// The pawn on E2 cannot reach E5 but can reach E3, so the cursor has to change both ways within
// one drag. Beyond the control it is the forbidden cursor again.
TEST_F(InputTest, CursorShowsWhetherTheSquareAccepts) {
    const QPoint e2 = board->Centre(Square::E2);
    Press(e2);
    MoveTo(board->Centre(Square::E5));
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    MoveTo(board->Centre(Square::E3));
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), board->DragCursor());
    MoveTo(QPoint(500, 10));
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    Release(QPoint(500, 10));
}

// The slide of another piece takes away the drag image but not the drag: the next mouse move shows
// the image again and the drop still plays. AnimateMove plays no move itself, so it is still
// White's turn.
TEST_F(InputTest, ASlideDuringADragEndsTheDragImage) {
    const QPoint e2 = board->Centre(Square::E2);
    Press(e2);
    MoveTo(board->Centre(Square::E3));
    ASSERT_TRUE(board->DragImage().Dragging());
    const int moves = overlayMoves;
    board->AnimateMove(Square::E7, Square::E5, 0);
    EXPECT_EQ(overlayMoves, moves);
    EXPECT_FALSE(board->DragImage().Dragging());
    EXPECT_FALSE(board->DragImage().Visible());
    // The next move over the board lifts the piece again.
    MoveTo(board->Centre(Square::E4));
    EXPECT_TRUE(board->DragImage().Visible());
    Release(board->Centre(Square::E4));
    EXPECT_EQ(events, "Legal(E2,E4)");
}

TEST_F(InputTest, ClickWithoutAPieceIsAClick) {
    int clicks = 0;
    board->OnClick = [&](TObject*) { ++clicks; };
    QTest::mouseClick(board.get(), Qt::LeftButton, {}, board->Centre(Square::E4));
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, GripCursorWithinTheLastTenPixels) {
    board->SetResizable(true);
    struct Case {
        QPoint at;
        bool grip;
    };
    // The control is 368 wide and high, so the grip begins at 358 and both coordinates must reach
    // it: (357, 360) fails by x, (360, 357) by y.
    const Case cases[] = {{{358, 358}, true},  {{368, 368}, true},  {{363, 360}, true},
                          {{357, 360}, false}, {{360, 357}, false}, {{200, 200}, false}};
    for (const Case& c : cases) {
        Hover(c.at);
        EXPECT_EQ(board->cursor().shape(), c.grip ? Qt::SizeFDiagCursor : Qt::ArrowCursor)
            << c.at.x() << "," << c.at.y();
    }
    board->SetResizable(false);
    Hover(QPoint(360, 360));
    EXPECT_EQ(board->cursor().shape(), Qt::ArrowCursor);
}

// Records the widths the control is given, before any paint makes it square.
class ResizeLog : public QObject {
public:
    std::vector<int> widths;
    // Only looks on: returning false lets the board handle the event as usual.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize)
            widths.push_back(static_cast<QResizeEvent*>(e)->size().width());
        return false;
    }
};

TEST_F(InputTest, GripDragSetsTheWidthWithinItsLimits) {
    board->SetResizable(true);
    ResizeLog log;
    // The log is destroyed before the board, and Qt then drops the filter by itself.
    board->installEventFilter(&log);
    struct Case {
        QPoint to;
        int width;
    };
    // The width follows the pointer's x and is held between 100 and 1000, so 50 gives 100 and 2000
    // gives 1000. The y has no say: (300, 250) gives 300.
    for (const Case& c : {Case{{300, 250}, 300}, Case{{50, 50}, 100}, Case{{2000, 10}, 1000}}) {
        const QPoint grip(board->width() - 5, board->height() - 5);
        QTest::mousePress(board.get(), Qt::LeftButton, {}, grip);
        // Cleared after the press, so the first entry is the width set by the mouse move and not
        // one corrected by a later paint.
        log.widths.clear();
        MoveTo(c.to);
        ASSERT_FALSE(log.widths.empty()) << c.to.x() << "," << c.to.y();
        EXPECT_EQ(log.widths.front(), c.width) << c.to.x() << "," << c.to.y();
        QTest::mouseRelease(board.get(), Qt::LeftButton, {}, c.to);
        // The paint that follows makes it square again, in whole squares.
        QCoreApplication::processEvents();
        EXPECT_EQ(board->width(), board->height());
        // Two borders of 24 and eight equal squares. A width of 300 cannot stay, since 300 - 48 =
        // 252 is not a multiple of 8.
        EXPECT_EQ(board->width(), 8 * board->SizeOfSquare() + 48);
    }
    // A move with the button held that reaches the grip starts the resize too.
    QTest::mousePress(board.get(), Qt::LeftButton, {}, QPoint(100, 10));
    // This move only brings the pointer onto the grip; the next one does the resize that is
    // checked, which is why the log is cleared in between.
    MoveTo(QPoint(board->width() - 2, board->height() - 2));
    log.widths.clear();
    MoveTo(QPoint(450, 450));
    ASSERT_FALSE(log.widths.empty());
    EXPECT_EQ(log.widths.front(), 450);
    QTest::mouseRelease(board.get(), Qt::LeftButton, {}, QPoint(450, 450));
    // After the release, moving does not resize any more.
    log.widths.clear();
    Hover(QPoint(700, 700));
    EXPECT_TRUE(log.widths.empty());
    EXPECT_EQ(events, "");
}

TEST_F(InputTest, HidingTheControlCancels) {
    Press(board->Centre(Square::E2));
    MoveTo(board->Centre(Square::E4));
    board->hide();
    EXPECT_EQ(events, "Illegal(E2)");
    EXPECT_FALSE(Grabbed());
    EXPECT_FALSE(board->DragImage().Visible());
}

TEST_F(InputTest, LosingTheFocusCancels) {
    // The board must really be the active window first, or there would be no focus to lose.
    board->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(board.get()));
    Press(board->Centre(Square::E2));
    MoveTo(board->Centre(Square::E4));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // The control hears of it through the event loop.
    for (int i = 0; i < 100 && events.empty(); ++i)
        QTest::qWait(10);
    EXPECT_EQ(events, "Illegal(E2)");
    EXPECT_FALSE(board->DragImage().Visible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A press that comes in while the drop is being judged waits its turn, and
// does not pick up another piece under the drop.
TEST_F(InputTest, InputDuringTheDropWaitsItsTurn) {
    const QPoint e2 = board->Centre(Square::E2), e4 = board->Centre(Square::E4);
    const QPoint d2 = board->Centre(Square::D2);
    Press(e2);
    MoveTo(e4);
    // Posted, not sent: the event waits in the queue, which owns it, until something runs the
    // event loop. It is queued before the release so that it is already there if the drop
    // processes events.
    QCoreApplication::postEvent(board.get(), new QMouseEvent(QEvent::MouseButtonPress, d2,
                                                             board->mapToGlobal(d2), Qt::LeftButton,
                                                             Qt::LeftButton, Qt::NoModifier));
    Release(e4);
    EXPECT_EQ(events, "Legal(E2,E4)");
    EXPECT_EQ(board->PieceAt(Square::E4), 'P');
    // The waiting press comes after the drop: it picks up the D2 pawn.
    for (int i = 0; i < 200 && !Grabbed(); ++i)
        QTest::qWait(5);
    EXPECT_EQ(board->FDragFrom, Square::D2);
    EXPECT_TRUE(Grabbed());
    // A press and release without a move, hence the illegal report for D2.
    Release(d2);
    EXPECT_EQ(events, "Legal(E2,E4) Illegal(D2)");
}

TEST_F(InputTest, NoPickUpWhileAMoveIsBeingPlayed) {
    // Starts as true so that the test also fails if the handler never runs.
    bool grabbedDuringMove = true;
    // Replaces the fixture's handler, so no "Legal" is logged. An empty events string then shows
    // that the press and release inside the handler reported nothing.
    board->OnLegalMove = [&](TObject*, Square, Square) {
        Press(board->Centre(Square::D2));
        grabbedDuringMove = Grabbed();
        Release(board->Centre(Square::D2));
    };
    board->SetAnimateMoves(false);
    ASSERT_TRUE(board->MakeMove(Square::E2, Square::E4));
    EXPECT_FALSE(grabbedDuringMove);
    EXPECT_EQ(events, "");
}

// The legality that held while dragging is checked again after OnDragDrop, so the handler can
// still make the move fail. The equal pictures show that the pawn is drawn on E2 again.
TEST_F(InputTest, ADropRefusedAtTheLastMomentPutsThePieceBack) {
    const QImage before = board->Picture();
    // The host's drop handler changes the turn: the move is refused after the
    // drop was accepted, and the lifted pawn must come back.
    board->OnDragDrop = [&](TObject*, TObject*, int, int) { board->SetWhiteToMove(false); };
    Drag(Square::E2, Square::E4);
    EXPECT_EQ(events, "Illegal(E2)");
    EXPECT_EQ(board->Picture(), before);
}

// The override cursor belongs to the application and would outlive the board, so destroying the
// board in the middle of a drag has to restore it.
TEST_F(InputTest, AControlDestroyedMidDragGivesTheCursorBack) {
    Press(board->Centre(Square::E2));
    MoveTo(board->Centre(Square::E4));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    board.reset();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
