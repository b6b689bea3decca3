#pragma once
// TGameSounds: which sound the game asks for at which event. A move sounds as
// a move, a capture, castling or a check; a game that ends sounds its end
// instead; the player's clock ticks once a second through its last ten.

#include "ChessRules.h"
#include "SoundPlayer.h"

#include <cstdint>

class TGameSounds {
public:
    explicit TGameSounds(TSoundPlayer& player) : FPlayer(&player) {}
    // Plays through another player from now on (the tests' recorder).
    void SetPlayer(TSoundPlayer& player);

    // On at creation; the volume 0 .. 100.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value) { FEnabled = value; }
    int Volume() const { return FVolume; }
    void SetVolume(int percent);

    // The sound of a move (the check over the capture over the castling over
    // the move).
    static TSound SoundFor(const TMoveRecord& move);
    // A move has been played; `endsGame`: it ended the game, which GameEnded sounds.
    void MovePlayed(const TMoveRecord& move, bool endsGame);
    // The game has ended (mate, stalemate, a draw, a clock run out).
    void GameEnded();
    // The clock of a side the user plays, read at each tick: a tick sound as
    // it passes each of its last ten whole seconds while it runs.
    void PlayerClock(bool white, int64_t remainingMs, bool running);

private:
    void Play(TSound sound);

    TSoundPlayer* FPlayer;
    bool FEnabled = true;
    int FVolume = 80;
    // The last whole second ticked for each side (White 0, Black 1); 11: none yet.
    int FLastTick[2] = {11, 11};
};
