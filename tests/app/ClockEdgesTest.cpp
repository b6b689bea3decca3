// The clocks at their edges in the window, on a hand-driven time source: the
// promotion piece chosen on the mover's clock, no move after a flag has
// fallen (also one that fell since the last tick), and a dialog opened while
// looking back.
#include "ShellFixture.h"

#include "PromotionChooser.h"
#include "StatusLine.h"

#include <QTest>
#include <QTimer>

namespace {

class ClockEdgesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        OpenQuietMainWindow();
        w->Game().Clock().SetNow([this] { return Now; });
        Trace.clear();
    }
    void ClickSquare(const char* name) {
        const int s = w->sysChess->SizeOfSquare();
        const Square sq = Sq(name);
        const int c = (Ord(sq) - 1) % 8, r = (Ord(sq) - 1) / 8;
        QTest::mouseClick(w->sysChess, Qt::LeftButton, {},
                          QPoint(w->sysChess->SizeOfBorder() + c * s + s / 2,
                                 w->sysChess->SizeOfBorder() + r * s + s / 2));
    }
    bool Move(const char* move) {
        return w->sysChess->MakeMove(Sq(std::string(move, 2).c_str()),
                                     Sq(std::string(move + 2, 2).c_str()));
    }
    QString Status() const { return w->findChild<TStatusLine*>("lblStatus")->Text(); }

    int64_t Now = 0;
};

TEST_F(ClockEdgesTest, ThePromotionIsChosenOnTheMoversClock) {
    ASSERT_TRUE(w->SetUpFen("4k3/1P6/8/8/8/8/P7/4K3 w - - 0 1"));
    w->Game().SetTimeControl({60000, 0});
    ASSERT_TRUE(Move("e1d1"));
    Now += 50000;
    ASSERT_TRUE(Move("e8d8")); // Black keeps 10 s
    Now += 1000;
    // The user thinks 30 s over the piece, a tick comes, then "N".
    w->sysChess->OnPromotionChooserShowing = [this](QWidget& chooser) {
        auto* c = static_cast<TPromotionChooser*>(&chooser);
        QTimer::singleShot(0, c, [this, c] {
            Now += 30000;
            w->ClockTick();
            QTest::keyClick(c, Qt::Key_N);
        });
    };
    ClickSquare("b7");
    ClickSquare("b8");
    EXPECT_EQ(w->sysChess->PieceAt(Sq("b8")), 'N');
    EXPECT_FALSE(w->Game().TimeOut());
    EXPECT_EQ(w->Game().Clock().Remaining(false), 10000);
    EXPECT_EQ(w->Game().Clock().Remaining(true), 29000);
    EXPECT_EQ(w->Game().Clock().AfterMove(2, true), 29000);
    EXPECT_EQ(w->Game().Clock().RunningSide(), 0);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(ClockEdgesTest, AMoveAfterTheFlagFellIsRefusedEvenBeforeTheTick) {
    w->Game().SetTimeControl({60000, 0});
    // Fool's mate, but Black's time is gone before the mating move.
    ASSERT_TRUE(Move("f2f3"));
    ASSERT_TRUE(Move("e7e5"));
    ASSERT_TRUE(Move("g2g4"));
    Now += 60001;
    EXPECT_FALSE(Move("d8h4"));
    EXPECT_TRUE(w->Game().TimeOut());
    EXPECT_EQ(w->Game().Plies(), 3);
    EXPECT_EQ(w->Game().Result(), "1-0");
    EXPECT_EQ(Status(), "Black lost on time");
    // "Move" plays nothing on under the result, and the line says so still.
    w->sysChess->SetComputerPlaysBlack(true);
    w->btnThinkClick();
    EXPECT_FALSE(w->sysChess->Thinking());
    EXPECT_FALSE(Move("d8h4"));
    EXPECT_EQ(w->Game().Plies(), 3);
    EXPECT_EQ(Status(), "Black lost on time");
}

TEST_F(ClockEdgesTest, ADialogWhileLookingBackLeavesTheUsersClockRunning) {
    w->Game().SetTimeControl({60000, 0});
    ASSERT_TRUE(Move("e2e4"));
    ASSERT_TRUE(Move("e7e5"));
    w->Game().ShowPly(1);
    ASSERT_EQ(w->Game().Clock().RunningSide(), 1);
    w->OnMessageShowing = [this](TfrmMSG& msg) {
        QTimer::singleShot(0, &msg, [this, &msg] {
            w->ClockTick();
            EXPECT_FALSE(w->Game().Clock().Running());
            msg.close();
        });
    };
    w->ShowMsg("A message");
    w->ClockTick();
    EXPECT_EQ(w->Game().Clock().RunningSide(), 1);
    EXPECT_TRUE(w->Game().LookingBack());
    // The computer's clock, though, waits while the user looks back.
    w->Game().ShowLast();
    w->sysChess->SetComputerPlaysWhite(true);
    w->sysChess->StopThinking();
    w->Game().ShowPly(1);
    EXPECT_FALSE(w->Game().Clock().Running());
    w->ShowMsg("Another message");
    w->ClockTick();
    EXPECT_FALSE(w->Game().Clock().Running());
}

} // namespace
