// The strong search: iterative deepening, aspiration windows, a principal-
// variation search with table, null move, reductions and pruning, and a
// quiescence search. Draws by repetition and by the fifty-move rule are
// scored where they arise.

#include "StrongSearch.h"

#include "StrongExchange.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// Position keys: one random number per colour, piece and square, for the side
// to move, the castling rights and the file of a capturable en-passant square.
struct TKeys {
    std::array<std::array<std::array<uint64_t, 64>, 6>, 2> Piece{};
    uint64_t Black = 0;
    std::array<uint64_t, 16> Castle{};
    std::array<uint64_t, 8> EnPassant{};

    TKeys() {
        uint64_t state = 0x2545F4914F6CDD1Dull;
        auto next = [&state] {
            // splitmix64: fixed keys, the same in every run.
            uint64_t z = (state += 0x9E3779B97F4A7C15ull);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            return z ^ (z >> 31);
        };
        // The order of the draws decides which key gets which value, so a table added or moved
        // here changes the keys drawn after it.
        for (auto& byPiece : Piece)
            for (auto& bySquare : byPiece)
                for (auto& k : bySquare)
                    k = next();
        Black = next();
        for (auto& k : Castle)
            k = next();
        for (auto& k : EnPassant)
            k = next();
    }
};
const TKeys Keys;

// The same size as a mate at the root, so a window from -Infinite to Infinite takes in the mate
// scores, which are nearer to zero by their ply.
constexpr int32_t Infinite = MateScore;
// Scores beyond this are mates.
constexpr int32_t MateBound = MateScore - 2 * MaxPly;

// Ordering tiers; quiet moves score their history value (+-HistoryMax).
constexpr int32_t TableMoveOrder = 1 << 30;
constexpr int32_t KillerOrder = 900000;
constexpr int32_t CounterOrder = KillerOrder - 2;
constexpr int32_t HistoryMax = 16384;
// Captures that lose material by exchange come after every quiet move.
constexpr int32_t LosingCaptureOrder = -4 * HistoryMax;

// Late quiet moves not tried near the leaves: how many are, by depth and by
// whether the position improved on the side's previous turn.
constexpr int LateMoveDepth = 5;
constexpr int LateMoveCount(int depth, bool improving) {
    return (3 + depth * depth) / (improving ? 1 : 2);
}

// Late-move reductions by depth and by the number of the move.
struct TReductions {
    // Row and column 0 stay 0, which also keeps log(0) out. For depth 8 and move 8: 0.75 + 2.08 *
    // 2.08 / 2.25 = 2.67, cut to 2 plies.
    std::array<std::array<uint8_t, 64>, 64> R{};
    TReductions() {
        for (int d = 1; d < 64; ++d)
            for (int m = 1; m < 64; ++m)
                R[d][m] = uint8_t(0.75 + std::log(double(d)) * std::log(double(m)) / 2.25);
    }
};
const TReductions Reductions;

// The index of a move by its side, its piece and its target square.
int PieceTo(int side, int piece, int to) {
    return (side * 6 + piece) * 64 + to;
}

bool IsQuiet(EngineMove m) {
    return (m.Flags & (mfCapture | mfPromotion)) == 0;
}

// A capture by a piece worth no more than its victim cannot lose by exchange.
bool SurelyGains(const TEngineBoard& b, EngineMove m) {
    const int victim = m.Flags & mfEnPassant ? pcPawn : b.PieceAt(m.To);
    return ExchangeValue[b.PieceAt(m.From)] <= ExchangeValue[victim];
}

} // namespace

TStrongSearch::TStrongSearch(size_t hashMegabytes) : FTable(hashMegabytes) {}

void TStrongSearch::AttachPosition(const TEnginePosition& position, int depth) {
    FBoard.AttachPosition(position);
    FDepth = depth;
}

