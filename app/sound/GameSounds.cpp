/*
 * Turns game events into sound requests for a player that this class points to but does not own.
 * Each request passes through Play, which drops it while sound is off or the volume is 0.
 */
#include "GameSounds.h"

void TGameSounds::SetPlayer(TSoundPlayer& player) {
    FPlayer = &player;
    FPlayer->SetVolume(FVolume);
}

void TGameSounds::SetVolume(int percent) {
    FVolume = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    FPlayer->SetVolume(FVolume);
}

TSound TGameSounds::SoundFor(const TMoveRecord& move) {
    if (move.Check) return TSound::Check;
    if (move.Captured != ' ') return TSound::Capture;
    if (move.RookFrom != Square::None) return TSound::Castle;
    return TSound::Move;
}

void TGameSounds::Play(TSound sound) {
    if (FEnabled && FVolume > 0) FPlayer->Play(sound);
}

void TGameSounds::MovePlayed(const TMoveRecord& move, bool endsGame) {
    if (!endsGame) Play(SoundFor(move));
}

void TGameSounds::GameEnded() {
    Play(TSound::GameEnd);
}

void TGameSounds::PlayerClock(bool white, int64_t remainingMs, bool running) {
    int& last = FLastTick[white ? 0 : 1];
    // Whole seconds left, rounded up: 9.3 s reads 10.
    const int64_t seconds = (remainingMs + 999) / 1000;
    if (seconds > 10 || remainingMs <= 0) {
        // Time given back (a take back, an increment, a new game) ticks again.
        if (seconds > 10) last = 11;
        return;
    }
    // 9.3 s and then 9.1 s both read 10, so only the first call ticks. A stopped clock still marks
    // its second, which therefore stays silent when the clock runs again.
    if (seconds >= last) return;
    last = static_cast<int>(seconds);
    if (running) Play(TSound::LowTime);
}
