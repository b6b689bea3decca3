// The client against real engines (the game's own varnock-uci, Debian's
// stockfish) and against fake ones that break the protocol in one way each.
#include "UciClient.h"

#include "ChessRules.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

QString Fake(const char* name) {
    return QDir(VARNOCK_FAKE_ENGINES).filePath(name);
}

// The process of `pid` has ended and been reaped (no zombie left).
bool ProcessGone(qint64 pid) {
    return pid > 0 && !QFileInfo::exists(QString("/proc/%1").arg(pid));
}

// A client with its events recorded.
struct TClientRun {
    TUciClient Client;
    bool Ready = false;
    std::optional<TUciClient::TFault> Fault;
    QStringList BestMoves;
    int Infos = 0;
    int Deepest = 0;

    TClientRun() {
        Client.OnReady = [this] { Ready = true; };
        Client.OnFault = [this](TUciClient::TFault f) { Fault = f; };
        Client.OnBestMove = [this](const QString& m) { BestMoves << m; };
        Client.OnInfo = [this](const TUciInfo& info) {
            ++Infos;
            if (info.Depth) Deepest = std::max(Deepest, *info.Depth);
        };
    }
    bool WaitReady() {
        return QTest::qWaitFor([this] { return Ready || Fault; }, 20000) && Ready;
    }
    bool WaitMoves(int count) {
        return QTest::qWaitFor([&] { return BestMoves.size() >= count || Fault; }, 20000) &&
               BestMoves.size() >= count;
    }
};

// Whether `move` is legal after `moves` from the start position.
bool LegalAfter(const QStringList& moves, const QString& move) {
    TChessRules rules;
    for (const QString& m : moves)
        if (!rules.MakeMove(ParseUciMove(m)->From, ParseUciMove(m)->To)) return false;
    const auto named = ParseUciMove(move);
    return named && rules.MakeMove(named->From, named->To);
}

TEST(UciClient, PlaysWithTheGamesOwnEngine) {
    TClientRun run;
    run.Client.SetOption("UCI_LimitStrength", "true");
    run.Client.SetOption("UCI_Elo", "1500");
    run.Client.NewGame();
    run.Client.Start(VARNOCK_UCI_PATH);
    // A search asked for before the handshake ends waits for it.
    run.Client.Go("position startpos moves e2e4", 300);
    ASSERT_TRUE(run.WaitReady());
    EXPECT_EQ(run.Client.EngineName(), "Varnock");
    ASSERT_NE(run.Client.FindOption("uci_elo"), nullptr);
    EXPECT_EQ(run.Client.FindOption("UCI_Elo")->Type, "spin");
    ASSERT_TRUE(run.WaitMoves(1));
    EXPECT_TRUE(LegalAfter({"e2e4"}, run.BestMoves[0])) << run.BestMoves[0].toStdString();
    EXPECT_EQ(run.Client.State(), TUciClient::TState::Ready);
    EXPECT_FALSE(run.Fault);
}

TEST(UciClient, ANewSearchDropsTheAnswerOfTheOneUnderWay) {
    TClientRun run;
    run.Client.Start(VARNOCK_UCI_PATH);
    ASSERT_TRUE(run.WaitReady());
    run.Client.Go("position startpos", 20000);
    run.Client.Go("position startpos moves e2e4 e7e5", 200);
    ASSERT_TRUE(run.WaitMoves(1));
    // Only the second search answers, and for its own position.
    QTest::qWait(300);
    ASSERT_EQ(run.BestMoves.size(), 1);
    EXPECT_TRUE(LegalAfter({"e2e4", "e7e5"}, run.BestMoves[0])) << run.BestMoves[0].toStdString();

    // Cancelled: nothing comes.
    run.Client.Go("position startpos", 20000);
    run.Client.Cancel();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return run.Client.State() == TUciClient::TState::Ready; }, 5000));
    EXPECT_EQ(run.BestMoves.size(), 1);
    EXPECT_FALSE(run.Fault);
}

TEST(UciClient, StopBringsTheMoveAtOnce) {
    TClientRun run;
    run.Client.Start(VARNOCK_UCI_PATH);
    ASSERT_TRUE(run.WaitReady());
    run.Client.Go("position startpos", 60000);
    // The search reports as it goes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.Deepest > 0; }, 10000));
    EXPECT_TRUE(run.Client.Searching());
    run.Client.Stop();
    // Far sooner than the minute asked for; the grace time bounds it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !run.BestMoves.isEmpty(); }, run.Client.Grace));
    EXPECT_TRUE(LegalAfter({}, run.BestMoves[0]));
}

