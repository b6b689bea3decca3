// Playing against an outside UCI engine: the engine's moves on the board and
// in the log, "Move" and "Stop Move", the "Opponent" page, and each fault of
// an engine, after which the built-in engine plays on.
#include "ShellFixture.h"

#include "uOptions.h"
#include "uOptionsOpponentPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

QString Fake(const char* name) {
    return QDir(VARNOCK_FAKE_ENGINES).filePath(name);
}

bool ProcessGone(qint64 pid) {
    return pid > 0 && !QFileInfo::exists(QString("/proc/%1").arg(pid));
}

class OpponentTest : public ShellTest {
protected:
    // The window with `program` playing Black, `moveTime` ms a move, and
    // the engine's deadlines (handshake, grace) when given.
    void PlayAgainst(const QString& program, int moveTime = 200, int handshake = 0, int grace = 0) {
        OpenMainWindow();
        if (handshake) w->OpponentHandshakeTimeout = handshake;
        if (grace) w->OpponentGrace = grace;
        w->FOptions.Opponent = program;
        w->FOptions.OpponentMoveTime = moveTime;
        w->FOptions.BlackPC = true;
        w->FOptions.WhitePC = false;
        w->ApplyOptions();
    }
    size_t MovesPlayed() const { return w->GameRecord().Moves().size(); }
};

TEST_F(OpponentTest, TheGamesOwnEngineAnswersOnTheBoardAndInTheLog) {
    PlayAgainst(VARNOCK_UCI_PATH);
    ASSERT_NE(w->Opponent(), nullptr);
    EXPECT_TRUE(w->sysChess->CustomEngine());
    ASSERT_TRUE(
        WaitFor([&] { return w->Opponent()->State() == TUciClient::TState::Ready; }, 10000));
    ASSERT_TRUE(w->sysChess->EnterMove(Sq("e2"), Sq("e4")));
    // The window is not held while the engine thinks: the detail shows it.
    EXPECT_EQ(MovesPlayed(), 1u);
    EXPECT_TRUE(w->FOpponentDetail.startsWith("Varnock")) << w->FOpponentDetail.toStdString();
    ASSERT_TRUE(WaitFor([&] { return MovesPlayed() == 2; }, 15000));
    const TMove answer = w->GameRecord().Moves()[1].Move;
    EXPECT_TRUE(w->sysChess->PieceAt(answer.To) >= 'a') << "a black piece moved";
    const QString said = w->GameLog.last();
    EXPECT_TRUE(said.startsWith("Black") && said.contains(TGameModel::SquareName(answer.From)) &&
                said.contains(TGameModel::SquareName(answer.To)))
        << said.toStdString();
    EXPECT_TRUE(w->FOpponentDetail.isEmpty());

    // Two more rounds: each answer is for the position the user left.
    for (const char* move : {"d2d4", "g1f3"}) {
        const size_t before = MovesPlayed();
        if (!w->sysChess->EnterMove(Sq(move), Sq(move + 2))) continue; // taken by Black's move
        ASSERT_TRUE(WaitFor([&] { return MovesPlayed() == before + 2; }, 15000)) << move;
    }
    EXPECT_TRUE(Messages.empty());
}

TEST_F(OpponentTest, StopMovePlaysTheEnginesMoveNow) {
    PlayAgainst(VARNOCK_UCI_PATH, 60000);
    ASSERT_TRUE(w->sysChess->EnterMove(Sq("e2"), Sq("e4")));
    ASSERT_TRUE(WaitFor([&] { return w->Opponent()->Searching(); }, 10000));
    QElapsedTimer t;
    t.start();
    QTest::mouseClick(w->btnStopThinking, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return MovesPlayed() == 2; }, 10000));
    EXPECT_LT(t.elapsed(), 10000);
    EXPECT_TRUE(Messages.empty());
    EXPECT_NE(w->Opponent(), nullptr) << "the engine goes on playing";
}

TEST_F(OpponentTest, MoveAsksTheEngineForTheSideToMove) {
    PlayAgainst(VARNOCK_UCI_PATH);
    // The user gives White to the computer: "Move" has the engine play it.
    w->sysChess->SetComputerPlaysWhite(true);
    QTest::mouseClick(w->btnThink, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return MovesPlayed() >= 1; }, 15000));
    EXPECT_TRUE(w->sysChess->PieceAt(w->GameRecord().Moves()[0].Move.To) < 'a') << "White moved";
}

