// varnock-annotate: reviews every game of a PGN file as "Review Game" does
// and writes the games with their evaluations, glyphs and better lines.
//   varnock-annotate [--nodes N] IN.pgn [OUT.pgn]
// Without OUT the games go to standard output; progress goes to standard error.
#include "FileSave.h"
#include "GameReview.h"
#include "PgnIndex.h"
#include "PgnReview.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

int Usage() {
    std::cerr << "usage: varnock-annotate [--nodes N] IN.pgn [OUT.pgn]\n"
                 "  --nodes N  the search's effort per position (default "
              << DefaultReviewNodes << ")\n";
    // Status 2 stands for a bad command line; 1 is kept for files and games that failed.
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    uint64_t nodes = DefaultReviewNodes;
    std::string in, out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--nodes" && i + 1 < argc) {
            char* end = nullptr;
            const unsigned long long n = std::strtoull(argv[++i], &end, 10);
            // The test on *end catches trailing characters, as in 5000x. Empty text reads as 0 and
            // falls below the lower limit, -5 wraps to a huge value above the upper one, and an
            // overflow yields the largest unsigned value, which is refused too.
            if (*end != 0 || n < 1000 || n > 1'000'000'000ull) {
                std::cerr << "varnock-annotate: --nodes needs a number from 1000 to 1000000000\n";
                return 2;
            }
            nodes = n;
        } else if (in.empty()) {
            in = arg;
        } else if (out.empty()) {
            out = arg;
        } else {
            return Usage();
        }
    }
    if (in.empty()) return Usage();

    TPgnIndex index;
    std::string error;
    if (IndexPgnFile(in, index, error) != TPgnIndexResult::Done) {
        std::cerr << "varnock-annotate: " << in << ": " << error << "\n";
        return 1;
    }
    for (const TPgnSkipped& s : index.Skipped)
        std::cerr << "varnock-annotate: game " << s.Number << " skipped: " << PgnDamageText(s)
                  << "\n";
    // On a terminal the progress stays on one line.
    const char* lineEnd = isatty(2) ? "\r" : "\n";
    TGameReviewer reviewer;
    std::string text;
    int failed = 0;
    for (const TPgnIndexEntry& entry : index.Games) {
        TPgnGame game;
        TGameState start;
        std::vector<TMove> moves;
        TGameReview review;
        // The chain stops at the first step that fails, so a game that could not be read is not
        // played through. One bad game costs only itself.
        if (!ReadIndexedGame(in, index, entry, game, error) ||
            !PlayPgn(game, start, moves, error) || !PrepareReview(start, moves, review, error)) {
            std::cerr << "varnock-annotate: game " << entry.Number << " skipped: " << error << "\n";
            ++failed;
            continue;
        }
        // The last position ends the line with a newline even on a terminal, so the next message
        // does not overwrite it.
        reviewer.Review(review, nodes, [&](int done, int total) {
            std::fprintf(stderr, "game %d of %zu: position %d of %d%s", entry.Number,
                         index.Games.size(), done, total, done == total ? "\n" : lineEnd);
        });
        WriteReview(review, game);
        // Gathered in memory, because the loop still goes back to the input file for its games;
        // OUT is written only after the last one.
        text += WritePgn(game);
    }
    if (out.empty()) {
        std::cout << text;
    } else if (!SaveFileWhole(out, text, error)) {
        std::cerr << "varnock-annotate: " << out << ": " << error << "\n";
        return 1;
    }
    // Games dropped in the loop turn the status to 1 although the others were written; those in
    // index.Skipped are reported but not counted here.
    return failed > 0 ? 1 : 0;
}
