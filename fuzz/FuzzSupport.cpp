#include "FuzzSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fuzz {

const std::string& ScratchDir() {
    static const std::string dir = [] {
        const auto path = std::filesystem::temp_directory_path() /
                          ("varnock-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return dir;
}

std::string WriteScratch(const char* name, std::string_view bytes) {
    const std::string path = ScratchDir() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

RefPosition RefOfBoard(std::string_view board, bool whiteToMove, uint8_t castling,
                       int enPassantOrdinal) {
    RefPosition p;
    for (int sq = 0; sq < 64; ++sq) {
        const size_t i = size_t(OrdinalOfRef(sq) - 1);
        p.Sq[sq] = i < board.size() ? board[i] : ' ';
    }
    p.White = whiteToMove;
    p.CastleK = castling & 1;
    p.CastleQ = castling & 2;
    p.Castlek = castling & 4;
    p.Castleq = castling & 8;
    p.EpSquare = enPassantOrdinal >= 1 && enPassantOrdinal <= 64 ? RefOfOrdinal(enPassantOrdinal)
                                                                 : -1;
    return p;
}

std::vector<std::string> RefMoveSquares(const RefPosition& pos) {
    std::vector<std::string> out;
    for (RefMove m : RefLegalMoves(pos)) {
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

// Whether the king of a side is attacked: with the other side to move, the
// king replaced by a piece a pawn may capture and the other king taken off
// (so no move is filtered for its own king's safety), some move lands on the
// king's square; or the kings stand side by side.
bool KingAttacked(const RefPosition& pos, bool white) {
    RefPosition p = pos;
    p.White = !white;
    p.EpSquare = -1;
    p.CastleK = p.CastleQ = p.Castlek = p.Castleq = false;
    int kingSq = -1, otherSq = -1;
    for (int i = 0; i < 64; ++i) {
        if (p.Sq[i] == (white ? 'K' : 'k')) kingSq = i;
        if (p.Sq[i] == (white ? 'k' : 'K')) otherSq = i;
    }
    if (kingSq < 0) return false;
    p.Sq[kingSq] = white ? 'N' : 'n';
    if (otherSq >= 0) {
        p.Sq[otherSq] = ' ';
        if (std::abs(otherSq % 8 - kingSq % 8) <= 1 && std::abs(otherSq / 8 - kingSq / 8) <= 1)
            return true;
    }
    for (const RefMove& m : RefLegalMoves(p))
        if (m.To == kingSq) return true;
    return false;
}

} // namespace

bool RefInCheck(const RefPosition& pos) {
    return KingAttacked(pos, pos.White);
}

bool RefSane(const RefPosition& pos) {
    if (CountOf(pos, 'K') != 1 || CountOf(pos, 'k') != 1) return false;
    for (int f = 0; f < 8; ++f)
        for (const int r : {0, 7}) {
            const char c = pos.Sq[r * 8 + f];
            if (c == 'P' || c == 'p') return false;
        }
    return !KingAttacked(pos, !pos.White);
}

} // namespace fuzz
