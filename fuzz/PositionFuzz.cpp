// The rules core from any state its setters take: a position string of any
// bytes and length, any side, any castling byte and any en-passant value, then
// moves chosen from the input (legal ones by index, or raw square pairs of
// any value). Whatever it holds must stay a board; in a position of standard
// chess its legal moves, the board after each move and the game's end must
// agree with the independent generator.

#include "ChessRules.h"
#include "Fen.h"
#include "FuzzSupport.h"

#include <algorithm>
#include <cstring>

namespace {

// Records the events a move fires.
struct Events {
    bool Mate = false, StaleMate = false, Check = false;
    void Clear() { *this = Events{}; }
};

// The rules' legal moves by trying every pair of squares from the side's own
// pieces, as "e2e4", sorted.
std::vector<std::string> RulesMoveSquares(TChessRules& rules,
                                          std::vector<std::pair<Square, Square>>& list) {
    std::vector<std::string> text;
    const int side = rules.WhiteToMove() ? 1 : 0;
    for (int from = 1; from <= 64; ++from)
        for (int to = 1; to <= 64 && rules.PieceColor(SqOf(from)) == side; ++to)
            if (rules.IsLegal(SqOf(from), SqOf(to))) {
                list.push_back({SqOf(from), SqOf(to)});
                text.push_back(SquareName(SqOf(from)) + SquareName(SqOf(to)));
            }
    std::sort(text.begin(), text.end());
    return text;
}

std::string Joined(const std::vector<std::string>& moves) {
    std::string text;
    for (const std::string& m : moves)
        text += m + " ";
    return text;
}

// Castling rights the reference honours: only those with king and rook at home
// (the rules' own castling test trusts the right, as the board sets it).
uint8_t HonouredCastling(const std::string& board, uint8_t bits) {
    auto at = [&](Square sq, char c) { return board[size_t(Ord(sq) - 1)] == c; };
    uint8_t out = 0;
    if (at(Square::E1, 'K') && at(Square::H1, 'R')) out |= bits & 1;
    if (at(Square::E1, 'K') && at(Square::A1, 'R')) out |= bits & 2;
    if (at(Square::E8, 'k') && at(Square::H8, 'r')) out |= bits & 4;
    if (at(Square::E8, 'k') && at(Square::A8, 'r')) out |= bits & 8;
    return out;
}

// An en-passant square a double step of the enemy could have left.
bool EnPassantReal(const std::string& board, bool white, Square ep) {
    if (ep == Square::None) return true;
    const int file = TChessRules::FileOf(ep);
    if (TChessRules::RankOf(ep) != (white ? 6 : 3)) return false;
    auto at = [&](int rank) { return board[size_t(Ord(TChessRules::SquareOf(file, rank)) - 1)]; };
    return at(white ? 6 : 3) == ' ' && at(white ? 7 : 2) == ' ' &&
           at(white ? 5 : 4) == (white ? 'p' : 'P');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4 || size > 400) return 0;
    size_t at = 0;
    auto next = [&]() -> uint8_t { return at < size ? data[at++] : 0; };

    const size_t length = std::min<size_t>(next() % 72, size - at);
    const std::string text(reinterpret_cast<const char*>(data + at), length);
    at += length;

    TChessRules rules;
    Events events;
    rules.OnMate = [&](TObject*, Square, Square) { events.Mate = true; };
    rules.OnStaleMate = [&](TObject*, Square, Square) { events.StaleMate = true; };
    rules.OnCheck = [&](TObject*, Square, Square) { events.Check = true; };
    rules.SetPosition(text);
    rules.SetWhiteToMove(next() & 1);
    rules.SetCastlingAllowed(CastleSet{next()});
    rules.SetEnPassant(static_cast<Square>(next()));

    auto checkBoard = [&] {
        const std::string board = rules.Position();
        FUZZ_CHECK(board.size() == 64, "size %zu", board.size());
        for (const char c : board)
            FUZZ_CHECK(std::strchr(" PNBRQKpnbrqk", c) != nullptr, "cell %d", int(c));
        FenState state;
        std::string error;
        FUZZ_CHECK(ParseFen(FenOf(rules), state, error), "%s: %s", FenOf(rules).c_str(),
                   error.c_str());
    };
    checkBoard();

    // The reference follows only games from a position of standard chess.
    const std::string start = rules.Position();
    const bool standard = EnPassantReal(start, rules.WhiteToMove(), rules.EnPassant()) &&
                          HonouredCastling(start, rules.CastlingAllowed().Bits) ==
                              (rules.CastlingAllowed().Bits & 15) &&
                          fuzz::RefSane(fuzz::RefOfBoard(start, rules.WhiteToMove(), 0, 0));
    RefPosition ref = fuzz::RefOfBoard(start, rules.WhiteToMove(), rules.CastlingAllowed().Bits,
                                       Ord(rules.EnPassant()));

    for (int ply = 0; ply < 16 && at + 1 < size; ++ply) {
        // After a threefold repetition no move is legal: the game is over.
        if (rules.IsThreefold()) break;
        std::vector<std::pair<Square, Square>> legal;
        const std::vector<std::string> mine = RulesMoveSquares(rules, legal);
        if (standard) {
            const std::vector<std::string> theirs = fuzz::RefMoveSquares(ref);
            FUZZ_CHECK(mine == theirs, "%s\nrules: %s\nref:   %s", FenOf(rules).c_str(),
                       Joined(mine).c_str(), Joined(theirs).c_str());
        }

        const uint8_t a = next(), b = next();
        Square from = static_cast<Square>(a), to = static_cast<Square>(b);
        if (a < 0xC0 && !legal.empty()) std::tie(from, to) = legal[b % legal.size()];
        const bool wasLegal =
            std::find(legal.begin(), legal.end(), std::make_pair(from, to)) != legal.end();
        events.Clear();
        const std::string before = rules.Position();
        const bool played = rules.MakeMove(from, to);
        FUZZ_CHECK(played == wasLegal, "MakeMove %d %d gave %d", a, b, int(played));
        if (!played) {
            FUZZ_CHECK(rules.Position() == before, "a refused move changed the board");
            continue;
        }
        checkBoard();
        if (!standard) continue;

        // The same move on the reference, promoting to what the rules chose.
        RefMove move{RefFromOrdinal(Ord(from)), RefFromOrdinal(Ord(to)), 0};
        const char moved = rules.PieceAt(to);
        if ((moved | 0x20) != (ref.Sq[move.From] | 0x20)) move.Promotion = char(moved | 0x20);
        ref = RefPlay(ref, move);
        const RefPosition now = fuzz::RefOfBoard(rules.Position(), rules.WhiteToMove(), 0, 0);
        FUZZ_CHECK(std::equal(std::begin(now.Sq), std::end(now.Sq), std::begin(ref.Sq)) &&
                       now.White == ref.White,
                   "board differs after %s%s: %s", SquareName(from).c_str(), SquareName(to).c_str(),
                   FenOf(rules).c_str());
        const bool noMoves = RefLegalMoves(ref).empty();
        const bool check = RefInCheck(ref);
        FUZZ_CHECK(events.Check == check, "check %d in %s", int(check), FenOf(rules).c_str());
        FUZZ_CHECK(events.Mate == (check && noMoves), "mate in %s", FenOf(rules).c_str());
        FUZZ_CHECK(events.StaleMate == (!check && noMoves), "stalemate in %s",
                   FenOf(rules).c_str());
        if (noMoves) break;
    }
    return 0;
}
