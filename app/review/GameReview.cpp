/*
 * Builds a review of a game in steps. PrepareReview replays the moves and lays out the positions,
 * TGameReviewer::Review searches those without a score, and JudgeMoves compares the scores on both
 * sides of each move. JudgeMoves can also run alone once scores have been filled in another way.
 * Throughout, Positions[i] stands before Moves[i] and Positions[i + 1] after it, so there is one
 * position more than there are moves.
 */
#include "GameReview.h"

#include "AnalysisLines.h"
#include "PositionRequest.h"
#include "San.h"
#include "SearchRunner.h"

namespace {

// The state before each position: the start, then after every move.
std::vector<TGameState> StatesOf(const TGameReview& review) {
    std::vector<TMove> moves;
    moves.reserve(review.Moves.size());
    for (const TReviewedMove& m : review.Moves)
        moves.push_back(m.Move);
    return GameStates(review.Start, moves);
}

} // namespace

TSideSummary TGameReview::Summary(bool white) const {
    TSideSummary s;
    int64_t loss = 0;
    bool mover = Start.WhiteToMove;
    for (const TReviewedMove& m : Moves) {
        if (mover == white && m.Judged) {
            ++s.Moves;
            loss += m.Judgement.CentipawnLoss;
            s.Inaccuracies += m.Judgement.Class == TMoveClass::Inaccuracy;
            s.Mistakes += m.Judgement.Class == TMoveClass::Mistake;
            s.Blunders += m.Judgement.Class == TMoveClass::Blunder;
        }
        // The side changes after unjudged moves too; otherwise later moves would be counted for
        // the wrong player.
        mover = !mover;
    }
    // Without a judged move the average stays 0 and nothing is divided by zero.
    if (s.Moves > 0) s.AverageLoss = double(loss) / s.Moves;
    return s;
}

bool PrepareReview(const TGameState& start, const std::vector<TMove>& moves, TGameReview& review,
                   std::string& error) {
    review = TGameReview{};
    review.Start = start;
    TNotationBoard board;
    if (!board.RestoreGameState(start)) {
        error = "the start position cannot be set up";
        return false;
    }
    auto position = [&] {
        TReviewedPosition p;
        p.WhiteToMove = board.WhiteToMove();
        return p;
    };
    // The start position goes in before the loop, which gives the list its one extra entry.
    review.Positions.push_back(position());
    for (size_t i = 0; i < moves.size(); ++i) {
        TReviewedMove m;
        m.Move = moves[i];
        m.San = board.San(moves[i]);
        // San and Play both have to accept the move. On failure the review keeps the moves before
        // it, and the error counts from 1.
        if (m.San.empty() || !board.Play(moves[i])) {
            error = "move " + std::to_string(i + 1) + " is not legal";
            return false;
        }
        review.Moves.push_back(std::move(m));
        review.Positions.push_back(position());
    }
    return true;
}

void JudgeMoves(TGameReview& review) {
    const std::vector<TGameState> states = StatesOf(review);
    review.Complete = true;
    for (const TReviewedPosition& p : review.Positions)
        review.Complete = review.Complete && p.Known;
    for (size_t i = 0; i < review.Moves.size(); ++i) {
        TReviewedMove& m = review.Moves[i];
        const TReviewedPosition& before = review.Positions[i];
        const TReviewedPosition& after = review.Positions[i + 1];
        m.Judged = before.Known && after.Known;
        // The score after the move belongs to the opponent, who is then to move; JudgeMove turns
        // it round.
        m.Judgement = m.Judged ? JudgeMove(before.Score, after.Score) : TMoveJudgement{};
        // Cleared first, so that judging a review again leaves no better line from an earlier
        // pass.
        m.Better.clear();
        m.BetterSan.clear();
        // The search's own move lost nothing: its drop is the search's noise.
        if (m.Judged && !before.Line.empty() && before.Line.front() == m.Move)
            m.Judgement = TMoveJudgement{};
        if (m.Judgement.Class != TMoveClass::Good && !before.Line.empty()) {
            m.Better = before.Line;
            // SAN already made by the search is reused; otherwise it is worked out from the state
            // before the move.
            m.BetterSan =
                before.LineSan.empty() ? SanOfLine(states[i], before.Line) : before.LineSan;
        }
    }
}

TGameReviewer::TGameReviewer() : FRunner(std::make_unique<TSearchRunner>()) {}

TGameReviewer::~TGameReviewer() = default;

void TGameReviewer::Stop() {
    // The flag covers the time before and between searches, and the runner's Stop the search under
    // way. The flag is set first, so a search ended by this call finds it already set.
    FStopped = true;
    FRunner->Stop();
}

bool TGameReviewer::Review(TGameReview& review, uint64_t nodes, const TProgress& progress) {
    // Clears only the runner's stop. A Stop made before this call remains in FStopped and is seen
    // on the first pass of the loop.
    FRunner->ClearStop();
    const std::vector<TGameState> states = StatesOf(review);
    const int total = int(review.Positions.size());
    bool stopped = false;
    for (int i = 0; i < total && !stopped; ++i) {
        TReviewedPosition& p = review.Positions[size_t(i)];
        if (FStopped) {
            stopped = true;
            break;
        }
        // Known positions are skipped but still reported as progress, so a stopped review can be
        // taken up again.
        if (!p.Known) {
            TSearchRequest request = PositionRequest(states, i);
            request.Nodes = nodes;
            TSearchLine best;
            const TSearchResult result = FRunner->Run(request, [&](const TIterationReport& report) {
                // Each report replaces the one before, leaving the first line of the last report
                // that had lines.
                if (!report.Lines.empty()) best = report.Lines.front();
            });
            // Leaves before Known is set, so a half-searched position is searched afresh next
            // time.
            if (result.Why == TSearchEnd::Stopped) {
                stopped = true;
                break;
            }
            p.Known = true;
            p.Final = result.Why == TSearchEnd::NoMove;
            // Without a legal move, a negative result means mated and is stored as -MateScore;
            // otherwise it is stalemate, stored as 0.
            p.Score = {p.Final ? (result.Score < 0 ? -MateScore : 0) : result.Score};
            p.Line.clear();
            for (EngineMove m : best.Moves)
                p.Line.push_back(MoveOfEngine(m));
            // When no report carried a line, the result's own move still gives a line of one move.
            if (p.Line.empty() && !p.Final) p.Line.push_back(MoveOfEngine(result.Move));
            p.LineSan = SanOfLine(states[size_t(i)], p.Line);
            p.Line.resize(p.LineSan.size());
        }
        if (progress) progress(i + 1, total);
    }
    // Reset so that the next Review can run. The moves are judged even after a stop, from the
    // positions known so far.
    FStopped = false;
    JudgeMoves(review);
    return !stopped;
}
