#pragma once
// The index of a PGN file made on a thread of its own, so that the windows
// answer while a big file is read: its progress and its end reach the thread
// that started it through the event loop of a context object. No widgets.

#include "PgnIndex.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class TPgnIndexJob {
public:
    // Bytes read and the file's size, now and then (at each new hundredth).
    using TProgress = std::function<void(uint64_t done, uint64_t total)>;
    // The end: Done with the whole index, Cancelled with the games so far,
    // Failed with the reason.
    using TFinished = std::function<void(TPgnIndexResult result, std::shared_ptr<TPgnIndex> index,
                                         const std::string& error)>;

    // Starts indexing at once. The callbacks run on context's thread, and
    // never once the job is gone; the context must outlive the job.
    TPgnIndexJob(QObject* context, std::string fileName, TProgress progress, TFinished finished);
    // Stops the indexing and waits for the thread (a piece of the file at most).
    ~TPgnIndexJob();
    TPgnIndexJob(const TPgnIndexJob&) = delete;
    TPgnIndexJob& operator=(const TPgnIndexJob&) = delete;

    // Asks the indexing to stop; Finished then comes with Cancelled.
    void Cancel() { FCancel->store(true); }

private:
    std::shared_ptr<std::atomic<bool>> FCancel = std::make_shared<std::atomic<bool>>(false);
    // Read and written on the context's thread only: false once the job is gone.
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
    std::thread FThread;
};
