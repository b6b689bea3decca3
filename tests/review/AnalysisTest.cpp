// A position searched on a worker of its own, as the hint and the analysis
// panel use it: lines reported live and at the end, several lines apart,
// scores from White's side, numbered SAN; a stopped search reports nothing
// more, and a new one replaces it.

#include "AnalysisLines.h"
#include "EngineFen.h"
#include "EngineTypes.h"
#include "Fen.h"
#include "GameOfSan.h"
#include "PositionRequest.h"
#include "PositionSearch.h"
#include "PostedCalls.h"
#include "San.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::vector<TGameState> StatesOfFen(const std::string& fen, const std::vector<std::string>& sans) {
    TGameState start;
    std::vector<TMove> moves;
    GameOfSan(fen, sans, start, moves);
    return GameStates(start, moves);
}

TEST(AnalysisLines, ScoresReadFromWhitesSideWithMatesAsMoves) {
    EXPECT_EQ(ScoreText({35}), "+0.35");
    EXPECT_EQ(ScoreText({-120}), "-1.20");
    EXPECT_EQ(ScoreText({0}), "0.00");
    EXPECT_EQ(ScoreText({MateScore - 5}), "M3");
    EXPECT_EQ(ScoreText({-MateScore + 6}), "-M3");
}

TEST(AnalysisLines, LinesAreNumberedFromTheSideToMove) {
    EXPECT_EQ(NumberedLine(12, true, {"e4", "e5", "Nf3"}), "12. e4 e5 13. Nf3");
    EXPECT_EQ(NumberedLine(12, false, {"e5", "Nf3", "Nc6"}), "12... e5 13. Nf3 Nc6");
    EXPECT_EQ(NumberedLine(1, true, {}), "");
}

TEST(AnalysisLines, AnIterationsLinesBecomeWhitesScoresAndSan) {
    // Black to move after 1. e4: the engine's score is Black's.
    const std::vector<TGameState> states = StatesOfFen(StartFen, {"e4"});
    TIterationReport report;
    report.Depth = 7;
    TSearchLine line;
    line.Score = -40;
    line.Moves = {EngineMove{12, 28, 0}, EngineMove{62, 45, 0}}; // e7e5 g1f3
    report.Lines = {line};
    const TAnalysisView view = AnalysisOf(states.back(), report);
    ASSERT_EQ(view.Lines.size(), 1u);
    EXPECT_EQ(view.Depth, 7);
    EXPECT_EQ(ScoreText(view.Lines[0].White), "+0.40");
    EXPECT_EQ(view.Lines[0].San, (std::vector<std::string>{"e5", "Nf3"}));
}

TEST(PositionRequest, CarriesTheGamesPositionsSinceTheLastPawnMove) {
    const std::vector<TGameState> states =
        StatesOfFen(StartFen, {"e4", "e5", "Nf3", "Nc6", "Ng1", "Nb8"});
    const TSearchRequest request = PositionRequest(states, 6);
    EXPECT_TRUE(request.Strong);
    EXPECT_EQ(request.Game.Halfmoves(), 4);
    ASSERT_EQ(request.Game.Earlier().size(), 4u);
    // The position after 2... Nc6 is the fourth before the last.
    EXPECT_EQ(std::string(request.Game.Earlier()[0].Board.data() + 1, 64),
              std::string(EnginePositionOfState(states[2]).Board.data() + 1, 64));
}

TEST(PositionSearch, ReportsLinesLiveAndTheBestAtTheEnd) {
    TPostedCalls owner;
    TPositionSearch search(owner.Post());
    int live = 0;
    bool done = false;
    TAnalysisView last;
    search.OnLines = [&](const TAnalysisView&) { ++live; };
    search.OnDone = [&](const TAnalysisView& view) {
        done = true;
        last = view;
    };
    // White mates in one: Qh5xf7.
    const std::vector<TGameState> states =
        StatesOfFen("r1bqkbnr/pppp1ppp/2n5/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4", {});
    TPositionSearch::TSettings settings;
    settings.Lines = 3;
    settings.MoveTime = 300;
    search.Start(states, 0, settings);
    ASSERT_TRUE(owner.RunUntil([&] { return done; }));
    EXPECT_GT(live, 0);
    EXPECT_FALSE(search.Searching());
    ASSERT_EQ(last.Lines.size(), 3u);
    EXPECT_EQ(last.Lines[0].San.front(), "Qxf7#");
    EXPECT_EQ(ScoreText(last.Lines[0].White), "M1");
    // The lines start with different moves.
    EXPECT_NE(last.Lines[1].Moves.front(), last.Lines[0].Moves.front());
    EXPECT_NE(last.Lines[2].Moves.front(), last.Lines[1].Moves.front());
}

TEST(PositionSearch, AStoppedSearchReportsNothingMoreAndANewOneReplacesIt) {
    TPostedCalls owner;
    TPositionSearch search(owner.Post());
    std::vector<int> plies; // of every report that came
    bool done = false;
    search.OnLines = [&](const TAnalysisView&) { plies.push_back(search.Ply()); };
    search.OnDone = [&](const TAnalysisView&) { done = true; };
    const std::vector<TGameState> states = StatesOfFen(StartFen, {"e4", "c5"});
    TPositionSearch::TSettings settings;
    settings.MoveTime = 60000;
    search.Start(states, 1, settings);
    ASSERT_TRUE(owner.RunUntil([&] { return !plies.empty(); }));
    search.Stop();
    EXPECT_FALSE(search.Searching());
    const size_t before = plies.size();
    // The worker may still have posted lines of the stopped search: they are dropped.
    settings.MoveTime = 100;
    search.Start(states, 2, settings);
    ASSERT_TRUE(owner.RunUntil([&] { return done; }));
    for (size_t i = before; i < plies.size(); ++i)
        EXPECT_EQ(plies[i], 2);
    EXPECT_GT(plies.size(), before) << "the new search reported";
}

} // namespace
