// varnock-tune: fits the strong evaluation's numbers to the results of games.
//
//   varnock-tune positions GAMES.pgn... > POSITIONS
//       the quiet positions of the games (the match runner's PGN), each with
//       its game's result
//   varnock-tune fit [--threads N] [--sweeps N] [--weights FILE] [--only REGEX] POSITIONS
//       fits K and then the weights to the first nine tenths of the positions,
//       keeping the weights that do best on the last tenth (games the fit did
//       not see), reports the error there before and after, and prints the
//       weights as "name value" lines
//
// The weights start from StrongEvalWeights.h, or from a file of "name value"
// lines (an earlier run's output); --only lets just the weights whose names
// match the expression move (e.g. "^(Material|Passed)"). The values that moved are copied into
// StrongEvalWeights.h by hand.

#include "TuneData.h"
#include "TuneFit.h"

#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

namespace {

int Usage() {
    std::cerr
        << "usage: varnock-tune positions GAMES.pgn...\n"
           "       varnock-tune fit [--threads N] [--sweeps N] [--weights FILE] [--only REGEX] "
           "POSITIONS\n";
    return 2;
}

int Positions(int argc, char** argv) {
    if (argc < 3) return Usage();
    std::vector<TLabelledPosition> positions;
    int games = 0, skipped = 0;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i]);
        if (!in) {
            std::cerr << argv[i] << ": cannot be read\n";
            return 1;
        }
        games += ReadLabelledGames(in, TGameFilter{}, positions, skipped);
    }
    WritePositions(std::cout, positions);
    std::cerr << games << " games, " << skipped << " left out, " << positions.size()
              << " quiet positions\n";
    return 0;
}

int Fit(int argc, char** argv) {
    TFitOptions options;
    TStrongWeights weights;
    std::string path;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--threads" && i + 1 < argc) {
            options.Threads = std::atoi(argv[++i]);
        } else if (a == "--sweeps" && i + 1 < argc) {
            options.MaxSweeps = std::atoi(argv[++i]);
        } else if (a == "--only" && i + 1 < argc) {
            options.Only = argv[++i];
            try {
                std::regex check(options.Only);
            } catch (const std::regex_error&) {
                std::cerr << options.Only << ": not a regular expression\n";
                return 1;
            }
        } else if (a == "--weights" && i + 1 < argc) {
            std::ifstream in(argv[++i]);
            std::stringstream text;
            text << in.rdbuf();
            std::string error;
            if (!in || !ReadWeightsText(text.str(), weights, error)) {
                std::cerr << argv[i] << ": " << (in ? error : "cannot be read") << "\n";
                return 1;
            }
        } else if (path.empty() && a.rfind("--", 0) != 0) {
            path = a;
        } else {
            return Usage();
        }
    }
    if (path.empty()) return Usage();
    std::vector<TLabelledPosition> all;
    std::ifstream in(path);
    std::string error;
    if (!in || !ReadPositions(in, all, error)) {
        std::cerr << path << ": " << (in ? error : "cannot be read") << "\n";
        return 1;
    }
    // The last tenth comes from the last games: positions of a game stay together.
    const size_t held = all.size() / 10;
    const std::vector<TLabelledPosition> training(all.begin(), all.end() - long(held));
    const std::vector<TLabelledPosition> check(all.end() - long(held), all.end());
    if (training.empty() || check.empty()) {
        std::cerr << path << ": too few positions\n";
        return 1;
    }
    const TEvaluationFit fit(training, options.Threads), checkFit(check, options.Threads);
    const double k = fit.FitScale(weights);
    std::cerr << training.size() << " positions to fit, " << check.size() << " to check; K = " << k
              << "\n";
    const double checkBefore = checkFit.Error(weights, k);
    const TStrongWeights tuned = fit.Tune(
        weights, k, options, [](const std::string& line) { std::cerr << line << "\n"; }, &checkFit);
    std::cerr << "error on the held-back positions: " << checkBefore << " before, "
              << checkFit.Error(tuned, k) << " after\n";
    std::cout << WeightsText(tuned);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    if (command == "positions") return Positions(argc, argv);
    if (command == "fit") return Fit(argc, argv);
    return Usage();
}
