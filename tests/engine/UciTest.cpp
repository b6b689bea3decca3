// The UCI front end, in process through its streams and as a program.

#include "BenchPositions.h"
#include "UciEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class Uci : public ::testing::Test {
protected:
    std::ostringstream Out;
    TUciEngine Engine{Out};

    // Runs the commands, waits for any search, and returns what was written.
    std::string Run(const std::vector<std::string>& commands) {
        for (const std::string& c : commands)
            Engine.Command(c);
        Engine.WaitForSearch();
        std::string text = Out.str();
        Out.str("");
        return text;
    }
};

TEST_F(Uci, HandshakeAndReadiness) {
    std::string out = Run({"uci", "isready"});
    EXPECT_EQ(Lines(out).front(), "id name Varnock");
    EXPECT_TRUE(Has(out, "uciok\n"));
    EXPECT_EQ(Lines(out).back(), "readyok");
    EXPECT_FALSE(Engine.Command("quit"));
}

TEST_F(Uci, DepthOneFromTheStartAnswersD2D4) {
    std::string out = Run({"ucinewgame", "position startpos", "go depth 1"});
    std::vector<std::string> lines = Lines(out);
    ASSERT_EQ(lines.size(), 2u) << out;
    EXPECT_EQ(lines[0].rfind("info depth 1 score cp 28 nodes 20 nps ", 0), 0u) << lines[0];
    EXPECT_TRUE(Has(lines[0], " pv d2d4")) << lines[0];
    EXPECT_EQ(lines[1], "bestmove d2d4");
}

TEST_F(Uci, OneInfoLinePerIterationThenTheBestMove) {
    std::string out = Run({"position fen " + std::string(BenchPositions[1]), "go depth 3"});
    std::vector<std::string> lines = Lines(out);
    ASSERT_EQ(lines.size(), 4u) << out;
    for (int d = 1; d <= 3; ++d) {
        EXPECT_EQ(lines[d - 1].rfind("info depth " + std::to_string(d) + " score ", 0), 0u);
        for (const char* field : {" nodes ", " nps ", " time ", " pv "})
            EXPECT_TRUE(Has(lines[d - 1], field)) << lines[d - 1];
    }
    // The best move is the first move of the last line.
    std::string pv = lines[2].substr(lines[2].find(" pv ") + 4);
    EXPECT_EQ(lines[3], "bestmove " + pv.substr(0, pv.find(' ')));
}

