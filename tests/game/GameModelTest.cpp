// The game model on the bare rules, with no window: the narration of the
// board's events, take back and replay, FEN in and out, game files and PGN,
// and the errors of each.
#include "GameModel.h"
#include "GameEvents.h"
#include "GameStatusNames.h"
#include "SmallDisk.h"
#include "TGameModelProbe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// The position at the start as a full FEN line, for comparison with game.Fen(). StartPosition,
// used further down with board.Position(), is another form: one character a square, with a space
// for an empty one.
constexpr const char* StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// File and rank both count from 1: "e2" gives 'e' - 'a' + 1 = 5 and '2' - '0' = 2. Nothing is
// checked, so the name must hold at least two characters, a lower-case file letter first.
Square Sq(std::string_view name) {
    return TChessRules::SquareOf(name[0] - 'a' + 1, name[1] - '0');
}

// Joins the bare rules to the game model and keeps what the model tells its window. A test moves
// pieces on the board through Play, gives commands such as TakeBack or LoadPgn to the game, and
// then compares the log, the FEN, the record and Trace. Googletest builds a new fixture for each
// test, so no position, trace or file passes from one test to the next.
class GameModelTest : public ::testing::Test {
protected:
    // Runs before each test body. The callbacks capture the fixture, which outlives the test body
    // that sets them off.
    void SetUp() override {
        // Play moves on the board and does not call the game, so the narration tests rest on the
        // board's events reaching the game through this connection.
        ConnectGameEvents(board, game);
        // What the window is told, in order: "log N" (a refresh, with the
        // number of lines shown), "msg <text>", "over <how, who wins>", "beep".
        game.OnLogChanged = [this] { Trace.push_back("log " + std::to_string(game.Log().size())); };
        game.OnMessage = [this](const QString& t) { Trace.push_back("msg " + t.toStdString()); };
        // The status is read inside the callback, so the trace also shows that the ending is
        // already known when the window hears of it.
        game.OnGameOver = [this] { Trace.push_back("over " + DescribedEnding(game.Status())); };
        game.OnBeep = [this] { Trace.push_back("beep"); };
    }

    // Plays "e2e4 e7e5 ..." through the rules; every move must be taken.
    void Play(const std::string& moves) {
        // Moves are split at white space, so an empty text plays nothing. Only the first four
        // characters of a move count, which leaves no way to name a promotion piece here. A
        // refused move ends Play alone: the ASSERT returns from this helper, and the test that
        // called it runs on.
        std::istringstream in(moves);
        for (std::string m; in >> m;)
            ASSERT_TRUE(board.MakeMove(Sq(m.substr(0, 2)), Sq(m.substr(2, 2)))) << m;
    }
    // Overload of the hook above for tests that begin from a position. The trace is cleared last,
    // so what the set-up itself told the window does not count among the events a test expects.
    void SetUp(const char* fen) {
        ASSERT_TRUE(game.SetUpFen(fen)) << fen;
        Trace.clear();
    }
    // Gives a path in the test's own folder and creates nothing, so a name not yet written stands
    // for a missing file.
    QString File(const char* name) const { return Dir.filePath(name); }
    static QStringList Lines(std::initializer_list<const char*> lines) {
        QStringList l;
        for (const char* line : lines)
            l << line;
        return l;
    }

    // Members are built in the order they are declared, and each of these three is handed to the
    // next one's constructor: board must stay before adapter, and adapter before game.
    TRulesBoard board;
    TGameBoardOf<TRulesBoard> adapter{board};
    TGameModel game{adapter};
    std::vector<std::string> Trace;
    // Removes the folder with all the files in it when the fixture is destroyed.
    QTemporaryDir Dir;
};

