// The clocks of a timed game on a hand-driven time source: each move charged
// to its mover with the increment, take back giving the time back, flag fall
// (a loss, or a draw when the other side cannot mate), the clocks' faces, and
// the clocks in PGN (TimeControl and %clk) written and read back.
#include "GameClock.h"
#include "GameEvents.h"
#include "GameModel.h"
#include "GameStatusNames.h"
#include "PgnClock.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Takes a square such as "e4" as file 5, rank 4. The two characters are not checked, so callers
// must pass a lower-case letter and a digit.
Square Sq(std::string_view name) {
    return TChessRules::SquareOf(name[0] - 'a' + 1, name[1] - '0');
}

TEST(GameClockTest, MovesAreChargedToTheMoverWithTheIncrement) {
    int64_t now = 1000;
    TGameClock clock;
    // The clock reads the local variable by reference, so time passes only where the test adds to
    // it. All times are in milliseconds.
    clock.SetNow([&now] { return now; });
    clock.Reset({60000, 2000});
    EXPECT_FALSE(clock.Running());
    EXPECT_EQ(clock.Remaining(true), 60000);

    clock.Run(true);
    now += 5500;
    EXPECT_EQ(clock.Remaining(true), 54500);
    // One call does three things: it charges the time used, adds the increment and starts the
    // other side's clock. That is why Black's clock runs below without a call to Run.
    clock.MoveMade(true); // White: 60 - 5.5 + 2
    EXPECT_EQ(clock.Remaining(true), 56500);
    // The running side is given as a number, 1 for White and 0 for Black.
    EXPECT_EQ(clock.RunningSide(), 0);
    now += 10000;
    clock.MoveMade(false); // Black: 60 - 10 + 2
    EXPECT_EQ(clock.Remaining(false), 52000);
    EXPECT_EQ(clock.Remaining(true), 56500);

    // A pause keeps the time; the clock runs on from where it stopped.
    now += 1000;
    clock.Pause();
    now += 30000;
    // Only the 1000 before the pause is charged, 56500 - 1000; the 30000 that pass during it are
    // not.
    EXPECT_EQ(clock.Remaining(true), 55500);
    clock.Run(true);
    now += 500;
    clock.MoveMade(true);
    // The 500 after the pause come off and the increment is added once: 55500 - 500 + 2000.
    EXPECT_EQ(clock.Remaining(true), 57000);

    // Each move's values are kept: the mover's time after it, and back.
    EXPECT_EQ(clock.Moves(), 3);
    // Indexed by ply from 0, with the side asked for as the second argument.
    EXPECT_EQ(clock.AfterMove(0, true), 56500);
    EXPECT_EQ(clock.AfterMove(1, false), 52000);
    EXPECT_EQ(clock.AfterMove(2, true), 57000);
    // The argument is the number of moves kept, not an index. With one move left White has its
    // 56500 after that move, and Black, whose only move is gone, has the full 60000.
    clock.TakeBackTo(1);
    EXPECT_EQ(clock.Moves(), 1);
    EXPECT_EQ(clock.Remaining(true), 56500);
    EXPECT_EQ(clock.Remaining(false), 60000);
    EXPECT_FALSE(clock.Running());
}

TEST(GameClockTest, ARunOutClockFlagsAndStaysAtZero) {
    int64_t now = 0;
    TGameClock clock;
    clock.SetNow([&now] { return now; });
    clock.Reset({3000, 1000});
    clock.Run(false);
    // One millisecond is left here; the flag falls when the time reaches exactly 0, not only once
    // it is passed.
    now += 2999;
    EXPECT_FALSE(clock.Flagged());
    now += 1;
    EXPECT_TRUE(clock.Flagged());
    now += 5000;
    // Time beyond the flag fall is not counted, so the remaining time does not become negative.
    EXPECT_EQ(clock.Remaining(false), 0);
    // The increment does not bring a fallen flag back.
    clock.MoveMade(false);
    EXPECT_EQ(clock.Remaining(false), 0);
    // Without a clock nothing runs or falls.
    clock.Reset({});
    clock.Run(true);
    EXPECT_FALSE(clock.Running());
    EXPECT_FALSE(clock.Flagged());
}

