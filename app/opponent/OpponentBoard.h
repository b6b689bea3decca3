#pragma once
// What an outside engine's game needs of the board: its rules to read, the
// custom-engine mode and its tickets, and the computer's start and stop. The
// board control serves through TOpponentBoardOf; a test's board of its own
// serves without a window.

#include "ChessRules.h"

class TOpponentBoard {
public:
    virtual ~TOpponentBoard() = default;

    virtual const TChessRules& Rules() const = 0;
    // The computer's moves come from the session (true) or the built-in engine.
    virtual void SetCustomEngine(bool value) = 0;
    // Lifts a stop that holds the computer, then lets it move at its turn.
    virtual void ResumeCustomEngine() = 0;
    // A ticket for the move the board asks for (0: none to take now).
    virtual unsigned DeferCalculation() = 0;
    // Plays the move for a ticket; false when the ticket went stale.
    virtual bool DeliverCalculatedMove(unsigned ticket, Square from, Square to) = 0;
    virtual void StartThinking() = 0;
    virtual void StopThinking() = 0;
};

template <class Board> class TOpponentBoardOf final : public TOpponentBoard {
public:
    explicit TOpponentBoardOf(Board& board) : FBoard(board) {}

    const TChessRules& Rules() const override { return FBoard; }
    void SetCustomEngine(bool value) override { FBoard.SetCustomEngine(value); }
    void ResumeCustomEngine() override { FBoard.ResumeCustomEngine(); }
    unsigned DeferCalculation() override { return FBoard.DeferCalculation(); }
    bool DeliverCalculatedMove(unsigned ticket, Square from, Square to) override {
        return FBoard.DeliverCalculatedMove(ticket, from, to);
    }
    void StartThinking() override { FBoard.StartThinking(); }
    void StopThinking() override { FBoard.StopThinking(); }

private:
    Board& FBoard;
};
