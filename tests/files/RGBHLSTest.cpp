// The colour unit: a colour split into the three parts skin files hold, and
// packed back, for every kind of 32-bit value.
#include "uRGBHLS.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    uint32_t Color;
    TRGBRec Parts;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << std::hex << "$" << c.Color;
}

class SplitRGBTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitRGBTest, SplitsIntoItsPartsAndPacksBack) {
    const SplitCase& c = GetParam();
    TRGBRec rec{7, 7, 7};
    SplitRGB(TColor(c.Color), rec);
    EXPECT_EQ(rec.Red, c.Parts.Red);
    EXPECT_EQ(rec.Green, c.Parts.Green);
    EXPECT_EQ(rec.Blue, c.Parts.Blue);
    EXPECT_EQ(uint32_t(PackRGBRec(rec)), c.Color);
    EXPECT_EQ(uint32_t(PackRGB(rec.Red, rec.Green, rec.Blue)), c.Color);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfValue, SplitRGBTest,
    ::testing::Values(
        // Plain colours $00BBGGRR: their three bytes.
        SplitCase{0x00000000, {0, 0, 0}}, SplitCase{0x00FFFFFF, {255, 255, 255}},
        SplitCase{0x00123456, {0x56, 0x34, 0x12}}, SplitCase{0x000000FF, {255, 0, 0}},
        SplitCase{0x0000FF00, {0, 255, 0}}, SplitCase{0x00FF0000, {0, 0, 255}},
        // $01000000 to $7FFFFFFF: Blue goes above 255.
        SplitCase{0x01000000, {0, 0, 256}}, SplitCase{0x7FFFFFFF, {255, 255, 32767}},
        SplitCase{0x12345678, {0x78, 0x56, 0x1234}},
        // System colours: the number's two bytes and 32768.
        SplitCase{0x8000000F, {15, 0, 32768}}, SplitCase{0x80000008, {8, 0, 32768}},
        SplitCase{0x80000000, {0, 0, 32768}}, SplitCase{0x8000FFFF, {255, 255, 32768}},
        SplitCase{0x80001234, {0x34, 0x12, 32768}},
        // Above $8000FFFF: the whole value in Red, as a negative number.
        SplitCase{0x80010000, {int32_t(0x80010000u), 0, 0}}, SplitCase{0xFFFFFFFF, {-1, 0, 0}},
        SplitCase{0xC0FFEE00, {int32_t(0xC0FFEE00u), 0, 0}}));

TEST(PackRGBTest, PartsAreNeitherMaskedNorLimited) {
    EXPECT_EQ(PackRGB(256, 0, 0), TColor(0x00000100));
    EXPECT_EQ(PackRGB(0, 256, 0), TColor(0x00010000));
    EXPECT_EQ(PackRGB(-1, 0, 0), TColor(-1));
    EXPECT_EQ(uint32_t(PackRGB(0, 0, 65535)), 0xFFFF0000u);
    // Wraps around in 32 bits.
    EXPECT_EQ(uint32_t(PackRGB(0, 0, 65536)), 0u);
    EXPECT_EQ(uint32_t(PackRGB(2147483647, 1, 0)), 0x800000FFu);
}

TEST(PackRGBTest, ReadingBackAPlainColourGivesTheSameRecord) {
    const TRGBRec rec{200, 100, 50};
    EXPECT_EQ(SplitRGB(PackRGBRec(rec)), rec);
}

} // namespace
