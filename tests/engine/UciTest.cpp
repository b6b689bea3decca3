// The UCI front end, in process through its streams and as a program.

#include "BenchPositions.h"
#include "UciEngine.h"
#include "Watchdog.h"

#include <cctype>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Queens facing queens, Black to move after White's Qa4xa5: the exact
// search's depth 1 never ends by itself (capture chains without end).
constexpr const char* EndlessCaptures =
    "position fen k7/8/qqqqqqq1/qbbnnrrq/QBBNNRRQ/QQQQQQQ1/8/K7 w - - 0 1 moves a4a5";

// An empty text gives an empty vector, so a test that calls front() or back() on the result needs
// some output first. A newline at the very end adds no empty line, which keeps the line counts
// below exact: "a\nb\n" gives two entries.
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

bool StartsWith(const std::string& text, const std::string& head) {
    // Searching backwards from position 0 can only match at position 0, so the rest of the text is
    // not scanned. An empty head matches any text.
    return text.rfind(head, 0) == 0;
}

// The last "info depth" line of a search's output.
std::string LastInfo(const std::string& out) {
    // Stays empty when no iteration was reported. "info string" lines do not count, since the
    // prefix asks for "info depth".
    std::string last;
    for (const std::string& l : Lines(out))
        if (StartsWith(l, "info depth")) last = l;
    return last;
}

// The value after a word of an info line ("nodes", "score"...).
std::string Field(const std::string& info, const std::string& name) {
    // The spaces on both sides keep "depth" from matching inside "seldepth". With "info depth 4
    // seldepth 6 score cp 28", "depth" gives 4, "score" gives only "cp", and "cp" gives 28.
    auto at = info.find(" " + name + " ");
    if (at == std::string::npos) return "";
    // Steps over the name and its two spaces, so for "nodes" that is seven characters.
    at += name.size() + 2;
    // The value ends at the next space, so "pv" yields only the first move of the line. With no
    // further space the count becomes huge and substr stops at the end of the text.
    return info.substr(at, info.find(' ', at) - at);
}

int64_t Millis(Clock::time_point since) {
    // The cast drops the fraction, so 0.9 ms counts as 0. The steady clock keeps the difference
    // from jumping when the system time is set.
    return std::chrono::duration_cast<milliseconds>(Clock::now() - since).count();
}

// An output stream's buffer that collects lines for the test thread, wakes
// it on every bestmove, and notices two threads writing at once.
class LineSink : public std::streambuf {
public:
    // Hands over what was written since the last call and empties it. The bestmove count and the
    // list of whole lines stay, so the waits that count from the start are not disturbed.
    std::string Take() {
        std::lock_guard<std::mutex> lock(FLock);
        std::string text = std::move(FText);
        // A string that was moved from has an unspecified content, so it is cleared explicitly
        // before new text is added.
        FText.clear();
        return text;
    }
    // Leaves the text in place, so a later Take still returns it. Tests use this to look at a
    // search that is still running.
    std::string Peek() {
        std::lock_guard<std::mutex> lock(FLock);
        return FText;
    }
    int Bestmoves() {
        std::lock_guard<std::mutex> lock(FLock);
        return FBestmoves;
    }
    // Waits until count bestmove lines were written in all; false on timeout.
    bool WaitForBestmoves(int count, milliseconds timeout) {
        std::unique_lock<std::mutex> lock(FLock);
        // The condition is tested before the first sleep, so a bestmove that arrived before this
        // call is not missed.
        return FCv.wait_for(lock, timeout, [&] { return FBestmoves >= count; });
    }
    // Waits until count lines starting with head were written in all (Take
    // does not forget them); false on timeout.
    bool WaitForLines(const std::string& head, int count, milliseconds timeout) {
        std::unique_lock<std::mutex> lock(FLock);
        // Looks through the finished lines only, so a line whose newline has not arrived yet does
        // not count.
        return FCv.wait_for(lock, timeout, [&] {
            return std::count_if(FAll.begin(), FAll.end(), [&](const std::string& l) {
                       return StartsWith(l, head);
                   }) >= count;
        });
    }
    // Waits until the text not yet taken holds part; false on timeout.
    bool WaitFor(const std::string& part, milliseconds timeout = milliseconds(20000)) {
        // Unlike the two waits above, this one can match part of an unfinished line, and text
        // removed by Take can no longer satisfy it.
        std::unique_lock<std::mutex> lock(FLock);
        return FCv.wait_for(lock, timeout, [&] { return Has(FText, part); });
    }
    bool Overlapped() const { return FOverlapped; }

protected:
    // The buffer has no put area, so a single character written to the stream arrives here at
    // once. An eof argument adds nothing, and not_eof turns it into a value that means success.
    int_type overflow(int_type c) override {
        Guard g(*this);
        if (c != traits_type::eof()) Append(std::string(1, traits_type::to_char_type(c)));
        return traits_type::not_eof(c);
    }
    // Takes the whole block in one step, so waiting threads are woken once for a block and not
    // once for a character. Returning n tells the stream that nothing was left over.
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        Guard g(*this);
        Append(std::string(s, size_t(n)));
        return n;
    }
    // There is nothing to flush, but the guard is still taken so that a flush from one thread
    // during a write from another is noticed.
    int sync() override {
        Guard g(*this);
        return 0;
    }

private:
    // Counts the threads inside the buffer without holding any of them back. A real lock here
    // would put the writers in order and hide the very overlap the tests look for.
    struct Guard {
        LineSink& S;
        explicit Guard(LineSink& s) : S(s) {
            // fetch_add returns the count before the addition: 0 for a lone writer, 1 for a second
            // one that comes in while the first is still inside. The flag is not reset, so one
            // overlap at any moment fails the test at its end.
            if (S.FInside.fetch_add(1) != 0) S.FOverlapped = true;
            // Widens the window in which an unlocked second writer shows.
            std::this_thread::yield();
        }
        ~Guard() { S.FInside.fetch_sub(1); }
    };
    void Append(const std::string& part) {
        // Taken inside the guard, not before it, so a second writer waiting for this lock has
        // already been counted as an overlap.
        std::lock_guard<std::mutex> lock(FLock);
        for (char c : part) {
            FText += c;
            // A line may arrive in several pieces, so it is gathered here across calls and judged
            // only when its newline comes.
            FLine += c;
            if (c != '\n') continue;
            // Counted at the newline, after the characters went into FText, so a thread woken by
            // the count finds the complete answer line in the text.
            if (StartsWith(FLine, "bestmove ")) ++FBestmoves;
            FLine.pop_back();
            FAll.push_back(std::move(FLine));
            // Needed after the move above, because the next line must start from an empty string.
            FLine.clear();
        }
        FCv.notify_all();
    }
    // Guards the texts, the list of lines and the bestmove count. The two atomics stay outside it
    // because the guard changes them before this lock is taken.
    std::mutex FLock;
    std::condition_variable FCv;
    // FText holds what Take has not yet returned; FLine holds the unfinished line.
    std::string FText, FLine;
    std::vector<std::string> FAll; // every whole line written
    // A total over the life of the sink. Take does not reset it.
    int FBestmoves = 0;
    std::atomic<int> FInside{0};
    std::atomic<bool> FOverlapped{false};
};

// The test framework builds a new fixture for each test, so options, positions and counts from one
// test do not reach another. Commands go straight into the engine, and its output comes back
// through the sink, written partly by the engine's own thread.
class Uci : public ::testing::Test {
protected:
    // The order of these three members matters: they are destroyed in reverse, so the engine goes
    // first while the stream and the buffer it writes to still exist.
    LineSink Sink;
    std::ostream Out{&Sink};
    TUciEngine Engine{Out};

    void TearDown() override {
        // Sent before the overlap check, so that output written while the engine shuts down is
        // judged too. Some tests have already sent quit themselves, so the engine must accept it
        // twice.
        Engine.Command("quit");
        EXPECT_FALSE(Sink.Overlapped()) << "two threads wrote at once";
    }

