// varnock-match: plays a match of N games between a player and one or more
// opponents, from balanced openings with the colours swapped, several games
// at once, and prints each game, the W/D/L, the Elo difference with its 95 %
// interval, the losses on time and the player's lowest clock.
//
//   varnock-match [--games N] [--concurrency C] [--tc 40/60 | --tc 10+0.1 | --tc 1s]
//                 [--sprt ELO0 ELO1] [--openings FILE] [--first-opening K] [--pgn FILE]
//                 PLAYER OPPONENT...
//
// Players: uci:PROGRAM[:Option=Value]... or xboard:PROGRAM, e.g.
//   uci:build/tools/uci/varnock-uci
//   uci:build/tools/uci/varnock-uci:Style=Exact
//   xboard:fairymax
//   uci:stockfish:UCI_LimitStrength=true:UCI_Elo=2400
// Openings: one line of coordinate moves from the start position each
// (tools/match/openings.txt); games 2k and 2k+1 play opening K + k (counted
// from 0, round the list), the player White in the first and Black in the second.
// --concurrency C plays C games at once, each slot with its own copy of both
// programs (one core a game: keep C at or below the cores free).
// --sprt ELO0 ELO1 stops a pairing once the sequential test decides between
// "gains ELO0" and "gains ELO1" (5 % error each way).

#include "MatchRunner.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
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

std::string ClockText(int64_t ms) {
    char text[32];
    const int64_t tenths = std::max<int64_t>(ms, 0) / 100;
    std::snprintf(text, sizeof text, "%d:%02d:%02d.%d", int(tenths / 36000), int(tenths / 600 % 60),
                  int(tenths / 10 % 60), int(tenths % 10));
    return text;
}

void WritePgn(std::ostream& out, const std::string& white, const std::string& black,
              const TGameRecord& g, int round, size_t openingPlies) {
    out << "[Event \"varnock-match\"]\n[Round \"" << round << "\"]\n[White \"" << white
        << "\"]\n[Black \"" << black << "\"]\n[Result \"" << ResultText(g.Result)
        << "\"]\n[Termination \"" << g.Reason << "\"]\n[PlyCount \"" << g.Moves.size() << "\"]\n\n";
    for (size_t i = 0; i < g.Moves.size(); ++i) {
        if (i % 2 == 0) out << (i / 2 + 1) << ". ";
        out << g.Moves[i] << ' ';
        // The clock after each move played by the programs.
        if (i >= openingPlies && i - openingPlies < g.ClockAfter.size() &&
            g.ClockAfter[i - openingPlies] >= 0)
            out << "{[%clk " << ClockText(g.ClockAfter[i - openingPlies]) << "]} ";
        if (i % 8 == 7) out << '\n';
    }
    out << ResultText(g.Result) << "\n\n";
}

// The value below which a share of the sorted values lies.
int64_t Quantile(std::vector<int64_t> values, double share) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

int Usage() {
    std::cerr << "usage: varnock-match [--games N] [--concurrency C] [--tc 40/60|10+0.1|1s] "
                 "[--sprt ELO0 ELO1] [--openings FILE] [--first-opening K] [--pgn FILE] "
                 "PLAYER OPPONENT...\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    TPairing pairing;
    TTimeControl::Parse("40/60", pairing.Control);
    std::string openingsPath = "tools/match/openings.txt", pgnPath;
    std::vector<std::string> players;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--games" && i + 1 < argc) {
            pairing.Games = std::atoi(argv[++i]);
        } else if (a == "--concurrency" && i + 1 < argc) {
            pairing.Concurrency = std::clamp(std::atoi(argv[++i]), 1, 64);
        } else if (a == "--tc" && i + 1 < argc) {
            if (!TTimeControl::Parse(argv[++i], pairing.Control)) return Usage();
        } else if (a == "--sprt" && i + 2 < argc) {
            TSprt sprt;
            sprt.Elo0 = std::atof(argv[++i]);
            sprt.Elo1 = std::atof(argv[++i]);
            if (!(sprt.Elo1 > sprt.Elo0)) return Usage();
            pairing.Sprt = sprt;
        } else if (a == "--openings" && i + 1 < argc) {
            openingsPath = argv[++i];
        } else if (a == "--first-opening" && i + 1 < argc) {
            pairing.FirstOpening = std::max(std::atoi(argv[++i]), 0);
        } else if (a == "--pgn" && i + 1 < argc) {
            pgnPath = argv[++i];
        } else if (!a.empty() && a[0] == '-') {
            return Usage();
        } else {
            players.push_back(a);
        }
    }
    if (players.size() < 2 || pairing.Games < 1) return Usage();
    const auto openings = ReadOpenings(openingsPath);
    if (openings.empty()) {
        std::cerr << "no openings in " << openingsPath << "\n";
        return 1;
    }
    pairing.Openings = &openings;
    std::ofstream pgn;
    if (!pgnPath.empty()) pgn.open(pgnPath);

    std::printf("%s, %d games a pairing, %d at once, %s\n", players[0].c_str(), pairing.Games,
                pairing.Concurrency, pairing.Control.Text().c_str());
    std::fflush(stdout);
    int failures = 0;
    for (size_t o = 1; o < players.size(); ++o) {
        pairing.Player = players[0];
        pairing.Opponent = players[o];
        const TPairingResult r =
            PlayPairing(pairing, [&](int g, const std::string& white, const std::string& black,
                                     const TGameRecord& record, const TPairingResult& sofar) {
                const auto& opening =
                    openings[size_t(pairing.FirstOpening + g / 2) % openings.size()];
                std::printf("game %3d  %-28s - %-28s %-7s %3zu plies  %-34s  %d/%d/%d\n", g + 1,
                            white.c_str(), black.c_str(), ResultText(record.Result).c_str(),
                            record.Moves.size(), record.Reason.c_str(), sofar.Score.Wins,
                            sofar.Score.Draws, sofar.Score.Losses);
                std::fflush(stdout);
                if (pgn) {
                    WritePgn(pgn, white, black, record, g + 1, opening.size());
                    pgn.flush();
                }
            });
        if (r.Score.Games() == 0) {
            std::cerr << r.Error << "\n";
            ++failures;
            continue;
        }
        std::printf("%s vs %s: %d games, %s; lost on time %d / %d; no or illegal move %d / %d\n",
                    r.PlayerName.c_str(), r.OpponentName.c_str(), r.Score.Games(),
                    r.Score.Text().c_str(), r.OwnTime, r.OtherTime, r.OwnIllegal, r.OtherIllegal);
        if (!r.LowestClocks.empty())
            std::printf("%s's lowest clock in a game: median %.1f s, tenth %.1f s\n",
                        r.PlayerName.c_str(), Quantile(r.LowestClocks, 0.5) / 1000.0,
                        Quantile(r.LowestClocks, 0.1) / 1000.0);
        if (pairing.Sprt) std::printf("%s\n", pairing.Sprt->Text(r.Score).c_str());
        std::fflush(stdout);
    }
    return failures ? 1 : 0;
}
