// Playing in the main window: the status line and the busy pointer, the
// computer going on after a dialog that held it, the toolbar's keys, the
// promotion chooser for the user's own moves, and the "Board" options.

#include "ShellFixture.h"

#include "FullScreenButton.h"
#include "PromotionChooser.h"
#include "StatusLine.h"
#include "uOptions.h"
#include "uOptionsBoardPage.h"
#include "uSkin.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

class PlayTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        OpenMainWindow();
        w->sysChess->SetAnimateMoves(false);
        Trace.clear();
    }
    QString Status() const { return w->findChild<TStatusLine*>("lblStatus")->Text(); }
    TComputerState Computer() const { return w->sysChess->ComputerState(); }
    void ClickSquare(const char* name) {
        // The normal orientation: A8 top-left.
        const int s = w->sysChess->SizeOfSquare();
        const Square sq = Sq(name);
        const int c = (Ord(sq) - 1) % 8, r = (Ord(sq) - 1) / 8;
        const int x = w->sysChess->SizeOfBorder() + c * s + s / 2;
        const int y = w->sysChess->SizeOfBorder() + r * s + s / 2;
        QTest::mouseClick(w->sysChess, Qt::LeftButton, {}, QPoint(x, y));
    }
    // The next promotion chooser picks `piece` with the mouse once it is
    // open, after `seen` has looked at the window with it.
    void ChooseOnOpen(char piece, const std::function<void()>& seen = {}) {
        w->sysChess->OnPromotionChooserShowing = [piece, seen](QWidget& chooser) {
            if (seen) seen();
            auto* c = static_cast<TPromotionChooser*>(&chooser);
            QTimer::singleShot(0, c, [c, piece] {
                const int cell = int(std::string(c->Pieces()).find(piece));
                QTest::mouseClick(c, Qt::LeftButton, {}, c->Cell(cell).center());
            });
        };
    }
    // The computer plays Black at depth 1; the user plays White.
    void UserAgainstComputer() {
        w->sysChess->SetSearchDepth(1);
        w->sysChess->SetComputerPlaysWhite(false);
        w->sysChess->SetComputerPlaysBlack(true);
    }
};