    // Runs the commands, waits for any search, and returns what was written.
    std::string Run(const std::vector<std::string>& commands) {
        for (const std::string& c : commands)
            Engine.Command(c);
        Engine.WaitForSearch();
        return Sink.Take();
    }

    // Sends a search command and returns its output and how long the answer took.
    std::pair<std::string, int64_t> Timed(const std::string& go) {
        // Read before the command is sent. Read afterwards, it might already include the answer to
        // this very search, and the wait would then ask for one too many.
        const int before = Sink.Bestmoves();
        const auto start = Clock::now();
        Engine.Command(go);
        EXPECT_TRUE(Sink.WaitForBestmoves(before + 1, milliseconds(20000))) << go;
        // Taken as soon as the bestmove line is in, before WaitForSearch, so the time the engine
        // needs to wind the job down is not charged to the answer.
        const int64_t ms = Millis(start);
        Engine.WaitForSearch();
        return {Sink.Take(), ms};
    }
};

// Pins the texts a chess program reads when it connects, including the order: the name comes first
// and readyok last, since isready was sent after uci.
TEST_F(Uci, HandshakeNamesTheOptionsAndNoPonder) {
    std::string out = Run({"uci", "isready"});
    EXPECT_EQ(Lines(out).front(), "id name Varnock");
    EXPECT_TRUE(Has(out, "option name Clear Hash type button\n")) << out;
    EXPECT_TRUE(Has(out, "option name Move Overhead type spin default 200 min 0 max 5000\n"));
    EXPECT_FALSE(Has(out, "Ponder")) << out;
    EXPECT_TRUE(Has(out, "uciok\n"));
    EXPECT_EQ(Lines(out).back(), "readyok");
    // Command returns false for quit, which is how a caller learns that no more input is wanted.
    EXPECT_FALSE(Engine.Command("quit"));
}

// The 20 nodes are the 20 legal first moves, 16 by pawns and 4 by knights. The exact style is
// chosen first because the score, the count and the move belong to that search.
TEST_F(Uci, DepthOneFromTheStartAnswersD2D4) {
    std::string out =
        Run({"setoption name Style value Exact", "ucinewgame", "position startpos", "go depth 1"});
    std::vector<std::string> lines = Lines(out);
    // One info line and one bestmove: the option, the new game and the position must all be
    // accepted in silence.
    ASSERT_EQ(lines.size(), 2u) << out;
    EXPECT_TRUE(StartsWith(lines[0], "info depth 1 seldepth 1 score cp 28 nodes 20 nps "))
        << lines[0];
    EXPECT_TRUE(Has(lines[0], " pv d2d4")) << lines[0];
    EXPECT_EQ(lines[1], "bestmove d2d4");
}

TEST_F(Uci, OneInfoLinePerIterationThenTheBestMove) {
    std::string out = Run({"position fen " + std::string(BenchPositions[1]), "go depth 3"});
    std::vector<std::string> lines = Lines(out);
    // Three iterations and the answer make four lines, so any extra message would fail here before
    // the lines are indexed.
    ASSERT_EQ(lines.size(), 4u) << out;
    for (int d = 1; d <= 3; ++d) {
        EXPECT_TRUE(StartsWith(lines[d - 1], "info depth " + std::to_string(d) + " seldepth "));
        for (const char* field : {" score ", " nodes ", " nps ", " time ", " pv "})
            EXPECT_TRUE(Has(lines[d - 1], field)) << lines[d - 1];
        // The selective depth may pass the nominal depth through extended lines, but it must not
        // fall below it.
        EXPECT_GE(std::stoi(Field(lines[d - 1], "seldepth")), d);
    }
    // Field returns the first word after "pv", so this ties the answer to the first move of the
    // last iteration's line.
    EXPECT_EQ(lines[3], "bestmove " + Field(lines[2] + " ", "pv"));
}

TEST_F(Uci, MultiPVWritesOneNumberedLinePerLineBestFirst) {
    EXPECT_TRUE(Has(Run({"uci"}), "option name MultiPV type spin default 1 min 1 max 5\n"));
    for (const char* bad : {"0", "6", "two"})
        EXPECT_TRUE(Has(Run({std::string("setoption name MultiPV value ") + bad}),
                        "error: MultiPV needs a number from 1 to 5"))
            << bad;
    const struct {
        const char* Fen;
        size_t Lines; // the root's moves limit the count
    } cases[] = {
        {BenchPositions[1], 3},
        // In check from the rook: only Ka2 and Kb2.
        {"k7/8/8/8/8/8/8/K6r w - - 0 1", 2},
    };
    Run({"setoption name MultiPV value 3"});
    for (const auto& c : cases) {
        const std::string out = Run({"position fen " + std::string(c.Fen), "go depth 4"});
        std::vector<std::string> infos;
        for (const std::string& l : Lines(out))
            if (StartsWith(l, "info depth 4 ")) infos.push_back(l + " ");
        ASSERT_EQ(infos.size(), c.Lines) << out;
        std::vector<std::string> firsts;
        for (size_t i = 0; i < infos.size(); ++i) {
            EXPECT_EQ(Field(infos[i], "multipv"), std::to_string(i + 1)) << infos[i];
            EXPECT_FALSE(Field(infos[i], "pv").empty()) << infos[i];
            firsts.push_back(Field(infos[i], "pv"));
            if (i > 0 && Field(infos[i], "score") == "cp" && Field(infos[i - 1], "score") == "cp") {
                EXPECT_LE(std::stoi(Field(infos[i], "cp")), std::stoi(Field(infos[i - 1], "cp")))
                    << out;
            }
        }
        std::sort(firsts.begin(), firsts.end());
        EXPECT_EQ(std::unique(firsts.begin(), firsts.end()), firsts.end()) << out;
        EXPECT_EQ(Lines(out).back(), "bestmove " + Field(infos[0], "pv")) << out;
    }
    // Back to one line: no numbering.
    const std::string one =
        Run({"setoption name MultiPV value 1", "position startpos", "go depth 3"});
    EXPECT_FALSE(Has(one, " multipv ")) << one;
    EXPECT_EQ(Lines(one).size(), 4u) << one;
}

TEST_F(Uci, FixedDepthSearchesMatchTheEngineItself) {
    // Depth, moves, scores and node counts as a fresh engine finds them alone.
    Run({"setoption name Style value Exact"});
    for (int i : {0, 2, 5, 9, 17}) {
        TEnginePosition position;
        std::string error;
        ASSERT_TRUE(ReadPlayableFen(BenchPositions[i], position, error));
        int depth = 4;
        auto alone = std::make_unique<TChessSearch>();
        alone->AttachPosition(position, depth);
        alone->RunSearch();
        const std::string out =
            Run({"ucinewgame", "position fen " + std::string(BenchPositions[i]), "go depth 4"});
        const std::string info = LastInfo(out);
        EXPECT_EQ(Field(info, "depth"), "4") << out;
        EXPECT_EQ(Field(info, "nodes"), std::to_string(alone->Nodes())) << BenchPositions[i];
        EXPECT_TRUE(Has(info, " score cp " + std::to_string(alone->LastScore()) + " ")) << info;
        EXPECT_EQ(Lines(out).back(), "bestmove " + MoveText(alone->BestMove()));
    }
}