TEST_F(OpponentTest, NewGameDropsTheAnswerAwaited) {
    PlayAgainst(VARNOCK_UCI_PATH, 1500);
    ASSERT_TRUE(w->sysChess->EnterMove(Sq("e2"), Sq("e4")));
    ASSERT_TRUE(w->sysChess->CalculationPending());
    w->btnNew->click();
    EXPECT_FALSE(w->sysChess->CalculationPending());
    // Past the time the dropped search had: nothing was played on the new game.
    QTest::qWait(2500);
    EXPECT_EQ(MovesPlayed(), 0u);
    EXPECT_EQ(w->sysChess->Position(), StartPosition);
    EXPECT_TRUE(Messages.empty());

    // The new game is new to the engine too.
    QStringList sent;
    w->Opponent()->OnTraffic = [&](const QString& line) {
        if (line.startsWith("> ")) sent << line.mid(2);
    };
    ASSERT_TRUE(w->sysChess->EnterMove(Sq("d2"), Sq("d4")));
    ASSERT_TRUE(WaitFor([&] { return MovesPlayed() == 2; }, 15000));
    const qsizetype fresh = sent.indexOf("ucinewgame");
    ASSERT_GE(fresh, 0) << sent.join(" | ").toStdString();
    EXPECT_EQ(sent.indexOf("position startpos moves d2d4"), fresh + 2)
        << sent.join(" | ").toStdString();
}

TEST_F(OpponentTest, AGameOverIsNotTheEnginesFault) {
    PlayAgainst(Fake("illegal-move.sh"));
    ASSERT_TRUE(
        WaitFor([&] { return w->Opponent()->State() == TUciClient::TState::Ready; }, 10000));
    SetPosition("kh8 pg7 ph7 Ra1 Kg1", true);
    ASSERT_TRUE(w->sysChess->EnterMove(Sq("a1"), Sq("a8"))); // mate
    // Messages and ticks come and go: the engine, which would answer a move
    // no position allows, is never asked.
    QTest::qWait(1500);
    for (const ShownMessage& m : Messages)
        EXPECT_FALSE(m.Text.contains("built-in engine")) << m.Text.toStdString();
    ASSERT_NE(w->Opponent(), nullptr);
    EXPECT_FALSE(w->Opponent()->Searching());
}

// Each fault: a message naming the engine and what happened, the game kept,
// the built-in engine answering instead, the process ended.
TEST_F(OpponentTest, FaultsHandTheGameToTheBuiltInEngine) {
    struct Case {
        QString Program;
        QString Says;
    };
    const Case cases[] = {
        {"/nonexistent/engine", "/nonexistent/engine could not be started."},
        {Fake("no-uciok.sh"), "Silent did not answer as a UCI engine within 1.5 seconds."},
        {Fake("exits-mid-search.sh"), "Quitter stopped running during the game."},
        {Fake("never-moves.sh"), "Sleeper gave no move within 1.2 seconds."},
        {Fake("illegal-move.sh"), "Wrongway answered a move that is not legal here (e2e5)."},
    };
    for (const Case& c : cases) {
        Messages.clear();
        PlayAgainst(c.Program, 200, 1500, 1000);
        const qint64 pid = w->Opponent()->ProcessId();
        ASSERT_TRUE(w->sysChess->EnterMove(Sq("e2"), Sq("e4"))) << c.Says.toStdString();
        ASSERT_TRUE(WaitFor([&] { return !Messages.empty(); }, 10000)) << c.Says.toStdString();
        EXPECT_TRUE(Messages[0].Text.startsWith(c.Says)) << Messages[0].Text.toStdString();
        EXPECT_TRUE(Messages[0].Text.contains("built-in engine"));
        EXPECT_EQ(w->Opponent(), nullptr);
        EXPECT_TRUE(w->FOptions.Opponent.isEmpty());
        EXPECT_FALSE(w->sysChess->CustomEngine());
        // The built-in engine answers the move the user made.
        ASSERT_TRUE(WaitFor([&] { return MovesPlayed() == 2; }, 15000)) << c.Says.toStdString();
        EXPECT_EQ(w->GameRecord().Moves()[0].Move, (TMove{Sq("e2"), Sq("e4"), 0}));
        if (pid > 0) {
            EXPECT_TRUE(WaitFor([&] { return ProcessGone(pid); }, 5000)) << c.Says.toStdString();
        }
        w->sysChess->StopThinking();
        w.reset();
    }
}

