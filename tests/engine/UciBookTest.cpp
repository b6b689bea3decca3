// The UCI program's own book: off unless the client sets OwnBook, and then
// every answer in a position of the named lines is one of their moves.

#include "BookChoice.h"
#include "EngineFen.h"
#include "UciEngine.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace {

// One command's output, the search waited for.
std::string Ask(TUciEngine& engine, std::ostringstream& out, const std::string& command) {
    out.str("");
    engine.Command(command);
    engine.WaitForSearch();
    return out.str();
}

std::string BestMove(const std::string& output) {
    const size_t at = output.rfind("bestmove ");
    return at == std::string::npos
               ? ""
               : output.substr(at + 9, output.find_first_of(" \n", at + 9) - at - 9);
}

// Whether the move is one the named lines play from the position after the moves.
bool IsBookMove(const std::string& moves, const std::string& move) {
    TEngineBoard engine;
    TEnginePosition p;
    std::string error;
    EXPECT_TRUE(ReadFen(StartFen, p, error));
    std::istringstream words(moves);
    for (std::string m; words >> m;)
        EXPECT_TRUE(ApplyMove(engine, p, m, error)) << m;
    for (const TBookMove& b : TOpeningTable::Builtin().BookMoves(OpeningKeyOf(p)))
        if (EngineSquareName(b.From) + EngineSquareName(b.To) == move) return true;
    return false;
}

TEST(UciBook, TheOptionIsOfferedOffByDefault) {
    std::ostringstream out;
    TUciEngine engine(out);
    EXPECT_NE(Ask(engine, out, "uci").find("option name OwnBook type check default false"),
              std::string::npos);
    // Off: the search answers, the same move every time.
    Ask(engine, out, "position startpos");
    const std::string first = Ask(engine, out, "go depth 2");
    EXPECT_EQ(first.find("book move"), std::string::npos);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(BestMove(Ask(engine, out, "go depth 2")), BestMove(first));
}

TEST(UciBook, OnItAnswersFromTheNamedLinesAndVaries) {
    std::ostringstream out;
    TUciEngine engine(out);
    Ask(engine, out, "setoption name OwnBook value true");
    EXPECT_EQ(out.str().find("error"), std::string::npos) << out.str();
    for (const std::string moves : {"", "e2e4 c7c5", "d2d4 g8f6 c2c4 e7e6"}) {
        Ask(engine, out, "position startpos" + (moves.empty() ? "" : " moves " + moves));
        std::set<std::string> answers;
        for (int i = 0; i < 24; ++i) {
            const std::string output = Ask(engine, out, "go depth 2");
            EXPECT_NE(output.find("info string book move"), std::string::npos) << output;
            const std::string move = BestMove(output);
            EXPECT_TRUE(IsBookMove(moves, move)) << moves << ": " << move;
            answers.insert(move);
        }
        EXPECT_GE(answers.size(), 2u) << moves;
    }
    // Off the named lines it searches.
    Ask(engine, out, "position startpos moves h2h4 h7h5 a2a4 a7a5 h1h3");
    const std::string output = Ask(engine, out, "go depth 2");
    EXPECT_EQ(output.find("book move"), std::string::npos);
    EXPECT_NE(output.find("info depth 2"), std::string::npos);
    // And switched off again it searches the start position too.
    Ask(engine, out, "setoption name OwnBook value false");
    Ask(engine, out, "position startpos");
    EXPECT_EQ(Ask(engine, out, "go depth 2").find("book move"), std::string::npos);
    EXPECT_NE(Ask(engine, out, "setoption name OwnBook value maybe")
                  .find("OwnBook must be true or false"),
              std::string::npos);
}

} // namespace
