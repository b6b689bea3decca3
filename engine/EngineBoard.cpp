// The engine board: loading the position, move generation, attack and check
// tests, making and taking back moves.
//
// Pieces are visited in square order by scanning the set bits of the side's
// bitboard, each piece's targets come from precomputed walks in generation
// order, and attacks are tested outward from the attacked square. The lists
// this produces are exactly those of 64-square scans over the mailbox.

#include "EngineBoard.h"
#include "EngineTables.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace {

constexpr uint64_t Bit(int sq) {
    return uint64_t(1) << sq;
}

} // namespace

// --- Loading ---

int TEngineBoard::LetterColor(int ordinal) const {
    if (ordinal < 1 || ordinal > 64) return lcNone;
    const unsigned char c = static_cast<unsigned char>(FAttached.Board[size_t(ordinal)]);
    if (c >= 'b' && c <= 'r') return lcBlack;
    if (c >= 'B' && c <= 'R') return lcWhite;
    return lcNone;
}

// Square updates run for every move made and taken back: always inline them.
[[gnu::always_inline]] inline void TEngineBoard::PutPiece(int sq, int color, int piece) {
    FValueSum[color] += FValueTable[color][piece][sq];
    FColor[sq] = color;
    FPiece[sq] = piece;
    FPieceBB[color][piece] |= Bit(sq);
    FColorBB[color] |= Bit(sq);
    FOccupiedBB |= Bit(sq);
}

[[gnu::always_inline]] inline void TEngineBoard::ClearSquare(int sq) {
    int color = FColor[sq];
    if (color == ccEmpty) return;
    FValueSum[color] -= FValueTable[color][FPiece[sq]][sq];
    FPieceBB[color][FPiece[sq]] &= ~Bit(sq);
    FColorBB[color] &= ~Bit(sq);
    FOccupiedBB &= ~Bit(sq);
    FColor[sq] = ccEmpty;
    FPiece[sq] = pcEmpty;
}

void TEngineBoard::LoadPosition() {
    for (auto& byColor : FPieceBB)
        byColor.fill(0);
    FColorBB.fill(0);
    FOccupiedBB = 0;
    FValueSum.fill(0);
    FColor.fill(ccEmpty);
    FPiece.fill(pcEmpty);

    for (int s = 0; s < 64; ++s) {
        int letterColor = LetterColor(s + 1);
        if (letterColor == lcNone) continue;
        int piece = pcEmpty;
        switch (static_cast<unsigned char>(FAttached.Board[size_t(s + 1)]) | 0x20) {
        case 'p':
            piece = pcPawn;
            break;
        case 'n':
            piece = pcKnight;
            break;
        case 'b':
            piece = pcBishop;
            break;
        case 'r':
            piece = pcRook;
            break;
        case 'q':
            piece = pcQueen;
            break;
        case 'k':
            piece = pcKing;
            break;
        default:
            break; // not a piece letter: the square stays empty
        }
        if (piece != pcEmpty) PutPiece(s, letterColor == lcWhite ? ccWhite : ccBlack, piece);
    }

    const bool whiteToMove = FAttached.WhiteToMove;
    FSide = whiteToMove ? ccWhite : ccBlack;
    FXSide = 1 - FSide;

    // A castling right counts only with its king and rook at home: castling
    // places the rook without looking for it.
    FCastle = FAttached.Castling & 15;
    auto at = [this](int sq, int color, int piece) {
        return FColor[sq] == color && FPiece[sq] == piece;
    };
    if (!at(sqE1, ccWhite, pcKing) || !at(sqH1, ccWhite, pcRook)) FCastle &= ~cbWhiteKingSide;
    if (!at(sqE1, ccWhite, pcKing) || !at(sqA1, ccWhite, pcRook)) FCastle &= ~cbWhiteQueenSide;
    if (!at(sqE8, ccBlack, pcKing) || !at(sqH8, ccBlack, pcRook)) FCastle &= ~cbBlackKingSide;
    if (!at(sqE8, ccBlack, pcKing) || !at(sqA8, ccBlack, pcRook)) FCastle &= ~cbBlackQueenSide;

    // An en-passant square counts only on the rank the enemy's double step
    // passes over (6 with White to move, 3 with Black), empty, with the enemy
    // pawn behind it: the capture removes that pawn and its undo puts one back.
    FEpSquare = -1;
    const int ordinal = FAttached.EnPassant;
    if (ordinal >= 1 && ordinal <= 64) {
        int e = ordinal - 1;
        int behind = FSide == ccWhite ? e + 8 : e - 8;
        if (EngineRank(e) == (FSide == ccWhite ? 6 : 3) && FColor[e] == ccEmpty &&
            at(behind, FXSide, pcPawn))
            FEpSquare = e;
    }

    FPly = 0;
    FListStart[0] = 0;
    FPlyInfoValid.fill(false);
}

