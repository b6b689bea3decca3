// The clocks of a timed game and their faces.
#include "GameClock.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

// Writes to out only on success: "300+5" gives 300000 and 5000 ms. A base of 0 is refused, since
// having no clock is written "-".
bool TTimeControl::FromPgnTag(const std::string& text, TTimeControl& out) {
    if (text == "-") {
        out = {};
        return true;
    }
    // The number must fill its whole range, so "300+" and "300 " fail. The limit of 360000 seconds
    // also keeps the later multiplication by 1000 far from overflow.
    const auto number = [](const char* first, const char* last, int64_t& value) {
        const auto [end, ec] = std::from_chars(first, last, value);
        return ec == std::errc() && end == last && value >= 0 && value <= 100 * 3600;
    };
    const char* begin = text.data();
    const char* end = begin + text.size();
    const char* plus = std::find(begin, end, '+');
    int64_t base = 0, increment = 0;
    if (!number(begin, plus, base) || base == 0) return false;
    if (plus != end && !number(plus + 1, end, increment)) return false;
    out = {base * 1000, increment * 1000};
    return true;
}

std::string TTimeControl::PgnTag() const {
    if (!On()) return "-";
    std::string tag = std::to_string(Base / 1000);
    if (Increment > 0) tag += "+" + std::to_string(Increment / 1000);
    return tag;
}

TGameClock::TGameClock() {
    FNow = [] {
        return int64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count());
    };
    // An empty control leaves the clock off but gives FBefore its first entry, which Moves() and
    // back() rely on.
    Reset({});
}

void TGameClock::Reset(const TTimeControl& control) {
    FControl = control;
    FLeft = {control.Base, control.Base};
    FRunning = -1;
    FBefore.assign(1, FLeft);
}

// Reads the running clock without storing anything, so it may be called at any time between moves.
int64_t TGameClock::Remaining(bool white) const {
    int64_t left = FLeft[size_t(Index(white))];
    if (FRunning == Index(white)) left -= FNow() - FStarted;
    return std::max<int64_t>(left, 0);
}

void TGameClock::Settle() {
    if (FRunning < 0) return;
    const int64_t now = FNow();
    FLeft[size_t(FRunning)] = std::max<int64_t>(FLeft[size_t(FRunning)] - (now - FStarted), 0);
    // The start moves up to now, so time already charged is not charged again by the next call.
    FStarted = now;
}

void TGameClock::Run(bool white) {
    if (!On()) return;
    // Charges whichever side was running before the switch; running the same side again loses no
    // time.
    Settle();
    FRunning = Index(white);
    FStarted = FNow();
}

void TGameClock::Pause() {
    Settle();
    FRunning = -1;
}

void TGameClock::MoveMade(bool white) {
    if (!On()) {
        // Even without a clock each move gets an entry, which keeps Moves() in step with the game.
        FBefore.push_back(FLeft);
        return;
    }
    // The order matters: charge, add the increment, then store. With 300000 ms left, 4000 spent
    // and an increment of 5000, the entry holds 301000.
    Settle();
    int64_t& mover = FLeft[size_t(Index(white))];
    // A clock that has run out stays out: the increment does not bring it back.
    if (mover > 0) mover += FControl.Increment;
    FBefore.push_back(FLeft);
    FRunning = Index(!white);
    FStarted = FNow();
}

// There is no Settle() here: the other side's clock, started by MoveMade, is dropped without a
// charge.
void TGameClock::MoverGoesOn(bool white) {
    if (!On()) return;
    FRunning = Index(white);
    FStarted = FNow();
}

void TGameClock::MoverDone(bool white) {
    if (!On()) return;
    Settle();
    // Replaces the mover's time that MoveMade stored; the increment is already in it and is not
    // added twice.
    FBefore.back()[size_t(Index(white))] = FLeft[size_t(Index(white))];
    FRunning = Index(!white);
    FStarted = FNow();
}

