// The window a player expects from the keyboard and the ear: moves typed into
// the field by the status line, refused moves said in words, the board turned
// at a key, and the sound asked for at each event.

#include "ShellFixture.h"

#include "GameSounds.h"
#include "RefusalText.h"
#include "SoundPlayer.h"
#include "StatusLine.h"
#include "TypedMoveField.h"
#include "uOptions.h"
#include "uOptionsBoardPage.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Records the sounds asked for, in order.
class TRecordingPlayer : public TSoundPlayer {
public:
    void Play(TSound sound) override { Played.push_back(sound); }
    void SetVolume(int percent) override { Volume = percent; }
    std::vector<TSound> Played;
    // Minus one lies outside the percentages, so a test can tell a volume that was set from none
    // at all.
    int Volume = -1;
};

// The window is opened with a recorder in place of the real sound player and with the focus on the
// board, where each test starts to type.
class KeyboardPlayTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        OpenQuietMainWindow();
        w->UseSoundPlayer(Sounds);
        w->activateWindow();
        // A widget reports hasFocus() only in the active window, and activation may come later
        // than the request, so the focus checks have to wait for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->sysChess->setFocus(Qt::TabFocusReason);
        Trace.clear();
    }
    QString Status() const { return w->lblStatus->Text(); }
    // Types text on the board as a player would: the first key opens the field.
    void Type(const QString& text) {
        // For "e4" the board gets the "e" and opens the field with it; the field then gets the "4"
        // and Return. A failed ASSERT here leaves only this helper, not the test that called it.
        QTest::keyClicks(w->sysChess, text.left(1));
        ASSERT_TRUE(w->edtTypedMove->isVisible());
        ASSERT_TRUE(w->edtTypedMove->hasFocus());
        QTest::keyClicks(w->edtTypedMove, text.mid(1));
        QTest::keyClick(w->edtTypedMove, Qt::Key_Return);
    }
    TRecordingPlayer Sounds;
};

// Moves of both sides are typed in turn, in SAN and once as the two squares ("g8f6"), to show that
// the field takes either form.
TEST_F(KeyboardPlayTest, TypedMovesPlayIncludingCastlingAndAnUnderPromotion) {
    Type("e4");
    EXPECT_EQ(w->sysChess->PieceAt(Sq("e4")), 'P');
    // An accepted move closes the field and hands the focus back, so that the next move can again
    // begin with a key on the board.
    EXPECT_FALSE(w->edtTypedMove->isVisible());
    EXPECT_TRUE(w->sysChess->hasFocus());
    Type("e5");
    Type("Nf3");
    Type("g8f6");
    Type("Bc4");
    Type("Bc5");
    Type("O-O");
    // Nf3 and Bc4 have cleared g1 and f1 by now. Both pieces are checked, since castling has to
    // move the rook as well as the king.
    EXPECT_EQ(w->sysChess->PieceAt(Sq("g1")), 'K');
    EXPECT_EQ(w->sysChess->PieceAt(Sq("f1")), 'R');
    // Capitals are White's pieces and small letters Black's; true gives White the move. The pawn
    // on b7 is one step from promotion.
    SetPosition("Ke1 Pb7 ka5", true);
    Type("b8=N");
    EXPECT_EQ(w->sysChess->PieceAt(Sq("b8")), 'N');
}

TEST_F(KeyboardPlayTest, ATypedEntryThatNamesNoMoveSaysWhyAndPlaysNothing) {
    struct Case {
        const char* Pieces;
        const char* Typed;
        const char* Said;
    };
    // The rows differ by what stands on the board. The knight on e2 is pinned to its king by the
    // rook on e7. With knights on b1 and g1 neither reaches d4, and the text speaks of "none of
    // your knights"; with a single knight it speaks of "the knight".
    const Case cases[] = {
        {"Ke1 Nb1 Nf1 ke8", "Nd2",
         "Ambiguous: knights on b1, f1 can go to d2; add the file or "
         "rank of the one you mean"},
        {"Ke1 Bf1 Pe2 Pg2 ke8", "Bc4", "Illegal: a piece stands in the bishop's way"},
        {"Ke1 Ne2 ke8 re7", "e2c3", "Illegal: your king would be in check"},
        {"Ke1 Nb1 Ng1 ke8", "Nd4", "Illegal: none of your knights can go to d4"},
        {"Ke1 Ng1 ke8", "Nd4", "Illegal: the knight does not move like that"},
        {"Ke1 ke8", "hello", "\"hello\" is no move: type it as Nf3, exd5, O-O, e8=Q or g1f3"},
    };
    for (const Case& c : cases) {
        SetPosition(c.Pieces, true);
        // Taken after the pieces are placed, to show that a refused entry leaves the position as
        // it was.
        const std::string before = w->sysChess->Position();
        w->sysChess->setFocus(Qt::TabFocusReason);
        Type(c.Typed);
        EXPECT_EQ(Status().toStdString(), c.Said) << c.Typed;
        EXPECT_EQ(w->sysChess->Position(), before) << c.Typed;
        // The field stays, its text picked for another try; Esc closes it.
        EXPECT_TRUE(w->edtTypedMove->isVisible()) << c.Typed;
        // The whole entry is selected, so typing again replaces it instead of adding to it.
        EXPECT_EQ(w->edtTypedMove->selectedText(), c.Typed);
        // The field must be closed before the next row, because Type() expects the first key on
        // the board to open it.
        QTest::keyClick(w->edtTypedMove, Qt::Key_Escape);
        EXPECT_FALSE(w->edtTypedMove->isVisible());
        EXPECT_TRUE(w->sysChess->hasFocus());
    }
}

