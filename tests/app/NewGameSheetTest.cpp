// The new-game sheet: its choices reach the board (colour and the board's
// side, level, clock, start), the last choice comes back, a FEN that starts
// no game is refused in words, and Cancel changes nothing.
#include "ShellFixture.h"

#include "NewGameChoice.h"
#include "OpeningTable.h"
#include "uNewGame.h"
#include "uOptionsClockPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>

namespace {

class NewGameSheetTest : public ShellTest {
protected:
    // Opens the sheet from the board's menu command; `user` fills it in and
    // closes it.
    void RunSheet(const std::function<void(TfrmNewGame&)>& user) {
        bool shown = false;
        w->OnNewGameShowing = [&](TfrmNewGame& sheet) {
            shown = true;
            QTimer::singleShot(0, &sheet, [&sheet, user] {
                user(sheet);
                if (sheet.isVisible()) {
                    ADD_FAILURE() << "the sheet was left open";
                    sheet.reject();
                }
            });
        };
        w->actNewGameSheet->trigger();
        EXPECT_TRUE(shown);
    }
};

TEST_F(NewGameSheetTest, ReachedByItsKeyAndTheBoardsMenu) {
    OpenQuietMainWindow();
    EXPECT_EQ(w->actNewGameSheet->shortcut(), QKeySequence("Ctrl+Shift+N"));
    EXPECT_TRUE(w->mnuBoard->actions().contains(w->actNewGameSheet));
}

struct SheetCase {
    const char* Name;
    const char* Side;     // the radio button's name
    const char* Opponent; // the opponent list's item
    int Clock;            // the time control list's row
    bool UserWhite;       // the colour the user plays
    int Depth;            // the classic level's depth, 0 for the strong level
    int Elo;              // the strong level's rating, 0 for its full strength
    int Minutes, Increment;
};

class NewGameChoicesTest : public NewGameSheetTest,
                           public ::testing::WithParamInterface<SheetCase> {};

TEST_P(NewGameChoicesTest, TheChoicesReachTheBoard) {
    const SheetCase& c = GetParam();
    OpenQuietMainWindow();
    Play("e2e4 e7e5");
    RunSheet([&](TfrmNewGame& s) {
        s.findChild<QRadioButton*>(c.Side)->setChecked(true);
        const int item = s.cbOpponent->findText(c.Opponent);
        ASSERT_GE(item, 0) << c.Opponent;
        s.cbOpponent->setCurrentIndex(item);
        s.pgClock->cbTimeControl->setCurrentIndex(c.Clock);
        s.btnStart->click();
    });
    EXPECT_EQ(UnsavedPrompts, 1) << "the moves played are not thrown away without asking";
    EXPECT_EQ(w->sysChess->ComputerPlaysWhite(), !c.UserWhite);
    EXPECT_EQ(w->sysChess->ComputerPlaysBlack(), c.UserWhite);
    EXPECT_EQ(w->sysChess->WhiteOnTop(), !c.UserWhite) << "the user's pieces at the bottom";
    EXPECT_EQ(w->sysChess->StrongLevel(), c.Depth == 0);
    if (c.Depth > 0) {
        EXPECT_EQ(w->sysChess->SearchDepth(), c.Depth);
    } else {
        // The strong level at the rating chosen (its search: BoardEngineTest).
        EXPECT_EQ(w->sysChess->StrengthElo(), c.Elo);
        EXPECT_EQ(w->FOptions.StrongElo, c.Elo);
    }
    EXPECT_EQ(w->Game().TimeControl().Base, int64_t(c.Minutes) * 60000);
    EXPECT_EQ(w->Game().TimeControl().Increment, int64_t(c.Increment) * 1000);
    // The choice is the options in force and is kept.
    EXPECT_EQ(w->FOptions.WhitePC, !c.UserWhite);
    EXPECT_EQ(w->FOptions.ClockMinutes, c.Minutes);
    if (c.UserWhite) {
        EXPECT_EQ(w->sysChess->Position(), StartPosition);
        EXPECT_TRUE(w->sysChess->WhiteToMove());
    } else {
        // The computer has the first move and makes it.
        ASSERT_TRUE(WaitFor([&] { return !w->sysChess->WhiteToMove(); }, 20000));
        EXPECT_EQ(w->Game().Plies(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sheet, NewGameChoicesTest,
    ::testing::Values(SheetCase{"WhiteAgainstLevelThreeUntimed", "rbWhite",
                                "Classic level 3 (search depth 3)", 0, true, 3, 0, 0, 0},
                      SheetCase{"BlackAgainstLevelOneOnFivePlusNothing", "rbBlack",
                                "Classic level 1 (search depth 1)", 1, false, 1, 0, 5, 0},
                      SheetCase{"WhiteAgainstFullStrengthOnTenPlusFive", "rbWhite",
                                "Full strength (about 2300)", 2, true, 0, 0, 10, 5},
                      SheetCase{"BlackAgainstAClubPlayerOnFivePlusNothing", "rbBlack",
                                "Club player (1600)", 1, false, 0, 1600, 5, 0},
                      SheetCase{"WhiteAgainstANewcomerUntimed", "rbWhite", "Newcomer (600)", 0,
                                true, 0, 600, 0, 0}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST_F(NewGameSheetTest, ItStartsFromAFenAndRefusesOneNoGameStartsFrom) {
    OpenQuietMainWindow();
    RunSheet([&](TfrmNewGame& s) {
        s.rbWhite->setChecked(true);
        s.edFen->setText("8/8/8/8/8/8/8/8 w - - 0 1");
        EXPECT_TRUE(s.rbFen->isChecked()) << "typing a FEN chooses it";
        EXPECT_FALSE(s.btnStart->isEnabled());
        EXPECT_TRUE(s.lblFenError->text().contains("No game can start"))
            << s.lblFenError->text().toStdString();
        s.edFen->setText("4k3/8/8/8/8/8/4P3/4K3 b - - 3 40");
        EXPECT_TRUE(s.btnStart->isEnabled());
        EXPECT_TRUE(s.lblFenError->text().isEmpty());
        s.btnStart->click();
    });
    EXPECT_EQ(w->Game().Fen(), "4k3/8/8/8/8/8/4P3/4K3 b - - 3 40");
    // Black to move is the computer's: it answers.
    ASSERT_TRUE(WaitFor([&] { return w->sysChess->WhiteToMove(); }, 20000));
}

TEST_F(NewGameSheetTest, ItStartsFromANamedOpeningWithItsMovesInTheList) {
    OpenQuietMainWindow();
    RunSheet([&](TfrmNewGame& s) {
        s.rbOpening->setChecked(true);
        EXPECT_FALSE(s.btnStart->isEnabled()) << "no opening chosen yet";
        // The search finds the Najdorf; the user picks it.
        s.RunOpeningSearch = [] {
            const TOpeningTable& table = TOpeningTable::Builtin();
            for (int i = 0; i < table.Count(); ++i)
                if (table.At(i).Title() == "B90 Sicilian Defense: Najdorf Variation") return i;
            return -1;
        };
        s.btnChooseOpening->click();
        EXPECT_TRUE(s.lblOpening->text().startsWith("B90 Sicilian Defense: Najdorf"))
            << s.lblOpening->text().toStdString();
        EXPECT_TRUE(s.btnStart->isEnabled());
        s.rbWhite->setChecked(true);
        s.btnStart->click();
    });
    // 1. e4 c5 2. Nf3 d6 3. d4 cxd4 4. Nxd4 Nf6 5. Nc3 a6: White to move.
    EXPECT_EQ(w->Game().Plies(), 10);
    EXPECT_TRUE(w->sysChess->WhiteToMove());
    EXPECT_TRUE(w->Game().OpeningTitle().startsWith("B90"))
        << w->Game().OpeningTitle().toStdString();
}

TEST_F(NewGameSheetTest, CancelChangesNothingAndTheLastChoiceComesBack) {
    OpenQuietMainWindow();
    Play("d2d4");
    const std::string before = w->sysChess->Position();
    RunSheet([](TfrmNewGame& s) {
        s.rbBlack->setChecked(true);
        s.btnCancel->click();
    });
    EXPECT_EQ(w->sysChess->Position(), before);
    EXPECT_EQ(UnsavedPrompts, 0);
    EXPECT_FALSE(w->FOptions.WhitePC);

    RunSheet([](TfrmNewGame& s) {
        s.rbBlack->setChecked(true);
        s.cbOpponent->setCurrentIndex(s.cbOpponent->findText("Classic level 6 (search depth 6)"));
        s.pgClock->cbTimeControl->setCurrentIndex(3);
        s.btnStart->click();
    });
    w->sysChess->StopThinking();
    TNewGameChoice shown;
    RunSheet([&](TfrmNewGame& s) {
        shown = s.Choice();
        s.btnCancel->click();
    });
    EXPECT_EQ(shown.Side, TNewGameChoice::TSide::Black);
    EXPECT_EQ(shown.Opponent, TNewGameChoice::TOpponent::Classic);
    EXPECT_EQ(shown.ClassicDepth, 6);
    EXPECT_EQ(shown.ClockMinutes, 15);
    EXPECT_EQ(shown.ClockIncrement, 10);
}

TEST(NewGameChoice, AppliedToTheOptionsAndKept) {
    TOptionsRec options;
    options.Opponent = "/usr/games/stockfish";
    options.SearchDepth = 4;
    options.ClockMinutes = 3;
    options.ClockIncrement = 2;
    options.WhitePC = true;
    // The options read as the sheet shows them.
    TNewGameChoice c = TNewGameChoice::FromOptions(options);
    EXPECT_EQ(c.Side, TNewGameChoice::TSide::Black);
    EXPECT_EQ(c.Opponent, TNewGameChoice::TOpponent::Outside);
    EXPECT_EQ(c.ClassicDepth, 4);
    // By lot: the lot decides, and only then.
    c.Side = TNewGameChoice::TSide::Random;
    EXPECT_TRUE(c.UserWhite(true));
    EXPECT_FALSE(c.UserWhite(false));
    c.Side = TNewGameChoice::TSide::White;
    EXPECT_TRUE(c.UserWhite(false));
    // A built-in level forgets the outside engine for the game.
    c.Opponent = TNewGameChoice::TOpponent::FullStrength;
    const TOptionsRec o = c.ApplyTo(options, false);
    EXPECT_TRUE(o.Opponent.isEmpty());
    EXPECT_TRUE(o.StrongLevel);
    EXPECT_TRUE(o.WhitePC);
    EXPECT_FALSE(o.BlackPC);
    EXPECT_TRUE(o.WhiteOnTop);
    // A level by strength: the strong level at its rating, read back as it.
    c.Opponent = TNewGameChoice::TOpponent::Rated;
    c.Elo = 1800;
    const TOptionsRec rated = c.ApplyTo(options, true);
    EXPECT_TRUE(rated.StrongLevel);
    EXPECT_EQ(rated.StrongElo, 1800);
    EXPECT_EQ(TNewGameChoice::FromOptions(rated).Opponent, TNewGameChoice::TOpponent::Rated);
    EXPECT_EQ(TNewGameChoice::FromOptions(rated).Elo, 1800);
    EXPECT_EQ(c.ApplyTo(rated, true).StrongElo, 1800);
    c.Opponent = TNewGameChoice::TOpponent::FullStrength;
    EXPECT_EQ(c.ApplyTo(rated, true).StrongElo, 0);
    c.Opponent = TNewGameChoice::TOpponent::Rated;

    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Hollowfen", "NewGameTest");
    settings.clear();
    c.Start = TNewGameChoice::TStart::Fen;
    c.Fen = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
    c.Save(settings);
    EXPECT_EQ(TNewGameChoice::Load(settings, TNewGameChoice{}), c);
    // Values no sheet writes fall back; an outside engine without a name is
    // no choice.
    settings.setValue("NewGame/Side", 7);
    settings.setValue("NewGame/Opponent", int(TNewGameChoice::TOpponent::Outside));
    settings.setValue("NewGame/OutsideEngine", "");
    const TNewGameChoice read = TNewGameChoice::Load(settings, TNewGameChoice{});
    EXPECT_EQ(read.Side, TNewGameChoice::TSide::White);
    EXPECT_EQ(read.Opponent, TNewGameChoice::TOpponent::Classic);
}

} // namespace