TEST_F(Uci, MatesAreReportedInMoves) {
    // The king on g8 is shut in by its own pawns, so the rook mates on a8 with a single move,
    // which is "mate 1".
    std::string out = Run({"position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "go depth 2"});
    EXPECT_TRUE(Has(out, "score mate 1 ")) << out;
    EXPECT_TRUE(Has(out, "bestmove a1a8")) << out;
    // Black's only move is a8b8, and the rook then mates on h8. The side to move is the one being
    // mated, hence the minus sign, and the number counts moves, not single turns.
    out = Run({"position fen k7/8/1K6/8/8/8/8/7R b - - 0 1", "go depth 2"});
    EXPECT_TRUE(Has(out, "score mate -1 ")) << out;
}

TEST_F(Uci, APositionWithoutMovesAnswersOnceWithASaneInfo) {
    // The first position is checkmate, the second stalemate: the king on h8 is not attacked but
    // has no square to go to. That is why one reports "mate 0" and the other an even score.
    const struct {
        const char* Fen;
        const char* Info;
    } cases[] = {
        {"rnbqkbnr/ppppp2p/5p2/6pQ/4P3/8/PPPP1PPP/RNB1KBNR b KQkq - 1 3",
         "info depth 0 score mate 0"},
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "info depth 0 score cp 0"},
    };
    for (const auto& c : cases) {
        // An earlier search's answer must not come back as this one's.
        Run({"position startpos", "go depth 2"});
        EXPECT_EQ(Run({"position fen " + std::string(c.Fen), "go depth 5"}),
                  std::string(c.Info) + "\nbestmove 0000\n");
        // Infinite: the same answer, but only once stopped.
        Engine.Command("go infinite");
        ASSERT_TRUE(Sink.WaitFor(std::string(c.Info) + "\n"));
        // Peek leaves the text in place, so the Run with stop below returns the info line and the
        // answer together. Exact equality here shows that no bestmove came ahead of the stop.
        EXPECT_EQ(Sink.Peek(), std::string(c.Info) + "\n");
        EXPECT_EQ(Run({"stop"}), std::string(c.Info) + "\nbestmove 0000\n");
    }
}

TEST_F(Uci, MovesAfterThePositionArePlayed) {
    std::string out = Run({"position startpos moves e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 e1g1", "d"});
    EXPECT_EQ(out,
              "info string r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQ1RK1 b kq - 0 1\n");
    // The fifth letter of a move names the promoted piece, so "a7a8n" must put a knight on a8 and
    // not a queen.
    out = Run({"position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8n", "d"});
    EXPECT_EQ(out, "info string N3k3/8/8/8/8/8/8/4K3 b - - 0 1\n");
    // The white pawn on e5 stands beside the black pawn that has just gone from f7 to f5, so f6
    // must show up as the en passant square.
    out = Run({"position startpos moves e2e4 d7d5 e4e5 f7f5", "d"});
    EXPECT_TRUE(Has(out, " w KQkq f6 ")) << out;
}

TEST_F(Uci, PerftCountsLeaves) {
    std::string out = Run({"position startpos", "go perft 3"});
    // The leading newline makes sure the total starts a line of its own after the list of root
    // moves. The e2e4 share of 600 is one part of the 8902.
    EXPECT_TRUE(Has(out, "\nNodes searched: 8902\n")) << out;
    EXPECT_TRUE(Has(out, "e2e4: 600\n")) << out;
    // This position has both sides able to castle, and its FEN stops after the en passant field,
    // so the two move counters must be optional.
    out = Run({"position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
               "go perft 3"});
    EXPECT_TRUE(Has(out, "Nodes searched: 97862\n")) << out;
    // Depth 5 goes through the front end's own stoppable level.
    out = Run({"position startpos", "go perft 5"});
    EXPECT_TRUE(Has(out, "Nodes searched: 4865609\n")) << out;
}

TEST_F(Uci, RefusedPositionsLeaveNoPosition) {
    // The FEN entries go through the fields in order: board, side to move, castling, en passant,
    // counters. Then come boards that read well but cannot be played: no kings, a pawn on the last
    // rank, and a black king in check while White is to move. The last ones fail in the list of
    // moves or in the command's own words.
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
        "position fen 4k3/4R3/8/8/8/8/8/4K3 w - - 0 1",
        // En passant: wrong rank for the side to move, no pawn in front, occupied.
        "position fen 4k3/8/8/8/8/8/2Pp4/4K3 w - d3 0 1",
        "position fen 4k3/8/8/8/3P4/8/8/4K3 w - d6 0 1",
        "position fen 4k3/8/8/8/8/8/8/4K3 b - e3 0 1",
        "position fen 4k3/8/3p4/3p4/8/8/8/4K3 w - d6 0 1",
        "position startpos moves e2e5",
        "position startpos moves e2e4 e2e4",
        "position startpos moves e7e5",
        "position startpos moves e1g1",
        "position startpos moves a2a3q",
        "position startpos moves xyz",
        "position startpos extra",
        "position",
    };
    for (const char* line : bad) {
        // A good position is set first on every round. If a refused command left it in force, the
        // "d" and "go" below would show it.
        Run({"position startpos moves e2e4"});
        std::string out = Run({line});
        // Exactly one line, so the good position was accepted silently and the bad one gave a
        // single error.
        ASSERT_EQ(Lines(out).size(), 1u) << line << "\n" << out;
        EXPECT_TRUE(StartsWith(out, "info string error: ")) << line << "\n" << out;
        // Not the previous position: the next search is refused, yet answered.
        EXPECT_EQ(Run({"d"}), "info string no position\n") << line;
        out = Run({"go depth 1"});
        EXPECT_TRUE(StartsWith(out, "info string error: no position")) << line << "\n" << out;
        // A go is answered even when it is refused, because the program on the other side waits
        // for a bestmove. The null move 0000 serves as that answer.
        EXPECT_EQ(Lines(out).back(), "bestmove 0000") << line;
        EXPECT_TRUE(StartsWith(Run({"go perft 1"}), "info string error: no position")) << line;
    }
    // The error says why.
    EXPECT_TRUE(Has(Run({"position fen 4k3/8/8/8/8/8/2Pp4/4K3 w - d3 0 1"}), "rank 6"));
    // An empty list of moves is no error; a good position is back in force.
    EXPECT_EQ(Run({"position fen 4k3/8/8/8/8/8/8/R3K2R b - - 0 1 moves"}), "");
    // Here d6 is accepted: a black pawn stands on d5, the square behind it is empty, and the white
    // pawn on e5 can capture.
    EXPECT_EQ(Run({"position fen 4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "d"}),
              "info string 4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1\n");
}

TEST_F(Uci, BadCommandsChangeNothing) {
    const std::string before = Run({"position startpos moves e2e4", "d"});
    const struct {
        const char* Line;
        const char* Reply; // the first line's start; "" for silence
        bool Bestmove;     // a refused search still answers
    } cases[] = {
        {"go perft", "info string error: go perft needs a number from 1 to 8", false},
        {"go perft 9", "info string error: go perft ", false},
        {"bench 0", "info string error: bench depth ", false},
        {"bench strong 0", "info string error: bench depth ", false},
        {"bench strong x", "info string error: bench depth ", false},
        {"setoption name Move Overhead value lots", "info string error: Move Overhead ", false},
        {"setoption name Hash value 0", "info string error: Hash needs a number from 1 to", false},
        {"setoption name Hash value lots", "info string error: Hash needs ", false},
        {"setoption name Style value Fast", "info string error: Style must be Strong or Exact",
         false},
        {"setoption name UCI_Elo value 599", "info string error: UCI_Elo needs a number from 600",
         false},
        {"setoption name UCI_Elo value 9999", "info string error: UCI_Elo needs a number from 600",
         false},
        {"setoption name Human Pace value maybe",
         "info string error: Human Pace must be true or false", false},
        {"setoption name UCI_LimitStrength value maybe",
         "info string error: UCI_LimitStrength must be true or false", false},
        {"setoption name Hashes value 64", "info string unknown option 'Hashes' ignored", false},
        {"frobnicate", "info string unknown command 'frobnicate' ignored", false},
        {"debug on", "", false},
        {"register later", "", false},
        {"ponderhit", "", false},
        {"stop", "", false},
    };
    for (const auto& c : cases) {
        std::string out = Run({c.Line});
        std::vector<std::string> lines = Lines(out);
        ASSERT_EQ(lines.size(), size_t(c.Bestmove) + (*c.Reply ? 1 : 0)) << c.Line << "\n" << out;
        if (*c.Reply) {
            EXPECT_TRUE(StartsWith(out, c.Reply)) << c.Line << "\n" << out;
        }
        if (c.Bestmove) {
            EXPECT_EQ(lines.back(), "bestmove 0000") << c.Line;
        }
        EXPECT_EQ(Run({"d"}), before) << c.Line;
    }
}

// Words that go does not act on are reported, but the rest of the command stays in force. The
// depth of 1 still applies, so the exact search gives its known answer d2d4.
TEST_F(Uci, IgnoredGoWordsAreSaid) {
    std::string out = Run({"setoption name Style value Exact", "position startpos",
                           "go depth 1 searchmoves e2e4 d2d4 frob"});
    EXPECT_TRUE(Has(out, "info string go: 'frob' ignored\n")) << out;
    EXPECT_TRUE(Has(out, "info string go: searchmoves ignored")) << out;
    EXPECT_TRUE(Has(out, "\nbestmove d2d4\n")) << out;
}

// The legal moves of a position as "bestmove" lines.
std::vector<std::string> LegalAnswers(const std::string& fen) {
    TEngineBoard checker;
    TEnginePosition position;
    std::string error;
    EXPECT_TRUE(ReadPlayableFen(fen, position, error)) << error;
    std::vector<std::string> legal;
    for (EngineMove m : LegalMoves(checker, position))
        legal.push_back("bestmove " + MoveText(m));
    return legal;
}

bool IsOneOf(const std::string& line, const std::vector<std::string>& lines) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(Uci, MalformedGoAnswersALegalMoveAndSaysWhy) {
    const std::string fen = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";
    const std::vector<std::string> legal = LegalAnswers(fen);
    // A number out of range is dropped together with its keyword, while a word that is no number
    // stays and is reported by itself: "depth -3" gives one message, "depth many" gives two. The
    // limits that were read well still count, so "depth 2" survives the bad nodes and movetime
    // around it. The 20 nines are more than 64 bits can hold.
    const struct {
        const char* Go;
        std::vector<const char*> Said; // info strings, in order
        int Depth;                     // the last iteration; 0 when time decides
    } cases[] = {
        {"go depth 0",
         {"info string error: go depth needs a number from 1 to 30, 'depth 0' ignored"},
         DefaultGoDepth},
        {"go depth -3",
         {"info string error: go depth needs a number from 1 to 30, 'depth -3' ignored"},
         DefaultGoDepth},
        {"go depth many",
         {"info string error: go depth needs a number from 1 to 30, 'depth' ignored",
          "info string go: 'many' ignored"},
         DefaultGoDepth},
        {"go depth",
         {"info string error: go depth needs a number from 1 to 30, 'depth' ignored"},
         DefaultGoDepth},
        {"go movetime -5",
         {"info string error: go movetime needs a number from 0, 'movetime -5' ignored"},
         DefaultGoDepth},
        {"go nodes 0 depth 2",
         {"info string error: go nodes needs a number from 1, 'nodes 0' ignored"},
         2},
        {"go mate 0 depth 3",
         {"info string error: go mate needs a number from 1 to 30, 'mate 0' ignored"},
         3},
        {"go movestogo 0 wtime 3000 btime 3000",
         {"info string error: go movestogo needs a number from 1 to 10000, 'movestogo 0' "
          "ignored"},
         0},
        {"go depth 2 nodes 99999999999999999999 movetime",
         {"info string error: go nodes needs a number from 1, 'nodes 99999999999999999999' "
          "ignored",
          "info string error: go movetime needs a number from 0, 'movetime' ignored"},
         2},
    };
    for (const auto& c : cases) {
        Run({"position fen " + fen});
        auto [out, ms] = Timed(c.Go);
        const std::vector<std::string> lines = Lines(out);
        // At least the expected messages, one info line and the bestmove, hence the 2. The loop
        // below relies on this to index the lines.
        ASSERT_GE(lines.size(), c.Said.size() + 2) << c.Go << "\n" << out;
        // The messages must come before any search output and in the order of the words in the
        // command.
        for (size_t i = 0; i < c.Said.size(); ++i)
            EXPECT_EQ(lines[i], c.Said[i]) << c.Go;
        EXPECT_TRUE(IsOneOf(lines.back(), legal)) << c.Go << "\n" << out;
        // With a clock the depth reached depends on the machine, so such a row carries 0 and skips
        // this check.
        if (c.Depth > 0) {
            EXPECT_EQ(Field(LastInfo(out), "depth"), std::to_string(c.Depth)) << c.Go;
        }
        EXPECT_LT(ms, 15000) << c.Go;
    }
}

// Depth 30 is far out of reach, so the search is certain to be running when the two commands
// arrive.
TEST_F(Uci, StopAndIsReadyAreAnsweredDuringASearch) {
    Engine.Command("position fen " + std::string(BenchPositions[1]));
    Engine.Command("go depth 30");
    // Waiting for the second iteration ensures there is a finished line to answer from when stop
    // comes.
    ASSERT_TRUE(Sink.WaitForLines("info depth 2 ", 1, milliseconds(20000)));
    Engine.Command("isready");
    ASSERT_TRUE(Sink.WaitForLines("readyok", 1, milliseconds(20000)));
    // No bestmove yet means that readyok was written during the search and not after it.
    EXPECT_EQ(Sink.Bestmoves(), 0);
    Engine.Command("stop");
    std::string out = Run({});
    std::vector<std::string> lines = Lines(out);
    // The answer is the best move of the last completed iteration.
    EXPECT_EQ(lines.back(), "bestmove " + Field(LastInfo(out) + " ", "pv")) << out;
}

TEST_F(Uci, AGoWhileAJobRunsIsAnsweredAfterIt) {
    // Two searches sent at once: two answers, in order, each on its own
    // command's position and to its own depth.
    const std::string mateByRook = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";
    // The rook holds the g-file and the king on f6 covers g7, so h8h7 is the only legal move. That
    // makes the third answer certain at any depth.
    const std::string onlyMove = "7k/8/5K2/8/8/8/8/6R1 b - - 0 1";
    // The exact style, whose answers at these depths are known.
    Run({"setoption name Style value Exact"});
    // No waiting between these commands, so the later position commands arrive while earlier
    // searches may still be running or queued. Each go has to keep the position that was set when
    // it was sent.
    Engine.Command("position startpos");
    Engine.Command("go depth 2");
    Engine.Command("position fen " + mateByRook);
    Engine.Command("go depth 3");
    Engine.Command("position fen " + onlyMove);
    Engine.Command("go depth 1");
    ASSERT_TRUE(Sink.WaitForBestmoves(3, milliseconds(30000))) << Sink.Peek();
    std::string out = Run({});
    std::vector<std::string> answers, depths;
    for (const std::string& l : Lines(out)) {
        if (StartsWith(l, "bestmove ")) answers.push_back(l);
        if (StartsWith(l, "info depth ")) depths.push_back(Field(l, "depth"));
    }
    ASSERT_EQ(answers.size(), 3u) << out;
    EXPECT_TRUE(IsOneOf(answers[0], LegalAnswers(StartFen))) << out;
    ASSERT_EQ(LegalAnswers(onlyMove), (std::vector<std::string>{"bestmove h8h7"}));
    EXPECT_EQ(answers[1], "bestmove a1a8");
    EXPECT_EQ(answers[2], "bestmove h8h7");
    // Three runs one after the other: 1 2, then 1 2 3, then 1. Mixed output or a wrong depth would
    // break this sequence. The mate found in the second search does not cut its iterations short.
    EXPECT_EQ(depths, (std::vector<std::string>{"1", "2", "1", "2", "3", "1"})) << out;
    EXPECT_FALSE(Has(out, "error")) << out;

    // Behind a perft and a bench too: each ends with its own last line.
    for (const char* job : {"go perft 3", "bench 1"}) {
        Run({"position startpos"});
        Engine.Command(job);
        Engine.Command("go depth 1");
        ASSERT_TRUE(Sink.WaitForBestmoves(Sink.Bestmoves() + 1, milliseconds(60000))) << job;
        out = Run({});
        const std::vector<std::string> lines = Lines(out);
        ASSERT_GE(lines.size(), 3u) << job << "\n" << out;
        // After the job's closing line come exactly one info line and one bestmove from the depth
        // 1 search, so the job's last line is third from the end.
        EXPECT_TRUE(StartsWith(lines[lines.size() - 3], std::string(job) == "bench 1"
                                                            ? "Signature"
                                                            : "Nodes searched: 8902"))
            << job << "\n"
            << out;
        EXPECT_EQ(lines.back(), "bestmove d2d4") << job;
    }
}

TEST_F(Uci, StopAlsoAnswersTheSearchesWaiting) {
    // The exact style is set because the closing check expects its known answer for depth 1.
    Run({"setoption name Style value Exact"});
    Engine.Command("position startpos");
    Engine.Command("go infinite");
    Engine.Command("go depth 30");
    Engine.Command("go perft 8");
    Engine.Command("go movetime 100000");
    // Makes sure the first search is really running and the other three commands are still waiting
    // behind it.
    ASSERT_TRUE(Sink.WaitForLines("info depth 2 ", 1, milliseconds(20000)));
    EXPECT_EQ(Sink.Bestmoves(), 0);
    const auto stop = Clock::now();
    const std::string out = Run({"stop"});
    // The movetime search alone would take 100 seconds, so a quick return shows that the waiting
    // jobs were not run in full.
    EXPECT_LT(Millis(stop), 5000);
    // One answer each for the infinite, the depth and the movetime search. The perft gives no
    // bestmove and reports that it was stopped.
    EXPECT_EQ(Sink.Bestmoves(), 3) << out;
    EXPECT_TRUE(Has(out, "info string perft stopped\n")) << out;
    // Searches sent after the stop run as usual.
    EXPECT_EQ(Lines(Run({"go depth 1"})).back(), "bestmove d2d4");
}

TEST_F(Uci, BackToBackPerftsEndWithTheirTotals) {
    // The total is each perft's last line; the next one, sent as soon as it
    // arrives, is accepted.
    constexpr int Perfts = 200;
    for (int i = 1; i <= Perfts; ++i) {
        // Odd rounds count from the start, 400 leaves at depth 2, and even rounds after e2e4, 600
        // leaves. Alternating them shows that each perft uses its own position, 100 times each.
        Engine.Command(i % 2 ? "position startpos" : "position startpos moves e2e4");
        Engine.Command("go perft 2");
        // The wait counts all such lines since the start of the test, so round i waits for total
        // number i.
        ASSERT_TRUE(Sink.WaitForLines("Nodes searched: ", i, milliseconds(10000))) << i;
    }
    const std::string out = Run({});
    EXPECT_FALSE(Has(out, "error")) << out.substr(0, 2000);
    const std::vector<std::string> lines = Lines(out);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Nodes searched: 400"), Perfts / 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Nodes searched: 600"), Perfts / 2);
    EXPECT_TRUE(StartsWith(lines.back(), "Nodes searched: ")) << out.substr(out.size() - 200);
}

