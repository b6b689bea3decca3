// The hints taken in a game: counted, and kept in a saved PGN as a comment
// before the move each was for ("Hint 2 for White: Nf3").
#include "GameModel.h"

#include "Pgn.h"

void TGameModel::NoteHint(const std::string& san) {
    const int ply = Plies();
    // The same position asked again is one hint.
    if (!FHints.empty() && FHints.back().first == ply && FHints.back().second == san) return;
    FHints.emplace_back(ply, san);
}

void TGameModel::WriteHints(TPgnGame& game) const {
    game.Comments.resize(game.Moves.size());
    bool white = FRecord.Start().WhiteToMove;
    int number = 0;
    for (const auto& [ply, san] : FHints) {
        ++number;
        // The side to move after `ply` half-moves.
        const bool side = (ply % 2 == 0) == white;
        const std::string text =
            "Hint " + std::to_string(number) + " for " + (side ? "White" : "Black") + ": " + san;
        // Before the move it was for: after the move before it, or ahead of
        // the first move.
        if (ply > int(game.Moves.size())) continue;
        std::string& comment = ply == 0 ? game.Leading : game.Comments[size_t(ply - 1)];
        comment += (comment.empty() ? "" : " ") + text;
    }
}
