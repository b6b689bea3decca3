// The UCI front end on arbitrary lines of commands. The input is bounded on
// its way in so that every job ends by itself: searches run to depth 2 at
// most and within a node bound, perft to depth 2, either bench to depth 1,
// and "infinite" and "ponder" stay only where a "stop" (or, for "ponder", a
// "ponderhit") follows. Each search must answer exactly one "bestmove": a
// legal move of the position the front end reports, or "0000" only when
// there is none to give.

#include "EngineFen.h"
#include "FuzzSupport.h"
#include "UciEngine.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr size_t MaxLines = 48;
constexpr int64_t MaxSearchDepth = 2;
constexpr int64_t MaxPerft = 2;
constexpr int64_t MaxBench = 1;
// Depth 2 among many queens can still run to millions of nodes.
constexpr uint64_t MaxSearchNodes = 100000;

bool Contains(const std::vector<std::string>& words, const char* word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

std::string Joined(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& w : words)
        line += (line.empty() ? "" : " ") + w;
    return line;
}

// The number after the last `name` of the words when it is a number in range,
// else fallback.
int64_t NumberAfter(const std::vector<std::string>& words, const char* name, int64_t fallback) {
    int64_t value = fallback;
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        int64_t v = 0;
        if (words[i] == name && ParseNumber(words[i + 1], 1, 1000, v)) value = v;
    }
    return value;
}

// A "go" or "bench" with its depth held within bounds (a later word of the
// same name wins); other commands as they came. "infinite" and "ponder" are
// kept when the next command that is not "isready" releases the search.
std::string Bounded(const std::string& line, const std::string& next) {
    std::vector<std::string> words = Words(line);
    if (words.empty()) return line;
    if (words[0] == "bench") {
        // "bench [depth]" and "bench strong [depth]": a strong bench at depth 30
        // runs for minutes.
        const bool strong = words.size() > 1 && words[1] == "strong";
        const size_t depthWord = strong ? 2 : 1;
        int64_t depth = 0;
        if (words.size() > depthWord && !ParseNumber(words[depthWord], 1, MaxGoDepth, depth))
            return line;
        return std::string(strong ? "bench strong " : "bench ") +
               std::to_string(std::min<int64_t>(depth ? depth : MaxBench, MaxBench));
    }
    if (words[0] != "go") return line;
    if (Contains(words, "perft")) {
        words.push_back("perft");
        words.push_back(std::to_string(std::min(NumberAfter(words, "perft", MaxPerft), MaxPerft)));
        return Joined(words);
    }
    const bool stop = next == "stop";
    const bool release = stop || next == "ponderhit";
    std::vector<std::string> kept;
    for (const std::string& w : words)
        if ((w != "infinite" || stop) && (w != "ponder" || release)) kept.push_back(w);
    kept.push_back("depth");
    kept.push_back(
        std::to_string(std::min(NumberAfter(words, "depth", MaxSearchDepth), MaxSearchDepth)));
    return Joined(kept);
}

std::string FirstWord(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    return words.empty() ? std::string() : words[0];
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// What the next search must answer: the legal moves of the position the front
// end holds ("d"), or none when it holds none.
struct Expected {
    bool HasPosition = false;
    std::vector<std::string> Legal;
};

Expected ExpectedAnswers(TUciEngine& engine, std::ostringstream& out, TEngineBoard& checker) {
    const size_t before = out.str().size();
    engine.Command("d");
    const std::string reply = out.str().substr(before);
    Expected e;
    const std::string prefix = "info string ";
    FUZZ_CHECK(reply.starts_with(prefix), "d answered '%s'", reply.c_str());
    const std::string fen = reply.substr(prefix.size(), reply.size() - prefix.size() - 1);
    if (fen == "no position") return e;
    TEnginePosition position;
    std::string error;
    FUZZ_CHECK(ReadPlayableFen(fen, position, error), "the front end holds '%s': %s", fen.c_str(),
               error.c_str());
    e.HasPosition = true;
    for (EngineMove m : LegalMoves(checker, position))
        e.Legal.push_back(MoveText(m));
    return e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    std::vector<std::string> lines;
    for (std::string& line : LinesOf(std::string(reinterpret_cast<const char*>(data), size))) {
        if (lines.size() == MaxLines) break;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }

    static const auto checker = std::make_unique<TEngineBoard>();
    // Read only while no job runs: the front end writes from its worker.
    std::ostringstream out;
    TUciEngine engine(out);
    engine.SetNodeCeiling(MaxSearchNodes);
    for (size_t i = 0; i < lines.size(); ++i) {
        // The next command that is not "isready" decides whether a search may wait for it.
        std::string next;
        for (size_t j = i + 1; j < lines.size() && next.empty(); ++j)
            if (FirstWord(lines[j]) != "isready") next = FirstWord(lines[j]);
        const std::string line = Bounded(lines[i], next);
        const std::vector<std::string> words = Words(line);
        const bool search = !words.empty() && words[0] == "go" && !Contains(words, "perft");

        Expected expected;
        TGoLimits limits;
        std::string error;
        bool valid = false;
        if (search) {
            expected = ExpectedAnswers(engine, out, *checker);
            valid =
                ParseGo(std::vector<std::string>(words.begin() + 1, words.end()), limits, error);
        }
        const size_t before = out.str().size();
        if (!engine.Command(line)) break;
        // Questions asked while the job runs, and the command that releases it.
        while (i + 1 < lines.size() && FirstWord(lines[i + 1]) == "isready")
            engine.Command(lines[++i]);
        if (i + 1 < lines.size() &&
            (FirstWord(lines[i + 1]) == "stop" || FirstWord(lines[i + 1]) == "ponderhit"))
            engine.Command(lines[++i]);
        engine.WaitForSearch();
        if (!search) continue;

        // Exactly one answer, legal whenever there is a legal move to give.
        std::vector<std::string> answers;
        for (const std::string& l : LinesOf(out.str().substr(before)))
            if (l.starts_with("bestmove")) answers.push_back(l);
        FUZZ_CHECK(answers.size() == 1, "%zu answers to '%s'", answers.size(), line.c_str());
        const std::string move = answers[0].substr(std::string("bestmove ").size());
        const bool canMove = valid && expected.HasPosition && !expected.Legal.empty();
        if (canMove)
            FUZZ_CHECK(std::find(expected.Legal.begin(), expected.Legal.end(), move) !=
                           expected.Legal.end(),
                       "'%s' answered %s", line.c_str(), move.c_str());
        else
            FUZZ_CHECK(move == "0000", "'%s' answered %s with nothing to play", line.c_str(),
                       move.c_str());
    }
    engine.Command("stop");
    return 0;
}