TEST_F(Uci, StopStraightAfterGoStillAnswersALegalMove) {
    TEngineBoard checker;
    for (const char* fen : {BenchPositions[0], BenchPositions[3], BenchPositions[11]}) {
        TEnginePosition position;
        std::string error;
        ASSERT_TRUE(ReadPlayableFen(fen, position, error));
        std::vector<std::string> legal;
        for (EngineMove m : LegalMoves(checker, position))
            legal.push_back("bestmove " + MoveText(m));
        for (int i = 0; i < 40; ++i) {
            std::string out = Run({"position fen " + std::string(fen), "go infinite", "stop"});
            const std::vector<std::string> lines = Lines(out);
            ASSERT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return StartsWith(l, "bestmove"); }),
                      1)
                << out;
            const std::string answer = lines.back();
            EXPECT_NE(std::find(legal.begin(), legal.end(), answer), legal.end()) << out;
        }
    }
}

TEST_F(Uci, GoInfiniteRunsUntilStop) {
    // Even a search whose depth ends at once waits for stop.
    for (const char* go : {"go infinite", "go infinite depth 2", "go ponder depth 2"}) {
        Engine.Command("position startpos moves e2e4");
        Engine.Command(go);
        EXPECT_TRUE(Sink.WaitFor("info depth 2 ")) << go;
        // For the two commands with a depth the search may already be over at this point, but its
        // answer has to be held back until stop.
        EXPECT_FALSE(Has(Sink.Peek(), "bestmove")) << go;
        std::string out = Run({"stop"});
        EXPECT_TRUE(StartsWith(Lines(out).back(), "bestmove ")) << go;
        // Nothing after the answer until the next go.
        std::this_thread::sleep_for(milliseconds(50));
        // Run has already taken the answer, so anything found here was written late.
        EXPECT_EQ(Sink.Take(), "") << go;
    }
}

