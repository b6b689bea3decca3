// Move execution: plays a legal move on the board, records what it changed
// (TMoveRecord) and reports it through the game events, in a fixed order,
// ending with the game-end decisions. Before each event a view is told of the
// squares changed since the last one (OnBoardChanged).
#include "ChessRules.h"
#include "FlagGuard.h"
#include "HalfmoveClock.h"

#include <cctype>
#include <cstdlib>

namespace {

int MaterialPoints(char piece) {
    switch (std::tolower(static_cast<unsigned char>(piece))) {
    case 'p':
    case 'r':
    case 'q':
        return 5;
    case 'b':
        return 3;
    case 'n':
        return 2;
    default:
        return 0;
    }
}

bool IsPromotionLetter(char c) {
    switch (std::tolower(static_cast<unsigned char>(c))) {
    case 'q':
    case 'r':
    case 'b':
    case 'n':
        return true;
    default:
        return false;
    }
}

} // namespace

bool TChessRules::MakeMove(Square oldSq, Square newSq) {
    // A move that an event handler makes while another is being played is
    // refused without touching anything.
    if (FMovePlaying) return false;
    TFlagGuard playing(FMovePlaying);
    return PlayMove(oldSq, newSq);
}

void TChessRules::Record(Square sq) {
    if (FRecord.ChangeCount < static_cast<int>(FRecord.Changes.size()))
        FRecord.Changes[static_cast<size_t>(FRecord.ChangeCount++)] = {sq, FBoard[Ord(sq)]};
}

void TChessRules::BoardChanged() {
    if (FRecord.ChangeCount == FChangesTold) return;
    const int first = FChangesTold;
    FChangesTold = FRecord.ChangeCount;
    if (OnBoardChanged) OnBoardChanged(FRecord, first);
}

