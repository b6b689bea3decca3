/*
 * Writes moves in standard algebraic notation, reads them back and lists the legal ones, all
 * against the position the board holds, so the board must stand before the move in question.
 * Reading takes the text apart, then searches the squares for the one piece that may legally make
 * the move. Writing names the from-square only as far as rival pieces require, then plays the move
 * to learn of check or mate and restores the saved state. The promotion piece travels through
 * FChoice, which Play sets before the rules ask for it.
 */
#include "San.h"

#include "Fen.h"

#include <cctype>
#include <cstdlib>

namespace {

char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool IsPromotionPiece(char c) {
    return c == 'Q' || c == 'R' || c == 'B' || c == 'N';
}

} // namespace

TNotationBoard::TNotationBoard() {
    // Reads FChoice when the rules ask, not now, so each Play can bring its own piece. The handler
    // holds this, which ties it to this very object.
    OnPromotion = [this](TObject*, Square, Square, char& piece) { piece = FChoice; };
}

bool TNotationBoard::Play(const TMove& move) {
    FChoice = move.Promotion ? move.Promotion : 'q';
    return MakeMove(move.From, move.To);
}

std::vector<TMove> TNotationBoard::LegalMoves() {
    std::vector<TMove> moves;
    // After a threefold repetition nothing is legal; otherwise the board alone
    // decides, and a copy without the history answers each test faster.
    if (IsThreefold()) return moves;
    TGameState now = CaptureGameState(*this);
    now.HistoryLength = 0;
    TChessRules probe;
    probe.RestoreGameState(now);
    const int side = WhiteToMove() ? 1 : 0;
    for (int a = 1; a <= 64; ++a) {
        const Square from = SqOf(a);
        if (PieceColor(from) != side) continue;
        const bool pawn = Upper(PieceAt(from)) == 'P';
        for (int b = 1; b <= 64; ++b) {
            const Square to = SqOf(b);
            if (!probe.IsLegal(from, to)) continue;
            // Testing both ranks for either colour is enough, since a pawn never moves back
            // towards its own first rank.
            if (pawn && (RankOf(to) == 8 || RankOf(to) == 1)) {
                for (const char p : {'q', 'r', 'b', 'n'})
                    moves.push_back({from, to, p});
            } else {
                moves.push_back({from, to, 0});
            }
        }
    }
    return moves;
}

std::string TNotationBoard::San(const TMove& move) {
    const char piece = Upper(PieceAt(move.From));
    const int fileFrom = FileOf(move.From), fileTo = FileOf(move.To);
    std::string san;
    // Only castling moves a king two files, so the distance alone tells it from an ordinary king
    // move.
    if (piece == 'K' && std::abs(fileTo - fileFrom) == 2) {
        san = fileTo > fileFrom ? "O-O" : "O-O-O";
    } else if (piece == 'P') {
        // A pawn that changes file captures, en passant included.
        if (fileTo != fileFrom) san = SquareName(move.From).substr(0, 1) + 'x';
        san += SquareName(move.To);
        if (RankOf(move.To) == 8 || RankOf(move.To) == 1)
            san += std::string("=") + Upper(move.Promotion ? move.Promotion : 'q');
    } else {
        // The other pieces of the same kind that could go there too decide how
        // much of the from-square is named: its file, else its rank, else both.
        bool rival = false, sameFile = false, sameRank = false;
        // Knights on b1 and f3 that both reach d2 differ in file, so b1 gives "Nbd2"; rooks on a1
        // and a5 going to a3 share it, so a1 gives "R1a3". IsLegal keeps a pinned piece from
        // counting as a rival.
        for (int a = 1; a <= 64; ++a) {
            const Square other = SqOf(a);
            if (other == move.From || PieceAt(other) != PieceAt(move.From)) continue;
            if (!IsLegal(other, move.To)) continue;
            rival = true;
            sameFile |= FileOf(other) == fileFrom;
            sameRank |= RankOf(other) == RankOf(move.From);
        }
        san = piece;
        const std::string from = SquareName(move.From);
        if (rival && !sameFile)
            san += from[0];
        else if (rival && !sameRank)
            san += from[1];
        else if (rival)
            san += from;
        // Has to be asked before Play below, which puts the moving piece on this square.
        if (PieceAt(move.To) != ' ') san += 'x';
        san += SquareName(move.To);
    }

    // Check and mate, seen on the board after the move; then back.
    const TGameState before = CaptureGameState(*this);
    if (Play(move)) {
        // Play has passed the turn, so WhiteToMove now names the opponent, whose king is tested.
        // An attacked king whose side has no move left is mate.
        const bool check = WhiteToMove() ? WhiteKingAttacked(move.To, move.To)
                                         : BlackKingAttacked(move.To, move.To);
        if (check) san += SideCanMove() ? "+" : "#";
        RestoreGameState(before);
    }
    return san;
}

