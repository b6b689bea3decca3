// The evaluation tuner: which positions of a game it learns from, that the
// fit moves a weight the results call for and keeps only what games it did
// not see confirm, and the weights' text form.

#include "TuneData.h"
#include "TuneFit.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// 1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Bxc6 dxc6 5. Nxe5 Qd4 6. Nf3 Qxe4+ 7. Kf1 ...
const char* const GameText = R"pgn([Event "varnock-match"]
[White "a"]
[Black "b"]
[Result "0-1"]
[Termination "checkmate"]

1. e2e4 e7e5 2. g1f3 b8c6 3. f1b5 a7a6 4. b5c6 d7c6 5. f3e5 {[%clk 0:00:59.1]} d8d4
{[%clk 0:00:58.0]} 6. e5f3 {a comment of
two lines} d4e4 7. e1f1 c8h3 0-1

[Event "varnock-match"]
[Result "1-0"]
[Termination "black lost on time (5 ms of 3)"]

1. e2e4 e7e5 1-0

[Event "varnock-match"]
[Result "1/2-1/2"]
[Termination "stalemate"]

1. e2e4 e7e4 1/2-1/2

)pgn";

TEST(Tune, QuietPositionsOfFinishedGamesCarryTheirResult) {
    std::istringstream pgn(GameText);
    std::vector<TLabelledPosition> positions;
    int skipped = 0;
    TGameFilter filter;
    filter.SkipPlies = 0;
    EXPECT_EQ(ReadLabelledGames(pgn, filter, positions, skipped), 1);
    // The game lost on time and the one that does not replay are left out;
    // comments (the runner's clocks) are not moves.
    EXPECT_EQ(skipped, 2);

    // Of the 14 positions before a move, those before the captures (b5c6,
    // d7c6, f3e5, d4e4) and the one in check (before e1f1) are left out.
    std::vector<std::string> fens;
    for (const TLabelledPosition& p : positions) {
        EXPECT_EQ(p.Result, 0.0);
        fens.push_back(FenOf(p.Position));
    }
    ASSERT_EQ(fens.size(), 9u);
    EXPECT_EQ(fens.front(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    for (const std::string& fen : fens) {
        EXPECT_NE(fen, "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 1")
            << "the position before Bxc6 is not quiet";
    }
    EXPECT_EQ(fens.back(), "r1b1kbnr/1pp2ppp/p1p5/8/4q3/5N2/PPPP1PPP/RNBQ1K1R b kq - 0 1");

    // The positions file reads back as written.
    std::stringstream file;
    WritePositions(file, positions);
    std::vector<TLabelledPosition> again;
    std::string error;
    ASSERT_TRUE(ReadPositions(file, again, error)) << error;
    ASSERT_EQ(again.size(), positions.size());
    EXPECT_EQ(FenOf(again[4].Position), FenOf(positions[4].Position));

    std::istringstream bad("8/8/8/8/8/8/8/8 w - - 0 1;1\n");
    EXPECT_FALSE(ReadPositions(bad, again, error));
    EXPECT_EQ(error.rfind("line 1:", 0), 0u) << error;
    // A referee's expected score reads as it stands; beyond 0 to 1 nothing does.
    std::istringstream expected(std::string(StartFen) + ";0.5625\n");
    again.clear();
    ASSERT_TRUE(ReadPositions(expected, again, error)) << error;
    EXPECT_EQ(again.at(0).Result, 0.5625);
    std::istringstream beyond(std::string(StartFen) + ";0.5\n" + StartFen + ";1.5\n");
    EXPECT_FALSE(ReadPositions(beyond, again, error));
    EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
}

TEST(Tune, TheFitRaisesAWeightTheResultsCallFor) {
    // A knight more wins, equal material draws; the fit starts from a knight
    // worth nothing.
    const char* const wins[] = {
        "4k3/pppp4/8/8/8/8/PPPP4/1N2K3 w - - 0 1", "4k3/pppp4/8/8/8/5N2/PPPP4/4K3 b - - 0 1",
        "4k3/1ppp4/p7/8/3N4/8/PPPP4/4K3 w - - 0 1", "3k4/pppp4/8/2N5/8/8/PPPP4/4K3 b - - 0 1"};
    const char* const draws[] = {
        "4k3/pppp4/8/8/8/8/PPPP4/4K3 w - - 0 1", "4k3/pppp4/8/8/8/8/PPPP4/4K3 b - - 0 1",
        "3k4/1ppp4/p7/8/8/8/PPPP4/4K3 w - - 0 1", "4k3/pppp4/8/8/8/P7/1PPP4/3K4 b - - 0 1"};
    std::vector<TLabelledPosition> positions;
    std::string error;
    for (const char* fen : wins) {
        positions.push_back({});
        ASSERT_TRUE(ReadPlayableFen(fen, positions.back().Position, error)) << fen;
        positions.back().Result = 1.0;
    }
    for (const char* fen : draws) {
        positions.push_back({});
        ASSERT_TRUE(ReadPlayableFen(fen, positions.back().Position, error)) << fen;
    }
    TStrongWeights start;
    start.Material[1] = {0, 0};
    start.KnightCentre = {0, 0};
    const TEvaluationFit fit(positions, 1);
    const double k = 1.0;
    TFitOptions options;
    options.Steps = {16};
    options.MaxSweeps = 20;
    const TStrongWeights tuned = fit.Tune(start, k, options, [](const std::string&) {});
    EXPECT_LT(fit.Error(tuned, k), fit.Error(start, k) / 2);
    EXPECT_GE(tuned.Material[1].Mg + tuned.Material[1].Eg, 160);
    // Games the fit does not see decide what is kept: where they say a knight
    // more only draws, the knight keeps its worth of nothing.
    std::vector<TLabelledPosition> contrary = positions;
    for (TLabelledPosition& p : contrary)
        p.Result = 0.5;
    const TEvaluationFit check(contrary, 1);
    const TStrongWeights kept = fit.Tune(
        start, k, options, [](const std::string&) {}, &check);
    EXPECT_EQ(kept.Material[1].Mg + kept.Material[1].Eg, 0);
    EXPECT_LE(check.Error(kept, k), check.Error(start, k));

    // K is fitted where the error is least: either side of it is worse.
    const double best = fit.FitScale(TStrongWeights{});
    EXPECT_LE(fit.Error(TStrongWeights{}, best), fit.Error(TStrongWeights{}, best * 0.8));
    EXPECT_LE(fit.Error(TStrongWeights{}, best), fit.Error(TStrongWeights{}, best * 1.25));
}

TEST(Tune, WeightsTextReadsBackAndNamesWhatItCannotRead) {
    TStrongWeights changed;
    changed.Material[3].Eg = 555;
    changed.KingAttackCap = 321;
    changed.Passed[6] = {-7, 140};
    TStrongWeights read;
    std::string error;
    ASSERT_TRUE(ReadWeightsText(WeightsText(changed), read, error)) << error;
    EXPECT_EQ(WeightsText(read), WeightsText(changed));
    EXPECT_NE(WeightsText(read), WeightsText(TStrongWeights{}));

    EXPECT_FALSE(ReadWeightsText("Material.Rook.Eg 500\nQueenValue 900\n", read, error));
    EXPECT_EQ(error, "line 2: no weight is called QueenValue");
    EXPECT_FALSE(ReadWeightsText("Tempo.Mg x\n", read, error));
    EXPECT_EQ(error, "line 1: Tempo.Mg has no number");
}

} // namespace
