// What a move costs the main window as the game grows: a game of 0, 500 or
// 2,000 plies is set up as a loaded one is (its narration two lines a
// ply), then the user's move and the computer's answer at depth 1 are timed,
// from the move to the answer on the board: the search, the rules, the game
// model, the narration, the move list and the status line.
// Without slides, whose time does not depend on the game. The time should
// not grow with the plies.
//
//   app_bench [--benchmark_filter=MoveCost/2000]   (QT_QPA_PLATFORM=offscreen)

#include "GameRecord.h"
#include "LongGame.h"
#include "San.h"
#include "TfrmMainProbe.h"
#include "uMSG.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

namespace {

Square SquareOf(const std::string& name) {
    return TChessRules::SquareOf(name[0] - 'a' + 1, name[1] - '0');
}

void BM_MoveCost(benchmark::State& state) {
    const int plies = int(state.range(0));
    QTemporaryDir home;
    auto w = std::make_unique<TfrmMainProbe>();
    w->ExecutablePath = home.filePath("varnock");
    w->UserConfigFolder = home.filePath("config");
    w->UserDataFolder = home.filePath("data");
    w->OnMessageShowing = [](TfrmMSG& m) {
        QMetaObject::invokeMethod(
            &m, [&m] { m.accept(); }, Qt::QueuedConnection);
    };
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) {
        state.SkipWithError("the window was not shown");
        return;
    }
    TChessBrd& board = *w->sysChess;
    board.SetComputerPlaysBlack(false);
    board.SetComputerPlaysWhite(false);
    board.SetAnimateMoves(false);
    board.SetSearchDepth(1);

    std::vector<TMove> moves;
    for (const std::string& m : MakeLongGame(11, plies))
        moves.push_back(
            {SquareOf(m.substr(0, 2)), SquareOf(m.substr(2, 2)), m.size() > 4 ? m[4] : char(0)});
    // The long game on the board, with its narration, the computer resting;
    // again whenever the game has ended.
    const auto setUp = [&] {
        board.SetComputerPlaysBlack(false);
        w->Game().NewGame();
        TLogLines& log = w->GameLog;
        for (int i = 0; i < plies; ++i)
            log << QString("Move %1 of the game").arg(i + 1) << QString("A second line");
        const bool played = TGameModelProbe::PlayLoaded(w->Game(), moves);
        // The user plays White (a seeded choice among the legal moves, never
        // a promotion, which would open the chooser), the computer Black.
        board.SetComputerPlaysBlack(true);
        return played && w->Game().Plies() == plies && board.WhiteToMove();
    };
    if (!setUp()) {
        state.SkipWithError("the long game was not played");
        return;
    }
    std::mt19937 random(7);
    int setUps = 0;

    for (auto _ : state) {
        std::vector<TMove> legal;
        for (int attempt = 0; legal.empty() && attempt < 3; ++attempt) {
            TNotationBoard probe;
            TGameState now = CaptureGameState(board);
            now.HistoryLength = 0;
            probe.RestoreGameState(now);
            for (const TMove& m : probe.LegalMoves())
                if (m.Promotion == 0) legal.push_back(m);
            if (legal.empty() || w->Game().Status().Over()) {
                legal.clear();
                ++setUps;
                if (!setUp()) break;
            }
        }
        if (legal.empty()) {
            state.SkipWithError("no move to play");
            break;
        }
        const TMove move = legal[random() % legal.size()];
        const int before = w->Game().Plies();
        QElapsedTimer clock;
        clock.start();
        board.EnterMove(move.From, move.To);
        while (w->Game().Plies() < before + 2 && !w->Game().Status().Over() &&
               clock.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        if (w->Game().Plies() < before + 2 && !w->Game().Status().Over()) {
            state.SkipWithError("the computer gave no answer");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["set_ups"] = double(setUps);
    state.counters["plies_at_end"] = double(w->Game().Plies());
}

BENCHMARK(BM_MoveCost)
    ->Name("MoveCost")
    ->Arg(0)
    ->Arg(500)
    ->Arg(2000)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