TEST_F(PlayTest, TheStatusLineSaysWhoseTurnAndWhatTheComputerDoes) {
    UserAgainstComputer();
    EXPECT_EQ(Status(), "White to move");
    EXPECT_EQ(w->sysChess->cursor().shape(), Qt::ArrowCursor);
    // While the computer thinks: its side, the busy pointer over the
    // board and nowhere else; an outside engine's detail follows.
    w->sysChess->SetSearchDepth(8);
    // The first click picks up the pawn and the second puts it down, which gives Black the turn.
    // At depth 8 the reply is still being searched for when the next lines read the state.
    ClickSquare("e2");
    ClickSquare("e4");
    ASSERT_EQ(Computer(), TComputerState::Thinking);
    EXPECT_EQ(Status(), "Computer thinking (Black)");
    EXPECT_EQ(w->sysChess->cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(w->btnStopThinking->cursor().shape(), Qt::ArrowCursor);
    w->SetThinkingDetail("Engine depth 12 +0.31");
    EXPECT_EQ(Status(), "Computer thinking (Black) \u2014 Engine depth 12 +0.31");
    // Stopped at its turn: held, until "Move"; the detail is gone.
    QTest::mouseClick(w->btnStopThinking, Qt::LeftButton);
    EXPECT_EQ(Status(), "Computer paused \u2014 press Move");
    EXPECT_EQ(w->sysChess->cursor().shape(), Qt::ArrowCursor);
    // Back to a shallow search before "Move" starts it again, so that Black's reply comes well
    // within the ten seconds allowed below.
    w->sysChess->SetSearchDepth(1);
    QTest::mouseClick(w->btnThink, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return w->sysChess->WhiteToMove(); }, 10000));
    EXPECT_EQ(Status(), "White to move");
    EXPECT_EQ(w->sysChess->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(PlayTest, TheStatusLineHasRoomForItsTextsInTheSkinsColours) {
    auto* line = w->findChild<TStatusLine*>("lblStatus");
    // Each shown whole: in the window's font, or at most a little smaller.
    for (const char* text : {"Computer paused \u2014 press Move", "Computer thinking (Black)",
                             "Black to move, in check", "Check mate: White wins"}) {
        // A separate label of the same font and size tries out each text, so the window's own line
        // stays as it is.
        TStatusLine probe;
        probe.setFont(line->font());
        probe.resize(line->size());
        probe.SetText(QString::fromUtf8(text), true);
        EXPECT_EQ(probe.ShownText(), QString::fromUtf8(text));
        // QFontInfo tells the size really used, not the one asked for. Two pixels less are
        // allowed, but never below 9: a 13-pixel font may shrink to 11, a 10-pixel one just to 9.
        EXPECT_GE(QFontInfo(probe.FittedFont()).pixelSize(),
                  std::max(9, QFontInfo(line->font()).pixelSize() - 2))
            << text;
    }
    EXPECT_EQ(line->palette().color(QPalette::WindowText),
              w->palette().color(QPalette::WindowText));
}

TEST_F(PlayTest, TheStatusLineNamesCheckAndTheEndOfTheGame) {
    w->sysChess->SetComputerPlaysBlack(false);
    SetPosition("Ke1 Ra1 kh5", true);
    EXPECT_EQ(Status(), "White to move");
    Play("a1a5");
    EXPECT_EQ(Status(), "Black to move, in check");
    SetPosition("Kg6 Ra1 kg8", true);
    Play("a1a8");
    EXPECT_EQ(Status(), "Check mate: White wins");
    // A position set up as the user does, so the game's record starts there.
    ASSERT_TRUE(w->SetUpFen("7k/5K2/8/6Q1/8/8/8/8 w - - 0 1"));
    Play("g5g6");
    EXPECT_EQ(Status(), "Stale mate: a draw");
    // Taken back, the game goes on and the line says so.
    w->TakeBack();
    EXPECT_EQ(Status(), "White to move");
}

TEST_F(PlayTest, ANewGameWithTheComputerAsWhiteSaysToPressMove) {
    w->sysChess->SetComputerPlaysWhite(true);
    w->sysChess->SetComputerPlaysBlack(false);
    QTest::keyClick(w.get(), Qt::Key_N, Qt::ControlModifier);
    // A new game does not start the computer by itself, even when the first move is its own.
    EXPECT_EQ(Computer(), TComputerState::Held);
    EXPECT_EQ(Status(), "Computer paused \u2014 press Move");
    w->sysChess->SetSearchDepth(1);
    QTest::keyClick(w.get(), Qt::Key_M, Qt::ControlModifier);
    ASSERT_TRUE(WaitFor([&] { return !w->sysChess->WhiteToMove(); }, 10000));
    EXPECT_EQ(Status(), "Black to move");
}

// The options dialog closed in each way, and the skin editor: the computer
// goes on at its turn, unless the user had stopped it before.
TEST_F(PlayTest, TheComputerGoesOnAfterADialogThatHeldIt) {
    struct Case {
        const char* name;
        bool userStopped;
        std::function<void()> open;
    };
    // Makes the opener for one way of closing: it installs the hook that will close the dialog,
    // then clicks the button that shows it. The hook goes in first because the click returns after
    // the dialog is done.
    auto options = [this](std::function<void(TfrmOptions&)> close) {
        return [this, close] {
            w->OnOptionsShowing = [close](TfrmOptions& d) {
                // The zero timer closes the dialog from the event loop, once the hook has
                // returned. The closing function is copied into the timer since it runs later, and
                // the dialog as context drops the timer if the dialog goes first.
                QTimer::singleShot(0, &d, [&d, close] { close(d); });
            };
            QTest::mouseClick(w->btnOptions, Qt::LeftButton);
        };
    };
    const Case cases[] = {
        {"Cancel", false, options([](TfrmOptions& d) { d.btnCancel->click(); })},
        {"the close box", false, options([](TfrmOptions& d) { d.close(); })},
        {"OK", false, options([](TfrmOptions& d) { d.btnOK->click(); })},
        {"the skin editor", false,
         [this] {
             w->OnSkinEditorShowing = [](TfrmSkin& e) {
                 QTimer::singleShot(0, &e, [&e] { e.close(); });
             };
             QTest::mouseClick(w->btnSkin, Qt::LeftButton);
         }},
        {"Cancel after Stop Move", true, options([](TfrmOptions& d) { d.btnCancel->click(); })},
    };
    for (const Case& c : cases) {
        // Black is taken from the computer first, so that it does not answer e2e4 and every case
        // starts from the same position with Black to move.
        w->sysChess->SetComputerPlaysBlack(false);
        w->sysChess->NewGame();
        Play("e2e4");
        // The computer takes Black now, at its turn, and searches long.
        w->FOptions.BlackPC = true;
        // The options hold the same side and depth as the board, so that accepting the dialog
        // unchanged leaves the computer on Black with a long search.
        w->FOptions.SearchDepth = 8;
        w->sysChess->SetSearchDepth(8);
        w->sysChess->SetComputerPlaysBlack(true);
        ASSERT_EQ(Computer(), TComputerState::Thinking) << c.name;
        if (c.userStopped) QTest::mouseClick(w->btnStopThinking, Qt::LeftButton);
        c.open();
        EXPECT_EQ(Computer(), c.userStopped ? TComputerState::Held : TComputerState::Thinking)
            << c.name;
        EXPECT_EQ(w->sysChess->Thinking(), !c.userStopped) << c.name;
        // Ends the long search before the next case sets up its game.
        w->sysChess->StopThinking();
    }
}

TEST_F(PlayTest, ToolbarCommandsHaveKeysNamedInTheirTooltips) {
    // Keep the commands from waiting for anyone.
    w->RunFileDialog = [](QFileDialog&) { return QString(); };
    w->OpenDocument = [](const QUrl&) { return true; };
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    struct Case {
        QToolButton* button;
        QKeySequence key;
    };
    // Ctrl+Q has to stay last: it closes the window, and each pass needs the window active before
    // it sends its key.
    const Case cases[] = {
        {w->btnNew, QKeySequence("Ctrl+N")},
        {w->btnOpen, QKeySequence("Ctrl+O")},
        {w->btnSave, QKeySequence("Ctrl+S")},
        {w->btnThink, QKeySequence("Ctrl+M")},
        {w->btnStopThinking, QKeySequence("Ctrl+Shift+M")},
        {w->btnHelp, QKeySequence("F1")},
        {w->btnClose, QKeySequence("Ctrl+Q")},
    };
    for (const Case& c : cases) {
        const std::string name = c.key.toString().toStdString();
        // The tooltip carries the key as the platform writes it, while the name used in failure
        // messages is the portable form.
        EXPECT_TRUE(
            c.button->toolTip().endsWith(" (" + c.key.toString(QKeySequence::NativeText) + ")"))
            << c.button->toolTip().toStdString();
        int clicks = 0;
        // Counting the button's own signal shows that the key goes through the button, and that it
        // does so once.
        auto counter = QObject::connect(c.button, &QToolButton::clicked, [&] { ++clicks; });
        // (A message window of the command before may have taken the focus.)
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QTest::keySequence(w.get(), c.key);
        EXPECT_EQ(clicks, 1) << name;
        // The connection refers to the counter of this pass, so it must go before the counter
        // does.
        QObject::disconnect(counter);
    }
    // The last, Ctrl+Q, closed the window.
    EXPECT_FALSE(w->isVisible());
}

TEST_F(PlayTest, TabReachesTheToolbarAndSpacePressesAButton) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->sysChess->setFocus();
    QToolButton* reached = nullptr;
    // The limit of 20 steps makes a broken tab order fail at the assertion below instead of
    // looping forever.
    for (int i = 0; i < 20 && !reached; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached = qobject_cast<QToolButton*>(QApplication::focusWidget());
    }
    ASSERT_NE(reached, nullptr);
    // Walk on to "New Game" and press it with Space.
    for (int i = 0; i < 20 && QApplication::focusWidget() != w->btnNew; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->btnNew);
    // A move first, so that being back at the start position proves that Space began a new game.
    Play("e2e4");
    QTest::keyClick(w->btnNew, Qt::Key_Space);
    EXPECT_EQ(w->sysChess->Position(), StartPosition);
}