TEST(GameClockTest, FacesAndPgnTimes) {
    // Below ten seconds the face shows tenths, from there minutes and seconds, and from one hour
    // also hours. Fractions are cut, not rounded: 9999 shows 9.9 and 59999 shows 0:59. A negative
    // time shows as zero.
    const std::pair<int64_t, const char*> faces[] = {
        {0, "0.0"},       {9999, "9.9"},        {10000, "0:10"},      {59999, "0:59"},
        {300000, "5:00"}, {3599999, "59:59"},   {3600000, "1:00:00"}, {-5, "0.0"},
        {4567, "4.5"},    {5430000, "1:30:30"},
    };
    for (const auto& [ms, face] : faces)
        EXPECT_EQ(ClockFace(ms), face) << ms;
    // PGN times have the hours even when they are 0, and whole seconds only: the 400 ms are
    // dropped.
    EXPECT_EQ(PgnClockTime(299400), "0:04:59");
    EXPECT_EQ(PgnClockTime(3723000), "1:02:03");

    // Reading is more lenient than writing: the hours may be missing, and a fraction of a second
    // is kept, so ".25" gives 250 ms.
    const std::pair<const char*, int64_t> good[] = {
        {"0:04:59", 299000}, {"1:02:03", 3723000}, {"4:59", 299000},
        {"0:00:09.4", 9400}, {"0:00:01.25", 1250},
    };
    for (const auto& [text, ms] : good) {
        // Starts at a value no good text gives, so a success that leaves the result unset is
        // noticed.
        int64_t read = -1;
        EXPECT_TRUE(ReadPgnClockTime(text, read)) << text;
        EXPECT_EQ(read, ms) << text;
    }
    // Refused are a lone number, minutes of 60 below an hours field, four fields, letters in a
    // field and a minus sign.
    for (const char* bad : {"", "5", "0:60:00", "a:00:00", "1:2:3:4", "0:00:0x", "-1:00"}) {
        int64_t read = 0;
        EXPECT_FALSE(ReadPgnClockTime(bad, read)) << bad;
    }

    // The tag counts in seconds and the control in milliseconds. A control of zero is written "-",
    // and an increment of zero is left out.
    const std::pair<const char*, TTimeControl> tags[] = {{"300", {300000, 0}},
                                                         {"300+5", {300000, 5000}},
                                                         {"-", {0, 0}},
                                                         {"900+10", {900000, 10000}}};
    for (const auto& [tag, control] : tags) {
        // Both fields start out non-zero, so reading "300" has to set the increment to 0 and "-"
        // has to clear both.
        TTimeControl read{1, 1};
        EXPECT_TRUE(TTimeControl::FromPgnTag(tag, read)) << tag;
        EXPECT_EQ(read, control) << tag;
        EXPECT_EQ(control.PgnTag(), tag);
    }
    // A control by number of moves, "40/9000", is refused, and so is "0": no clock is written only
    // as "-".
    for (const char* bad : {"", "40/9000", "0", "300+", "+5", "?", "300+x"}) {
        TTimeControl read;
        EXPECT_FALSE(TTimeControl::FromPgnTag(bad, read)) << bad;
    }
}

// A game model joined to a real rules board, with its clock driven by Now. Moves are made on the
// board and reach the model through the connected events, as they would in play.
class TimedGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ConnectGameEvents(board, game);
        game.Clock().SetNow([this] { return Now; });
        // Both callbacks write to one list, so a test can check what was announced, in which order
        // and how often.
        game.OnMessage = [this](const QString& t) { Messages.push_back(t.toStdString()); };
        game.OnGameOver = [this] { Messages.push_back("over " + DescribedEnding(game.Status())); };
    }
    // Plays moves given as pairs of squares, such as "e2e4". The time is added before each move,
    // so it is charged to the side making it. A refused move ends this helper but not the test
    // that called it.
    void Play(const std::string& moves, int64_t each = 0) {
        std::istringstream in(moves);
        for (std::string m; in >> m;) {
            Now += each;
            ASSERT_TRUE(board.MakeMove(Sq(m.substr(0, 2)), Sq(m.substr(2, 2)))) << m;
        }
    }

    int64_t Now = 0;
    // The order of these three matters: the adapter refers to the board and the model to the
    // adapter, so each must be built before, and outlive, the one that uses it.
    TRulesBoard board;
    TGameBoardOf<TRulesBoard> adapter{board};
    TGameModel game{adapter};
    std::vector<std::string> Messages;
    QTemporaryDir Dir;
};

