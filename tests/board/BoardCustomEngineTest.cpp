// Custom engine: the host names the computer's moves through OnCalculateMove.

#include "BoardTestSupport.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Tests the board when its host, and not the built-in search, names the computer's moves. A user's
// move, a message or a timer tick makes the board call OnCalculateMove, and the fixture counts
// those requests, the moves played and the answers refused. The first tests answer inside the
// handler; those of the derived fixture take a ticket there and deliver the move later. Between
// them they pin down when a request may start, what blocks it and what makes an answer void.
class BoardCustomEngine : public testing::Test {
protected:
    BoardCustomEngine() {
        FBoard.SetCustomEngine(true);
        FBoard.OnCalculationFailed = [this](TObject* sender, Square from, Square to) {
            // The cast turns the board's address into that of its TObject part, so both pointers
            // have the same type and can be compared.
            EXPECT_EQ(sender, static_cast<TObject*>(&FBoard));
            FFailures.push_back({from, to});
        };
        // Counts moves of both sides, whoever made them. A test that sets its own OnLegalMove must
        // count for itself.
        FBoard.OnLegalMove = [this](TObject*, Square, Square) { ++FMoves; };
    }
    // One message handled by the control.
    void SendMessage() {
        // sendEvent handles the event before it returns, so counters can be checked right after
        // it. The event has no meaning of its own; it only gives the control a message to handle.
        QEvent e(QEvent::User);
        QCoreApplication::sendEvent(&FBoard, &e);
    }

    struct TMove {
        Square From, To;
    };
    TProbeBoard FBoard;
    std::vector<TMove> FFailures;
    int FRequests = 0;
    int FMoves = 0;
};

// Setting a computer side stops the engine, which in custom mode blocks the
// requests until the user's next move: every test starts with the user's move.

TEST_F(BoardCustomEngine, HandlerThatNamesNoMoveGetsCalculationFailedAtEveryMessage) {
    FBoard.OnCalculateMove = [this](TObject*, Square&, Square&) { ++FRequests; };
    FBoard.SetComputerPlaysBlack(true);
    SendMessage();
    EXPECT_EQ(FRequests, 0) << "blocked until the user moves";

    ASSERT_TRUE(FBoard.EnterMove(Square::E2, Square::E4));
    // The request was made inside EnterMove, before it returned; no message was needed.
    EXPECT_EQ(FRequests, 1);
    ASSERT_EQ(FFailures.size(), 1u);
    // The handler left both squares untouched, so the failure reports them as None.
    EXPECT_EQ(FFailures[0].From, Square::None);
    EXPECT_EQ(FFailures[0].To, Square::None);

    SendMessage();
    SendMessage();
    EXPECT_EQ(FRequests, 3);
    EXPECT_EQ(FFailures.size(), 3u);
    // Only the user's e2-e4 was played; three failed requests added nothing.
    EXPECT_EQ(FMoves, 1);
}

TEST_F(BoardCustomEngine, TimerTickRepeatsTheRequest) {
    FBoard.OnCalculateMove = [this](TObject*, Square&, Square&) { ++FRequests; };
    FBoard.Repaint(); // arms the timer
    FBoard.SetComputerPlaysBlack(true);
    ASSERT_TRUE(FBoard.EnterMove(Square::E2, Square::E4));
    // EnterMove has already made a request of its own, so ticks are counted from here.
    const int before = FRequests;
    // Only the timer sends the control anything while this loop runs: two
    // requests more are two ticks, however late a loaded machine runs them.
    EXPECT_TRUE(WaitUntil([&] { return FRequests - before >= 2; }, 20000));
}