bool TChessRules::PlayMove(Square oldSq, Square newSq) {
    // Clear the announcement, then test the move.
    FGameOver = false;
    if (!IsLegal(oldSq, newSq)) return false;

    // Whether this move ends in a draw.
    bool draw = false;
    const Square enPassantBefore = FEnPassant;
    FRecord = TMoveRecord{};
    FRecord.From = oldSq;
    FRecord.To = newSq;
    FRecord.Moved = FBoard[Ord(oldSq)];
    FChangesTold = 0;

    // The position before the move, with the move played from it.
    {
        MoveInfo& entry = HistorySlot(FCurrentMove, FWhiteToMove ? 0 : 1);
        entry.Board = Position();
        entry.Castling = FCastlingAllowed;
        entry.EnPassantSq = FEnPassant;
        entry.HalfmoveClock = FHalfmoveClock;
        entry.OldSq = oldSq;
        entry.NewSq = newSq;
    }

    // Move the piece.
    const char taken = FBoard[Ord(newSq)];
    FBoard[Ord(newSq)] = FBoard[Ord(oldSq)];
    FBoard[Ord(oldSq)] = ' ';
    Record(oldSq);
    Record(newSq);
    FRecord.Captured = taken;
    FHalfmoveClock = HalfmoveClockAfter(FHalfmoveClock, FRecord.Moved, taken);

    // Move number and side to move.
    if (!FWhiteToMove) ++FCurrentMove;
    FWhiteToMove = !FWhiteToMove;

    // The move and an ordinary capture.
    BoardChanged();
    if (OnLegalMove) OnLegalMove(FSender, oldSq, newSq);
    if (taken != ' ' && OnCapture) OnCapture(FSender, oldSq, newSq, taken);

    // Promotion. A letter the handler leaves that names no promotion piece is
    // not taken: the previous choice stays.
    const char moved = FBoard[Ord(newSq)];
    if ((moved == 'P' || moved == 'p') && (RankOf(newSq) == 8 || RankOf(newSq) == 1)) {
        char choice = FPromotionPiece;
        if (OnPromotion) OnPromotion(FSender, oldSq, newSq, choice);
        if (IsPromotionLetter(choice)) FPromotionPiece = choice;
        PromotePawn(newSq);
    }

    // Capture en passant, judged against the square before this move: the
    // pawn moved diagonally onto it and the enemy pawn beside it is taken.
    if (newSq == enPassantBefore && std::abs(FileOf(newSq) - FileOf(oldSq)) == 1 && taken == ' ') {
        const char pawn = FBoard[Ord(newSq)];
        Square victim = Square::None;
        if (RankOf(newSq) == 6 && pawn == 'P')
            victim = SquareOf(FileOf(newSq), 5);
        else if (RankOf(newSq) == 3 && pawn == 'p')
            victim = SquareOf(FileOf(newSq), 4);
        if (victim != Square::None && FBoard[Ord(victim)] == (pawn == 'P' ? 'p' : 'P')) {
            FRecord.Captured = FBoard[Ord(victim)];
            FRecord.EnPassantVictim = victim;
            if (OnCapture) OnCapture(FSender, oldSq, newSq, FBoard[Ord(victim)]);
            FBoard[Ord(victim)] = ' ';
            Record(victim);
        }
    }

    // The square passed over by a double step, or none.
    {
        const char pawn = FBoard[Ord(newSq)];
        const int fromRank = RankOf(oldSq), toRank = RankOf(newSq);
        if ((pawn == 'P' && fromRank == 2 && toRank == 4) ||
            (pawn == 'p' && fromRank == 7 && toRank == 5))
            FEnPassant = static_cast<Square>((Ord(oldSq) + Ord(newSq)) / 2);
        else
            FEnPassant = Square::None;
    }

    // The rook of a castling.
    {
        struct RookMove {
            char King;
            Square From, To, RookTo, RookFrom;
            char Rook;
        };
        using S = Square;
        static constexpr RookMove kRookMoves[4] = {
            {'K', S::E1, S::G1, S::F1, S::H1, 'R'},
            {'K', S::E1, S::C1, S::D1, S::A1, 'R'},
            {'k', S::E8, S::G8, S::F8, S::H8, 'r'},
            {'k', S::E8, S::C8, S::D8, S::A8, 'r'},
        };
        for (const RookMove& c : kRookMoves) {
            if (FBoard[Ord(newSq)] != c.King || oldSq != c.From || newSq != c.To) continue;
            FBoard[Ord(c.RookTo)] = c.Rook;
            FBoard[Ord(c.RookFrom)] = ' ';
            FRecord.RookFrom = c.RookFrom;
            FRecord.RookTo = c.RookTo;
            Record(c.RookFrom);
            Record(c.RookTo);
            BoardChanged();
            if (OnCastle) OnCastle(FSender, oldSq, newSq);
            break;
        }
    }

    // Castling rights: a move from a king's or rook's start square, and a
    // capture on a rook's corner (the rook there is gone), close them.
    {
        struct Home {
            Square Sq;
            uint8_t Rights;
            bool Corner;
        };
        using S = Square;
        using C = CanStillCastle;
        static constexpr Home kHomes[6] = {
            {S::A1, CastleSet::Bit(C::WhiteQueenSide), true},
            {S::H1, CastleSet::Bit(C::WhiteKingSide), true},
            {S::E1, uint8_t(CastleSet::Bit(C::WhiteKingSide) | CastleSet::Bit(C::WhiteQueenSide)),
             false},
            {S::A8, CastleSet::Bit(C::BlackQueenSide), true},
            {S::H8, CastleSet::Bit(C::BlackKingSide), true},
            {S::E8, uint8_t(CastleSet::Bit(C::BlackKingSide) | CastleSet::Bit(C::BlackQueenSide)),
             false},
        };
        for (const Home& h : kHomes)
            if (oldSq == h.Sq || (h.Corner && newSq == h.Sq))
                FCastlingAllowed.Bits &= uint8_t(~h.Rights);
    }

    // Check, mate and stalemate.
    const bool check = WhiteKingAttacked(newSq, newSq) || BlackKingAttacked(newSq, newSq);
    const bool canMove = SideCanMove();
    FRecord.Check = check;
    FRecord.Mate = check && !canMove;
    FRecord.StaleMate = !check && !canMove;
    BoardChanged();
    if (check) {
        if (OnCheck) OnCheck(FSender, oldSq, newSq);
        if (!canMove && OnMate) {
            FGameOver = true;
            OnMate(FSender, oldSq, newSq);
        }
    } else if (!canMove) {
        if (OnStaleMate) {
            FGameOver = true;
            OnStaleMate(FSender, oldSq, newSq);
        }
        draw = true;
    }

    // No mating material on either side.
    {
        int white = 0, black = 0;
        for (int i = 1; i <= 64; ++i) {
            const char c = FBoard[i];
            if (c >= 'B' && c <= 'R')
                white += MaterialPoints(c);
            else if (c >= 'b' && c <= 'r')
                black += MaterialPoints(c);
        }
        if (white < 5 && black < 5) {
            FRecord.NoMatingMaterial = true;
            if (OnNoMatingMaterial) OnNoMatingMaterial(FSender);
            draw = true;
        }
    }

    // The position reached, for the side now to move.
    {
        MoveInfo& entry = HistorySlot(FCurrentMove, FWhiteToMove ? 0 : 1);
        entry.Board = Position();
        entry.Castling = FCastlingAllowed;
        entry.EnPassantSq = FEnPassant;
        entry.HalfmoveClock = FHalfmoveClock;
        entry.OldSq = Square::None;
        entry.NewSq = Square::None;
    }

    // Repetition, then one draw announcement whatever caused it.
    if (IsThreefold()) {
        FRecord.Threefold = true;
        if (OnThreefoldPosition) OnThreefoldPosition(FSender);
        draw = true;
    }
    FRecord.Draw = draw;
    if (draw) {
        FGameOver = true;
        if (OnDraw) OnDraw(FSender);
    }

    if (OnPaint) OnPaint(FSender);
    return true;
}

void TChessRules::PromotePawn(Square sq) {
    if (!IsRealSquare(sq)) return;
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(FPromotionPiece)));
    if (RankOf(sq) == 8)
        FBoard[Ord(sq)] = upper;
    else if (RankOf(sq) == 1)
        FBoard[Ord(sq)] = static_cast<char>(upper + 32);
    else
        return;
    FRecord.PromotedTo = FBoard[Ord(sq)];
    Record(sq);
}