void TEngineBoard::StorePosition(TEnginePosition& out) const {
    for (int s = 0; s < 64; ++s) {
        const int piece = FPiece[s];
        char c = piece == pcEmpty ? ' ' : "pnbrqk"[piece];
        if (FColor[s] == ccWhite && c != ' ') c = char(c - 'a' + 'A');
        out.Board[size_t(s + 1)] = c;
    }
    out.WhiteToMove = FSide == ccWhite;
    out.Castling = uint8_t(FCastle);
    out.EnPassant = uint8_t(FEpSquare + 1);
}

void TEngineBoard::LegalMoves(TMoveSet& out) {
    out.Count = 0;
    GenerateMoves();
    for (int i = FListStart[FPly]; i < FListEnd[FPly]; ++i) {
        const EngineMove m = FMoveList[i].Move;
        if (!DoMove(m)) continue;
        UndoMove();
        out.Moves[out.Count++] = m;
    }
}

// --- Generation ---

void TEngineBoard::AddPromotions(int from, int to, int flags) {
    int& end = FListEnd[FPly];
    for (int promote = pcKnight; promote <= pcQueen; ++promote) {
        if (end >= MaxMoveList) return;
        FMoveList[end].Move =
            EngineMove{uint8_t(from), uint8_t(to), uint8_t(promote), uint8_t(flags | mfPromotion)};
        FMoveList[end].Score = CaptureOrderBase + 10 * promote;
        ++end;
    }
}

void TEngineBoard::AddMove(int from, int to, int flags) {
    if ((flags & mfPawnMove) && (FSide == ccWhite ? to <= 7 : to >= 56)) {
        AddPromotions(from, to, flags);
        return;
    }
    int& end = FListEnd[FPly];
    if (end >= MaxMoveList) return;
    FMoveList[end].Move = EngineMove{uint8_t(from), uint8_t(to), 0, uint8_t(flags)};
    FMoveList[end].Score = (flags & mfCapture) ? CaptureOrderBase + 10 * FPiece[to] - FPiece[from]
                                               : FHistory[from][to];
    ++end;
}

// The generators below write entries through a local cursor, kept in a
// register, and without a test of room per move: the list has spare room
// behind its end for one whole generation, and GenerateSide cuts what went
// past the end.

// Appends a move of a piece other than a pawn: no promotion to consider.
[[gnu::always_inline]] inline void TEngineBoard::AddPieceMove(MoveEntry*& out, int from, int to,
                                                              bool capture) {
    out->Move = EngineMove{uint8_t(from), uint8_t(to), 0, capture ? mfCapture : uint8_t(0)};
    out->Score = capture ? CaptureOrderBase + 10 * FPiece[to] - FPiece[from] : FHistory[from][to];
    ++out;
}

// Knight and king: the targets in table order, which is the order of their
// squares, so the set bits of the wanted targets give it. Empty squares too
// unless captures only.
[[gnu::always_inline]] inline void TEngineBoard::GenerateSteps(MoveEntry*& out, int from,
                                                               uint64_t mask, bool capturesOnly) {
    const uint64_t enemy = FColorBB[FXSide];
    const uint64_t wanted = capturesOnly ? enemy : ~FColorBB[FSide];
    for (uint64_t targets = mask & wanted; targets; targets &= targets - 1) {
        const int t = std::countr_zero(targets);
        AddPieceMove(out, from, t, (enemy & Bit(t)) != 0);
    }
}

