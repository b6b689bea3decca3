/*
 * Runs IndexPgnFile on a worker thread and passes its progress and outcome to callbacks on the
 * context's thread. The two sides meet in one locked record: the worker writes byte counts and
 * finally the outcome, and reads the cancel flag there. A repeating timer drives Poll, which
 * copies the record, reports new progress and, once the worker has finished, stops the timer and
 * queues the final callback.
 */
#include "PgnIndexJob.h"

#include <QTimer>
#include <mutex>

namespace {

// How often the starting thread looks at what the indexing found.
constexpr int PollMilliseconds = 40;

} // namespace

// What the thread has found, under its lock.
struct TPgnIndexJob::TShared {
    std::mutex Lock;
    bool Cancel = false;
    uint64_t Done = 0;
    uint64_t Total = 0;
    // Set under the same lock as the three fields below, so whoever sees it true finds them
    // complete.
    bool Finished = false;
    TPgnIndexResult Result = TPgnIndexResult::Failed;
    std::shared_ptr<TPgnIndex> Index;
    TError Error;
};

TPgnIndexJob::TPgnIndexJob(QObject* context, std::string fileName, TProgress progress,
                           TFinished finished)
    : FContext(context), FProgress(std::move(progress)), FFinished(std::move(finished)),
      FShared(std::make_shared<TShared>()), FPoll(new QTimer(context)) {
    FPoll->setInterval(PollMilliseconds);
    QObject::connect(FPoll, &QTimer::timeout, context, [this] { Poll(); });
    FPoll->start();
    // Captures the shared record and not the job, so the thread touches no member of it.
    FThread = std::thread([shared = FShared, fileName = std::move(fileName)] {
        auto index = std::make_shared<TPgnIndex>();
        TError error;
        const TPgnIndexResult result =
            IndexPgnFile(fileName, *index, error, [&shared](uint64_t done, uint64_t total) {
                const std::lock_guard<std::mutex> hold(shared->Lock);
                shared->Done = done;
                shared->Total = total;
                // False asks the indexing to stop, so a cancel is noticed only at the next
                // progress report.
                return !shared->Cancel;
            });
        const std::lock_guard<std::mutex> hold(shared->Lock);
        shared->Finished = true;
        shared->Result = result;
        shared->Index = std::move(index);
        shared->Error = std::move(error);
    });
}

// Cancels before joining, or the wait would last for the rest of the file.
TPgnIndexJob::~TPgnIndexJob() {
    *FAlive = false;
    Cancel();
    if (FThread.joinable()) FThread.join();
    delete FPoll;
}

void TPgnIndexJob::Cancel() {
    const std::lock_guard<std::mutex> hold(FShared->Lock);
    FShared->Cancel = true;
}

void TPgnIndexJob::Poll() {
    uint64_t done = 0, total = 0;
    bool finished = false;
    TPgnIndexResult result = TPgnIndexResult::Failed;
    std::shared_ptr<TPgnIndex> index;
    TError error;
    {
        // Held only for the copying: a callback that calls Cancel takes this same lock and would
        // deadlock under it.
        const std::lock_guard<std::mutex> hold(FShared->Lock);
        done = FShared->Done;
        total = FShared->Total;
        finished = FShared->Finished;
        if (finished) {
            result = FShared->Result;
            index = std::move(FShared->Index);
            error = std::move(FShared->Error);
        }
    }
    // FShownDone starts at the largest value, so the first poll reports even zero bytes.
    if (done != FShownDone && FProgress) {
        FShownDone = done;
        FProgress(done, total);
        if (!*FAlive) return;
    }
    if (!finished) return;
    FPoll->stop();
    // Called apart from the timer's signal, so the job may be ended from it.
    QTimer::singleShot(0, FContext,
                       [alive = FAlive, call = FFinished, result, index, error = std::move(error)] {
                           if (*alive && call) call(result, index, error);
                       });
}
