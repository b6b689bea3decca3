// The engine board: loading the position, move generation, attack and check
// tests, making and taking back moves.
//
// Pieces are visited in square order by scanning the set bits of the side's
// bitboard, each piece's targets come from precomputed walks in generation
// order, and attacks are tested outward from the attacked square. The lists
// this produces are exactly those of 64-square scans over the mailbox.

#include "ChessSearch.h"
#include "EngineTables.h"

#include <bit>
#include <cassert>

namespace {

constexpr uint64_t Bit(int sq) {
    return uint64_t(1) << sq;
}

int PopLowest(uint64_t& bits) {
    int sq = std::countr_zero(bits);
    bits &= bits - 1;
    return sq;
}

} // namespace

// --- Loading ---

int TChessSearch::LetterColor(int ordinal) const {
    if (FBoardRef == nullptr || ordinal < 1 || ordinal > 64) return -1;
    unsigned char c = static_cast<unsigned char>(FBoardRef[ordinal]);
    if (c >= 'b' && c <= 'r') return 0;
    if (c >= 'B' && c <= 'R') return 1;
    return -1;
}

void TChessSearch::PutPiece(int sq, int color, int piece) {
    FColor[sq] = color;
    FPiece[sq] = piece;
    FPieceBB[color][piece] |= Bit(sq);
    FColorBB[color] |= Bit(sq);
    FOccupiedBB |= Bit(sq);
}

void TChessSearch::ClearSquare(int sq) {
    int color = FColor[sq];
    if (color == ccEmpty) return;
    FPieceBB[color][FPiece[sq]] &= ~Bit(sq);
    FColorBB[color] &= ~Bit(sq);
    FOccupiedBB &= ~Bit(sq);
    FColor[sq] = ccEmpty;
    FPiece[sq] = pcEmpty;
}