TEST_F(Uci, PonderHitTurnsThePonderSearchIntoATimedOne) {
    Engine.Command("position startpos");
    // The default overhead of 200 ms leaves 500 of the 700, and half of that is the soft limit of
    // 250.
    Engine.Command("go ponder movetime 700");
    // Long enough to pass the soft limit. If the time ran from the go, an answer would probably be
    // in already and the next check would fail.
    std::this_thread::sleep_for(milliseconds(500));
    EXPECT_EQ(Sink.Bestmoves(), 0);
    const auto hit = Clock::now();
    Engine.Command("ponderhit");
    ASSERT_TRUE(Sink.WaitForBestmoves(1, milliseconds(20000)));
    const int64_t ms = Millis(hit);
    // The move's time runs from the hit: at least its soft half, 250 ms.
    EXPECT_GE(ms, 200);
    EXPECT_LT(ms, 3000);
}

TEST_F(Uci, MoveTimeIsUsedAndKept) {
    // Movetime is spent (at least half of it, less the overhead) and not
    // exceeded by more than a margin for a loaded machine, where the worker
    // may wait for a core; a 10 ms budget is met as well. A search that
    // ignored its time would run for minutes on this position.
    constexpr int64_t Loaded = 2000;
    const struct {
        const char* Go;
        int64_t Least, Most;
    } cases[] = {
        {"go movetime 400", 190, 400 + Loaded},
        {"go movetime 10", 0, 10 + Loaded},
        {"go wtime 2000 btime 2000", 0, 1000 + Loaded},
        {"go wtime 60000 btime 60000 movestogo 40", 0, 60000 / 40 * 3 + Loaded},
        {"go btime 100 wtime 50", 0, 25 + Loaded},
    };
    Run({"setoption name Move Overhead value 10"});
    for (const auto& c : cases) {
        Run({"position fen " + std::string(BenchPositions[5])});
        auto [out, ms] = Timed(c.Go);
        EXPECT_GE(ms, c.Least) << c.Go;
        EXPECT_LE(ms, c.Most) << c.Go;
        EXPECT_NE(Lines(out).back(), "bestmove 0000") << c.Go << "\n" << out;
    }
}

TEST_F(Uci, NodesAndMateEndTheSearchAfterAnIteration) {
    std::string out =
        Run({"setoption name Style value Exact", "position startpos", "go nodes 5000"});
    std::vector<uint64_t> nodes;
    for (const std::string& l : Lines(out))
        if (StartsWith(l, "info depth")) nodes.push_back(std::stoull(Field(l, "nodes")));
    ASSERT_GE(nodes.size(), 2u) << out;
    // The exact search looks at the node limit only between iterations. So the last iteration
    // passes 5000, and the one before it must still have been below, or the search would have
    // ended there.
    EXPECT_GE(nodes.back(), 5000u);
    EXPECT_LT(nodes[nodes.size() - 2], 5000u);

    // The rook goes to h3 and takes the third rank, the black king has only a1, and the rook mates
    // on a3.
    out = Run({"position fen 8/8/8/8/8/8/k7/2K4R w - - 0 1", "go mate 2"});
    EXPECT_TRUE(Has(LastInfo(out), " score mate 2 ")) << out;
    EXPECT_EQ(Lines(out).back(), "bestmove h1h3");
}