// Bishop, rook, queen: per direction the empty squares nearest first, then the
// enemy piece that ends the ray.
[[gnu::always_inline]] inline void TEngineBoard::GenerateSlides(MoveEntry*& out, int from,
                                                                const int* directions, int count,
                                                                uint64_t mask, bool capturesOnly) {
    const uint64_t enemy = FColorBB[FXSide];
    if (capturesOnly && (mask & enemy) == 0) return;
    const int32_t* history = FHistory[from].data();
    for (int i = 0; i < count; ++i) {
        const int d = directions[i];
        if (capturesOnly && (Tables.RayMask[from][d] & enemy) == 0) continue;
        const uint64_t blockers = Tables.RayMask[from][d] & FOccupiedBB;
        int free = Tables.RayLength[from][d];
        int blocker = -1;
        if (blockers) {
            blocker = d >= 4 ? std::countr_zero(blockers) : 63 - std::countl_zero(blockers);
            free = Tables.RayDistance[from][blocker] - 1;
        }
        if (!capturesOnly) {
            const uint8_t* ray = Tables.Ray[from][d].data();
            for (int k = 0; k < free; ++k) {
                out[k].Move = EngineMove{uint8_t(from), ray[k], 0, 0};
                out[k].Score = history[ray[k]];
            }
            out += free;
        }
        if (blocker >= 0 && (enemy & Bit(blocker))) AddPieceMove(out, from, blocker, true);
    }
}

// A pawn's moves; its promotions when it reaches the far rank.
template <int Side>
[[gnu::always_inline]] inline void TEngineBoard::AddPawnMove(MoveEntry*& out, int from, int to,
                                                             int flags) {
    if (Side == ccWhite ? to <= 7 : to >= 56) {
        for (int promote = pcKnight; promote <= pcQueen; ++promote) {
            out->Move = EngineMove{uint8_t(from), uint8_t(to), uint8_t(promote),
                                   uint8_t(flags | mfPromotion)};
            out->Score = CaptureOrderBase + 10 * promote;
            ++out;
        }
        return;
    }
    out->Move = EngineMove{uint8_t(from), uint8_t(to), 0, uint8_t(flags)};
    out->Score = (flags & mfCapture) ? CaptureOrderBase + 10 * FPiece[to] : FHistory[from][to];
    ++out;
}

template <int Side, bool CapturesOnly>
[[gnu::always_inline]] inline void TEngineBoard::GeneratePawn(MoveEntry*& out, int s) {
    constexpr int Enemy = 1 - Side;
    constexpr int Forward = Side == ccWhite ? -8 : 8;
    // Left and right as seen from White: towards file a, towards file h.
    constexpr int TowardsA = Side == ccWhite ? -9 : 7;
    constexpr int TowardsH = Side == ccWhite ? -7 : 9;
    const int file = EngineFile(s);
    if (file != 0 && FColor[s + TowardsA] == Enemy)
        AddPawnMove<Side>(out, s, s + TowardsA, mfPawnMove | mfCapture);
    if (file != 7 && FColor[s + TowardsH] == Enemy)
        AddPawnMove<Side>(out, s, s + TowardsH, mfPawnMove | mfCapture);
    if (FColor[s + Forward] != ccEmpty) return;
    if (!CapturesOnly) {
        AddPawnMove<Side>(out, s, s + Forward, mfPawnMove);
        const bool home = Side == ccWhite ? s >= 48 : s <= 15;
        if (home && FColor[s + 2 * Forward] == ccEmpty)
            AddPawnMove<Side>(out, s, s + 2 * Forward, mfPawnMove | mfDoublePush);
    } else if (Side == ccWhite ? s <= 15 : s >= 48) {
        AddPawnMove<Side>(out, s, s + Forward, mfPawnMove);
    }
}