TEST_F(GameModelTest, TheStatusSaysWhoseTurnTheCheckAndHowTheGameEnded) {
    // A null Fen starts from a new game. WhiteToMove and InCheck are meant for the position after
    // the moves, so in a mate they describe the side that has been mated.
    struct Case {
        const char* Name;
        const char* Fen;
        const char* Moves;
        bool WhiteToMove, InCheck;
        const char* Ending;
    };
    // The end of each game comes with its last move. In the repetition case the start position
    // stands at the beginning, after four half-moves and again after eight, which makes three
    // times.
    const Case cases[] = {
        {"the start", nullptr, "", true, false, "going on"},
        {"a move", nullptr, "e2e4", false, false, "going on"},
        {"check", "4k3/8/8/8/8/8/8/4K2R w - - 0 1", "h1h8", false, true, "going on"},
        {"White mates", "4r1k1/5ppp/8/8/8/8/8/4R1K1 w - - 0 1", "e1e8", false, true,
         "mate, White wins"},
        {"Black mates", "4r1k1/8/8/8/8/8/5PPP/6K1 b - - 0 1", "e8e1", true, true,
         "mate, Black wins"},
        {"stalemate", "k7/8/1Q6/8/8/8/8/4K3 w - - 0 1", "b6c7", false, false, "stalemate, draw"},
        {"no mating material", "4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", "e1d2", false, false,
         "no material, draw"},
        {"threefold repetition", nullptr, "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8", true, false,
         "repetition, draw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Fen)
            SetUp(c.Fen);
        else
            game.NewGame();
        Play(c.Moves);
        const TGameStatus status = game.Status();
        EXPECT_EQ(status.WhiteToMove, c.WhiteToMove);
        EXPECT_EQ(status.InCheck, c.InCheck);
        EXPECT_EQ(DescribedEnding(status), c.Ending);
        // The bare rules have no computer to think or pause.
        EXPECT_EQ(status.Computer, TComputerActivity::Resting);
    }
    // Taking the mate back lets the game go on.
    SetUp("4r1k1/5ppp/8/8/8/8/8/4R1K1 w - - 0 1");
    // The mate is on the board at this point; the take back has to clear the ending as well as
    // undo the move.
    Play("e1e8");
    game.TakeBack();
    EXPECT_EQ(DescribedEnding(game.Status()), "going on");
}

// Compares the whole log and the whole trace, so a line too many, a missing beep or two events in
// the wrong order each fail a case.
TEST_F(GameModelTest, EventsAreNarratedInTheirOrder) {
    struct Case {
        const char* Name;
        const char* Fen; // nullptr: the start position
        const char* Moves;
        QStringList Log;
        std::vector<std::string> Trace;
    };
    // A move adds its own line first, then one line for each thing that came of it. In the capture
    // case three moves give four lines, the fourth being "Capture Pawn", and the beep follows that
    // line's refresh. Mate and stalemate send "over" before their last refresh, while repetition
    // and want of material send it after.
    const std::vector<Case> cases = {
        {"move", nullptr, "e2e4", Lines({"White E2 to E4"}), {"log 1"}},
        {"capture",
         nullptr,
         "e2e4 d7d5 e4d5",
         Lines(
             {"White E2 to E4", "Black D7 to D5", "White E4 to D5", "White E4 to D5 Capture Pawn"}),
         {"log 1", "log 2", "log 3", "log 4", "beep"}},
        {"castle",
         "4k3/8/8/8/8/8/8/4K2R w K - 0 1",
         "e1g1",
         Lines({"White E1 to G1", "White E1 to G1 Castle"}),
         {"log 1", "log 2"}},
        {"en passant",
         "4k3/8/8/8/3p4/8/4P3/4K3 w - - 0 1",
         "e2e4 d4e3",
         Lines({"White E2 to E4", "Black D4 to E3", "Black D4 to E3 Capture Pawn"}),
         {"log 1", "log 2", "log 3", "beep"}},
        {"promotion",
         "8/1P5k/8/8/8/8/8/4K3 w - - 0 1",
         "b7b8",
         Lines({"White B7 to B8", "White B7 to B8 Promotion"}),
         {"log 1", "log 2"}},
        // The mate line reaches the window only after the message.
        {"capture, check and mate",
         "4r1k1/5ppp/8/8/8/8/8/4R1K1 w - - 0 1",
         "e1e8",
         Lines({"White E1 to E8", "White E1 to E8 Capture Rook", "White E1 to E8 Check",
                "White E1 to E8 Check Mate"}),
         {"log 1", "log 2", "beep", "log 3", "over mate, White wins", "log 4"}},
        {"stalemate",
         "k7/8/1Q6/8/8/8/8/4K3 w - - 0 1",
         "b6c7",
         Lines({"White B6 to C7", "White B6 to C7 Stale Mate"}),
         {"log 1", "over stalemate, draw", "log 2"}},
        {"threefold repetition",
         nullptr,
         "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8",
         Lines({"White G1 to F3", "Black G8 to F6", "White F3 to G1", "Black F6 to G8",
                "White G1 to F3", "Black G8 to F6", "White F3 to G1", "Black F6 to G8",
                "Black F6 to G8 Draw By Repetition"}),
         {"log 1", "log 2", "log 3", "log 4", "log 5", "log 6", "log 7", "log 8", "log 9",
          "over repetition, draw"}},
        {"no mating material",
         "4k3/8/8/8/8/8/3p4/4K3 w - - 0 1",
         "e1d2",
         Lines({"White E1 to D2", "White E1 to D2 Capture Pawn",
                "White E1 to D2 Draw: No Mating Material"}),
         {"log 1", "log 2", "beep", "log 3", "over no material, draw"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Fen)
            SetUp(c.Fen);
        else
            game.NewGame();
        // Needed for the cases that begin with NewGame, since only the SetUp helper clears the
        // trace by itself.
        Trace.clear();
        Play(c.Moves);
        EXPECT_EQ(game.Log(), c.Log);
        EXPECT_EQ(Trace, c.Trace);
    }
}

// Every board event of either side, by its last lines and what the window
// is told beside the refreshes: beeps and the end of the game.
TEST_F(GameModelTest, EveryBoardEventOfEitherSideIsNarrated) {
    // LastLines is compared with the tail of the log alone, but Told gathers the beeps and endings
    // of all the moves in the case.
    struct Case {
        const char* Name;
        const char* Fen; // nullptr: the start position
        const char* Moves;
        QStringList LastLines;
        std::vector<std::string> Told;
    };
    // Where Told holds more than LastLines suggests, an earlier move caused it: in "black captures
    // a knight" the first beep is for f3e5, which takes a pawn, and the second for e7e5, which
    // takes the knight.
    const std::vector<Case> cases = {
        {"pawn step", nullptr, "e2e4", Lines({"White E2 to E4"}), {}},
        {"black reply", nullptr, "e2e4 e7e5", Lines({"White E2 to E4", "Black E7 to E5"}), {}},
        {"capture",
         nullptr,
         "e2e4 d7d5 e4d5",
         Lines({"White E4 to D5", "White E4 to D5 Capture Pawn"}),
         {"beep"}},
        {"black captures a knight",
         nullptr,
         "g1f3 e7e5 f3e5 d8e7 a2a3 e7e5",
         Lines({"Black E7 to E5", "Black E7 to E5 Capture Knight"}),
         {"beep", "beep"}},
        {"move to c1", nullptr, "d2d3 a7a6 c1d2 a6a5 d2c1", Lines({"White D2 to C1"}), {}},
        {"check", nullptr, "e2e4 f7f5 d1h5", Lines({"White D1 to H5", "White D1 to H5 Check"}), {}},
        {"castle king side",
         nullptr,
         "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5 e1g1",
         Lines({"White E1 to G1", "White E1 to G1 Castle"}),
         {}},
        {"black castles queen side",
         "r3k3/8/8/8/8/8/P7/4K3 b q - 0 1",
         "e8c8",
         Lines({"Black E8 to C8", "Black E8 to C8 Castle"}),
         {}},
        {"en passant",
         nullptr,
         "e2e4 a7a6 e4e5 d7d5 e5d6",
         Lines({"White E5 to D6", "White E5 to D6 Capture Pawn"}),
         {"beep"}},
        {"capture and promotion",
         "r7/1P6/8/7k/8/8/8/4K3 w - - 0 1",
         "b7a8",
         Lines({"White B7 to A8", "White B7 to A8 Capture Rook", "White B7 to A8 Promotion"}),
         {"beep"}},
        {"black mates",
         nullptr,
         "f2f3 e7e5 g2g4 d8h4",
         Lines({"Black D8 to H4", "Black D8 to H4 Check", "Black D8 to H4 Check Mate"}),
         {"over mate, Black wins"}},
        {"a capture mates",
         nullptr,
         "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7",
         Lines({"White H5 to F7", "White H5 to F7 Capture Pawn", "White H5 to F7 Check",
                "White H5 to F7 Check Mate"}),
         {"beep", "over mate, White wins"}},
        {"stalemate",
         "7k/5K2/8/6Q1/8/8/8/8 w - - 0 1",
         "g5g6",
         Lines({"White G5 to G6", "White G5 to G6 Stale Mate"}),
         {"over stalemate, draw"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Fen)
            SetUp(c.Fen);
        else
            game.NewGame();
        Trace.clear();
        Play(c.Moves);
        // Takes as many lines from the end as the case lists. Castling king side gives seven moves
        // and one castle line, eight in all, so the two expected lines begin at index 6.
        EXPECT_EQ(game.Log().mid(game.Log().size() - c.LastLines.size()), c.LastLines);
        // Drops the "log N" refreshes, which would otherwise have to be listed for every move of
        // the longer games.
        std::vector<std::string> told;
        for (const std::string& t : Trace)
            if (!t.starts_with("log ")) told.push_back(t);
        EXPECT_EQ(told, c.Told);
    }
}

// A lack of material is said once, and the game goes on where the board
// lets it; a stalemate that also leaves no material ends the game once.
TEST_F(GameModelTest, ADrawForWantOfMaterialIsSaidOnce) {
    // The king takes Black's last pawn, which leaves king and bishop against king.
    SetUp("3k4/8/8/8/2B5/8/3p4/4K3 w - - 0 1");
    Play("e1d2");
    EXPECT_EQ(game.Log(), Lines({"White E1 to D2", "White E1 to D2 Capture Pawn",
                                 "White E1 to D2 Draw: No Mating Material"}));
    EXPECT_EQ(Trace, (std::vector<std::string>{"log 1", "log 2", "beep", "log 3",
                                               "over no material, draw"}));
    Trace.clear();
    // Two more moves bring two plain lines, 3 + 2 = 5, and no second "over", although the material
    // is still lacking.
    Play("d8e7 c4d5");
    EXPECT_EQ(game.Log().size(), 5);
    EXPECT_EQ(Trace, (std::vector<std::string>{"log 4", "log 5"}));

    // The bishop on d3 covers h7 and the king on f7 covers g7 and g8, so the king on h8 cannot
    // move. Both lines are logged but "over" comes once, for the stalemate. That the material line
    // appears here again shows that it is said once a game, not once a program.
    SetUp("7k/5K2/8/8/8/8/4B3/8 w - - 0 1");
    Play("e2d3");
    EXPECT_EQ(game.Log(), Lines({"White E2 to D3", "White E2 to D3 Stale Mate",
                                 "White E2 to D3 Draw: No Mating Material"}));
    EXPECT_EQ(Trace, (std::vector<std::string>{"log 1", "over stalemate, draw", "log 2", "log 3"}));
}

TEST_F(GameModelTest, IllegalMoveIsAnnouncedWithoutALine) {
    // Called on the game directly. The message comes before the beep, and no refresh is sent
    // because the log has not changed.
    game.IllegalMove();
    EXPECT_TRUE(game.Log().isEmpty());
    EXPECT_EQ(Trace, (std::vector<std::string>{"msg That Move Is Illegal", "beep"}));
}

// One TakeBack has to leave the move to a person where there is one, and one ReplayMove has to
// bring back all that the TakeBack took.
TEST_F(GameModelTest, TakeBackAndReplay) {
    struct Case {
        const char* Name;
        bool ComputerWhite, ComputerBlack;
        int TakenBack; // moves taken back by one TakeBack after "e2e4 e7e5 g1f3 b8c6"
    };
    // After the four moves White is to move. If the computer has Black, taking back b8c6 alone
    // would leave the computer to move, so g1f3 goes too. If it has White, b8c6 was the user's
    // move and one is enough.
    const std::vector<Case> cases = {
        {"two people", false, false, 1},
        {"computer plays Black", false, true, 2},
        {"computer plays White", true, false, 1}, // the user's own move
        {"computer plays both", true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both sides are switched off while the moves are made, which also clears the choice left
        // by the case before. The case's own sides are set only after the fourth move.
        board.SetComputerPlaysWhite(false);
        board.SetComputerPlaysBlack(false);
        game.NewGame();
        // fens[i] and logs[i] hold the game after i moves, with the start at index 0, so they can
        // be indexed by the number of moves left.
        std::vector<std::string> fens{game.Fen()};
        std::vector<QStringList> logs{game.Log()};
        for (const char* m : {"e2e4", "e7e5", "g1f3", "b8c6"}) {
            Play(m);
            fens.push_back(game.Fen());
            logs.push_back(game.Log());
        }
        board.SetComputerPlaysWhite(c.ComputerWhite);
        board.SetComputerPlaysBlack(c.ComputerBlack);
        Trace.clear();

        game.TakeBack();
        // With two moves taken back, 4 - 2 = 2: the game must equal what was kept after e2e4 e7e5.
        const size_t left = 4 - size_t(c.TakenBack);
        EXPECT_EQ(game.Fen(), fens[left]);
        EXPECT_EQ(game.Log(), logs[left]);
        EXPECT_EQ(game.Record().Moves().size(), left);
        EXPECT_EQ(game.TakenBack().size(), size_t(c.TakenBack));
        // Exactly one refresh, even when two moves were taken back.
        EXPECT_EQ(Trace, std::vector<std::string>{"log " + std::to_string(logs[left].size())});

        // A single call is enough in each case: where two moves were taken back, both return and
        // the list of taken back moves is empty.
        game.ReplayMove();
        EXPECT_EQ(game.Fen(), fens[4]);
        EXPECT_EQ(game.Log(), logs[4]);
        EXPECT_TRUE(game.TakenBack().empty());
    }
}

TEST_F(GameModelTest, ANewMoveEndsWhatCanBeReplayed) {
    Play("e2e4 e7e5");
    game.TakeBack();
    ASSERT_EQ(game.TakenBack().size(), 1u);
    // Another move than the one taken back. Replaying e7e5 after it would make no sense, so the
    // list must be dropped.
    Play("d7d5");
    EXPECT_TRUE(game.TakenBack().empty());
    const std::string fen = game.Fen();
    game.ReplayMove(); // nothing to replay
    EXPECT_EQ(game.Fen(), fen);
    // Down to the start and no further.
    game.TakeBack();
    game.TakeBack();
    // One call more than there are moves: e2e4 and d7d5 are already gone, and the third must
    // change nothing.
    game.TakeBack();
    EXPECT_EQ(game.Fen(), StartFen);
    EXPECT_TRUE(game.Log().isEmpty());
}

// The choice of a knight has to live in the record, or the replay would fall back on a queen. The
// game comes from a PGN file because Play cannot name the piece.
TEST_F(GameModelTest, LoadedUnderPromotionTakenBackAndReplayed) {
    const QString pgn = File("knight.pgn");
    QFile f(pgn);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[SetUp \"1\"]\n[FEN \"8/1P5k/8/8/8/8/8/4K3 w - - 0 1\"]\n\n1. b8=N *\n");
    // The bytes may still be in the QFile's buffer; closing writes them out before LoadPgn opens
    // the file by its name.
    f.close();
    game.LoadPgn(pgn);
    EXPECT_EQ(board.PieceAt(Sq("b8")), 'N');
    game.TakeBack();
    EXPECT_EQ(board.PieceAt(Sq("b7")), 'P');
    game.ReplayMove();
    EXPECT_EQ(board.PieceAt(Sq("b8")), 'N');
    // A promotion of the user's own is a queen.
    game.TakeBack();
    Play("b7b8");
    EXPECT_EQ(board.PieceAt(Sq("b8")), 'Q');
    // The record holds the promotion piece in lower case for White too, while the board shows the
    // white queen as 'Q'.
    EXPECT_EQ(game.Record().Moves().back().Move.Promotion, 'q');
}

TEST_F(GameModelTest, FenRoundTrip) {
    // Between them the positions hold full, partial and no castling rights, an en passant square,
    // either side to move and move numbers other than 1.
    for (const char* fen :
         {StartFen, "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 40", "r3k2r/8/8/3pP3/8/8/8/4K3 w kq d6 0 12",
          "8/1P5k/8/8/8/8/8/4K3 b - - 0 7"}) {
        SCOPED_TRACE(fen);
        game.NewGame();
        // Gives the log and the record something to lose, so that finding them empty after
        // SetUpFen proves that they were cleared.
        Play("e2e4");
        ASSERT_TRUE(game.SetUpFen(fen));
        EXPECT_EQ(game.Fen(), fen);
        EXPECT_TRUE(game.Log().isEmpty());
        EXPECT_TRUE(game.Record().Empty());
    }
}

TEST_F(GameModelTest, RefusedFenLeavesTheGameAsItWas) {
    // The refusals go from no text, through blank text and two lines at once, to one line that
    // reads well but gives Black two kings. Each has its own reason except the first two, which
    // share one.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"", "msg The position is not set up: there is no text to read."},
        {"  \n ", "msg The position is not set up: there is no text to read."},
        {"8/8/8/8/8/8/8/K7 w - - 0 1\n8/8/8/8/8/8/8/k7 w - - 0 1",
         "msg The position is not set up: the text is no single FEN line."},
        {"kk6/8/8/8/8/8/8/K7 w - - 0 1", "msg The position is not set up: Black has 2 kings."},
    };
    Play("e2e4 e7e5");
    const std::string fen = game.Fen();
    const QStringList log = game.Log();
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        Trace.clear();
        EXPECT_FALSE(game.SetUpFen(text));
        // The whole trace is the message: no refresh and no beep, as nothing in the game has
        // changed.
        EXPECT_EQ(Trace, std::vector<std::string>{message});
        EXPECT_EQ(game.Fen(), fen);
        EXPECT_EQ(game.Log(), log);
        EXPECT_EQ(game.Record().Moves().size(), 2u);
    }
}

TEST_F(GameModelTest, GameFileSavedAndLoadedBack) {
    Play("e2e4 d7d5 e4d5");
    // Set after the moves, so that the saved file has a computer side to bring back.
    board.SetComputerPlaysBlack(true);
    const std::string position = board.Position();
    const QStringList log = game.Log();
    game.SaveGame(File("game.vkgame"));

    game.NewGame();
    // Both sides are set to the opposite of what was saved, so the load must change each of them
    // to pass.
    board.SetComputerPlaysBlack(false);
    board.SetComputerPlaysWhite(true);
    Trace.clear();
    game.LoadGame(File("game.vkgame"));
    EXPECT_EQ(board.Position(), position);
    EXPECT_TRUE(board.ComputerPlaysBlack());
    EXPECT_FALSE(board.ComputerPlaysWhite());
    EXPECT_EQ(game.Log(), log);
    // Three moves and one capture line make four, told in one refresh at the end; neither the
    // capture's beep nor the single moves reach the window.
    EXPECT_EQ(Trace, std::vector<std::string>{"log 4"});
    // Black resumes, with the moves to take back and their narration.
    EXPECT_FALSE(board.WhiteToMove());
    EXPECT_EQ(game.Record().Moves().size(), 3u);
    // The adapter's loading state must be over once LoadGame has returned, or later moves would
    // still count as part of the load.
    EXPECT_FALSE(adapter.Loading());
    board.SetComputerPlaysBlack(false);
    game.TakeBack();
    // The last move, e4d5, had two lines, its own and the capture; both go with it, leaving two of
    // the four.
    EXPECT_EQ(game.Log(), log.mid(0, 2));

    // A name that does not exist loads as a new game.
    game.LoadGame(File("none.vkgame"));
    EXPECT_EQ(board.Position(), StartPosition);
    EXPECT_FALSE(board.ComputerPlaysBlack());
    EXPECT_TRUE(game.Log().isEmpty());
}

// What a game file loads as: files without the turn load as they always
// did; moves that do not lead to the file's position (an older program saved
// over the file and kept the keys it does not know) are left out.
TEST_F(GameModelTest, GameFileStateAndMovesOfEachShape) {
    // The 64 characters run from a8 to h8 and then down rank by rank, so a square's index is (8 -
    // rank) * 8 + file - 1, with file a as 1. For e2 that is 6 * 8 + 4 = 52.
    const std::string start(StartPosition);
    std::string kingsOut = start;
    kingsOut[4] = ' ';  // e8
    kingsOut[12] = 'k'; // e7
    kingsOut[60] = ' '; // e1
    kingsOut[52] = 'K'; // e2
    std::string e4 = start;
    e4[52] = ' '; // e2
    e4[36] = 'P'; // e4
    struct Case {
        const char* Name;
        // Written under a [Save] heading; a case that needs moves opens the [Moves] section inside
        // this text.
        std::string Keys;
        std::string Fen;
        size_t Moves;
    };
    // What a file leaves out is filled in: White to move, clock 0, move 1, and castling rights
    // from kings and rooks still at home. So the e4 case gets KQkq without a Castling key, while
    // the kings on e2 and e7 get none. The file's position outranks its moves: where they
    // disagree, or one move cannot be read, as with "e7", the whole list goes, the good e2e4
    // included.
    const std::vector<Case> cases = {
        {"no state: White to move, move 1", "Position=" + start, StartFen, 0},
        {"no state: the rights of kings and rooks at home", "Position=" + kingsOut,
         "rnbq1bnr/ppppkppp/8/8/8/8/PPPPKPPP/RNBQ1BNR w - - 0 1", 0},
        {"the state without moves",
         "Position=" + kingsOut + "\nToMove=b\nCastling=-\nHalfmoveClock=7\nMoveNumber=40",
         "rnbq1bnr/ppppkppp/8/8/8/8/PPPPKPPP/RNBQ1BNR b - - 7 40", 0},
        {"the moves from the start",
         "Position=" + e4 + "\nToMove=b\nEnPassant=e3\n[Moves]\nCount=1\n1=e2e4",
         "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", 1},
        {"moves that lead elsewhere", "Position=" + start + "\n[Moves]\nCount=1\n1=e2e4", StartFen,
         0},
        {"moves that are no moves", "Position=" + start + "\n[Moves]\nCount=2\n1=e2e4\n2=e7",
         StartFen, 0},
    };
    for (const Case& c : cases) {
        const QString name = File("shape.vkgame");
        {
            // The inner block closes the stream, and so writes its bytes out, before LoadGame
            // reads the file. The name is the same for each case, hence the truncation.
            std::ofstream out(name.toStdString(), std::ios::binary | std::ios::trunc);
            out << "[Save]\n" << c.Keys << "\n";
        }
        game.LoadGame(name);
        EXPECT_EQ(game.Fen(), c.Fen) << c.Name;
        EXPECT_EQ(game.Record().Moves().size(), c.Moves) << c.Name;
    }
}

// Saving over an existing file updates it: keys the game does not know stay, but the old list of
// moves must go completely.
TEST_F(GameModelTest, GameFileKeepsOtherKeysAndLongClocks) {
    {
        std::ofstream out(File("g.vkgame").toStdString(), std::ios::binary);
        // The old list is longer than the new one. Were the section merged, the key 9 would
        // outlive the save beside a Count of 1.
        out << "[Save]\nNote=by hand\n[Moves]\nCount=9\n9=a1a2\n";
    }
    TTimeControl control;
    // 600 * 3600 * 1000 is 2,160,000,000 milliseconds, just above 2,147,483,647, the most a 32-bit
    // int holds. The LL keeps the product itself from overflowing, and the test shows that the
    // file and its reader keep the full number.
    control.Base = 600LL * 3600 * 1000; // 600 hours
    game.SetTimeControl(control);
    Play("e2e4");
    game.SaveGame(File("g.vkgame"));
    std::ifstream in(File("g.vkgame").toStdString(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("Note=by hand\n"), std::string::npos);
    EXPECT_NE(text.find("[Moves]\nCount=1\n1=e2e4\n\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("9=a1a2"), std::string::npos);
    game.NewGame();
    game.LoadGame(File("g.vkgame"));
    // White's time may come back up to a minute short, so a slow run does not fail; Black's must
    // come back to the millisecond.
    EXPECT_GE(game.Clock().Remaining(true), control.Base - 60 * 1000);
    EXPECT_EQ(game.Clock().Remaining(false), control.Base);
    EXPECT_EQ(game.Record().Moves().size(), 1u);
}

TEST_F(GameModelTest, PgnSavedAndLoadedBackAsIfPlayed) {
    // Scholar's mate: the load plays the mate without a message or a sound.
    Play("e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7");
    // A copy, not a reference: NewGame and LoadPgn below replace the game's own record.
    const TGameRecord record = game.Record();
    const QStringList log = game.Log();
    const std::string fen = game.Fen();
    game.SavePgn(File("game.pgn"));
    QFile saved(File("game.pgn"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("4. Qxf7# 1-0"));

    game.NewGame();
    Trace.clear();
    game.LoadPgn(File("game.pgn"));
    EXPECT_EQ(game.Fen(), fen);
    EXPECT_EQ(game.Log(), log);
    // An ASSERT, because the loop below indexes both lists by the length of the first.
    ASSERT_EQ(game.Record().Moves().size(), record.Moves().size());
    for (size_t i = 0; i < record.Moves().size(); ++i)
        EXPECT_EQ(game.Record().Moves()[i].Move, record.Moves()[i].Move) << i;
    // One refresh, at the end; slides back as they were.
    EXPECT_EQ(Trace, std::vector<std::string>{"log " + std::to_string(log.size())});
    // Sliding pieces must be switched on again after the load.
    EXPECT_TRUE(board.AnimateMoves());
    // Taken back and replayed as any game.
    game.TakeBack();
    EXPECT_EQ(game.Record().Moves().size(), record.Moves().size() - 1);
}

// A full disk: the save fails with the system's reason and the old file
// keeps every byte.
TEST_F(GameModelTest, PgnSavedToAFullDiskKeepsTheOldFile) {
    // A small file system of its own that can be filled without touching the real disk. Where it
    // cannot be mounted the test is skipped, not failed.
    SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs: " << disk.Why();
    const std::string path = disk.Path("old.pgn");
    const std::string old = "[Event \"Old\"]\n\n1. e4 e5 *\n";
    // The unnamed stream is destroyed at the end of this statement, so the old file is complete on
    // the disk before the rest is filled.
    std::ofstream(path, std::ios::binary) << old;
    disk.Fill(0);
    Play("e2e4 e7e5 g1f3");
    // If SavePgn returns normally, ADD_FAILURE records it. The message is compared whole, since
    // the user needs both the path and the system's reason.
    try {
        game.SavePgn(QString::fromStdString(path));
        ADD_FAILURE() << "the save reported success";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write \"" + path + "\": No space left on device");
    }
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old);
}

// Each command here fails by throwing, and the game, its log, the computer's side and the window
// must be as they were before it.
TEST_F(GameModelTest, FileErrorsChangeNothing) {
    const QString folder = File("folder");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Writes the text and gives back the full path. The QFile closes when the lambda ends, so the
    // bytes are on disk for the caller. A C string stops at its first NUL, which is why the NUL
    // file below is written separately.
    auto write = [this](const char* name, const char* text) {
        QFile f(File(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return File(name);
    };
    // The king on e1 cannot reach e3 in one move, so the text reads as PGN but breaks the rules at
    // the third half-move.
    const QString illegal = write("illegal.pgn", "1. e4 e5 2. Ke3 *\n");
    const QString noGame = write("nogame.pgn", "1. e4 {never closed\n");
    // Reading a FIFO would wait for a writer for good.
    const QString fifo = File("fifo.pgn");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The reason quotes the NUL bytes of the file: the message goes on past them.
    {
        QFile f(File("nul.pgn"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The length is given because a C string would end at the first NUL and lose the "e3" that
        // the message is expected to quote.
        f.write(QByteArray("1. e4 e5 2. K\0\0e3 *\n", 19));
    }
    struct Case {
        const char* Name;
        std::function<void()> Command;
        const char* Says; // part of the error text
    };
    // Says is only a part of the message, chosen to show that the error names its cause: the file,
    // the move or the kind of fault.
    const std::vector<Case> cases = {
        {"game file that is a folder", [&] { game.LoadGame(folder); }, "folder"},
        {"game file into a missing folder", [&] { game.SaveGame(File("no/such.vkgame")); },
         "such.vkgame"},
        {"PGN move that is not legal", [&] { game.LoadPgn(illegal); }, "Ke3"},
        {"text that is no PGN game", [&] { game.LoadPgn(noGame); }, "is not a PGN game"},
        {"missing PGN file", [&] { game.LoadPgn(File("none.pgn")); }, "cannot be read"},
        {"PGN into a missing folder", [&] { game.SavePgn(File("no/such.pgn")); }, "Cannot write"},
        {"PGN file that is a FIFO", [&] { game.LoadPgn(fifo); }, "not a regular file"},
        {"PGN move with NUL bytes", [&] { game.LoadPgn(File("nul.pgn")); }, "e3"},
    };
    Play("e2e4 e7e5");
    board.SetComputerPlaysBlack(true);
    const std::string fen = game.Fen();
    const QStringList log = game.Log();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Trace.clear();
        try {
            c.Command();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.Says), std::string::npos) << e.what();
        }
        EXPECT_EQ(game.Fen(), fen);
        EXPECT_EQ(game.Log(), log);
        EXPECT_TRUE(board.ComputerPlaysBlack());
        EXPECT_EQ(game.Record().Moves().size(), 2u);
        // The model leaves the telling to whoever catches the exception: no message, beep or
        // refresh of its own.
        EXPECT_TRUE(Trace.empty());
    }
    // A save into a missing folder must not create that folder on its way to failing.
    EXPECT_FALSE(QFile::exists(File("no")));
}

// A file that is there but holds no game (empty, binary, some other INI
// file) is refused with the reason and the game stays; a game file with a
// key missing still loads with its default.
TEST_F(GameModelTest, FileThatIsNoGameFileKeepsTheGame) {
    // Takes a QByteArray, which knows its length, so files with NUL bytes are written in full.
    auto write = [this](const char* name, const QByteArray& bytes) {
        QFile f(File(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return File(name);
    };
    // 200 KiB of bytes that are the same in each run. 7919 is odd, so i * 7919 modulo 256 passes
    // through all 256 values before it repeats, and the largest product, about 1.62 billion, still
    // fits an int.
    QByteArray binary(200 * 1024, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 7919) % 256);
    // The last of these is a well-formed INI file. What refuses it is that none of its sections
    // belongs to a game, as the one-key file at the end of the test is accepted.
    const std::vector<std::pair<QString, const char*>> refused = {
        {write("empty.vkgame", ""), "it holds no game"},
        {write("binary.vkgame", binary), "it is not text"},
        {write("other.vkgame", "[Options]\nDepth=3\n"), "it holds no game"},
    };
    Play("e2e4 e7e5");
    const std::string fen = game.Fen();
    const QStringList log = game.Log();
    for (const auto& [file, reason] : refused) {
        SCOPED_TRACE(reason);
        try {
            game.LoadGame(file);
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("is not a game file: ") + reason),
                      std::string::npos)
                << e.what();
        }
        EXPECT_EQ(game.Fen(), fen);
        EXPECT_EQ(game.Log(), log);
        EXPECT_EQ(game.Record().Moves().size(), 2u);
    }
    // Only the sides: the start position and an empty narration.
    game.LoadGame(write("sides.vkgame", "[GameOpts]\nWhitePC=1\n"));
    EXPECT_EQ(board.Position(), StartPosition);
    EXPECT_TRUE(board.ComputerPlaysWhite());
    EXPECT_TRUE(game.Log().isEmpty());
}

// The half-move clock goes through the moves, the FEN and take back.
TEST_F(GameModelTest, FenKeepsTheHalfmoveClock) {
    // A knight move is neither a capture nor a pawn move, so the clock in the FEN goes from 0 to
    // 1, while the move number waits for Black's reply.
    Play("g1f3");
    EXPECT_EQ(game.Fen(), "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq - 1 1");
    SetUp("4k3/8/8/8/8/8/8/R3K3 w - - 17 40");
    EXPECT_EQ(game.Fen(), "4k3/8/8/8/8/8/8/R3K3 w - - 17 40");
    // Two quiet moves take the clock from 17 to 19. The number goes from 40 to 41 after Black's
    // move only, so the take back below gives 18 and 40 again.
    Play("a1a2 e8d8");
    EXPECT_EQ(game.Fen(), "3k4/8/8/8/8/8/R7/4K3 w - - 19 41");
    game.TakeBack();
    EXPECT_EQ(game.Fen(), "4k3/8/8/8/8/8/R7/4K3 b - - 18 40");
    // Written into a PGN's FEN tag and read back from it.
    game.SavePgn(File("clock.pgn"));
    // Clears the game so that the clock of 18 can come from the file alone: 17 from the starting
    // position and one more for the rook move.
    game.NewGame();
    game.LoadPgn(File("clock.pgn"));
    EXPECT_EQ(game.Fen(), "4k3/8/8/8/8/8/R7/4K3 b - - 18 40");
}

// A PGN game read from a file is saved with its own tags, not the program's
// roster; a game started afresh gets the roster again.
TEST_F(GameModelTest, PgnSavedWithTheTagsItCameWith) {
    QFile in(File("in.pgn"));
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.write("[Event \"Club Championship\"]\n[Site \"Hollowfen\"]\n[Date \"1999.05.04\"]\n"
             "[Round \"3\"]\n[White \"Ann Example\"]\n[Black \"Bo Sample\"]\n"
             "[Result \"*\"]\n[WhiteElo \"1850\"]\n\n1. e4 e5 *\n");
    in.close();
    game.LoadPgn(File("in.pgn"));
    // The added move makes the saved game differ from the one read, while the tags must stay as
    // they came.
    Play("g1f3");
    game.SavePgn(File("out.pgn"));
    QFile out(File("out.pgn"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // The whole file is compared, order included: the seven roster tags first, then the others.
    // ECO and Opening were not in the file read; they are added for the moves as they stand after
    // 2. Nf3.
    EXPECT_EQ(out.readAll().toStdString(),
              "[Event \"Club Championship\"]\n[Site \"Hollowfen\"]\n[Date \"1999.05.04\"]\n"
              "[Round \"3\"]\n[White \"Ann Example\"]\n[Black \"Bo Sample\"]\n"
              "[Result \"*\"]\n[ECO \"C40\"]\n[Opening \"King's Knight Opening\"]\n"
              "[WhiteElo \"1850\"]\n\n1. e4 e5 2. Nf3 *\n\n");
    // Starting afresh must forget the tags of the opened file, or the next game would be saved
    // under Ann Example's name.
    game.NewGame();
    game.SavePgn(File("new.pgn"));
    QFile fresh(File("new.pgn"));
    ASSERT_TRUE(fresh.open(QIODevice::ReadOnly));
    const QByteArray text = fresh.readAll();
    EXPECT_TRUE(text.contains("[White \"Player\"]")) << text.toStdString();
    EXPECT_FALSE(text.contains("Ann Example"));
}

// "Add" puts the game at the end of a file of games: the file's bytes stay,
// and the game follows in the file's own line ends.
TEST_F(GameModelTest, PgnAddedToACollectionKeepsEveryByteOfIt) {
    // The CR LF line ends and the double spaces in the comment would be lost if the old games were
    // parsed and written anew.
    const QByteArray old = "[White \"A\"]\r\n\r\n1. d4 d5 1-0\r\n\r\n"
                           "[White \"B\"]\r\n\r\n1. c4 {kept  as  it  was} *\r\n";
    QFile in(File("games.pgn"));
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.write(old);
    in.close();
    Play("e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7");
    game.SavePgn(File("games.pgn"), TGameModel::TPgnSave::Add);
    // Adding to a collection counts as saving, just as writing a file of one's own does.
    EXPECT_FALSE(game.GameChanged());
    QFile out(File("games.pgn"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QByteArray bytes = out.readAll();
    EXPECT_EQ(bytes.left(old.size()), old);
    const QByteArray added = bytes.mid(old.size());
    // The old text ends after a single line end, so the added part begins with another, which
    // makes the blank line between two games.
    EXPECT_TRUE(added.startsWith("\r\n[Event \"Varnock Game\"]\r\n")) << added.toStdString();
    EXPECT_TRUE(added.endsWith("4. Qxf7# 1-0\r\n\r\n")) << added.toStdString();
    // In a CR LF file a blank line reads "\r\n\r\n", so two line feeds side by side can only come
    // from a bare one.
    EXPECT_FALSE(added.mid(1).contains("\n\n")) << "a bare line feed in a CR LF file";
    // The same QFile is opened again below to read the replaced file, and an open QFile cannot be
    // opened twice.
    out.close();
    // Saved over instead, the file holds this game alone.
    game.SavePgn(File("games.pgn"), TGameModel::TPgnSave::Replace);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // A replaced file takes nothing from the old one, not even its line ends: it starts with the
    // first tag and uses plain line feeds.
    EXPECT_TRUE(out.readAll().startsWith("[Event \"Varnock Game\"]\n"));
}

// A game that goes on past a threefold repetition is loaded to its end; the
// repetition is narrated where it happened.
TEST_F(GameModelTest, PgnGoingOnPastARepetitionLoadedToItsEnd) {
    QFile in(File("rep.pgn"));
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.write("1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 5. e4 e5 6. Nf3 *\n");
    in.close();
    game.LoadPgn(File("rep.pgn"));
    // Five full moves and White's sixth are 11 half-moves, so the load did not stop at the eighth,
    // where the start position stands for the third time.
    EXPECT_EQ(game.Record().Moves().size(), 11u);
    EXPECT_EQ(game.Fen(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 6");
    // Index 7 is the eighth half-move, 4... Ng8. Ends is tested as a set of bits.
    EXPECT_TRUE(game.Record().Moves()[7].Ends & geRepetition);
    EXPECT_EQ(game.Log().filter("Draw By Repetition").size(), 1);
    // The user plays on, and a repetition in play still ends the game.
    EXPECT_TRUE(board.RepetitionEndsGame());
    Play("b8c6");
}

// What closing the game would lose: moves since it was saved, opened, set up
// or started.
TEST_F(GameModelTest, GameChangedUntilSavedOrOpened) {
    EXPECT_FALSE(game.GameChanged());
    Play("e2e4");
    EXPECT_TRUE(game.GameChanged());
    game.SaveGame(File("g.vkgame"));
    EXPECT_FALSE(game.GameChanged());
    Play("e7e5");
    game.SavePgn(File("g.pgn"));
    EXPECT_FALSE(game.GameChanged());
    // The file now holds a move that the game no longer has, so taking back after a save counts as
    // a change too.
    game.TakeBack();
    EXPECT_TRUE(game.GameChanged());
    game.LoadPgn(File("g.pgn"));
    EXPECT_FALSE(game.GameChanged());
    Play("g1f3");
    game.LoadGame(File("g.vkgame"));
    EXPECT_FALSE(game.GameChanged());
    // The game file was saved after e2e4 alone, so it is Black's turn here and d7d5 is a legal
    // reply.
    Play("d7d5");
    game.NewGame();
    EXPECT_FALSE(game.GameChanged());
    Play("e2e4");
    SetUp(StartFen);
    EXPECT_FALSE(game.GameChanged());
}

} // namespace

namespace {

// Resigning and draws: the result, the status, the narration, the read-only
// board, a take back giving the game back, and the PGN's result and reason.
TEST_F(GameModelTest, AResignationEndsTheGameUntilATakeBack) {
    Play("e2e4 e7e5");
    // The argument says whether White is the one resigning, so true gives the win to Black.
    game.Resign(true);
    EXPECT_EQ(game.Result(), "0-1");
    EXPECT_EQ(DescribedEnding(game.Status()), "resignation, Black wins");
    EXPECT_EQ(game.Log().last(), "White Resigns");
    EXPECT_TRUE(game.BoardReadOnly());
    EXPECT_EQ(Trace.back(), "over resignation, Black wins");
    // Over: no second end.
    game.AgreeDraw();
    EXPECT_EQ(game.Result(), "0-1");
    // Two moves and the resignation make three lines; the draw agreed afterwards added none.
    EXPECT_EQ(game.Log().size(), 3);
    // Taken back, the game goes on.
    game.TakeBack();
    // One take back removes the resignation and the last move with it: of the three lines only
    // White's e2e4 is left.
    EXPECT_EQ(game.Result(), "*");
    EXPECT_FALSE(game.Status().Over());
    EXPECT_FALSE(game.BoardReadOnly());
    EXPECT_EQ(game.Log().size(), 1);
}

// Checks both directions: what SavePgn writes for an ending the players chose, and that LoadPgn
// turns the same text back into that ending.
TEST_F(GameModelTest, TheEndThePlayersChoseIsInThePgn) {
    struct Case {
        const char* Name;
        // Takes the game as an argument, so the lambdas in the table need not capture the fixture.
        std::function<void(TGameModel&)> End;
        const char* Result;
        const char* Reason;
    };
    const Case cases[] = {
        {"Black resigns", [](TGameModel& g) { g.Resign(false); }, "1-0", "{Black resigns.}"},
        {"a draw agreed", [](TGameModel& g) { g.AgreeDraw(); }, "1/2-1/2", "{Draw agreed.}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        game.NewGame();
        Play("d2d4 d7d5 c2c4");
        c.End(game);
        game.SavePgn(File("end.pgn"));
        QFile f(File("end.pgn"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const std::string text = f.readAll().toStdString();
        EXPECT_NE(text.find(std::string("[Result \"") + c.Result + "\"]"), std::string::npos)
            << text;
        EXPECT_NE(text.find("[Termination \"normal\"]"), std::string::npos) << text;
        // The reason stands as a comment between the last move and the result, such as "2. c4
        // {Black resigns.} 1-0".
        EXPECT_NE(text.find(std::string("2. c4 ") + c.Reason + " " + c.Result), std::string::npos)
            << text;

        // Opened again, the game is over as it was: read-only, its result
        // kept, until a take back.
        const std::string ending = DescribedEnding(game.Status());
        const QString lastLine = game.Log().last();
        game.NewGame();
        game.LoadPgn(File("end.pgn"));
        EXPECT_EQ(DescribedEnding(game.Status()), ending);
        EXPECT_EQ(game.Result(), c.Result);
        EXPECT_TRUE(game.BoardReadOnly());
        EXPECT_EQ(game.Log().last(), lastLine);
        // Putting the ending back in place is part of opening the file and must not count as a
        // change by the user.
        EXPECT_FALSE(game.GameChanged());
        game.TakeBack();
        EXPECT_FALSE(game.Status().Over());
    }
}

TEST_F(GameModelTest, AResultWithoutAReasonOfThisGameLeavesTheOpenedGameOpen) {
    // An engine match's result after a move that did not end it.
    const QString pgn = File("match.pgn");
    QFile f(pgn);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Nothing here gives this game an ending of its own: the comment has White resign although the
    // result is White's win, and the termination tag says "adjudication".
    f.write("[Event \"match\"]\n[Result \"1-0\"]\n[Termination \"adjudication\"]\n\n"
            "1. e4 e5 2. Nf3 {White resigns.} 1-0\n");
    f.close();
    game.LoadPgn(pgn);
    EXPECT_FALSE(game.Status().Over());
    EXPECT_FALSE(game.BoardReadOnly());
    // The file's result is still kept, apart from the state of the game, which stays open for more
    // moves.
    EXPECT_EQ(game.RecordedResult(), "1-0");
}

TEST_F(GameModelTest, ADrawIsClaimedOnlyAfterFiftyMovesWithoutACaptureOrAPawnMove) {
    // Fifty moves by each side are 100 half-moves. The clock starts at 98, a2b2 makes it 99 and
    // e8e7 makes it 100, so the claim opens exactly with Black's move.
    SetUp("4k3/8/8/8/8/8/R7/4K3 w - - 98 80");
    EXPECT_FALSE(game.DrawClaimable());
    // A claim made too early returns false and must leave the game going on.
    EXPECT_FALSE(game.ClaimDraw());
    EXPECT_FALSE(game.Status().Over());
    Play("a2b2");
    EXPECT_FALSE(game.DrawClaimable()) << "99 half-moves";
    Play("e8e7");
    ASSERT_TRUE(game.DrawClaimable());
    ASSERT_TRUE(game.ClaimDraw());
    EXPECT_EQ(DescribedEnding(game.Status()), "fifty moves, draw");
    EXPECT_EQ(game.Result(), "1/2-1/2");
    // The clock still stands at 100, but a finished game offers no further claim.
    EXPECT_FALSE(game.DrawClaimable()) << "over";
}

} // namespace
