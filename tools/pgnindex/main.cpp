// varnock-pgnindex: indexes PGN files as the game list does and says how many
// games each holds, which were skipped and why, and what the index cost.
//   varnock-pgnindex [--list] FILE.pgn...
#include "PgnIndex.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// The peak of the process's resident memory so far, in kB.
long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    bool list = false;
    int failed = 0, files = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--list") {
            list = true;
            continue;
        }
        ++files;
        const auto start = std::chrono::steady_clock::now();
        TPgnIndex index;
        std::string error;
        if (IndexPgnFile(arg, index, error) != TPgnIndexResult::Done) {
            std::cerr << "varnock-pgnindex: " << arg << ": " << error << "\n";
            ++failed;
            continue;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%s: %zu games, %zu skipped, %llu bytes in %.3f s, peak %.1f MB\n", arg.c_str(),
                    index.Games.size(), index.Skipped.size(),
                    static_cast<unsigned long long>(index.Size), seconds,
                    double(PeakKilobytes()) / 1024.0);
        for (const TPgnSkipped& s : index.Skipped)
            std::printf("  game %d (byte %llu) skipped: %s\n", s.Number,
                        static_cast<unsigned long long>(s.Offset), PgnDamageText(s).c_str());
        if (list)
            for (const TPgnIndexEntry& e : index.Games)
                std::printf("  %d\t%s\t%s\t%s\t%s\t%s\t%d\n", e.Number, e.White.c_str(),
                            e.Black.c_str(), e.Result.c_str(), e.Date.c_str(), e.Event.c_str(),
                            e.Plies);
    }
    if (files == 0) {
        std::cerr << "usage: varnock-pgnindex [--list] FILE.pgn...\n";
        return 2;
    }
    return failed ? 1 : 0;
}
