// Move legality: piece geometry, king safety, the side's remaining moves and the
// repetition test. Everything is judged on the board string, square by square.
#include "ChessRules.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

constexpr int kDiagonals[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
constexpr int kStraights[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr int kKnightJumps[8][2] = {{1, 2},   {2, 1},   {2, -1}, {1, -2},
                                    {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};

} // namespace

bool TChessRules::IsLegal(Square oldSq, Square newSq) const {
    // Both squares on the board.
    if (!IsRealSquare(oldSq) || !IsRealSquare(newSq)) return false;
    // After a threefold repetition no move is legal (unless play goes on past it).
    if (FRepetitionEndsGame && IsThreefold()) return false;
    return IsLegalOnBoard(oldSq, newSq);
}

bool TChessRules::IsLegalOnBoard(Square oldSq, Square newSq) const {
    if (!IsRealSquare(oldSq) || !IsRealSquare(newSq)) return false;
    // The mover belongs to the side to move (an empty square fails here).
    const int color = PieceColor(oldSq);
    if (color != (FWhiteToMove ? 1 : 0)) return false;
    // Never onto an own piece (nor onto the same square).
    if (PieceColor(newSq) == color) return false;
    // The geometry of the piece.
    bool geometry = false;
    switch (Lower(FBoard[Ord(oldSq)])) {
    case 'p':
        geometry = PawnMoveOK(oldSq, newSq);
        break;
    case 'n':
        geometry = KnightMoveOK(oldSq, newSq);
        break;
    case 'b':
        geometry = BishopMoveOK(oldSq, newSq);
        break;
    case 'r':
        geometry = RookMoveOK(oldSq, newSq);
        break;
    case 'q':
        geometry = QueenMoveOK(oldSq, newSq);
        break;
    case 'k':
        geometry = KingMoveOK(oldSq, newSq);
        break;
    default:
        break;
    }
    if (!geometry) return false;
    // The own king is not left attacked.
    return color == 0 ? !BlackKingAttacked(oldSq, newSq) : !WhiteKingAttacked(oldSq, newSq);
}

Square TChessRules::EnPassantVictim(Square oldSq, Square newSq) const {
    if (!IsRealSquare(oldSq) || !IsRealSquare(newSq) || newSq != FEnPassant) return Square::None;
    const char pawn = FBoard[Ord(oldSq)];
    if (pawn != 'P' && pawn != 'p') return Square::None;
    if (std::abs(FileOf(newSq) - FileOf(oldSq)) != 1 || !IsEmpty(newSq)) return Square::None;
    // White takes onto rank 6 a black pawn on rank 5; Black onto rank 3 a white
    // pawn on rank 4. Anything else is no capture en passant.
    const bool white = pawn == 'P';
    if (RankOf(newSq) != (white ? 6 : 3) || RankOf(oldSq) != (white ? 5 : 4)) return Square::None;
    const Square victim = SquareOf(FileOf(newSq), RankOf(oldSq));
    return FBoard[Ord(victim)] == (white ? 'p' : 'P') ? victim : Square::None;
}

bool TChessRules::PawnMoveOK(Square oldSq, Square newSq) const {
    const bool white = FBoard[Ord(oldSq)] == 'P';
    const int forward = white ? 1 : -1;
    const int df = std::abs(FileOf(newSq) - FileOf(oldSq));
    if (RankOf(newSq) == RankOf(oldSq) + forward) {
        if (df == 0) return IsEmpty(newSq);
        if (df == 1)
            return PieceColor(newSq) == (white ? BlackColor : WhiteColor) ||
                   EnPassantVictim(oldSq, newSq) != Square::None;
        return false;
    }
    // The double step from the pawn's start rank over an empty square.
    const int startRank = white ? 2 : 7;
    return RankOf(oldSq) == startRank && RankOf(newSq) == startRank + 2 * forward && df == 0 &&
           IsEmpty(newSq) && IsEmpty(static_cast<Square>((Ord(oldSq) + Ord(newSq)) / 2));
}

bool TChessRules::KnightMoveOK(Square oldSq, Square newSq) const {
    const int df = std::abs(FileOf(newSq) - FileOf(oldSq));
    const int dr = std::abs(RankOf(newSq) - RankOf(oldSq));
    return (df == 1 && dr == 2) || (df == 2 && dr == 1);
}

namespace {

// Whether newSq is reached from oldSq along one of the rays before an occupied
// square blocks the way. Points off the board end a ray.
bool SlideReaches(const char* board, Square oldSq, Square newSq, const int (&dirs)[4][2]) {
    const int f = TChessRules::FileOf(oldSq), r = TChessRules::RankOf(oldSq);
    for (const auto& d : dirs) {
        for (int dist = 1; dist <= 7; ++dist) {
            const Square s = TChessRules::SquareOf(f + d[0] * dist, r + d[1] * dist);
            if (s == Square::None) break;
            if (s == newSq) return true;
            if (board[Ord(s)] != ' ') break;
        }
    }
    return false;
}

} // namespace

bool TChessRules::BishopMoveOK(Square oldSq, Square newSq) const {
    return SlideReaches(FBoard, oldSq, newSq, kDiagonals);
}

bool TChessRules::RookMoveOK(Square oldSq, Square newSq) const {
    return SlideReaches(FBoard, oldSq, newSq, kStraights);
}

bool TChessRules::QueenMoveOK(Square oldSq, Square newSq) const {
    return BishopMoveOK(oldSq, newSq) || RookMoveOK(oldSq, newSq);
}

bool TChessRules::KingMoveOK(Square oldSq, Square newSq) const {
    const int df = std::abs(FileOf(newSq) - FileOf(oldSq));
    const int dr = std::abs(RankOf(newSq) - RankOf(oldSq));
    if (df <= 1 && dr <= 1) return true;

    struct Castling {
        char King;
        Square From, To;
        CanStillCastle Right;
        Square RookOn;
        char Rook;
        Square Empty[3];
        Square Safe[3];
    };
    using S = Square;
    static constexpr Castling kCastlings[4] = {
        {'K',
         S::E1,
         S::G1,
         CanStillCastle::WhiteKingSide,
         S::H1,
         'R',
         {S::F1, S::G1, S::None},
         {S::E1, S::F1, S::G1}},
        {'K',
         S::E1,
         S::C1,
         CanStillCastle::WhiteQueenSide,
         S::A1,
         'R',
         {S::B1, S::C1, S::D1},
         {S::E1, S::D1, S::C1}},
        {'k',
         S::E8,
         S::G8,
         CanStillCastle::BlackKingSide,
         S::H8,
         'r',
         {S::F8, S::G8, S::None},
         {S::E8, S::F8, S::G8}},
        {'k',
         S::E8,
         S::C8,
         CanStillCastle::BlackQueenSide,
         S::A8,
         'r',
         {S::B8, S::C8, S::D8},
         {S::E8, S::D8, S::C8}},
    };
    for (const Castling& c : kCastlings) {
        if (oldSq != c.From || newSq != c.To) continue;
        if (FBoard[Ord(oldSq)] != c.King || !FCastlingAllowed.Contains(c.Right) ||
            FBoard[Ord(c.RookOn)] != c.Rook)
            return false;
        for (Square e : c.Empty)
            if (e != Square::None && !IsEmpty(e)) return false;
        for (Square s : c.Safe)
            if (KingAttacked(c.King, c.From, s)) return false;
        return true;
    }
    return false;
}

bool TChessRules::WhiteKingAttacked(Square oldSq, Square newSq) const {
    return KingAttacked('K', oldSq, newSq);
}

bool TChessRules::BlackKingAttacked(Square oldSq, Square newSq) const {
    return KingAttacked('k', oldSq, newSq);
}

bool TChessRules::KingAttacked(char king, Square oldSq, Square newSq) const {
    // A private copy of the squares with the piece moved. A pawn taken en
    // passant leaves the copy too, so a capture that opens a line onto the own
    // king is seen.
    char b[66];
    std::memcpy(b, FBoard, sizeof b);
    b[0] = ' ';
    if (IsRealSquare(oldSq) && IsRealSquare(newSq) && oldSq != newSq) {
        const Square victim = EnPassantVictim(oldSq, newSq);
        if (victim != Square::None) b[Ord(victim)] = ' ';
        const char piece = b[Ord(oldSq)];
        b[Ord(oldSq)] = ' ';
        b[Ord(newSq)] = piece;
    }

    // The first king of that colour; a missing white king is never attacked,
    // a missing black king always.
    const char* found = static_cast<const char*>(std::memchr(b + 1, king, 64));
    if (found == nullptr) return king == 'k';
    const Square ksq = static_cast<Square>(found - b);
    const int f = FileOf(ksq), r = RankOf(ksq);

    // Enemy letters are the other case.
    const bool white = king == 'K';
    auto enemy = [white](char lower) {
        return white ? lower : static_cast<char>(std::toupper(static_cast<unsigned char>(lower)));
    };
    auto at = [&b](int file, int rank) {
        const Square s = SquareOf(file, rank);
        return s == Square::None ? '\0' : b[Ord(s)];
    };

    const int ahead = white ? 1 : -1;
    if (at(f - 1, r + ahead) == enemy('p') || at(f + 1, r + ahead) == enemy('p')) return true;
    for (const auto& j : kKnightJumps)
        if (at(f + j[0], r + j[1]) == enemy('n')) return true;

    auto rayHits = [&](const int(&dirs)[4][2], char slider) {
        for (const auto& d : dirs) {
            for (int dist = 1; dist <= 7; ++dist) {
                const char c = at(f + d[0] * dist, r + d[1] * dist);
                if (c == '\0') break;
                if (c == ' ') continue;
                if (c == enemy(slider) || c == enemy('q') || (dist == 1 && c == enemy('k')))
                    return true;
                break;
            }
        }
        return false;
    };
    return rayHits(kDiagonals, 'b') || rayHits(kStraights, 'r');
}

bool TChessRules::SideCanMove() const {
    // The repetition test is the same for every pair: run it once.
    if (FRepetitionEndsGame && IsThreefold()) return false;
    const int side = FWhiteToMove ? WhiteColor : BlackColor;
    for (int a = 1; a <= 64; ++a) {
        if (PieceColor(static_cast<Square>(a)) != side) continue;
        for (int b = 1; b <= 64; ++b)
            if (IsLegalOnBoard(static_cast<Square>(a), static_cast<Square>(b))) return true;
    }
    return false;
}

bool TChessRules::IsThreefold() const {
    const int row = FCurrentMove;
    const int side = FWhiteToMove ? 0 : 1;
    if (row < 1 || row >= static_cast<int>(FMoveHistory.size())) return false;
    const std::string& current =
        FMoveHistory[static_cast<size_t>(row)][static_cast<size_t>(side)].Board;
    // An entry not yet written is no position and repeats nothing.
    if (current.empty()) return false;

    // Walk back one half-move at a time down to White's entry of move 1; board
    // strings alone are compared, whichever side was to move. No further back
    // than the last capture or pawn move: no board before it comes again, and
    // a long game's every test would otherwise walk the whole game.
    int count = 0;
    int m = row, s = side;
    for (int back = 1; back <= FHalfmoveClock; ++back) {
        if (s == 1) {
            s = 0;
        } else {
            if (m == 1) break;
            --m;
            s = 1;
        }
        const std::string& other =
            FMoveHistory[static_cast<size_t>(m)][static_cast<size_t>(s)].Board;
        if (other.size() == current.size() &&
            std::memcmp(other.data(), current.data(), current.size()) == 0 && ++count >= 2)
            return true;
    }
    return false;
}
