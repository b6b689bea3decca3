// The move list and the walk through the game on the bare rules: the moves in
// standard notation, earlier positions shown without touching the game, and
// play from one of them only after the later moves may be dropped.
#include "GameEvents.h"
#include "GameModel.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

Square Sq(std::string_view name) {
    return TChessRules::SquareOf(name[0] - 'a' + 1, name[1] - '0');
}

class GameWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ConnectGameEvents(board, game);
        game.OnMovesChanged = [this] { ++Changes; };
        game.OnConfirmDrop = [this](int later) {
            Asked.push_back(later);
            return Answer;
        };
    }
    void Play(const std::string& moves) {
        std::istringstream in(moves);
        for (std::string m; in >> m;)
            ASSERT_TRUE(board.MakeMove(Sq(m.substr(0, 2)), Sq(m.substr(2, 2)))) << m;
    }

    TRulesBoard board;
    TGameBoardOf<TRulesBoard> adapter{board};
    TGameModel game{adapter};
    int Changes = 0;
    std::vector<int> Asked;
    bool Answer = false;
};

TEST_F(GameWalkTest, TheMoveListIsNumberedSanWithChecksMatesAndTheResult) {
    struct Case {
        const char* Name;
        const char* Fen; // nullptr: the start position
        const char* Moves;
        const char* Text;
    };
    const Case cases[] = {
        {"opening", nullptr, "e2e4 e7e5 g1f3", "1. e4 e5\n2. Nf3\n"},
        {"mate", nullptr, "f2f3 e7e5 g2g4 d8h4", "1. f3 e5\n2. g4 Qh4#\n0-1\n"},
        {"check and castling", "k6r/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1 h8g8", "1. O-O Rg8+\n"},
        {"Black first", "4k3/8/8/8/8/8/4P3/4K3 b - - 0 7", "e8d7 e2e4", "7... Kd7\n8. e4\n"},
        {"promotion", "8/4P3/8/8/8/8/k7/4K3 w - - 0 1", "e7e8", "1. e8=Q\n"},
        {"stalemate", "7k/4Q3/6K1/8/8/8/8/8 w - - 0 1", "e7f7", "1. Qf7\n1/2-1/2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Fen)
            ASSERT_TRUE(game.SetUpFen(c.Fen));
        else
            game.NewGame();
        Play(c.Moves);
        EXPECT_EQ(game.MoveList().Text(), c.Text);
    }
    // The stalemate above: its move is listed and the game is drawn.
    EXPECT_EQ(game.MoveList().Result(), "1/2-1/2");
}

TEST_F(GameWalkTest, RowsAndColumnsFindEachMove) {
    ASSERT_TRUE(game.SetUpFen("4k3/8/8/8/8/8/4P3/4K3 b - - 0 7"));
    Play("e8d7 e2e4 d7d6");
    const TMoveList list = game.MoveList();
    EXPECT_EQ(list.Rows(), 2);
    EXPECT_EQ(list.PlyAt(0, 0), -1); // White had no move on the first row
    EXPECT_EQ(list.PlyAt(0, 1), 0);
    EXPECT_EQ(list.PlyAt(1, 0), 1);
    EXPECT_EQ(list.PlyAt(1, 1), 2);
    for (int ply = 0; ply < list.Plies(); ++ply)
        EXPECT_EQ(list.PlyAt(list.RowOf(ply), list.ColumnOf(ply)), ply);
}

TEST_F(GameWalkTest, WalkingShowsEarlierPositionsAndLeavesTheGameAlone) {
    Play("e2e4 e7e5 g1f3 b8c6");
    const std::string live = board.Position();
    EXPECT_FALSE(game.LookingBack());
    EXPECT_EQ(game.ShownPly(), 4);

    game.ShowBack();
    EXPECT_TRUE(game.LookingBack());
    EXPECT_EQ(game.ShownPly(), 3);
    // After 2. Nf3: the knight on f3, Black's knight still home.
    EXPECT_EQ(game.ShownPosition()[Ord(Sq("f3")) - 1], 'N');
    EXPECT_EQ(game.ShownPosition()[Ord(Sq("b8")) - 1], 'n');
    EXPECT_EQ(game.ShownMove(), (TMove{Sq("g1"), Sq("f3"), 0}));

    game.ShowFirst();
    EXPECT_EQ(game.ShownPly(), 0);
    EXPECT_EQ(game.ShownPosition(), StartPosition);
    EXPECT_EQ(game.ShownMove(), TMove{});
    game.ShowBack(); // nothing before the start
    EXPECT_EQ(game.ShownPly(), 0);

    game.ShowPly(2);
    game.ShowForward();
    EXPECT_EQ(game.ShownPly(), 3);
    // The game itself never moved.
    EXPECT_EQ(board.Position(), live);
    EXPECT_EQ(game.Plies(), 4);

    game.ShowLast();
    EXPECT_FALSE(game.LookingBack());
    EXPECT_EQ(game.ShownPosition(), live);
    game.ShowForward(); // nothing after the game's own position
    EXPECT_FALSE(game.LookingBack());
    EXPECT_GT(Changes, 0);
}

TEST_F(GameWalkTest, ANewMoveOrATakeBackReturnsToTheGame) {
    Play("e2e4 e7e5 g1f3");
    game.ShowPly(1);
    game.TakeBack();
    EXPECT_FALSE(game.LookingBack());
    EXPECT_EQ(game.Plies(), 2);
    game.ShowPly(0);
    game.NewGame();
    EXPECT_FALSE(game.LookingBack());
    EXPECT_EQ(game.Plies(), 0);
}

TEST_F(GameWalkTest, PlayingFromAnEarlierPositionDropsLaterMovesOnlyOnceConfirmed) {
    Play("e2e4 e7e5 g1f3 b8c6");
    const std::string live = board.Position();
    game.ShowPly(2);

    Answer = false;
    EXPECT_FALSE(game.PlayFromShown());
    EXPECT_EQ(Asked, std::vector<int>{2});
    EXPECT_EQ(game.Plies(), 4);
    EXPECT_EQ(board.Position(), live);
    EXPECT_TRUE(game.LookingBack());

    // With no one to ask, nothing is dropped either.
    game.OnConfirmDrop = nullptr;
    EXPECT_FALSE(game.PlayFromShown());
    EXPECT_EQ(game.Plies(), 4);

    game.OnConfirmDrop = [this](int later) {
        Asked.push_back(later);
        return true;
    };
    EXPECT_TRUE(game.PlayFromShown());
    EXPECT_EQ(game.Plies(), 2);
    EXPECT_FALSE(game.LookingBack());
    EXPECT_EQ(board.Position(), game.ShownPosition());
    EXPECT_EQ(game.Log().size(), 2);
    // Play goes on from there; the dropped moves could have been replayed.
    Play("b1c3");
    EXPECT_EQ(game.MoveList().Text(), "1. e4 e5\n2. Nc3\n");

    // At the game's own position nothing is asked.
    Asked.clear();
    EXPECT_TRUE(game.PlayFromShown());
    EXPECT_TRUE(Asked.empty());
}

TEST_F(GameWalkTest, DroppedMovesCanBeReplayed) {
    Play("e2e4 e7e5 g1f3 b8c6");
    const std::string live = board.Position();
    game.ShowPly(1);
    Answer = true;
    ASSERT_TRUE(game.PlayFromShown());
    EXPECT_EQ(game.Plies(), 1);
    while (!game.TakenBack().empty())
        game.ReplayMove();
    EXPECT_EQ(board.Position(), live);
    EXPECT_EQ(game.Plies(), 4);
}

} // namespace
