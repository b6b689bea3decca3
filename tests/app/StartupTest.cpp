// Program start: the main window's design, the first showing, the command line.
#include "ShellFixture.h"

#include "FrameBand.h"
#include "uLog.h"

#include <QDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

namespace {

using Calls = std::vector<std::string>;

// Opens the program's main window in its different starting conditions and checks what the first
// showing leaves behind. The window's calls land in Trace in the order they are made, so a test
// can compare whole sequences: configuration first, then options, then whatever the command line
// asks for. The parameterised tests run one body over a table of rows, one for options put onto
// the board and one for arguments. The last two tests build their own window, because a start step
// has to be set to fail before the window is shown.
TEST_F(ShellTest, MainWindowDesign) {
    OpenMainWindow();
    EXPECT_EQ(w->windowTitle(), "Varnock");
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The frame pieces tile this size without gaps: 15 + 506 + 15 = 536 across and 15 + 529 + 15 =
    // 559 down. Changing one piece means changing its neighbours' offsets too, such as 521 = 15 +
    // 506 for the right edge.
    EXPECT_EQ(w->size(), QSize(536, 559));
    EXPECT_EQ(w->imgTop->geometry(), QRect(0, 0, 536, 15));
    EXPECT_EQ(w->imgLeft->geometry(), QRect(0, 15, 15, 529));
    EXPECT_EQ(w->pnlContent->geometry(), QRect(15, 15, 506, 529));
    EXPECT_EQ(w->imgRight->geometry(), QRect(521, 15, 15, 529));
    EXPECT_EQ(w->imgBottom->geometry(), QRect(0, 544, 536, 15));
    EXPECT_EQ(w->sysChess->parentWidget(), w->pnlContent);
    EXPECT_EQ(w->sysChess->geometry(), QRect(0, 24, 504, 504));
    EXPECT_EQ(w->tbMain->parentWidget(), w->pnlContent);
    // The toolbar starts at the top of the panel and the board at y 24, so the two share the
    // panel's coordinates.
    EXPECT_EQ(w->tbMain->y(), 0);
    EXPECT_FALSE(w->windowIcon().isNull());
}

TEST_F(ShellTest, BoardDesignSettings) {
    OpenMainWindow();
    TChessBrd* b = w->sysChess;
    EXPECT_TRUE(b->AnimateMoves());
    EXPECT_EQ(b->AnimationDelay(), 1);
    EXPECT_EQ(b->BorderColor(), QColor(Qt::black));
    EXPECT_EQ(b->CastlingAllowed(), CastleSet::All());
    EXPECT_EQ(b->CoordFont().Color, QColor(Qt::white));
    EXPECT_EQ(b->CoordFont().pixelSize(), 9);
    EXPECT_EQ(b->CurrentMove(), 1);
    EXPECT_EQ(b->EnPassant(), Square::None);
    EXPECT_EQ(b->Position(), StartPosition);
    EXPECT_FALSE(b->Resizable());
    EXPECT_EQ(b->ResizeMinSize(), 100);
    EXPECT_EQ(b->ResizeMaxSize(), 1000);
    // Border and square size fix the side of the control: 2 * 24 + 8 * 57 = 504, the width and
    // height expected in the window's design.
    EXPECT_EQ(b->SizeOfBorder(), 24);
    EXPECT_EQ(b->SizeOfSquare(), 57);
    EXPECT_EQ(b->SquareColorDark(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(b->SquareColorLight(), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_TRUE(b->WhiteToMove());
    EXPECT_EQ(b->ThinkingPriority(), tpNormal);
}

TEST_F(ShellTest, InitialSkinColoursAndEmptyNarration) {
    OpenMainWindow();
    EXPECT_EQ(w->FSkin.CoordFontColor, TColor(0x00FFFFFF));
    // Both colours have the top bit set. Converting to uint32_t compares the bit patterns,
    // whatever the signedness of TColor.
    EXPECT_EQ(uint32_t(w->FSkin.MainColor), 0x8000000Fu);
    EXPECT_EQ(uint32_t(w->FSkin.MainFontColor), 0x80000008u);
    EXPECT_TRUE(w->FSkin.WhiteBMP.isEmpty());
    EXPECT_TRUE(w->FSkin.BottomBMP.isEmpty());
    EXPECT_TRUE(w->GameLog.isEmpty());
    EXPECT_FALSE(w->LogWindow()->isVisible());
    // The flag is already used up here, since opening the window has shown it once.
    EXPECT_FALSE(w->FirstShow);
}

TEST_F(ShellTest, FirstShowReadsAndAppliesTheOptionsOnce) {
    OpenMainWindow();
    EXPECT_EQ(Trace, (Calls{"LoadConfig", "ApplyOptions"}));
    // A second showing of the same window must leave Trace as it was; otherwise options changed
    // since the start would be overwritten by the stored ones.
    w->hide();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(Trace, (Calls{"LoadConfig", "ApplyOptions"}));
}

TEST_F(ShellTest, MissingConfigurationGivesTheDefaults) {
    OpenMainWindow();
    // A reference to the window's own record, so these lines read what the start left there.
    const TOptionsRec& o = w->FOptions;
    EXPECT_TRUE(o.Skin.isEmpty());
    EXPECT_FALSE(o.WhitePC);
    EXPECT_TRUE(o.BlackPC);
    EXPECT_EQ(o.SearchDepth, 1);
    EXPECT_TRUE(o.ShowCoOrd);
    EXPECT_TRUE(o.UseEasy);
    EXPECT_FALSE(o.WhiteOnTop);
    EXPECT_TRUE(o.ShowBorderLines);
    // ... and the board plays with them.
    TChessBrd* b = w->sysChess;
    EXPECT_TRUE(b->ComputerPlaysBlack());
    EXPECT_FALSE(b->ComputerPlaysWhite());
    EXPECT_EQ(b->SearchDepth(), 1);
    // The single option ShowCoOrd stands for all four edges of the board.
    EXPECT_EQ(b->DisplayCoords(),
              (CoordSet{CoordEdge::West, CoordEdge::North, CoordEdge::East, CoordEdge::South}));
    EXPECT_TRUE(b->BoardLines());
    EXPECT_FALSE(b->WhiteOnTop());
    EXPECT_FALSE(b->CustomEngine());
}

// One row: the options to apply and the board state they must lead to. The expected depth is a
// field of its own because the board may play another depth than the one entered.
struct ApplyCase {
    const char* name;
    TOptionsRec options;
    bool black, white;
    int depth;
    bool coords, lines, whiteOnTop;
};

// Builds a row's options from the defaults with one change applied to a copy, so a row names just
// what differs.
TOptionsRec With(std::function<void(TOptionsRec&)> change) {
    TOptionsRec o = TOptionsRec::DefaultsWhenAbsent();
    change(o);
    return o;
}

class ApplyOptionsTest : public ShellTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplyOptionsTest, BoardTakesTheOptions) {
    const ApplyCase& c = GetParam();
    OpenMainWindow();
    // Switched on beforehand, so that finding it off afterwards proves ApplyOptions did it and not
    // the board's initial state.
    w->sysChess->SetCustomEngine(true);
    w->FOptions = c.options;
    w->ApplyOptions();
    TChessBrd* b = w->sysChess;
    EXPECT_EQ(b->ComputerPlaysBlack(), c.black);
    EXPECT_EQ(b->ComputerPlaysWhite(), c.white);
    EXPECT_EQ(b->SearchDepth(), c.depth);
    EXPECT_EQ(!b->DisplayCoords().Empty(), c.coords);
    EXPECT_EQ(b->BoardLines(), c.lines);
    EXPECT_EQ(b->WhiteOnTop(), c.whiteOnTop);
    EXPECT_FALSE(b->CustomEngine());
    // The record keeps the value as entered.
    EXPECT_EQ(w->FOptions.SearchDepth, c.options.SearchDepth);
    // Ends the row with the engine told to stop, whichever sides the options gave to the computer.
    b->StopThinking();
}

// After its options a row gives black, white, depth, coords, lines and whiteOnTop. Two rows pin
// the limits of the depth: an entered 0 is played as 1 and an entered 20 as 8.
INSTANTIATE_TEST_SUITE_P(
    Options, ApplyOptionsTest,
    ::testing::Values(ApplyCase{"Defaults", TOptionsRec::DefaultsWhenAbsent(), true, false, 1, true,
                                true, false},
                      ApplyCase{"NoComputer", With([](auto& o) { o.BlackPC = false; }), false,
                                false, 1, true, true, false},
                      ApplyCase{"DepthZeroPlaysOne", With([](auto& o) { o.SearchDepth = 0; }), true,
                                false, 1, true, true, false},
                      ApplyCase{"DepthTwentyPlaysEight", With([](auto& o) { o.SearchDepth = 20; }),
                                true, false, 8, true, true, false},
                      ApplyCase{"PlainBoardTurned", With([](auto& o) {
                                    o.ShowCoOrd = false;
                                    o.ShowBorderLines = false;
                                    o.WhiteOnTop = true;
                                }),
                                true, false, 1, false, false, true}),
    [](const ::testing::TestParamInfo<ApplyCase>& row) { return std::string(row.param.name); });

TEST_F(ShellTest, ConfiguredSkinIsLoadedOnlyWhenItsFileExists) {
    OpenMainWindow();
    // Drops the calls recorded while opening, so the next comparison sees the direct call alone.
    Trace.clear();
    w->FOptions.Skin = "/nonexistent/folder/skin.vksf";
    w->ApplyOptions();
    EXPECT_EQ(Trace, (Calls{"ApplyOptions"}));

    // Opening creates the file on disk and gives it its name; it stays there until this object is
    // destroyed, which covers the call below.
    QTemporaryFile skin;
    ASSERT_TRUE(skin.open());
    w->FOptions.Skin = skin.fileName();
    Trace.clear();
    w->ApplyOptions();
    EXPECT_EQ(Trace, (Calls{"ApplyOptions", "LoadSkin " + skin.fileName().toStdString()}));
}

struct CommandLineCase {
    const char* name;
    QStringList arguments;
    // Empty when the argument is to be ignored.
    Calls afterOptions; // calls after LoadConfig and ApplyOptions
};

class CommandLineTest : public ShellTest, public ::testing::WithParamInterface<CommandLineCase> {};

TEST_P(CommandLineTest, FirstArgumentChosenByItsExtension) {
    const CommandLineCase& c = GetParam();
    OpenMainWindow(c.arguments);
    // The command line is handled after the options, so each row's calls are appended to the two
    // fixed ones. The skin row expects LoadConfig, ApplyOptions, LoadSkin with the full path,
    // SaveConfig.
    Calls expected{"LoadConfig", "ApplyOptions"};
    expected.insert(expected.end(), c.afterOptions.begin(), c.afterOptions.end());
    EXPECT_EQ(Trace, expected);
}

// The rows show that the extension is matched without regard to case and that a bare "vkgame" has
// none. A game's path is passed on as typed. An unsuitable first argument does not make the
// program look at the second.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"None", {}, {}},
        CommandLineCase{"Game", {"games/a.vkgame"}, {"LoadGame games/a.vkgame"}},
        CommandLineCase{"GameInCapitals", {"A.VKGAME"}, {"LoadGame A.VKGAME"}},
        // A skin is kept by its whole name, whatever folder the program started in.
        CommandLineCase{
            "Skin",
            {"skins/Blue.VkSf"},
            {"LoadSkin " + QDir::current().absoluteFilePath("skins/Blue.VkSf").toStdString(),
             "SaveConfig"}},
        CommandLineCase{"OtherExtension", {"notes.txt"}, {}},
        CommandLineCase{"NoExtension", {"vkgame"}, {}},
        CommandLineCase{"SecondArgumentIgnored", {"notes.txt", "b.vkgame"}, {}},
        CommandLineCase{"OnlyTheFirstOpened", {"a.vkgame", "b.vkgame"}, {"LoadGame a.vkgame"}}),
    [](const ::testing::TestParamInfo<CommandLineCase>& row) {
        // GoogleTest accepts letters, digits and underscores in these names and wants them unique,
        // which binds the name of each row.
        return std::string(row.param.name);
    });

TEST_F(ShellTest, SkinOnTheCommandLineBecomesTheConfiguredSkin) {
    // The file need not exist for its name to be stored. The path is already absolute, so it is
    // kept unchanged.
    OpenMainWindow({"/somewhere/missing.vksf"});
    EXPECT_EQ(w->FOptions.Skin, "/somewhere/missing.vksf");
}

TEST_F(ShellTest, FailingSkinOnTheCommandLineSkipsSavingSilently) {
    w = nullptr;
    // The start steps run during the first showing, so the failure and the arguments must be set
    // between construction and show().
    auto window = std::make_unique<TRecordingMain>();
    window->Calls = &Trace;
    window->Failing = "LoadSkin";
    window->CommandLine = {"broken.vksf"};
    // A message box would leave "msg" in Trace and break the comparison below. The zero timer
    // accepts the box as soon as its event loop runs, so the test cannot hang on it.
    window->OnMessageShowing = [this](TfrmMSG& m) {
        Trace.push_back("msg");
        QTimer::singleShot(0, &m, [&m] { m.accept(); });
    };
    window->show();
    // The failing call is still recorded, but no SaveConfig follows it: a skin that did not load
    // is not written to the configuration.
    EXPECT_EQ(Trace,
              (Calls{"LoadConfig", "ApplyOptions",
                     "LoadSkin " + QDir::current().absoluteFilePath("broken.vksf").toStdString()}));
    window->sysChess->StopThinking();
}

TEST_F(ShellTest, FailingStartStepsAreIgnored) {
    auto window = std::make_unique<TRecordingMain>();
    window->Calls = &Trace;
    // Fails the very first step. The two later ones must still run, so one step's failure must not
    // end the whole sequence.
    window->Failing = "LoadConfig";
    window->CommandLine = {"a.vkgame"};
    window->show();
    // Compared straight after show(), with no event loop between, so the steps have to run inside
    // that call.
    EXPECT_EQ(Trace, (Calls{"LoadConfig", "ApplyOptions", "LoadGame a.vkgame"}));
    EXPECT_TRUE(window->isVisible());
    window->sysChess->StopThinking();
}

} // namespace
