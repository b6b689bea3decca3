// varnock-pgngen: writes a PGN file of random legal games.
//   varnock-pgngen [--games N] [--seed S] OUT.pgn   ("-" writes to standard output)
#include "PgnGenerator.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

int Usage() {
    std::cerr << "usage: varnock-pgngen [--games N] [--seed S] OUT.pgn\n";
    return 2;
}

// Accepts a whole decimal number within low..high. The end pointer rejects "" and "12x", and
// strtoll clamps an overflowing number to the limits of long long, which the range test then
// refuses. value is overwritten even on failure, so callers must not use it then.
bool Number(const char* text, long long low, long long high, long long& value) {
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && value >= low && value <= high;
}

} // namespace

int main(int argc, char** argv) {
    long long games = 1000, seed = 1;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without its value, misses these branches and ends in the usage
        // message, as does a second output name.
        if (arg == "--games" && i + 1 < argc) {
            if (!Number(argv[++i], 1, 10000000, games)) return Usage();
        } else if (arg == "--seed" && i + 1 < argc) {
            if (!Number(argv[++i], 0, 4294967295LL, seed)) return Usage();
        } else if (out.empty() && (arg == "-" || !arg.starts_with("-"))) {
            out = arg;
        } else {
            return Usage();
        }
    }
    if (out.empty()) return Usage();
    try {
        TPgnGeneratorStats stats;
        if (out == "-") {
            stats = WriteRandomGames(std::cout, int(games), unsigned(seed));
            std::cout.flush();
            if (!std::cout) throw std::runtime_error("cannot write to standard output");
        } else {
            std::ofstream file(out, std::ios::binary | std::ios::trunc);
            if (!file) throw std::runtime_error("cannot write " + out);
            stats = WriteRandomGames(file, int(games), unsigned(seed));
            // Closing flushes the buffer, so a full disk shows up in the test that follows.
            file.close();
            if (!file) throw std::runtime_error("cannot write " + out);
        }
        // The totals go to standard error to keep them out of a PGN written to standard output.
        std::cerr << stats.Games << " games, " << stats.Bytes << " bytes\n";
    } catch (const std::exception& e) {
        std::cerr << "varnock-pgngen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