TEST_F(BoardCustomEngine, ComputerPlayingBothSidesPlaysOneMovePerRequest) {
    const std::vector<std::pair<Square, Square>> line = {
        {Square::E7, Square::E5}, {Square::G1, Square::F3}, {Square::B8, Square::C6}};
    FBoard.OnCalculateMove = [&](TObject* sender, Square& from, Square& to) {
        EXPECT_EQ(sender, static_cast<TObject*>(&FBoard));
        // The squares come in empty for every request; an answer left over from the previous one
        // would otherwise pass for a new move.
        EXPECT_EQ(from, Square::None);
        EXPECT_EQ(to, Square::None);
        // FRequests, before it is raised, is the index of the answer: 0 gives e7-e5, 1 gives
        // g1-f3, 2 gives b8-c6. A further request would name no move and show up as a failure.
        if (FRequests < static_cast<int>(line.size())) {
            from = line[FRequests].first;
            to = line[FRequests].second;
        }
        ++FRequests;
    };
    FBoard.SetComputerPlaysWhite(true);
    FBoard.SetComputerPlaysBlack(true);
    ASSERT_TRUE(FBoard.EnterMove(Square::E2, Square::E4));
    // The user's move and one reply. White's next move is the computer's too, but it waits for the
    // next message and is not asked for inside the first answer.
    EXPECT_EQ(FMoves, 2);
    SendMessage();
    EXPECT_EQ(FMoves, 3);
    SendMessage();
    EXPECT_EQ(FMoves, 4);
    EXPECT_TRUE(FFailures.empty());
    EXPECT_EQ(FBoard.PieceAt(Square::F3), 'N');
    EXPECT_EQ(FBoard.PieceAt(Square::C6), 'n');
    EXPECT_EQ(TEngineProbe::Searches(FBoard.Engine()), 0u)
        << "the worker never searches in custom mode";
}

TEST_F(BoardCustomEngine, NoRequestStartsWhileAnotherIsAnsweredOrAMoveIsPlayed) {
    int depth = 0, deepest = 0;
    FBoard.OnCalculateMove = [&](TObject*, Square& from, Square& to) {
        ++FRequests;
        // depth is the number of handler calls now open and deepest its highest value; a request
        // started by the message below would raise it to 2.
        deepest = std::max(deepest, ++depth);
        SendMessage(); // a message handled while the host thinks
        from = FRequests == 1 ? Square::E7 : Square::B8;
        to = FRequests == 1 ? Square::E5 : Square::C6;
        --depth;
    };
    // A message handled while a move is being played.
    FBoard.OnLegalMove = [&](TObject*, Square, Square) {
        ++FMoves;
        // Sent in the middle of a move, when the board must not ask for the next one.
        SendMessage();
    };
    FBoard.SetComputerPlaysBlack(true);
    ASSERT_TRUE(FBoard.EnterMove(Square::E2, Square::E4));
    // The message sent inside the handler and those sent during the two moves asked for nothing
    // more.
    EXPECT_EQ(FRequests, 1);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(FMoves, 2);

    ASSERT_TRUE(FBoard.MakeMove(Square::G1, Square::F3)); // the host's move for White
    // MakeMove, unlike the user's EnterMove, does not ask for the reply itself; the next message
    // does.
    EXPECT_EQ(FRequests, 1) << "no request inside the host's move";
    SendMessage();
    EXPECT_EQ(FRequests, 2);
    // e2-e4, e7-e5, g1-f3 and b8-c6: two requests and two moves from outside.
    EXPECT_EQ(FMoves, 4);
    EXPECT_TRUE(FFailures.empty());
}

TEST_F(BoardCustomEngine, AfterStopThinkingNoRequestUntilTheUsersNextMove) {
    FBoard.OnCalculateMove = [&](TObject*, Square&, Square&) { ++FRequests; };
    FBoard.SetComputerPlaysBlack(true);
    ASSERT_TRUE(FBoard.EnterMove(Square::E2, Square::E4));
    EXPECT_EQ(FRequests, 1);

    FBoard.StopThinking();
    SendMessage();
    // StartThinking does not lift the hold either; the count stays at 1.
    FBoard.StartThinking();
    EXPECT_EQ(FRequests, 1);

    // The handler named no move, so it is still Black's turn. This move lifts the hold but asks
    // nothing, since White is not the computer's; the request comes after g1-f3.
    ASSERT_TRUE(FBoard.EnterMove(Square::E7, Square::E5)); // the user moves for Black
    ASSERT_TRUE(FBoard.EnterMove(Square::G1, Square::F3));
    EXPECT_EQ(FRequests, 2);
}

