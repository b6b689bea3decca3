// The game's review: kept with the game while its first moves are the ones
// reviewed; a take back below them or another game drops it.
#include "GameModel.h"

#include "GameReview.h"

void TGameModel::SetReview(const TGameReview& review) {
    FReview = std::make_shared<TGameReview>(review);
}

const TGameReview* TGameModel::Review() const {
    if (!FReview) return nullptr;
    const std::vector<TRecordedMove>& moves = FRecord.Moves();
    if (FReview->Moves.size() > moves.size()) return nullptr;
    for (size_t i = 0; i < FReview->Moves.size(); ++i)
        if (!(FReview->Moves[i].Move == moves[i].Move)) return nullptr;
    return FReview.get();
}

bool TGameModel::NewReview(TGameReview& review, std::string& error) const {
    std::vector<TMove> moves;
    moves.reserve(FRecord.Moves().size());
    for (const TRecordedMove& m : FRecord.Moves())
        moves.push_back(m.Move);
    return PrepareReview(FRecord.Start(), moves, review, error);
}
