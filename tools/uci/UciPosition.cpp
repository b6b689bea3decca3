// FEN reading and writing, and moves applied by the engine's own make/unmake.

#include "UciPosition.h"

#include <cctype>
#include <memory>
#include <sstream>
#include <vector>

// Converts positions and moves between text and the board fields the engine works on. ParseFen
// checks a FEN field by field into a local position and ends by asking a temporary engine about
// check; Fen writes the fields back as text. ApplyMove and LegalMoves share one sequence, attach,
// load, then generate, so they do not depend on the position the engine held before. Squares count
// 0 to 63 from a8 to h1, while board cells and the en-passant ordinal are one higher, hence the +
// 1 and - 1 at each crossing.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    std::string word;
    while (in >> word)
        out.push_back(word);
    return out;
}

namespace {

int ParseSquare(const std::string& text) {
    if (text.size() != 2 || text[0] < 'a' || text[0] > 'h' || text[1] < '1' || text[1] > '8')
        return -1;
    // Ranks count down from 8: e4 gives (8 - 4) * 8 + 4 = 36, which is board cell 37.
    return (8 - (text[1] - '0')) * 8 + (text[0] - 'a');
}

bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

} // namespace

TUciPosition::TUciPosition() {
    // Board{} starts as zero characters, which Fen would copy out as if they were pieces; an empty
    // square has to be a blank.
    Board.fill(' ');
    Board[0] = ' ';
    Board[65] = '\0';
}

std::string SquareName(int sq) {
    if (sq < 0 || sq > 63) return "-";
    return std::string{char('a' + EngineFile(sq)), char('0' + EngineRank(sq))};
}

std::string MoveText(EngineMove move) {
    if (move == EngineMove{}) return "0000";
    std::string text = SquareName(move.From) + SquareName(move.To);
    // Promote 1 to 4 picks n, b, r or q, the numbering ApplyMove uses when it reads a move.
    if (move.Flags & mfPromotion) text += "?nbrq"[move.Promote <= 4 ? move.Promote : 0];
    return text;
}

std::string TUciPosition::Fen() const {
    std::string fen;
    for (int rank = 0; rank < 8; ++rank) {
        int blanks = 0;
        for (int file = 0; file < 8; ++file) {
            char c = Board[rank * 8 + file + 1];
            if (c == ' ') {
                ++blanks;
                continue;
            }
            // A run of blanks is written before the piece that ends it. A rank with a lone pawn on
            // the e-file gives "4P3", the 3 coming from the flush after the loop.
            if (blanks) fen += char('0' + blanks);
            blanks = 0;
            fen += c;
        }
        if (blanks) fen += char('0' + blanks);
        if (rank < 7) fen += '/';
    }
    fen += WhiteToMove ? " w " : " b ";
    std::string castling;
    if (Castling & cbWhiteKingSide) castling += 'K';
    if (Castling & cbWhiteQueenSide) castling += 'Q';
    if (Castling & cbBlackKingSide) castling += 'k';
    if (Castling & cbBlackQueenSide) castling += 'q';
    fen += castling.empty() ? "-" : castling;
    fen += ' ';
    fen += EnPassant ? SquareName(EnPassant - 1) : "-";
    fen += " 0 1";
    return fen;
}

