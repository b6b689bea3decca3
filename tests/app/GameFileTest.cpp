// Game files from the shell: "Open Game" and "Save Game" with their dialogs,
// what a load puts on the board, what a save writes, and failures reported
// in the error box while the program goes on.
#include "ShellFixture.h"

#include "BigIni.h"
#include "PositionCheck.h"
#include "uLog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

namespace {

// Black king on a8, white king on h1 and a white queen on d1: White has moves,
// and the string ends in blanks before "K".
std::string SparsePosition() {
    std::string p(64, ' ');
    p[0] = 'k';  // a8
    p[59] = 'Q'; // d1
    p[63] = 'K'; // h1
    return p;
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// What a file dialog looked like when it ran.
struct ShownDialog {
    QString Title;
    QStringList Filters;
    QString DefaultSuffix;
    QFileDialog::AcceptMode Mode;
};

class GameFileTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        OpenMainWindow();
        w->sysChess->SetAnimateMoves(false);
        // Two people at the board: nothing moves unless a test says so.
        w->sysChess->SetComputerPlaysBlack(false);
        w->sysChess->SetComputerPlaysWhite(false);
        w->RunFileDialog = [this](QFileDialog& d) {
            Dialogs.push_back(
                {d.windowTitle(), d.nameFilters(), d.defaultSuffix(), d.acceptMode()});
            if (!ChosenFilter.isEmpty()) d.selectNameFilter(ChosenFilter);
            return Chosen;
        };
        w->ShowError = [this](const QString& text) { Errors.push_back(text); };
        Trace.clear();
    }

    QString Path(const QString& name) const { return Dir.filePath(name); }
    void SaveThroughToolbar(const QString& file) {
        Chosen = file;
        w->btnSaveClick();
    }
    void OpenThroughToolbar(const QString& file) {
        Chosen = file;
        w->btnOpenClick();
    }
    QStringList Log() const { return w->GameLog; }

    QTemporaryDir Dir;
    QString Chosen;       // what the user picks in the next dialog
    QString ChosenFilter; // and the filter, when not the first
    std::vector<ShownDialog> Dialogs;
    QStringList Errors;
};

