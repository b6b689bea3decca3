// The clocks in PGN.
#include "PgnClock.h"

#include <algorithm>

void WritePgnClocks(const TGameRecord& record, const TGameClock& clock,
                    const std::string& timeOutResult, TPgnGame& game) {
    if (!clock.On()) return;
    if (!timeOutResult.empty()) {
        game.SetResult(timeOutResult);
        game.SetTag("Termination", "time forfeit");
    }
    // After the roster and the result, before a set-up position's tags.
    auto at = std::find_if(game.Tags.begin(), game.Tags.end(),
                           [](const auto& tag) { return tag.first == "SetUp"; });
    // Looked up only after SetResult and SetTag, which may change the tag list and so invalidate
    // the iterator. Without a SetUp tag the iterator is the end, and the tag is appended.
    game.Tags.insert(at, {"TimeControl", clock.Control().PgnTag()});
    const std::vector<TRecordedMove>& moves = record.Moves();
    // Gives every move a comment slot to index. The loop replaces a slot's text whole, so anything
    // else meant for it has to be added afterwards.
    game.Comments.resize(game.Moves.size());
    for (size_t i = 0; i < moves.size() && i < game.Moves.size(); ++i) {
        // The mover comes from the position before the move, not from the index, as a game may
        // start with Black to move.
        const bool white = moves[i].Before.WhiteToMove;
        game.Comments[i] = "[%clk " + PgnClockTime(clock.AfterMove(int(i), white)) + "]";
    }
}

bool ClockOfComment(const std::string& comment, int64_t& ms) {
    const size_t at = comment.find("[%clk");
    if (at == std::string::npos) return false;
    const size_t close = comment.find(']', at);
    if (close == std::string::npos) return false;
    // Five is the length of "[%clk", so "[%clk 0:04:59]" leaves " 0:04:59", trimmed below to
    // "0:04:59".
    std::string value = comment.substr(at + 5, close - at - 5);
    value.erase(0, value.find_first_not_of(" \t\r\n"));
    value.erase(value.find_last_not_of(" \t\r\n") + 1);
    return ReadPgnClockTime(value, ms);
}

bool ReadPgnClocks(const TPgnGame& game, bool whiteFirst, TGameClock& clock) {
    TTimeControl control;
    const bool tagged = TTimeControl::FromPgnTag(game.Tag("TimeControl"), control) && control.On();
    // -1 marks a move without a readable clock, since 0 is a time a clock can show.
    std::vector<int64_t> times(game.Moves.size(), -1);
    int64_t most = 0;
    for (size_t i = 0; i < game.Moves.size() && i < game.Comments.size(); ++i) {
        int64_t ms = 0;
        if (ClockOfComment(game.Comments[i], ms)) {
            times[i] = ms;
            most = std::max(most, ms);
        }
    }
    if (!tagged) {
        // Clocks without a control: the longest time shown, in whole minutes.
        if (most == 0) {
            clock.Reset({});
            return false;
        }
        // Rounds up: 299000 ms gives 358999 / 60000 = 5, so 300000 ms; 300001 ms gives six
        // minutes.
        control.Base = (most + 59999) / 60000 * 60000;
    }
    clock.Reset(control);
    bool white = whiteFirst;
    for (size_t i = 0; i < times.size(); ++i) {
        const int64_t before = clock.Before(int(i))[white ? 1 : 0];
        clock.LoadedMove(white, times[i] >= 0 ? times[i] : before + control.Increment);
        white = !white;
    }
    return true;
}
