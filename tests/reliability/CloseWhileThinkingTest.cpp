// Closing the main window while the computer searches at depth 8: the window
// closes and is destroyed within a second, and the worker thread is gone.

#include "TfrmMainProbe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// CPU ticks used so far by each thread of this process.
std::map<long, long> ThreadTicks() {
    std::map<long, long> ticks;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // Fields after the command name (in parentheses): state is field 3,
        // utime field 14, stime field 15.
        std::istringstream rest(line.substr(line.rfind(')') + 2));
        std::string field;
        long utime = 0, stime = 0;
        for (int i = 3; i <= 15 && rest >> field; ++i) {
            if (i == 14) utime = std::stol(field);
            if (i == 15) stime = std::stol(field);
        }
        ticks[std::stol(entry.path().filename())] = utime + stime;
    }
    return ticks;
}

void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(CloseWhileThinking, EndsWithinASecondWithTheWorkerJoined) {
    auto* w = new TfrmMainProbe;
    w->show();
    RunFor(50);
    TChessBrd* board = w->sysChess;
    board->SetSearchDepth(8);
    board->SetComputerPlaysWhite(true);
    board->StartThinking();
    QElapsedTimer started;
    started.start();
    while (!board->Thinking() && started.elapsed() < 10000)
        RunFor(5);
    ASSERT_TRUE(board->Thinking());

    // The worker is the thread that burns the CPU while the search runs.
    const std::map<long, long> start = ThreadTicks();
    RunFor(400);
    ASSERT_TRUE(board->Thinking()) << "the depth-8 search ended too soon for this test";
    long worker = 0, most = -1;
    for (const auto& [tid, ticks] : ThreadTicks()) {
        const auto before = start.find(tid);
        const long used = ticks - (before == start.end() ? 0 : before->second);
        if (used > most) {
            most = used;
            worker = tid;
        }
    }
    ASSERT_NE(worker, 0);
    ASSERT_TRUE(std::filesystem::exists("/proc/self/task/" + std::to_string(worker)));

    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(w->close());
    delete w;
    QCoreApplication::processEvents();
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_FALSE(std::filesystem::exists("/proc/self/task/" + std::to_string(worker)))
        << "the worker thread still runs";
}

} // namespace