TEST_F(GameFileTest, DialogsTitlesFilterAndSuffix) {
    OpenThroughToolbar("");
    SaveThroughToolbar("");
    ASSERT_EQ(Dialogs.size(), 2u);
    EXPECT_EQ(Dialogs[0].Title, "Open Game");
    const QStringList filters = {"Varnock Game (*.vkgame)", "PGN Game (*.pgn)"};
    EXPECT_EQ(Dialogs[0].Filters, filters);
    EXPECT_EQ(Dialogs[0].DefaultSuffix, "");
    EXPECT_EQ(Dialogs[0].Mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(Dialogs[1].Title, "Save Game");
    EXPECT_EQ(Dialogs[1].Filters, filters);
    EXPECT_EQ(Dialogs[1].DefaultSuffix, "vkgame");
    EXPECT_EQ(Dialogs[1].Mode, QFileDialog::AcceptSave);
    // Cancelled both times: nothing loaded or saved.
    EXPECT_TRUE(Trace.empty());
    EXPECT_TRUE(QDir(Dir.path()).isEmpty());
}

TEST_F(GameFileTest, SavedGameLoadsBackWithItsNarration) {
    Play("e2e4 e7e5 g1f3 b8c6");
    w->sysChess->SetComputerPlaysBlack(true); // White is to move: the engine waits
    const std::string position = w->sysChess->Position();
    const QStringList log = Log();
    ASSERT_EQ(log.size(), 4);
    SaveThroughToolbar(Path("g.vkgame"));
    EXPECT_EQ(Trace, std::vector<std::string>{"SaveGame " + Path("g.vkgame").toStdString()});
    EXPECT_EQ(
        ReadFile(Path("g.vkgame")),
        "[GameOpts]\nBlackPC=1\nWhitePC=0\n\n[Save]\nPosition=" + QByteArray(position.c_str()) +
            "\nToMove=w\nCastling=KQkq\nEnPassant=-\nHalfmoveClock=2\nMoveNumber=3\n"
            "Start=rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n"
            "\n[Log]\nCount=4\n1=White E2 to E4\n2=Black E7 to E5\n3=White G1 to F3\n"
            "4=Black B8 to C6\n\n[Moves]\nCount=4\n1=e2e4\n2=e7e5\n3=g1f3\n4=b8c6\n\n");

    w->btnNewClick();
    w->sysChess->SetComputerPlaysBlack(false);
    OpenThroughToolbar(Path("g.vkgame"));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join("\n").toStdString();
    EXPECT_EQ(w->sysChess->Position(), position);
    EXPECT_TRUE(w->sysChess->ComputerPlaysBlack());
    EXPECT_FALSE(w->sysChess->ComputerPlaysWhite());
    EXPECT_EQ(Log(), log);
    EXPECT_EQ(w->LogWindow()->Lines(), log);
    // The sides come from the file for the board only; the options keep theirs.
    EXPECT_EQ(w->FOptions.BlackPC, TOptionsRec::DefaultsWhenAbsent().BlackPC);
}

// What a file of each shape loads as.
struct LoadCase {
    const char* Name;
    QByteArray File;
    bool BlackPC;
    bool WhitePC;
    std::string Position;
    QStringList Log;
};

TEST_F(GameFileTest, LoadEdgeCases) {
    const std::string sparse = SparsePosition();
    const QByteArray full =
        "[GameOpts]\nBlackPC=1\nWhitePC=1\n[Save]\nPosition=" + QByteArray(sparse.c_str()) +
        "\n[Log]\nCount=2\n1=a\n2=b\n";
    std::string shortPosition(64, ' ');
    shortPosition.replace(0, 9, "rnbqkbnrK");
    const std::vector<LoadCase> cases = {
        {"all sections", full, true, true, sparse, {"a", "b"}},
        // An empty file and binary bytes are no game file: refused, see
        // ShellFaultsTest.AFileThatIsNoGameFileLeavesTheGame.
        {"no Save: the start position",
         "[GameOpts]\nWhitePC=1\n[Log]\nCount=1\n1=a\n",
         false,
         true,
         StartPosition,
         {"a"}},
        {"no Log: no narration",
         "[Save]\nPosition=" + QByteArray(sparse.c_str()) + "\n",
         false,
         false,
         sparse,
         {}},
        {"no GameOpts: the computer plays neither side",
         "[Log]\nCount=0\n",
         false,
         false,
         StartPosition,
         {}},
        {"Count larger than the keys",
         "[Log]\nCount=4\n1=a\n3=c\n",
         false,
         false,
         StartPosition,
         {"a", "", "c", ""}},
        {"Count smaller than the keys",
         "[Log]\nCount=1\n1=a\n2=b\n",
         false,
         false,
         StartPosition,
         {"a"}},
        {"short Position: the other squares empty",
         "[Save]\nPosition=rnbqkbnrK\n",
         false,
         false,
         shortPosition,
         {}},
        {"bytes beyond text in a game file",
         QByteArray("\xff\xfe[\x01]\n=\n\x80=\x81\r\r\n[Log]\nCount=1\n1=\x7f"
                    "z"),
         false,
         false,
         StartPosition,
         {QString::fromUtf8(QByteArray("\x7fz", 2))}},
        {"overlong lines cut to 255 bytes",
         "[Log]\nCount=1\n1=" + QByteArray(400, 'x') + "\n[Save]\nPosition=k" +
             QByteArray(62, ' ') + "K" + QByteArray(300, 'p'),
         false,
         false,
         "k" + std::string(62, ' ') + "K",
         {QString(253, 'x')}},
    };
    for (const LoadCase& c : cases) {
        w->btnNewClick();
        w->sysChess->SetComputerPlaysWhite(true); // from before the load
        w->sysChess->StopThinking();
        WriteFile(Path("case.vkgame"), c.File);
        OpenThroughToolbar(Path("case.vkgame"));
        EXPECT_TRUE(Errors.isEmpty()) << c.Name;
        EXPECT_EQ(w->sysChess->ComputerPlaysBlack(), c.BlackPC) << c.Name;
        EXPECT_EQ(w->sysChess->ComputerPlaysWhite(), c.WhitePC) << c.Name;
        EXPECT_EQ(w->sysChess->Position(), c.Position) << c.Name;
        EXPECT_EQ(Log(), c.Log) << c.Name;
        EXPECT_EQ(w->LogWindow()->Lines(), c.Log) << c.Name;
    }
}

TEST_F(GameFileTest, MissingFileLoadsAsANewGame) {
    Play("e2e4");
    w->sysChess->SetComputerPlaysBlack(true);
    w->sysChess->StopThinking();
    OpenThroughToolbar(Path("never-saved.vkgame"));
    EXPECT_TRUE(Errors.isEmpty());
    EXPECT_EQ(w->sysChess->Position(), StartPosition);
    EXPECT_FALSE(w->sysChess->ComputerPlaysBlack());
    EXPECT_FALSE(w->sysChess->ComputerPlaysWhite());
    EXPECT_TRUE(Log().isEmpty());
    EXPECT_FALSE(QFile::exists(Path("never-saved.vkgame")));
}

TEST_F(GameFileTest, BlackToMoveResumesWithTheTurnTheRightsAndTheMoves) {
    // White's king walks out (White loses both rights, Black keeps its own);
    // Black is to move with an en-passant capture on d3.
    Play("e2e3 e7e5 e1e2 e5e4 d2d4");
    const TGameState saved = CaptureGameState(*w->sysChess);
    ASSERT_FALSE(saved.WhiteToMove);
    SaveThroughToolbar(Path("black.vkgame"));
    w->btnNewClick();
    OpenThroughToolbar(Path("black.vkgame"));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join("\n").toStdString();
    const TGameState loaded = CaptureGameState(*w->sysChess);
    EXPECT_EQ(WriteFenPosition(loaded), WriteFenPosition(saved));
    EXPECT_EQ(WriteFenPosition(loaded),
              "rnbqkbnr/pppp1ppp/8/8/3Pp3/4P3/PPP1KPPP/RNBQ1BNR b kq d3 0 3");
    EXPECT_EQ(loaded.Castling, saved.Castling);
    EXPECT_EQ(w->GameRecord().Moves().size(), 5u);
    EXPECT_EQ(Log().size(), 5);
    // Black plays on (en passant), the moves can be taken back to the start.
    Play("e4d3");
    EXPECT_TRUE(Log().contains("Black E4 to D3 Capture Pawn"));
    for (int i = 0; i < 6; ++i)
        w->TakeBack();
    EXPECT_EQ(w->sysChess->Position(), StartPosition);
    EXPECT_TRUE(Log().isEmpty());
}

// A file whose position no game can reach is refused as a pasted FEN is,
// with its reason, and the game on the board stays.
TEST_F(GameFileTest, ImpossiblePositionsAreRefusedAndTheGameKept) {
    auto rows = [](std::initializer_list<const char*> ranks) {
        QByteArray p;
        for (const char* r : ranks)
            p += QByteArray(r).leftJustified(8, ' ');
        return p;
    };
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {"Position=" + rows({"k", "", "", "", "", "", "", "K      K"}), "White has 2 kings"},
        {"Position=" + rows({"", "", "", "", "", "", "", "K"}), "Black has no king"},
        {"Position=" + rows({"k      P", "", "", "", "", "", "", "K"}), "a pawn stands on h8"},
        {"Position=" + rows({"k", "", "", "", "QQQQQQQQ", "QQQQQQQQ", "QQQQQQQQ", "QQQQQQQK"}),
         "White has more promoted pieces than missing pawns"},
        // The queen gives check with White to move: Black cannot have moved
        // into it; with the turn written down, the same for Black.
        {"Position=" + rows({"k", "", "", "", "", "", "", "Q      K"}),
         "Black is in check, but it is not to move"},
        {"Position=" + rows({"k      q", "", "", "", "", "", "", "       K"}) + "\nToMove=b",
         "White is in check, but it is not to move"},
        {"Position=" + rows({"k", "", "", "", "", "", "", "K"}) + "\nToMove=x",
         "side to move must be 'w' or 'b', not 'x'"},
    };
    Play("e2e4 e7e5");
    const std::string position = w->sysChess->Position();
    for (const auto& [keys, reason] : cases) {
        Errors.clear();
        WriteFile(Path("odd.vkgame"), "[Save]\n" + keys + "\n");
        OpenThroughToolbar(Path("odd.vkgame"));
        ASSERT_EQ(Errors.size(), 1) << keys.toStdString();
        EXPECT_EQ(Errors[0],
                  "\"" + Path("odd.vkgame") + "\" holds no playable position: " + reason);
        EXPECT_EQ(w->sysChess->Position(), position);
        EXPECT_EQ(Log().size(), 2);
        EXPECT_EQ(w->GameRecord().Moves().size(), 2u);
    }
}

