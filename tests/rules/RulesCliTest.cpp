// The varnock-rules commands, run through the same entry point as the program.
#include "RulesCli.h"
#include "RulesTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// The outcome of one run: the value RunRulesCli returned and all it wrote to its two streams, kept
// apart so that a test can check each alone.
struct CliResult {
    int Status;
    std::string Out, Err;
};

// Calls the entry point in this process with string streams in place of the standard ones. The
// arguments begin with the command, without a program name.
CliResult RunCli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunRulesCli(args, out, err);
    return {status, out.str(), err.str()};
}

// Moves are sorted as text, not by piece: in the start position the knight's b1a3 comes before the
// pawn's b2b3. Only the side to move is listed, so the king on h8 adds nothing.
TEST(RulesCli, LegalListsSortedMoves) {
    const CliResult r = RunCli({"legal", "7k/8/8/8/8/8/8/K7 w - - 0 1"});
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, "a1a2\na1b1\na1b2\n");
    EXPECT_TRUE(r.Err.empty());

    const CliResult start = RunCli({"legal", kStartFen});
    EXPECT_EQ(start.Out, "a2a3\na2a4\nb1a3\nb1c3\nb2b3\nb2b4\nc2c3\nc2c4\nd2d3\nd2d4\n"
                         "e2e3\ne2e4\nf2f3\nf2f4\ng1f3\ng1h3\ng2g3\ng2g4\nh2h3\nh2h4\n");
}

TEST(RulesCli, LegalPrintsEachPromotionFourTimes) {
    const CliResult r = RunCli({"legal", "1r5k/P7/8/8/8/8/8/K7 w - - 0 1"});
    EXPECT_EQ(r.Status, 0);
    // The rook on b8 holds the b-file, so the king has one square.
    EXPECT_EQ(r.Out, "a1a2\na7a8b\na7a8n\na7a8q\na7a8r\n"
                     "a7b8b\na7b8n\na7b8q\na7b8r\n");
}

// Each move's events end with Paint, and the FEN comes once, after the last move. Its counters can
// be traced: two Black moves take the number from 1 to 3, and d8h4, the only move not made by a
// pawn, leaves the half-move clock at 1.
TEST(RulesCli, PlayPrintsEventsThenFen) {
    const CliResult r = RunCli({"play", kStartFen, "f2f3", "e7e5", "g2g4", "d8h4"});
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, "LegalMove f2 f3\nPaint\nLegalMove e7 e5\nPaint\nLegalMove g2 g4\nPaint\n"
                     "LegalMove d8 h4\nCheck d8 h4\nMate d8 h4\nPaint\n"
                     "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3\n");
}

// The suffix is lower case for both sides, while the FEN shows N for White and n for Black. Two
// lone knights end the first game as a draw; in the second, the rook arriving on a1 checks the
// king on h1 along the rank.
TEST(RulesCli, PlayAnswersPromotionWithTheSuffix) {
    const CliResult r = RunCli({"play", "8/P6k/8/8/8/8/p6K/8 w - - 0 1", "a7a8n", "a2a1"});
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, "LegalMove a7 a8\nPromotion a7 a8 n\nPaint\n"
                     "LegalMove a2 a1\nPromotion a2 a1 n\nNoMatingMaterial\nDraw\nPaint\n"
                     "N7/7k/8/8/8/8/7K/n7 w - - 0 2\n");
    // Without a suffix the board's current choice (a queen at first) is kept.
    const CliResult q = RunCli({"play", "8/P6k/8/8/8/8/p7/7K w - - 0 1", "a7a8", "a2a1r"});
    EXPECT_EQ(q.Status, 0);
    EXPECT_EQ(q.Out, "LegalMove a7 a8\nPromotion a7 a8 q\nPaint\n"
                     "LegalMove a2 a1\nPromotion a2 a1 r\nCheck a2 a1\nPaint\n"
                     "Q7/7k/8/8/8/8/8/r6K w - - 0 2\n");
}

// Status 2 stands for a wrong command line or text that cannot be read, 1 for a readable move that
// the position does not allow. So "e2e4x" gives 2, but "e2e4q" gives 1: its letter is a piece,
// only the move is no promotion.
TEST(RulesCli, ErrorsAndExitStatus) {
    struct Case {
        std::vector<std::string> Args;
        int Status;
        const char* ErrorPart;
    };
    const Case cases[] = {
        {{}, 2, "usage"},
        {{"perft", kStartFen}, 2, "usage"},
        {{"legal"}, 2, "usage"},
        {{"legal", kStartFen, "extra"}, 2, "usage"},
        {{"legal", "not a fen"}, 2, "malformed FEN"},
        {{"play", "8/8/8 w - -", "e2e4"}, 2, "malformed FEN"},
        {{"play", kStartFen, "e2e5"}, 1, "illegal move 'e2e5'"},
        {{"play", kStartFen, "e2e4", "e2e4"}, 1, "illegal move 'e2e4'"},
        {{"play", kStartFen, "e2e4x"}, 2, "malformed move"},
        {{"play", kStartFen, "e2"}, 2, "malformed move"},
        {{"play", kStartFen, "e2e4q"}, 1, "not a promotion"},
    };
    for (const Case& c : cases) {
        const CliResult r = RunCli(c.Args);
        EXPECT_EQ(r.Status, c.Status) << r.Err;
        EXPECT_NE(r.Err.find(c.ErrorPart), std::string::npos) << r.Err;
        // Errors other than the usage text must fill exactly one line. The std::string makes this
        // a comparison of text; two char pointers would be compared by address.
        if (c.ErrorPart != std::string("usage")) {
            EXPECT_EQ(std::count(r.Err.begin(), r.Err.end(), '\n'), 1) << r.Err;
        }
    }
    // Events of the moves before the illegal one are still printed, no FEN.
    const CliResult r = RunCli({"play", kStartFen, "e2e4", "e2e4"});
    EXPECT_EQ(r.Out, "LegalMove e2 e4\nPaint\n");
}

} // namespace
