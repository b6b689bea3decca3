#include "GameReview.h"

#include "EngineFen.h"
#include "Fen.h"
#include "San.h"
#include "SearchRunner.h"

namespace {

TMove MoveOfEngine(EngineMove m) {
    const std::string text = MoveText(m);
    TMove move;
    if (text.size() < 4) return move;
    move.From = ParseSquare(text.substr(0, 2));
    move.To = ParseSquare(text.substr(2, 2));
    if (text.size() > 4) move.Promotion = text[4];
    return move;
}

// The SAN of a line played from a state; it ends at a move the rules refuse.
std::vector<std::string> SanOfLine(const TGameState& from, const std::vector<TMove>& line) {
    TNotationBoard board;
    board.RestoreGameState(from);
    std::vector<std::string> out;
    for (const TMove& m : line) {
        const std::string san = board.San(m);
        if (san.empty() || !board.Play(m)) break;
        out.push_back(san);
    }
    return out;
}

// The state before each position: the start, then after every move.
std::vector<TGameState> StatesOf(const TGameReview& review) {
    std::vector<TGameState> states;
    states.reserve(review.Moves.size() + 1);
    TNotationBoard board;
    board.RestoreGameState(review.Start);
    states.push_back(CaptureGameState(board));
    for (const TReviewedMove& m : review.Moves) {
        board.Play(m.Move);
        states.push_back(CaptureGameState(board));
    }
    return states;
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
        mover = !mover;
    }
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
    review.Positions.push_back(position());
    for (size_t i = 0; i < moves.size(); ++i) {
        TReviewedMove m;
        m.Move = moves[i];
        m.San = board.San(moves[i]);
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
        m.Judgement = m.Judged ? JudgeMove(before.Score, after.Score) : TMoveJudgement{};
        m.Better.clear();
        m.BetterSan.clear();
        // The search's own move lost nothing: its drop is the search's noise.
        if (m.Judged && !before.Line.empty() && before.Line.front() == m.Move)
            m.Judgement = TMoveJudgement{};
        if (m.Judgement.Class != TMoveClass::Good && !before.Line.empty()) {
            m.Better = before.Line;
            m.BetterSan =
                before.LineSan.empty() ? SanOfLine(states[i], before.Line) : before.LineSan;
        }
    }
}

TGameReviewer::TGameReviewer() : FRunner(std::make_unique<TSearchRunner>()) {}

TGameReviewer::~TGameReviewer() = default;

void TGameReviewer::Stop() {
    FStopped = true;
    FRunner->Stop();
}

bool TGameReviewer::Review(TGameReview& review, uint64_t nodes, const TProgress& progress) {
    FRunner->ClearStop();
    const std::vector<TGameState> states = StatesOf(review);
    std::vector<TEnginePosition> jobs;
    for (const TGameState& s : states) {
        TNotationBoard board;
        board.RestoreGameState(s);
        jobs.push_back(EnginePositionOf(FenStateOf(board)));
    }
    const int total = int(review.Positions.size());
    bool stopped = false;
    TGamePositions game;
    for (int i = 0; i < total && !stopped; ++i) {
        TReviewedPosition& p = review.Positions[size_t(i)];
        // The game up to this position, its clock that of the first.
        if (i == 0)
            game = TGamePositions(jobs[0], states[0].HalfmoveClock);
        else
            game.MovedTo(jobs[size_t(i)]);
        if (FStopped) {
            stopped = true;
            break;
        }
        if (!p.Known) {
            TSearchRequest request;
            request.Game = game;
            request.Strong = true;
            request.Nodes = nodes;
            TSearchLine best;
            const TSearchResult result = FRunner->Run(request, [&](const TIterationReport& report) {
                if (!report.Lines.empty()) best = report.Lines.front();
            });
            if (result.Why == TSearchEnd::Stopped) {
                stopped = true;
                break;
            }
            p.Known = true;
            p.Final = result.Why == TSearchEnd::NoMove;
            p.Score = {p.Final ? (result.Score < 0 ? -MateScore : 0) : result.Score};
            p.Line.clear();
            for (EngineMove m : best.Moves)
                p.Line.push_back(MoveOfEngine(m));
            if (p.Line.empty() && !p.Final) p.Line.push_back(MoveOfEngine(result.Move));
            p.LineSan = SanOfLine(states[size_t(i)], p.Line);
            p.Line.resize(p.LineSan.size());
        }
        if (progress) progress(i + 1, total);
    }
    FStopped = false;
    JudgeMoves(review);
    return !stopped;
}
