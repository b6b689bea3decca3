// The game-file record: defaults for what is missing, the file's order when
// written, the narration as a numbered list, other keys kept.
#include "GameFile.h"
#include "BigIni.h"
#include "ChessTypes.h"
#include "FilesTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Black king alone on h1's rank: the last squares are empty, so the string
// ends in blanks.
const std::string Sparse = std::string("k") + std::string(63, ' ');

// Each case writes its text to a file, reads it back and compares the four parts separately, so a
// failure names both the case and the part.
TEST(GameFile, Read) {
    struct Case {
        const char* Name;
        std::string File;
        TGameFileRec Expected;
    };
    const std::string start = StartPosition;
    // Count alone decides the length of the narration: Count=3 with only key 2 gives "", "b", "",
    // and Count=1 ignores key 2. A side is true for any number but 0, so 0x2 counts, while "yes"
    // falls back to false. Position is taken as written, even the single letter "k".
    const std::vector<Case> cases = {
        {"empty file: neither side, start position, no narration", "", {false, false, start, {}}},
        {"all parts",
         "[GameOpts]\nBlackPC=1\nWhitePC=0\n[Save]\nPosition=" + Sparse +
             "\n[Log]\nCount=2\n1=a\n2=b\n",
         {true, false, Sparse, {"a", "b"}}},
        {"names in any case, sides as integers",
         "[gameopts]\nwhitepc=0x2\n[SAVE]\nposition=k\n[log]\ncount=1\n1= x \n",
         {false, true, "k", {" x "}}},
        {"count larger than the keys",
         "[Log]\nCount=3\n2=b\n",
         {false, false, start, {"", "b", ""}}},
        {"keys above the count ignored",
         "[Log]\nCount=1\n1=a\n2=b\n",
         {false, false, start, {"a"}}},
        {"a side that is not a number", "[GameOpts]\nBlackPC=yes\n", {false, false, start, {}}},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        TBigIniFile ini(dir.File("g.vkgame", c.File));
        const TGameFileRec r = TGameFileRec::Read(ini);
        EXPECT_EQ(r.BlackPC, c.Expected.BlackPC) << c.Name;
        EXPECT_EQ(r.WhitePC, c.Expected.WhitePC) << c.Name;
        EXPECT_EQ(r.Position, c.Expected.Position) << c.Name;
        EXPECT_EQ(r.Log, c.Expected.Log) << c.Name;
    }
}

TEST(GameFile, WriteNewFileInOrder) {
    TempFolder dir;
    const std::string path = dir.Path("g.vkgame");
    TBigIniFile ini(path);
    // The values stand in the order BlackPC, WhitePC, Position, Log.
    TGameFileRec{true, false, Sparse, {"White E2 to E4", "Black E7 to E5"}}.Write(ini);
    ASSERT_TRUE(ini.UpdateFile()) << ini.Error();
    // Sparse ends in 63 blanks, and they must reach the file untrimmed or the board string would
    // lose its empty squares.
    EXPECT_EQ(ReadBytes(path), "[GameOpts]\nBlackPC=1\nWhitePC=0\n\n"
                               "[Save]\nPosition=" +
                                   Sparse +
                                   "\n\n"
                                   "[Log]\nCount=2\n1=White E2 to E4\n2=Black E7 to E5\n\n");
}

TEST(GameFile, ShorterGameOverLongerKeepsOtherKeys) {
    TempFolder dir;
    const std::string path = dir.File("g.vkgame", "[Mine]\nnote=kept\n[Log]\nCount=3\n1=a\n2=b\n"
                                                  "3=c\nextra=kept too\n[GameOpts]\nLevel=5\n");
    {
        TBigIniFile ini(path);
        // One line of narration replaces three, so keys 2 and 3 have to go.
        TGameFileRec{false, true, StartPosition, {"x"}}.Write(ini);
        ASSERT_TRUE(ini.UpdateFile()) << ini.Error();
    }
    // Count changes in place, but 1=x comes after extra: the old numbered keys are removed first
    // and the new ones added at the section's end. Level stays ahead of the sides added to its
    // section, and the missing [Save] goes last.
    EXPECT_EQ(ReadBytes(path), "[Mine]\nnote=kept\n\n"
                               "[Log]\nCount=1\nextra=kept too\n1=x\n\n"
                               "[GameOpts]\nLevel=5\nBlackPC=0\nWhitePC=1\n\n"
                               "[Save]\nPosition=" +
                                   std::string(StartPosition) + "\n\n");
    TBigIniFile again(path);
    EXPECT_EQ(TGameFileRec::Read(again).Log, std::vector<std::string>{"x"});
}

} // namespace
