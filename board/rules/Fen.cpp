/*
 * Reads and writes FEN, moves positions between FenState and a rules object, and lists legal moves
 * as text. ParseFen splits the text into fields and checks them from left to right, so the first
 * bad field decides the error. Placement strings hold 64 characters from a8 to h1, which makes a
 * character's index its square's ordinal minus one. Parsing accepts an en-passant square by its
 * rank alone; EnPassantPlayable later tests it against the board, and LoadFen relies on that
 * answer.
 */
#include "Fen.h"

#include "ChessRules.h"
#include "HalfmoveClock.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>
#include <vector>

std::string SquareName(Square sq) {
    if (Ord(sq) < 1 || Ord(sq) > 64) return "-";
    std::string s(2, ' ');
    // Files and ranks count from 1: ordinal 37 has file 5 and rank 4, which gives e4.
    s[0] = static_cast<char>('a' + TChessRules::FileOf(sq) - 1);
    s[1] = static_cast<char>('0' + TChessRules::RankOf(sq));
    return s;
}

Square ParseSquare(std::string_view name) {
    if (name.size() != 2) return Square::None;
    // An upper-case file letter is accepted here, though IsMoveText refuses it. The cast is needed
    // because tolower is undefined for negative values other than EOF.
    const char f = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    const char r = name[1];
    if (f < 'a' || f > 'h' || r < '1' || r > '8') return Square::None;
    return TChessRules::SquareOf(f - 'a' + 1, r - '0');
}

std::string MoveText(Square from, Square to, char promotion) {
    std::string text = SquareName(from) + SquareName(to);
    if (promotion) text += promotion;
    return text;
}

bool IsMoveText(std::string_view text) {
    if (text.size() != 4 && text.size() != 5) return false;
    // The two squares start at 0 and 2, each a file letter followed by a rank digit. Only the form
    // is tested: e2e2 passes.
    for (const size_t i : {0, 2})
        if (text[i] < 'a' || text[i] > 'h' || text[i + 1] < '1' || text[i + 1] > '8') return false;
    return text.size() == 4 || std::string_view("nbrq").find(text[4]) != std::string_view::npos;
}

namespace {

TError RankWord(int rank) {
    return TError::Words(std::to_string(rank));
}

TError BadCastling(std::string_view text) {
    return TError(VK_TRANSLATE_NOOP("ErrorText", "bad castling field '%1'"),
                  {TError::Words(std::string(text))});
}

// The fields are views into s, so the text behind it must outlive them. A run of blanks counts as
// one separator, and blanks at either end give no empty field.
std::vector<std::string_view> SplitFields(std::string_view s) {
    std::vector<std::string_view> fields;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
        const size_t start = i;
        while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
        if (i > start) fields.push_back(s.substr(start, i - start));
    }
    return fields;
}

bool ParsePlacement(std::string_view text, std::string& board, TError& error) {
    board.assign(64, ' ');
    // The file is the next one to fill, so 9 means the rank is full. Ranks run downwards from 8,
    // as FEN writes them.
    int rank = 8, file = 1;
    for (const char c : text) {
        if (c == '/') {
            if (file != 9) {
                error = TError(VK_TRANSLATE_NOOP("ErrorText", "rank %1 does not have 8 squares"),
                               {RankWord(rank)});
                return false;
            }
            if (--rank < 1) {
                error = TError(VK_TRANSLATE_NOOP("ErrorText", "more than 8 ranks"));
                return false;
            }
            file = 1;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
            // In 4p4 the file goes from 1 to 5, then 6, then 10, which is past the full mark of 9.
            if (file > 9) {
                error = TError(VK_TRANSLATE_NOOP("ErrorText", "rank %1 has more than 8 squares"),
                               {RankWord(rank)});
                return false;
            }
        } else if (c != '\0' && std::strchr("PNBRQKpnbrqk", c) != nullptr) {
            // The condition above excludes NUL because strchr would find it as the end of the
            // piece list. A piece needs a free square, so the limit is 8 here, not 9.
            if (file > 8) {
                error = TError(VK_TRANSLATE_NOOP("ErrorText", "rank %1 has more than 8 squares"),
                               {RankWord(rank)});
                return false;
            }
            // For e4 this is (8 - 4) * 8 + 5 - 1 = 36.
            board[static_cast<size_t>((8 - rank) * 8 + file - 1)] = c;
            ++file;
        } else {
            error =
                TError(VK_TRANSLATE_NOOP("ErrorText", "unexpected character '%1' in the placement"),
                       {TError::Words(std::string(1, c))});
            return false;
        }
    }
    // No slash follows the last rank, so its length is checked here. The rank count is reported
    // first: 8/8 ends on rank 7 and gives "fewer than 8 ranks".
    if (rank != 1 || file != 9) {
        error = rank != 1
                    ? TError(VK_TRANSLATE_NOOP("ErrorText", "fewer than 8 ranks"))
                    : TError(VK_TRANSLATE_NOOP("ErrorText", "rank %1 does not have 8 squares"),
                             {RankWord(1)});
        return false;
    }
    return true;
}

