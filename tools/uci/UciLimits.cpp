// "go" words and time management.

#include "UciLimits.h"

#include "Fen.h"

#include <algorithm>
#include <climits>
#include <sstream>

// Splits command lines into words and turns those of a go command into limits, from which a search
// gets its depth and time plan. ParseGo fills a TGoLimits that SearchDepth and the plan functions
// read later; a time of -1 there means not given, since 0 is a real limit. ParseNumber does the
// conversions and leaves its target alone on failure, so defaults survive bad input.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    std::string word;
    while (in >> word)
        out.push_back(word);
    return out;
}

bool ParseNumber(const std::string& text, int64_t low, int64_t high, int64_t& value) {
    try {
        size_t used = 0;
        // stoll throws when it finds no digits or the value overflows, which the catch turns into
        // a refusal. It stops quietly at a foreign character, so used must equal the length: "12x"
        // stops at 2 of 3 and is refused.
        long long v = std::stoll(text, &used);
        if (used != text.size() || v < low || v > high) return false;
        value = v;
        return true;
    } catch (...) {
        return false;
    }
}

int TGoLimits::SearchDepth() const {
    if (Depth > 0) return Depth;
    // A move time or clock of 0 counts as a limit. Increments and movestogo do not: "go winc 100"
    // alone stops at DefaultGoDepth, like a bare go.
    const bool limited = Nodes > 0 || Mate > 0 || MoveTime >= 0 || Time[0] >= 0 || Time[1] >= 0 ||
                         Infinite || Ponder;
    return limited ? MaxGoDepth : DefaultGoDepth;
}

namespace {

// An optional sign and decimal digits only.
bool IsInteger(const std::string& text) {
    // Starts after a sign, if there is one; a lone sign or an empty text then has nothing left and
    // is refused.
    size_t i = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

} // namespace

bool ParseGo(const std::vector<std::string>& words, TGoLimits& out, std::string& error) {
    TGoLimits g;
    constexpr int64_t Forever = int64_t(1) << 50;
    // Words followed by one number: their range and where the value goes.
    struct Field {
        const char* Name;
        int64_t Low, High;
        int64_t* Value;
    };
    int64_t depth = 0, mate = 0, movesToGo = 0, perft = 0, nodes = 0;
    // A client may send a clock of -1, which in TGoLimits would mean not given. This marker lies
    // below -Forever, so no accepted number can equal it.
    constexpr int64_t NotGiven = INT64_MIN;
    int64_t clock[2] = {NotGiven, NotGiven};
    const Field fields[] = {
        {"depth", 1, MaxGoDepth, &depth},
        {"nodes", 1, Forever, &nodes},
        {"mate", 1, MaxGoDepth, &mate},
        {"movetime", 0, Forever, &g.MoveTime},
        // A client may send a clock that has run below zero.
        {"wtime", -Forever, Forever, &clock[0]},
        {"btime", -Forever, Forever, &clock[1]},
        {"winc", -Forever, Forever, &g.Inc[0]},
        {"binc", -Forever, Forever, &g.Inc[1]},
        {"movestogo", 1, 10000, &movesToGo},
        {"perft", 1, MaxPerftDepth, &perft},
    };
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "infinite") {
            g.Infinite = true;
            continue;
        }
        if (w == "ponder") {
            g.Ponder = true;
            continue;
        }
        if (w == "searchmoves") {
            // The moves run up to the next word of the command.
            g.SearchMoves = true;
            while (i + 1 < words.size() && IsMoveText(words[i + 1]))
                ++i;
            continue;
        }
        const Field* field = nullptr;
        for (const Field& f : fields)
            if (w == f.Name) field = &f;
        if (!field) {
            g.Ignored.push_back(w);
            continue;
        }
        // Bounds at Forever are left out: depth gives " from 1 to 30", movetime " from 0", wtime
        // nothing.
        const std::string range =
            (field->Low > -Forever ? " from " + std::to_string(field->Low) : "") +
            (field->High < Forever ? " to " + std::to_string(field->High) : "");
        // A number after the word belongs to it even when out of range.
        const bool numberFollows = i + 1 < words.size() && IsInteger(words[i + 1]);
        if (numberFollows && ParseNumber(words[i + 1], field->Low, field->High, *field->Value)) {
            ++i;
            continue;
        }
        if (field->Value == &perft) {
            error = "go perft needs a number" + range;
            return false;
        }
        std::string dropped = w;
        // Skipping the number keeps it from being read as a word of its own. Without one the next
        // word is still read: "depth wtime 1000" loses only the depth.
        if (numberFollows) dropped += " " + words[++i];
        g.Malformed.push_back("go " + w + " needs a number" + range + ", '" + dropped +
                              "' ignored");
    }
    // The table's ranges let these values narrow to int without loss.
    g.Depth = int(depth);
    g.Nodes = uint64_t(nodes);
    g.Mate = int(mate);
    g.MovesToGo = int(movesToGo);
    g.Perft = int(perft);
    // A clock run below zero leaves no time; a negative increment adds none.
    for (int side = 0; side < 2; ++side) {
        // A clock of -350 becomes 0 and still counts as given; left negative, it would pass for no
        // clock at all.
        if (clock[side] != NotGiven) g.Time[side] = std::max<int64_t>(clock[side], 0);
        g.Inc[side] = std::max<int64_t>(g.Inc[side], 0);
    }
    // Written only here, so a refused perft leaves the caller's limits as they were.
    out = g;
    return true;
}

TSideClock SideClock(const TGoLimits& g, bool whiteToMove) {
    const int side = whiteToMove ? 0 : 1;
    return {
        .Time = g.Time[side], .Inc = g.Inc[side], .MovesToGo = g.MovesToGo, .MoveTime = g.MoveTime};
}

TTimePlan PlanTime(const TGoLimits& g, bool whiteToMove, int64_t overhead) {
    // An infinite search gets an empty plan. A pondering one does get its plan, and its clock is
    // held until the hit.
    if (g.Infinite) return {};
    // The two arguments select the overload from TimePlan.h, not this function again.
    return PlanTime(SideClock(g, whiteToMove), overhead);
}

TTimePlan PlanClock(const TGoLimits& g, bool whiteToMove, int64_t overhead) {
    if (g.Infinite) return {};
    return PlanClock(SideClock(g, whiteToMove), overhead);
}
