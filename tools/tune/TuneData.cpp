// Games into labelled positions.

#include "TuneData.h"

#include <cctype>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>

namespace {

// Turns PGN text into labelled chess positions and moves those positions to and from a plain line
// format. NextGame cuts the stream into games, and ReadLabelledGames replays each from the start
// position, keeping a position only when neither IsLoud nor the check test rules it out.
// WritePositions and ReadPositions then carry the result through a text file, one position a line.
struct TGameText {
    std::string Result;
    std::string Termination;
    std::vector<std::string> Moves;
};

bool IsResult(const std::string& w) {
    return w == "1-0" || w == "0-1" || w == "1/2-1/2" || w == "*";
}

// Reads the next game's tags and moves; false at the end of the stream.
bool NextGame(std::istream& in, TGameText& game) {
    game = TGameText{};
    std::string line;
    bool inMoves = false;
    bool comment = false; // inside {...}, such as the runner's clock comments
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            // A blank line ends a game only once moves were seen; the one between the tags and the
            // moves is passed over.
            if (inMoves) return true;
            continue;
        }
        if (line[0] == '[') {
            if (inMoves) return true; // a game without a blank line after it
            const size_t quote = line.find('"');
            const size_t end = line.rfind('"');
            if (quote == std::string::npos || end <= quote) continue;
            // For [Result "1-0"] the space is at 7, so the name is the 6 characters from 1, and
            // the value is what stands between the quotes.
            const std::string tag = line.substr(1, line.find(' ') - 1);
            const std::string value = line.substr(quote + 1, end - quote - 1);
            if (tag == "Result") game.Result = value;
            if (tag == "Termination") game.Termination = value;
            continue;
        }
        inMoves = true;
        std::istringstream words(line);
        for (std::string w; words >> w;) {
            if (w[0] == '{') comment = true;
            if (comment) {
                // A word may open and close the comment by itself, as {0.5s} does; otherwise words
                // are dropped up to one ending in a brace, even across lines.
                comment = w.back() != '}';
                continue;
            }
            if (IsResult(w) ||
                (!w.empty() && std::isdigit(static_cast<unsigned char>(w[0])) && w.back() == '.'))
                continue;
            game.Moves.push_back(w);
        }
    }
    return inMoves || !game.Result.empty();
}

// Checks the shape only, such as e2e4 or e7e8q; whether the move can be played is left to
// ApplyMove. IsLoud indexes the characters unchecked, so this test must come first.
bool LooksLikeMove(const std::string& m) {
    auto file = [](char c) { return c >= 'a' && c <= 'h'; };
    auto rank = [](char c) { return c >= '1' && c <= '8'; };
    return (m.size() == 4 || m.size() == 5) && file(m[0]) && rank(m[1]) && file(m[2]) && rank(m[3]);
}

// A capture (en passant too) or a promotion, read from the position before it.
bool IsLoud(const TEnginePosition& p, const std::string& move) {
    if (move.size() >= 5) return true;
    // Squares count from 1 at a8, row by row, to 64 at h1: e2 gives (8 - 2) * 8 + 4 + 1 = 53.
    const int from = (8 - (move[1] - '0')) * 8 + (move[0] - 'a') + 1;
    const int to = (8 - (move[3] - '0')) * 8 + (move[2] - 'a') + 1;
    if (p.Board[to] != ' ') return true;
    const char piece = p.Board[from];
    // The target is empty here, so a pawn changing file can only be capturing en passant.
    return (piece == 'P' || piece == 'p') && move[0] != move[2];
}

} // namespace

int ReadLabelledGames(std::istream& pgn, const TGameFilter& filter,
                      std::vector<TLabelledPosition>& out, int& skipped) {
    auto engine = std::make_unique<TEngineBoard>();
    int used = 0;
    for (TGameText game; NextGame(pgn, game);) {
        // The label stays White's result whichever side is to move; -1 marks an unfinished or
        // missing result.
        const double result = game.Result == "1-0"       ? 1.0
                              : game.Result == "0-1"     ? 0.0
                              : game.Result == "1/2-1/2" ? 0.5
                                                         : -1.0;
        // A flag or an illegal move says nothing of the position.
        if (result < 0 || game.Termination.find("time") != std::string::npos ||
            game.Termination.find("illegal") != std::string::npos ||
            game.Termination.find("no move") != std::string::npos) {
            ++skipped;
            continue;
        }
        TEnginePosition position;
        std::string error;
        ReadPlayableFen(StartFen, position, error);
        // Collected per game, so that a game failing at a late move adds nothing to out.
        std::vector<TLabelledPosition> kept;
        bool replayed = true;
        for (size_t ply = 0; ply < game.Moves.size(); ++ply) {
            const std::string& move = game.Moves[ply];
            if (!LooksLikeMove(move)) {
                replayed = false;
                break;
            }
            // Plies count from 0: with the default 8 the first candidate is the position before
            // White's fifth move. It must be stored before ApplyMove advances it.
            if (int(ply) >= filter.SkipPlies && int(ply) < filter.MaxPlies &&
                !IsLoud(position, move)) {
                bool inCheck = false;
                LegalMoves(*engine, position, &inCheck);
                if (!inCheck) kept.push_back({position, result});
            }
            if (!ApplyMove(*engine, position, move, error)) {
                replayed = false;
                break;
            }
        }
        if (!replayed) {
            ++skipped;
            continue;
        }
        out.insert(out.end(), kept.begin(), kept.end());
        ++used;
    }
    return used;
}

void WritePositions(std::ostream& out, const std::vector<TLabelledPosition>& positions) {
    for (const TLabelledPosition& p : positions)
        out << FenOf(p.Position) << ';' << p.Result << '\n';
}

bool ReadPositions(std::istream& in, std::vector<TLabelledPosition>& out, std::string& error) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty()) continue;
        const size_t semicolon = line.rfind(';');
        TLabelledPosition p;
        std::string why;
        if (semicolon == std::string::npos ||
            !ReadPlayableFen(line.substr(0, semicolon), p.Position, why)) {
            // An empty reason means that the semicolon was missing, since the FEN is then never
            // read.
            error = "line " + std::to_string(number) + ": " + (why.empty() ? "no result" : why);
            return false;
        }
        try {
            p.Result = std::stod(line.substr(semicolon + 1));
        } catch (...) {
            error = "line " + std::to_string(number) + ": no result";
            return false;
        }
        // A game's result, or the score a referee's value expects.
        if (!(p.Result >= 0.0 && p.Result <= 1.0)) {
            // The negated range test also turns away NaN, which std::stod can return. Positions of
            // earlier lines remain in out.
            error = "line " + std::to_string(number) + ": a result is from 0 to 1";
            return false;
        }
        out.push_back(p);
    }
    return true;
}