// Every piece of the side to move in square order. For captures only, the
// pawns that cannot capture or promote are left out before the walk, and the
// other pieces give up at once when nothing of the enemy is in their reach.
template <int Side, bool CapturesOnly> void TEngineBoard::GenerateSide() {
    using namespace EngineTables;
    constexpr uint64_t FileA = 0x0101010101010101ull;
    constexpr uint64_t FileH = FileA << 7;
    constexpr uint64_t Rank7 = 0x000000000000FF00ull; // engine squares 8..15
    constexpr uint64_t Rank2 = 0x00FF000000000000ull; // engine squares 48..55
    const auto& own = FPieceBB[Side];
    const uint64_t enemy = FColorBB[1 - Side];
    const uint64_t empty = ~FOccupiedBB;

    // A pawn on its own last rank has nowhere to go.
    uint64_t pawns = own[pcPawn] & (Side == ccWhite ? ~uint64_t(0xFF) : ~(uint64_t(0xFF) << 56));
    uint64_t pieces = FColorBB[Side] & ~own[pcPawn];
    if (CapturesOnly) {
        if (Side == ccWhite)
            pawns &= ((enemy << 9) & ~FileA) | ((enemy << 7) & ~FileH) | (Rank7 & (empty << 8));
        else
            pawns &= ((enemy >> 7) & ~FileA) | ((enemy >> 9) & ~FileH) | (Rank2 & (empty >> 8));
    }

    MoveEntry* out = FMoveList.data() + FListEnd[FPly];
    for (uint64_t bits = pawns | pieces; bits; bits &= bits - 1) {
        const int s = std::countr_zero(bits);
        switch (FPiece[s]) {
        case pcPawn:
            GeneratePawn<Side, CapturesOnly>(out, s);
            break;
        case pcKnight:
            GenerateSteps(out, s, Tables.KnightMask[s], CapturesOnly);
            break;
        case pcBishop:
            GenerateSlides(out, s, BishopDirections.data(), 4, Tables.DiagonalMask[s],
                           CapturesOnly);
            break;
        case pcRook:
            GenerateSlides(out, s, RookDirections.data(), 4, Tables.StraightMask[s], CapturesOnly);
            break;
        case pcQueen:
            GenerateSlides(out, s, QueenDirections.data(), 8,
                           Tables.DiagonalMask[s] | Tables.StraightMask[s], CapturesOnly);
            break;
        case pcKing:
            GenerateSteps(out, s, Tables.KingMask[s], CapturesOnly);
            break;
        default:
            break;
        }
    }
    // The list ends at MaxMoveList: what went past it, into the spare room
    // behind, is dropped, as AddMove drops moves that find no room.
    FListEnd[FPly] = std::min(int32_t(out - FMoveList.data()), int32_t(MaxMoveList));
}

void TEngineBoard::GeneratePieces(bool capturesOnly) {
    if (FSide == ccWhite)
        capturesOnly ? GenerateSide<ccWhite, true>() : GenerateSide<ccWhite, false>();
    else
        capturesOnly ? GenerateSide<ccBlack, true>() : GenerateSide<ccBlack, false>();
}

void TEngineBoard::GenerateEnPassant() {
    int e = FEpSquare;
    if (e == -1) return;
    int file = EngineFile(e);
    auto pawnOf = [this](int sq, int color) {
        return sq >= 0 && sq < 64 && FColor[sq] == color && FPiece[sq] == pcPawn;
    };
    const int flags = mfPawnMove | mfCapture | mfEnPassant;
    if (FSide == ccWhite) {
        if (file != 0 && pawnOf(e + 7, ccWhite)) AddMove(e + 7, e, flags);
        if (file != 7 && pawnOf(e + 9, ccWhite)) AddMove(e + 9, e, flags);
    } else {
        if (file != 0 && pawnOf(e - 9, ccBlack)) AddMove(e - 9, e, flags);
        if (file != 7 && pawnOf(e - 7, ccBlack)) AddMove(e - 7, e, flags);
    }
}

