// The coach's two pictures: the evaluation bar splits where White's chance
// to win stands, and the graph puts each position's point where its chance
// says, White up, a click choosing the nearest position.
#include "EngineTypes.h"
#include "EvalBar.h"
#include "EvalGraph.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(EvalBar, WhitesPartIsWhitesChanceToWin) {
    TEvalBar bar;
    EXPECT_FALSE(bar.HasScore());
    const struct {
        int32_t Score;
        double Share;
    } cases[] = {{0, 0.5},
                 {300, WinChance({300}) / 100},
                 {-300, WinChance({-300}) / 100},
                 {MateScore - 3, 1.0},
                 {-MateScore + 4, 0.0}};
    for (const auto& c : cases) {
        bar.SetScore({c.Score});
        EXPECT_TRUE(bar.HasScore());
        EXPECT_DOUBLE_EQ(bar.WhiteShare(), c.Share) << c.Score;
    }
    EXPECT_GT(WinChance({300}), 70.0);
    bar.Clear();
    EXPECT_FALSE(bar.HasScore());
}

TEST(EvalGraph, PointsStandByTheChanceAndAClickChoosesTheNearestPosition) {
    TEvalGraph graph;
    graph.resize(170, 70);
    graph.SetChances({50, 90, 10, -1, 50});
    ASSERT_EQ(graph.Positions(), 5);
    // White up: a better chance is higher on the picture; one not known is even.
    EXPECT_LT(graph.PointOf(1).y(), graph.PointOf(0).y());
    EXPECT_GT(graph.PointOf(2).y(), graph.PointOf(0).y());
    EXPECT_DOUBLE_EQ(graph.PointOf(3).y(), graph.PointOf(0).y());
    // From the left edge to the right one, in the order of the game.
    for (int i = 1; i < 5; ++i)
        EXPECT_GT(graph.PointOf(i).x(), graph.PointOf(i - 1).x());
    int chosen = -1;
    graph.OnPosition = [&](int position) { chosen = position; };
    for (int i = 0; i < 5; ++i) {
        const QPoint near = graph.PointOf(i).toPoint() + QPoint(i == 4 ? -3 : 3, 0);
        QTest::mouseClick(&graph, Qt::LeftButton, {}, QPoint(near.x(), 5));
        EXPECT_EQ(chosen, i);
    }
}

} // namespace
