// Why a move is refused: the rules of IsLegal asked one at a time, so that the
// first one broken names the reason.
#include "ChessRules.h"

#include <cctype>
#include <cstdlib>

namespace {

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

} // namespace

// Names what stands in the way of a two-file king move that WhyIllegal has already seen KingMoveOK
// turn down. The tests run from the squares to the right, the empty path and the attacks, and the
// first that fails decides; None means that nothing here explains the refusal.
TRefusal TChessRules::CastlingRefusal(Square oldSq, Square newSq) const {
    const char king = FBoard[Ord(oldSq)];
    const bool white = king == 'K';
    const int rank = white ? 1 : 8;
    if (oldSq != SquareOf(5, rank) || RankOf(newSq) != rank ||
        (FileOf(newSq) != 7 && FileOf(newSq) != 3))
        return TRefusal::NotLikeThat;
    const bool kingSide = FileOf(newSq) == 7;
    const CanStillCastle right =
        white ? (kingSide ? CanStillCastle::WhiteKingSide : CanStillCastle::WhiteQueenSide)
              : (kingSide ? CanStillCastle::BlackKingSide : CanStillCastle::BlackQueenSide);
    const Square rookOn = SquareOf(kingSide ? 8 : 1, rank);
    // A right still in the set is not enough: without a rook of the king's colour in the corner
    // the answer is CastleRightLost too.
    if (!FCastlingAllowed.Contains(right) || FBoard[Ord(rookOn)] != (white ? 'R' : 'r'))
        return TRefusal::CastleRightLost;
    // King side tests files 6 and 7, queen side 2 to 4: the b-file must be empty although the king
    // does not cross it.
    for (int f = kingSide ? 6 : 2; f <= (kingSide ? 7 : 4); ++f)
        if (!IsEmpty(SquareOf(f, rank))) return TRefusal::Blocked;
    if (KingAttacked(king, oldSq, oldSq)) return TRefusal::CastleOutOfCheck;
    // Steps from file 5 to 6 and 7, or to 4 and 3, so an attack on the b-file does not matter. The
    // loop ends because the target file was checked above to be 7 or 3.
    for (int f = 5; f != FileOf(newSq);) {
        f += kingSide ? 1 : -1;
        if (KingAttacked(king, oldSq, SquareOf(f, rank))) return TRefusal::CastleThroughCheck;
    }
    return TRefusal::None;
}

TRefusalReason TChessRules::WhyIllegal(Square oldSq, Square newSq) const {
    TRefusalReason why;
    why.WhiteToMove = FWhiteToMove;
    why.From = oldSq;
    why.To = newSq;
    auto refuse = [&why](TRefusal kind) {
        why.Kind = kind;
        return why;
    };
    why.Piece = PieceAt(oldSq);
    if (!IsRealSquare(oldSq) || !IsRealSquare(newSq)) return refuse(TRefusal::OffBoard);
    if (FRepetitionEndsGame && IsThreefold()) return refuse(TRefusal::GameOver);
    if (IsEmpty(oldSq)) return refuse(TRefusal::NoPiece);
    const int color = PieceColor(oldSq);
    if (color != (FWhiteToMove ? WhiteColor : BlackColor)) return refuse(TRefusal::NotYourTurn);
    // Also catches a piece put back on its own square, so df and dr below are never both 0.
    if (PieceColor(newSq) == color) return refuse(TRefusal::OwnPiece);

    const int df = FileOf(newSq) - FileOf(oldSq);
    const int dr = RankOf(newSq) - RankOf(oldSq);
    switch (Lower(why.Piece)) {
    case 'p':
        if (!PawnMoveOK(oldSq, newSq)) {
            const int forward = color == WhiteColor ? 1 : -1;
            // Straight ahead onto a piece, or over one on the double step.
            const bool doubleStep = dr == 2 * forward && RankOf(oldSq) == (forward > 0 ? 2 : 7);
            // e2 to e4 with a piece on e3 gives df 0 and dr 2 from rank 2, hence PawnBlocked; e3
            // to e5 ends as NotLikeThat.
            if (df == 0 && (dr == forward || doubleStep)) return refuse(TRefusal::PawnBlocked);
            if (std::abs(df) == 1 && dr == forward) return refuse(TRefusal::PawnCapturesOnly);
            return refuse(TRefusal::NotLikeThat);
        }
        break;
    case 'n':
        if (!KnightMoveOK(oldSq, newSq)) return refuse(TRefusal::NotLikeThat);
        break;
    case 'b':
    case 'r':
    case 'q': {
        const bool diagonal = std::abs(df) == std::abs(dr);
        const bool straight = df == 0 || dr == 0;
        const char kind = Lower(why.Piece);
        const bool shape = kind == 'b' ? diagonal : kind == 'r' ? straight : diagonal || straight;
        if (!shape) return refuse(TRefusal::NotLikeThat);
        // The right line, so something stands on the way.
        const bool reaches = kind == 'b'   ? BishopMoveOK(oldSq, newSq)
                             : kind == 'r' ? RookMoveOK(oldSq, newSq)
                                           : QueenMoveOK(oldSq, newSq);
        if (!reaches) return refuse(TRefusal::Blocked);
        break;
    }
    case 'k':
        if (!KingMoveOK(oldSq, newSq)) {
            if (std::abs(df) == 2 && dr == 0) {
                const TRefusal castle = CastlingRefusal(oldSq, newSq);
                // KingMoveOK has already said no, so a None from CastlingRefusal becomes
                // NotLikeThat; passed on as it is, it would report the move as legal.
                return refuse(castle == TRefusal::None ? TRefusal::NotLikeThat : castle);
            }
            return refuse(TRefusal::NotLikeThat);
        }
        break;
    default:
        return refuse(TRefusal::NoPiece);
    }
    // The piece itself can make the move; what remains is its king. A pinned piece leaving its
    // line gets KingWouldBeInCheck, as the king was not attacked before the move.
    const char king = color == WhiteColor ? 'K' : 'k';
    // A king walking into an attack "would be in check"; any other piece
    // that leaves a check standing does not answer it.
    if (KingAttacked(king, oldSq, newSq))
        return refuse(why.Piece != king && KingAttacked(king, oldSq, oldSq)
                          ? TRefusal::InCheck
                          : TRefusal::KingWouldBeInCheck);
    return why;
}