// The keys run from oldest to newest and end just before the current position, because RunSearch
// puts the current key right behind them. The clock is raised to at least their number, so that
// IsDraw can look back over them all: six keys with clock 0 give 6.
void TStrongSearch::SetGame(std::vector<uint64_t> earlierKeys, int halfmoveClock) {
    FGameKeys = std::move(earlierKeys);
    FGameHalfmoves = std::max(halfmoveClock, int(FGameKeys.size()));
}

uint64_t TStrongSearch::PositionKey() {
    FBoard.LoadPosition();
    return ComputeKey();
}

void TStrongSearch::Clear() {
    FTable.Clear();
    for (auto& k : FKillers)
        k.fill(EngineMove{});
    for (auto& bySide : FHistory)
        for (auto& row : bySide)
            row.fill(0);
    FCounter.fill(EngineMove{});
}

// Evaluate reads the current key for its noise, so a key stack of one entry is set up first.
// RunSearch builds its own stack again.
int32_t TStrongSearch::EvaluatePosition() {
    FBoard.LoadPosition();
    FKeyStack.assign(1, ComputeKey());
    FKeyBase = 0;
    return Evaluate();
}

// --- Keys and draws ---

namespace {

uint64_t EnPassantKey(const TEngineBoard& b) {
    const int e = b.EnPassantSquare();
    if (e < 0) return 0;
    const int side = b.SideToMove();
    const uint64_t pawns = b.Pieces(side, pcPawn);
    const int file = EngineFile(e);
    // Counted only when a pawn of the side to move can take there.
    const int left = side == ccWhite ? e + 7 : e - 9;
    const int right = side == ccWhite ? e + 9 : e - 7;
    const bool can = (file != 0 && left >= 0 && left < 64 && (pawns >> left & 1)) ||
                     (file != 7 && right >= 0 && right < 64 && (pawns >> right & 1));
    return can ? Keys.EnPassant[file] : 0;
}

} // namespace

// Builds the key from nothing, for the root. Make updates the same key step by step, so anything
// added to one must be added to the other, or equal positions get different keys.
uint64_t TStrongSearch::ComputeKey() const {
    uint64_t k = 0;
    for (int c = ccWhite; c <= ccBlack; ++c)
        for (int p = pcPawn; p <= pcKing; ++p)
            for (uint64_t bits = FBoard.Pieces(c, p); bits; bits &= bits - 1)
                k ^= Keys.Piece[c][p][std::countr_zero(bits)];
    if (FBoard.SideToMove() == ccBlack) k ^= Keys.Black;
    k ^= Keys.Castle[FBoard.CastleRights() & 15];
    return k ^ EnPassantKey(FBoard);
}

bool TStrongSearch::Make(EngineMove m) {
    const int ply = FBoard.Ply();
    const int side = FBoard.SideToMove();
    const int moving = FBoard.PieceAt(m.From);
    const int victim = FBoard.PieceAt(m.To);
    const int castle = FBoard.CastleRights();
    const uint64_t epBefore = EnPassantKey(FBoard);
    if (!FBoard.DoMove(m)) return false;
    const int to = m.To;
    uint64_t k = FKeyStack[FKeyBase + ply] ^ Keys.Black ^ epBefore;
    k ^= Keys.Piece[side][moving][m.From] ^ Keys.Piece[side][FBoard.PieceAt(to)][to];
    if (victim != pcEmpty) k ^= Keys.Piece[1 - side][victim][to];
    if (m.Flags & mfEnPassant) k ^= Keys.Piece[1 - side][pcPawn][side == ccWhite ? to + 8 : to - 8];
    if (m.Flags & mfCastle) {
        const int rookFrom = to == sqG1 ? sqH1 : to == sqC1 ? sqA1 : to == sqG8 ? sqH8 : sqA8;
        const int rookTo = to == sqG1 ? sqF1 : to == sqC1 ? sqD1 : to == sqG8 ? sqF8 : sqD8;
        k ^= Keys.Piece[side][pcRook][rookFrom] ^ Keys.Piece[side][pcRook][rookTo];
    }
    k ^= Keys.Castle[castle & 15] ^ Keys.Castle[FBoard.CastleRights() & 15];
    k ^= EnPassantKey(FBoard);
    FKeyStack[FKeyBase + ply + 1] = k;
    FHalfmoves[ply + 1] = (victim != pcEmpty || (m.Flags & mfPawnMove)) ? 0 : FHalfmoves[ply] + 1;
    FMoved[ply + 1] = PieceTo(side, moving, to);
    ++FNodes;
    return true;
}