// FBefore is left alone, its last entry included.
void TGameClock::ChangeControl(const TTimeControl& control) {
    FControl = control;
    FLeft = {control.Base, control.Base};
    FRunning = -1;
}

std::array<int64_t, 2> TGameClock::Before(int ply) const {
    return FBefore[size_t(std::clamp(ply, 0, Moves()))];
}

int64_t TGameClock::AfterMove(int ply, bool white) const {
    return Before(ply + 1)[size_t(Index(white))];
}

void TGameClock::TakeBackTo(int ply) {
    ply = std::clamp(ply, 0, Moves());
    // Entry ply holds the clocks before that move, so ply + 1 entries stay and Moves() becomes
    // ply.
    FBefore.resize(size_t(ply) + 1);
    FLeft = FBefore.back();
    FRunning = -1;
}

void TGameClock::SetTimes(int64_t white, int64_t black, int moves) {
    // Black comes first, as Index() has it, although the parameters start with White.
    FLeft = {std::max<int64_t>(black, 0), std::max<int64_t>(white, 0)};
    FRunning = -1;
    FBefore.assign(size_t(std::max(moves, 0)) + 1, FLeft);
}

// The time read is final: no increment is added and no clock starts.
void TGameClock::LoadedMove(bool white, int64_t afterMove) {
    FLeft[size_t(Index(white))] = std::max<int64_t>(afterMove, 0);
    FBefore.push_back(FLeft);
}

bool TGameClock::Flagged() const {
    // A paused clock is never flagged, even at 0.
    return FRunning >= 0 && Remaining(FRunning == 1) <= 0;
}

// 9999 ms shows "9.9", 10000 shows "0:10" and 3909000 shows "1:05:09".
std::string ClockFace(int64_t ms) {
    ms = std::max<int64_t>(ms, 0);
    char text[32];
    if (ms < 10000) {
        // Tenths, rounded down: "0.0" only once the time is gone.
        std::snprintf(text, sizeof text, "%d.%d", int(ms / 1000), int(ms % 1000 / 100));
        return text;
    }
    const int64_t s = ms / 1000;
    if (s >= 3600)
        std::snprintf(text, sizeof text, "%d:%02d:%02d", int(s / 3600), int(s / 60 % 60),
                      int(s % 60));
    else
        std::snprintf(text, sizeof text, "%d:%02d", int(s / 60), int(s % 60));
    return text;
}

std::string PgnClockTime(int64_t ms) {
    const int64_t s = std::max<int64_t>(ms, 0) / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", int(s / 3600), int(s / 60 % 60), int(s % 60));
    return text;
}

// "5:07.25" gives the fields 5 and 7 and a fraction of 250, so 307250 ms; ms is untouched on
// failure.
bool ReadPgnClockTime(const std::string& text, int64_t& ms) {
    // Fields separated by ':', the last one may carry a fraction.
    int64_t fields[3] = {0, 0, 0};
    int count = 0;
    int64_t fraction = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (true) {
        if (count == 3) return false;
        int64_t value = 0;
        const auto [next, ec] = std::from_chars(p, end, value);
        if (ec != std::errc() || next == p || value < 0 || value > 1000000) return false;
        fields[count++] = value;
        p = next;
        if (p == end) break;
        if (*p == '.') {
            // Tenths, hundredths or milliseconds.
            int64_t scale = 100;
            for (++p; p != end; ++p) {
                if (*p < '0' || *p > '9') return false;
                fraction += (*p - '0') * scale;
                // After three digits the scale is 0, so further digits are checked but add
                // nothing.
                scale /= 10;
            }
            break;
        }
        if (*p != ':') return false;
        ++p;
    }
    if (count < 2) return false;
    int64_t seconds = 0;
    for (int i = 0; i < count; ++i) {
        // Only the first field may pass 59: "90:00" is 5400 seconds.
        if (i > 0 && fields[i] >= 60) return false;
        seconds = seconds * 60 + fields[i];
    }
    ms = seconds * 1000 + fraction;
    return true;
}
