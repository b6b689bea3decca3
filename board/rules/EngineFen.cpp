/*
 * Carries positions between FenState and the engine's TEnginePosition, and matches engine moves
 * with their text. FEN text goes through ParseFen first and is then copied field by field;
 * ReadPlayableFen adds its own checks, the last of them on a temporary engine board. The move
 * functions start alike: they attach the position to the caller's board and load it, and only then
 * generate or play. PlayMove alone stores the result back.
 */
#include "EngineFen.h"

#include "ChessRules.h"

#include <algorithm>
#include <memory>

TEnginePosition EnginePositionOf(const FenState& state) {
    TEnginePosition p;
    // Character 0 (a8) goes to cell 1 and character 63 (h1) to cell 64. A shorter board string
    // fills only the cells it reaches.
    for (size_t i = 0; i < 64 && i < state.Board.size(); ++i)
        p.Board[i + 1] = state.Board[i];
    p.WhiteToMove = state.WhiteToMove;
    // CastleSet uses the engine's own bits (K 1, Q 2, k 4, q 8), so the byte needs no translation.
    p.Castling = state.Castling.Bits;
    p.EnPassant = uint8_t(Ord(state.EnPassant));
    return p;
}

namespace {

FenState FenStateOf(const TEnginePosition& p) {
    FenState state;
    state.Board.assign(p.Board.data() + 1, 64);
    state.WhiteToMove = p.WhiteToMove;
    state.Castling.Bits = p.Castling;
    state.EnPassant = SqOf(p.EnPassant);
    return state;
}

} // namespace

bool ReadFen(std::string_view fen, TEnginePosition& out, std::string& error) {
    FenState state;
    if (!ParseFen(fen, state, error)) return false;
    out = EnginePositionOf(state);
    return true;
}

std::string FenOf(const TEnginePosition& position) {
    return FormatFen(FenStateOf(position), 1);
}

bool ReadPlayableFen(std::string_view fen, TEnginePosition& out, std::string& error) {
    FenState state;
    if (!ParseFen(fen, state, error)) return false;

    // The square a pawn of the side not to move has just passed over: on that
    // side's third rank, empty, with the pawn in front of it.
    if (state.EnPassant != Square::None) {
        const std::string name = SquareName(state.EnPassant);
        // With White to move, Black has just moved: e7e5 passes over e6, so rank 6. After White's
        // e2e4 it is e3, rank 3. EnPassantPlayable refuses a wrong rank too; testing it first
        // gives that case its own message.
        const int rank = state.WhiteToMove ? 6 : 3;
        if (TChessRules::RankOf(state.EnPassant) != rank) {
            error = "en-passant square " + name + " must be on rank " + std::to_string(rank) +
                    " with " + (state.WhiteToMove ? "White" : "Black") + " to move";
            return false;
        }
        if (!EnPassantPlayable(state)) {
            error = "en-passant square " + name + " needs an empty square with " +
                    (state.WhiteToMove ? "a black" : "a white") + " pawn in front of it";
            return false;
        }
    }

    // What the engine cannot play.
    int kings[2] = {0, 0};
    for (int i = 1; i <= 64; ++i) {
        const char c = state.Board[size_t(i - 1)];
        const int rank = TChessRules::RankOf(SqOf(i));
        if ((c == 'P' || c == 'p') && (rank == 1 || rank == 8)) {
            error = "a pawn stands on the first or last rank (" + SquareName(SqOf(i)) + ")";
            return false;
        }
        if (c == 'K') ++kings[0];
        if (c == 'k') ++kings[1];
    }
    // Settled before the probe board is loaded, so the check test below has exactly one king a
    // side.
    if (kings[0] != 1 || kings[1] != 1) {
        error = "each side needs exactly one king";
        return false;
    }
    const TEnginePosition p = EnginePositionOf(state);
    auto probe = std::make_unique<TEngineBoard>();
    probe->AttachPosition(p);
    probe->LoadPosition();
    if (probe->InCheck(probe->SideToMove() == ccWhite ? ccBlack : ccWhite)) {
        error = "the side not to move is in check";
        return false;
    }
    out = p;
    return true;
}

std::string EngineSquareName(int sq) {
    // Engine squares count from 0, ordinals from 1: 0 becomes A8, 63 becomes H1, and -1 becomes
    // ordinal 0, which is None.
    return SquareName(SqOf(sq + 1));
}

std::string MoveText(EngineMove move) {
    if (move == EngineMove{}) return "0000";
    // Promote 1 to 4 picks n, b, r or q; 0 or more than 4 gives '?'. Without the flag, the 0 means
    // no fifth character.
    const char promotion =
        (move.Flags & mfPromotion) ? "?nbrq"[move.Promote <= 4 ? move.Promote : 0] : 0;
    return MoveText(SqOf(move.From + 1), SqOf(move.To + 1), promotion);
}

bool PlayMove(TEngineBoard& engine, TEnginePosition& position, EngineMove m) {
    engine.AttachPosition(position);
    engine.LoadPosition();
    if (!engine.DoMove(m)) return false;
    engine.StorePosition(position);
    return true;
}

std::vector<EngineMove> LegalMoves(TEngineBoard& engine, const TEnginePosition& position,
                                   bool* inCheck) {
    engine.AttachPosition(position);
    engine.LoadPosition();
    if (inCheck) *inCheck = engine.InCheck(engine.SideToMove());
    TMoveSet legal;
    engine.LegalMoves(legal);
    return std::vector<EngineMove>(legal.begin(), legal.end());
}

bool ApplyMove(TEngineBoard& engine, TEnginePosition& position, std::string_view text,
               std::string& error) {
    if (!IsMoveText(text)) {
        error = "'" + std::string(text) + "' is not a move";
        return false;
    }
    // Compares texts, so a promotion needs its letter: e7e8 matches none of e7e8n, e7e8b, e7e8r
    // and e7e8q.
    for (EngineMove m : LegalMoves(engine, position))
        if (MoveText(m) == text) return PlayMove(engine, position, m);
    error = "illegal move '" + std::string(text) + "'";
    return false;
}