TEST_F(Uci, MatesAreReportedInMoves) {
    std::string out = Run({"position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "go depth 2"});
    EXPECT_TRUE(Has(out, "score mate 1 ")) << out;
    EXPECT_TRUE(Has(out, "bestmove a1a8")) << out;
    out = Run({"position fen k7/8/1K6/8/8/8/8/7R b - - 0 1", "go depth 2"});
    EXPECT_TRUE(Has(out, "score mate -1 ")) << out;
    // A side that is already mated has no move to give.
    out = Run({"position fen rnbqkbnr/ppppp2p/5p2/6pQ/4P3/8/PPPP1PPP/RNB1KBNR b KQkq - 1 3",
               "go depth 2"});
    EXPECT_TRUE(Has(out, "bestmove 0000")) << out;
}

TEST_F(Uci, MovesAfterThePositionArePlayed) {
    std::string out = Run({"position startpos moves e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 e1g1", "d"});
    EXPECT_EQ(out,
              "info string r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQ1RK1 b kq - 0 1\n");
    out = Run({"position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8n", "d"});
    EXPECT_EQ(out, "info string N3k3/8/8/8/8/8/8/4K3 b - - 0 1\n");
    out = Run({"position startpos moves e2e4 d7d5 e4e5 f7f5", "d"});
    EXPECT_TRUE(Has(out, " w KQkq f6 ")) << out;
}

TEST_F(Uci, PerftCountsLeaves) {
    std::string out = Run({"position startpos", "go perft 3"});
    EXPECT_TRUE(Has(out, "\nNodes searched: 8902\n")) << out;
    EXPECT_TRUE(Has(out, "e2e4: 600\n")) << out;
    out = Run({"position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
               "go perft 3"});
    EXPECT_TRUE(Has(out, "Nodes searched: 97862\n")) << out;
}

TEST_F(Uci, BadInputGetsAnErrorLineAndChangesNothing) {
    const std::string before = Run({"position startpos moves e2e4", "d"});
    const char* bad[] = {
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1",
        "position fen rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1",
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQxq - 0 1",
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e5 0 1",
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - zero 1",
        "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w",
        "position fen 8/8/8/8/8/8/8/8 w - - 0 1",
        "position fen P3k3/8/8/8/8/8/8/4K3 w - - 0 1",
        "position fen 4k3/8/8/8/8/8/8/R3K2R b - - 0 1 moves",
        "position fen 4k3/4R3/8/8/8/8/8/4K3 w - - 0 1",
        "position startpos moves e2e5",
        "position startpos moves e2e4 e2e4",
        "position startpos moves e7e5",
        "position startpos moves e1g1",
        "position startpos moves a2a3q",
        "position startpos moves xyz",
        "position startpos extra",
        "position",
        "go depth 0",
        "go depth many",
        "go depth",
        "go perft",
        "go perft 99",
        "bench 0",
        "frobnicate",
    };
    for (const char* line : bad) {
        std::string out = Run({line});
        // An empty list of moves is no error; everything else is.
        if (std::string(line).find("- 0 1 moves") != std::string::npos) {
            EXPECT_EQ(out, "") << line;
            Run({"position startpos moves e2e4"});
            continue;
        }
        ASSERT_EQ(Lines(out).size(), 1u) << line << "\n" << out;
        EXPECT_EQ(out.rfind("info string error: ", 0), 0u) << line << "\n" << out;
        EXPECT_EQ(Run({"d"}), before) << line;
    }
}

TEST_F(Uci, StopAndIsReadyAreAnsweredDuringASearch) {
    Engine.Command("position fen " + std::string(BenchPositions[1]));
    Engine.Command("go depth 30");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Engine.Command("isready");
    Engine.Command("go depth 2"); // refused: one search at a time
    Engine.Command("stop");
    std::string out = Run({});
    std::vector<std::string> lines = Lines(out);
    ASSERT_GE(lines.size(), 3u) << out;
    EXPECT_TRUE(Has(out, "readyok\n"));
    EXPECT_TRUE(Has(out, "info string error: a search is already running\n"));
    // The answer is the best move of the last completed iteration.
    EXPECT_EQ(lines.back().rfind("bestmove ", 0), 0u) << out;
    EXPECT_NE(lines.back(), "bestmove 0000") << out;
    std::string lastInfo;
    for (const std::string& l : lines)
        if (l.rfind("info depth", 0) == 0) lastInfo = l;
    std::string pv = lastInfo.substr(lastInfo.find(" pv ") + 4);
    EXPECT_EQ(lines.back(), "bestmove " + pv.substr(0, pv.find(' ')));
}

TEST_F(Uci, NewGameStartsLikeANewEngine) {
    const std::string fen = "position fen " + std::string(BenchPositions[5]);
    auto nodes = [](const std::string& out) {
        std::string last;
        for (const std::string& l : Lines(out))
            if (l.rfind("info depth", 0) == 0) last = l;
        auto at = last.find(" nodes ") + 7;
        return last.substr(at, last.find(' ', at) - at);
    };
    const std::string fresh = nodes(Run({fen, "go depth 3"}));
    // Another game leaves its line behind; a new game forgets it.
    Run({"position fen " + std::string(BenchPositions[9]), "go depth 4"});
    Run({"ucinewgame"});
    EXPECT_EQ(nodes(Run({fen, "go depth 3"})), fresh);
}

TEST(UciBench, SignatureIsFixedForTheCurrentSearch) {
    // Changes only when the search changes: then this value is updated on purpose.
    auto engine = std::make_unique<TChessSearch>();
    TBenchResult r = RunBench(*engine, BenchDepth);
    EXPECT_EQ(r.Nodes, 5369298u);
    EXPECT_EQ(r.Signature, 0xc01dac8af869f49eull);
    // The same bench again gives the same signature.
    EXPECT_EQ(RunBench(*engine, 3).Signature, RunBench(*engine, 3).Signature);
}

TEST(UciProgram, AnswersFromStandardInput) {
    const std::string command = std::string("printf 'uci\\nisready\\nfrobnicate\\nposition fen "
                                            "bad\\nposition startpos\\ngo perft 4\\nquit\\n' | ") +
                                VARNOCK_UCI_PATH;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_TRUE(Has(out, "id name Varnock\n")) << out;
    EXPECT_TRUE(Has(out, "uciok\nreadyok\n")) << out;
    EXPECT_TRUE(Has(out, "info string error: unknown command 'frobnicate'\n")) << out;
    EXPECT_TRUE(Has(out, "info string error: bad FEN: ")) << out;
    EXPECT_TRUE(Has(out, "Nodes searched: 197281\n")) << out;
}

TEST(UciProgram, BenchCommandPrintsTotals) {
    const std::string command = std::string(VARNOCK_UCI_PATH) + " bench 2";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0);
    for (const char* field :
         {"Nodes searched  : ", "Total time (ms) : ", "Nodes/second    : ", "Signature       : "})
        EXPECT_TRUE(Has(out, field)) << out;
}

} // namespace