TEST_F(TimedGameTest, TheClocksStartWithTheFirstMoveAndTakeBackRestoresThem) {
    game.SetTimeControl({60000, 1000});
    EXPECT_FALSE(game.Clock().Running());
    Now += 4000; // White's first move is free
    Play("e2e4");
    // The 4000 are not charged, but the increment is still added: 60000 + 1000.
    EXPECT_EQ(game.Clock().Remaining(true), 61000);
    EXPECT_EQ(game.Clock().RunningSide(), 0);
    Play("e7e5", 3000);
    Play("g1f3", 7000);
    // Black has 60000 - 3000 + 1000 and White 61000 - 7000 + 1000.
    EXPECT_EQ(game.Clock().Remaining(false), 58000);
    EXPECT_EQ(game.Clock().Remaining(true), 55000);
    Now += 2000;
    // Takes back White's g1f3 alone. The 2000 that Black had been thinking since then are not
    // charged to anyone.
    game.TakeBack();
    // The clocks as they were before White's second move; Black's untouched.
    EXPECT_EQ(game.Clock().Remaining(true), 61000);
    EXPECT_EQ(game.Clock().Remaining(false), 58000);
    // The user's clock runs again at once.
    EXPECT_EQ(game.Clock().RunningSide(), 1);
    // A new game keeps the time control and sets its clocks to the full time, stopped until the
    // first move.
    game.NewGame();
    EXPECT_EQ(game.Clock().Remaining(true), 60000);
    EXPECT_FALSE(game.Clock().Running());
}

