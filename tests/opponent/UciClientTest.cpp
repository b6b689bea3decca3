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

#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

namespace {

QString Fake(const char* name) {
    return QDir(VARNOCK_FAKE_ENGINES).filePath(name);
}

// The process of `pid` has ended and been reaped (no zombie left).
bool ProcessGone(qint64 pid) {
    // A zombie keeps its /proc entry, so a missing entry means the process was collected too. A
    // pid of 0, from a program that never started, does not count as gone.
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

    // The callbacks capture this, so a run has to stay where it was built and must not be copied
    // or moved.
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
        // qWaitFor keeps the event loop running, which lets the callbacks fire. A fault ends the
        // wait early, so a broken engine fails the test at once and not after 20 seconds.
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
    // The name is looked up in lower case here and in its usual spelling below, so the lookup has
    // to ignore case.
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
    // Twenty seconds keep this search running when the next Go replaces it.
    run.Client.Go("position startpos", 20000);
    run.Client.Go("position startpos moves e2e4 e7e5", 200);
    ASSERT_TRUE(run.WaitMoves(1));
    // Only the second search answers, and for its own position.
    QTest::qWait(300);
    // A late answer of the first search would have arrived during the 300 ms and made this two.
    ASSERT_EQ(run.BestMoves.size(), 1);
    EXPECT_TRUE(LegalAfter({"e2e4", "e7e5"}, run.BestMoves[0])) << run.BestMoves[0].toStdString();

    // Cancelled: nothing comes.
    run.Client.Go("position startpos", 20000);
    // The client must come back to Ready while the count stays at the one move from before, so the
    // cancelled search's answer is swallowed and not reported.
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
    // The fixed path is tried first because /usr/games need not be on the search path of the user
    // running the tests.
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
    // Search marks the faults that need a finished handshake first; the others come from starting
    // the program or from the handshake itself.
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
        // Short limits keep the cases quick: 700 ms for the handshake, or a 100 ms search with 500
        // ms of grace, lie far below the ten seconds waited for the fault.
        run.Client.HandshakeTimeout = 700;
        run.Client.Grace = 500;
        run.Client.Start(c.Program);
        // Read before the fault is waited for, while the process can still be there to have an id.
        const qint64 pid = run.Client.ProcessId();
        if (c.Search) {
            ASSERT_TRUE(run.WaitReady()) << c.What;
            run.Client.Go("position startpos", 100);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return run.Fault.has_value(); }, 10000)) << c.What;
        EXPECT_EQ(*run.Fault, c.Fault) << c.What;
        EXPECT_EQ(run.Client.State(), TUciClient::TState::Failed) << c.What;
        EXPECT_TRUE(run.BestMoves.isEmpty()) << c.What;
        // The NoStart cases may have no process to look for. For the rest there is no further
        // wait: the process has to be gone by the time the fault is seen.
        if (pid > 0) {
            EXPECT_TRUE(ProcessGone(pid)) << c.What;
        }
        // A failed client takes no more searches.
        run.Client.Go("position startpos", 100);
        EXPECT_EQ(run.Client.State(), TUciClient::TState::Failed) << c.What;
    }
}

TEST(UciClient, ARetiredClientEndsItsProcessAndGoes) {
    // One engine that follows the protocol and one that never answers a search, so retiring must
    // not depend on the engine's cooperation.
    for (const QString& program : {QString(VARNOCK_UCI_PATH), Fake("never-moves.sh")}) {
        auto client = std::make_unique<TUciClient>();
        bool ready = false;
        client->OnReady = [&] { ready = true; };
        client->Start(program);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ready; }, 10000));
        client->Go("position startpos", 60000);
        const qint64 pid = client->ProcessId();
        // The unique_ptr is given away below, so this guarded pointer is what shows the client's
        // deletion: it turns null when the object is destroyed.
        QPointer<TUciClient> watch(client.get());
        // Lives until the end of the round, past both checks, so the client has to go by itself
        // and not because its owner was destroyed.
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
    // Checked without waiting: the destructor has to end and collect the process before it
    // returns.
    EXPECT_TRUE(ProcessGone(pid));
}

