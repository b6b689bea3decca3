#pragma once
// TOpponentSession: a game against an outside UCI engine, without a window.
// It starts, restarts and ends the engine as the options say and puts the
// board in the matching mode; it hands the board's requests to the engine
// and the engine's answers back; it stops asking once the game is over; and
// after a fault of the engine it ends it and hands the game to the built-in
// engine, telling the window through OnFailed (OpponentFault.h).

#include "OpponentBoard.h"
#include "OpponentFault.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class TGameModel;
class TUciClient;

class TOpponentSession : public QObject {
    Q_OBJECT
public:
    // What the options choose: the program (empty: the built-in engine) and
    // its strength; the time a move is not part of the engine's start.
    struct TSetup {
        QString Program;
        int Elo = 0;    // UCI_Elo, 0: full strength
        int Skill = -1; // "Skill Level", -1: the engine's own
        friend bool operator==(const TSetup&, const TSetup&) = default;
    };

    TOpponentSession(TOpponentBoard& board, TGameModel& game, QObject* parent = nullptr);
    ~TOpponentSession() override;

    // Starts the engine `setup` names (again, when it differs from the one
    // running), or ends it for an empty program; with an engine the computer
    // moves at once when it has the move.
    void Apply(const TSetup& setup, int moveTimeMs);
    // Ends the engine's process without waiting for it; the board's mode stays.
    void End();
    // An outside engine plays.
    bool Playing() const { return FEngine != nullptr; }
    // The engine playing (null: none).
    TUciClient* Engine() const { return FEngine.get(); }

    // --- The board's requests (wired by the window) ---

    // The board asks for the computer's move: the engine searches.
    void CalculateMove();
    // The board refused the engine's answer.
    void CalculationFailed();
    // The position asked about is gone (a move played, the computer stopped).
    void CalculationDropped();
    // "Move" and "Stop Move"; false when no outside engine plays.
    bool MoveNow();
    bool Stop();

    // How long the engine may take to finish its handshake, and to answer a
    // search beyond its time a move, in milliseconds.
    int HandshakeTimeout = 10000;
    int Grace = 3000;

    // The engine's name, depth and score while it thinks; empty: nothing to show.
    std::function<void(const QString& detail)> OnDetail;
    // A fault ended the engine: the built-in engine plays on once this returns.
    std::function<void(const TOpponentFault& fault)> OnFailed;

private:
    void BestMove(const QString& move);
    void Failed(const TOpponentFault& fault);
    // Tells of a fault outside the engine's (or the board's) own call, which
    // is still on the stack.
    void FailLater(const TOpponentFault& fault);
    void Detail(const QString& text);

    TOpponentBoard& FBoard;
    TGameModel& FGame;
    std::unique_ptr<TUciClient> FEngine;
    // The settings the engine was started with: a change starts it again.
    TSetup FSetup;
    int FMoveTime = 1000;
    // The board's ticket for the move awaited (0: none) and the side it is for.
    unsigned FTicket = 0;
    bool FIsWhite = false;
    // The engine's last answer, for the fault when the board refuses it.
    QString FMove;
    // The position the engine was last asked about.
    QString FPosition;
};