// The entries for the deeper ply stay behind in the key stack and are overwritten by the next Make
// from here.
void TStrongSearch::Unmake() {
    FBoard.UndoMove();
}

void TStrongSearch::MakeNull() {
    const int ply = FBoard.Ply();
    const uint64_t epBefore = EnPassantKey(FBoard);
    FBoard.DoNullMove();
    FKeyStack[FKeyBase + ply + 1] = FKeyStack[FKeyBase + ply] ^ Keys.Black ^ epBefore;
    // No repetition reaches back across a passed turn.
    FHalfmoves[ply + 1] = 0;
    FMoved[ply + 1] = -1;
    ++FNodes;
}

void TStrongSearch::UnmakeNull() {
    FBoard.UndoNullMove();
}

// One earlier occurrence is enough for a draw. The scan steps by two to keep the same side to move
// and starts four plies back, the shortest way to repeat. With at = 10 and 5 halfmoves only entry
// 6 is compared. The lower limit of 0 covers a clock that reaches back further than the known
// keys.
bool TStrongSearch::IsDraw() const {
    const int ply = FBoard.Ply();
    const int halfmoves = FHalfmoves[ply];
    if (halfmoves >= 100) return true;
    const int at = FKeyBase + ply;
    const uint64_t key = FKeyStack[at];
    const int lowest = std::max(0, at - halfmoves);
    for (int i = at - 4; i >= lowest; i -= 2)
        if (FKeyStack[i] == key) return true;
    return false;
}

bool TStrongSearch::TimeToStop() {
    // The flag is read every 1024 nodes; the node budget holds exactly.
    if (((FNodes & 1023) == 0 && FStop.load(std::memory_order_relaxed)) ||
        (FStrength.Nodes > 0 && FNodes >= FStrength.Nodes))
        FStopped = true;
    return FStopped;
}

// --- Evaluation with the strength limit's noise ---

int32_t TStrongSearch::Evaluate() const {
    int32_t score = StrongEvaluate(FBoard);
    if (FStrength.Margin > 0) {
        const uint64_t h =
            (FKeyStack[FKeyBase + FBoard.Ply()] ^ FStrength.Seed) * 0x9E3779B97F4A7C15ull;
        // The noise comes from the position's key and the seed, so a position gets the same error
        // at each visit in a search. A margin of 50 takes the hash modulo 101 and shifts it to
        // -50..50.
        score += int32_t((h >> 33) % uint64_t(2 * FStrength.Margin + 1)) - FStrength.Margin;
    }
    return std::clamp(score, -EvalLimit, EvalLimit);
}

// --- Ordering ---

void TStrongSearch::ScoreMoves(EngineMove ttMove, bool quiescence) {
    const int ply = FBoard.Ply();
    const auto& history = FHistory[FBoard.SideToMove()];
    const EngineMove counter = ply > 0 && FMoved[ply] >= 0 ? FCounter[FMoved[ply]] : EngineMove{};
    for (MoveEntry* e = FBoard.PlyMoves(); e < FBoard.PlyMovesEnd(); ++e) {
        const EngineMove m = e->Move;
        if (m == ttMove) {
            e->Score = TableMoveOrder;
        } else if (!IsQuiet(m)) {
            // The generator's score: most valuable victim, then least valuable
            // attacker, promotions by piece. A capture that loses material by
            // exchange goes behind the quiet moves.
            if (!quiescence && (m.Flags & mfCapture) && !SurelyGains(FBoard, m) &&
                StaticExchange(FBoard, m) < 0)
                e->Score = LosingCaptureOrder + e->Score - CaptureOrderBase;
        } else if (m == FKillers[ply][0]) {
            e->Score = KillerOrder;
        } else if (m == FKillers[ply][1]) {
            e->Score = KillerOrder - 1;
        } else if (m == counter) {
            e->Score = CounterOrder;
        } else {
            e->Score = history[m.From][m.To];
        }
    }
}

