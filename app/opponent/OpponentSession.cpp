#include "OpponentSession.h"

#include "GameModel.h"
#include "UciClient.h"
#include "UciText.h"

#include <utility>

TOpponentSession::TOpponentSession(TOpponentBoard& board, TGameModel& game, QObject* parent)
    : QObject(parent), FBoard(board), FGame(game) {}

TOpponentSession::~TOpponentSession() {
    End();
}

void TOpponentSession::Apply(const TSetup& setup, int moveTimeMs) {
    FMoveTime = moveTimeMs;
    if (setup.Program.isEmpty()) {
        End();
        FBoard.SetCustomEngine(false);
        return;
    }
    if (!FEngine || !(setup == FSetup)) {
        End();
        FSetup = setup;
        FEngine = std::make_unique<TUciClient>();
        TUciClient& engine = *FEngine;
        engine.HandshakeTimeout = HandshakeTimeout;
        engine.Grace = Grace;
        if (setup.Elo > 0) {
            engine.SetOption("UCI_LimitStrength", "true");
            engine.SetOption("UCI_Elo", QString::number(setup.Elo));
        }
        if (setup.Skill >= 0) engine.SetOption("Skill Level", QString::number(setup.Skill));
        engine.NewGame();
        engine.OnBestMove = [this](const QString& move) { BestMove(move); };
        engine.OnInfo = [this](const TUciInfo& info) {
            if (FTicket) Detail(ThinkingDetail(FEngine->EngineName(), info, FIsWhite));
        };
        engine.OnFault = [this](TUciClient::TFault fault) {
            using K = TOpponentFault::TKind;
            TOpponentFault f;
            f.Engine = FEngine->EngineName();
            switch (fault) {
            case TUciClient::TFault::NoStart:
                f.Kind = K::NoStart;
                f.Engine = FSetup.Program;
                break;
            case TUciClient::TFault::NoHandshake:
                f.Kind = K::NoHandshake;
                f.Seconds = FEngine->HandshakeTimeout / 1000.0;
                break;
            case TUciClient::TFault::Exited:
                f.Kind = K::Exited;
                break;
            case TUciClient::TFault::Hung:
                f.Kind = K::Hung;
                f.Seconds = FMoveTime / 1000.0 + FEngine->Grace / 1000.0;
                break;
            case TUciClient::TFault::LongLine:
                f.Kind = K::LongLine;
                f.Megabytes = int(TUciClient::MaxLineBytes >> 20);
                break;
            }
            FailLater(f);
        };
        engine.Start(setup.Program);
    }
    FBoard.SetCustomEngine(true);
    // As with the built-in engine, the computer moves at once when it has the move.
    FBoard.ResumeCustomEngine();
}

void TOpponentSession::CalculateMove() {
    FMove = QString();
    if (!FEngine) return;
    // A game over (mate, stalemate, repetition, a clock run out) leaves the
    // engine nothing to play.
    if (!FBoard.Rules().SideCanMove() || FBoard.Rules().IsThreefold() || FGame.TimeOut()) return;
    FTicket = FBoard.DeferCalculation();
    if (!FTicket) return;
    FIsWhite = FBoard.Rules().WhiteToMove();
    FMove.clear();
    Detail(FEngine->EngineName());
    const QString position = PositionCommand(FGame.Record());
    // Not the game the engine has seen go on (a new one, one loaded or set
    // up, moves taken back): the engine starts afresh.
    if (!position.startsWith(FPosition)) FEngine->NewGame();
    FPosition = position;
    FEngine->Go(position, std::max(100, FMoveTime));
}

void TOpponentSession::CalculationFailed() {
    // Only an answer of the engine's is its fault: a request not passed on
    // (no move left to play) fails without one.
    if (!FEngine || FMove.isNull()) return;
    // No more requests to the engine; the rest once the board's call has returned.
    FBoard.SetCustomEngine(false);
    TOpponentFault f;
    f.Kind = TOpponentFault::TKind::IllegalMove;
    f.Engine = FEngine->EngineName();
    f.Move = FMove;
    FailLater(f);
}

void TOpponentSession::CalculationDropped() {
    FTicket = 0;
    if (FEngine) FEngine->Cancel();
    Detail(QString());
}

void TOpponentSession::BestMove(const QString& move) {
    const unsigned ticket = std::exchange(FTicket, 0);
    if (!ticket) return;
    Detail(QString());
    FMove = move;
    // A text that names no move is refused by the board like an illegal one.
    const TUciMove named = ParseUciMove(move).value_or(TUciMove{});
    FGame.SetPromotionChoice(named.Promotion);
    FBoard.DeliverCalculatedMove(ticket, named.From, named.To);
    FGame.SetPromotionChoice(0);
}

bool TOpponentSession::MoveNow() {
    if (!FEngine) return false;
    FBoard.ResumeCustomEngine();
    return true;
}

bool TOpponentSession::Stop() {
    if (!FEngine) return false;
    // The engine's move comes now and is played.
    if (FTicket && FEngine->Searching())
        FEngine->Stop();
    else
        FBoard.StopThinking();
    return true;
}

void TOpponentSession::FailLater(const TOpponentFault& fault) {
    QMetaObject::invokeMethod(
        this, [this, fault] { Failed(fault); }, Qt::QueuedConnection);
}

void TOpponentSession::Failed(const TOpponentFault& fault) {
    if (!FEngine) return;
    End();
    // The game stays as it is and the built-in engine plays on; the engine
    // can be chosen again in the options.
    FBoard.SetCustomEngine(false);
    if (OnFailed) OnFailed(fault);
    FBoard.StartThinking();
}

void TOpponentSession::End() {
    FTicket = 0;
    FSetup = {};
    FPosition.clear();
    Detail(QString());
    TUciClient::Retire(std::move(FEngine), this);
}

void TOpponentSession::Detail(const QString& text) {
    if (OnDetail) OnDetail(text);
}