TEST_F(BoardCustomEngine, StopInsideTheHandlerDropsItsMove) {
    FBoard.OnCalculateMove = [&](TObject*, Square& from, Square& to) {
        ++FRequests;
        from = Square::E7;
        to = Square::E5;
        // The squares already name a legal move, so only the stop can keep it from being played.
        // It must not be reported as a failure either.
        FBoard.StopThinking();
    };
    FBoard.SetComputerPlaysBlack(true);
    ASSERT_TRUE(FBoard.EnterMove(Square::E2, Square::E4));
    EXPECT_EQ(FRequests, 1);
    EXPECT_EQ(FMoves, 1);
    EXPECT_TRUE(FFailures.empty());
}

// --- An answer that comes later (DeferCalculation, DeliverCalculatedMove) ---

class BoardDeferredEngine : public BoardCustomEngine {
protected:
    BoardDeferredEngine() {
        FBoard.OnCalculateMove = [this](TObject*, Square& from, Square& to) {
            ++FRequests;
            // Taking a ticket inside the handler is what tells an answer to come from no answer:
            // the squares stay None, yet no failure is reported.
            FTicket = FBoard.DeferCalculation();
            EXPECT_EQ(from, Square::None);
            EXPECT_EQ(to, Square::None);
        };
        FBoard.OnCalculationDropped = [this](TObject*) { ++FDropped; };
        FBoard.SetComputerPlaysBlack(true);
    }
    // Zero stands for no ticket: it is what DeferCalculation returns outside a request.
    unsigned FTicket = 0;
    int FDropped = 0;
};

TEST_F(BoardDeferredEngine, TheRequestWaitsWithoutFailureAndTheLateAnswerIsPlayed) {
    ASSERT_TRUE(FBoard.EnterMove(Square::E2, Square::E4));
    EXPECT_EQ(FRequests, 1);
    EXPECT_NE(FTicket, 0u);
    EXPECT_TRUE(FBoard.CalculationPending());
    // Messages and ticks while the answer is awaited ask nothing more.
    SendMessage();
    SendMessage();
    FBoard.StartThinking();
    EXPECT_EQ(FRequests, 1);
    EXPECT_TRUE(FFailures.empty());
    EXPECT_EQ(FMoves, 1);

    EXPECT_TRUE(FBoard.DeliverCalculatedMove(FTicket, Square::E7, Square::E5));
    EXPECT_EQ(FMoves, 2);
    EXPECT_EQ(FBoard.PieceAt(Square::E5), 'p');
    EXPECT_FALSE(FBoard.CalculationPending());
    EXPECT_EQ(FDropped, 0);
    // A ticket answers once.
    EXPECT_FALSE(FBoard.DeliverCalculatedMove(FTicket, Square::B8, Square::C6));
    EXPECT_EQ(FMoves, 2);
}

TEST_F(BoardDeferredEngine, ARefusedLateAnswerGetsCalculationFailed) {
    ASSERT_TRUE(FBoard.EnterMove(Square::E2, Square::E4));
    // The pawn cannot go from e7 to e4, so the move is refused. The failure then carries the
    // squares that were tried, not None.
    EXPECT_FALSE(FBoard.DeliverCalculatedMove(FTicket, Square::E7, Square::E4));
    ASSERT_EQ(FFailures.size(), 1u);
    EXPECT_EQ(FFailures[0].From, Square::E7);
    EXPECT_EQ(FFailures[0].To, Square::E4);
    EXPECT_EQ(FMoves, 1);
    // Asked again at the next message, as a move named at once would be.
    SendMessage();
    // The refused answer used up its ticket; the new request hands out another.
    EXPECT_EQ(FRequests, 2);
}

