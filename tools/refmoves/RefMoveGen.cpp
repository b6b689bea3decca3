/*
 * Generates the legal moves of a chess position held as a plain array of 64 squares, a1 = 0 to h8
 * = 63, and converts such positions to and from the first four FEN fields. RefLegalMoves takes
 * candidate moves from Pseudo, plays each on a copy with RefPlay, and keeps those after which
 * Attacked does not find the mover's king under attack. RefPerft repeats this to a given depth to
 * count move sequences. Positions are passed in and returned by value or const reference, with no
 * state kept between calls.
 */
#include "RefMoveGen.h"

#include <cctype>
#include <sstream>

namespace {

int FileOf(int sq) {
    return sq % 8;
}
int RankOf(int sq) {
    return sq / 8;
}
// File and rank are tested separately because a bare square number would wrap round: one step
// right of h1 (7) is 8, which is a2.
bool OnBoard(int f, int r) {
    return f >= 0 && f < 8 && r >= 0 && r < 8;
}
// The cast matters because std::isupper is undefined for negative char values.
bool IsWhite(char c) {
    return c != ' ' && std::isupper(static_cast<unsigned char>(c));
}
bool IsBlack(char c) {
    return c != ' ' && std::islower(static_cast<unsigned char>(c));
}
bool IsOwn(char c, bool white) {
    return white ? IsWhite(c) : IsBlack(c);
}
char Kind(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// The step tables hold pairs of file step and rank step.
const int kKnight[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
const int kKing[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
const int kBishop[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
const int kRook[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// Whether square sq is attacked by the side `byWhite`.
bool Attacked(const RefPosition& p, int sq, bool byWhite) {
    // Works backwards from the target: a knight attacks sq exactly when a knight's step from sq
    // reaches it, and the same holds for the king and the sliding pieces. Pawns are the exception,
    // because their captures have a direction.
    const int f = FileOf(sq), r = RankOf(sq);
    auto has = [&](int ff, int rr, char lower) {
        if (!OnBoard(ff, rr)) return false;
        const char c = p.Sq[rr * 8 + ff];
        return c != ' ' && Kind(c) == lower && IsOwn(c, byWhite);
    };
    // A white pawn attacks upwards, so it stands one rank below.
    const int pr = byWhite ? r - 1 : r + 1;
    if (has(f - 1, pr, 'p') || has(f + 1, pr, 'p')) return true;
    for (const auto& d : kKnight)
        if (has(f + d[0], r + d[1], 'n')) return true;
    for (const auto& d : kKing)
        if (has(f + d[0], r + d[1], 'k')) return true;
    auto slide = [&](const int(&dirs)[4][2], char a, char b) {
        for (const auto& d : dirs) {
            int ff = f + d[0], rr = r + d[1];
            while (OnBoard(ff, rr)) {
                const char c = p.Sq[rr * 8 + ff];
                // The first piece met on a ray decides it: either it is an attacker of the right
                // kind, or it blocks whatever stands behind it.
                if (c != ' ') {
                    if (IsOwn(c, byWhite) && (Kind(c) == a || Kind(c) == b)) return true;
                    break;
                }
                ff += d[0];
                rr += d[1];
            }
        }
        return false;
    };
    return slide(kBishop, 'b', 'q') || slide(kRook, 'r', 'q');
}

// Returns -1 when that side has no king, which callers must test before using the result as a
// square.
int KingSquare(const RefPosition& p, bool white) {
    for (int i = 0; i < 64; ++i)
        if (p.Sq[i] == (white ? 'K' : 'k')) return i;
    return -1;
}

// Lists moves that follow the way the pieces move but may leave the mover's own king attacked;
// RefLegalMoves removes those.
void Pseudo(const RefPosition& p, std::vector<RefMove>& out) {
    const bool w = p.White;
    for (int from = 0; from < 64; ++from) {
        const char c = p.Sq[from];
        if (!IsOwn(c, w)) continue;
        const int f = FileOf(from), r = RankOf(from);
        auto add = [&](int to) {
            // A pawn reaching either end rank yields four moves, one for each promotion piece, in
            // place of the plain one. The letters are lower case for both sides.
            if (Kind(c) == 'p' && (RankOf(to) == 7 || RankOf(to) == 0)) {
                for (const char pr : {'n', 'b', 'r', 'q'})
                    out.push_back({from, to, pr});
            } else {
                out.push_back({from, to, 0});
            }
        };
        switch (Kind(c)) {
        case 'p': {
            const int dir = w ? 1 : -1;
            const int one = from + 8 * dir;
            // The board test comes first so that a pawn on its last rank does not read outside the
            // array.
            if (OnBoard(f, r + dir) && p.Sq[one] == ' ') {
                add(one);
                const int start = w ? 1 : 6;
                // Nested in the single step because both squares must be empty: from e2 (12) it
                // needs 20 and 28 free.
                if (r == start && p.Sq[one + 8 * dir] == ' ') add(one + 8 * dir);
            }
            for (const int df : {-1, 1}) {
                if (!OnBoard(f + df, r + dir)) continue;
                const int to = (r + dir) * 8 + f + df;
                // A pawn moves diagonally only to capture. The en passant square is itself empty,
                // so it is compared by number; the value -1 matches no square.
                if (IsOwn(p.Sq[to], !w) || to == p.EpSquare) add(to);
            }
            break;
        }
        case 'n':
        case 'k': {
            const auto& steps = Kind(c) == 'n' ? kKnight : kKing;
            for (const auto& d : steps) {
                if (!OnBoard(f + d[0], r + d[1])) continue;
                const int to = (r + d[1]) * 8 + f + d[0];
                if (!IsOwn(p.Sq[to], w)) add(to);
            }
            break;
        }
        default: {
            auto slide = [&](const int(&dirs)[4][2]) {
                for (const auto& d : dirs) {
                    int ff = f + d[0], rr = r + d[1];
                    while (OnBoard(ff, rr)) {
                        const int to = rr * 8 + ff;
                        if (IsOwn(p.Sq[to], w)) break;
                        add(to);
                        // A capture is added before the ray stops, whereas an own piece stops it
                        // without a move.
                        if (p.Sq[to] != ' ') break;
                        ff += d[0];
                        rr += d[1];
                    }
                }
            };
            // A bishop skips the second line and a rook the first, while a queen takes both.
            if (Kind(c) != 'r') slide(kBishop);
            if (Kind(c) != 'b') slide(kRook);
        }
        }
    }
    // Castling: king and rook at home, squares between empty, the king not in
    // check and not crossing or landing on an attacked square.
    const int home = w ? 4 : 60;
    const char king = w ? 'K' : 'k', rook = w ? 'R' : 'r';
    if (p.Sq[home] == king && !Attacked(p, home, !w)) {
        if ((w ? p.CastleK : p.Castlek) && p.Sq[home + 3] == rook && p.Sq[home + 1] == ' ' &&
            p.Sq[home + 2] == ' ' && !Attacked(p, home + 1, !w))
            out.push_back({home, home + 2, 0}); // the landing square is checked below
        // The square next to the queenside rook must be empty but may be attacked, because the
        // king does not cross it.
        if ((w ? p.CastleQ : p.Castleq) && p.Sq[home - 4] == rook && p.Sq[home - 1] == ' ' &&
            p.Sq[home - 2] == ' ' && p.Sq[home - 3] == ' ' && !Attacked(p, home - 1, !w))
            out.push_back({home, home - 2, 0});
    }
}

} // namespace

// Plays the move on a copy without checking it, so the move should come from the generator for
// this same position.
RefPosition RefPlay(const RefPosition& p, const RefMove& m) {
    RefPosition n = p;
    const char c = p.Sq[m.From];
    const bool w = p.White;
    n.Sq[m.To] = m.Promotion ? (w ? static_cast<char>(std::toupper(m.Promotion)) : m.Promotion) : c;
    n.Sq[m.From] = ' ';
    // An en passant capture ends on an empty square, so the taken pawn has to be removed
    // separately: White's e5d6 goes from 36 to 43 and clears d5 (35).
    if (Kind(c) == 'p' && m.To == p.EpSquare && FileOf(m.From) != FileOf(m.To))
        n.Sq[m.To + (w ? -8 : 8)] = ' ';
    // No other king move changes the square number by 2, so this identifies castling. For e1g1 (4
    // to 6) the rook goes from 7 to 5; for e1c1 below, from 0 to 3.
    if (Kind(c) == 'k' && m.To - m.From == 2) {
        n.Sq[m.From + 1] = n.Sq[m.From + 3];
        n.Sq[m.From + 3] = ' ';
    }
    if (Kind(c) == 'k' && m.From - m.To == 2) {
        n.Sq[m.From - 1] = n.Sq[m.From - 4];
        n.Sq[m.From - 4] = ' ';
    }
    // Set after every double step, whether or not an enemy pawn can capture there: e2e4 (12 to 28)
    // gives 20, which is e3.
    n.EpSquare =
        (Kind(c) == 'p' && (m.To - m.From == 16 || m.From - m.To == 16)) ? (m.From + m.To) / 2 : -1;
    // Both ends of the move count: leaving a king or rook home square loses the right, and so does
    // having the rook captured on it.
    for (const int sq : {m.From, m.To}) {
        if (sq == 4) n.CastleK = n.CastleQ = false;
        if (sq == 60) n.Castlek = n.Castleq = false;
        if (sq == 0) n.CastleQ = false;
        if (sq == 7) n.CastleK = false;
        if (sq == 56) n.Castleq = false;
        if (sq == 63) n.Castlek = false;
    }
    n.White = !w;
    return n;
}

std::vector<RefMove> RefLegalMoves(const RefPosition& p) {
    std::vector<RefMove> pseudo, legal;
    Pseudo(p, pseudo);
    for (const RefMove& m : pseudo) {
        const RefPosition n = RefPlay(p, m);
        // RefPlay has passed the turn, so the mover's colour is taken from p and not from n. With
        // no king on the board every candidate is kept.
        const int k = KingSquare(n, p.White);
        if (k < 0 || !Attacked(n, k, !p.White)) legal.push_back(m);
    }
    return legal;
}

// Drops the move counters after the fourth field and reduces the spacing to single blanks, so the
// result can be compared with the text from RefFen.
std::string RefFields4(const std::string& fen) {
    std::istringstream in(fen);
    std::string a, b, c, d;
    in >> a >> b >> c >> d;
    return a + " " + b + " " + c + " " + d;
}

bool RefInCheck(const RefPosition& p) {
    const int k = KingSquare(p, p.White);
    return k >= 0 && Attacked(p, k, !p.White);
}

// Counts the move sequences of the given length: 20 at depth 1 from the start position and 400 at
// depth 2. The depth must not be negative, since the recursion counts down to 0 or 1.
uint64_t RefPerft(const RefPosition& p, int depth) {
    if (depth == 0) return 1;
    const std::vector<RefMove> moves = RefLegalMoves(p);
    // The last ply needs just the number of moves, which saves playing every one of them.
    if (depth == 1) return moves.size();
    uint64_t n = 0;
    for (const RefMove& m : moves)
        n += RefPerft(RefPlay(p, m), depth - 1);
    return n;
}

std::string RefUci(const RefMove& m) {
    std::string s;
    s += static_cast<char>('a' + FileOf(m.From));
    s += static_cast<char>('1' + RankOf(m.From));
    s += static_cast<char>('a' + FileOf(m.To));
    s += static_cast<char>('1' + RankOf(m.To));
    // The promotion letter is already lower case, as UCI wants it: e7e8q.
    if (m.Promotion) s += m.Promotion;
    return s;
}

// Builds the position in a local and copies it out at the end, so pos is unchanged when the text
// is refused. Anything after the fourth field is ignored.
bool RefFromFen(const std::string& fen, RefPosition& pos) {
    std::istringstream in(fen);
    std::string placement, side, castling, ep;
    if (!(in >> placement >> side >> castling >> ep)) return false;
    RefPosition p;
    for (char& c : p.Sq)
        c = ' ';
    // FEN lists the ranks from the eighth down and each rank from the a-file, while the array
    // begins at a1.
    int r = 7, f = 0;
    for (const char c : placement) {
        if (c == '/') {
            // A rank must be exactly full before its slash, and a ninth rank is refused.
            if (f != 8 || --r < 0) return false;
            f = 0;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            f += c - '0';
        } else {
            if (f > 7) return false;
            p.Sq[r * 8 + f++] = c;
        }
        if (f > 8) return false;
    }
    if (r != 0 || f != 8 || (side != "w" && side != "b")) return false;
    p.White = side == "w";
    for (const char c : castling) {
        if (c == 'K')
            p.CastleK = true;
        else if (c == 'Q')
            p.CastleQ = true;
        else if (c == 'k')
            p.Castlek = true;
        else if (c == 'q')
            p.Castleq = true;
        else if (c != '-')
            return false;
    }
    if (ep != "-") {
        if (ep.size() != 2) return false;
        // "e3" becomes 2 * 8 + 4 = 20, the same numbering RefPlay uses.
        p.EpSquare = (ep[1] - '1') * 8 + (ep[0] - 'a');
    }
    pos = p;
    return true;
}

// Writes the four fields that RefFromFen reads, without move counters. Castling letters come in
// the fixed order KQkq, so equal positions give equal text.
std::string RefFen(const RefPosition& p) {
    std::string s;
    for (int r = 7; r >= 0; --r) {
        int gap = 0;
        for (int f = 0; f < 8; ++f) {
            const char c = p.Sq[r * 8 + f];
            if (c == ' ') {
                ++gap;
                continue;
            }
            // A run of empty squares is written as one digit just before the next piece, and a run
            // that reaches the h-file is written after the loop: a lone pawn on e4 gives "4P3".
            if (gap) s += static_cast<char>('0' + gap);
            gap = 0;
            s += c;
        }
        if (gap) s += static_cast<char>('0' + gap);
        if (r) s += '/';
    }
    s += p.White ? " w " : " b ";
    std::string c;
    if (p.CastleK) c += 'K';
    if (p.CastleQ) c += 'Q';
    if (p.Castlek) c += 'k';
    if (p.Castleq) c += 'q';
    s += c.empty() ? "-" : c;
    s += ' ';
    if (p.EpSquare < 0) {
        s += '-';
    } else {
        s += static_cast<char>('a' + FileOf(p.EpSquare));
        s += static_cast<char>('1' + RankOf(p.EpSquare));
    }
    return s;
}
