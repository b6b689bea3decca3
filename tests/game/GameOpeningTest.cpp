// The game's opening on the bare rules: named by position as the game goes
// and as it is walked through, kept once it leaves the named lines, written
// into PGN (a game's own tags kept), and a game started from an opening.
#include "GameEvents.h"
#include "GameModel.h"
#include "OpeningSearch.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

Square Sq(std::string_view name) {
    return TChessRules::SquareOf(name[0] - 'a' + 1, name[1] - '0');
}

class GameOpening : public ::testing::Test {
protected:
    void SetUp() override { ConnectGameEvents(board, game); }
    void Play(const std::string& moves) {
        std::istringstream in(moves);
        for (std::string m; in >> m;)
            ASSERT_TRUE(board.MakeMove(Sq(m.substr(0, 2)), Sq(m.substr(2, 2)))) << m;
    }
    QString Write(const char* name, const char* text) {
        QFile f(Dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return f.fileName();
    }
    std::string Saved() {
        game.SavePgn(Dir.filePath("saved.pgn"));
        QFile f(Dir.filePath("saved.pgn"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll().toStdString();
    }

    TRulesBoard board;
    TGameBoardOf<TRulesBoard> adapter{board};
    TGameModel game{adapter};
    QTemporaryDir Dir;
};

TEST_F(GameOpening, NamedAsTheGameGoesByPositionAndKeptAfterTheLines) {
    EXPECT_EQ(game.OpeningTitle(), "");
    Play("c2c4 e7e6 b1c3 g8f6");
    EXPECT_EQ(game.OpeningTitle(), "A17 English Opening: Anglo-Indian Defense, Hedgehog System");
    // Into the Nimzo-Indian by the English's order.
    Play("d2d4 f8b4");
    EXPECT_EQ(game.OpeningTitle(), "E20 Nimzo-Indian Defense");
    Play("h2h4 h7h5 a2a4");
    EXPECT_EQ(game.OpeningTitle(), "E20 Nimzo-Indian Defense");
    // Walking back shows the name of the position shown.
    game.ShowPly(2);
    EXPECT_EQ(game.OpeningTitle(), "A13 English Opening: Agincourt Defense");
    game.ShowLast();
    EXPECT_EQ(game.OpeningAt(game.Plies()), game.OpeningAt(6));
}

TEST_F(GameOpening, SavedPgnNamesTheOpeningAndKeepsAGamesOwnTags) {
    Play("e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 a2a3");
    const std::string text = Saved();
    EXPECT_NE(text.find("[ECO \"C50\"]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Opening \"Italian Game: Giuoco Piano\"]\n"), std::string::npos) << text;
    // After the seven tags of the roster.
    EXPECT_LT(text.find("[Result "), text.find("[ECO "));

    // A game read with its own names keeps them, and shows its opening by position.
    game.LoadPgn(Write("own.pgn", "[Event \"Club\"]\n[ECO \"C20\"]\n[Opening \"King's pawn\"]\n\n"
                                  "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 *\n"));
    EXPECT_EQ(game.OpeningTitle(), "C50 Italian Game: Giuoco Piano");
    const std::string again = Saved();
    EXPECT_NE(again.find("[ECO \"C20\"]\n"), std::string::npos) << again;
    EXPECT_NE(again.find("[Opening \"King's pawn\"]\n"), std::string::npos) << again;
    EXPECT_EQ(again.find("Giuoco"), std::string::npos) << again;

    // A set-up game the table does not name shows the tags it came with.
    game.LoadPgn(Write("setup.pgn", "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/8/4K2R w K - 0 1\"]\n"
                                    "[ECO \"E99\"]\n[Opening \"Endgame\"]\n\n1. Rh8+ *\n"));
    EXPECT_EQ(game.OpeningTitle(), "E99 Endgame");
    // And a game without a name writes none.
    ASSERT_TRUE(game.SetUpFen("4k3/8/8/8/8/8/8/4K2R w K - 0 1"));
    Play("h1h8");
    EXPECT_EQ(game.OpeningTitle(), "");
    EXPECT_EQ(Saved().find("[ECO"), std::string::npos);
}

TEST_F(GameOpening, AGameStartedFromAnOpeningIsARealGameFromTheStart) {
    const TOpeningTable& table = TOpeningTable::Builtin();
    const std::vector<int> found = FindOpenings(table, "najdorf");
    ASSERT_FALSE(found.empty());
    Play("d2d4");
    ASSERT_TRUE(game.StartFromOpening(found.front()));
    EXPECT_EQ(game.Plies(), 10);
    EXPECT_EQ(game.OpeningTitle(), "B90 Sicilian Defense: Najdorf Variation");
    EXPECT_FALSE(game.GameChanged());
    EXPECT_TRUE(board.WhiteToMove());
    const std::string text = Saved();
    EXPECT_EQ(text.find("SetUp"), std::string::npos) << text;
    EXPECT_NE(text.find("1. e4 c5 2. Nf3 d6 3. d4 cxd4 4. Nxd4 Nf6 5. Nc3 a6"), std::string::npos)
        << text;
    // Openings across the table set up, each named by itself or by an
    // earlier line that ends on the same position.
    for (int i = 0; i < table.Count(); i += 97) {
        ASSERT_TRUE(game.StartFromOpening(i)) << table.At(i).Title();
        const int named = game.OpeningAt(game.Plies());
        EXPECT_GE(named, 0) << table.At(i).Title();
        EXPECT_LE(named, i) << table.At(i).Title();
    }
    EXPECT_FALSE(game.StartFromOpening(-1));
    EXPECT_FALSE(game.StartFromOpening(table.Count()));
}

} // namespace
