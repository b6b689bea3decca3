// varnock-match: plays a match of N games between a player and one or more
// opponents, from balanced openings with the colours swapped, and prints
// each game, the W/D/L, an Elo estimate with its error and the losses on time.
//
//   varnock-match [--games N] [--tc 40/60 | --tc 60+1 | --tc 1s]
//                 [--openings FILE] [--first-opening K] [--pgn FILE] PLAYER OPPONENT...
//
// Players: uci:PROGRAM[:Option=Value]... or xboard:PROGRAM, e.g.
//   uci:build/tools/uci/varnock-uci
//   uci:build/tools/uci/varnock-uci:Style=Exact
//   xboard:fairymax
//   uci:stockfish:UCI_LimitStrength=true:UCI_Elo=1600
// Openings: one line of coordinate moves from the start position each
// (tools/match/openings.txt); games 2k and 2k+1 play opening K + k (counted
// from 0, round the list), the player White in the first and Black in the second.

#include "MatchGame.h"
#include "MatchStats.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Skips empty lines and lines starting with '#'. A file that cannot be read gives an empty list,
// which main reports as having no openings.
std::vector<std::vector<std::string>> ReadOpenings(const std::string& path) {
    std::vector<std::vector<std::string>> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::vector<std::string> moves;
        for (std::string w; words >> w;)
            moves.push_back(w);
        if (!moves.empty()) out.push_back(moves);
    }
    return out;
}

// The moves are written in the coordinate notation they were played in, not in the short algebraic
// form usual in PGN. The round is the game's number within its pairing, so it starts at 1 again
// for the next opponent.
void WritePgn(std::ostream& out, const std::string& white, const std::string& black,
              const TGameRecord& g, int round) {
    out << "[Event \"varnock-match\"]\n[Round \"" << round << "\"]\n[White \"" << white
        << "\"]\n[Black \"" << black << "\"]\n[Result \"" << ResultText(g.Result)
        << "\"]\n[Termination \"" << g.Reason << "\"]\n\n";
    for (size_t i = 0; i < g.Moves.size(); ++i) {
        // Even indexes are White's moves: index 0 prints "1. " and index 2 prints "2. ".
        if (i % 2 == 0) out << (i / 2 + 1) << ". ";
        out << g.Moves[i] << ' ';
        // Breaks the line after 16 plies, that is, eight full moves.
        if (i % 16 == 15) out << '\n';
    }
    out << ResultText(g.Result) << "\n\n";
}

// Returns 2 so that a bad command line can be told from the 1 used for missing openings or a
// player that does not start.
int Usage() {
    std::cerr << "usage: varnock-match [--games N] [--tc 40/60|60+1|1s] [--openings FILE] "
                 "[--first-opening K] [--pgn FILE] PLAYER OPPONENT...\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    int games = 20;
    TTimeControl tc;
    // Sets the default control, which a later --tc replaces.
    TTimeControl::Parse("40/60", tc);
    std::string openingsPath = "tools/match/openings.txt", pgnPath;
    int firstOpening = 0;
    std::vector<std::string> players;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option given last without its value fails this test, falls through to the '-' branch
        // and prints the usage.
        if (a == "--games" && i + 1 < argc) {
            games = std::atoi(argv[++i]);
        } else if (a == "--tc" && i + 1 < argc) {
            if (!TTimeControl::Parse(argv[++i], tc)) return Usage();
        } else if (a == "--openings" && i + 1 < argc) {
            openingsPath = argv[++i];
        } else if (a == "--first-opening" && i + 1 < argc) {
            // The value becomes part of an unsigned index below, so it must not be negative.
            firstOpening = std::max(std::atoi(argv[++i]), 0);
        } else if (a == "--pgn" && i + 1 < argc) {
            pgnPath = argv[++i];
        } else if (!a.empty() && a[0] == '-') {
            return Usage();
        } else {
            players.push_back(a);
        }
    }
    // The first name is the player and the rest are its opponents, so at least two are needed.
    if (players.size() < 2 || games < 1) return Usage();
    const auto openings = ReadOpenings(openingsPath);
    if (openings.empty()) {
        std::cerr << "no openings in " << openingsPath << "\n";
        return 1;
    }
    std::ofstream pgn;
    if (!pgnPath.empty()) pgn.open(pgnPath);

    std::string error;
    auto player = TMatchPlayer::FromDescription(players[0], error);
    // This player is started once and stays in use for every pairing. The error text comes from
    // whichever of the two steps failed.
    if (!player || !player->Start(tc, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    std::printf("%s, %d games a pairing, %s\n", player->Name().c_str(), games, tc.Text().c_str());
    int failures = 0;
    for (size_t o = 1; o < players.size(); ++o) {
        // An opponent that cannot be created or started is reported and skipped; the other
        // pairings are still played, and the exit code becomes 1.
        auto opponent = TMatchPlayer::FromDescription(players[o], error);
        if (!opponent || !opponent->Start(tc, error)) {
            std::cerr << error << "\n";
            ++failures;
            continue;
        }
        TMatchScore score;
        int ownTime = 0, otherTime = 0, ownIllegal = 0, otherIllegal = 0;
        for (int g = 0; g < games; ++g) {
            const bool playerWhite = g % 2 == 0;
            TMatchPlayer& white = playerWhite ? *player : *opponent;
            TMatchPlayer& black = playerWhite ? *opponent : *player;
            // Two games in a row share an opening with colours swapped. With K = 3 and five
            // openings, games 2 and 3 use index 4, and games 4 and 5 wrap round to (3 + 2) % 5 =
            // 0.
            const auto& opening = openings[size_t(firstOpening + g / 2) % openings.size()];
            const TGameRecord r = PlayGame(white, black, tc, opening);
            // The equality holds when White won and the player was White, or when White did not
            // win and the player was Black. The second case includes draws, so they are excluded
            // separately.
            const bool playerWon = (r.Result == TGameResult::WhiteWins) == playerWhite &&
                                   r.Result != TGameResult::Draw;
            const bool playerLost = r.Result != TGameResult::Draw && !playerWon;
            score.Wins += playerWon;
            score.Losses += playerLost;
            score.Draws += r.Result == TGameResult::Draw;
            // PlayGame sets these flags together with a loss for the side at fault, so if the
            // player did not lose, the opponent was at fault.
            if (r.LostOnTime) (playerLost ? ownTime : otherTime) += 1;
            if (r.IllegalMove) (playerLost ? ownIllegal : otherIllegal) += 1;
            std::printf("game %2d  %-28s - %-28s %-7s %3zu plies  %s\n", g + 1,
                        white.Name().c_str(), black.Name().c_str(), ResultText(r.Result).c_str(),
                        r.Moves.size(), r.Reason.c_str());
            // Makes each result visible while the match runs, even when the output goes to a file
            // or pipe.
            std::fflush(stdout);
            if (pgn) WritePgn(pgn, white.Name(), black.Name(), r, g + 1);
        }
        std::printf("%s vs %s: %s; lost on time %d (%s) / %d (%s); no or illegal move %d / %d\n",
                    player->Name().c_str(), opponent->Name().c_str(), score.Text().c_str(), ownTime,
                    player->Name().c_str(), otherTime, opponent->Name().c_str(), ownIllegal,
                    otherIllegal);
        std::fflush(stdout);
    }
    return failures ? 1 : 0;
}