// One step of a selection sort: a cutoff then saves sorting the rest. The range must hold at least
// one move. Moves already picked stay in front of begin, which is where UpdateQuietStats finds
// them.
EngineMove TStrongSearch::PickNext(MoveEntry* begin, MoveEntry* end) {
    MoveEntry* best = begin;
    for (MoveEntry* e = begin + 1; e < end; ++e)
        if (e->Score > best->Score) best = e;
    std::swap(*begin, *best);
    return begin->Move;
}

void TStrongSearch::UpdateQuietStats(EngineMove m, int depth, MoveEntry* tried,
                                     MoveEntry* triedEnd) {
    const int ply = FBoard.Ply();
    if (!(FKillers[ply][0] == m)) {
        FKillers[ply][1] = FKillers[ply][0];
        FKillers[ply][0] = m;
    }
    if (ply > 0 && FMoved[ply] >= 0) FCounter[FMoved[ply]] = m;
    auto& history = FHistory[FBoard.SideToMove()];
    const int32_t bonus = std::min(depth * depth, 400);
    // Pulled towards +-HistoryMax: the move that cut rises, the quiet moves
    // tried before it fall.
    auto add = [&](EngineMove q, int32_t b) {
        int32_t& h = history[q.From][q.To];
        h += b - h * std::abs(b) / HistoryMax;
    };
    add(m, bonus);
    for (MoveEntry* e = tried; e < triedEnd; ++e)
        if (IsQuiet(e->Move) && !(e->Move == m)) add(e->Move, -bonus);
}

// Row ply holds the line from index ply on, and FPVLength is the index after its last move, not a
// count. If ply 3 has length 5, ply 2 stores its own move, copies entries 3 and 4 and gets length
// 5 too. It must run after Unmake, so that ply is the parent's.
void TStrongSearch::SavePV(EngineMove m) {
    const int ply = FBoard.Ply();
    FPV[ply][ply] = m;
    for (int j = ply + 1; j < FPVLength[ply + 1]; ++j)
        FPV[ply][j] = FPV[ply + 1][j];
    FPVLength[ply] = std::max(FPVLength[ply + 1], ply + 1);
}

// --- Search ---

