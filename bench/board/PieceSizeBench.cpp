// The board's paint as its squares change size (a window dragged larger,
// full screen): the pieces cut for each new size from the shipped copies
// (the 120-pixel one enlarged above it, at once), and the set drawn from its
// paths for a size above 120 pixels once the size holds. "Steady" repaints
// at one size, the cost a move or a mark pays.

#include "ChessBrd.h"
#include "PieceArt.h"

#include <benchmark/benchmark.h>

namespace {

void Show(TChessBrd& board, int square) {
    board.resize(QSize(1, 1) * (8 * square + 2 * board.SizeOfBorder()));
}

// Each paint at a new square size: `square` and one pixel more, in turn.
// A board as the main window has it (pieces following the squares), shown
// and painted once at `square`.
struct TShownBoard {
    explicit TShownBoard(int square) {
        Board.SetAnimateMoves(false);
        Board.SetPieceDesignSquare(57);
        Show(Board, square);
        Board.show();
        Board.Repaint();
    }
    TChessBrd Board;
};

void BM_PaintAtANewSize(benchmark::State& state) {
    const int square = int(state.range(0));
    TShownBoard shown(square);
    TChessBrd& board = shown.Board;
    int step = 0;
    for (auto _ : state) {
        Show(board, square + (++step % 2));
        board.Repaint();
    }
    state.counters["piece"] = board.PieceSize();
}

// The set drawn for cells of that many pixels, once a size has held.
void BM_DrawSet(benchmark::State& state) {
    const int cell = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderPieceSet(cell));
}

void BM_PaintSteady(benchmark::State& state) {
    TShownBoard shown(int(state.range(0)));
    TChessBrd& board = shown.Board;
    for (auto _ : state)
        board.Repaint();
    state.counters["piece"] = board.PieceSize();
}

} // namespace

// 57: the design's square (40-pixel pieces); 150: 105-pixel pieces from the
// 120-pixel copy; 180, 240, 300: 126, 168 and 211 pixels, drawn.
BENCHMARK(BM_PaintAtANewSize)
    ->Arg(57)
    ->Arg(150)
    ->Arg(180)
    ->Arg(240)
    ->Arg(299)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSet)->Arg(126)->Arg(168)->Arg(211)->Arg(422)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintSteady)->Arg(57)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond);