TEST_F(KeyboardPlayTest, AWholeMoveByTheCursorAndTheReasonOfARefusedOne) {
    // The cursor starts on e2: up twice, Space, up twice... e4 by keys.
    QTest::keyClick(w->sysChess, Qt::Key_Space);
    // The pawn was picked up on e2; two steps up take the cursor over e3 to e4, where Return puts
    // it down.
    QTest::keyClick(w->sysChess, Qt::Key_Up);
    QTest::keyClick(w->sysChess, Qt::Key_Up);
    QTest::keyClick(w->sysChess, Qt::Key_Return);
    EXPECT_EQ(w->sysChess->PieceAt(Sq("e4")), 'P');
    // Black's pawn a step too far: why, without a box.
    QTest::keyClick(w->sysChess, Qt::Key_Up);
    // The cursor stayed on e4 after the move, so three steps up in all reach e7.
    QTest::keyClick(w->sysChess, Qt::Key_Up);
    QTest::keyClick(w->sysChess, Qt::Key_Up); // e7
    QTest::keyClick(w->sysChess, Qt::Key_Space);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(w->sysChess, Qt::Key_Down); // e3
    QTest::keyClick(w->sysChess, Qt::Key_Return);
    EXPECT_EQ(Status(), "Illegal: the pawn does not move like that");
    // The box for illegal moves is off unless the option is set, so the reason appears on the
    // status line alone.
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(w->sysChess->PieceAt(Sq("e7")), 'p');
}

// What Qt's accessibility hands a screen reader of the status line: each new
// text as it comes, and nothing when the text stays. (The offscreen platform
// has no accessibility bridge: the events are taken where they are handed on.)
TEST_F(KeyboardPlayTest, AScreenReaderHearsTheStatusLineChange) {
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(w->lblStatus);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::StatusBar);
    EXPECT_EQ(line->text(QAccessible::Name), QStringLiteral("White to move"));
    std::vector<QString> heard;
    // The name is read while the event is handled, so the list holds what a screen reader would be
    // given at that moment.
    w->lblStatus->TellAssistiveTechnology = [&heard](QAccessibleEvent& e) {
        ASSERT_EQ(e.type(), QAccessible::NameChanged);
        ASSERT_NE(e.accessibleInterface(), nullptr);
        heard.push_back(e.accessibleInterface()->text(QAccessible::Name));
    };
    Type("e4");
    Type("e5");
    // The king would go two squares up the file from e1, so this is refused, and the refusal must
    // be told like any other change of the line.
    Type("Ke3");
    // Setting the same text must not add a fourth entry to the list compared below.
    w->lblStatus->SetText(w->lblStatus->Text(), false); // the same words again
    const std::vector<QString> expected = {"Black to move", "White to move",
                                           "Illegal: the king does not move like that"};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(line->text(QAccessible::Name), Status());
}

// An outside engine's detail changes many times a move: the name follows it,
// but only a change of the main words is told.
TEST(StatusLineAccessible, TheEnginesDetailIsReadNotToldAtEachChange) {
    TStatusLine line;
    std::vector<QString> heard;
    line.TellAssistiveTechnology = [&heard](QAccessibleEvent& e) {
        heard.push_back(e.accessibleInterface()->text(QAccessible::Name));
    };
    TGameStatus thinking;
    thinking.WhiteToMove = false;
    thinking.Computer = TComputerActivity::Thinking;
    // The first call changes the main words and is told with "depth 3". The next two change only
    // the detail: they are not told, yet the name read afterwards already says "depth 5".
    line.Show(thinking, "fairy-max, depth 3");
    line.Show(thinking, "fairy-max, depth 4");
    line.Show(thinking, "fairy-max, depth 5");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&line)->text(QAccessible::Name),
              QStringLiteral("Computer thinking (Black) \u2014 fairy-max, depth 5"));
    // A status left at its defaults is White to move with no computer at work, so the main words
    // change and a second text is told.
    TGameStatus resting;
    line.Show(resting, {});
    const std::vector<QString> expected = {
        QStringLiteral("Computer thinking (Black) \u2014 fairy-max, depth 3"),
        QStringLiteral("White to move")};
    EXPECT_EQ(heard, expected);
}