int32_t TStrongSearch::Search(int32_t alpha, int32_t beta, int depth, bool pvNode, bool allowNull) {
    const int ply = FBoard.Ply();
    FPVLength[ply] = ply;
    if (FStopped || TimeToStop()) return 0;
    if (ply > 0) {
        if (IsDraw()) return 0;
        // No line can beat a mate already found nearer the root.
        alpha = std::max(alpha, ply - MateScore);
        beta = std::min(beta, MateScore - ply - 1);
        if (alpha >= beta) return alpha;
    }
    const bool inCheck = FBoard.SideInCheck();
    if (inCheck) ++depth;
    if (depth <= 0) return Quiescence(alpha, beta);
    if (ply >= MaxPly - 2) return Evaluate();

    const uint64_t key = FKeyStack[FKeyBase + ply];
    const EngineMove skipped = FSkipped[ply];
    const bool skipping = !(skipped == EngineMove{});
    TTableHit hit;
    EngineMove tableMove{};
    if (FTable.Probe(key, ply, hit)) {
        tableMove = hit.Move;
        if (!pvNode && !skipping && hit.Depth >= depth &&
            (hit.Bound == bdExact || (hit.Bound == bdLower && hit.Score >= beta) ||
             (hit.Bound == bdUpper && hit.Score <= alpha)))
            return hit.Score;
    }

    const int side = FBoard.SideToMove();
    const int32_t staticEval = inCheck ? -Infinite : Evaluate();
    FEvalStack[ply] = staticEval;
    // Better than at the side's previous turn: fewer of its moves are pruned.
    const bool improving = !inCheck && (ply < 2 || staticEval > FEvalStack[ply - 2]);
    // A bound from the table on the side the evaluation errs is the better guess.
    int32_t eval = staticEval;
    if (!inCheck && !skipping && hit.Bound != bdNone && std::abs(hit.Score) < MateBound &&
        (hit.Bound == bdExact || (hit.Bound == bdLower && hit.Score > eval) ||
         (hit.Bound == bdUpper && hit.Score < eval)))
        eval = hit.Score;
    if (!pvNode && !inCheck && !skipping && std::abs(beta) < MateBound) {
        // Far above beta near the leaves: the opponent will not allow this.
        if (depth <= 7 && eval - 80 * (depth - improving) >= beta) return eval;
        // Far below alpha near the leaves: only a capture could help.
        if (depth <= 2 && eval + 200 + 150 * depth <= alpha) {
            const int32_t score = Quiescence(alpha, alpha + 1);
            if (FStopped) return 0;
            if (score <= alpha) return score;
        }
        // Passing the turn still holds beta: a real move will too. Not with
        // pawns alone, where passing may be the only good move.
        const uint64_t pieces = FBoard.Pieces(side, pcKnight) | FBoard.Pieces(side, pcBishop) |
                                FBoard.Pieces(side, pcRook) | FBoard.Pieces(side, pcQueen);
        if (allowNull && depth >= 2 && eval >= beta && pieces) {
            const int reduction = 3 + depth / 4 + std::min(3, (eval - beta) / 200);
            MakeNull();
            const int32_t score = -Search(-beta, -beta + 1, depth - 1 - reduction, false, false);
            UnmakeNull();
            if (FStopped) return 0;
            if (score >= beta) return score >= MateBound ? beta : score;
        }
    }

    // No move from the table to try first: a shallower search finds one
    // sooner than a full one would.
    if (depth >= 5 && tableMove == EngineMove{}) --depth;

    // A table move that held beta deep enough: when every other move falls
    // well short of its score, it is the only good move here and is searched
    // a ply deeper. When another move holds beta as well, the node does.
    int tableExtension = 0;
    if (ply > 0 && !skipping && depth >= 8 && !(tableMove == EngineMove{}) &&
        hit.Depth >= depth - 3 && (hit.Bound & bdLower) && std::abs(hit.Score) < MateBound &&
        ply < 2 * FRootDepth) {
        const int32_t singularBeta = hit.Score - 2 * depth;
        FSkipped[ply] = tableMove;
        const int32_t score = Search(singularBeta - 1, singularBeta, (depth - 1) / 2, false, false);
        FSkipped[ply] = EngineMove{};
        if (FStopped) return 0;
        if (score < singularBeta)
            tableExtension = 1;
        else if (singularBeta >= beta)
            return singularBeta;
    }

    FBoard.GenerateMoves();
    ScoreMoves(tableMove, false);
    MoveEntry* const begin = FBoard.PlyMoves();
    MoveEntry* const end = FBoard.PlyMovesEnd();
    const int32_t alphaAtStart = alpha;
    int32_t best = -Infinite;
    EngineMove bestMove{};
    int legal = 0;
    for (MoveEntry* cur = begin; cur < end; ++cur) {
        const EngineMove m = PickNext(cur, end);
        const bool quiet = IsQuiet(m);
        // Near the leaves, once a move has kept the side from being mated:
        // late quiet moves, quiet moves far below alpha, and moves that lose
        // material by exchange are not tried.
        if (!pvNode && !inCheck && legal > 0 && best > -MateBound) {
            if (quiet) {
                if (depth <= LateMoveDepth && legal >= LateMoveCount(depth, improving)) continue;
                if (depth <= 3 && eval + 100 + 100 * depth <= alpha) continue;
                if (depth <= 3 && StaticExchange(FBoard, m) < -60 * depth) continue;
            } else if (depth <= 4 && !SurelyGains(FBoard, m) &&
                       StaticExchange(FBoard, m) < -100 * depth) {
                continue;
            }
        }
        if ((ply == 0 && IsExcludedAtRoot(m)) || (skipping && m == skipped)) continue;
        if (!Make(m)) continue;
        ++legal;
        const bool givesCheck = FBoard.SideInCheck();
        const int next = depth - 1 + (m == tableMove ? tableExtension : 0);
        int32_t score;
        if (legal == 1) {
            score = -Search(-beta, -alpha, next, pvNode, true);
        } else {
            int reduction = 0;
            if (depth >= 3 && quiet && !inCheck && !givesCheck && legal > (pvNode ? 3 : 2)) {
                reduction = Reductions.R[std::min(depth, 63)][std::min(legal, 63)];
                if (pvNode) --reduction;
                if (!improving) ++reduction;
                if (m == FKillers[ply][0] || m == FKillers[ply][1]) --reduction;
                // Moves that cut often elsewhere are reduced less, the others more.
                reduction -= FHistory[side][m.From][m.To] / (HistoryMax / 2);
                reduction = std::clamp(reduction, 0, next - 1);
            }
            score = -Search(-alpha - 1, -alpha, next - reduction, false, true);
            if (score > alpha && reduction > 0)
                score = -Search(-alpha - 1, -alpha, next, false, true);
            if (score > alpha && score < beta) score = -Search(-beta, -alpha, next, true, true);
        }
        Unmake();
        if (FStopped) return 0;
        if (score <= best) continue;
        best = score;
        bestMove = m;
        if (score <= alpha) continue;
        alpha = score;
        SavePV(m);
        if (ply == 0) FIterationBest = m;
        if (alpha >= beta) {
            if (quiet) UpdateQuietStats(m, depth, begin, cur);
            break;
        }
    }
    // Without the skipped move nothing is left: it stands alone.
    if (legal == 0) return skipping ? alpha : inCheck ? ply - MateScore : 0;
    if (skipping) return best;
    const TBound bound = best >= beta ? bdLower : best > alphaAtStart ? bdExact : bdUpper;
    FTable.Store(key, ply, depth, best, bound, bound == bdUpper ? EngineMove{} : bestMove);
    return best;
}

