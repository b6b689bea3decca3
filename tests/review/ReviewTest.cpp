// The review of a game: chances to win, the moves' classes on games with a
// known blunder and on quiet ones, and the review kept in PGN and read back.

#include "EngineTypes.h"
#include "Fen.h"
#include "GameOfSan.h"
#include "GameReview.h"
#include "PgnReview.h"
#include "San.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Enough for the tests' short tactics, and quick.
constexpr uint64_t TestNodes = 60'000;

// A game from a FEN (empty: the start) and its moves in SAN, reviewed.
TGameReview Reviewed(const std::string& fen, const std::vector<std::string>& sans,
                     TGameReviewer& reviewer) {
    TGameState start;
    std::vector<TMove> moves;
    GameOfSan(fen, sans, start, moves);
    TGameReview review;
    std::string error;
    // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and so
    // need a void function.
    EXPECT_TRUE(PrepareReview(start, moves, review, error)) << error;
    EXPECT_TRUE(reviewer.Review(review, TestNodes));
    return review;
}

TEST(WinChance, FollowsTheLogisticCurveAndMates) {
    EXPECT_DOUBLE_EQ(WinChance({0}), 50.0);
    EXPECT_NEAR(WinChance({100}), 59.1, 0.1);
    // On a logistic curve, three times the centipawns cubes the odds. At 100 they are 59.1 to
    // 40.9, about 1.445; the cube is about 3.02, which leaves the losing side 1 / 4.02, or 24.9
    // percent.
    EXPECT_NEAR(WinChance({-300}), 24.9, 0.1);
    // Centipawns above MaxCentipawns count as that cap. Mates bypass the curve and give exactly
    // 100 or 0, whatever their length.
    EXPECT_DOUBLE_EQ(WinChance({1500}), WinChance({MaxCentipawns}));
    EXPECT_DOUBLE_EQ(WinChance({MateScore - 5}), 100.0);
    EXPECT_DOUBLE_EQ(WinChance({-MateScore + 2}), 0.0);
    // The rise must be strict up to the last pair, 950 and 1000, so a cap of 950 or lower would
    // fail here.
    for (int cp = -1000; cp < 1000; cp += 50)
        EXPECT_LT(WinChance({cp}), WinChance({cp + 50})) << cp;
}

TEST(MoveJudgement, ClassesFollowTheFallOfTheChanceToWin) {
    // The second score is the opponent's, so its sign turns for the mover: {0, 120} means falling
    // from 0 to -120. On the curve tested above, 120, 250 and 500 cost about 11, 21 and 36 points
    // of the chance to win. The same measure excuses a missed mate that still leaves +900, a fall
    // of under 4 points, while 900 to -700 costs about 89.
    const struct {
        int Before, AfterForOpponent;
        TMoveClass Class;
    } cases[] = {
        {30, -20, TMoveClass::Good}, // a little worse
        {0, 0, TMoveClass::Good},    // no change
        {50, -80, TMoveClass::Good}, // better than before
        {0, 120, TMoveClass::Inaccuracy},
        {0, 250, TMoveClass::Mistake},
        {0, 500, TMoveClass::Blunder},
        {MateScore - 1, -900, TMoveClass::Good}, // a mate missed, still won
        {MateScore - 1, 100, TMoveClass::Blunder},
        {900, 700, TMoveClass::Blunder}, // a won game thrown away
        {-900, 1200, TMoveClass::Good},  // lost either way
    };
    for (const auto& c : cases) {
        const TMoveJudgement j = JudgeMove({c.Before}, {c.AfterForOpponent});
        EXPECT_EQ(j.Class, c.Class) << c.Before << " " << c.AfterForOpponent;
        // {50, -80} improves the mover from 50 to 80; the gain is reported as no loss, not as a
        // negative one.
        EXPECT_GE(j.Drop, 0.0);
        EXPECT_GE(j.CentipawnLoss, 0);
    }
    EXPECT_STREQ(MoveClassSign(TMoveClass::Blunder), "??");
    EXPECT_EQ(MoveClassNag(TMoveClass::Inaccuracy), 6);
}

TEST(GameReview, AQueenLeftToBeTakenIsABlunderWithTheBetterMove) {
    TGameReviewer reviewer;
    const TGameReview r = Reviewed("", {"e4", "d5", "exd5", "Qxd5", "Nc3", "Nf6"}, reviewer);
    ASSERT_TRUE(r.Complete);
    ASSERT_EQ(r.Moves.size(), 6u);
    // Moves counts half-moves from 0, so index 5 is Black's third move, Nf6, which lets the knight
    // on c3 take the queen on d5.
    EXPECT_EQ(r.Moves[5].Judgement.Class, TMoveClass::Blunder);
    ASSERT_FALSE(r.Moves[5].BetterSan.empty());
    // The queen goes away.
    EXPECT_EQ(r.Moves[5].BetterSan.front().front(), 'Q') << r.Moves[5].BetterSan.front();
    EXPECT_EQ(r.Moves[5].Better.front().From, ParseSquare("d5"));
    // This compares enum order, so the milder classes must stay declared before Mistake.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_LT(r.Moves[i].Judgement.Class, TMoveClass::Mistake) << r.Moves[i].San;
    EXPECT_EQ(r.Summary(false).Blunders, 1);
    EXPECT_EQ(r.Summary(true).Blunders, 0);
    EXPECT_EQ(r.Summary(true).Moves, 3);
}

