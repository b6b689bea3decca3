// Playing against an outside UCI engine: the board runs in custom-engine
// mode, each request of the board starts a search of the engine's, and the
// engine's answer comes back later through the board's ticket. A fault of the
// engine hands the game to the built-in engine.
#include "uMain.h"

#include "UciClient.h"
#include "UciText.h"

#include <QFileInfo>
#include <utility>

void TfrmMain::ConnectOpponentEvents() {
    sysChess->OnCalculationFailed = [this](TObject*, Square, Square) {
        // Only an answer of the engine's is its fault: a request not passed
        // on (no move left to play) fails without one.
        if (!FOpponent || FOpponentMove.isNull()) return;
        // No more requests to the engine; the rest once its call has returned.
        sysChess->SetCustomEngine(false);
        const QString what = tr("%1 answered a move that is not legal here (%2).")
                                 .arg(FOpponent->EngineName(), FOpponentMove);
        QMetaObject::invokeMethod(
            this, [this, what] { OpponentFailed(what); }, Qt::QueuedConnection);
    };
    // The position the engine was asked about is gone (a move played, the
    // computer stopped): its answer is of no use.
    sysChess->OnCalculationDropped = [this](TObject*) {
        FOpponentTicket = 0;
        if (FOpponent) FOpponent->Cancel();
        ShowOpponentDetail(QString());
    };
}

void TfrmMain::ApplyOpponent() {
    if (FOptions.Opponent.isEmpty()) {
        EndOpponent();
        sysChess->SetCustomEngine(false);
        return;
    }
    const TOpponentSetup setup{FOptions.Opponent, FOptions.OpponentElo, FOptions.OpponentSkill};
    if (!FOpponent || !(setup == FOpponentSetup)) {
        EndOpponent();
        FOpponentSetup = setup;
        FOpponent = std::make_unique<TUciClient>();
        TUciClient& engine = *FOpponent;
        engine.HandshakeTimeout = OpponentHandshakeTimeout;
        engine.Grace = OpponentGrace;
        if (setup.Elo > 0) {
            engine.SetOption("UCI_LimitStrength", "true");
            engine.SetOption("UCI_Elo", QString::number(setup.Elo));
        }
        if (setup.Skill >= 0) engine.SetOption("Skill Level", QString::number(setup.Skill));
        engine.NewGame();
        engine.OnBestMove = [this](const QString& move) { OpponentBestMove(move); };
        engine.OnInfo = [this](const TUciInfo& info) {
            if (FOpponentTicket)
                ShowOpponentDetail(ThinkingDetail(FOpponent->EngineName(), info, FOpponentIsWhite));
        };
        engine.OnFault = [this](TUciClient::TFault fault) {
            const QString name = FOpponent->EngineName();
            const double grace = FOpponent->Grace / 1000.0;
            QString what;
            switch (fault) {
            case TUciClient::TFault::NoStart:
                what = tr("%1 could not be started.").arg(FOpponentSetup.Program);
                break;
            case TUciClient::TFault::NoHandshake:
                what = tr("%1 did not answer as a UCI engine within %2 seconds.")
                           .arg(name)
                           .arg(FOpponent->HandshakeTimeout / 1000.0);
                break;
            case TUciClient::TFault::Exited:
                what = tr("%1 stopped running during the game.").arg(name);
                break;
            case TUciClient::TFault::Hung:
                what = tr("%1 gave no move within %2 seconds.")
                           .arg(name)
                           .arg(FOptions.OpponentMoveTime / 1000.0 + grace);
                break;
            case TUciClient::TFault::LongLine:
                what = tr("%1 wrote a line of more than %2 MB: that is no UCI engine's answer.")
                           .arg(name)
                           .arg(TUciClient::MaxLineBytes >> 20);
                break;
            }
            // Told outside the engine's own call, which is still on the stack.
            QMetaObject::invokeMethod(
                this, [this, what] { OpponentFailed(what); }, Qt::QueuedConnection);
        };
        engine.Start(setup.Program);
    }
    sysChess->SetCustomEngine(true);
    // As with the built-in engine, the computer moves at once when it has the move.
    sysChess->ResumeCustomEngine();
}

void TfrmMain::OpponentCalculateMove() {
    FOpponentMove = QString();
    if (!FOpponent) return;
    // A game over (mate, stalemate, repetition) leaves the engine nothing to play.
    if (!sysChess->SideCanMove() || sysChess->IsThreefold()) return;
    FOpponentTicket = sysChess->DeferCalculation();
    if (!FOpponentTicket) return;
    FOpponentIsWhite = sysChess->WhiteToMove();
    FOpponentMove.clear();
    ShowOpponentDetail(FOpponent->EngineName());
    const QString position = PositionCommand(FGame->Record());
    // Not the game the engine has seen go on (a new one, one loaded or set
    // up, moves taken back): the engine starts afresh.
    if (!position.startsWith(FOpponentPosition)) FOpponent->NewGame();
    FOpponentPosition = position;
    FOpponent->Go(position, std::max(100, FOptions.OpponentMoveTime));
}

void TfrmMain::OpponentBestMove(const QString& move) {
    const unsigned ticket = std::exchange(FOpponentTicket, 0);
    if (!ticket) return;
    ShowOpponentDetail(QString());
    FOpponentMove = move;
    // A text that names no move is refused by the board like an illegal one.
    const TUciMove named = ParseUciMove(move).value_or(TUciMove{});
    FGame->SetPromotionChoice(named.Promotion);
    sysChess->DeliverCalculatedMove(ticket, named.From, named.To);
    FGame->SetPromotionChoice(0);
}

bool TfrmMain::OpponentMoveNow() {
    if (!FOpponent) return false;
    sysChess->ResumeCustomEngine();
    return true;
}

bool TfrmMain::OpponentStop() {
    if (!FOpponent) return false;
    // The engine's move comes now and is played.
    if (FOpponentTicket && FOpponent->Searching())
        FOpponent->Stop();
    else
        sysChess->StopThinking();
    return true;
}

void TfrmMain::OpponentFailed(const QString& what) {
    if (!FOpponent) return;
    EndOpponent();
    // The game stays as it is and the built-in engine plays on; the engine
    // can be chosen again in the options.
    FOptions.Opponent.clear();
    sysChess->SetCustomEngine(false);
    ShowMsg(what + "\n\n" + tr("The game goes on against the built-in engine."));
    sysChess->StartThinking();
}

void TfrmMain::EndOpponent() {
    FOpponentTicket = 0;
    FOpponentSetup = {};
    FOpponentPosition.clear();
    ShowOpponentDetail(QString());
    TUciClient::Retire(std::move(FOpponent), this);
}

void TfrmMain::ShowOpponentDetail(const QString& text) {
    FOpponentDetail = text;
    // The engine's name, then its depth and score, on the status line.
    SetThinkingDetail(text);
}