int32_t TStrongSearch::Quiescence(int32_t alpha, int32_t beta) {
    const int ply = FBoard.Ply();
    FPVLength[ply] = ply;
    if (FStopped || TimeToStop()) return 0;
    // A move played on sight: what it leaves hanging is not looked at.
    if (ply >= MaxPly - 2 || FStrength.Blind) return Evaluate();

    // A bound from the table that settles this window (outside the
    // principal line, whose scores it would cut short).
    const uint64_t key = FKeyStack[FKeyBase + ply];
    TTableHit hit;
    if (beta - alpha == 1 && FTable.Probe(key, ply, hit) &&
        (hit.Bound == bdExact || (hit.Bound == bdLower && hit.Score >= beta) ||
         (hit.Bound == bdUpper && hit.Score <= alpha)))
        return hit.Score;

    const bool inCheck = FBoard.SideInCheck();
    int32_t best = -Infinite;
    int32_t standing = -Infinite;
    if (inCheck) {
        FBoard.GenerateMoves();
        ScoreMoves(EngineMove{}, true);
    } else {
        standing = Evaluate();
        if (standing >= beta) return standing;
        alpha = std::max(alpha, standing);
        best = standing;
        FBoard.GenerateCaptures();
    }
    MoveEntry* const end = FBoard.PlyMovesEnd();
    int legal = 0;
    for (MoveEntry* cur = FBoard.PlyMoves(); cur < end; ++cur) {
        const EngineMove m = PickNext(cur, end);
        if (!inCheck && !(m.Flags & mfPromotion)) {
            const int32_t victim =
                ExchangeValue[m.Flags & mfEnPassant ? pcPawn : FBoard.PieceAt(m.To)];
            // Even winning the piece outright would not reach alpha.
            if (standing + victim + 200 <= alpha) continue;
            // A capture that loses material by exchange.
            if (!SurelyGains(FBoard, m) && StaticExchange(FBoard, m) < 0) continue;
        }
        if (!Make(m)) continue;
        ++legal;
        const int32_t score = -Quiescence(-beta, -alpha);
        Unmake();
        if (FStopped) return 0;
        if (score <= best) continue;
        best = score;
        if (score <= alpha) continue;
        alpha = score;
        SavePV(m);
        if (alpha >= beta) break;
    }
    if (inCheck && legal == 0) return ply - MateScore;
    return best;
}