bool ParseCastling(std::string_view text, CastleSet& rights, TError& error) {
    rights = CastleSet{};
    if (text == "-") return true;
    for (const char c : text) {
        CanStillCastle right;
        switch (c) {
        case 'K':
            right = CanStillCastle::WhiteKingSide;
            break;
        case 'Q':
            right = CanStillCastle::WhiteQueenSide;
            break;
        case 'k':
            right = CanStillCastle::BlackKingSide;
            break;
        case 'q':
            right = CanStillCastle::BlackQueenSide;
            break;
        default:
            error = BadCastling(text);
            return false;
        }
        // The letters may come in any order, but a repeated one, as in KK, is refused.
        if (rights.Contains(right)) {
            error = BadCastling(text);
            return false;
        }
        rights.Include(right);
    }
    return true;
}

// Digits only, so a sign is refused and a counter cannot be negative.
bool IsCounter(std::string_view s) {
    if (s.empty() || s.size() > 9) return false;
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

} // namespace

bool ParseFen(std::string_view fen, FenState& state, TError& error) {
    const std::vector<std::string_view> f = SplitFields(fen);
    if (f.size() < 4 || f.size() > 6) {
        error = TError(VK_TRANSLATE_NOOP("ErrorText", "a FEN has 4 to 6 fields, this one has %1"),
                       {TError::Words(std::to_string(f.size()))});
        return false;
    }
    // Everything is read into a local state and copied out at the end, so a failure leaves the
    // caller's state unchanged.
    FenState s;
    if (!ParsePlacement(f[0], s.Board, error)) return false;
    if (f[1] != "w" && f[1] != "b") {
        error = TError(VK_TRANSLATE_NOOP("ErrorText", "side to move must be 'w' or 'b', not '%1'"),
                       {TError::Words(std::string(f[1]))});
        return false;
    }
    s.WhiteToMove = f[1] == "w";
    if (!ParseCastling(f[2], s.Castling, error)) return false;
    if (f[3] != "-") {
        const Square ep = ParseSquare(f[3]);
        // Rank 0 stands for a name that is no square, so both kinds of bad field end in the same
        // error.
        const int rank = ep == Square::None ? 0 : TChessRules::RankOf(ep);
        if (rank != 3 && rank != 6) {
            error = TError(VK_TRANSLATE_NOOP("ErrorText", "bad en-passant square '%1'"),
                           {TError::Words(std::string(f[3]))});
            return false;
        }
        s.EnPassant = ep;
    }
    // The counters are optional; one that is absent keeps the default of FenState.
    for (size_t i = 4; i < f.size(); ++i) {
        if (!IsCounter(f[i])) {
            error = TError(VK_TRANSLATE_NOOP("ErrorText", "bad move counter '%1'"),
                           {TError::Words(std::string(f[i]))});
            return false;
        }
    }
    // At most nine digits each (IsCounter): they fit an int.
    if (f.size() > 4) s.HalfmoveClock = std::stoi(std::string(f[4]));
    if (f.size() > 5) s.FullMove = std::stoi(std::string(f[5]));
    state = s;
    return true;
}

bool ParseFen(std::string_view fen, FenState& state, std::string& error) {
    TError reason;
    if (ParseFen(fen, state, reason)) return true;
    error = reason.English();
    return false;
}

// The move number comes from fullMove, not from state.FullMove. Squares beyond the end of a short
// board string are written as empty.
std::string FormatFen(const FenState& state, int fullMove) {
    std::string out;
    for (int rank = 8; rank >= 1; --rank) {
        int gap = 0;
        for (int file = 1; file <= 8; ++file) {
            const size_t i = static_cast<size_t>((8 - rank) * 8 + file - 1);
            const char c = i < state.Board.size() ? state.Board[i] : ' ';
            if (c == ' ') {
                ++gap;
                continue;
            }
            // A run of empty squares is written when a piece or the end of the rank closes it: a
            // rank with only a pawn on e gives 4P3.
            if (gap) out += static_cast<char>('0' + gap);
            gap = 0;
            out += c;
        }
        if (gap) out += static_cast<char>('0' + gap);
        if (rank > 1) out += '/';
    }
    out += state.WhiteToMove ? " w " : " b ";
    std::string castling;
    if (state.Castling.Contains(CanStillCastle::WhiteKingSide)) castling += 'K';
    if (state.Castling.Contains(CanStillCastle::WhiteQueenSide)) castling += 'Q';
    if (state.Castling.Contains(CanStillCastle::BlackKingSide)) castling += 'k';
    if (state.Castling.Contains(CanStillCastle::BlackQueenSide)) castling += 'q';
    out += castling.empty() ? "-" : castling;
    out += ' ';
    out += SquareName(state.EnPassant);
    // A negative clock is written as 0, since ParseFen would refuse a sign.
    out += ' ' + std::to_string(std::max(state.HalfmoveClock, 0)) + ' ' + std::to_string(fullMove);
    return out;
}

