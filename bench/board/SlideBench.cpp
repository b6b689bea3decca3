// The slide of a computer move (a knight's g8-f6 on the main window's
// 57-pixel squares, 173 steps) at the pauses the game uses. "Time" is the
// slide's duration, "CPU" what the main thread spent on it: with a pause the
// difference is time the thread slept.

#include "ChessBrd.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

class TSlideBoard : public TChessBrd {
public:
    using TChessBrd::AnimateMove;
};

void BM_KnightSlide(benchmark::State& state) {
    const int delay = int(state.range(0));
    QWidget window;
    window.resize(504, 504);
    auto* board = new TSlideBoard;
    board->setParent(&window);
    board->resize(504, 504);
    window.show();
    QApplication::processEvents();
    for (auto _ : state)
        board->AnimateMove(Square::G8, Square::F6, delay);
    state.counters["steps"] = 173;
    state.counters["CPU/step"] =
        benchmark::Counter(173.0 * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_KnightSlide)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);