TEST(UciClient, StockfishAtItsLowestStrength) {
    const QString stockfish = QFileInfo::exists("/usr/games/stockfish")
                                  ? QString("/usr/games/stockfish")
                                  : QStandardPaths::findExecutable("stockfish");
    if (stockfish.isEmpty())
        GTEST_SKIP() << "stockfish is not installed (./build.sh test installs it)";
    TClientRun run;
    run.Client.SetOption("Skill Level", "0");
    run.Client.SetOption("UCI_LimitStrength", "true");
    run.Client.SetOption("UCI_Elo", "1350");
    run.Client.Start(stockfish);
    ASSERT_TRUE(run.WaitReady());
    EXPECT_TRUE(run.Client.EngineName().startsWith("Stockfish"));
    ASSERT_NE(run.Client.FindOption("Skill Level"), nullptr);
    EXPECT_EQ(run.Client.FindOption("Skill Level")->Min, 0);
    const QStringList line = {"e2e4", "c7c5", "g1f3"};
    run.Client.Go("position startpos moves " + line.join(' '), 200);
    ASSERT_TRUE(run.WaitMoves(1));
    EXPECT_TRUE(LegalAfter(line, run.BestMoves[0])) << run.BestMoves[0].toStdString();
}

// Each way an engine can fail ends in its fault, with its process ended and
// reaped.
TEST(UciClient, FaultsEndTheProcess) {
    struct Case {
        const char* What;
        QString Program;
        bool Search; // the fault comes during a search
        TUciClient::TFault Fault;
    };
    const Case cases[] = {
        {"no program", "/nonexistent/engine", false, TUciClient::TFault::NoStart},
        {"not executable", Fake("../CMakeLists.txt"), false, TUciClient::TFault::NoStart},
        {"no uciok", Fake("no-uciok.sh"), false, TUciClient::TFault::NoHandshake},
        {"exits mid-search", Fake("exits-mid-search.sh"), true, TUciClient::TFault::Exited},
        {"never answers", Fake("never-moves.sh"), true, TUciClient::TFault::Hung},
    };
    for (const Case& c : cases) {
        TClientRun run;
        run.Client.HandshakeTimeout = 700;
        run.Client.Grace = 500;
        run.Client.Start(c.Program);
        const qint64 pid = run.Client.ProcessId();
        if (c.Search) {
            ASSERT_TRUE(run.WaitReady()) << c.What;
            run.Client.Go("position startpos", 100);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return run.Fault.has_value(); }, 10000)) << c.What;
        EXPECT_EQ(*run.Fault, c.Fault) << c.What;
        EXPECT_EQ(run.Client.State(), TUciClient::TState::Failed) << c.What;
        EXPECT_TRUE(run.BestMoves.isEmpty()) << c.What;
        if (pid > 0) {
            EXPECT_TRUE(ProcessGone(pid)) << c.What;
        }
        // A failed client takes no more searches.
        run.Client.Go("position startpos", 100);
        EXPECT_EQ(run.Client.State(), TUciClient::TState::Failed) << c.What;
    }
}

TEST(UciClient, ARetiredClientEndsItsProcessAndGoes) {
    for (const QString& program : {QString(VARNOCK_UCI_PATH), Fake("never-moves.sh")}) {
        auto client = std::make_unique<TUciClient>();
        bool ready = false;
        client->OnReady = [&] { ready = true; };
        client->Start(program);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ready; }, 10000));
        client->Go("position startpos", 60000);
        const qint64 pid = client->ProcessId();
        QPointer<TUciClient> watch(client.get());
        QObject owner;
        TUciClient::Retire(std::move(client), &owner);
        EXPECT_TRUE(QTest::qWaitFor([&] { return watch.isNull(); }, 5000)) << program.toStdString();
        EXPECT_TRUE(ProcessGone(pid)) << program.toStdString();
    }
}

TEST(UciClient, DestroyingAClientEndsItsProcess) {
    qint64 pid = 0;
    {
        TClientRun run;
        run.Client.Start(Fake("never-moves.sh"));
        ASSERT_TRUE(run.WaitReady());
        pid = run.Client.ProcessId();
        run.Client.Go("position startpos", 60000);
    }
    EXPECT_TRUE(ProcessGone(pid));
}

} // namespace