TEST_F(GameFileTest, ShorterGameSavedOverALongerOne) {
    WriteFile(Path("g.vkgame"), "[Notes]\nby=hand\n");
    Play("e2e4 e7e5 g1f3 b8c6");
    SaveThroughToolbar(Path("g.vkgame"));
    w->btnNewClick();
    Play("d2d4");
    SaveThroughToolbar(Path("g.vkgame"));
    EXPECT_TRUE(Errors.isEmpty());
    const TBigIniFile ini(Path("g.vkgame").toStdString());
    EXPECT_EQ(ini.ReadNumberedList("Log"), std::vector<std::string>{"White D2 to D4"});
    for (const char* key : {"2", "3", "4"})
        EXPECT_FALSE(ini.ValueExists("Log", key)) << key;
    EXPECT_EQ(ini.ReadString("Notes", "by", ""), "hand"); // kept
}

// A save that fails shows the error box with the file and the reason; the
// file saved before is left byte for byte, and the program goes on.
TEST_F(GameFileTest, FailedSaveKeepsThePreviousFile) {
    Play("e2e4");
    SaveThroughToolbar(Path("g.vkgame"));
    const QByteArray before = ReadFile(Path("g.vkgame"));
    Play("e7e5 g1f3 b8c6 f1c4");

    // The disk refuses the write: the process may not write past 16 bytes.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    SaveThroughToolbar(Path("g.vkgame"));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_EQ(Errors.size(), 1);
    EXPECT_EQ(Errors[0], "Cannot write \"" + Path("g.vkgame") + "\": File too large");
    EXPECT_EQ(ReadFile(Path("g.vkgame")), before);
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"g.vkgame"});

    // A folder that cannot be made: its parent is a file.
    SaveThroughToolbar(Path("g.vkgame/inside.vkgame"));
    ASSERT_EQ(Errors.size(), 2);
    EXPECT_EQ(Errors[1],
              "Cannot write \"" + Path("g.vkgame/inside.vkgame") + "\": Not a directory");
    EXPECT_EQ(ReadFile(Path("g.vkgame")), before);

    // The game goes on and the next save works.
    EXPECT_EQ(Log().size(), 5);
    SaveThroughToolbar(Path("g.vkgame"));
    EXPECT_EQ(Errors.size(), 2);
    EXPECT_NE(ReadFile(Path("g.vkgame")), before);
}

