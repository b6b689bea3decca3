#include "SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace SoundSynth {
namespace {

constexpr double Pi = 3.14159265358979323846;

TSamples Silence(double seconds) {
    return TSamples(static_cast<size_t>(seconds * SampleRate), 0.0f);
}

// Adds `part` into `into` from `atSeconds` on, growing it as needed.
void Mix(TSamples& into, const TSamples& part, double atSeconds, double gain = 1.0) {
    const auto at = static_cast<size_t>(atSeconds * SampleRate);
    if (into.size() < at + part.size()) into.resize(at + part.size(), 0.0f);
    for (size_t i = 0; i < part.size(); ++i)
        into[at + i] += static_cast<float>(part[i] * gain);
}

// A knock on wood: a low tone dropping in pitch and a burst of noise,
// both dying within some tens of milliseconds. `pitch` in Hz, `length` in seconds.
TSamples Knock(double pitch, double length, double noise, uint32_t seed) {
    TSamples s = Silence(length);
    uint32_t state = seed;
    double low = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / SampleRate;
        const double body =
            std::sin(2 * Pi * pitch * t * (1.0 - 0.35 * t / length)) * std::exp(-t * 9.0 / length);
        // A small linear congruential generator, low-passed: the knock's grain.
        state = state * 1664525u + 1013904223u;
        const double white = double(state >> 8) / double(1u << 24) * 2.0 - 1.0;
        low += 0.35 * (white - low);
        const double grain = low * std::exp(-t * 40.0 / length) * noise;
        s[i] = static_cast<float>(0.8 * body + grain);
    }
    // A quick rise keeps the start free of a click.
    for (size_t i = 0; i < std::min<size_t>(s.size(), 40); ++i)
        s[i] *= static_cast<float>(double(i) / 40.0);
    return s;
}

// A bell tone: the fundamental with two softer partials, fading over `length`.
TSamples Bell(double pitch, double length, double gain) {
    TSamples s = Silence(length);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / SampleRate;
        const double fade = std::exp(-t * 4.5 / length);
        const double v = std::sin(2 * Pi * pitch * t) + 0.4 * std::sin(2 * Pi * 2.0 * pitch * t) +
                         0.15 * std::sin(2 * Pi * 3.01 * pitch * t);
        const double rise = std::min(1.0, t / 0.004);
        s[i] = static_cast<float>(gain * v * fade * rise / 1.55);
    }
    return s;
}

void Normalise(TSamples& s, double peak) {
    float most = 0;
    for (float v : s)
        most = std::max(most, std::fabs(v));
    if (most <= 0) return;
    for (float& v : s)
        v = static_cast<float>(v * peak / most);
}

void PutLittle(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

} // namespace

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = {"move",  "capture", "castle",
                                                   "check", "gameend", "lowtime"};
    return names;
}

TSamples Make(const std::string& name) {
    TSamples s;
    if (name == "move") {
        s = Knock(190, 0.09, 0.5, 7);
    } else if (name == "capture") {
        // Harder and lower, with a second knock of the piece taken.
        Mix(s, Knock(150, 0.12, 0.9, 11), 0.0);
        Mix(s, Knock(240, 0.07, 0.6, 13), 0.045, 0.6);
    } else if (name == "castle") {
        // King and rook: two knocks close together.
        Mix(s, Knock(190, 0.08, 0.5, 17), 0.0);
        Mix(s, Knock(210, 0.08, 0.5, 19), 0.11);
    } else if (name == "check") {
        Mix(s, Knock(190, 0.08, 0.5, 23), 0.0, 0.7);
        Mix(s, Bell(988, 0.35, 0.8), 0.03);
        Mix(s, Bell(1319, 0.30, 0.5), 0.03);
    } else if (name == "gameend") {
        // Three falling notes: the game is over.
        Mix(s, Bell(784, 0.45, 1.0), 0.0);
        Mix(s, Bell(659, 0.45, 1.0), 0.18);
        Mix(s, Bell(523, 0.7, 1.0), 0.36);
    } else if (name == "lowtime") {
        s = Bell(1760, 0.07, 1.0);
    } else {
        return {};
    }
    Normalise(s, name == "lowtime" ? 0.5 : 0.85);
    return s;
}

std::vector<uint8_t> Wav(const TSamples& samples) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    auto tag = [&out](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    PutLittle(out, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    PutLittle(out, 16, 4);
    PutLittle(out, 1, 2); // PCM
    PutLittle(out, 1, 2); // mono
    PutLittle(out, SampleRate, 4);
    PutLittle(out, SampleRate * 2, 4);
    PutLittle(out, 2, 2);
    PutLittle(out, 16, 2);
    tag("data");
    PutLittle(out, dataBytes, 4);
    for (float v : samples) {
        const auto q = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        PutLittle(out, static_cast<uint16_t>(q), 2);
    }
    return out;
}

} // namespace SoundSynth