void TChessSearch::LoadPosition() {
    for (auto& byColor : FPieceBB)
        byColor.fill(0);
    FColorBB.fill(0);
    FOccupiedBB = 0;
    FColor.fill(ccEmpty);
    FPiece.fill(pcEmpty);

    for (int s = 0; s < 64; ++s) {
        int letterColor = LetterColor(s + 1);
        if (letterColor < 0) continue;
        int piece = pcEmpty;
        switch (static_cast<unsigned char>(FBoardRef[s + 1]) | 0x20) {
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
        if (piece != pcEmpty) PutPiece(s, letterColor == 1 ? ccWhite : ccBlack, piece);
    }

    bool whiteToMove = FWhiteToMoveRef == nullptr || *FWhiteToMoveRef;
    FSide = whiteToMove ? ccWhite : ccBlack;
    FXSide = 1 - FSide;

    // A castling right counts only with its king and rook at home: castling
    // places the rook without looking for it.
    FCastle = FCastlingRef ? (*FCastlingRef & 15) : 0;
    auto at = [this](int sq, int color, int piece) {
        return FColor[sq] == color && FPiece[sq] == piece;
    };
    if (!at(60, ccWhite, pcKing) || !at(63, ccWhite, pcRook)) FCastle &= ~cbWhiteKingSide;
    if (!at(60, ccWhite, pcKing) || !at(56, ccWhite, pcRook)) FCastle &= ~cbWhiteQueenSide;
    if (!at(4, ccBlack, pcKing) || !at(7, ccBlack, pcRook)) FCastle &= ~cbBlackKingSide;
    if (!at(4, ccBlack, pcKing) || !at(0, ccBlack, pcRook)) FCastle &= ~cbBlackQueenSide;

    // An en-passant square counts only when it is empty with an enemy pawn
    // behind it: the capture removes that pawn and its undo puts one back.
    FEpSquare = -1;
    int ordinal = FEnPassantRef ? *FEnPassantRef : 0;
    if (ordinal >= 1 && ordinal <= 64) {
        int e = ordinal - 1;
        int behind = FSide == ccWhite ? e + 8 : e - 8;
        if (FColor[e] == ccEmpty && behind >= 0 && behind < 64 && at(behind, FXSide, pcPawn))
            FEpSquare = e;
    }

    FPly = 0;
    FListStart[0] = 0;
}

// --- Generation ---

void TChessSearch::AddPromotions(int from, int to, int flags) {
    int& end = FListEnd[FPly];
    for (int promote = pcKnight; promote <= pcQueen; ++promote) {
        if (end >= MaxMoveList) return;
        FMoveList[end].Move =
            EngineMove{uint8_t(from), uint8_t(to), uint8_t(promote), uint8_t(flags | mfPromotion)};
        FMoveList[end].Score = 1000000 + 10 * promote;
        ++end;
    }
}

void TChessSearch::AddMove(int from, int to, int flags) {
    if ((flags & mfPawnMove) && (FSide == ccWhite ? to <= 7 : to >= 56)) {
        AddPromotions(from, to, flags);
        return;
    }
    int& end = FListEnd[FPly];
    if (end >= MaxMoveList) return;
    FMoveList[end].Move = EngineMove{uint8_t(from), uint8_t(to), 0, uint8_t(flags)};
    FMoveList[end].Score =
        (flags & mfCapture) ? 1000000 + 10 * FPiece[to] - FPiece[from] : FHistory[from][to];
    ++end;
}

void TChessSearch::GenerateSteps(int from, const uint8_t* targets, int count, bool capturesOnly) {
    for (int i = 0; i < count; ++i) {
        int t = targets[i];
        int color = FColor[t];
        if (color == ccEmpty) {
            if (!capturesOnly) AddMove(from, t, 0);
        } else if (color == FXSide) {
            AddMove(from, t, mfCapture);
        }
    }
}

void TChessSearch::GenerateSlides(int from, const int* directions, int count, bool capturesOnly) {
    for (int i = 0; i < count; ++i) {
        int d = directions[i];
        const uint8_t* ray = FRay[from][d].data();
        int length = FRayLength[from][d];
        if (capturesOnly) {
            // Only the first piece on the ray matters.
            uint64_t all = FRayMask[from][d] & FOccupiedBB;
            if (all == 0) continue;
            int t = d >= 4 ? std::countr_zero(all) : 63 - std::countl_zero(all);
            if (FColor[t] == FXSide) AddMove(from, t, mfCapture);
            continue;
        }
        for (int k = 0; k < length; ++k) {
            int t = ray[k];
            int color = FColor[t];
            if (color == ccEmpty) {
                AddMove(from, t, 0);
                continue;
            }
            if (color == FXSide) AddMove(from, t, mfCapture);
            break;
        }
    }
}

void TChessSearch::GeneratePieces(bool capturesOnly) {
    using namespace EngineTables;
    uint64_t own = FColorBB[FSide];
    while (own) {
        int s = PopLowest(own);
        switch (FPiece[s]) {
        case pcPawn: {
            int file = EngineFile(s);
            if (FSide == ccWhite) {
                if (s <= 7) break; // on its last rank: nowhere to go
                if (file != 0 && FColor[s - 9] == ccBlack)
                    AddMove(s, s - 9, mfPawnMove | mfCapture);
                if (file != 7 && FColor[s - 7] == ccBlack)
                    AddMove(s, s - 7, mfPawnMove | mfCapture);
                if (FColor[s - 8] == ccEmpty) {
                    if (!capturesOnly) {
                        AddMove(s, s - 8, mfPawnMove);
                        if (s >= 48 && FColor[s - 16] == ccEmpty)
                            AddMove(s, s - 16, mfPawnMove | mfDoublePush);
                    } else if (s <= 15) {
                        AddMove(s, s - 8, mfPawnMove);
                    }
                }
            } else {
                if (s >= 56) break;
                if (file != 0 && FColor[s + 7] == ccWhite)
                    AddMove(s, s + 7, mfPawnMove | mfCapture);
                if (file != 7 && FColor[s + 9] == ccWhite)
                    AddMove(s, s + 9, mfPawnMove | mfCapture);
                if (FColor[s + 8] == ccEmpty) {
                    if (!capturesOnly) {
                        AddMove(s, s + 8, mfPawnMove);
                        if (s <= 15 && FColor[s + 16] == ccEmpty)
                            AddMove(s, s + 16, mfPawnMove | mfDoublePush);
                    } else if (s >= 48) {
                        AddMove(s, s + 8, mfPawnMove);
                    }
                }
            }
            break;
        }
        case pcKnight:
            GenerateSteps(s, FKnightTarget[s].data(), FKnightCount[s], capturesOnly);
            break;
        case pcBishop:
            GenerateSlides(s, BishopDirections.data(), 4, capturesOnly);
            break;
        case pcRook:
            GenerateSlides(s, RookDirections.data(), 4, capturesOnly);
            break;
        case pcQueen:
            GenerateSlides(s, QueenDirections.data(), 8, capturesOnly);
            break;
        case pcKing:
            GenerateSteps(s, FKingTarget[s].data(), FKingCount[s], capturesOnly);
            break;
        default:
            break;
        }
    }
}

void TChessSearch::GenerateEnPassant() {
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

void TChessSearch::GenerateMoves() {
    const int p = FPly;
    assert(p >= 0 && p < MaxPly);
    FListEnd[p] = FListStart[p];
    GeneratePieces(false);

    // Castling entries come from the rights alone; DoMove tests the squares.
    if (FSide == ccWhite) {
        if (FCastle & cbWhiteKingSide) AddMove(60, 62, mfCastle);
        if (FCastle & cbWhiteQueenSide) AddMove(60, 58, mfCastle);
    } else {
        if (FCastle & cbBlackKingSide) AddMove(4, 6, mfCastle);
        if (FCastle & cbBlackQueenSide) AddMove(4, 2, mfCastle);
    }

    GenerateEnPassant();
    FListStart[p + 1] = FListEnd[p];
}

void TChessSearch::GenerateCaptures() {
    const int p = FPly;
    assert(p >= 0 && p < MaxPly);
    FListEnd[p] = FListStart[p];
    GeneratePieces(true);
    GenerateEnPassant();
    FListStart[p + 1] = FListEnd[p];
}

// --- Attacks ---

inline bool TChessSearch::SliderAttack(int sq, int direction, uint64_t attackers) const {
    uint64_t blockers = FRayMask[sq][direction] & FOccupiedBB;
    if (blockers == 0) return false;
    // Directions 0..3 step towards lower squares, 4..7 towards higher ones.
    int nearest = direction >= 4 ? std::countr_zero(blockers) : 63 - std::countl_zero(blockers);
    return (attackers & Bit(nearest)) != 0;
}

bool TChessSearch::Attacked(int sq, int c) const {
    const auto& pieces = FPieceBB[c];
    if (FPawnAttackers[c][sq] & pieces[pcPawn]) return true;
    if (FKnightMask[sq] & pieces[pcKnight]) return true;
    if (FKingMask[sq] & pieces[pcKing]) return true;
    uint64_t diagonal = pieces[pcBishop] | pieces[pcQueen];
    if (diagonal & FDiagonalMask[sq]) {
        if (SliderAttack(sq, 0, diagonal) || SliderAttack(sq, 2, diagonal) ||
            SliderAttack(sq, 5, diagonal) || SliderAttack(sq, 7, diagonal))
            return true;
    }
    uint64_t straight = pieces[pcRook] | pieces[pcQueen];
    if (straight & FStraightMask[sq]) {
        if (SliderAttack(sq, 1, straight) || SliderAttack(sq, 3, straight) ||
            SliderAttack(sq, 4, straight) || SliderAttack(sq, 6, straight))
            return true;
    }
    return false;
}

bool TChessSearch::InCheck(int c) const {
    uint64_t kings = FPieceBB[c][pcKing];
    if (kings == 0) return false;
    return Attacked(std::countr_zero(kings), 1 - c);
}

// --- Making and taking back moves ---

bool TChessSearch::DoMove(EngineMove m) {
    const int from = m.From;
    const int to = m.To;

    // 1. Castling: the king may not be in check, and the squares between king
    //    and rook must be empty and those the king crosses unattacked.
    if (m.Flags & mfCastle) {
        auto empty = [this](int sq) { return FColor[sq] == ccEmpty; };
        switch (to) {
        case 62:
            if (!empty(61) || !empty(62)) return false;
            if (InCheck(FSide) || Attacked(61, FXSide) || Attacked(62, FXSide)) return false;
            break;
        case 58:
            if (!empty(57) || !empty(58) || !empty(59)) return false;
            if (InCheck(FSide) || Attacked(58, FXSide) || Attacked(59, FXSide)) return false;
            break;
        case 6:
            if (!empty(5) || !empty(6)) return false;
            if (InCheck(FSide) || Attacked(5, FXSide) || Attacked(6, FXSide)) return false;
            break;
        case 2:
            if (!empty(1) || !empty(2) || !empty(3)) return false;
            if (InCheck(FSide) || Attacked(2, FXSide) || Attacked(3, FXSide)) return false;
            break;
        default:
            return false;
        }
    }
    assert(FPly < MaxPly);

    // 2. Save what the undo needs.
    FUndo[FPly] = UndoRecord{m, FPiece[to], FCastle, FEpSquare};
    ++FPly;

    // 3.-4. Rights and the en-passant square.
    FCastle &= FCastleMask[from] & FCastleMask[to];
    FEpSquare = (m.Flags & mfDoublePush) ? (FSide == ccWhite ? to + 8 : to - 8) : -1;

    // 5. Move the piece.
    int piece = (m.Flags & mfPromotion) ? m.Promote : FPiece[from];
    ClearSquare(to);
    ClearSquare(from);
    PutPiece(to, FSide, piece);

    // 6. The pawn taken en passant, the castling rook.
    if (m.Flags & mfEnPassant) ClearSquare(FSide == ccWhite ? to + 8 : to - 8);
    if (m.Flags & mfCastle) {
        int rookFrom = to == 62 ? 63 : to == 58 ? 56 : to == 6 ? 7 : 0;
        int rookTo = to == 62 ? 61 : to == 58 ? 59 : to == 6 ? 5 : 3;
        ClearSquare(rookFrom);
        PutPiece(rookTo, FSide, pcRook);
    }

    // 7.-8. Pass the turn; a move that leaves the own king attacked is taken back.
    FXSide = FSide;
    FSide = 1 - FSide;
    if (InCheck(FXSide)) {
        UndoMove();
        return false;
    }
    ++FNodes;
    return true;
}

void TChessSearch::UndoMove() {
    FXSide = FSide;
    FSide = 1 - FSide;
    --FPly;
    const UndoRecord& u = FUndo[FPly];
    FCastle = u.Castle;
    FEpSquare = u.EpSquare;
    const int from = u.Move.From;
    const int to = u.Move.To;
    const int flags = u.Move.Flags;

    int piece = (flags & mfPromotion) ? pcPawn : FPiece[to];
    ClearSquare(to);
    ClearSquare(from);
    PutPiece(from, FSide, piece);
    if (u.Captured != pcEmpty) PutPiece(to, FXSide, u.Captured);

    if (flags & mfCastle) {
        int rookHome = to == 62 ? 63 : to == 58 ? 56 : to == 6 ? 7 : 0;
        int rookCastled = to == 62 ? 61 : to == 58 ? 59 : to == 6 ? 5 : 3;
        ClearSquare(rookCastled);
        ClearSquare(rookHome);
        PutPiece(rookHome, FSide, pcRook);
    }
    if (flags & mfEnPassant) {
        int taken = FSide == ccWhite ? to + 8 : to - 8;
        ClearSquare(taken);
        PutPiece(taken, FXSide, pcPawn);
    }
}

// --- Perft ---

uint64_t TChessSearch::PerftNode(int depth) {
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

uint64_t TChessSearch::Perft(int depth) {
    FNodes = 0;
    if (depth < 0 || depth >= MaxPly) return 0;
    return PerftNode(depth);
}
