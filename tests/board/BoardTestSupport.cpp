/*
 * Lets the board tests wait, measure CPU time and build piece sets in known colours. Both waits
 * spin a local event loop, so a board's timers and queued events are still handled meanwhile.
 */
#include "BoardTestSupport.h"

#include <QEventLoop>
#include <QPainter>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

void RunEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool WaitUntil(const std::function<bool()>& pred, int ms) {
    if (pred()) return true;
    ms = std::max(ms, 20000);
    QEventLoop loop;
    QTimer poll;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (pred()) loop.quit();
    });
    poll.start(2);
    loop.exec();
    // Asked once more, because the loop also ends on the timeout.
    return pred();
}

double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

QColor CellColor(int colour, int kind) {
    return QColor(40 * kind + 10, 100 * colour + 20, 77);
}

QImage MakePieceSet(int width, int height) {
    QImage set(width, height, QImage::Format_RGB32);
    set.fill(QColor(1, 2, 3));
    // Rows 0 and 2 hold the images, rows 1 and 3 their masks; a height of 200 gives cells of 50.
    const int p = height / 4;
    QPainter painter(&set);
    for (int colour = 0; colour < 2; ++colour)
        for (int kind = 0; kind < 6; ++kind) {
            painter.fillRect(kind * p, 2 * colour * p, p, p, CellColor(colour, kind));
            const QRect mask(kind * p, (2 * colour + 1) * p, p, p);
            painter.fillRect(mask, Qt::white);
            painter.fillRect(mask.x() + p / 4, mask.y() + p / 4, p / 2, p / 2, Qt::black);
        }
    return set;
}

bool TProbeBoard::Timer() const {
    // A timer running at another interval counts as not running.
    return FTimer->isActive() && FTimer->interval() == 500;
}
