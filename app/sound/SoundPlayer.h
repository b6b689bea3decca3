#pragma once
// The game's sounds and what plays them. The window plays through this
// interface, so the tests put a recorder in its place.

#include <cstdint>

enum class TSound : uint8_t { Move, Capture, Castle, Check, GameEnd, LowTime };

class TSoundPlayer {
public:
    virtual ~TSoundPlayer() = default;
    // Starts a sound; one already playing may be cut. Never fails aloud:
    // without a sound device nothing is heard.
    virtual void Play(TSound sound) = 0;
    // 0 .. 100.
    virtual void SetVolume(int percent) = 0;
};
