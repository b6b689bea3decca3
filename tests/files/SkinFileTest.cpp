// Skin files read the way the main window applies them: the bitmaps from the
// skin's own folder only, the colours with their defaults and every 32-bit
// value surviving a write and a read.
#include "SkinFile.h"
#include "BigIni.h"
#include "FilesTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct NameCase {
    const char* Value;
    const char* Name;
};

class FileNamePartTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNamePartTest, KeepsOnlyWhatFollowsTheLastSeparator) {
    EXPECT_EQ(FileNamePart(GetParam().Value), GetParam().Name);
}

// Slash and backslash both separate, whichever comes last: "a/b\\c.bmp" gives "c.bmp". A last part
// of "." or ".." and a value ending in a separator give an empty name.
INSTANTIATE_TEST_SUITE_P(Values, FileNamePartTest,
                         ::testing::Values(NameCase{"light.bmp", "light.bmp"},
                                           NameCase{"C:\\Skins\\Oak\\light.bmp", "light.bmp"},
                                           NameCase{"/usr/share/skins/light.bmp", "light.bmp"},
                                           NameCase{"..\\..\\etc/passwd", "passwd"},
                                           NameCase{"a/b\\c.bmp", "c.bmp"}, NameCase{"..", ""},
                                           NameCase{"skins/..", ""}, NameCase{".", ""},
                                           NameCase{"C:\\Skins\\", ""}, NameCase{"", ""}));

TEST(SkinFolderTest, IsThePathPartWithItsSeparator) {
    EXPECT_EQ(SkinFolder("/a/b/oak.vksf"), "/a/b/");
    EXPECT_EQ(SkinFolder("b/oak.vksf"), "b/");
    EXPECT_EQ(SkinFolder("oak.vksf"), "");
}

class SkinFileTest : public ::testing::Test {
protected:
    TempFolder dir;
};

TEST_F(SkinFileTest, BitmapsAreNamedInTheSkinsOwnFolder) {
    const std::string file = dir.File("oak.vksf", "[Skin]\n"
                                                  "WhiteBMP=C:\\Skins\\Oak\\light.bmp\n"
                                                  "BlackBMP=/elsewhere/dark.bmp\n"
                                                  "SetBMP=pieces.bmp\n"
                                                  "TopBMP=..\n");
    // The folder in a value is dropped, whichever separators it uses, and the rest is joined to
    // the skin's folder. TopBMP has no name left and Bottom has no key; both come out empty
    // instead of as the bare folder.
    const TSkinFile skin = ReadSkinFile(file);
    EXPECT_EQ(skin.Bitmap(TSkinBitmap::White), dir.Path("light.bmp"));
    EXPECT_EQ(skin.Bitmap(TSkinBitmap::Black), dir.Path("dark.bmp"));
    EXPECT_EQ(skin.Bitmap(TSkinBitmap::Set), dir.Path("pieces.bmp"));
    EXPECT_EQ(skin.Bitmap(TSkinBitmap::Top), "");
    EXPECT_EQ(skin.Bitmap(TSkinBitmap::Bottom), "");
}

TEST_F(SkinFileTest, AMissingFileGivesWhiteLetteringOnBlackWithWhiteText) {
    const TSkinFile skin = ReadSkinFile(dir.Path("none.vksf"));
    for (const std::string& b : skin.Bitmaps)
        EXPECT_EQ(b, "");
    EXPECT_EQ(skin.CoordFontColor, TColor(0x00FFFFFF));
    EXPECT_EQ(skin.MainColor, TColor(0));
    EXPECT_EQ(skin.MainFontColor, TColor(0x00FFFFFF));
}

// A file that is there but cannot be read is an error, not an empty skin.
TEST_F(SkinFileTest, AFileThatCannotBeReadIsAnErrorNamingIt) {
    const std::string folder = dir.Path("folder.vksf");
    MakeFolder(folder);
    const std::string large = dir.Path("large.vksf");
    // resize_file stretches the 7 bytes to 17 MiB, filled up with zero bytes, without the test
    // writing that much itself.
    std::filesystem::resize_file(dir.File("large.vksf", "[Skin]\n"), 17u * 1024u * 1024u);
    for (const std::string& file : {folder, large}) {
        try {
            ReadSkinFile(file);
            ADD_FAILURE() << file << " read as a skin";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        }
    }
}

