// The computer player's phase through the events of a game.

#include "ComputerPlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using P = TComputerPhase;

// Each case is a list of calls replayed in order, with the phase they must end in. The refused
// move, for example, goes from Off through Due, Searching and Posted to Held. Began(false) stands
// for a search of the computer's own and Began(true) for a question to the host; the host cases
// start without TurnOn, and Ended still leaves the player Due.
TEST(ComputerPlayer, EachEventLeadsToOnePhase) {
    const struct {
        const char* Name;
        std::vector<std::function<void(TComputerPlayer&)>> Events;
        TComputerPhase Phase;
    } cases[] = {
        {"new", {}, P::Off},
        {"started", {[](auto& c) { c.TurnOn(); }}, P::Due},
        {"searching", {[](auto& c) { c.TurnOn(); }, [](auto& c) { c.Began(false); }}, P::Searching},
        {"its move arrives",
         {[](auto& c) { c.TurnOn(); }, [](auto& c) { c.Began(false); },
          [](auto& c) { c.Arrived(); }},
         P::Posted},
        {"its move is played",
         {[](auto& c) { c.TurnOn(); }, [](auto& c) { c.Began(false); },
          [](auto& c) { c.Arrived(); }, [](auto& c) { c.PositionChanged(); }},
         P::Due},
        {"its move is refused",
         {[](auto& c) { c.TurnOn(); }, [](auto& c) { c.Began(false); },
          [](auto& c) { c.Arrived(); }, [](auto& c) { c.Refused(); }},
         P::Held},
        {"held, then the position changes",
         {[](auto& c) { c.TurnOn(); }, [](auto& c) { c.Refused(); },
          [](auto& c) { c.PositionChanged(); }},
         P::Due},
        {"held, then started",
         {[](auto& c) { c.TurnOn(); }, [](auto& c) { c.Refused(); }, [](auto& c) { c.TurnOn(); }},
         P::Due},
        {"started again while searching",
         {[](auto& c) { c.TurnOn(); }, [](auto& c) { c.Began(false); },
          [](auto& c) { c.TurnOn(); }},
         P::Searching},
        {"stopped while searching",
         {[](auto& c) { c.TurnOn(); }, [](auto& c) { c.Began(false); },
          [](auto& c) { c.TurnOff(); }},
         P::Off},
        {"off: a move starts nothing", {[](auto& c) { c.PositionChanged(); }}, P::Off},
        {"off: a refusal holds nothing", {[](auto& c) { c.Refused(); }}, P::Off},
        {"the host is asked", {[](auto& c) { c.Began(true); }}, P::WaitingForHost},
        {"the host's answer is dropped",
         {[](auto& c) { c.Began(true); }, [](auto& c) { c.Ended(); }},
         P::Due},
    };
    for (const auto& c : cases) {
        // A new player for each case, so that no phase carries over from the one before.
        TComputerPlayer player;
        for (const auto& event : c.Events)
            event(player);
        EXPECT_EQ(player.Phase(), c.Phase) << c.Name;
        // Busy must agree with the phase in each case: true while a move is being searched,
        // awaited from the host or posted but not yet played, false for Off, Due and Held.
        EXPECT_EQ(player.Busy(),
                  c.Phase == P::Searching || c.Phase == P::Posted || c.Phase == P::WaitingForHost)
            << c.Name;
    }
}

TEST(ComputerPlayer, PlaysTheSidesItIsGiven) {
    TComputerPlayer player;
    // The argument is true for White. A new player does not play White, and PlaysBlack must change
    // the answer for Black alone.
    EXPECT_FALSE(player.PlaysSide(true));
    player.PlaysBlack = true;
    EXPECT_FALSE(player.PlaysSide(true));
    EXPECT_TRUE(player.PlaysSide(false));
}

} // namespace
