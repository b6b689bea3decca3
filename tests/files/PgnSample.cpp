// Writes a PGN of a seeded random game for a reader outside this program, and
// prints the final position's FEN that reader must reach.
//   pgn-sample SEED PLIES FILE [FEN]
#include "Pgn.h"
#include "PositionCheck.h"
#include "RandomGame.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: pgn-sample SEED PLIES FILE [FEN]\n";
        return 2;
    }
    TGameState start;
    std::string error;
    if (argc > 4 && !ReadFenPosition(argv[4], start, error)) {
        std::cerr << "bad FEN: " << error << "\n";
        return 2;
    }
    TGameState final;
    const TGameRecord record =
        RandomGame(unsigned(std::atoi(argv[1])), std::atoi(argv[2]), start, final);
    std::ofstream out(argv[3], std::ios::binary);
    out << WritePgn(PgnOfRecord(record, {{"Event", "Sample"},
                                         {"Site", "?"},
                                         {"Date", "2026.01.01"},
                                         {"Round", argv[1]},
                                         {"White", "Random"},
                                         {"Black", "Random"}}));
    if (!out.flush()) {
        std::cerr << "cannot write " << argv[3] << "\n";
        return 1;
    }
    std::cout << WriteFenPosition(final) << "\n";
    return 0;
}