TEST(RefusalTexts, EachKindIsSaidInWords) {
    struct Case {
        TRefusal Kind;
        char Piece;
        bool WhiteToMove;
        const char* Said;
    };
    // The same kind can be worded by the piece: Blocked speaks of the rook's way for 'R', but of
    // castling for 'K'. For NotYourTurn the side named comes from WhiteToMove, whatever the case
    // of the piece letter.
    const Case cases[] = {
        {TRefusal::KingWouldBeInCheck, 'N', true, "Illegal: your king would be in check"},
        {TRefusal::InCheck, 'B', true, "Illegal: your king is in check"},
        {TRefusal::NotLikeThat, 'B', true, "Illegal: the bishop does not move like that"},
        {TRefusal::NotLikeThat, 'n', false, "Illegal: the knight does not move like that"},
        {TRefusal::NotYourTurn, 'p', true, "Illegal: it is White's turn"},
        {TRefusal::NotYourTurn, 'P', false, "Illegal: it is Black's turn"},
        {TRefusal::Blocked, 'R', true, "Illegal: a piece stands in the rook's way"},
        {TRefusal::Blocked, 'K', true,
         "Illegal: to castle, the squares between king and rook must be empty"},
        {TRefusal::OwnPiece, 'Q', true, "Illegal: one of your own pieces stands on d2"},
        {TRefusal::NoPiece, ' ', true, "Illegal: there is no piece on e4"},
        {TRefusal::PawnCapturesOnly, 'P', true, "Illegal: a pawn moves diagonally only to take"},
        {TRefusal::PawnBlocked, 'P', true,
         "Illegal: a pawn cannot move onto or over a piece in front of it"},
        {TRefusal::CastleRightLost, 'K', true,
         "Illegal: no castling on that side any more (the king or that rook has moved)"},
        {TRefusal::CastleOutOfCheck, 'K', true, "Illegal: you cannot castle out of check"},
        {TRefusal::CastleThroughCheck, 'K', true,
         "Illegal: the king would cross or land on an attacked square"},
        {TRefusal::GameOver, 'P', true, "Illegal: the game is over"},
        {TRefusal::ComputerThinking, 'P', true, "Wait: the computer is choosing its move"},
        {TRefusal::OffBoard, 'P', true, "Put back: the piece was dropped off the board"},
    };
    for (const Case& c : cases) {
        TRefusalReason why;
        why.Kind = c.Kind;
        why.Piece = c.Piece;
        why.WhiteToMove = c.WhiteToMove;
        // The origin and the target differ, so the texts show which one they name: NoPiece says
        // e4, its origin, and OwnPiece says d2, its target.
        why.From = c.Kind == TRefusal::NoPiece ? Square::E4 : Square::E2;
        why.To = Square::D2;
        EXPECT_EQ(RefusalText(why), QString::fromUtf8(c.Said)) << c.Said;
    }
}

TEST_F(KeyboardPlayTest, TheBoardTurnsAtAKeyAndAButtonAndTheConfigurationKeepsIt) {
    EXPECT_FALSE(w->sysChess->WhiteOnTop());
    QTest::keyClick(w.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(w->sysChess->WhiteOnTop());
    EXPECT_TRUE(w->FOptions.WhiteOnTop);
    // The file is read while the window is still open, so the turned board must be saved at once
    // and not only on closing.
    QFile f(w->ConfigFileName());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("WhiteOnTop=1"));
    QTest::mouseClick(w->btnFlip, Qt::LeftButton);
    EXPECT_FALSE(w->sysChess->WhiteOnTop());
    // F alone off the board (on the board a letter starts a typed move).
    w->btnFlip->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->btnFlip, Qt::Key_F);
    EXPECT_TRUE(w->sysChess->WhiteOnTop());
    EXPECT_FALSE(w->edtTypedMove->isVisible());
}

