#pragma once
// One pairing of a match: a player against an opponent over many games,
// several at once. Every game slot starts its own copy of both programs and
// plays game after game with them, so a slot takes one core for one game.

#include "MatchGame.h"
#include "MatchStats.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TPairing {
    std::string Player, Opponent; // descriptions, as TMatchPlayer::FromDescription reads them
    TTimeControl Control;
    const std::vector<std::vector<std::string>>* Openings = nullptr;
    int Games = 20;
    int FirstOpening = 0;
    int Concurrency = 1;
    std::optional<TSprt> Sprt; // stops the pairing early once it decides
};

// What a pairing played, from the player's side.
struct TPairingResult {
    TMatchScore Score;
    int OwnTime = 0, OtherTime = 0;       // lost on time
    int OwnIllegal = 0, OtherIllegal = 0; // illegal or no move
    std::vector<int64_t> LowestClocks;    // the player's, one a game with a clock
    std::string PlayerName, OpponentName;
    std::string Error; // a program that would not start
};

// Called for every game as it ends (one at a time): its number from 0, the
// names of White and Black, the record and the pairing's result so far.
using TGameEvent = std::function<void(int game, const std::string& white, const std::string& black,
                                      const TGameRecord& record, const TPairingResult& sofar)>;

// Plays the pairing: games 2k and 2k+1 play opening FirstOpening + k, the
// player White in the first. Returns once every game is over, or the test
// has decided and the games running then are over.
TPairingResult PlayPairing(const TPairing& pairing, const TGameEvent& onGame);