TEST_F(TimedGameTest, AFallenFlagLosesOrDrawsAndEndsTheGame) {
    struct Case {
        const char* Name;
        const char* Fen;
        const char* Moves; // the last one leaves the loser's clock running
        const char* Text;  // the narration's line
        const char* Over;  // what the window is told
        const char* Result;
    };
    // A null FEN means the usual start position. In the two draws the side with time left has only
    // a king and one minor piece, so the other side's fallen flag does not lose.
    const Case cases[] = {
        {"White loses", nullptr, "e2e4 e7e5", "White Lost On Time",
         "over White on time, Black wins", "0-1"},
        {"Black loses", nullptr, "e2e4", "Black Lost On Time", "over Black on time, White wins",
         "1-0"},
        {"White against a king and knight", "4k3/8/8/8/8/8/8/R3K1n1 b - - 0 1", "g1f3",
         "Draw: White Out Of Time, Black Cannot Mate", "over White on time, draw", "1/2-1/2"},
        {"Black against a king and bishop", "r3k3/8/8/8/8/8/8/B3K3 w - - 0 1", "a1b2",
         "Draw: Black Out Of Time, White Cannot Mate", "over Black on time, draw", "1/2-1/2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Fen)
            ASSERT_TRUE(game.SetUpFen(c.Fen));
        else
            game.NewGame();
        game.SetTimeControl({5000, 0});
        // Cleared after the set-up, so that only messages from the moves and the flag fall are
        // compared.
        Messages.clear();
        Play(c.Moves, 100);
        // The loser still has its full 5000 in each case, because its only move, if it made one,
        // was the free first move. This leaves 1 ms.
        Now += 4999;
        game.ClockTick();
        EXPECT_FALSE(game.TimeOut());
        Now += 1;
        game.ClockTick();
        // The flag fall is noticed by the tick, which ends the game, tells the window, writes the
        // log line and sets the result together.
        ASSERT_TRUE(game.TimeOut());
        EXPECT_EQ(Messages, std::vector<std::string>{c.Over});
        EXPECT_EQ(game.Log().back().toStdString(), c.Text);
        EXPECT_EQ(game.Result(), c.Result);
        EXPECT_EQ(game.MoveList().Result(), c.Result);
        EXPECT_FALSE(game.Clock().Running());
        // Only once.
        Now += 1000;
        game.ClockTick();
        EXPECT_EQ(Messages.size(), 1u);
    }
    // A take back lifts the end and gives the time back.
    game.TakeBack();
    EXPECT_FALSE(game.TimeOut());
    EXPECT_EQ(DescribedEnding(game.Status()), "going on");
    EXPECT_GT(game.Clock().Remaining(true), 0);
}

TEST_F(TimedGameTest, StopPausesTheClocksMoveAndADialogsCloseRunThemAgain) {
    // No increment, so a clock that was wrongly left running shows directly as missing time.
    game.SetTimeControl({60000, 0});
    Play("e2e4 e7e5", 1000);
    // White's only move was the free first one, so its clock starts from the full 60000.
    ASSERT_EQ(game.Clock().RunningSide(), 1);
    // "Stop Move": both clocks still, however long.
    game.StopComputer();
    Now += 5000;
    EXPECT_FALSE(game.Clock().Running());
    EXPECT_EQ(game.Clock().Remaining(true), 60000);
    // "Move": the side to move's clock runs again.
    game.MoveNow();
    EXPECT_EQ(game.Clock().RunningSide(), 1);
    Now += 1000;
    EXPECT_EQ(game.Clock().Remaining(true), 59000);
    // A dialog holds it while it is open, and only then.
    game.SetDialogOpen(true);
    Now += 7000;
    // A second "open" while already open must change nothing: the single close that follows still
    // has to know that the clock was running.
    game.SetDialogOpen(true);
    EXPECT_EQ(game.Clock().Remaining(true), 59000);
    game.SetDialogOpen(false);
    EXPECT_EQ(game.Clock().RunningSide(), 1);
    // A dialog over a stopped game does not start it when it closes.
    game.StopComputer();
    game.SetDialogOpen(true);
    game.SetDialogOpen(false);
    EXPECT_FALSE(game.Clock().Running());
    // Nor over an earlier position: the return to the game runs it.
    game.MoveNow();
    game.ShowPly(1);
    game.SetDialogOpen(true);
    game.SetDialogOpen(false);
    EXPECT_TRUE(game.LookingBack());
    // While looking back, "Move" both returns to the last position and starts the clock of the
    // side to move.
    game.MoveNow();
    EXPECT_FALSE(game.LookingBack());
    EXPECT_EQ(game.Clock().RunningSide(), 1);
}

TEST_F(TimedGameTest, TheBoardIsReadOnlyWhileLookingBackAndAfterAFlagFall) {
    game.SetTimeControl({5000, 0});
    Play("e2e4 e7e5", 100);
    EXPECT_FALSE(game.BoardReadOnly());
    game.ShowPly(1);
    EXPECT_TRUE(game.BoardReadOnly());
    game.ShowLast();
    EXPECT_FALSE(game.BoardReadOnly());
    // Exactly White's whole time, since its first move was free and its clock has been running
    // since Black's reply, also during the look back.
    Now += 5000;
    game.ClockTick();
    ASSERT_TRUE(game.TimeOut());
    EXPECT_TRUE(game.BoardReadOnly());
    // "Move" after the end runs no clock again.
    game.MoveNow();
    EXPECT_FALSE(game.Clock().Running());
    // Taking back a move lifts the end of the game, and with it the lock on the board.
    game.TakeBack();
    EXPECT_FALSE(game.BoardReadOnly());
}

TEST_F(TimedGameTest, CanMateCountsMaterial) {
    // Each case gives a position, the side asked about (true for White) and the answer. A lone
    // king or a king and knight cannot mate; a pawn, a rook or two bishops are enough.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", true, false},
        {"4k3/8/8/8/8/8/8/3NK3 w - - 0 1", true, false},
        {"4k3/8/8/8/8/8/8/2BBK3 w - - 0 1", true, true},
        {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", true, true},
        {"4kr2/8/8/8/8/8/8/4K3 w - - 0 1", false, true},
        {"4kn2/8/8/8/8/8/8/4K3 w - - 0 1", false, false},
    };
    for (const auto& [fen, white, can] : cases) {
        ASSERT_TRUE(game.SetUpFen(fen));
        // The check needs only a position and a side, so the model serves here just to set up the
        // board.
        EXPECT_EQ(TGameModel::CanMate(board.Position(), white), can) << fen;
    }
}

TEST_F(TimedGameTest, PgnKeepsTheTimeControlAndEachMovesClock) {
    game.SetTimeControl({300000, 5000});
    Play("e2e4", 0);
    // With 1400 used and 5000 added per move, Black has 303600, White 308600 and then Black
    // 307200, shown below as 0:05:03, 0:05:08 and 0:05:07. White's first move was free and gives
    // 0:05:05.
    Play("e7e5 g1f3 b8c6", 1400);
    const QString file = Dir.filePath("timed.pgn");
    game.SavePgn(file);
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const std::string text = in.readAll().toStdString();
    EXPECT_NE(text.find("[TimeControl \"300+5\"]"), std::string::npos) << text;
    // Lines of at most 79 characters: the last comment goes to the next line.
    EXPECT_NE(text.find("1. e4 {[%clk 0:05:05]} e5 {[%clk 0:05:03]} 2. Nf3 {[%clk 0:05:08]} Nc6\n"
                        "{[%clk 0:05:07]} *"),
              std::string::npos)
        << text;

    // Read back: the same clocks, stopped, and the control with them.
    game.NewGame();
    // Clears the control as well, so that the values checked after loading can only come from the
    // file.
    game.SetTimeControl({});
    game.LoadPgn(file);
    EXPECT_EQ(game.Plies(), 4);
    EXPECT_TRUE(game.Clock().On());
    EXPECT_EQ(game.Clock().Control(), (TTimeControl{300000, 5000}));
    // The file holds whole seconds, so White's 308600 comes back as 308000.
    EXPECT_EQ(game.Clock().Remaining(true), 308000);
    EXPECT_EQ(game.Clock().Remaining(false), 307000);
    EXPECT_FALSE(game.Clock().Running());
    // Take back gives each move's clock back.
    game.TakeBack();
    // Black's time after its first move, read from 0:05:03.
    EXPECT_EQ(game.Clock().Remaining(false), 303000);
}

TEST_F(TimedGameTest, ANewControlMidGameKeepsTheClocksOfTheMovesMade) {
    game.SetTimeControl({300000, 0});
    Play("e2e4", 0);
    Play("e7e5 g1f3", 2000);
    // Both clocks start anew at the new time, while the times kept for the three moves already
    // made stay as they were.
    game.SetTimeControl({60000, 0});
    EXPECT_EQ(game.Clock().Remaining(true), 60000);
    EXPECT_EQ(game.Clock().Remaining(false), 60000);
    // Charged in full although it is the first move under the new control: 60000 - 1000 is the
    // 0:00:59 expected below. Only a game's first move is free.
    Play("b8c6", 1000);
    const QString file = Dir.filePath("changed.pgn");
    game.SavePgn(file);
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const std::string text = in.readAll().toStdString();
    // The tag names the control in force when the game is saved, not the one it began with.
    EXPECT_NE(text.find("[TimeControl \"60\"]"), std::string::npos) << text;
    EXPECT_NE(text.find("1. e4 {[%clk 0:05:00]} e5 {[%clk 0:04:58]} 2. Nf3 {[%clk 0:04:58]} Nc6\n"
                        "{[%clk 0:00:59]} *"),
              std::string::npos)
        << text;
}

TEST_F(TimedGameTest, PgnClocksReadFromOtherProgramsText) {
    struct Case {
        const char* Name;
        const char* Text;
        bool Timed;
        int64_t White, Black;
    };
    // A clock is found anywhere in a comment and keeps its fraction, 181500 for 0:03:01.5. Where a
    // move has none, its side keeps its time plus the increment: 60000 + 1000. Clocks alone,
    // without a tag, still make the game timed.
    const Case cases[] = {
        {"tag and clocks",
         "[TimeControl \"180+2\"]\n\n1. e4 {[%clk 0:03:01.5]} e5 {x [%clk 0:02:59] y} *", true,
         181500, 179000},
        {"a move without its clock keeps the time with the increment",
         "[TimeControl \"60+1\"]\n\n1. e4 {[%clk 0:00:58]} e5 *", true, 58000, 61000},
        {"clocks without a tag", "1. e4 {[%clk 0:09:30]} e5 {[%clk 0:09:41]} *", true, 570000,
         581000},
        {"no clocks", "1. e4 {a comment} e5 *", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = Dir.filePath("in.pgn");
        QFile out(file);
        // The cases share one file name, so the previous text has to be cut off before the next is
        // written.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.Text);
        // Closing writes out what is still buffered; the game opens the file by its name right
        // after.
        out.close();
        game.LoadPgn(file);
        EXPECT_EQ(game.Plies(), 2);
        EXPECT_EQ(game.Clock().On(), c.Timed);
        // Without a clock there are no remaining times to compare.
        if (!c.Timed) continue;
        EXPECT_EQ(game.Clock().Remaining(true), c.White);
        EXPECT_EQ(game.Clock().Remaining(false), c.Black);
    }
}

TEST_F(TimedGameTest, AnUntimedGamesPgnHasNoClocks) {
    // No control has been set on this game, so neither the tag nor a clock comment may appear.
    Play("e2e4 e7e5");
    const QString file = Dir.filePath("plain.pgn");
    game.SavePgn(file);
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const std::string text = in.readAll().toStdString();
    EXPECT_EQ(text.find("TimeControl"), std::string::npos);
    EXPECT_EQ(text.find("%clk"), std::string::npos);
    EXPECT_NE(text.find("1. e4 e5 *"), std::string::npos) << text;
}

TEST_F(TimedGameTest, AGameFileKeepsTheClocks) {
    game.SetTimeControl({600000, 5000});
    Play("e2e4");
    Play("e7e5", 12000);
    const QString file = Dir.filePath("timed.vkgame");
    game.SaveGame(file);
    // Removes the control before the new game, so the loaded clocks cannot be left over from the
    // saved game.
    game.SetTimeControl({});
    game.NewGame();
    game.LoadGame(file);
    EXPECT_TRUE(game.Clock().On());
    EXPECT_EQ(game.Clock().Control(), (TTimeControl{600000, 5000}));
    EXPECT_EQ(game.Clock().Remaining(true), 605000);
    // Black has 600000 - 12000 + 5000; White's free first move gave it 605000.
    EXPECT_EQ(game.Clock().Remaining(false), 593000);
    // An untimed game's file has no clock keys.
    game.SetTimeControl({});
    game.NewGame();
    const QString plain = Dir.filePath("plain.vkgame");
    game.SaveGame(plain);
    QFile in(plain);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray text = in.readAll();
    // Looks for the word anywhere in the file, so a clock key with an empty or zero value would
    // fail as well.
    EXPECT_FALSE(text.contains("Time")) << text.toStdString();
}

TEST_F(TimedGameTest, LookingBackHoldsTheComputersClockButNotTheUsers) {
    game.SetTimeControl({60000, 0});
    board.SetComputerPlaysBlack(true);
    Play("e2e4");
    // Black (the computer) to move: its clock holds while the user looks back.
    ASSERT_EQ(game.Clock().RunningSide(), 0);
    // Ply 0 is the position before the first move.
    game.ShowPly(0);
    EXPECT_FALSE(game.Clock().Running());
    Now += 5000;
    game.ShowLast();
    EXPECT_EQ(game.Clock().RunningSide(), 0);
    // The 5000 spent looking back are not charged to the computer, which could not move meanwhile.
    EXPECT_EQ(game.Clock().Remaining(false), 60000);
    // The user's own clock goes on while the user looks back.
    Play("e7e5");
    game.ShowPly(1);
    EXPECT_EQ(game.Clock().RunningSide(), 1);
    Now += 3000;
    // Charged as usual, 60000 - 3000, so looking back gives the user no free time to think.
    EXPECT_EQ(game.Clock().Remaining(true), 57000);
}

} // namespace