TEST_F(Uci, ClearHashAndNewGameStartLikeANewEngine) {
    const std::string fen = "position fen " + std::string(BenchPositions[5]);
    // The node count of an engine that has searched nothing yet, used as the mark for "like new"
    // below.
    const std::string fresh = Field(LastInfo(Run({fen, "go depth 3"})), "nodes");
    for (const char* clear : {"ucinewgame", "setoption name Clear Hash"}) {
        // Another game leaves its line behind; clearing forgets it.
        Run({"position fen " + std::string(BenchPositions[9]), "go depth 4"});
        // Shows that the earlier search really changes the count. Without this difference the
        // equality after clearing would prove nothing.
        EXPECT_NE(Field(LastInfo(Run({fen, "go depth 3"})), "nodes"), fresh);
        // The check above has searched the position once more, so another game is played in before
        // the clearing is tried.
        Run({"position fen " + std::string(BenchPositions[9]), "go depth 4"});
        Run({clear});
        EXPECT_EQ(Field(LastInfo(Run({fen, "go depth 3"})), "nodes"), fresh) << clear;
    }
}

TEST_F(Uci, AWinningSideAvoidsAThirdRepetition) {
    // A game from a match: White, far ahead, shuffles the rook; f3f2 would
    // bring the position about for the third time, a draw.
    const std::string game =
        "position startpos moves e2e4 d7d6 d2d4 g8h6 c1h6 g7h6 f1b5 c7c6 b5c4 d8b6 c4b3 c8e6 d4d5 "
        "c6d5 e4d5 e6f5 b1c3 b8d7 g2g4 f5g6 h2h3 d7c5 g1e2 c5b3 a2b3 e8c8 c3a4 b6c7 d1d4 e7e5 d4a7 "
        "d8e8 a4b6 c8d8 b6a8 c7c2 a7b7 c2c8 b7b6 d8e7 a1a7 e7f6 a8c7 e8e7 f2f4 e5f4 b6d6 f6g7 d6f4 "
        "e7e4 f4c1 f8b4 e1d1 h8d8 c1c6 e4e3 e2f4 e3e7 c7e6 f7e6 a7e7 b4e7 f4e6 g7g8 e6d8 c8d8 h1f1 "
        "e7d6 f1f2 g6d3 f2f3 d3g6 f3f2 g6d3 f2f3 d3g6";
    const std::string alone = "position fen 3q2k1/7p/2Qb2bp/3P4/6P1/1P3R1P/1P6/3K4 w - - 0 1";
    Run({"setoption name Style value Exact"});
    // The same board without its history. Here f3f2 is the best move, so avoiding it below can
    // only come from the moves of the game.
    EXPECT_EQ(Lines(Run({"ucinewgame", alone, "go depth 6"})).back(), "bestmove f3f2");
    std::string out = Run({"ucinewgame", game, "go depth 6"});
    EXPECT_TRUE(Has(out, "info string f3f2 would repeat a position of the game; ")) << out;
    EXPECT_NE(Lines(out).back(), "bestmove f3f2");
}

TEST_F(Uci, TheStrongSearchPlaysByDefaultAndExactOnRequest) {
    const std::string out = Run({"uci"});
    const std::string full = std::to_string(EloFullStrength);
    for (const std::string& option :
         {std::string("option name Style type combo default Strong var Strong var Exact\n"),
          std::string("option name Hash type spin default 16 min 1 max 1024\n"),
          std::string("option name UCI_LimitStrength type check default false\n"),
          "option name UCI_Elo type spin default " + full + " min 600 max " + full + "\n",
          std::string("option name Human Pace type check default true\n")})
        EXPECT_TRUE(Has(out, option)) << out;
    // Each style's "go depth 4" is its own search's, node for node.
    for (const char* style : {"", "Exact", "Strong", "exact", "strong"}) {
        if (*style) Run({std::string("setoption name Style value ") + style});
        const bool strong = *style == 0 || std::tolower(*style) == 's';
        for (int i : {0, 5, 17}) {
            TEnginePosition position;
            std::string error;
            ASSERT_TRUE(ReadPlayableFen(BenchPositions[i], position, error));
            int depth = 4;
            uint64_t nodes = 0;
            EngineMove best;
            if (strong) {
                auto alone = std::make_unique<TStrongSearch>();
                alone->AttachPosition(position, depth);
                alone->RunSearch();
                nodes = alone->Nodes();
                best = alone->BestMove();
            } else {
                auto alone = std::make_unique<TChessSearch>();
                alone->AttachPosition(position, depth);
                alone->RunSearch();
                nodes = alone->Nodes();
                best = alone->BestMove();
            }
            const std::string searched =
                Run({"ucinewgame", "position fen " + std::string(BenchPositions[i]), "go depth 4"});
            EXPECT_EQ(Field(LastInfo(searched), "nodes"), std::to_string(nodes))
                << style << " " << BenchPositions[i];
            EXPECT_EQ(Lines(searched).back(), "bestmove " + MoveText(best));
        }
    }
}

TEST_F(Uci, LimitedStrengthSearchesLessAndOnlyWhenAsked) {
    const std::string full = std::to_string(EloFullStrength);
    const struct {
        const char* Limit;
        std::string Elo;
        bool Weakened;
    } cases[] = {
        {"true", "1000", true}, {"true", "1500", true}, {"false", "1000", false},
        {"true", full, false},  {"TRUE", "600", true},  {"true", "2000", true},
    };
    const std::string position = "position fen " + std::string(BenchPositions[5]);
    for (const auto& c : cases) {
        Run({std::string("setoption name UCI_LimitStrength value ") + c.Limit,
             "setoption name UCI_Elo value " + c.Elo, "ucinewgame"});
        const std::string out = Run({position, "go depth 7"});
        const std::string last = LastInfo(out);
        const size_t named = out.find("info string UCI_Elo ");
        if (c.Weakened) {
            // The limits are the one mapping's for this rating and the seed named.
            ASSERT_NE(named, std::string::npos) << out;
            const std::string line = out.substr(named, out.find('\n', named) - named);
            const uint64_t seed = std::stoull(line.substr(line.rfind(' ') + 1));
            const TStrengthLimit limit = StrengthForElo(std::stoi(c.Elo), seed);
            EXPECT_EQ(line, "info string " + StrengthText(limit));
            // At most the budget's nodes and the limit's depth.
            EXPECT_LE(std::stoi(Field(last, "depth")), limit.Depth) << c.Elo << "\n" << out;
            EXPECT_LE(std::stoull(Field(last, "nodes")), limit.Nodes) << c.Elo;
        } else {
            EXPECT_EQ(named, std::string::npos) << out;
            EXPECT_EQ(Field(last, "depth"), "7") << c.Limit << " " << c.Elo << "\n" << out;
        }
        EXPECT_TRUE(StartsWith(Lines(out).back(), "bestmove ")) << out;
    }
}

// The strong search must stay within the node limit, while the exact one finishes its iteration
// and may pass it. The default style is used here, so no option is sent.
TEST_F(Uci, TheStrongSearchStopsAtTheNodeBudget) {
    const std::string out = Run({"position startpos", "go nodes 5000"});
    const std::string last = LastInfo(out);
    ASSERT_FALSE(last.empty()) << out;
    EXPECT_LE(std::stoull(Field(last, "nodes")), 5000u) << out;
    EXPECT_TRUE(StartsWith(Lines(out).back(), "bestmove ")) << out;
}

