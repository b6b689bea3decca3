// The players end the game: a resignation, a draw agreed, a draw claimed by
// the fifty-move rule. The game is over and the board read-only until a take
// back or a new game, as after a fallen flag.
#include "GameModel.h"
#include "HalfmoveClock.h"

#include "Pgn.h"

void TGameModel::Resign(bool white) {
    EndByPlayers(white ? TPlayersEnd::WhiteResigned : TPlayersEnd::BlackResigned,
                 white ? TNarrated::WhiteResigns : TNarrated::BlackResigns);
}

void TGameModel::AgreeDraw() {
    EndByPlayers(TPlayersEnd::DrawAgreed, TNarrated::DrawAgreed);
}

bool TGameModel::DrawClaimable() const {
    return !Over() && !LookingBack() && FiftyMoveDrawClaimable(FBoard.Rules().HalfmoveClock());
}

bool TGameModel::ClaimDraw() {
    if (!DrawClaimable()) return false;
    EndByPlayers(TPlayersEnd::FiftyMoves, TNarrated::DrawClaimedFiftyMoves);
    return true;
}

void TGameModel::EndByPlayers(TPlayersEnd how, TNarrated line) {
    if (Over() || FQuiet) return;
    // From the game's own position: a look back returns first.
    ShowLast();
    FBoard.StopThinking();
    FHeldComputer = false;
    FClock.Pause();
    FPlayersEnd = how;
    FChanged = true;
    FLog.Add(TNarrationLine::Of(line));
    LogChanged();
    MovesChanged();
    GameOver();
}

void TGameModel::ReadPlayersEnd(const TPgnGame& game) {
    // Only the reasons this game writes, after a result it gives; a result
    // without one (an engine match's, another program's) leaves the game open.
    struct TEnd {
        const char* Reason;
        const char* Result;
        TPlayersEnd How;
        TNarrated Line;
    };
    static const TEnd ends[] = {
        {"White resigns.", "0-1", TPlayersEnd::WhiteResigned, TNarrated::WhiteResigns},
        {"Black resigns.", "1-0", TPlayersEnd::BlackResigned, TNarrated::BlackResigns},
        {"Draw agreed.", "1/2-1/2", TPlayersEnd::DrawAgreed, TNarrated::DrawAgreed},
        {"Draw claimed by the fifty-move rule.", "1/2-1/2", TPlayersEnd::FiftyMoves,
         TNarrated::DrawClaimedFiftyMoves},
    };
    if (Over() || game.Tag("Termination") != "normal" || game.Comments.empty() ||
        game.Comments.size() != size_t(Plies()))
        return;
    const std::string& last = game.Comments.back();
    for (const TEnd& end : ends) {
        if (FPgnResult != end.Result || last.find(end.Reason) == std::string::npos) continue;
        FPlayersEnd = end.How;
        FClock.Pause();
        FLog.Add(TNarrationLine::Of(end.Line));
        return;
    }
}

void TGameModel::WritePlayersEnd(TPgnGame& game) const {
    const char* reason = nullptr;
    switch (FPlayersEnd) {
    case TPlayersEnd::None:
        return;
    case TPlayersEnd::WhiteResigned:
        reason = "White resigns.";
        break;
    case TPlayersEnd::BlackResigned:
        reason = "Black resigns.";
        break;
    case TPlayersEnd::DrawAgreed:
        reason = "Draw agreed.";
        break;
    case TPlayersEnd::FiftyMoves:
        reason = "Draw claimed by the fifty-move rule.";
        break;
    }
    game.SetResult(Result());
    // The standard's word for a game that ended as the rules allow; the
    // reason follows the last move.
    game.SetTag("Termination", "normal");
    if (game.Moves.empty()) return;
    game.Comments.resize(game.Moves.size());
    std::string& last = game.Comments.back();
    last = last.empty() ? reason : last + " " + reason;
}