TEST_F(BoardDeferredEngine, WhatMakesTheTicketStaleDropsItsAnswer) {
    struct Case {
        const char* What;
        std::function<void(TProbeBoard&)> Do;
    };
    const std::vector<Case> cases = {
        {"StopThinking", [](TProbeBoard& b) { b.StopThinking(); }},
        {"custom engine off", [](TProbeBoard& b) { b.SetCustomEngine(false); }},
        {"a move played by the host", [](TProbeBoard& b) { b.MakeMove(Square::E7, Square::E6); }},
        {"new game", [](TProbeBoard& b) { b.NewGame(); }},
    };
    for (const Case& c : cases) {
        FBoard.NewGame();
        // Needed again because the second case switches the custom engine off.
        FBoard.SetCustomEngine(true);
        // Reset after NewGame, which can itself drop an answer, so that only the case's own action
        // is counted.
        FDropped = 0;
        ASSERT_TRUE(FBoard.EnterMove(Square::E2, Square::E4)) << c.What;
        ASSERT_TRUE(FBoard.CalculationPending()) << c.What;
        c.Do(FBoard);
        EXPECT_EQ(FDropped, 1) << c.What;
        EXPECT_FALSE(FBoard.CalculationPending()) << c.What;
        // Switched on again before the delivery, so that the old ticket is refused for being stale
        // and not because the mode is off.
        FBoard.SetCustomEngine(true);
        // After the first two cases it is still Black's turn and d7-d5 would be legal, so nothing
        // but the stale ticket can refuse it.
        EXPECT_FALSE(FBoard.DeliverCalculatedMove(FTicket, Square::D7, Square::D5)) << c.What;
        EXPECT_EQ(FBoard.PieceAt(Square::D7), 'p') << c.What;
        EXPECT_TRUE(FFailures.empty()) << c.What;
    }
}

TEST_F(BoardDeferredEngine, AnAnswerArrivingWhileAMoveIsPlayedIsDroppedNotFailed) {
    ASSERT_TRUE(FBoard.EnterMove(Square::E2, Square::E4));
    // Starts as true, so the check for false below also proves that the callback ran.
    bool delivered = true;
    FBoard.OnLegalMove = [&](TObject*, Square, Square) {
        ++FMoves;
        // The ticket is the one given out after e2-e4. Black's d7-d5 is being played at this
        // moment, so the answer comes too late and counts as dropped.
        delivered = FBoard.DeliverCalculatedMove(FTicket, Square::E7, Square::E5);
    };
    ASSERT_TRUE(FBoard.MakeMove(Square::D7, Square::D5)); // the host plays for Black
    EXPECT_FALSE(delivered);
    EXPECT_TRUE(FFailures.empty());
    EXPECT_EQ(FDropped, 1);
    EXPECT_EQ(FBoard.PieceAt(Square::E7), 'p');
}

TEST_F(BoardDeferredEngine, TicketsAreHandedOutOnlyInsideARequest) {
    EXPECT_EQ(FBoard.DeferCalculation(), 0u);
    EXPECT_FALSE(FBoard.CalculationPending());
    // e2-e4 is legal at the start, so the refusal is due to the zero ticket alone.
    EXPECT_FALSE(FBoard.DeliverCalculatedMove(0, Square::E2, Square::E4));
    EXPECT_EQ(FBoard.PieceAt(Square::E2), 'P');
}

TEST_F(BoardDeferredEngine, ResumeLiftsTheStopRequestAndAsks) {
    FBoard.SetComputerPlaysWhite(true); // stops: requests held
    SendMessage();
    EXPECT_EQ(FRequests, 0);
    FBoard.ResumeCustomEngine();
    // White is to move and is the computer's, so resuming asks at once, with no user's move and no
    // message in between.
    EXPECT_EQ(FRequests, 1);
    EXPECT_TRUE(FBoard.DeliverCalculatedMove(FTicket, Square::E2, Square::E4));
    EXPECT_EQ(FBoard.PieceAt(Square::E4), 'P');
}

} // namespace