void TEngineBoard::GenerateMoves() {
    const int p = FPly;
    assert(p >= 0 && p < MaxPly);
    FListEnd[p] = FListStart[p];
    GeneratePieces(false);

    // Castling entries come from the rights alone; DoMove tests the squares.
    if (FSide == ccWhite) {
        if (FCastle & cbWhiteKingSide) AddMove(sqE1, sqG1, mfCastle);
        if (FCastle & cbWhiteQueenSide) AddMove(sqE1, sqC1, mfCastle);
    } else {
        if (FCastle & cbBlackKingSide) AddMove(sqE8, sqG8, mfCastle);
        if (FCastle & cbBlackQueenSide) AddMove(sqE8, sqC8, mfCastle);
    }

    GenerateEnPassant();
    FListStart[p + 1] = FListEnd[p];
}

void TEngineBoard::GenerateCaptures() {
    const int p = FPly;
    assert(p >= 0 && p < MaxPly);
    FListEnd[p] = FListStart[p];
    GeneratePieces(true);
    GenerateEnPassant();
    FListStart[p + 1] = FListEnd[p];
}

// --- Attacks ---

inline bool TEngineBoard::SliderAttack(int sq, int direction, uint64_t attackers) const {
    uint64_t blockers = Tables.RayMask[sq][direction] & FOccupiedBB;
    if (blockers == 0) return false;
    // Directions 0..3 step towards lower squares, 4..7 towards higher ones.
    int nearest = direction >= 4 ? std::countr_zero(blockers) : 63 - std::countl_zero(blockers);
    return (attackers & Bit(nearest)) != 0;
}

bool TEngineBoard::Attacked(int sq, int c) const {
    const auto& pieces = FPieceBB[c];
    if (Tables.PawnAttackers[c][sq] & pieces[pcPawn]) return true;
    if (Tables.KnightMask[sq] & pieces[pcKnight]) return true;
    if (Tables.KingMask[sq] & pieces[pcKing]) return true;
    uint64_t diagonal = pieces[pcBishop] | pieces[pcQueen];
    if (diagonal & Tables.DiagonalMask[sq]) {
        if (SliderAttack(sq, 0, diagonal) || SliderAttack(sq, 2, diagonal) ||
            SliderAttack(sq, 5, diagonal) || SliderAttack(sq, 7, diagonal))
            return true;
    }
    uint64_t straight = pieces[pcRook] | pieces[pcQueen];
    if (straight & Tables.StraightMask[sq]) {
        if (SliderAttack(sq, 1, straight) || SliderAttack(sq, 3, straight) ||
            SliderAttack(sq, 4, straight) || SliderAttack(sq, 6, straight))
            return true;
    }
    return false;
}

bool TEngineBoard::InCheck(int c) const {
    uint64_t kings = FPieceBB[c][pcKing];
    if (kings == 0) return false;
    return Attacked(std::countr_zero(kings), 1 - c);
}

// --- Making and taking back moves ---

bool TEngineBoard::AttackedThrough(int sq, int c, uint64_t occupied) const {
    const auto& pieces = FPieceBB[c];
    if (Tables.PawnAttackers[c][sq] & pieces[pcPawn]) return true;
    if (Tables.KnightMask[sq] & pieces[pcKnight]) return true;
    if (Tables.KingMask[sq] & pieces[pcKing]) return true;
    auto slider = [&](int d, uint64_t attackers) {
        uint64_t blockers = Tables.RayMask[sq][d] & occupied;
        if (blockers == 0) return false;
        int nearest = d >= 4 ? std::countr_zero(blockers) : 63 - std::countl_zero(blockers);
        return (attackers & Bit(nearest)) != 0;
    };
    const uint64_t diagonal = pieces[pcBishop] | pieces[pcQueen];
    if ((diagonal & Tables.DiagonalMask[sq]) &&
        (slider(0, diagonal) || slider(2, diagonal) || slider(5, diagonal) || slider(7, diagonal)))
        return true;
    const uint64_t straight = pieces[pcRook] | pieces[pcQueen];
    return (straight & Tables.StraightMask[sq]) && (slider(1, straight) || slider(3, straight) ||
                                                    slider(4, straight) || slider(6, straight));
}

