// Reading a typed move: castling, then coordinates, then SAN; a text that
// names one piece that may not go says that piece's reason.
#include "TypedMove.h"

#include <cctype>
#include <string>

namespace {

bool IsFile(char c) {
    return c >= 'a' && c <= 'h';
}

bool IsRank(char c) {
    return c >= '1' && c <= '8';
}

char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool IsPromotionLetter(char c) {
    return std::string_view("QRBNqrbn").find(c) != std::string_view::npos;
}

Square SquareNamed(char file, char rank) {
    return TChessRules::SquareOf(file - 'a' + 1, rank - '0');
}

bool ReachesLastRank(const TChessRules& rules, Square from, Square to) {
    const char p = rules.PieceAt(from);
    return (p == 'P' && TChessRules::RankOf(to) == 8) || (p == 'p' && TChessRules::RankOf(to) == 1);
}

// The answer for one named piece: the move when legal, else why not.
TTypedMove OneMove(const TChessRules& rules, Square from, Square to, char promotion) {
    TTypedMove r;
    r.Piece = Upper(rules.PieceAt(from));
    r.To = to;
    if (!rules.IsLegal(from, to)) {
        r.Result = TTypedMoveResult::Illegal;
        r.Why = rules.WhyIllegal(from, to);
        return r;
    }
    const bool promotes = ReachesLastRank(rules, from, to);
    if (promotion && !promotes) {
        r.Result = TTypedMoveResult::NotAMove;
        return r;
    }
    r.Result = TTypedMoveResult::Move;
    r.Move = {from, to, promotes ? Lower(promotion) : char(0)};
    return r;
}

} // namespace

TTypedMove ReadTypedMove(const TChessRules& rules, std::string_view text) {
    std::string s;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) s += c;
    while (!s.empty() && std::string_view("!?+#").find(s.back()) != std::string_view::npos)
        s.pop_back();
    TTypedMove none;
    if (s.empty()) return none;
    none.Result = TTypedMoveResult::NotAMove;
    const bool white = rules.WhiteToMove();

    // Castling, with letters O or o or the digit 0.
    std::string castle = s;
    for (char& c : castle)
        if (c == 'o' || c == '0') c = 'O';
    if (castle == "O-O" || castle == "O-O-O") {
        const int rank = white ? 1 : 8;
        return OneMove(rules, TChessRules::SquareOf(5, rank),
                       TChessRules::SquareOf(castle.size() == 3 ? 7 : 3, rank), 0);
    }

    // Coordinates: from and to, perhaps a dash or a capture mark between, a promotion piece.
    {
        std::string c = s;
        if (c.size() >= 5 && (c[2] == '-' || c[2] == 'x' || c[2] == ':')) c.erase(2, 1);
        char promotion = 0;
        if (c.size() >= 5 && IsPromotionLetter(c.back())) {
            promotion = c.back();
            c.pop_back();
            if (c.back() == '=') c.pop_back();
        }
        if (c.size() == 4 && IsFile(c[0]) && IsRank(c[1]) && IsFile(c[2]) && IsRank(c[3]))
            return OneMove(rules, SquareNamed(c[0], c[1]), SquareNamed(c[2], c[3]), promotion);
    }

    // SAN: a piece letter (n, r, q and k in lower case too, as they are no
    // file), hints, a capture mark, the target, a promotion piece.
    char piece = 'P';
    size_t i = 0;
    if (std::string_view("KQRBN").find(s[0]) != std::string_view::npos ||
        (std::string_view("kqrn").find(s[0]) != std::string_view::npos && s.size() >= 3)) {
        piece = Upper(s[0]);
        i = 1;
    }
    char promotion = 0;
    if (piece == 'P' && s.size() >= 3 && IsPromotionLetter(s.back()) &&
        (s[s.size() - 2] == '=' || IsRank(s[s.size() - 2]))) {
        promotion = s.back();
        s.pop_back();
        if (s.back() == '=') s.pop_back();
    }
    if (s.size() < i + 2) return none;
    const char tf = s[s.size() - 2], tr = s[s.size() - 1];
    if (!IsFile(tf) || !IsRank(tr)) return none;
    const Square to = SquareNamed(tf, tr);
    int hintFile = 0, hintRank = 0;
    for (size_t k = i; k + 2 < s.size(); ++k) {
        const char c = s[k];
        if (IsFile(c) && hintFile == 0)
            hintFile = c - 'a' + 1;
        else if (IsRank(c) && hintRank == 0)
            hintRank = c - '0';
        else if ((c != 'x' && c != ':') || k + 3 != s.size())
            return none;
    }
    // A pawn that names no file moves straight ahead.
    if (piece == 'P' && hintFile == 0) hintFile = TChessRules::FileOf(to);
    if (promotion && piece != 'P') return none;

    const char letter = white ? piece : Lower(piece);
    std::vector<Square> legal, named;
    for (int a = 1; a <= 64; ++a) {
        const Square from = SqOf(a);
        if (rules.PieceAt(from) != letter) continue;
        if ((hintFile && TChessRules::FileOf(from) != hintFile) ||
            (hintRank && TChessRules::RankOf(from) != hintRank))
            continue;
        named.push_back(from);
        if (rules.IsLegal(from, to)) legal.push_back(from);
    }
    if (legal.size() == 1) return OneMove(rules, legal.front(), to, promotion);
    TTypedMove r;
    r.Piece = piece;
    r.To = to;
    if (legal.size() > 1) {
        r.Result = TTypedMoveResult::Ambiguous;
        r.Candidates = legal;
        return r;
    }
    // None may go: the reason of the one piece meant, or of the one piece
    // whose way it would be; else there is no such piece.
    std::vector<Square> shaped;
    for (Square from : named)
        if (rules.WhyIllegal(from, to).Kind != TRefusal::NotLikeThat) shaped.push_back(from);
    if (named.size() == 1 && piece != 'P') return OneMove(rules, named.front(), to, promotion);
    if (shaped.size() == 1) return OneMove(rules, shaped.front(), to, promotion);
    r.Result = TTypedMoveResult::NoneCanGo;
    return r;
}
