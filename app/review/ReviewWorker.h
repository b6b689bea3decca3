#pragma once
// TReviewWorker: a game's review (GameReview.h) run on a thread of its own,
// so that a window goes on answering: its progress after every position and
// the review at the end are handed to the owner through the call it gave. A
// cancel ends the review at once; what it had found comes back, incomplete.
// No Qt.

#include "GameReview.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

class TReviewWorker {
public:
    // Hands a call to the owner's thread, to be run there later.
    using TPostCall = std::function<void(std::function<void()> call)>;

    explicit TReviewWorker(TPostCall post);
    // Cancels a review under way and waits for its thread.
    ~TReviewWorker();
    TReviewWorker(const TReviewWorker&) = delete;
    TReviewWorker& operator=(const TReviewWorker&) = delete;

    // Reviews a prepared review at `nodes` a position; a review under way is
    // cancelled first and reports nothing more.
    void Start(const TGameReview& review, uint64_t nodes);
    // Any time: the review under way ends at once (OnFinished follows).
    void Cancel();
    // Started, and its end not yet reported.
    bool Running() const { return FRunning; }

    // The owner's thread.
    std::function<void(int done, int total)> OnProgress;
    // complete: every position was searched (false after Cancel).
    std::function<void(const TGameReview& review, bool complete)> OnFinished;

private:
    TPostCall FPost;
    std::unique_ptr<TGameReviewer> FReviewer;
    std::thread FThread;
    // The review under way; posts of an older one are dropped.
    std::shared_ptr<std::atomic<unsigned>> FGeneration;
    bool FRunning = false;

    void Join();
};
