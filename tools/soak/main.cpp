// varnock-soak: computer-against-computer games through the board control.
//   varnock-soak [--games N] [--seed S] [--max-plies P] [--stall-seconds T]
// Prints one line per game and the totals; exits 1 when a check failed and 2
// (from the watchdog) when a game hung.

#include "SoakRunner.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    TSoakOptions options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const int value = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--games"))
            options.Games = value;
        else if (!std::strcmp(argv[i], "--seed"))
            options.Seed = uint32_t(value);
        else if (!std::strcmp(argv[i], "--max-plies"))
            options.MaxPlies = value;
        else if (!std::strcmp(argv[i], "--stall-seconds"))
            options.StallSeconds = value;
        else {
            std::fprintf(stderr,
                         "usage: %s [--games N] [--seed S] [--max-plies P] "
                         "[--stall-seconds T]\n",
                         argv[0]);
            return 2;
        }
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    TSoakRunner runner(options);
    const TSoakReport r = runner.Run();
    std::printf("soak: %d games, %ld plies, %.1f s (mates %d, stalemates %d, repetitions %d, "
                "no material %d, adjudicated %d)\n",
                r.Games, r.Plies, r.Seconds, r.Mates, r.StaleMates, r.Repetitions, r.NoMaterial,
                r.Adjudicated);
    if (!r.Failure.empty()) {
        std::fprintf(stderr, "soak: FAILED: %s\n", r.Failure.c_str());
        return 1;
    }
    return 0;
}