// One round of Tab from the board passes every button of the toolbar and
// the title band's full-screen tab; Space presses the tab.
TEST_F(PlayTest, TabReachesEveryButtonAndTheFullScreenTab) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->sysChess->setFocus();
    QSet<QWidget*> reached;
    for (int i = 0; i < 60 && !reached.contains(w->sysChess); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    for (QToolButton* b : w->tbMain->findChildren<QToolButton*>())
        EXPECT_TRUE(reached.contains(b)) << b->objectName().toStdString();
    ASSERT_TRUE(reached.contains(w->btnFullScreen));
    w->btnFullScreen->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->btnFullScreen, Qt::Key_Space);
    EXPECT_TRUE(w->isFullScreen());
    QTest::keyClick(w->btnFullScreen, Qt::Key_Space);
    EXPECT_FALSE(w->isFullScreen());
}

// The user's pawn reaching the last rank by click-to-move: the chooser
// decides the piece, and the record and the narration follow.
TEST_F(PlayTest, TheUserChoosesTheKnightAndTheRecordKeepsIt) {
    w->sysChess->SetComputerPlaysBlack(false);
    // A white pawn beside: a knight and a pawn can still mate, no draw message.
    SetPosition("Ke1 Pa7 Pc2 kh5", true);
    bool shown = false;
    ChooseOnOpen('n', [&] { shown = true; });
    ClickSquare("a7");
    ClickSquare("a8");
    EXPECT_TRUE(shown);
    EXPECT_EQ(w->sysChess->PieceAt(Sq("a8")), 'N');
    ASSERT_FALSE(w->GameRecord().Empty());
    EXPECT_EQ(w->GameRecord().Moves().back().Move.Promotion, 'n');
    EXPECT_TRUE(w->GameLog.contains("White A7 to A8 Promotion"));
    EXPECT_EQ(Messages.size(), 0u);
}

