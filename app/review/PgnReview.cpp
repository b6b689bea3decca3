/*
 * Turns a review into PGN comments, glyphs and variations, and such comments back into scores.
 * EvalCommentText and EvalOfComment are the two directions for one score, both from White's side;
 * WriteReview and ReadReview apply them along a game. In both, move i belongs with position i + 1,
 * the one it leads to, so a review needs one more position than it has moves.
 */
#include "PgnReview.h"

#include "AnalysisLines.h"
#include "EngineTypes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string EvalCommentText(TScore white) {
    if (white.IsMate()) return "[%eval #" + std::to_string(white.MateMoves()) + "]";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(white.Value) / 100.0);
    return std::string("[%eval ") + text + "]";
}

bool EvalOfComment(const std::string& comment, TScore& white) {
    const size_t at = comment.find("[%eval ");
    if (at == std::string::npos) return false;
    const size_t begin = at + 7;
    // The value ends at a comma, bracket or space, so "[%eval 0.35,18]" still gives 0.35; a tag
    // with no such end is refused.
    const size_t end = comment.find_first_of(",] ", begin);
    if (end == std::string::npos) return false;
    const std::string value = comment.substr(begin, end - begin);
    if (value.empty()) return false;
    char* stop = nullptr;
    if (value[0] == '#') {
        const long moves = std::strtol(value.c_str() + 1, &stop, 10);
        if (stop == value.c_str() + 1 || *stop != 0 || std::labs(moves) > MaxPly / 2) return false;
        // Mates in moves: the side that mates scores MateScore less the plies.
        const bool minus = value.size() > 1 && value[1] == '-';
        // The mating side makes the last move, so its count of plies is odd: "#3" gives MateScore
        // - 5, while "#-3" gives -MateScore + 6.
        white.Value =
            minus ? -MateScore + 2 * int32_t(-moves) : MateScore - (2 * int32_t(moves) - 1);
        return true;
    }
    const double pawns = std::strtod(value.c_str(), &stop);
    // strtod also accepts "nan" and "inf", and a NaN would pass the range test, hence isfinite.
    if (stop == value.c_str() || *stop != 0 || !std::isfinite(pawns) || std::fabs(pawns) > 99)
        return false;
    // Rounded, not cut: 0.29 * 100 comes out just under 29 in a double and would become 28.
    white.Value = int32_t(std::lround(pawns * 100));
    return true;
}

void WriteReview(const TGameReview& review, TPgnGame& game) {
    const size_t count = std::min(review.Moves.size(), game.Moves.size());
    game.Comments.resize(game.Moves.size());
    game.Nags.resize(game.Moves.size());
    game.Variations.resize(game.Moves.size());
    int number = game.FirstMove;
    bool white = game.WhiteFirst;
    for (size_t i = 0; i < count; ++i) {
        const TReviewedPosition& after = review.Positions[i + 1];
        const TReviewedMove& m = review.Moves[i];
        // A final position with score 0, a draw, still gets its evaluation.
        if (after.Known && !(after.Final && after.Score.Value != 0)) {
            std::string& comment = game.Comments[i];
            comment = EvalCommentText(after.WhiteScore()) + (comment.empty() ? "" : " ") + comment;
        }
        game.Nags[i] = m.Judged ? MoveClassNag(m.Judgement.Class) : 0;
        if (!m.BetterSan.empty()) {
            game.Variations[i] = NumberedLine(number, white, m.BetterSan);
        }
        // The move number grows only after Black's move, as PGN counts.
        if (!white) ++number;
        white = !white;
    }
}

bool ReadReview(const TPgnGame& game, TGameReview& review) {
    bool any = false;
    for (size_t i = 0; i < game.Comments.size() && i + 1 < review.Positions.size(); ++i) {
        TScore white;
        if (!EvalOfComment(game.Comments[i], white)) continue;
        TReviewedPosition& p = review.Positions[i + 1];
        p.Known = true;
        // Comments speak for White, positions store the score for the side to move, so it is
        // flipped when Black is to move.
        p.Score = p.WhiteToMove ? white : white.Negated();
        any = true;
    }
    JudgeMoves(review);
    return any;
}
