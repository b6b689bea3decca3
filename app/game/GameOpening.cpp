// The game's opening: the deepest named position the game has passed, up to
// the position shown (openings/OpeningTable.h), so a transposition finds its
// name and the name stays once the game leaves the named lines; and a new
// game started from a named opening, its moves played from the start.
#include "GameModel.h"

#include "OpeningKey.h"
#include "OpeningTable.h"
#include "San.h"

#include <algorithm>
#include <sstream>

namespace {

uint64_t KeyOf(const std::string& board, bool white, CastleSet castling, Square enPassant) {
    return OpeningKey(board, white, castling.Bits, static_cast<uint8_t>(Ord(enPassant)));
}

} // namespace

int TGameModel::OpeningAt(int ply) const {
    const std::vector<TRecordedMove>& moves = FRecord.Moves();
    const TOpeningTable& table = TOpeningTable::Builtin();
    ply = std::clamp(ply, 0, Plies());
    // The deepest opening named up to each recorded move's position, worked
    // out once: a long game's positions are not looked up again at every move.
    const size_t needed = size_t(std::min(ply + 1, Plies()));
    while (FOpenings.size() < needed) {
        const TGameState& s = moves[FOpenings.size()].Before;
        const int named = table.Named(KeyOf(s.Board, s.WhiteToMove, s.Castling, s.EnPassant));
        FOpenings.push_back(named >= 0 || FOpenings.empty() ? named : FOpenings.back());
    }
    if (ply < Plies()) return FOpenings[size_t(ply)];
    const TChessRules& r = FBoard.Rules();
    const uint64_t key = KeyOf(r.Position(), r.WhiteToMove(), r.CastlingAllowed(), r.EnPassant());
    const int named = table.Named(key);
    return named >= 0 || FOpenings.empty() ? named : FOpenings.back();
}

std::pair<std::string, std::string> TGameModel::OpeningTags(int ply) const {
    const int named = OpeningAt(ply);
    if (named >= 0) {
        const TOpening opening = TOpeningTable::Builtin().At(named);
        return {opening.Eco, std::string(opening.Name)};
    }
    // A game read with tags of its own that the table does not name (one set
    // up from a position, say) shows those.
    std::pair<std::string, std::string> own;
    for (const auto& [name, value] : FPgnTags) {
        if (name == "ECO") own.first = value;
        if (name == "Opening") own.second = value;
    }
    return own;
}

QString TGameModel::OpeningTitle() const {
    const auto [eco, name] = OpeningTags(ShownPly());
    if (eco.empty() || name.empty()) return QString::fromStdString(eco + name);
    return QString::fromStdString(eco + " " + name);
}

bool TGameModel::StartFromOpening(int index) {
    const TOpening opening = TOpeningTable::Builtin().At(index);
    if (opening.Moves.empty()) return false;
    // Read on a board of its own first: the game changes only for a whole line.
    TNotationBoard notation;
    notation.InitGame();
    std::vector<TMove> moves;
    std::istringstream words{std::string(opening.Moves)};
    for (std::string word; words >> word;) {
        if (std::isdigit(static_cast<unsigned char>(word[0]))) continue;
        TMove move;
        std::string error;
        if (!notation.ReadSan(word, move, error) || !notation.Play(move)) return false;
        moves.push_back(move);
    }
    // A new game from the start position, its moves played as if by the players.
    FBoard.NewGame();
    ResetRecord();
    FPgnTags.clear();
    FLog.Clear();
    const bool played = PlayQuietly(moves);
    FChanged = false;
    FClock.Reset(FTimeControl);
    FClock.SetTimes(FTimeControl.Base, FTimeControl.Base, Plies());
    LogChanged();
    MovesChanged();
    return played;
}