// While the chooser is open the status line says what is asked, whoever
// plays the other side; afterwards it goes on as before.
TEST_F(PlayTest, TheStatusLineAsksForThePromotionPieceWhileTheChooserIsOpen) {
    for (const bool computerBlack : {true, false}) {
        w->sysChess->SetComputerPlaysBlack(computerBlack);
        SetPosition("Ke1 Pa7 Pc2 kh5", true);
        QString asked;
        ChooseOnOpen('r', [&] { asked = Status(); });
        ClickSquare("a7");
        ClickSquare("a8");
        EXPECT_EQ(asked, "Promotion on a8: choose the piece") << computerBlack;
        EXPECT_EQ(w->sysChess->PieceAt(Sq("a8")), 'R') << computerBlack;
        EXPECT_NE(Status(), asked) << computerBlack;
        if (!computerBlack) {
            EXPECT_EQ(Status(), "Black to move");
        }
        w->sysChess->StopThinking();
    }
}

TEST_F(PlayTest, TheComputersPromotionAsksNothingAndTakesTheQueen) {
    w->sysChess->SetComputerPlaysBlack(false);
    SetPosition("Ke1 Pa7 kh5", true);
    bool shown = false;
    w->sysChess->OnPromotionChooserShowing = [&](QWidget& c) {
        shown = true;
        // Should a chooser appear after all, it is closed at once, so the test fails on the flag
        // instead of waiting for a choice.
        QTimer::singleShot(0, &c, [&c] { c.close(); });
    };
    // The move names no piece, and a queen is what it becomes.
    Play("a7a8");
    EXPECT_FALSE(shown);
    EXPECT_EQ(w->sysChess->PieceAt(Sq("a8")), 'Q');
}

TEST_F(PlayTest, TheBoardPageSwitchesTheMarksAndIsSaved) {
    EXPECT_TRUE(w->FOptions.MarkLastMove);
    EXPECT_TRUE(w->sysChess->MarkLastMove());
    EXPECT_TRUE(w->sysChess->MarkCheck());
    EXPECT_TRUE(w->sysChess->ShowTargets());
    EXPECT_TRUE(w->sysChess->ClickToMove());
    w->OnOptionsShowing = [](TfrmOptions& d) {
        QTimer::singleShot(0, &d, [&d] {
            EXPECT_EQ(d.pcMain->tabText(1), "&Board");
            d.pcMain->setCurrentIndex(1);
            // Both boxes start ticked, as the marks checked above are on, so one click each turns
            // them off.
            QTest::mouseClick(d.tsBoard->chkMarkLastMove, Qt::LeftButton);
            QTest::mouseClick(d.tsBoard->chkShowTargets, Qt::LeftButton);
            d.btnOK->click();
        });
    };
    QTest::mouseClick(w->btnOptions, Qt::LeftButton);
    EXPECT_FALSE(w->sysChess->MarkLastMove());
    EXPECT_TRUE(w->sysChess->MarkCheck());
    EXPECT_FALSE(w->sysChess->ShowTargets());
    QFile f(w->ConfigFileName());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // The line end is part of the match, so the value must be exactly 0 and not merely begin with
    // it.
    EXPECT_TRUE(text.contains("MarkLastMove=0\n"));
    EXPECT_FALSE(text.contains("MarkCheck=")) << "an aid left as it was is not written";
    EXPECT_TRUE(text.contains("ShowTargets=0\n"));
}

} // namespace
