// Playing against an outside UCI engine: the window wires the board to the
// opponent session (app/opponent/OpponentSession.h), starts it as the
// options say, and tells the user of a fault, after which the built-in
// engine plays on.
#include "uMain.h"

#include "OpponentSession.h"

void TfrmMain::BuildOpponent() {
    FOpponentBoard = std::make_unique<TOpponentBoardOf<TChessBrd>>(*sysChess);
    FOpponent = std::make_unique<TOpponentSession>(*FOpponentBoard, *FGame);
    FOpponent->OnDetail = [this](const QString& text) { ShowOpponentDetail(text); };
    FOpponent->OnFailed = [this](const TOpponentFault& fault) {
        // The engine can be chosen again in the options.
        FOptions.Opponent.clear();
        ShowMsg(OpponentFaultText(fault));
    };
    sysChess->OnCalculationFailed = [this](TObject*, Square, Square) {
        FOpponent->CalculationFailed();
    };
    sysChess->OnCalculationDropped = [this](TObject*) { FOpponent->CalculationDropped(); };
}

void TfrmMain::ApplyOpponent() {
    FOpponent->HandshakeTimeout = OpponentHandshakeTimeout;
    FOpponent->Grace = OpponentGrace;
    FOpponent->Apply({FOptions.Opponent, FOptions.OpponentElo, FOptions.OpponentSkill},
                     FOptions.OpponentMoveTime);
}

void TfrmMain::ShowOpponentDetail(const QString& text) {
    FOpponentDetail = text;
    // The engine's name, then its depth and score, on the status line.
    SetThinkingDetail(text);
}