// Every process below `pid`, from the parents /proc names.
std::set<qint64> Descendants(qint64 pid) {
    // Maps a parent to its children, built from one pass over /proc, then walked down from `pid`.
    // The result leaves out `pid` itself.
    std::multimap<qint64, qint64> children;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 child = entry.toLongLong(&number);
        // /proc also holds directories that are no processes, such as "sys".
        if (!number) continue;
        std::ifstream stat(QString("/proc/%1/stat").arg(child).toStdString());
        std::string line;
        std::getline(stat, line);
        // The command name stands in parentheses and may itself hold spaces or a ")", so the last
        // one is sought. From "42 (a) b) S 7" the rest is "S 7": state S, parent 7. A process that
        // ended since the listing gives an empty line and is skipped.
        const auto close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 2));
        std::string state;
        qint64 parent = 0;
        rest >> state >> parent;
        children.emplace(parent, child);
    }
    std::set<qint64> found;
    // Processes still to be expanded. One is added only when newly found, so the walk ends even if
    // the entries, read at different moments, seem to form a loop.
    std::vector<qint64> open{pid};
    while (!open.empty()) {
        const qint64 p = open.back();
        open.pop_back();
        for (auto [it, end] = children.equal_range(p); it != end; ++it)
            if (found.insert(it->second).second) open.push_back(it->second);
    }
    return found;
}

// The process of `pid` no longer runs: gone, or ended and waiting for a
// parent to collect it.
bool ProcessEnded(qint64 pid) {
    std::ifstream stat(QString("/proc/%1/stat").arg(pid).toStdString());
    std::string line;
    if (!std::getline(stat, line)) return true;
    const auto close = line.rfind(')');
    // The state letter follows ") ": in "42 (sh) Z 1" it is the Z, a zombie; X is a dead process.
    return close != std::string::npos && close + 2 < line.size() &&
           (line[close + 2] == 'Z' || line[close + 2] == 'X');
}