TEST_F(SkinFileTest, ColourPartsThatAreNoNumberTakeTheirSectionsDefault) {
    const std::string file = dir.File("c.vksf", "[cof]\nRed=1\nGreen=x\n\n"
                                                "[MainF]\nBlue=0x10\nRed=\n\n"
                                                "[f]\nRed=256\nGreen=0\nBlue=0\n");
    const TSkinFile skin = ReadSkinFile(file);
    // Green=x is no number and Blue is missing: both take 255, the default of [cof]. In [MainF]
    // the default is 0, and 0x10 is read as hexadecimal 16.
    EXPECT_EQ(skin.CoordFontColor, PackRGB(1, 255, 255));
    EXPECT_EQ(skin.MainColor, PackRGB(0, 0, 16));
    // Red=256 is not cut to a byte: packed, it carries into Green's place and gives 0x100.
    EXPECT_EQ(skin.MainFontColor, TColor(0x00000100));
}

// Written the way the skin editor writes colours, read back unchanged.
class SkinColourRoundTrip : public SkinFileTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(SkinColourRoundTrip, SurvivesAWriteAndARead) {
    const std::string file = dir.Path("round.vksf");
    {
        // The inner block ends the writer's life before ReadSkinFile opens the same path.
        // UpdateFile is checked so that a failed write is not mistaken for a bad read.
        TBigIniFile ini(file);
        const TRGBRec rec = SplitRGB(TColor(GetParam()));
        ini.WriteInteger("MainF", "Red", rec.Red);
        ini.WriteInteger("MainF", "Green", rec.Green);
        ini.WriteInteger("MainF", "Blue", rec.Blue);
        ASSERT_TRUE(ini.UpdateFile());
    }
    EXPECT_EQ(uint32_t(ReadSkinFile(file).MainColor), GetParam());
}

// The values split in different ways: 0x00123456 into three bytes, 0x7FFFFFFF with Blue at 32767,
// 0x8000000F with Blue at 32768, and 0x80010000 with all of it in Red as -2147418112. So the file
// has to hold negative parts and parts above 255.
INSTANTIATE_TEST_SUITE_P(Colours, SkinColourRoundTrip,
                         ::testing::Values(0x8000000Fu, 0xFFFFFFFFu, 0x00123456u, 0x7FFFFFFFu,
                                           0x80010000u));

TEST_F(SkinFileTest, SystemAndNegativeColoursAreWrittenAsTheirParts) {
    const std::string file = dir.Path("parts.vksf");
    {
        TBigIniFile ini(file);
        for (auto [section, colour] : {std::pair{"MainF", 0x8000000Fu}, {"F", 0xFFFFFFFFu}}) {
            const TRGBRec rec = SplitRGB(TColor(colour));
            ini.WriteInteger(section, "Red", rec.Red);
            ini.WriteInteger(section, "Green", rec.Green);
            ini.WriteInteger(section, "Blue", rec.Blue);
        }
        ASSERT_TRUE(ini.UpdateFile());
    }
    // 0x8000000F is 15 + 32768 * 65536, hence Red 15 and Blue 32768; 0xFFFFFFFF goes whole into
    // Red as -1. The comparison is byte for byte, so key order and the blank line after each
    // section count too.
    EXPECT_EQ(ReadBytes(file), "[MainF]\nRed=15\nGreen=0\nBlue=32768\n\n"
                               "[F]\nRed=-1\nGreen=0\nBlue=0\n\n");
}

TEST_F(SkinFileTest, FindsABitmapWhoseNameDiffersOnlyInCase) {
    dir.File("Light.BMP", "x");
    // The answer carries the name as it is on disk, not as it was asked for. A missing file or an
    // empty path gives an empty string.
    EXPECT_EQ(FindSkinBitmap(dir.Path("light.bmp")), dir.Path("Light.BMP"));
    dir.File("dark.bmp", "x");
    EXPECT_EQ(FindSkinBitmap(dir.Path("dark.bmp")), dir.Path("dark.bmp"));
    EXPECT_EQ(FindSkinBitmap(dir.Path("none.bmp")), "");
    EXPECT_EQ(FindSkinBitmap(""), "");
}

TEST_F(SkinFileTest, TwoCandidatesOrAFolderAreNoBitmap) {
    dir.File("Top.bmp", "x");
    // This file exists beside the first only where file names are case-sensitive. Neither matches
    // top.bmp exactly, so nothing decides between them and the result is empty.
    dir.File("TOP.bmp", "x");
    EXPECT_EQ(FindSkinBitmap(dir.Path("top.bmp")), "");
    // Left.bmp matches but for case, yet a folder is not taken.
    MakeFolder(dir.Path("Left.bmp"));
    EXPECT_EQ(FindSkinBitmap(dir.Path("left.bmp")), "");
}

} // namespace