void TEngineBoard::PreparePlyInfo() {
    PlyInfo& info = FPlyInfo[FPly];
    FPlyInfoValid[FPly] = true;
    const uint64_t kings = FPieceBB[FSide][pcKing];
    if (kings == 0 || (kings & (kings - 1))) {
        info = PlyInfo{};
        info.Mode = kings == 0 ? PlyInfo::NoKing : PlyInfo::FullTest;
        return;
    }
    // Every field is written below.
    info.Mode = PlyInfo::OneKing;
    const int king = std::countr_zero(kings);
    info.King = king;
    const auto& enemy = FPieceBB[FXSide];
    const uint64_t own = FColorBB[FSide];

    uint64_t checkers = (Tables.PawnAttackers[FXSide][king] & enemy[pcPawn]) |
                        (Tables.KnightMask[king] & enemy[pcKnight]) |
                        (Tables.KingMask[king] & enemy[pcKing]);
    uint64_t checkMask = checkers;
    // Each enemy slider on one of the king's lines: nothing between them is a
    // check, a single own piece between them is pinned.
    const uint64_t diagonal = enemy[pcBishop] | enemy[pcQueen];
    const uint64_t straight = enemy[pcRook] | enemy[pcQueen];
    uint64_t pinned = 0;
    for (uint64_t lined =
             (diagonal & Tables.DiagonalMask[king]) | (straight & Tables.StraightMask[king]);
         lined; lined &= lined - 1) {
        const int slider = std::countr_zero(lined);
        const uint64_t between = Tables.Between[king][slider] & FOccupiedBB;
        if (between == 0) {
            checkers |= Bit(slider);
            checkMask |= Bit(slider) | Tables.Between[king][slider];
        } else if ((between & (between - 1)) == 0 && (between & own) != 0) {
            pinned |= between;
        }
    }
    info.Pinned = pinned;
    info.Checkers = checkers == 0 ? 0 : (checkers & (checkers - 1)) == 0 ? 1 : 2;
    info.CheckMask = info.Checkers ? checkMask : ~uint64_t(0);
}

bool TEngineBoard::DoMove(EngineMove m) {
    // Ordinary moves beside one king are refused, or made, from what the ply
    // knows about its king; the rest take the general road. Every call here
    // is the last step, so a refused move costs no more than its test.
    if (m.Flags & (mfCastle | mfEnPassant)) return DoOtherMove(m);
    if (!FPlyInfoValid[FPly]) return DoMoveAfterPlyInfo(m);
    const PlyInfo& info = FPlyInfo[FPly];
    if (info.Mode == PlyInfo::FullTest) return DoOtherMove(m);
    if (info.Mode == PlyInfo::NoKing) return MakeOrdinary(m);
    const int from = m.From, to = m.To;
    if (from == info.King) return DoKingMove(m);
    if (PlyInfoRefuses(info, from, to)) return false;
    return MakeOrdinary(m);
}

[[gnu::noinline]] bool TEngineBoard::DoMoveAfterPlyInfo(EngineMove m) {
    PreparePlyInfo();
    return DoMove(m);
}

// The king steps onto a square no enemy piece attacks once it has left its own.
[[gnu::noinline]] bool TEngineBoard::DoKingMove(EngineMove m) {
    if (AttackedThrough(m.To, FXSide, FOccupiedBB ^ Bit(m.From))) return false;
    return MakeOrdinary(m);
}