bool TStrongSearch::IsExcludedAtRoot(EngineMove m) const {
    return !FExcluded.empty() &&
           std::find(FExcluded.begin(), FExcluded.end(), m) != FExcluded.end();
}

void TStrongSearch::RunSearch() {
    FBoard.LoadPosition();
    FKeyBase = int(FGameKeys.size());
    FKeyStack.assign(FKeyBase + MaxPly + 1, 0);
    std::copy(FGameKeys.begin(), FGameKeys.end(), FKeyStack.begin());
    FKeyStack[FKeyBase] = ComputeKey();
    FHalfmoves[0] = FGameHalfmoves;
    FNodes = 0;
    FStopped = FStop.load();
    FTable.Allocate();
    FTable.NewSearch();
    for (auto& k : FKillers)
        k.fill(EngineMove{});
    for (auto& bySide : FHistory)
        for (auto& row : bySide)
            for (int32_t& h : row)
                h /= 4;
    FMoved[0] = -1;
    FBestMove = EngineMove{};
    FBestScore = 0;
    FCompletedDepth = 0;

    // Without a legal move there is nothing to search; with one, it is the
    // answer until an iteration finds better.
    TMoveSet legal;
    FBoard.LegalMoves(legal);
    const EngineMove* first = std::find_if(legal.begin(), legal.end(),
                                           [this](EngineMove m) { return !IsExcludedAtRoot(m); });
    if (first == legal.end()) return;
    FBestMove = *first;

    int deepest = FDepth;
    if (FStrength.Depth > 0) deepest = std::min(deepest, FStrength.Depth);
    deepest = std::clamp(deepest, 1, StrongDeepest);
    int32_t previous = 0;
    for (int depth = 1; depth <= deepest && !FStopped; ++depth) {
        FIterationBest = EngineMove{};
        FRootDepth = depth;
        int32_t delta = 25;
        int32_t alpha = -Infinite, beta = Infinite;
        if (depth >= 4) {
            alpha = std::max(previous - delta, -Infinite);
            beta = std::min(previous + delta, Infinite);
        }
        int32_t score = 0;
        for (;;) {
            score = Search(alpha, beta, depth, true, false);
            if (FStopped) break;
            if (score <= alpha) {
                beta = (alpha + beta) / 2;
                alpha = std::max(score - delta, -Infinite);
            } else if (score >= beta) {
                beta = std::min(score + delta, Infinite);
            } else {
                break;
            }
            delta += delta;
        }
        if (FStopped) {
            // A root move searched in full before the stop, better than the
            // previous iteration's, is kept.
            if (!(FIterationBest == EngineMove{})) FBestMove = FIterationBest;
            break;
        }
        previous = score;
        FBestMove = FPVLength[0] > 0 ? FPV[0][0] : FBestMove;
        FBestScore = score;
        FCompletedDepth = depth;
        if (FOnIteration)
            FOnIteration(SearchReport{depth, score, FNodes, FPV[0].data(), FPVLength[0]});
        // A mate found needs no deeper search.
        if (std::abs(score) >= MateBound && depth >= 2 * (MateScore - std::abs(score)) + 2) break;
    }
}