TEST_F(Uci, TheStrongSearchDoesNotRepeatWhenAheadWhateverStopsIt) {
    // From a match: Black, well ahead, answered a2b2 here at 1 s a move, which
    // brings the position about for the third time. The strong search scores
    // that as a draw, at any depth the clock leaves it.
    const std::string game =
        "position startpos moves c2c4 e7e5 b1c3 g8f6 g2g3 d7d5 d2d4 e5d4 d1d4 b8c6 d4h4 c6b4 "
        "a1b1 c8f5 e2e4 d5e4 f1e2 e4e3 f2e3 f5b1 c3b1 b4a2 c1d2 c7c5 e2f3 d8b6 b1c3 b6b2 c3b5 "
        "a8d8 b5c7 e8d7 c7d5 f8e7 d5e7 d7e7 f3d5 a2b4 e3e4 b4d3 e1e2 d3e5 h4g5 e5c4 d5c4 e7e8 "
        "c4d3 h7h6 g5f4 g7g5 f4e3 b7b6 g1f3 g5g4 f3h4 f6d7 h4f5 d7e5 h1b1 b2a2 d3b5 e8f8 b1d1 "
        "a2b2 b5a6 b2a2 a6b5";
    // Each way of ending a search gets its turn: a fixed time, a very small depth, a normal depth
    // and a game clock.
    for (const char* go :
         {"go movetime 1000", "go depth 1", "go depth 4", "go wtime 3000 btime 3000"}) {
        const std::string out = Run({"ucinewgame", game, go});
        EXPECT_NE(Lines(out).back(), "bestmove a2b2") << go << "\n" << out;
        // The score is from the side to move, so more than 50 means Black still keeps its lead
        // with the move chosen instead. A mate score would have no "cp" field, and stoi would
        // throw on the empty text.
        EXPECT_GT(std::stoi(Field(LastInfo(out), "cp")), 50) << go << "\n" << out;
    }
}

TEST_F(Uci, AGoSentTheMomentBestmoveArrivesIsAccepted) {
    Run({"position startpos moves e2e4"});
    constexpr int Searches = 2000;
    for (int i = 1; i <= Searches; ++i) {
        Engine.Command("go depth 1");
        // Waits for the answer line only, not for the engine to finish the job. The next go can
        // therefore arrive while the last search is still winding down, and the many rounds give
        // that moment many chances.
        ASSERT_TRUE(Sink.WaitForBestmoves(i, milliseconds(10000))) << "search " << i;
    }
    const std::string out = Run({});
    EXPECT_FALSE(Has(out, "error")) << out.substr(0, 2000);
    // One info line and one bestmove for each search, 4000 lines in all, so no search was dropped
    // or reported an error.
    EXPECT_EQ(Lines(out).size(), 2u * Searches);
}

TEST_F(Uci, PerftAndBenchAreStopped) {
    for (const char* job : {"go perft 8", "bench 30"}) {
        Run({"position startpos"});
        Engine.Command(job);
        // Gives the job time to get going, so that isready and stop meet it at work and not in the
        // queue.
        std::this_thread::sleep_for(milliseconds(200));
        Engine.Command("isready");
        const auto stop = Clock::now();
        // Returns the readyok as well, since nothing has been taken since isready was sent.
        std::string out = Run({"stop"});
        EXPECT_LT(Millis(stop), 3000) << job;
        EXPECT_TRUE(Has(out, "readyok\n")) << job;
        EXPECT_TRUE(Has(out, "stopped\n")) << job << "\n" << out;
    }
    // A quit must also end a running job by itself, without a stop before it.
    Engine.Command("go perft 8");
    const auto quit = Clock::now();
    EXPECT_FALSE(Engine.Command("quit"));
    EXPECT_LT(Millis(quit), 3000);
}

TEST_F(Uci, TheExactStyleAnswersStopAmidEndlessCaptures) {
    Run({"setoption name Style value Exact", EndlessCaptures});
    Engine.Command("go depth 1");
    std::this_thread::sleep_for(milliseconds(100)); // well inside the capture chains
    {
        TWatchdog watch("stop amid endless captures");
        Engine.Command("stop");
    }
    // Cut in its first iteration: the first legal move, as for any stopped search.
    EXPECT_TRUE(Sink.WaitForBestmoves(1, milliseconds(20000)));
    EXPECT_EQ(Lines(Sink.Take()).back(), "bestmove a8b8");
    Engine.Command("go depth 1");
    std::this_thread::sleep_for(milliseconds(100));
    TWatchdog watch("quit amid endless captures");
    EXPECT_FALSE(Engine.Command("quit"));
}

TEST_F(Uci, ReadingUntiesTheInputFromTheOutput) {
    // A tied input flushes the output on every read, outside the output lock.
    std::istringstream in("position startpos\ngo depth 2\nisready\n");
    in.tie(&Out);
    // The input has no quit, so Run must also return when the input simply ends.
    Engine.Run(in);
    EXPECT_EQ(in.tie(), nullptr);
    EXPECT_TRUE(Has(Sink.Take(), "readyok\n"));
}

TEST(UciTime, PlansFollowTheClock) {
    // Where the increment counts, the share is 66 + 750 = 816 and its half is 408, but the hard
    // limit is 995, half of the 1990 left, and not three times the share. With one move to go the
    // same half of 59990 gives 29995.
    const struct {
        std::vector<std::string> Go;
        bool White;
        bool Limited;
        // Both are in milliseconds and do not fall below 1 in a limited plan, even with no time or
        // a negative clock. When movetime and a clock are both given, the smaller plan holds: 100
        // - 10 = 90. An infinite search, or a clock given for the other side only, leaves the plan
        // unlimited with zeros.
        int64_t Soft, Hard;
    } cases[] = {
        // Half the time before a new iteration.
        {{"movetime", "3000"}, true, true, 1495, 2990},
        {{"movetime", "10"}, true, true, 2, 5},
        {{"movetime", "0"}, true, true, 1, 1},
        // 1990 / 30 = 66: half of it before a new iteration, three times at most.
        {{"wtime", "2000", "btime", "9000"}, true, true, 33, 198},
        {{"wtime", "9000", "btime", "2000"}, false, true, 33, 198},
        // The increment comes back: 1990 / 30 + 750.
        {{"wtime", "2000", "winc", "1000"}, true, true, 408, 995},
        {{"wtime", "60000", "movestogo", "1"}, true, true, 14997, 29995},
        {{"wtime", "5", "btime", "5"}, true, true, 1, 1},
        {{"wtime", "-20"}, true, true, 1, 1},
        {{"wtime", "4000", "movetime", "100"}, true, true, 45, 90},
        {{"infinite", "wtime", "100"}, true, false, 0, 0},
        {{"depth", "5"}, true, false, 0, 0},
        {{"btime", "100"}, true, false, 0, 0},
    };
    for (const auto& c : cases) {
        TGoLimits limits;
        std::string error;
        ASSERT_TRUE(ParseGo(c.Go, limits, error)) << error;
        // The last argument is the overhead of 10 ms that the expected numbers are worked out
        // with.
        TTimePlan plan = PlanTime(limits, c.White, 10);
        EXPECT_EQ(plan.Limited, c.Limited) << c.Go[0] << c.Go[1];
        EXPECT_EQ(plan.Soft, c.Soft) << c.Go[0] << c.Go[1];
        EXPECT_EQ(plan.Hard, c.Hard) << c.Go[0] << c.Go[1];
    }
}