TEST_F(OpponentTest, ChangingOrLeavingTheEngineEndsItsProcess) {
    PlayAgainst(VARNOCK_UCI_PATH);
    ASSERT_TRUE(
        WaitFor([&] { return w->Opponent()->State() == TUciClient::TState::Ready; }, 10000));
    const qint64 first = w->Opponent()->ProcessId();
    w->FOptions.OpponentElo = 1500; // another strength: started again
    w->ApplyOptions();
    ASSERT_NE(w->Opponent(), nullptr);
    const qint64 second = w->Opponent()->ProcessId();
    EXPECT_NE(first, second);
    EXPECT_TRUE(WaitFor([&] { return ProcessGone(first); }, 5000));
    w->FOptions.Opponent.clear(); // back to the built-in engine
    w->ApplyOptions();
    EXPECT_EQ(w->Opponent(), nullptr);
    EXPECT_FALSE(w->sysChess->CustomEngine());
    EXPECT_TRUE(WaitFor([&] { return ProcessGone(second); }, 5000));

    w->FOptions.Opponent = Fake("never-moves.sh");
    w->ApplyOptions();
    ASSERT_TRUE(
        WaitFor([&] { return w->Opponent()->State() == TUciClient::TState::Ready; }, 10000));
    const qint64 third = w->Opponent()->ProcessId();
    w->close();
    w.reset();
    EXPECT_TRUE(ProcessGone(third)) << "the window took its engine with it";
}

class OpponentPageTest : public OpponentTest {
protected:
    static QString ReadFile(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

TEST_F(OpponentPageTest, TheGamesOwnEngineBesideTheProgramIsChosenWithItsStrength) {
    const QString own = QFileInfo(ProgramPath).dir().filePath("varnock-uci");
    ASSERT_TRUE(QFile::link(VARNOCK_UCI_PATH, own));
    OpenMainWindow();
    RunOptions([&](TfrmOptions& d) {
        TOptionsOpponentPage& page = *d.tsOpponent;
        EXPECT_EQ(d.pcMain->tabText(d.pcMain->indexOf(&page)).remove('&'), "Opponent");
        EXPECT_EQ(page.cbOpponent->currentText(), "Built-in");
        const int index = page.cbOpponent->findText("varnock-uci");
        ASSERT_GE(index, 0);
        EXPECT_EQ(page.cbOpponent->itemText(page.cbOpponent->count() - 1), "Other…");
        page.cbOpponent->setCurrentIndex(index);
        emit page.cbOpponent->activated(index);
        // The engine is asked what it offers: an Elo range, no skill level.
        ASSERT_TRUE(WaitFor([&] { return page.chkLimitElo->isEnabled(); }, 10000));
        EXPECT_EQ(page.lblEngineState->text(), "Varnock");
        EXPECT_FALSE(page.seSkill->isEnabled());
        QTest::mouseClick(page.chkLimitElo, Qt::LeftButton);
        EXPECT_TRUE(page.seElo->isEnabled());
        page.seElo->setValue(page.seElo->minimum());
        page.seMoveTime->setValue(0.5);
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    });
    EXPECT_EQ(w->FOptions.Opponent, QFileInfo(own).canonicalFilePath());
    EXPECT_GT(w->FOptions.OpponentElo, 0);
    EXPECT_EQ(w->FOptions.OpponentMoveTime, 500);
    ASSERT_NE(w->Opponent(), nullptr);
    const QString file = ReadFile(w->ConfigFileName());
    EXPECT_TRUE(file.contains("Opponent=" + QFileInfo(own).canonicalFilePath()))
        << file.toStdString();
    EXPECT_TRUE(file.contains("OpponentMoveTime=500")) << file.toStdString();
}

TEST_F(OpponentPageTest, OtherPicksAProgramAndACancelledPickChangesNothing) {
    OpenMainWindow();
    RunOptions([&](TfrmOptions& d) {
        TOptionsOpponentPage& page = *d.tsOpponent;
        const int other = page.cbOpponent->count() - 1;
        page.PickProgram = [] { return QString(); };
        page.cbOpponent->setCurrentIndex(other);
        emit page.cbOpponent->activated(other);
        EXPECT_EQ(page.cbOpponent->currentText(), "Built-in");

        page.PickProgram = [] { return Fake("no-uciok.sh"); };
        page.cbOpponent->setCurrentIndex(page.cbOpponent->count() - 1);
        emit page.cbOpponent->activated(page.cbOpponent->count() - 1);
        EXPECT_EQ(page.cbOpponent->currentText(), "no-uciok.sh");
        EXPECT_EQ(page.cbOpponent->itemText(page.cbOpponent->count() - 1), "Other…");
        // A program that is no engine is said to be one that does not answer.
        ASSERT_TRUE(WaitFor([&] { return page.lblEngineState->text().contains("does not answer"); },
                            15000));
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    });
    EXPECT_TRUE(w->FOptions.Opponent.isEmpty());
    EXPECT_EQ(w->Opponent(), nullptr);
}

} // namespace