TEST(UciClient, NoProcessOfTheEngineOutlivesIt) {
    // The three ways a client's engine comes to its end; each has to take the whole process tree
    // with it, not just the program that was started.
    enum class TEnd { Fault, Destroyed, Retired };
    struct Case {
        const char* What;
        QString Program;
        QStringList Arguments;
        TEnd End;
    };
    const Case cases[] = {
        {"a wrapper's deaf engine, hung",
         Fake("wrapper.sh"),
         {Fake("deaf-search.sh")},
         TEnd::Fault},
        {"a wrapper's engine, destroyed", Fake("wrapper.sh"), {VARNOCK_UCI_PATH}, TEnd::Destroyed},
        {"an engine's helper, retired", Fake("forking.sh"), {}, TEnd::Retired},
        {"an engine's helper, destroyed", Fake("forking.sh"), {}, TEnd::Destroyed},
        {"a wrapper's engine's helper, hung",
         Fake("wrapper.sh"),
         {Fake("forking.sh")},
         TEnd::Fault},
    };
    for (const Case& c : cases) {
        auto client = std::make_unique<TUciClient>();
        client->Grace = 300;
        bool ready = false;
        std::optional<TUciClient::TFault> fault;
        client->OnReady = [&] { ready = true; };
        client->OnFault = [&](TUciClient::TFault f) { fault = f; };
        client->Start(c.Program, c.Arguments);
        // A fault also ends the wait, but the test goes on only if the handshake succeeded.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ready || fault; }, 20000) && ready) << c.What;
        // The Fault cases ask for 100 ms, so the missing answer is noticed soon. The others ask
        // for a minute, so the search is still under way when the client is destroyed or retired.
        client->Go("position startpos", c.End == TEnd::Fault ? 100 : 60000);
        const qint64 pid = client->ProcessId();
        // Whatever the engine started is there by now: it answered.
        std::set<qint64> all = Descendants(pid);
        // Without a child process the case would pass without testing anything beyond the engine
        // itself.
        ASSERT_FALSE(all.empty()) << c.What << ": the engine started no process";
        all.insert(pid);
        // Declared outside the switch so that it outlives the waits below, during which a retired
        // client still finishes its work.
        QObject owner;
        switch (c.End) {
        // The client stays alive here, so the processes must end through the fault itself and not
        // through the destructor.
        case TEnd::Fault:
            ASSERT_TRUE(QTest::qWaitFor([&] { return fault.has_value(); }, 10000)) << c.What;
            EXPECT_EQ(*fault, TUciClient::TFault::Hung) << c.What;
            break;
        case TEnd::Destroyed:
            client.reset();
            break;
        case TEnd::Retired:
            TUciClient::Retire(std::move(client), &owner);
            break;
        }
        for (qint64 p : all)
            EXPECT_TRUE(QTest::qWaitFor([&] { return ProcessEnded(p); }, 5000))
                << c.What << ": process " << p << " still runs";
    }
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

// An engine that writes one line without end, or one of 10 MB: the client
// holds at most a line's bound of it, ends the engine and says why.
TEST(UciClient, AFloodOfOneLineKeepsTheMemoryBounded) {
    for (const char* mode : {"name", "search"}) {
        // The peak is counted from here (writing 5 resets it).
        std::ofstream("/proc/self/clear_refs") << "5";
        // Taken after the reset, so the peak read later minus this value is the growth during this
        // round alone.
        const long before = StatusKb("VmRSS");
        TClientRun run;
        run.Client.Grace = 1000;
        run.Client.Start(Fake("floods.sh"), {mode});
        // In the "name" mode the flood comes during the handshake, so there is no Ready to wait
        // for.
        if (std::string(mode) == "search") {
            ASSERT_TRUE(run.WaitReady());
            // Seconds of flood if nothing bounds it.
            run.Client.Go("position startpos", 3000);
        }
        // Kept and asserted further down, so the peak is printed and recorded even when no fault
        // came.
        const bool failed = QTest::qWaitFor([&] { return run.Fault.has_value(); }, 10000);
        // The limit of 8 * 1024 kB lies below the 10 MB line, so a client that stored that line
        // whole would exceed it.
        const long grown = StatusKb("VmHWM") - before;
        std::cout << "flood '" << mode << "': peak memory " << grown << " kB above the start\n";
        RecordProperty(std::string("peak_kb_") + mode, int(grown));
#if !defined(__SANITIZE_ADDRESS__)
        // (AddressSanitizer keeps freed memory in quarantine: the peak there
        // tells nothing of the client's bound; the ordinary build checks it.)
        EXPECT_LT(grown, 8 * 1024) << mode;
#endif
        ASSERT_TRUE(failed) << mode;
        EXPECT_EQ(*run.Fault, TUciClient::TFault::LongLine) << mode;
        // A name line that never ends gives no name, so the program's file name stands in; in the
        // "search" mode the handshake had already given "Flood".
        EXPECT_EQ(run.Client.EngineName(), std::string(mode) == "name" ? "floods.sh" : "Flood");
    }
}

TEST(UciClient, ALongNameIsCutForTheWindows) {
    TClientRun run;
    run.Client.Start(Fake("floods.sh"), {"long-name"});
    ASSERT_TRUE(run.WaitReady());
    const QString name = run.Client.EngineName();
    // The ellipsis (U+2026) counts towards the limit: the name keeps MaxNameLength - 1 characters
    // of its own and the ellipsis is the last one.
    EXPECT_EQ(name.size(), TUciClient::MaxNameLength);
    EXPECT_TRUE(name.startsWith("Longggg")) << name.toStdString();
    EXPECT_TRUE(name.endsWith(QChar(0x2026))) << name.toStdString();
}

} // namespace
