/*
 * Holds the board and the state around it, and keeps the move history. FBoard is indexed by square
 * ordinal, so position strings shift by one: character 0 goes to cell 1. InitGame, SetPosition and
 * RestoreGameState fill the board outside a move. HistorySlot makes the rows that move execution
 * writes, while HistoryEntry reads them without growing anything.
 */
#include "ChessRules.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// Start layout of FBoard: cell 0 marked, the start position, then the NUL.
void PutStartLayout(char (&board)[66]) {
    board[0] = '_';
    std::memcpy(board + 1, StartPosition, 64);
    board[65] = '\0';
}

std::string Lower(const std::string& s) {
    std::string r = s;
    std::transform(r.begin(), r.end(), r.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

} // namespace

TChessRules::TChessRules() {
    // Set here and not in InitGame, so a choice made in one game carries over to the next.
    FPromotionPiece = 'q';
    InitGame();
}

TChessRules::~TChessRules() = default;

int TChessRules::FileOf(Square sq) {
    if (!IsRealSquare(sq)) return 0;
    // E4 is ordinal 37: 36 % 8 + 1 gives file 5, and RankOf gets 8 - 36 / 8 = 4.
    return (Ord(sq) - 1) % 8 + 1;
}

int TChessRules::RankOf(Square sq) {
    // None would come out as rank 8, because -1 / 8 truncates to 0.
    return 8 - (Ord(sq) - 1) / 8;
}

Square TChessRules::SquareOf(int file, int rank) {
    if (file < 1 || file > 8 || rank < 1 || rank > 8) return Square::None;
    return static_cast<Square>((8 - rank) * 8 + file);
}

int TChessRules::PieceColor(Square sq) const {
    // Cell 0 answers for None: it holds '_' or a blank, both outside the two letter ranges.
    const char c = IsRealSquare(sq) ? FBoard[Ord(sq)] : FBoard[0];
    if (c >= 'B' && c <= 'R') return WhiteColor;
    if (c >= 'b' && c <= 'r') return BlackColor;
    return NoColor;
}

std::string TChessRules::Position() const {
    return std::string(FBoard + 1, 64);
}

void TChessRules::SetPosition(const std::string& value) {
    std::memset(FBoard, ' ', 65);
    FBoard[65] = '\0';
    const size_t n = std::min<size_t>(value.size(), 64);
    static constexpr const char* kAccepted = " PNBRQKpnbrqk";
    for (size_t i = 0; i < n; ++i) {
        const char c = value[i];
        // strchr also finds the terminating NUL, so without this test a NUL would be stored as a
        // piece.
        if (c == '\0') break;
        if (std::strchr(kAccepted, c) != nullptr) FBoard[i + 1] = c;
    }
    // These words have already been read as squares ("newgame" puts an n on A8); the start layout
    // overwrites that.
    const std::string lower = Lower(value);
    if (lower == "init" || lower == "newgame") PutStartLayout(FBoard);
}

void TChessRules::SetWhiteToMove(bool value) {
    FWhiteToMove = value;
}

void TChessRules::SetEnPassant(Square value) {
    const int o = Ord(value);
    const bool rank6 = o >= Ord(Square::A6) && o <= Ord(Square::H6);
    const bool rank3 = o >= Ord(Square::A3) && o <= Ord(Square::H3);
    if (!rank6 && !rank3) return;
    FEnPassant = value;
}

void TChessRules::InitGame() {
    PutStartLayout(FBoard);
    FWhiteToMove = true;
    FCurrentMove = 1;
    FHalfmoveClock = 0;
    FEnPassant = Square::None;
    FCastlingAllowed.Bits |= CastleSet::All().Bits;
    // A new game starts with an empty history, so that no position of an earlier
    // game counts towards a repetition.
    FMoveHistory.clear();
    FMoveHistory.reserve(257);
}

void TChessRules::NewGame() {
    InitGame();
}

bool TChessRules::RestoreGameState(const TGameState& state) {
    if (FMovePlaying) return false;
    FBoard[0] = '_';
    for (int i = 1; i <= 64; ++i) {
        const size_t k = static_cast<size_t>(i - 1);
        const char c = k < state.Board.size() ? state.Board[k] : ' ';
        FBoard[i] = c != '\0' && std::strchr("PNBRQKpnbrqk", c) != nullptr ? c : ' ';
    }
    FBoard[65] = '\0';
    FWhiteToMove = state.WhiteToMove;
    FCastlingAllowed = state.Castling;
    const Square ep = SqOf(Ord(state.EnPassant));
    const int epRank = ep == Square::None ? 0 : RankOf(ep);
    FEnPassant = epRank == 3 || epRank == 6 ? ep : Square::None;
    FCurrentMove = std::max(state.CurrentMove, 1);
    FHalfmoveClock = std::max(state.HalfmoveClock, 0);
    FGameOver = false;

    // The history as it stood: entries from HistoryLength on were written later.
    const int length = std::max(state.HistoryLength, 0);
    // Row 0 plus one row for each move number begun: length 5 gives 3 + 1 = 4 rows, the last for
    // move 3. Length 0 empties the history.
    const size_t rows = static_cast<size_t>((length + 1) / 2 + (length > 0 ? 1 : 0));
    if (FMoveHistory.size() > rows) FMoveHistory.resize(rows);
    // An odd length ends on White's entry, so Black's entry in that row is cleared.
    if (length % 2 == 1 && FMoveHistory.size() == rows) FMoveHistory.back()[1] = MoveInfo{};
    // The move played from this position is gone with it.
    const int current = 2 * (FCurrentMove - 1) + (FWhiteToMove ? 0 : 1);
    // At move 3 with White to move, current is 4, in use from length 5 on. Otherwise HistorySlot
    // is not called, as it could add a row.
    if (current < length) {
        MoveInfo& entry = HistorySlot(FCurrentMove, FWhiteToMove ? 0 : 1);
        entry.OldSq = Square::None;
        entry.NewSq = Square::None;
    }
    return true;
}

const MoveInfo& TChessRules::HistoryEntry(int move, int side) const {
    static const MoveInfo kEmpty;
    if (move < 1 || move >= static_cast<int>(FMoveHistory.size()) || side < 0 || side > 1)
        return kEmpty;
    return FMoveHistory[static_cast<size_t>(move)][static_cast<size_t>(side)];
}

// A resize can move the rows, so the returned reference holds only until the history next grows.
MoveInfo& TChessRules::HistorySlot(int move, int side) {
    const size_t row = static_cast<size_t>(std::max(move, 1));
    if (row >= FMoveHistory.size()) FMoveHistory.resize(row + 1);
    return FMoveHistory[row][side == 0 ? 0 : 1];
}
