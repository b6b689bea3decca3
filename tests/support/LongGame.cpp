/*
 * Grows a seeded random game one ply at a time, trying each move on a scratch position before the
 * real game plays it. The probe takes the current position, lists its legal moves, and is reloaded
 * for each candidate because the previous trial changed it. The first candidate that passes is
 * played, counted and recorded.
 */
#include "LongGame.h"

#include "ChessRules.h"
#include "Fen.h"

#include <algorithm>
#include <map>
#include <random>

namespace {

// Plays one UCI move, answering a promotion with its letter.
bool PlayUci(TChessRules& rules, const std::string& move) {
    const Square from = ParseSquare(std::string_view(move).substr(0, 2));
    const Square to = ParseSquare(std::string_view(move).substr(2, 2));
    const char letter = move.size() == 5 ? move[4] : 'q';
    rules.OnPromotion = [letter](TObject*, Square, Square, char& piece) { piece = letter; };
    return rules.MakeMove(from, to);
}

} // namespace

std::vector<std::string> MakeLongGame(unsigned seed, int plies) {
    std::mt19937 rng(seed);
    TChessRules game, probe;
    std::map<std::string, int> seen{{game.Position(), 1}};
    std::vector<std::string> moves;
    for (int ply = 0; ply < plies; ++ply) {
        // Candidates from a copy without history: the same moves, found faster.
        LoadFen(probe, FenStateOf(game));
        std::vector<std::string> candidates = LegalMovesUci(probe);
        // Shuffled by hand because the standard fixes mt19937's output but not how std::shuffle
        // uses it.
        for (size_t i = candidates.size(); i > 1; --i)
            std::swap(candidates[i - 1], candidates[rng() % i]);
        // An en-passant capture lands on a blank square, so it sorts with the quiet moves.
        std::stable_partition(candidates.begin(), candidates.end(), [&](const std::string& m) {
            return probe.PieceAt(ParseSquare(std::string_view(m).substr(2, 2))) == ' ';
        });
        bool found = false;
        for (const std::string& m : candidates) {
            LoadFen(probe, FenStateOf(game));
            // A count of 2 means this move would bring the third occurrence.
            if (!PlayUci(probe, m) || !probe.SideCanMove() || seen[probe.Position()] >= 2) continue;
            PlayUci(game, m);
            ++seen[game.Position()];
            moves.push_back(m);
            found = true;
            break;
        }
        if (!found) break;
    }
    return moves;
}