// A load that fails changes nothing: the file is read whole before the board
// is touched.
TEST_F(GameFileTest, FailedLoadIsReportedAndChangesNothing) {
    Play("e2e4");
    const std::string position = w->sysChess->Position();
    ASSERT_TRUE(QDir(Dir.path()).mkdir("folder.vkgame"));
    {
        QFile big(Path("big.vkgame"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(qint64(TBigIniFile::MaxFileSize) + 1));
    }
    OpenThroughToolbar(Path("folder.vkgame"));
    OpenThroughToolbar(Path("big.vkgame"));
    ASSERT_EQ(Errors.size(), 2);
    EXPECT_EQ(Errors[0], "Cannot read \"" + Path("folder.vkgame") + "\": Is a directory");
    EXPECT_EQ(Errors[1],
              "\"" + Path("big.vkgame") + "\" is not a game file: it is larger than 16 MB");
    EXPECT_EQ(w->sysChess->Position(), position);
    EXPECT_EQ(Log().size(), 1);
    // Saving over a file that could not be read is refused too.
    SaveThroughToolbar(Path("big.vkgame"));
    ASSERT_EQ(Errors.size(), 3);
    EXPECT_EQ(QFileInfo(Path("big.vkgame")).size(), qint64(TBigIniFile::MaxFileSize) + 1);
}

// The computer plays White before the load and in the file: the engine may
// search the reset board on the way, but no move of it may reach the loaded
// game, and the engine stays stopped until "Move".
TEST_F(GameFileTest, NoMoveOfTheResetBoardReachesTheLoadedGame) {
    const std::string sparse = SparsePosition();
    // A long narration keeps the load busy, giving a search of the reset board
    // time to finish and hand over its move.
    QByteArray file =
        "[GameOpts]\nWhitePC=1\nBlackPC=1\n[Save]\nPosition=" + QByteArray(sparse.c_str()) +
        "\n[Log]\nCount=20000\n";
    for (int i = 1; i <= 20000; ++i)
        file += QByteArray::number(i) + "=line " + QByteArray::number(i) + "\n";
    WriteFile(Path("white.vkgame"), file);
    w->sysChess->SetSearchDepth(1);
    for (int round = 0; round < 3; ++round) {
        w->sysChess->SetComputerPlaysWhite(true); // the engine plays the start position now
        OpenThroughToolbar(Path("white.vkgame"));
        EXPECT_EQ(w->sysChess->Position(), sparse) << round;
        EXPECT_TRUE(w->sysChess->WhiteToMove()) << round;
        EXPECT_EQ(w->sysChess->CurrentMove(), 1) << round;
        ASSERT_EQ(Log().size(), 20000) << round;
        EXPECT_EQ(Log().last(), "line 20000");
        // Stopped: nothing moves while the user looks.
        QTest::qWait(150);
        EXPECT_EQ(w->sysChess->Position(), sparse) << round;
        EXPECT_EQ(Log().size(), 20000) << round;
    }
    // "Move": the computer plays the loaded game, with its queen or king.
    w->btnThinkClick();
    ASSERT_TRUE(WaitFor([&] { return Log().size() > 20000; }, 10000));
    EXPECT_TRUE(Log()[20000].startsWith("White D1 ") || Log()[20000].startsWith("White H1 "))
        << Log()[20000].toStdString();
}

TEST_F(GameFileTest, CommandLineGameIsLoadedAndFailuresIgnored) {
    WriteFile(Path("cmd.vkgame"),
              "[GameOpts]\nBlackPC=0\n[Save]\nPosition=" + QByteArray(SparsePosition().c_str()) +
                  "\n[Log]\nCount=1\n1=from the file\n");
    w.reset();
    OpenMainWindow({Path("cmd.vkgame")});
    EXPECT_EQ(w->sysChess->Position(), SparsePosition());
    EXPECT_EQ(w->LogWindow()->Lines(), QStringList{"from the file"});
    w.reset();
    // An unreadable file named on the command line: no box, the start position.
    QStringList errors;
    ASSERT_TRUE(QDir(Dir.path()).mkdir("dir.vkgame"));
    OpenMainWindow({Path("dir.vkgame")});
    EXPECT_EQ(w->sysChess->Position(), StartPosition);
    EXPECT_EQ(Trace.back(), "LoadGame " + Path("dir.vkgame").toStdString());
}

} // namespace