TEST(GameReview, AMissedMateInOneIsABlunder) {
    // Qg7# is there; after anything else Black takes the queen and wins.
    TGameReviewer reviewer;
    // The bishop on h6 guards g7, which makes Qg7 mate. After h3 the queen on f2 can take the one
    // on f6 along the open f-file.
    const TGameReview r = Reviewed("rr4k1/5p1p/5QpB/8/8/8/5qPP/7K w - - 0 1", {"h3"}, reviewer);
    ASSERT_TRUE(r.Complete);
    const TScore before = r.Positions[0].Score;
    ASSERT_TRUE(before.IsMate());
    EXPECT_EQ(before.MateMoves(), 1);
    EXPECT_EQ(r.Moves[0].Judgement.Class, TMoveClass::Blunder);
    ASSERT_FALSE(r.Moves[0].BetterSan.empty());
    EXPECT_EQ(r.Moves[0].BetterSan.front(), "Qg7#");
}

TEST(GameReview, QuietMovesAreNotMarked) {
    TGameReviewer reviewer;
    const TGameReview r = Reviewed(
        "", {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Ba4", "Nf6", "O-O", "Be7", "Re1", "b5"},
        reviewer);
    ASSERT_TRUE(r.Complete);
    for (const TReviewedMove& m : r.Moves) {
        EXPECT_EQ(m.Judgement.Class, TMoveClass::Good) << m.San << " " << m.Judgement.Drop;
        // A better line belongs to marked moves only; a Good move must carry none.
        EXPECT_TRUE(m.BetterSan.empty()) << m.San;
    }
}

TEST(GameReview, AStoppedReviewEndsAtOnceAndKeepsNothingHalfDone) {
    TGameReviewer reviewer;
    // Stopping before any review runs leaves a request that the next Review call uses up: that
    // call returns false, and the one after it works normally on the same prepared review.
    reviewer.Stop();
    TNotationBoard board;
    TGameReview review;
    std::string error;
    // A game without moves still has one position, so Positions[0] exists to be checked.
    ASSERT_TRUE(PrepareReview(CaptureGameState(board), {}, review, error));
    EXPECT_FALSE(reviewer.Review(review, TestNodes));
    EXPECT_FALSE(review.Positions[0].Known);
    EXPECT_FALSE(review.Complete);
    // The next review runs.
    EXPECT_TRUE(reviewer.Review(review, TestNodes));
    EXPECT_TRUE(review.Positions[0].Known);
}

TEST(PgnReview, EvalCommentsOutAndIn) {
    // Mates are kept in half-moves but written in full moves. MateScore - 5 is mate on the fifth
    // half-move, (5 + 1) / 2 = 3, and -MateScore + 6 is being mated on the sixth, 6 / 2 = 3.
    // Reading turns #3 back into 5 half-moves and #-3 into 6.
    const struct {
        int32_t Value;
        const char* Text;
    } cases[] = {
        {35, "[%eval 0.35]"},          {-120, "[%eval -1.20]"},         {0, "[%eval 0.00]"},
        {MateScore - 5, "[%eval #3]"}, {-MateScore + 6, "[%eval #-3]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EvalCommentText({c.Value}), c.Text);
        TScore back;
        ASSERT_TRUE(EvalOfComment(std::string("before ") + c.Text + " after", back)) << c.Text;
        EXPECT_EQ(back.Value, c.Value) << c.Text;
    }
    TScore s;
    EXPECT_TRUE(EvalOfComment("[%eval 0.5,12]", s)); // with a depth after it
    EXPECT_EQ(s.Value, 50);
    // 1e400 is beyond the range of a double and must be refused, not read as a huge score.
    for (const char* bad :
         {"[%eval]", "[%eval abc]", "[%eval #]", "[%eval 1e400]", "[%clk 0:01:00]"})
        EXPECT_FALSE(EvalOfComment(bad, s)) << bad;
}

TEST(PgnReview, AReviewedGameIsWrittenWithGlyphsAndLinesAndReadBack) {
    TGameReviewer reviewer;
    const std::vector<std::string> sans = {"e4", "d5", "exd5", "Qxd5", "Nc3", "Nf6"};
    const TGameReview r = Reviewed("", sans, reviewer);
    TPgnGame game;
    game.Tags = {{"White", "A"}, {"Black", "B"}};
    game.Moves = sans;
    WriteReview(r, game);
    const std::string text = WritePgn(game);
    std::string flat = text;
    // Line breaks in the PGN text may fall inside the phrases searched for below, so they become
    // spaces first.
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    EXPECT_NE(flat.find("3. Nc3 {[%eval "), std::string::npos) << text;
    EXPECT_NE(flat.find(" Nf6 $4 {[%eval "), std::string::npos) << text;
    EXPECT_NE(flat.find("} (3... Q"), std::string::npos) << text;

    TPgnGame read;
    std::string error;
    ASSERT_TRUE(ReadPgn(text, read, error)) << error;
    EXPECT_EQ(read.Moves, sans);
    TGameState start;
    std::vector<TMove> moves;
    ASSERT_TRUE(PlayPgn(read, start, moves, error)) << error;
    TGameReview back;
    ASSERT_TRUE(PrepareReview(start, moves, back, error));
    // ReadReview fills a review that PrepareReview has already laid out from the replayed moves,
    // so the order matters.
    ASSERT_TRUE(ReadReview(read, back));
    EXPECT_FALSE(back.Positions[0].Known); // no evaluation before the first move
    for (size_t i = 1; i < r.Positions.size(); ++i) {
        ASSERT_TRUE(back.Positions[i].Known) << i;
        // Compared from White's side, the side from which the comments give their scores, whoever
        // is to move.
        EXPECT_EQ(back.Positions[i].WhiteScore().Value, r.Positions[i].WhiteScore().Value) << i;
    }
    // Starts at 1 because judging the first move needs the score of Positions[0], which the PGN
    // does not hold.
    for (size_t i = 1; i < r.Moves.size(); ++i)
        EXPECT_EQ(back.Moves[i].Judgement.Class, r.Moves[i].Judgement.Class) << i;
}

} // namespace
