// The outside engine's game without a window: the session on the bare rules
// and a board of the test's own that hands out tickets as the board control
// does, against the game's own engine and fake engines that break the
// protocol in one way each.
#include "OpponentSession.h"

#include "GameEvents.h"
#include "GameModel.h"
#include "UciClient.h"

#include <QDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace {

QString Fake(const char* name) {
    return QDir(VARNOCK_FAKE_ENGINES).filePath(name);
}

// The bare rules as the session's board: a request takes a ticket, a
// delivered move is played through the rules (and so reaches the game
// model), a refused one is the session's CalculationFailed, as on the board
// control.
class TTicketBoard : public TOpponentBoard {
public:
    explicit TTicketBoard(TRulesBoard& rules) : FRules(rules) {}

    const TChessRules& Rules() const override { return FRules; }
    void SetCustomEngine(bool value) override {
        Custom = value;
        if (!value) Stale();
    }
    void ResumeCustomEngine() override { ++Resumes; }
    unsigned DeferCalculation() override { return Pending = ++FLastTicket; }
    bool DeliverCalculatedMove(unsigned ticket, Square from, Square to) override {
        if (ticket == 0 || ticket != Pending) return false;
        Pending = 0;
        if (!FRules.MakeMove(from, to)) Session->CalculationFailed();
        return true;
    }
    void StartThinking() override { ++Starts; }
    void StopThinking() override { Stale(); }

    // A move of the user's: the ticket awaited goes stale.
    void Stale() {
        if (!Pending) return;
        Pending = 0;
        Session->CalculationDropped();
    }

    TOpponentSession* Session = nullptr;
    bool Custom = false;
    int Resumes = 0;
    int Starts = 0;
    unsigned Pending = 0;

private:
    TRulesBoard& FRules;
    unsigned FLastTicket = 0;
};

class OpponentSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ConnectGameEvents(Rules, Game);
        Board.Session = &Session;
        Session.HandshakeTimeout = 3000;
        Session.Grace = 500;
        Session.OnDetail = [this](const QString& d) { Details << d; };
        Session.OnFailed = [this](const TOpponentFault& f) {
            Fault = f;
            // The built-in engine starts only after the user was told.
            StartsWhenTold = Board.Starts;
        };
    }
    void TearDown() override { DisconnectGameEvents(Rules); }

    void Play(Square from, Square to) { ASSERT_TRUE(Rules.MakeMove(from, to)); }
    static Square Sq(const char* name) {
        return TChessRules::SquareOf(name[0] - 'a' + 1, name[1] - '0');
    }
    bool WaitForMove(int plies) {
        return QTest::qWaitFor([&] { return Game.Plies() >= plies || Fault; }, 20000) &&
               Game.Plies() >= plies;
    }

    // What the session told, first: it outlives them (its end clears the detail).
    QStringList Details;
    std::optional<TOpponentFault> Fault;
    int StartsWhenTold = -1;
    TRulesBoard Rules;
    TGameBoardOf<TRulesBoard> GameBoard{Rules};
    TGameModel Game{GameBoard};
    TTicketBoard Board{Rules};
    TOpponentSession Session{Board, Game};
};

TEST_F(OpponentSessionTest, TheGamesOwnEngineAnswersTheBoardsRequest) {
    Session.Apply({VARNOCK_UCI_PATH, 0, -1}, 100);
    ASSERT_TRUE(Session.Playing());
    EXPECT_TRUE(Board.Custom);
    // The computer moves at once when it has the move.
    EXPECT_EQ(Board.Resumes, 1);
    Play(Sq("e2"), Sq("e4"));
    Session.CalculateMove();
    EXPECT_NE(Board.Pending, 0u);
    ASSERT_TRUE(WaitForMove(2)) << (Fault ? OpponentFaultText(*Fault).toStdString() : "");
    EXPECT_TRUE(Rules.WhiteToMove());
    EXPECT_FALSE(Fault);
    // The engine's name while it thinks, nothing once it has answered.
    const QString name = Session.Engine()->EngineName();
    EXPECT_TRUE(std::any_of(Details.begin(), Details.end(), [&](const QString& d) {
        return d.startsWith(name);
    })) << Details.join('|').toStdString();
    EXPECT_TRUE(Details.last().isEmpty());
}

