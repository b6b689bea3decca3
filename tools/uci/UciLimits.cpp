// "go" words and time management.

#include "UciLimits.h"

#include "Fen.h"

#include <algorithm>
#include <climits>
#include <sstream>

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
    const bool limited = Nodes > 0 || Mate > 0 || MoveTime >= 0 || Time[0] >= 0 || Time[1] >= 0 ||
                         Infinite || Ponder;
    return limited ? MaxGoDepth : DefaultGoDepth;
}

namespace {

// An optional sign and decimal digits only.
bool IsInteger(const std::string& text) {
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
        if (numberFollows) dropped += " " + words[++i];
        g.Malformed.push_back("go " + w + " needs a number" + range + ", '" + dropped +
                              "' ignored");
    }
    g.Depth = int(depth);
    g.Nodes = uint64_t(nodes);
    g.Mate = int(mate);
    g.MovesToGo = int(movesToGo);
    g.Perft = int(perft);
    // A clock run below zero leaves no time; a negative increment adds none.
    for (int side = 0; side < 2; ++side) {
        if (clock[side] != NotGiven) g.Time[side] = std::max<int64_t>(clock[side], 0);
        g.Inc[side] = std::max<int64_t>(g.Inc[side], 0);
    }
    out = g;
    return true;
}

TTimePlan PlanTime(const TGoLimits& g, bool whiteToMove, int64_t overhead) {
    TTimePlan plan;
    if (g.Infinite) return plan;
    int64_t hard = -1, soft = -1;
    if (g.MoveTime >= 0) {
        // The whole time is for this move; only the overhead is held back,
        // and never more than half of a very short time. An iteration
        // started after half of it would hardly complete: the next one
        // takes longer than all before it together.
        hard = g.MoveTime - std::min(overhead, g.MoveTime / 2);
        soft = hard / 2;
    }
    const int side = whiteToMove ? 0 : 1;
    if (g.Time[side] >= 0) {
        const int64_t usable = std::max<int64_t>(g.Time[side] - overhead, 0);
        const int64_t movesLeft = g.MovesToGo > 0 ? std::min(g.MovesToGo, 50) : 30;
        // An even share of the clock plus most of the increment, which comes
        // back after the move; never more than half of what is left.
        const int64_t target = usable / movesLeft + g.Inc[side] * 3 / 4;
        const int64_t cap = usable / 2;
        const int64_t clockHard = std::min(target * 3, cap);
        const int64_t clockSoft = std::min(target, clockHard) / 2;
        hard = hard < 0 ? clockHard : std::min(hard, clockHard);
        soft = soft < 0 ? clockSoft : std::min(soft, clockSoft);
    }
    if (hard < 0) return plan;
    plan.Limited = true;
    plan.Hard = std::max<int64_t>(hard, 1);
    plan.Soft = std::max<int64_t>(soft, 1);
    return plan;
}

TTimePlan PlanClock(const TGoLimits& g, bool whiteToMove, int64_t overhead) {
    const int side = whiteToMove ? 0 : 1;
    if (g.Infinite || g.Time[side] < 0) return PlanTime(g, whiteToMove, overhead);
    const int64_t time = g.Time[side];
    const int64_t inc = g.Inc[side];
    const int64_t moves = g.MovesToGo > 0 ? std::min(g.MovesToGo, 50) : 30;
    // A second stays on the clock at the control unless the increment
    // brings it back.
    const int64_t reserve = inc >= 1000 ? 0 : 1000;
    const int64_t budget =
        std::max<int64_t>(time - reserve - moves * overhead + (moves - 1) * inc, 0);
    const int64_t share = budget / moves;
    // The most this move may take: the moves after it to the control keep
    // their overhead and a short search each.
    constexpr int64_t ShortestSearch = 20;
    const int64_t most = time - reserve - moves * overhead - (moves - 1) * ShortestSearch;
    TTimePlan plan;
    plan.Limited = true;
    // Inside the reserve already: small steps, a tenth of what is left each.
    plan.Hard = most > 0 ? std::max<int64_t>(std::min(share * 3, most), 1)
                         : std::max<int64_t>((time - overhead) / 10, 1);
    plan.Soft = std::max<int64_t>(std::min(share / 2, plan.Hard), 1);
    // A movetime given as well bounds both.
    if (g.MoveTime >= 0) {
        const TTimePlan fixed = PlanTime(g, whiteToMove, overhead);
        plan.Hard = std::min(plan.Hard, fixed.Hard);
        plan.Soft = std::min(plan.Soft, fixed.Soft);
    }
    return plan;
}

int64_t StretchedSoft(const TTimePlan& plan, int changes, int stable) {
    // Tenths of the planned soft limit.
    int64_t tenths = 10 + 5 * std::min(changes, 2);
    if (changes == 0 && stable >= 4)
        tenths = 6;
    else if (changes == 0 && stable >= 2)
        tenths = 8;
    return std::min(plan.Soft * tenths / 10, plan.Hard);
}
