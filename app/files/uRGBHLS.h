#pragma once
// Colours as the shell stores them, and their three parts as skin files hold
// them. A colour is 32 bits: $00BBGGRR for a plain colour, $800000nn for the
// desktop's system colour number nn. The packing is plain 32-bit arithmetic
// with wrap-around and no masking, so every value, system colours included,
// survives being split into parts and packed again.

#include <cstdint>

using TColor = int32_t;

// The three parts of a colour, in the order skin files list them.
struct TRGBRec {
    int32_t Red = 0;
    int32_t Green = 0;
    int32_t Blue = 0;
    friend constexpr bool operator==(const TRGBRec&, const TRGBRec&) = default;
};

// Red + Green * 256 + Blue * 65536, wrapping around in 32 bits. Parts are
// not limited to 0..255: Red = 256 gives the colour $00000100.
constexpr TColor PackRGB(int32_t Red, int32_t Green, int32_t Blue) {
    return TColor(uint32_t(Red) + uint32_t(Green) * 256u + uint32_t(Blue) * 65536u);
}

constexpr TColor PackRGBRec(const TRGBRec& Rec) {
    return PackRGB(Rec.Red, Rec.Green, Rec.Blue);
}

// Counts whole 65536s into Blue and whole 256s into Green while the rest,
// taken as a signed 32-bit value after the subtraction, stays non-negative;
// Red keeps what is left. For a plain colour that gives its three bytes; for a
// system colour $800000nn it gives nn's two bytes and Blue = 32768; every
// value above $8000FFFF stays whole in Red, as a negative number.
constexpr void SplitRGB(TColor Color, TRGBRec& Rec) {
    auto minus = [](int32_t c, uint32_t step) { return int32_t(uint32_t(c) - step); };
    int32_t c = Color;
    Rec = TRGBRec{};
    while (minus(c, 65536u) >= 0) {
        c = minus(c, 65536u);
        ++Rec.Blue;
    }
    while (minus(c, 256u) >= 0) {
        c = minus(c, 256u);
        ++Rec.Green;
    }
    Rec.Red = c;
}

constexpr TRGBRec SplitRGB(TColor Color) {
    TRGBRec rec;
    SplitRGB(Color, rec);
    return rec;
}
