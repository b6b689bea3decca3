#include "PositionCheck.h"

#include "Fen.h"
#include "HalfmoveClock.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <sstream>
#include <vector>

namespace {

// The history keeps a row per move number: a set-up position beyond this
// number would have the board allocate rows for moves never played.
constexpr int MaxMoveNumber = 5000;

struct CastleHome {
    CanStillCastle Right;
    char Letter; // in a FEN
    char King, Rook;
    Square KingSq, RookSq;
};

constexpr std::array<CastleHome, 4> kCastleHomes = {{
    {CanStillCastle::WhiteKingSide, 'K', 'K', 'R', Square::E1, Square::H1},
    {CanStillCastle::WhiteQueenSide, 'Q', 'K', 'R', Square::E1, Square::A1},
    {CanStillCastle::BlackKingSide, 'k', 'k', 'r', Square::E8, Square::H8},
    {CanStillCastle::BlackQueenSide, 'q', 'k', 'r', Square::E8, Square::A8},
}};

TError SquareWord(Square sq) {
    return TError::Words(SquareName(sq));
}

char At(const std::string& board, Square sq) {
    const size_t i = static_cast<size_t>(Ord(sq) - 1);
    return i < board.size() ? board[i] : ' ';
}

// Pieces of one colour, counted by kind, within what a game can reach: at most
// eight pawns, and every piece beyond the starting set a promoted pawn.
bool CheckCounts(const std::string& board, bool white, TError& error) {
    const TError side = SideWord(white);
    auto count = [&](char upper) {
        const char letter = white ? upper : static_cast<char>(std::tolower(upper));
        return static_cast<int>(std::count(board.begin(), board.end(), letter));
    };
    const int kings = count('K'), pawns = count('P');
    if (kings != 1) {
        error = kings == 0 ? TError(VK_TRANSLATE_NOOP("ErrorText", "%1 has no king"), {side})
                           : TError(VK_TRANSLATE_NOOP("ErrorText", "%1 has %2 kings"),
                                    {side, TError::Words(std::to_string(kings))});
        return false;
    }
    if (pawns > 8) {
        error = TError(VK_TRANSLATE_NOOP("ErrorText", "%1 has %2 pawns"),
                       {side, TError::Words(std::to_string(pawns))});
        return false;
    }
    const int extra = std::max(count('Q') - 1, 0) + std::max(count('R') - 2, 0) +
                      std::max(count('B') - 2, 0) + std::max(count('N') - 2, 0);
    if (extra > 8 - pawns) {
        error =
            TError(VK_TRANSLATE_NOOP("ErrorText", "%1 has more promoted pieces than missing pawns"),
                   {side});
        return false;
    }
    return true;
}

} // namespace

CastleSet UsableCastling(const std::string& board, CastleSet rights) {
    CastleSet usable;
    for (const CastleHome& h : kCastleHomes)
        if (rights.Contains(h.Right) && At(board, h.KingSq) == h.King &&
            At(board, h.RookSq) == h.Rook)
            usable.Include(h.Right);
    return usable;
}