FenState FenStateOf(const TChessRules& rules) {
    FenState s;
    s.Board = rules.Position();
    s.WhiteToMove = rules.WhiteToMove();
    s.Castling = rules.CastlingAllowed();
    s.EnPassant = rules.EnPassant();
    s.HalfmoveClock = rules.HalfmoveClock();
    s.FullMove = rules.CurrentMove();
    return s;
}

std::string FenOf(const TChessRules& rules) {
    return FormatFen(FenStateOf(rules), rules.CurrentMove());
}

// Tells whether the en-passant square fits the board and the side to move. It does not ask whether
// a pawn stands ready to capture there.
bool EnPassantPlayable(const FenState& s) {
    if (s.EnPassant == Square::None || s.Board.size() < 64) return false;
    const int file = TChessRules::FileOf(s.EnPassant);
    if (TChessRules::RankOf(s.EnPassant) != (s.WhiteToMove ? 6 : 3)) return false;
    // With White to move and e6 given, the black pawn must stand on e5; with Black to move and e3,
    // the white pawn on e4.
    const Square pawn = TChessRules::SquareOf(file, s.WhiteToMove ? 5 : 4);
    return s.Board[size_t(Ord(s.EnPassant) - 1)] == ' ' &&
           s.Board[size_t(Ord(pawn) - 1)] == (s.WhiteToMove ? 'p' : 'P');
}

void LoadFen(TChessRules& rules, const FenState& state) {
    // InitGame comes first so that the setters after it have the last word. An en-passant square
    // that fails the test is dropped without an error, and the counters of state are not used.
    rules.InitGame();
    rules.SetPosition(state.Board);
    rules.SetWhiteToMove(state.WhiteToMove);
    rules.SetCastlingAllowed(state.Castling);
    if (EnPassantPlayable(state)) rules.SetEnPassant(state.EnPassant);
}

void LoadFenWithCounters(TChessRules& rules, const FenState& state) {
    LoadFen(rules, state);
    // Beyond this a game of chess cannot go (the seventy-five-move rule
    // ends it long before).
    constexpr int MaxMoves = 5000;
    // The position is read back from rules, not taken from state, so an en-passant square that
    // LoadFen dropped stays dropped. Only the two counters come from state.
    TGameState counted;
    counted.Board = rules.Position();
    counted.WhiteToMove = rules.WhiteToMove();
    counted.Castling = rules.CastlingAllowed();
    counted.EnPassant = rules.EnPassant();
    // ParseFen lets through 0 and nine-digit numbers: 0 becomes move 1, and 999999999 becomes
    // 5000.
    counted.CurrentMove = std::clamp(state.FullMove, 1, MaxMoves);
    counted.HalfmoveClock = std::clamp(state.HalfmoveClock, 0, MaxHalfmoveClock);
    rules.RestoreGameState(counted);
}

// Looks only at the piece on from and the rank of to; whether the move is legal is for the caller
// to settle first.
bool IsPawnOntoLastRank(const TChessRules& rules, Square from, Square to) {
    const char piece = rules.PieceAt(from);
    return (piece == 'P' && TChessRules::RankOf(to) == 8) ||
           (piece == 'p' && TChessRules::RankOf(to) == 1);
}

std::vector<std::string> LegalMovesUci(TChessRules& rules) {
    std::vector<std::string> moves;
    // Tries all 64 * 64 = 4096 pairs of squares. IsLegal answers for a pair without a promotion
    // letter, so a pawn reaching the last rank gives four moves.
    for (int a = 1; a <= 64; ++a) {
        for (int b = 1; b <= 64; ++b) {
            const Square from = static_cast<Square>(a), to = static_cast<Square>(b);
            if (!rules.IsLegal(from, to)) continue;
            if (IsPawnOntoLastRank(rules, from, to)) {
                for (const char p : {'n', 'b', 'r', 'q'})
                    moves.push_back(MoveText(from, to, p));
            } else {
                moves.push_back(MoveText(from, to));
            }
        }
    }
    // Makes the order alphabetical, whatever the order of the search: the promotions added as n,
    // b, r, q come out as b, n, q, r.
    std::sort(moves.begin(), moves.end());
    return moves;
}
