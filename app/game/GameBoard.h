#pragma once
// What the game model needs of the board it keeps the game of: the rules'
// state to read, the few operations that change the game, and the engine's
// stop. The window's board control and the bare rules both serve, through
// TGameBoardOf, so the model runs with or without a window.

#include "ChessRules.h"

#include <string>

class TGameBoard {
public:
    virtual ~TGameBoard() = default;

    // The game state the rules hold (squares, side, castling, en passant,
    // move number, history), read for the record and for FEN.
    virtual const TChessRules& Rules() const = 0;

    // Plays a move through the rules, firing its events; false when refused.
    virtual bool MakeMove(Square from, Square to) = 0;
    // Puts the game back into a state (stops the engine first); false while a
    // move is being played.
    virtual bool RestoreGameState(const TGameState& state) = 0;
    // The start position, White to move (stops the engine).
    virtual void NewGame() = 0;
    virtual void SetPosition(const std::string& position) = 0;
    virtual bool ComputerPlaysWhite() const = 0;
    virtual bool ComputerPlaysBlack() const = 0;
    virtual void SetComputerPlaysWhite(bool value) = 0;
    virtual void SetComputerPlaysBlack(bool value) = 0;
    virtual bool AnimateMoves() const = 0;
    virtual void SetAnimateMoves(bool value) = 0;
    // True while a move is being played, its events included.
    virtual bool MovePlaying() const = 0;
    // Whether a threefold repetition ends the game (see TChessRules).
    virtual bool RepetitionEndsGame() const = 0;
    virtual void SetRepetitionEndsGame(bool value) = 0;
    virtual void StopThinking() = 0;
    // Lets the computer move again when it is its turn; a search is under way.
    virtual void StartThinking() = 0;
    virtual bool Thinking() const = 0;
    // The computer has the move but was stopped by the user: it moves at
    // "Move". Bare rules have no computer to pause.
    virtual bool ComputerPaused() const { return false; }
    // While loading, the side setters do not start the engine again.
    virtual bool Loading() const = 0;
    virtual void SetLoading(bool value) = 0;
    // The whole board drawn afresh.
    virtual void Repaint() = 0;
};

// The bare rules as a board with no window and no engine: the computer's
// sides and the animation switch are only kept, and a stop has nothing to
// stop. The model's own tests play on it.
class TRulesBoard : public TChessRules {
public:
    bool ComputerPlaysWhite() const { return FComputerPlaysWhite; }
    bool ComputerPlaysBlack() const { return FComputerPlaysBlack; }
    void SetComputerPlaysWhite(bool value) { FComputerPlaysWhite = value; }
    void SetComputerPlaysBlack(bool value) { FComputerPlaysBlack = value; }
    bool AnimateMoves() const { return FAnimateMoves; }
    void SetAnimateMoves(bool value) { FAnimateMoves = value; }
    void StopThinking() {}

private:
    bool FComputerPlaysWhite = false;
    bool FComputerPlaysBlack = false;
    bool FAnimateMoves = true;
};

// A board of any type with the board's public interface: the board control,
// or TRulesBoard (which has no loading state and draws nothing).
template <class Board> class TGameBoardOf final : public TGameBoard {
public:
    explicit TGameBoardOf(Board& board) : FBoard(board) {}

    const TChessRules& Rules() const override { return FBoard; }
    bool MakeMove(Square from, Square to) override { return FBoard.MakeMove(from, to); }
    bool RestoreGameState(const TGameState& state) override {
        return FBoard.RestoreGameState(state);
    }
    void NewGame() override { FBoard.NewGame(); }
    void SetPosition(const std::string& position) override { FBoard.SetPosition(position); }
    bool ComputerPlaysWhite() const override { return FBoard.ComputerPlaysWhite(); }
    bool ComputerPlaysBlack() const override { return FBoard.ComputerPlaysBlack(); }
    void SetComputerPlaysWhite(bool value) override { FBoard.SetComputerPlaysWhite(value); }
    void SetComputerPlaysBlack(bool value) override { FBoard.SetComputerPlaysBlack(value); }
    bool AnimateMoves() const override { return FBoard.AnimateMoves(); }
    void SetAnimateMoves(bool value) override { FBoard.SetAnimateMoves(value); }
    bool MovePlaying() const override { return FBoard.MovePlaying(); }
    bool RepetitionEndsGame() const override { return FBoard.RepetitionEndsGame(); }
    void SetRepetitionEndsGame(bool value) override { FBoard.SetRepetitionEndsGame(value); }
    void StopThinking() override { FBoard.StopThinking(); }
    void StartThinking() override {
        if constexpr (requires(Board & b) { b.StartThinking(); }) FBoard.StartThinking();
    }
    bool Thinking() const override {
        if constexpr (requires(const Board& b) { b.Thinking(); })
            return FBoard.Thinking();
        else
            return false;
    }
    bool ComputerPaused() const override {
        if constexpr (requires(const Board& b) { b.ComputerState(); })
            return FBoard.ComputerState() == decltype(FBoard.ComputerState())::Held;
        else
            return false;
    }
    bool Loading() const override {
        if constexpr (requires(const Board& b) { b.Loading(); })
            return FBoard.Loading();
        else
            return FLoading;
    }
    void SetLoading(bool value) override {
        if constexpr (requires(Board & b) { b.SetLoading(value); })
            FBoard.SetLoading(value);
        else
            FLoading = value;
    }
    void Repaint() override {
        if constexpr (requires(Board & b) { b.Repaint(); }) FBoard.Repaint();
    }

private:
    Board& FBoard;
    bool FLoading = false; // for a board without a loading state of its own
};