bool ParseFen(const std::string& fen, TUciPosition& out, std::string& error) {
    const std::vector<std::string> f = Words(fen);
    if (f.size() < 4 || f.size() > 6) {
        error = "FEN needs 4 to 6 fields";
        return false;
    }
    // Filled in place of out, so that an early return leaves the caller's position untouched.
    TUciPosition p;

    // Placement, rank 8 first.
    int rank = 0, file = 0;
    for (char c : f[0]) {
        if (c == '/') {
            if (file != 8) {
                error = "FEN rank " + std::to_string(8 - rank) + " does not hold 8 squares";
                return false;
            }
            ++rank;
            file = 0;
            // Without this stop, a piece on a ninth rank would be written to cell 65 or beyond.
            if (rank > 7) {
                error = "FEN has more than 8 ranks";
                return false;
            }
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
            if (file > 8) {
                error = "FEN rank " + std::to_string(8 - rank) + " holds more than 8 squares";
                return false;
            }
        } else if (std::string("PNBRQKpnbrqk").find(c) != std::string::npos) {
            if (file > 7) {
                error = "FEN rank " + std::to_string(8 - rank) + " holds more than 8 squares";
                return false;
            }
            p.Board[rank * 8 + file + 1] = c;
            ++file;
        } else {
            error = std::string("FEN placement holds an unknown character '") + c + "'";
            return false;
        }
    }
    if (rank != 7 || file != 8) {
        error = "FEN placement does not describe 8 ranks of 8 squares";
        return false;
    }

    if (f[1] != "w" && f[1] != "b") {
        error = "FEN side to move must be w or b";
        return false;
    }
    p.WhiteToMove = f[1] == "w";

    if (f[2] != "-") {
        for (char c : f[2]) {
            const std::string letters = "KQkq";
            auto at = letters.find(c);
            if (at == std::string::npos) {
                error = "FEN castling field must be - or letters from KQkq";
                return false;
            }
            // The letter's index is its bit: K 1, Q 2, k 4, q 8. A repeated letter just sets the
            // same bit again.
            p.Castling |= uint8_t(1u << at);
        }
    }

    if (f[3] != "-") {
        int sq = ParseSquare(f[3]);
        if (sq < 0) {
            error = "FEN en-passant square must be - or a square";
            return false;
        }
        // The square a pawn of the side not to move has just passed over:
        // empty, on that side's third rank, with the pawn in front of it.
        const int rank = p.WhiteToMove ? 6 : 3;
        const int pawnSquare = p.WhiteToMove ? sq + 8 : sq - 8;
        // Tested before the board is read, since only on these ranks is the pawn's square sure to
        // lie on the board. For e6 with White to move, sq is 20 and the pawn must stand on 28, e5.
        if (EngineRank(sq) != rank) {
            error = "FEN en-passant square " + f[3] + " must be on rank " + std::to_string(rank) +
                    " with " + (p.WhiteToMove ? "White" : "Black") + " to move";
            return false;
        }
        if (p.Board[sq + 1] != ' ' || p.Board[pawnSquare + 1] != (p.WhiteToMove ? 'p' : 'P')) {
            error = "FEN en-passant square " + f[3] + " needs an empty square with " +
                    (p.WhiteToMove ? "a black" : "a white") + " pawn in front of it";
            return false;
        }
        p.EnPassant = uint8_t(sq + 1);
    }
    for (size_t i = 4; i < f.size(); ++i) {
        // Checked but not stored: TUciPosition has no counters.
        if (!AllDigits(f[i])) {
            error = "FEN move counters must be numbers";
            return false;
        }
    }

    // What the engine cannot play.
    int kings[2] = {0, 0};
    for (int s = 0; s < 64; ++s) {
        char c = p.Board[s + 1];
        if ((c == 'P' || c == 'p') && (s < 8 || s >= 56)) {
            error = "a pawn stands on the first or last rank (" + SquareName(s) + ")";
            return false;
        }
        if (c == 'K') ++kings[0];
        if (c == 'k') ++kings[1];
    }
    if (kings[0] != 1 || kings[1] != 1) {
        error = "each side needs exactly one king";
        return false;
    }
    auto probe = std::make_unique<TChessSearch>();
    AttachPosition(*probe, p, nullptr);
    probe->LoadPosition();
    // Asks about the side that has just moved, whose king could otherwise be captured at once. It
    // comes after the king count, so the engine loads a board with one king a side.
    if (probe->InCheck(probe->SideToMove() == ccWhite ? ccBlack : ccWhite)) {
        error = "the side not to move is in check";
        return false;
    }
    out = p;
    return true;
}

// Passes addresses of the position's fields, so the position must stay alive and in place while
// the engine reads through them. The callers here load right after attaching.
void AttachPosition(TChessSearch& engine, const TUciPosition& position, const int* depth) {
    engine.AttachPosition({position.Board.data(), &position.WhiteToMove, &position.Castling,
                           &position.EnPassant, depth});
}

bool ApplyMove(TChessSearch& engine, TUciPosition& position, const std::string& text,
               std::string& error) {
    int from = text.size() >= 4 ? ParseSquare(text.substr(0, 2)) : -1;
    int to = text.size() >= 4 ? ParseSquare(text.substr(2, 2)) : -1;
    int promote = 0;
    if (text.size() == 5) {
        auto at = std::string("nbrq").find(text[4]);
        // n, b, r and q become 1 to 4; another fifth letter, a capital Q included, becomes -1 and
        // is refused below. Without a fifth letter promote stays 0 and matches only moves whose
        // Promote is 0.
        promote = at == std::string::npos ? -1 : int(at) + 1;
    }
    if (from < 0 || to < 0 || text.size() > 5 || promote < 0) {
        error = "'" + text + "' is not a move";
        return false;
    }

    AttachPosition(engine, position, nullptr);
    engine.LoadPosition();
    TMoveSet legal;
    engine.LegalMoves(legal);
    for (EngineMove m : legal) {
        if (m.From != from || m.To != to || m.Promote != promote) continue;
        engine.DoMove(m);
        // The only place where position is written, so a refused move leaves it as it was. The
        // move is not undone in the engine: the next ApplyMove or LegalMoves loads its position
        // afresh.
        engine.StorePosition(position.Board.data(), position.WhiteToMove, position.Castling,
                             position.EnPassant);
        return true;
    }
    error = "illegal move '" + text + "'";
    return false;
}

// An empty result means mate or stalemate, and inCheck tells which. The engine is left holding
// this position.
std::vector<EngineMove> LegalMoves(TChessSearch& engine, const TUciPosition& position,
                                   bool* inCheck) {
    AttachPosition(engine, position, nullptr);
    engine.LoadPosition();
    if (inCheck) *inCheck = engine.InCheck(engine.SideToMove());
    TMoveSet legal;
    engine.LegalMoves(legal);
    return std::vector<EngineMove>(legal.begin(), legal.end());
}
