/*
 * Gives the fuzz targets their scratch files and their reference positions. Input bytes go to a
 * per-process folder for readers that take a path; boards become RefPosition values, whose moves
 * and sanity the targets compare with the rules core.
 */
#include "FuzzSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fuzz {

const std::string& ScratchDir() {
    static const std::string dir = [] {
        // The process id keeps fuzzers running side by side from overwriting each other's files.
        const auto path =
            std::filesystem::temp_directory_path() / ("varnock-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return dir;
}

std::string WriteScratch(const char* name, std::string_view bytes) {
    const std::string path = ScratchDir() + "/" + name;
    // Names are reused between runs, so truncation drops the tail of a longer earlier input.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

RefPosition RefOfBoard(std::string_view board, bool whiteToMove, uint8_t castling,
                       int enPassantOrdinal) {
    RefPosition p;
    for (int sq = 0; sq < 64; ++sq) {
        const size_t i = size_t(RefToOrdinal(sq) - 1);
        // Cells beyond a short board read as empty.
        p.Sq[sq] = i < board.size() ? board[i] : ' ';
    }
    p.White = whiteToMove;
    p.CastleK = castling & 1;
    p.CastleQ = castling & 2;
    p.Castlek = castling & 4;
    p.Castleq = castling & 8;
    p.EpSquare =
        enPassantOrdinal >= 1 && enPassantOrdinal <= 64 ? RefFromOrdinal(enPassantOrdinal) : -1;
    return p;
}

std::vector<std::string> RefMoveSquares(const RefPosition& pos) {
    std::vector<std::string> out;
    for (RefMove m : RefLegalMoves(pos)) {
        // Without its promotion letter, each of the four e7e8 moves gives the same text; sorting
        // makes them adjacent for unique.
        m.Promotion = 0;
        out.push_back(RefUci(m));
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

namespace {

int CountOf(const RefPosition& p, char c) {
    return int(std::count(std::begin(p.Sq), std::end(p.Sq), c));
}

} // namespace

bool RefSane(const RefPosition& pos) {
    if (CountOf(pos, 'K') != 1 || CountOf(pos, 'k') != 1) return false;
    for (int f = 0; f < 8; ++f)
        for (const int r : {0, 7}) {
            const char c = pos.Sq[r * 8 + f];
            if (c == 'P' || c == 'p') return false;
        }
    RefPosition other = pos;
    // Flipping the turn lets RefInCheck test the king of the side that just moved.
    other.White = !pos.White;
    return !RefInCheck(other);
}

} // namespace fuzz
