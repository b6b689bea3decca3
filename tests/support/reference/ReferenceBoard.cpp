// Reference board: loading, generation by 64-square scans over the mailbox,
// attack tests by walking every piece of the attacking side, make and undo.

#include "ReferenceSearch.h"

namespace reference {

// Answers 0 for a black letter and 1 for a white one, the reverse of the side numbers used
// elsewhere, where White is 0. The ranges b..r and B..R also admit letters that are no piece;
// LoadPosition clears those.
int TChessSearch::LetterColor(int ordinal) const {
    if (FBoardRef == nullptr || ordinal < 1 || ordinal > 64) return -1;
    int c = static_cast<unsigned char>(FBoardRef[ordinal]);
    if (c >= 98 && c <= 114) return 0;
    if (c >= 66 && c <= 82) return 1;
    return -1;
}

// Rebuilds the working board from the attached fields, with square 0 as a8 and 63 as h1. A null
// reference falls back to an empty board, White to move, no castling rights or no en-passant
// square. The ply returns to 0, so moves made earlier can no longer be undone.
void TChessSearch::LoadPosition() {
    for (int s = 0; s < 64; ++s) {
        int lc = LetterColor(s + 1);
        FColor[s] = lc == 0 ? ccBlack : lc == 1 ? ccWhite : ccEmpty;
        int c = FBoardRef ? static_cast<unsigned char>(FBoardRef[s + 1]) : ' ';
        // The colour was already taken from the letter's case, so one switch can serve both sides.
        if (c >= 65 && c <= 90) c += 32;
        switch (c) {
        case 'p':
            FPiece[s] = pcPawn;
            break;
        case 'n':
            FPiece[s] = pcKnight;
            break;
        case 'b':
            FPiece[s] = pcBishop;
            break;
        case 'r':
            FPiece[s] = pcRook;
            break;
        case 'q':
            FPiece[s] = pcQueen;
            break;
        case 'k':
            FPiece[s] = pcKing;
            break;
        default:
            FPiece[s] = pcEmpty;
            break;
        }
        // Colour and piece must be empty together: a 'c' passes as black but names no piece, and
        // Evaluate indexes by the colour of every pawn it finds.
        if (FPiece[s] == pcEmpty || FColor[s] == ccEmpty) {
            FColor[s] = ccEmpty;
            FPiece[s] = pcEmpty;
        }
    }
    if (FWhiteToMoveRef == nullptr || *FWhiteToMoveRef) {
        FSide = 0;
        FXSide = 1;
    } else {
        FSide = 1;
        FXSide = 0;
    }
    // GenerateMoves offers castling from these bits alone and DoMove places the rook without
    // looking for one, so a stale right left here would create a rook from nothing.
    FCastle = FCastlingRef ? (*FCastlingRef & 15) : 0;
    int ordinal = FEnPassantRef ? *FEnPassantRef : 0;
    FEpSquare = (ordinal >= 1 && ordinal <= 64) ? ordinal - 1 : -1;

    // Rights without king and rook at home, and an en-passant square that is
    // occupied or lacks the enemy pawn behind it, are dropped.
    if (!(FColor[60] == ccWhite && FPiece[60] == pcKing && FColor[63] == ccWhite &&
          FPiece[63] == pcRook))
        FCastle &= ~1;
    if (!(FColor[60] == ccWhite && FPiece[60] == pcKing && FColor[56] == ccWhite &&
          FPiece[56] == pcRook))
        FCastle &= ~2;
    if (!(FColor[4] == ccBlack && FPiece[4] == pcKing && FColor[7] == ccBlack &&
          FPiece[7] == pcRook))
        FCastle &= ~4;
    if (!(FColor[4] == ccBlack && FPiece[4] == pcKing && FColor[0] == ccBlack &&
          FPiece[0] == pcRook))
        FCastle &= ~8;
    if (FEpSquare != -1) {
        // With White to move and e6 (20) as the target, behind is 28, e5, where the black pawn
        // landed.
        int behind = FSide == 0 ? FEpSquare + 8 : FEpSquare - 8;
        bool ok = FColor[FEpSquare] == ccEmpty && behind >= 0 && behind <= 63 &&
                  FColor[behind] == FXSide && FPiece[behind] == pcPawn;
        if (!ok) FEpSquare = -1;
    }
    FPly = 0;
    // All plies share one move list; each generator sets where the next ply's part begins.
    FListStart[0] = 0;
}

// Appends to the current ply's part of the list, whose end the generator must have reset. A pawn
// reaching the last rank becomes four promotions instead, and a move that finds the list full is
// left out.
void TChessSearch::AddMove(int from, int to, int flags) {
    if ((flags & mfPawnMove) && ((FSide == 0 && to <= 7) || (FSide == 1 && to >= 56))) {
        AddPromotions(from, to, flags);
        return;
    }
    if (FListEnd[FPly] >= MaxMoveList) return;
    MoveEntry& e = FMoveList[FListEnd[FPly]];
    FListEnd[FPly] = FListEnd[FPly] + 1;
    e.Move.From = uint8_t(from);
    e.Move.To = uint8_t(to);
    e.Move.Promote = 0;
    e.Move.Flags = uint8_t(flags);
    // Captures rank by victim first, then by the cheaper attacker: knight takes queen scores
    // 1000000 + 40 - 1 = 1000039, queen takes knight 1000006. Other moves rank by their history
    // count.
    if (flags & mfCapture)
        e.Score = 1000000 + 10 * FPiece[to] - FPiece[from];
    else
        e.Score = FHistory[from][to];
}

// The promote code, 1 for a knight to 4 for a queen, is also the piece code DoMove puts on the
// board. The queen scores highest, 1000040, whether or not the move captures.
void TChessSearch::AddPromotions(int from, int to, int flags) {
    for (int promote = 1; promote <= 4; ++promote) {
        if (FListEnd[FPly] >= MaxMoveList) return;
        MoveEntry& e = FMoveList[FListEnd[FPly]];
        FListEnd[FPly] = FListEnd[FPly] + 1;
        e.Move.From = uint8_t(from);
        e.Move.To = uint8_t(to);
        e.Move.Promote = uint8_t(promote);
        e.Move.Flags = uint8_t(flags + mfPromotion);
        e.Score = 1000000 + 10 * promote;
    }
}

// Lists moves without asking whether they leave the king in check; DoMove settles that. White
// moves towards lower squares. In the flag sums, 16 marks a pawn move, with 1 added for a capture,
// 8 for a double step and 4 for en passant; 2 is castling.
void TChessSearch::GenerateMoves() {
    int p = FPly;
    FListEnd[p] = FListStart[p];
    for (int s = 0; s < 64; ++s) {
        if (FColor[s] != FSide) continue;
        if (FPiece[s] == pcPawn) {
            if (FSide == 0) {
                if (s <= 7) continue;
                // The file tests stop captures wrapping round the edge: from a4 (32), 32 - 9 is
                // 23, which is h6.
                if (s % 8 != 0 && FColor[s - 9] == 1) AddMove(s, s - 9, 17);
                if (s % 8 != 7 && FColor[s - 7] == 1) AddMove(s, s - 7, 17);
                if (FColor[s - 8] == ccEmpty) {
                    AddMove(s, s - 8, 16);
                    // Nested in the one-step test, so a pawn on its home rank cannot jump over a
                    // piece.
                    if (s >= 48 && FColor[s - 16] == ccEmpty) AddMove(s, s - 16, 24);
                }
            } else {
                if (s >= 56) continue;
                if (s % 8 != 0 && FColor[s + 7] == 0) AddMove(s, s + 7, 17);
                if (s % 8 != 7 && FColor[s + 9] == 0) AddMove(s, s + 9, 17);
                if (FColor[s + 8] == ccEmpty) {
                    AddMove(s, s + 8, 16);
                    if (s <= 15 && FColor[s + 16] == ccEmpty) AddMove(s, s + 16, 24);
                }
            }
            continue;
        }
        int piece = FPiece[s];
        for (int j = 0; j < FOffsetCount[piece]; ++j) {
            int t = s;
            for (;;) {
                // The step is taken on the padded mailbox, where leaving the board reads as -1.
                t = FMailbox[FMailbox64[t] + FOffsets[piece][j]];
                if (t == -1) break;
                if (FColor[t] != ccEmpty) {
                    if (FColor[t] == FXSide) AddMove(s, t, 1);
                    break;
                }
                AddMove(s, t, 0);
                if (!FSlides[piece]) break;
            }
        }
    }
    if (FSide == 0) {
        // Only the right is tested here; DoMove checks for empty and attacked squares.
        if (FCastle & 1) AddMove(60, 62, 2);
        if (FCastle & 2) AddMove(60, 58, 2);
    } else {
        if (FCastle & 4) AddMove(4, 6, 2);
        if (FCastle & 8) AddMove(4, 2, 2);
    }
    if (FEpSquare != -1) {
        int e = FEpSquare;
        if (FSide == 0) {
            // For a target on e6 (20), the capturing pawns stand on d5 (27) and f5 (29).
            if (e % 8 != 0 && FColor[e + 7] == 0 && FPiece[e + 7] == pcPawn) AddMove(e + 7, e, 21);
            if (e % 8 != 7 && FColor[e + 9] == 0 && FPiece[e + 9] == pcPawn) AddMove(e + 9, e, 21);
        } else {
            if (e % 8 != 0 && FColor[e - 9] == 1 && FPiece[e - 9] == pcPawn) AddMove(e - 9, e, 21);
            if (e % 8 != 7 && FColor[e - 7] == 1 && FPiece[e - 7] == pcPawn) AddMove(e - 7, e, 21);
        }
    }
    // The next ply writes after this list, so a caller can keep walking it while deeper moves are
    // generated.
    FListStart[p + 1] = FListEnd[p];
}

// Fills the same part of the list as GenerateMoves, but with captures, en passant and pawn steps
// onto the last rank, which AddMove expands into promotions.
void TChessSearch::GenerateCaptures() {
    int p = FPly;
    FListEnd[p] = FListStart[p];
    for (int s = 0; s < 64; ++s) {
        if (FColor[s] != FSide) continue;
        if (FPiece[s] == pcPawn) {
            if (FSide == 0) {
                if (s <= 7) continue;
                if (s % 8 != 0 && FColor[s - 9] == 1) AddMove(s, s - 9, 17);
                if (s % 8 != 7 && FColor[s - 7] == 1) AddMove(s, s - 7, 17);
                if (s <= 15 && FColor[s - 8] == ccEmpty) AddMove(s, s - 8, 16);
            } else {
                if (s >= 56) continue;
                if (s % 8 != 0 && FColor[s + 7] == 0) AddMove(s, s + 7, 17);
                if (s % 8 != 7 && FColor[s + 9] == 0) AddMove(s, s + 9, 17);
                if (s >= 48 && FColor[s + 8] == ccEmpty) AddMove(s, s + 8, 16);
            }
            continue;
        }
        int piece = FPiece[s];
        for (int j = 0; j < FOffsetCount[piece]; ++j) {
            int t = s;
            for (;;) {
                t = FMailbox[FMailbox64[t] + FOffsets[piece][j]];
                if (t == -1) break;
                if (FColor[t] != ccEmpty) {
                    if (FColor[t] == FXSide) AddMove(s, t, 1);
                    break;
                }
                if (!FSlides[piece]) break;
            }
        }
    }
    if (FEpSquare != -1) {
        int e = FEpSquare;
        if (FSide == 0) {
            if (e % 8 != 0 && FColor[e + 7] == 0 && FPiece[e + 7] == pcPawn) AddMove(e + 7, e, 21);
            if (e % 8 != 7 && FColor[e + 9] == 0 && FPiece[e + 9] == pcPawn) AddMove(e + 9, e, 21);
        } else {
            if (e % 8 != 0 && FColor[e - 9] == 1 && FPiece[e - 9] == pcPawn) AddMove(e - 9, e, 21);
            if (e % 8 != 7 && FColor[e - 7] == 1 && FPiece[e - 7] == pcPawn) AddMove(e - 7, e, 21);
        }
    }
    FListStart[p + 1] = FListEnd[p];
}

// Tells whether a piece of colour c bears on sq, whatever stands there, so it also serves for the
// empty squares a castling king crosses. En passant is not considered.
bool TChessSearch::Attacked(int sq, int c) const {
    for (int s = 0; s < 64; ++s) {
        if (FColor[s] != c) continue;
        if (FPiece[s] == pcPawn) {
            if (c == 0) {
                if (s % 8 != 0 && s - 9 == sq) return true;
                if (s % 8 != 7 && s - 7 == sq) return true;
            } else {
                if (s % 8 != 0 && s + 7 == sq) return true;
                if (s % 8 != 7 && s + 9 == sq) return true;
            }
            continue;
        }
        int piece = FPiece[s];
        for (int j = 0; j < FOffsetCount[piece]; ++j) {
            int t = s;
            for (;;) {
                t = FMailbox[FMailbox64[t] + FOffsets[piece][j]];
                if (t == -1) break;
                // Tested before the blocker, so an occupied target still counts as attacked.
                if (t == sq) return true;
                if (FColor[t] != ccEmpty) break;
                if (!FSlides[piece]) break;
            }
        }
    }
    return false;
}

// A side without a king is never in check.
bool TChessSearch::InCheck(int c) const {
    for (int s = 0; s < 64; ++s)
        if (FColor[s] == c && FPiece[s] == pcKing) return Attacked(s, 1 - c);
    return false;
}

// Makes the move and returns true, or returns false with the position as it was. Castling is fully
// checked before its first write; other moves are made first and taken back if the mover's king is
// left in check.
bool TChessSearch::DoMove(EngineMove m) {
    if (m.Flags & mfCastle) {
        if (InCheck(FSide)) return false;
        int side = FSide;
        int enemy = FXSide;
        switch (m.To) {
        case 62:
            if (FColor[61] != ccEmpty || FColor[62] != ccEmpty) return false;
            if (Attacked(61, enemy) || Attacked(62, enemy)) return false;
            FColor[61] = side;
            FPiece[61] = pcRook;
            FColor[63] = ccEmpty;
            FPiece[63] = pcEmpty;
            break;
        case 58:
            // b1 (57) must be empty for the rook to pass but may be attacked, since the king does
            // not cross it.
            if (FColor[57] != ccEmpty || FColor[58] != ccEmpty || FColor[59] != ccEmpty)
                return false;
            if (Attacked(58, enemy) || Attacked(59, enemy)) return false;
            FColor[59] = side;
            FPiece[59] = pcRook;
            FColor[56] = ccEmpty;
            FPiece[56] = pcEmpty;
            break;
        case 6:
            if (FColor[5] != ccEmpty || FColor[6] != ccEmpty) return false;
            if (Attacked(5, enemy) || Attacked(6, enemy)) return false;
            FColor[5] = side;
            FPiece[5] = pcRook;
            FColor[7] = ccEmpty;
            FPiece[7] = pcEmpty;
            break;
        case 2:
            if (FColor[1] != ccEmpty || FColor[2] != ccEmpty || FColor[3] != ccEmpty) return false;
            if (Attacked(2, enemy) || Attacked(3, enemy)) return false;
            FColor[3] = side;
            FPiece[3] = pcRook;
            FColor[0] = ccEmpty;
            FPiece[0] = pcEmpty;
            break;
        default:
            return false;
        }
    }
    // Saved before the target is overwritten. En passant records an empty capture here, and
    // UndoMove restores that pawn from the flag.
    FUndo[FPly].Move = m;
    FUndo[FPly].Captured = FPiece[m.To];
    FUndo[FPly].Castle = FCastle;
    FUndo[FPly].EpSquare = FEpSquare;
    FPly = FPly + 1;
    // Both ends count: From covers a king or rook leaving home, To a rook captured in its corner.
    FCastle = FCastle & FCastleMask[m.From] & FCastleMask[m.To];
    // Set after every double step, even if no enemy pawn can use it: e2 to e4 (36) gives 44, e3.
    if (m.Flags & mfDoublePush)
        FEpSquare = FSide == 0 ? m.To + 8 : m.To - 8;
    else
        FEpSquare = -1;
    FColor[m.To] = FSide;
    FPiece[m.To] = (m.Flags & mfPromotion) ? m.Promote : FPiece[m.From];
    FColor[m.From] = ccEmpty;
    FPiece[m.From] = pcEmpty;
    if (m.Flags & mfEnPassant) {
        int s = FSide == 0 ? m.To + 8 : m.To - 8;
        FColor[s] = ccEmpty;
        FPiece[s] = pcEmpty;
    }
    int t = FSide;
    FSide = FXSide;
    FXSide = t;
    // The sides have been swapped, so FXSide is the one that just moved. UndoMove expects that
    // swap and the raised ply.
    if (InCheck(FXSide)) {
        UndoMove();
        return false;
    }
    FNodes = FNodes + 1;
    return true;
}

// Reverses the latest DoMove that succeeded. The sides are swapped back first, so FSide below is
// again the side that made the move.
void TChessSearch::UndoMove() {
    int t = FSide;
    FSide = FXSide;
    FXSide = t;
    FPly = FPly - 1;
    const UndoRecord& u = FUndo[FPly];
    FCastle = u.Castle;
    FEpSquare = u.EpSquare;
    int from = u.Move.From, to = u.Move.To;
    FColor[from] = FSide;
    FPiece[from] = (u.Move.Flags & mfPromotion) ? pcPawn : FPiece[to];
    if (u.Captured == pcEmpty) {
        FColor[to] = ccEmpty;
        FPiece[to] = pcEmpty;
    } else {
        FColor[to] = FXSide;
        FPiece[to] = u.Captured;
    }
    if (u.Move.Flags & mfCastle) {
        int corner, castled;
        switch (to) {
        case 62:
            corner = 63;
            castled = 61;
            break;
        case 58:
            corner = 56;
            castled = 59;
            break;
        case 6:
            corner = 7;
            castled = 5;
            break;
        // DoMove accepts four castling targets, so this one is c8 (2).
        default:
            corner = 0;
            castled = 3;
            break;
        }
        FColor[corner] = FSide;
        FPiece[corner] = pcRook;
        FColor[castled] = ccEmpty;
        FPiece[castled] = pcEmpty;
    }
    if (u.Move.Flags & mfEnPassant) {
        int s = FSide == 0 ? to + 8 : to - 8;
        FColor[s] = FXSide;
        FPiece[s] = pcPawn;
    }
}

// Counts the legal lines of exactly this depth by making and undoing each move: from the start
// position, 20 at depth 1 and 400 at depth 2.
uint64_t TChessSearch::PerftNode(int depth) {
    if (depth == 0) return 1;
    GenerateMoves();
    uint64_t leaves = 0;
    for (int i = FListStart[FPly]; i < FListEnd[FPly]; ++i) {
        if (DoMove(FMoveList[i].Move)) {
            leaves += PerftNode(depth - 1);
            UndoMove();
        }
    }
    return leaves;
}

// Needs a loaded position. Depths outside 0 to MaxPly - 1 give 0. Afterwards FNodes holds the
// legal moves made at all depths, 420 for depth 2 from the start.
uint64_t TChessSearch::Perft(int depth) {
    FNodes = 0;
    if (depth < 0 || depth >= MaxPly) return 0;
    return PerftNode(depth);
}

} // namespace reference
