/*
 * Runs a game review on its own thread and posts progress and the result to the owner. Each Start
 * takes a new generation number, and a posted call runs only if its number is still current when
 * the owner gets to it.
 */
#include "ReviewWorker.h"

TReviewWorker::TReviewWorker(TPostCall post)
    : FPost(std::move(post)), FGeneration(std::make_shared<std::atomic<unsigned>>(0)) {}

TReviewWorker::~TReviewWorker() {
    // Raised before the join, so calls still queued do nothing once this object is gone; the
    // counter is shared with them and outlives it.
    ++*FGeneration;
    Join();
}

void TReviewWorker::Join() {
    if (!FThread.joinable()) return;
    FReviewer->Stop();
    FThread.join();
}

void TReviewWorker::Start(const TGameReview& review, uint64_t nodes) {
    // The one before ends first: its posts are dropped by the generation.
    ++*FGeneration;
    Join();
    const unsigned generation = ++*FGeneration;
    FRunning = true;
    // A reviewer of its own: a stop meant for the one before never reaches it.
    FReviewer = std::make_unique<TGameReviewer>();
    // The thread works on its own copy of the review and a plain pointer to the reviewer, so
    // FReviewer may be replaced only after Join.
    FThread = std::thread(
        [this, reviewer = FReviewer.get(), review, nodes, generation, current = FGeneration] {
            TGameReview work = review;
            const auto post = [&](std::function<void()> call) {
                FPost([call = std::move(call), generation, current] {
                    if (*current == generation) call();
                });
            };
            const bool complete = reviewer->Review(work, nodes, [&](int done, int total) {
                post([this, done, total] {
                    if (OnProgress) OnProgress(done, total);
                });
            });
            post([this, work = std::move(work), complete] {
                FRunning = false;
                if (OnFinished) OnFinished(work, complete);
            });
        });
}

void TReviewWorker::Cancel() {
    // The generation stays as it is, so the incomplete review still reaches OnFinished.
    if (FReviewer) FReviewer->Stop();
}