// --- Games in PGN -------------------------------------------------------------

namespace {

// A mate with a capture: every kind of line, a message and a beep when played.
constexpr const char* kMateMoves = "e2e4 e7e5 f1c4 b8c6 d1h5 g8f6 h5f7";

TEST_F(GameFileTest, SavedPgnOpensBackAsIfPlayed) {
    Play(kMateMoves);
    const std::string position = w->sysChess->Position();
    const QStringList log = Log();
    ASSERT_EQ(log.size(), 10);
    SaveThroughToolbar(Path("mate.PGN"));
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join("\n").toStdString();
    const QByteArray text = ReadFile(Path("mate.PGN"));
    EXPECT_TRUE(text.startsWith("[Event \"Varnock Game\"]\n[Site \"?\"]\n[Date \"")) << text.data();
    EXPECT_TRUE(text.contains("[Round \"-\"]\n[White \"Player\"]\n[Black \"Player\"]\n"
                              "[Result \"1-0\"]\n[ECO \"C23\"]\n[Opening \"Bishop's Opening\"]\n\n"
                              "1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7# 1-0\n"))
        << text.data();
    EXPECT_FALSE(text.contains("FEN"));

    w->btnNewClick();
    Messages.clear();
    Trace.clear();
    OpenThroughToolbar(Path("mate.PGN"));
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join("\n").toStdString();
    EXPECT_EQ(w->sysChess->Position(), position);
    EXPECT_EQ(Log(), log);
    EXPECT_EQ(w->LogWindow()->Lines(), log);
    // Played without messages or beeps, and stopped.
    EXPECT_TRUE(Messages.empty());
    EXPECT_TRUE(Trace.empty()) << Trace.front();
    EXPECT_FALSE(w->sysChess->Thinking());
    // The moves can be taken back like played ones.
    ASSERT_EQ(w->GameRecord().Moves().size(), 7u);
    w->TakeBack();
    EXPECT_EQ(Log().size(), 6);
    EXPECT_EQ(w->sysChess->PieceAt(Square::H5), 'Q');
}

TEST_F(GameFileTest, PgnFromASetUpPositionKeepsItsStart) {
    ASSERT_TRUE(w->SetUpFen("4k3/8/8/8/8/8/8/R3K2R w KQ - 0 40"));
    Play("e1g1 e8d7 f1f7");
    SaveThroughToolbar(Path("setup.pgn"));
    const QByteArray text = ReadFile(Path("setup.pgn"));
    EXPECT_TRUE(text.contains("[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 40\"]\n\n"
                              "40. O-O Kd7 41. Rf7+ *\n"))
        << text.data();
    const std::string state = WriteFenPosition(CaptureGameState(*w->sysChess));
    w->btnNewClick();
    OpenThroughToolbar(Path("setup.pgn"));
    EXPECT_EQ(WriteFenPosition(CaptureGameState(*w->sysChess)), state);
    // Back to where the game was set up.
    w->TakeBack();
    w->TakeBack();
    w->TakeBack();
    EXPECT_EQ(WriteFenPosition(CaptureGameState(*w->sysChess)),
              "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 40");
}

TEST_F(GameFileTest, PgnChosenByExtensionOrFilter) {
    Play("e2e4");
    // The PGN filter chosen and no extension typed: ".pgn" is added.
    ChosenFilter = "PGN Game (*.pgn)";
    SaveThroughToolbar(Path("by-filter"));
    EXPECT_TRUE(ReadFile(Path("by-filter.pgn")).contains("1. e4 *"));
    // ".pgn" typed with the game filter chosen: PGN all the same.
    ChosenFilter.clear();
    SaveThroughToolbar(Path("typed.pgn"));
    EXPECT_TRUE(ReadFile(Path("typed.pgn")).contains("1. e4 *"));
    EXPECT_EQ(Trace, std::vector<std::string>{}); // no game file written
    // Any other name is a game file, as before.
    SaveThroughToolbar(Path("plain.vkgame"));
    EXPECT_EQ(Trace, std::vector<std::string>{"SaveGame " + Path("plain.vkgame").toStdString()});
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join("\n").toStdString();
}

TEST_F(GameFileTest, MalformedPgnIsReportedAndChangesNothing) {
    Play("e2e4 e7e5");
    const std::string position = w->sysChess->Position();
    const QStringList log = Log();
    WriteFile(Path("illegal.pgn"), "[Event \"x\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Nf6 *\n");
    WriteFile(Path("comment.pgn"), "1. e4 {never closed\n");
    WriteFile(Path("fen.pgn"), "[SetUp \"1\"]\n[FEN \"8/8/8/8/8/8/8/K7 w - - 0 1\"]\n\n*\n");
    // Closed, but only after the first 4 MB.
    WriteFile(Path("long.pgn"), "1. e4 {" + QByteArray(5 * 1024 * 1024, 'x') + "} e5 *\n");
    const std::vector<std::pair<QString, QString>> cases = {
        {"long.pgn", "is not a PGN game: its first game is longer than 4 MB"},
        {"illegal.pgn", "cannot be played: move 3. Nf6 is not a legal move"},
        {"comment.pgn", "is not a PGN game: a comment \"{\" is not closed"},
        {"fen.pgn", "cannot be played: its FEN tag is refused: Black has no king"},
        {"missing.pgn", "cannot be read: No such file or directory"},
    };
    for (const auto& [name, reason] : cases) {
        Errors.clear();
        OpenThroughToolbar(Path(name));
        ASSERT_EQ(Errors.size(), 1) << name.toStdString();
        EXPECT_EQ(Errors[0], "\"" + Path(name) + "\" " + reason);
        EXPECT_EQ(w->sysChess->Position(), position);
        EXPECT_EQ(Log(), log);
        EXPECT_EQ(w->GameRecord().Moves().size(), 2u);
    }
}

TEST_F(GameFileTest, UnderPromotionLoadedTakenBackAndReplayed) {
    WriteFile(Path("knight.pgn"), "[FEN \"8/4P3/3k4/8/8/8/8/4K3 w - - 0 1\"]\n1. e8=N+ *\n");
    OpenThroughToolbar(Path("knight.pgn"));
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join("\n").toStdString();
    EXPECT_EQ(w->sysChess->PieceAt(Square::E8), 'N');
    // A knight against a king: no mating material either.
    EXPECT_EQ(Log(),
              (QStringList{"White E7 to E8", "White E7 to E8 Promotion", "White E7 to E8 Check",
                           "White E7 to E8 Draw: No Mating Material"}));
    EXPECT_TRUE(Messages.empty());
    w->TakeBack();
    EXPECT_EQ(w->sysChess->PieceAt(Square::E7), 'P');
    w->ReplayMove();
    EXPECT_EQ(w->sysChess->PieceAt(Square::E8), 'N');
    // The user's own promotion is a queen, as ever.
    w->TakeBack();
    Play("e7e8");
    EXPECT_EQ(w->sysChess->PieceAt(Square::E8), 'Q');
}

} // namespace