bool CheckPosition(const TGameState& state, TError& error) {
    const std::string& b = state.Board;
    if (b.size() != 64) {
        error = TError(VK_TRANSLATE_NOOP("ErrorText", "the board does not have 64 squares"));
        return false;
    }
    if (!CheckCounts(b, true, error) || !CheckCounts(b, false, error)) return false;
    for (int i = 1; i <= 64; ++i) {
        const Square sq = SqOf(i);
        const int rank = TChessRules::RankOf(sq);
        if ((At(b, sq) == 'P' || At(b, sq) == 'p') && (rank == 1 || rank == 8)) {
            error = TError(VK_TRANSLATE_NOOP("ErrorText", "a pawn stands on %1"), {SquareWord(sq)});
            return false;
        }
    }
    for (const CastleHome& h : kCastleHomes)
        if (state.Castling.Contains(h.Right) &&
            UsableCastling(b, CastleSet{CastleSet::Bit(h.Right)}).Bits == 0) {
            error =
                TError(VK_TRANSLATE_NOOP("ErrorText",
                                         "castling right %1 needs the king on %2 and a rook on %3"),
                       {TError::Words(std::string(1, h.Letter)), SquareWord(h.KingSq),
                        SquareWord(h.RookSq)});
            return false;
        }
    if (state.EnPassant != Square::None) {
        // The square a pawn of the side not to move has just passed over: one
        // the side to move could capture onto, with the pawn's start square
        // empty behind it.
        const Square ep = state.EnPassant;
        FenState f;
        f.Board = b;
        f.WhiteToMove = state.WhiteToMove;
        f.EnPassant = ep;
        const int behind = TChessRules::RankOf(ep) + (state.WhiteToMove ? 1 : -1);
        if (!EnPassantPlayable(f) ||
            At(b, TChessRules::SquareOf(TChessRules::FileOf(ep), behind)) != ' ') {
            error =
                TError(VK_TRANSLATE_NOOP("ErrorText",
                                         "no pawn has just passed over the en-passant square %1"),
                       {SquareWord(ep)});
            return false;
        }
    }
    // The side that has just moved cannot have left its king attacked.
    TChessRules rules;
    TGameState s = state;
    s.HistoryLength = 0;
    rules.RestoreGameState(s);
    const bool inCheck = state.WhiteToMove ? rules.BlackKingAttacked(Square::A1, Square::A1)
                                           : rules.WhiteKingAttacked(Square::A1, Square::A1);
    if (inCheck) {
        error = TError(VK_TRANSLATE_NOOP("ErrorText", "%1 is in check, but it is not to move"),
                       {SideWord(!state.WhiteToMove)});
        return false;
    }
    return true;
}

bool ReadFenPosition(std::string_view fen, TGameState& state, TError& error) {
    FenState f;
    if (!ParseFen(fen, f, error)) return false;
    TGameState s;
    s.Board = f.Board;
    s.WhiteToMove = f.WhiteToMove;
    s.Castling = f.Castling;
    s.EnPassant = f.EnPassant;
    // The move number is the sixth field (the FEN module has checked that it
    // is a number); a FEN without counters starts at move 1.
    std::vector<std::string> fields;
    std::istringstream in{std::string(fen)};
    for (std::string field; in >> field;)
        fields.push_back(field);
    if (fields.size() == 6) {
        const std::string& number = fields[5];
        int move = 0;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), move);
        if (ec != std::errc() || move < 1 || move > MaxMoveNumber) {
            error = TError(VK_TRANSLATE_NOOP("ErrorText", "bad move number '%1'"),
                           {TError::Words(number)});
            return false;
        }
        s.CurrentMove = move;
    }
    // The half-move clock as the FEN gives it; no game runs longer.
    if (f.HalfmoveClock > MaxHalfmoveClock) {
        error = TError(VK_TRANSLATE_NOOP("ErrorText", "bad half-move clock '%1'"),
                       {TError::Words(std::to_string(f.HalfmoveClock))});
        return false;
    }
    s.HalfmoveClock = f.HalfmoveClock;
    if (!CheckPosition(s, error)) return false;
    state = s;
    return true;
}

bool ReadFenPosition(std::string_view fen, TGameState& state, std::string& error) {
    TError reason;
    if (ReadFenPosition(fen, state, reason)) return true;
    error = reason.English();
    return false;
}

std::string WriteFenPosition(const TGameState& state) {
    FenState f;
    f.Board = state.Board;
    f.WhiteToMove = state.WhiteToMove;
    f.Castling = UsableCastling(state.Board, state.Castling);
    f.EnPassant = state.EnPassant;
    f.HalfmoveClock = state.HalfmoveClock;
    return FormatFen(f, state.CurrentMove);
}