TEST(UciTime, TheClockPlanSpreadsTheTimeAndKeepsASecond) {
    const struct {
        std::vector<std::string> Go;
        int64_t Soft, Hard;
    } cases[] = {
        // (60000 - 1000 reserve - 10 overhead) / 40 = 1474 a move.
        {{"wtime", "60000", "movestogo", "40"}, 737, 4422},
        // The last move before the control keeps the second.
        {{"wtime", "3000", "movestogo", "1"}, 995, 1990},
        // A second of increment brings it back: no reserve.
        // (10000 - 10 + 29 x 1000) / 30 = 1299.
        {{"wtime", "10000", "winc", "1000"}, 649, 3897},
        // Inside the reserve: a tenth of what is left.
        {{"wtime", "800", "movestogo", "5"}, 1, 79},
        // A movetime given as well bounds it.
        {{"wtime", "60000", "movestogo", "40", "movetime", "500"}, 245, 490},
    };
    for (const auto& c : cases) {
        TGoLimits limits;
        std::string error;
        ASSERT_TRUE(ParseGo(c.Go, limits, error)) << error;
        const TTimePlan plan = PlanClock(limits, true, 10);
        EXPECT_TRUE(plan.Limited);
        EXPECT_EQ(plan.Soft, c.Soft) << c.Go[1];
        EXPECT_EQ(plan.Hard, c.Hard) << c.Go[1];
    }
    // The overhead is held back once, not for every move to the control:
    // with 200 ms, (60000 - 1000 - 200) / 40 = 1470 a move, not 1275.
    {
        TGoLimits limits;
        std::string error;
        ASSERT_TRUE(ParseGo({"wtime", "60000", "movestogo", "40"}, limits, error));
        const TTimePlan plan = PlanClock(limits, true, 200);
        EXPECT_EQ(plan.Soft, 735);
        EXPECT_EQ(plan.Hard, 4410);
    }
    // Forty moves in a minute, each taking its whole hard limit and the
    // overhead besides: still a second on the clock at the control.
    for (int64_t overhead : {0, 50, 200}) {
        int64_t clock = 60000;
        for (int left = 40; left >= 1; --left) {
            TGoLimits limits;
            std::string error;
            ASSERT_TRUE(ParseGo({"wtime", std::to_string(clock), "movestogo", std::to_string(left)},
                                limits, error));
            const TTimePlan plan = PlanClock(limits, true, overhead);
            EXPECT_LE(plan.Soft, plan.Hard);
            clock -= plan.Hard + overhead;
        }
        EXPECT_GE(clock, 1000) << overhead;
    }
    // Changing minds stretch the soft limit, a settled one shrinks it; the
    // hard limit bounds both.
    const TTimePlan plan{true, 1000, 2500};
    EXPECT_EQ(StretchedSoft(plan, 0, 0), 1000);
    EXPECT_EQ(StretchedSoft(plan, 1, 0), 1500);
    EXPECT_EQ(StretchedSoft(plan, 5, 0), 2000);
    EXPECT_EQ(StretchedSoft(plan, 0, 2), 800);
    EXPECT_EQ(StretchedSoft(plan, 0, 6), 600);
    EXPECT_EQ(StretchedSoft(TTimePlan{true, 2000, 2500}, 2, 0), 2500);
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

TEST(UciBench, StrongSignatureIsFixedForTheCurrentSearch) {
    // Changes only when the strong search changes: then this value is updated on purpose.
    auto engine = std::make_unique<TStrongSearch>();
    TBenchResult r = RunStrongBench(*engine, StrongBenchDepth);
    EXPECT_EQ(r.Nodes, 167258u);
    EXPECT_EQ(r.Signature, 0x465eded969b27f98ull);
    // Each position is a new game: what an earlier search left in the table
    // does not change the next bench.
    EXPECT_EQ(RunStrongBench(*engine, 4).Signature, RunStrongBench(*engine, 4).Signature);
}

// Runs a shell command and returns its standard output; the error output is not collected. If the
// pipe cannot be opened, the failure is recorded and the text is empty.
std::string RunProgram(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    if (!pipe) return "";
    std::string out;
    char buffer[4096];
    // Reads until the end of the output before closing. A program still writing into a full pipe
    // would otherwise be cut off or block.
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    // In a shell pipeline the status is that of its last command, which in these tests is the
    // engine, so it has to end with 0.
    EXPECT_EQ(pclose(pipe), 0);
    return out;
}

TEST(UciProgram, AnswersFromStandardInput) {
    // The doubled backslashes leave "\n" for printf to turn into line ends. The pause before quit
    // gives the perft time to finish, since a quit would end it early.
    const std::string out =
        RunProgram(std::string("(printf 'uci\\nisready\\nfrobnicate\\nposition fen "
                               "bad\\nposition startpos\\ngo perft 4\\n'; sleep 1; echo quit) | ") +
                   VARNOCK_UCI_PATH);
    EXPECT_TRUE(Has(out, "id name Varnock\n")) << out;
    EXPECT_TRUE(Has(out, "uciok\nreadyok\n")) << out;
    EXPECT_TRUE(Has(out, "info string unknown command 'frobnicate' ignored\n")) << out;
    EXPECT_TRUE(Has(out, "info string error: bad FEN: ")) << out;
    EXPECT_TRUE(Has(out, "Nodes searched: 197281\n")) << out;
}

TEST(UciProgram, TheExactStyleAnswersStopAndEndsOnQuitAmidEndlessCaptures) {
    // timeout ends a program deaf to both, so that none is left running.
    const std::string out = RunProgram(
        std::string("(printf 'setoption name Style value Exact\\n") + EndlessCaptures +
        "\\ngo depth 1\\n'; sleep 0.3; printf 'stop\\nisready\\n'; sleep 0.2; echo quit) | "
        "timeout 60 " +
        VARNOCK_UCI_PATH);
    EXPECT_TRUE(Has(out, "bestmove a8b8\nreadyok\n")) << out;
}

TEST(UciProgram, SearchesAndQuestionsInterleaveAsWholeLines) {
    // Commands are read while the worker writes: every line stays whole and single.
    for (const std::string style : {"Exact", "Strong"}) {
        std::string script = "setoption name Style value " + style + "\\nposition startpos\\n";
        // Forty rounds with one go and two isready each, sent without pauses, so replies from the
        // reading thread fall between the lines of the searching one. The totals at the end follow
        // from this: 40 answers and 80 readyok.
        for (int i = 0; i < 40; ++i)
            script += "go depth 5\\nisready\\nstop\\nisready\\n";
        const std::string out = RunProgram("printf '" + script + "' | " + VARNOCK_UCI_PATH);
        int bestmoves = 0, ready = 0;
        std::string previous;
        for (const std::string& l : Lines(out)) {
            // Leaves previous as it is, so an info line written twice is still found when a
            // readyok stands between the two copies.
            if (l == "readyok") {
                ++ready;
                continue;
            }
            if (StartsWith(l, "bestmove ")) {
                // "bestmove " has 9 characters and a move without promotion has 4. Two lines run
                // together would be longer.
                EXPECT_EQ(l.size(), 13u) << l;
                ++bestmoves;
            } else {
                // Only three kinds of line are allowed, so a torn or mixed line ends up here and
                // fails.
                ASSERT_TRUE(StartsWith(l, "info depth ")) << l;
                // The exact search's lines at depth 5 end without captures; the
                // strong search's may run on into its quiescence search.
                if (style == "Exact")
                    EXPECT_EQ(Field(l, "depth"), Field(l, "seldepth")) << l;
                else
                    EXPECT_GE(std::stoi(Field(l, "seldepth")), std::stoi(Field(l, "depth"))) << l;
                const std::string pv = l.substr(l.find(" pv ") + 4);
                // Moves of four characters with single spaces between them make 5n - 1 characters.
                // Three moves make 14, and 14 % 5 is 4.
                EXPECT_EQ(pv.size() % 5, 4u) << l;
                EXPECT_NE(l, previous) << "a line written twice";
            }
            previous = l;
        }
        EXPECT_EQ(ready, 80);
        EXPECT_EQ(bestmoves, 40);
    }
}

TEST(UciProgram, BenchCommandPrintsTotals) {
    for (const char* command : {" bench 2", " bench strong 3"}) {
        const std::string out = RunProgram(std::string(VARNOCK_UCI_PATH) + command);
        for (const char* field : {"Nodes searched  : ", "Total time (ms) : ", "Nodes/second    : ",
                                  "Signature       : "})
            EXPECT_TRUE(Has(out, field)) << command << '\n' << out;
    }
    // The strong bench at its own depth, from the command line.
    EXPECT_TRUE(Has(RunProgram(std::string(VARNOCK_UCI_PATH) + " bench strong"),
                    "Signature       : 465eded969b27f98"));
}

} // namespace
