#pragma once
// The game's sounds drawn from a few building blocks: a wooden knock (a
// decaying low tone under a short burst of filtered noise) for the moves, and
// bell tones (a sine with its partials, fading) for check, the game's end and
// the clock's last seconds. Deterministic: the same samples on every build.

#include <cstdint>
#include <string>
#include <vector>

namespace SoundSynth {

inline constexpr int SampleRate = 22050;

// Mono samples in -1 .. 1.
using TSamples = std::vector<float>;

// The sounds by their file names (without ".wav"): move, capture, castle,
// check, gameend, lowtime.
const std::vector<std::string>& Names();
// The samples of a sound named so; empty for an unknown name.
TSamples Make(const std::string& name);
// 16-bit PCM mono WAV bytes of the samples.
std::vector<uint8_t> Wav(const TSamples& samples);

} // namespace SoundSynth