TEST_F(OpponentSessionTest, AGameOverAsksTheEngineNothing) {
    Session.Apply({VARNOCK_UCI_PATH, 0, -1}, 100);
    ASSERT_TRUE(Game.SetUpFen("4r1k1/5ppp/8/8/8/8/8/4R1K1 w - - 0 1"));
    Play(Sq("e1"), Sq("e8"));
    ASSERT_TRUE(Game.Status().Over());
    Session.CalculateMove();
    EXPECT_EQ(Board.Pending, 0u);
    // A request not passed on is no fault of the engine's.
    Session.CalculationFailed();
    QTest::qWait(50);
    EXPECT_FALSE(Fault);
    EXPECT_TRUE(Session.Playing());
}

TEST_F(OpponentSessionTest, AMovePlayedMeanwhileDropsTheAnswerAwaited) {
    Session.Apply({VARNOCK_UCI_PATH, 0, -1}, 2000);
    Session.CalculateMove();
    ASSERT_NE(Board.Pending, 0u);
    Board.StopThinking();
    EXPECT_EQ(Board.Pending, 0u);
    // "Move": the engine is asked again and its answer is played.
    EXPECT_TRUE(Session.MoveNow());
    Session.CalculateMove();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Session.Engine()->Searching(); }, 20000));
    // "Stop Move" while it searches: its move now, long before its time is up.
    EXPECT_TRUE(Session.Stop());
    ASSERT_TRUE(WaitForMove(1));
    EXPECT_FALSE(Fault);
}

TEST_F(OpponentSessionTest, TheSameSetupKeepsTheEngineAnotherStartsItAgainNoneEndsIt) {
    Session.Apply({VARNOCK_UCI_PATH, 0, -1}, 100);
    const TUciClient* first = Session.Engine();
    Session.Apply({VARNOCK_UCI_PATH, 0, -1}, 500);
    EXPECT_EQ(Session.Engine(), first);
    Session.Apply({VARNOCK_UCI_PATH, 1500, -1}, 500);
    EXPECT_NE(Session.Engine(), first);
    EXPECT_TRUE(Session.Playing());
    Session.Apply({}, 500);
    EXPECT_FALSE(Session.Playing());
    EXPECT_FALSE(Board.Custom);
    EXPECT_FALSE(Session.MoveNow());
    EXPECT_FALSE(Session.Stop());
}

struct FaultCase {
    const char* Name;
    const char* Program; // a fake engine, or a program that is not there
    TOpponentFault::TKind Kind;
    const char* Engine; // the name the fault gives
};

class OpponentFaults : public OpponentSessionTest,
                       public ::testing::WithParamInterface<FaultCase> {};

TEST_P(OpponentFaults, EndTheEngineAndHandTheGameToTheBuiltInEngine) {
    const FaultCase& c = GetParam();
    const QString program = QString(c.Program).startsWith('/') ? c.Program : Fake(c.Program);
    Session.Apply({program, 0, -1}, 200);
    Play(Sq("e2"), Sq("e4"));
    Session.CalculateMove();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Fault.has_value(); }, 20000));
    EXPECT_EQ(Fault->Kind, c.Kind);
    EXPECT_EQ(Fault->Engine, c.Engine);
    EXPECT_FALSE(Session.Playing());
    EXPECT_FALSE(Board.Custom);
    // Told first, then the built-in engine goes on.
    EXPECT_EQ(StartsWhenTold, 0);
    EXPECT_EQ(Board.Starts, 1);
    // The game stays as it was.
    EXPECT_EQ(Game.Plies(), 1);
    EXPECT_TRUE(OpponentFaultText(*Fault).startsWith(c.Engine));
}

INSTANTIATE_TEST_SUITE_P(
    Session, OpponentFaults,
    ::testing::Values(
        FaultCase{"NoStart", "/nonexistent/engine", TOpponentFault::TKind::NoStart,
                  "/nonexistent/engine"},
        FaultCase{"NoHandshake", "no-uciok.sh", TOpponentFault::TKind::NoHandshake, "Silent"},
        FaultCase{"Exited", "exits-mid-search.sh", TOpponentFault::TKind::Exited, "Quitter"},
        FaultCase{"Hung", "never-moves.sh", TOpponentFault::TKind::Hung, "Sleeper"},
        FaultCase{"IllegalMove", "illegal-move.sh", TOpponentFault::TKind::IllegalMove,
                  "Wrongway"}),
    [](const ::testing::TestParamInfo<FaultCase>& row) { return std::string(row.param.Name); });

} // namespace
