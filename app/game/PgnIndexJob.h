#pragma once
// The index of a PGN file made on a thread of its own, so that the windows
// answer while a big file is read. The thread only writes what it found into
// a record under a lock; a timer of the starting thread reads it there, so
// progress and the end are reported on that thread. No widgets.

#include "PgnIndex.h"

#include <QObject>
#include <functional>
#include <memory>
#include <thread>

class QTimer;

class TPgnIndexJob {
public:
    // Bytes read and the file's size, now and then.
    using TProgress = std::function<void(uint64_t done, uint64_t total)>;
    // The end: Done with the whole index, Cancelled with the games so far,
    // Failed with the reason.
    using TFinished = std::function<void(TPgnIndexResult result, std::shared_ptr<TPgnIndex> index,
                                         const TError& error)>;

    // Starts indexing at once. The callbacks run on context's thread (the
    // thread that makes the job), never once the job is gone; the context
    // must outlive the job. The job may be ended from its own callbacks.
    TPgnIndexJob(QObject* context, std::string fileName, TProgress progress, TFinished finished);
    // Stops the indexing and waits for the thread (a piece of the file at most).
    ~TPgnIndexJob();
    TPgnIndexJob(const TPgnIndexJob&) = delete;
    TPgnIndexJob& operator=(const TPgnIndexJob&) = delete;

    // Asks the indexing to stop; Finished then comes with Cancelled.
    void Cancel();

private:
    struct TShared;
    void Poll();

    QObject* FContext;
    TProgress FProgress;
    TFinished FFinished;
    std::shared_ptr<TShared> FShared;
    // Read and written on the context's thread only: false once the job is gone.
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
    QTimer* FPoll;
    uint64_t FShownDone = ~uint64_t(0);
    std::thread FThread;
};