// Moves the piece (capturing what stands on the target square) and passes
// the turn: the whole of a legal move that is neither castling nor en passant,
// and the first part of those. Kept out of line so that a refused move costs
// DoMove no more than its test.
[[gnu::noinline]] bool TEngineBoard::MakeOrdinary(EngineMove m) {
    const int from = m.From;
    const int to = m.To;
    const int flags = m.Flags;
    const int ply = FPly;
    assert(ply < MaxPly);
    const int side = FSide;
    const int moving = FPiece[from];
    const int victim = FPiece[to];
    const int piece = (flags & mfPromotion) ? m.Promote : moving;
    const int32_t castle = FCastle;
    FUndo[ply] = UndoRecord{m, victim, castle, FEpSquare};
    FCastle = castle & Tables.CastleMask[from] & Tables.CastleMask[to];
    FEpSquare = (flags & mfDoublePush) ? (side == ccWhite ? to + 8 : to - 8) : -1;

    const uint64_t fromBit = Bit(from), toBit = Bit(to);
    // The sums change one colour at a time: a copy of both, changed in its
    // halves and stored whole, would be read back at a stall.
    FSumStack[ply] = FValueSum;
    if (victim != pcEmpty) {
        const int xside = 1 - side;
        FPieceBB[xside][victim] ^= toBit;
        FColorBB[xside] ^= toBit;
        FValueSum[xside] -= FValueTable[xside][victim][to];
    }
    FPieceBB[side][moving] ^= fromBit;
    FPieceBB[side][piece] ^= toBit;
    const uint64_t own = FColorBB[side] ^ (fromBit | toBit);
    FColorBB[side] = own;
    FOccupiedBB = own | FColorBB[1 - side];
    FValueSum[side] += FValueTable[side][piece][to] - FValueTable[side][moving][from];
    FColor[to] = side;
    FPiece[to] = piece;
    FColor[from] = ccEmpty;
    FPiece[from] = pcEmpty;

    FXSide = side;
    FSide = 1 - side;
    FPly = ply + 1;
    FPlyInfoValid[ply + 1] = false;
    ++FNodes;
    return true;
}

// Castling, en passant, and any move beside no king or several: made, then
// refused when it leaves the own king attacked.
[[gnu::noinline]] bool TEngineBoard::DoOtherMove(EngineMove m) {
    const int to = m.To;

    // Castling: the king may not be in check, and the squares between king
    // and rook must be empty and those the king crosses unattacked.
    if (m.Flags & mfCastle) {
        auto empty = [this](int sq) { return FColor[sq] == ccEmpty; };
        switch (to) {
        case sqG1:
            if (!empty(sqF1) || !empty(sqG1)) return false;
            if (InCheck(FSide) || Attacked(sqF1, FXSide) || Attacked(sqG1, FXSide)) return false;
            break;
        case sqC1:
            if (!empty(sqB1) || !empty(sqC1) || !empty(sqD1)) return false;
            if (InCheck(FSide) || Attacked(sqC1, FXSide) || Attacked(sqD1, FXSide)) return false;
            break;
        case sqG8:
            if (!empty(sqF8) || !empty(sqG8)) return false;
            if (InCheck(FSide) || Attacked(sqF8, FXSide) || Attacked(sqG8, FXSide)) return false;
            break;
        case sqC8:
            if (!empty(sqB8) || !empty(sqC8) || !empty(sqD8)) return false;
            if (InCheck(FSide) || Attacked(sqC8, FXSide) || Attacked(sqD8, FXSide)) return false;
            break;
        default:
            return false;
        }
    }

    // The move itself, then the pawn taken en passant or the castling rook.
    MakeOrdinary(m);
    const int side = FXSide;
    if (m.Flags & mfEnPassant) ClearSquare(side == ccWhite ? to + 8 : to - 8);
    if (m.Flags & mfCastle) {
        int rookFrom = to == sqG1 ? sqH1 : to == sqC1 ? sqA1 : to == sqG8 ? sqH8 : sqA8;
        int rookTo = to == sqG1 ? sqF1 : to == sqC1 ? sqD1 : to == sqG8 ? sqF8 : sqD8;
        ClearSquare(rookFrom);
        PutPiece(rookTo, side, pcRook);
    }

    // A move that leaves the own king attacked is taken back, uncounted.
    if (InCheck(side)) {
        UndoMove();
        --FNodes;
        return false;
    }
    return true;
}