TEST_F(KeyboardPlayTest, TheSoundAskedForAtEachEvent) {
    struct Case {
        const char* Pieces;
        bool White;
        const char* Moves;
        std::vector<TSound> Heard;
    };
    // One move asks for exactly one sound, that of its weightiest event: a capture is not also a
    // Move, and the mate by a1a8 is a GameEnd without a Check.
    const Case cases[] = {
        {"Ke1 Pe2 ke8", true, "e2e4", {TSound::Move}},
        {"Ke1 Pe4 ke8 pd5", true, "e4d5", {TSound::Capture}},
        {"Ke1 Rh1 ke8", true, "e1g1", {TSound::Castle}},
        {"Ke1 Ra1 kh5", true, "a1a5", {TSound::Check}},
        {"Kg6 Ra1 kg8", true, "a1a8", {TSound::GameEnd}},
    };
    w->sysChess->SetCastlingAllowed(CastleSet::All());
    for (const Case& c : cases) {
        SetPosition(c.Pieces, c.White);
        // The right to castle is given after the pieces are placed, as e1g1 in the third row
        // depends on it.
        w->sysChess->SetCastlingAllowed(CastleSet::All());
        // Whatever was asked for while the position was set up is dropped, so that only the move
        // is compared.
        Sounds.Played.clear();
        Play(c.Moves);
        EXPECT_EQ(Sounds.Played, c.Heard) << c.Moves;
    }
    // Switched off on the Board page: silence.
    w->FOptions.Sound = false;
    // Changing the option alone is not enough here; applying it carries the switch to the sounds.
    w->ApplyOptions();
    SetPosition("Ke1 Pe2 ke8", true);
    Sounds.Played.clear();
    Play("e2e4");
    EXPECT_TRUE(Sounds.Played.empty());
}

TEST(GameSoundsClock, TheLastTenSecondsTickOnceEach) {
    TRecordingPlayer player;
    TGameSounds sounds(player);
    // Milliseconds are rounded up to seconds: 10500 is 11 and silent, 10000 ticks for 10, and 9900
    // and 9400 are still 10. Then 8990 ticks for 9, 8500 is the same second, and 1 ticks for 1.
    // The seconds 8 to 2 that were jumped over are not made up for.
    for (int64_t ms : {12000, 10500, 10000, 9900, 9400, 8990, 8500, 1, 0})
        sounds.PlayerClock(true, ms, true);
    // 10 (at 10.0 and below), 9 (at 8.99 and below: rounded up), 1; none at 0.
    EXPECT_EQ(player.Played.size(), 3u);
    // Time given back ticks again; a clock that does not run is silent.
    sounds.PlayerClock(true, 15000, true);
    // 9000 is within the last ten seconds, but the third argument says that the clock is not
    // running, so the count stays at three.
    sounds.PlayerClock(true, 9000, false);
    EXPECT_EQ(player.Played.size(), 3u);
    sounds.PlayerClock(false, 5000, true);
    EXPECT_EQ(player.Played.back(), TSound::LowTime);
    EXPECT_EQ(player.Played.size(), 4u);
}

TEST_F(KeyboardPlayTest, TheBoardPageHoldsTheBoxAndTheSounds) {
    // The starting values matter: the click below toggles the box, so it has to begin unchecked to
    // end up set.
    EXPECT_FALSE(w->FOptions.IllegalMoveBox);
    EXPECT_TRUE(w->FOptions.Sound);
    // The dialog holds up the caller until it is closed, so its controls are worked from a timer
    // that fires once its event loop runs. With the dialog as the timer's context, the call is
    // dropped if the dialog goes first.
    w->OnOptionsShowing = [](TfrmOptions& d) {
        QTimer::singleShot(0, &d, [&d] {
            // The Board page must be the current one, since a mouse click is meant for a widget
            // that is visible.
            d.pcMain->setCurrentIndex(1);
            QTest::mouseClick(d.tsBoard->chkIllegalMoveBox, Qt::LeftButton);
            d.tsBoard->sldVolume->setValue(35);
            d.btnOK->click();
        });
    };
    // This returns only after the timer above has pressed OK, so the options can be checked
    // straight away.
    QTest::mouseClick(w->btnOptions, Qt::LeftButton);
    EXPECT_TRUE(w->FOptions.IllegalMoveBox);
    EXPECT_EQ(Sounds.Volume, 35);
    QFile f(w->ConfigFileName());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // The line end belongs to the search: without it "SoundVolume=35" would also match a longer
    // number such as 350.
    EXPECT_TRUE(text.contains("IllegalMoveBox=1\n"));
    EXPECT_TRUE(text.contains("SoundVolume=35\n"));
    // "SoundVolume=35" does not contain "Sound=", so this looks for the switch alone.
    EXPECT_FALSE(text.contains("Sound=")) << "left as it was, not written";
}

} // namespace
