#include "PgnIndexJob.h"

#include <QMetaObject>

TPgnIndexJob::TPgnIndexJob(QObject* context, std::string fileName, TProgress progress,
                           TFinished finished) {
    FThread = std::thread([context, fileName = std::move(fileName), progress = std::move(progress),
                           finished = std::move(finished), cancel = FCancel, alive = FAlive] {
        const auto post = [&](std::function<void()> call) {
            // The context outlives the job, whose end waits for this thread;
            // `alive` is looked at where it is written, on the context's thread.
            QMetaObject::invokeMethod(
                context,
                [alive, call = std::move(call)] {
                    if (*alive) call();
                },
                Qt::QueuedConnection);
        };
        uint64_t shown = ~uint64_t(0);
        const auto onProgress = [&](uint64_t done, uint64_t total) {
            const uint64_t hundredth = total ? done * 100 / total : 0;
            if (hundredth != shown && progress) {
                shown = hundredth;
                post([progress, done, total] { progress(done, total); });
            }
            return !cancel->load();
        };
        auto index = std::make_shared<TPgnIndex>();
        std::string error;
        const TPgnIndexResult result = IndexPgnFile(fileName, *index, error, onProgress);
        if (finished) post([finished, result, index, error] { finished(result, index, error); });
    });
}

TPgnIndexJob::~TPgnIndexJob() {
    *FAlive = false;
    Cancel();
    if (FThread.joinable()) FThread.join();
}
