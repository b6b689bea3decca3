#pragma once
// The review of a game: every position searched by the strong search at a
// fixed effort, each move judged by how far it lowered its player's chance
// to win, the better move and its line for the moves that lost, and a
// summary per side. The positions' scores may also come from a file's
// evaluations (PgnReview.h), without a search. No Qt: the window's worker,
// varnock-annotate and the tests share it.

#include "GameRecord.h"
#include "MoveJudgement.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TSearchRunner;

struct TReviewedPosition {
    bool Known = false; // searched, or read from the file
    TScore Score;       // for the side to move
    bool WhiteToMove = true;
    bool Final = false; // no legal move: mated or stalemated
    // The search's line from here (none when read from a file or Final).
    std::vector<TMove> Line;
    std::vector<std::string> LineSan;
    // White's score, for the graph and the file.
    TScore WhiteScore() const { return WhiteToMove ? Score : Score.Negated(); }
};

struct TReviewedMove {
    TMove Move;
    std::string San;
    bool Judged = false; // both positions around it are known
    TMoveJudgement Judgement;
    // A move that lost (not Good) and was not the search's own: the
    // search's line from the position before it (its first move the better
    // one). Empty otherwise.
    std::vector<TMove> Better;
    std::vector<std::string> BetterSan;
};

struct TSideSummary {
    int Moves = 0; // judged
    int Inaccuracies = 0;
    int Mistakes = 0;
    int Blunders = 0;
    double AverageLoss = 0; // centipawns per judged move
};

struct TGameReview {
    TGameState Start;
    // One per position: the start, then after each move.
    std::vector<TReviewedPosition> Positions;
    std::vector<TReviewedMove> Moves;
    bool Complete = false; // every position known

    TSideSummary Summary(bool white) const;
};

// The positions and moves of a game, none known yet; false with the reason
// when a move is not legal.
bool PrepareReview(const TGameState& start, const std::vector<TMove>& moves, TGameReview& review,
                   std::string& error);
// Judges every move whose positions are known, and fills the better lines.
void JudgeMoves(TGameReview& review);

// The effort per position: the strong search's nodes. The default reviews a
// game of 40 moves in well under a minute on one core.
inline constexpr uint64_t DefaultReviewNodes = 500'000;

class TGameReviewer {
public:
    // (positions done, positions in all); after every position.
    using TProgress = std::function<void(int done, int total)>;

    TGameReviewer();
    ~TGameReviewer();
    TGameReviewer(const TGameReviewer&) = delete;
    TGameReviewer& operator=(const TGameReviewer&) = delete;

    // Searches every position of a prepared review not yet known, then
    // judges the moves. False when Stop ended it (the positions done stay).
    bool Review(TGameReview& review, uint64_t nodes, const TProgress& progress = nullptr);
    // Any thread: the running review ends at once, and one about to start
    // does not begin.
    void Stop();

private:
    std::unique_ptr<TSearchRunner> FRunner;
    std::atomic<bool> FStopped{false};
};