void TEngineBoard::UndoMove() {
    const int ply = FPly - 1;
    const UndoRecord& u = FUndo[ply];
    const int side = FXSide; // the side that made the move
    const int from = u.Move.From;
    const int to = u.Move.To;
    const int flags = u.Move.Flags;
    const int victim = u.Captured;
    FPly = ply;
    FSide = side;
    FXSide = 1 - side;
    FCastle = u.Castle;
    FEpSquare = u.EpSquare;
    FValueSum = FSumStack[ply];

    const int standing = FPiece[to];
    const int piece = (flags & mfPromotion) ? pcPawn : standing;
    const uint64_t fromBit = Bit(from), toBit = Bit(to);
    FPieceBB[side][standing] ^= toBit;
    FPieceBB[side][piece] ^= fromBit;
    const uint64_t own = FColorBB[side] ^ (fromBit | toBit);
    FColorBB[side] = own;
    FColor[from] = side;
    FPiece[from] = piece;
    uint64_t other = FColorBB[1 - side];
    if (victim != pcEmpty) {
        FPieceBB[1 - side][victim] ^= toBit;
        other ^= toBit;
        FColorBB[1 - side] = other;
        FColor[to] = 1 - side;
    } else {
        FColor[to] = ccEmpty;
    }
    FPiece[to] = victim;
    FOccupiedBB = own | other;
    if (flags & (mfCastle | mfEnPassant)) UndoOtherPieces(to, flags);
}

// The castling rook goes home; the pawn taken en passant comes back. The
// value sums were restored whole and are put back after the square updates.
[[gnu::noinline]] void TEngineBoard::UndoOtherPieces(int to, int flags) {
    const std::array<int32_t, 2> sums = FValueSum;
    if (flags & mfCastle) {
        int rookHome = to == sqG1 ? sqH1 : to == sqC1 ? sqA1 : to == sqG8 ? sqH8 : sqA8;
        int rookCastled = to == sqG1 ? sqF1 : to == sqC1 ? sqD1 : to == sqG8 ? sqF8 : sqD8;
        ClearSquare(rookCastled);
        ClearSquare(rookHome);
        PutPiece(rookHome, FSide, pcRook);
    }
    if (flags & mfEnPassant) {
        int taken = FSide == ccWhite ? to + 8 : to - 8;
        ClearSquare(taken);
        PutPiece(taken, FXSide, pcPawn);
    }
    FValueSum = sums;
}

void TEngineBoard::RecountValues() {
    for (int c = ccWhite; c <= ccBlack; ++c) {
        FValueSum[c] = 0;
        for (int p = pcPawn; p <= pcKing; ++p) {
            uint64_t bits = FPieceBB[c][p];
            while (bits) {
                FValueSum[c] += FValueTable[c][p][std::countr_zero(bits)];
                bits &= bits - 1;
            }
        }
    }
}

// --- Perft ---

uint64_t TEngineBoard::PerftNode(int depth) {
    if (depth == 0) return 1;
    GenerateMoves();
    uint64_t leaves = 0;
    for (int i = FListStart[FPly]; i < FListEnd[FPly]; ++i) {
        if (!DoMove(FMoveList[i].Move)) continue;
        leaves += PerftNode(depth - 1);
        UndoMove();
    }
    return leaves;
}

uint64_t TEngineBoard::Perft(int depth) {
    ClearNodes();
    if (depth < 0 || depth >= MaxPly) return 0;
    return PerftNode(depth);
}

// --- Null move (the strong search's) ---

void TEngineBoard::DoNullMove() {
    const int ply = FPly;
    assert(ply < MaxPly);
    FUndo[ply] = UndoRecord{EngineMove{}, pcEmpty, FCastle, FEpSquare};
    FSumStack[ply] = FValueSum;
    FEpSquare = -1;
    FXSide = FSide;
    FSide = 1 - FSide;
    FPly = ply + 1;
    // Nothing was generated at this ply: the next ply's list starts where
    // this ply's would have, behind the lists of the plies above.
    FListStart[ply + 1] = FListStart[ply];
    FPlyInfoValid[ply + 1] = false;
}

void TEngineBoard::UndoNullMove() {
    const int ply = FPly - 1;
    FPly = ply;
    FSide = FXSide;
    FXSide = 1 - FSide;
    FCastle = FUndo[ply].Castle;
    FEpSquare = FUndo[ply].EpSquare;
}