// Fills move only when a piece fits; after Ambiguous it holds the last match, so callers may use
// it only on None. The board is not changed.
TNotationBoard::TSanFault TNotationBoard::ReadSanMove(std::string_view text, TMove& move) {
    // Without annotation marks, check signs and an en-passant note.
    std::string s(text);
    while (!s.empty() && std::string_view("!?+#").find(s.back()) != std::string_view::npos)
        s.pop_back();
    if (s.size() > 6 && s.ends_with("e.p.")) s.erase(s.size() - 4);
    const auto notAMove = [] { return TSanFault::NotAMove; };
    if (s.empty()) return notAMove();

    // Castling is the king's move of two files.
    const bool white = WhiteToMove();
    if (s == "O-O" || s == "0-0" || s == "O-O-O" || s == "0-0-0") {
        const int rank = white ? 1 : 8;
        // Three characters mean king side, the g-file; five mean queen side, the c-file. The king
        // test below is needed because a rook on e1 could legally go to g1 as well.
        const TMove castle{SquareOf(5, rank), SquareOf(s.size() == 3 ? 7 : 3, rank), 0};
        if (PieceAt(castle.From) != (white ? 'K' : 'k') || !IsLegal(castle.From, castle.To))
            return TSanFault::NotLegal;
        move = castle;
        return TSanFault::None;
    }

    // Piece letter, then from-square hints, an optional capture mark, the
    // to-square and a promotion piece, with or without "=".
    char piece = 'P';
    size_t i = 0;
    // Only capitals count as piece letters: "Bxc3" is a bishop's move, while "bxc3" stays a pawn's
    // with b as its file hint.
    if (std::string_view("KQRBN").find(s[0]) != std::string_view::npos) piece = s[i++];
    char promotion = 0;
    // "exd8=Q" and "exd8Q" both leave "exd8" with promotion 'q'.
    if (piece == 'P' && s.size() >= 3 && IsPromotionPiece(Upper(s.back())) &&
        (s[s.size() - 2] == '=' || std::isdigit(static_cast<unsigned char>(s[s.size() - 2])))) {
        promotion = static_cast<char>(std::tolower(static_cast<unsigned char>(s.back())));
        s.pop_back();
        if (s.back() == '=') s.pop_back();
    }
    if (s.size() < i + 2) return notAMove();
    const Square to = ParseSquare(std::string_view(s).substr(s.size() - 2));
    // ParseSquare takes an upper-case file too, so "NF3" has to be turned away here.
    if (to == Square::None || !std::islower(static_cast<unsigned char>(s[s.size() - 2])))
        return notAMove();
    int hintFile = 0, hintRank = 0;
    // Covers what lies between the piece letter and the to-square. In "Nbxd2" the b sets hintFile
    // to 2 and the x passes because it stands right before d2; in "Nxbd2" it does not, and a
    // second file or rank hint fails the same way.
    for (size_t k = i; k + 2 < s.size(); ++k) {
        const char c = s[k];
        if (c >= 'a' && c <= 'h' && hintFile == 0)
            hintFile = c - 'a' + 1;
        else if (c >= '1' && c <= '8' && hintRank == 0)
            hintRank = c - '0';
        else if ((c != 'x' && c != ':') || k + 3 != s.size())
            return notAMove();
    }
    // A pawn that names no file stays on its own.
    if (piece == 'P' && hintFile == 0) hintFile = FileOf(to);
    const bool lastRank = RankOf(to) == (white ? 8 : 1);
    // "e4=Q" and "Nf8=Q" are no moves at all, whereas a pawn reaching the last rank without a
    // letter is accepted and becomes a queen below.
    if (promotion && (piece != 'P' || !lastRank)) return notAMove();

    // Exactly one piece of that kind can go there.
    const char letter = white ? piece : static_cast<char>(std::tolower(piece));
    int found = 0;
    for (int a = 1; a <= 64; ++a) {
        const Square from = SqOf(a);
        if (PieceAt(from) != letter) continue;
        // A hint of 0 sets no limit.
        if ((hintFile && FileOf(from) != hintFile) || (hintRank && RankOf(from) != hintRank))
            continue;
        if (!IsLegal(from, to)) continue;
        move = {from, to, piece == 'P' && lastRank ? (promotion ? promotion : 'q') : char(0)};
        ++found;
    }
    // No match means NotLegal, two or more mean Ambiguous.
    if (found == 1) return TSanFault::None;
    return found ? TSanFault::Ambiguous : TSanFault::NotLegal;
}

// Gives the fault as the end of a sentence, for a caller that puts the move's text in front; on
// success error keeps its old value.
bool TNotationBoard::ReadSan(std::string_view san, TMove& move, std::string& error) {
    switch (ReadSanMove(san, move)) {
    case TSanFault::None:
        return true;
    case TSanFault::NotAMove:
        error = "is not a move";
        break;
    case TSanFault::NotLegal:
        error = "is not a legal move";
        break;
    case TSanFault::Ambiguous:
        error = "is ambiguous";
        break;
    }
    return false;
}

bool TNotationBoard::ReadSan(std::string_view san, TMove& move, TError& error) {
    // Named as a game's text numbers it: "7... Qxf2".
    const std::string label =
        std::to_string(CurrentMove()) + (WhiteToMove() ? ". " : "... ") + std::string(san);
    // Each fault below sets a shape, and None returns first, so it is never null where the error
    // is built.
    const char* shape = nullptr;
    switch (ReadSanMove(san, move)) {
    case TSanFault::None:
        return true;
    case TSanFault::NotAMove:
        shape = VK_TRANSLATE_NOOP("ErrorText", "move %1 is not a move");
        break;
    case TSanFault::NotLegal:
        shape = VK_TRANSLATE_NOOP("ErrorText", "move %1 is not a legal move");
        break;
    case TSanFault::Ambiguous:
        shape = VK_TRANSLATE_NOOP("ErrorText", "move %1 is ambiguous");
        break;
    }
    error = TError(shape, {TError::Words(label)});
    return false;
}
