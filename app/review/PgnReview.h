#pragma once
// A review kept in PGN as other programs read it: each move's evaluation
// after it as a "[%eval 0.35]" or "[%eval #-3]" comment (White's side, pawns
// or moves to mate), the class of a move that lost as a glyph ($6 ?!, $2 ?,
// $4 ??), and the better line as a variation. A game that carries the
// evaluations gives its review back without a search. No Qt.

#include "GameReview.h"
#include "Pgn.h"

#include <string>

// "[%eval 0.35]", "[%eval -1.20]", "[%eval #3]", "[%eval #-3]".
std::string EvalCommentText(TScore white);
// The evaluation a comment's "[%eval ...]" gives, for White; false when it
// has none (or a malformed one).
bool EvalOfComment(const std::string& comment, TScore& white);

// Adds the review to a game written from the same moves: the evaluations
// (none after a mating move: the result says it), the glyphs and the better
// lines. Comments already there are kept, the evaluation first.
void WriteReview(const TGameReview& review, TPgnGame& game);

// Takes the evaluations of a game read from PGN into a prepared review of
// its moves, and judges them. False when it carries none.
bool ReadReview(const TPgnGame& game, TGameReview& review);
