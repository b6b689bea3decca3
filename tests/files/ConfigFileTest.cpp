// The configuration record: the keys of section "Options", their defaults,
// their order, and the rest of the file left alone.
#include "ConfigFile.h"
#include "BigIni.h"
#include "FilesTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Drives TConfigFileRec through TBigIniFile on real files in a TempFolder, then compares record
// fields or the exact bytes on disk. Read builds a record from an opened TBigIniFile, and Write
// puts the record's keys back into one. Tests that expect new bytes call UpdateFile after Write
// and stop if it fails, since the later checks read the file again. Some keys are written on every
// save, others only when they differ from their default or the file already has them, so a key
// missing from the output is checked as closely as one that is there.
TEST(ConfigFile, AbsentKeysGiveTheDefaults) {
    TempFolder dir;
    // Nothing creates this file, so opening a missing path has to act like an empty configuration
    // rather than an error.
    const TBigIniFile ini(dir.Path("missing.cfg"));
    const TConfigFileRec r = TConfigFileRec::Read(ini);
    EXPECT_EQ(r.Skin, "");
    EXPECT_FALSE(r.WhitePC);
    EXPECT_TRUE(r.BlackPC);
    EXPECT_EQ(r.SearchDepth, 1);
    EXPECT_TRUE(r.ShowCoOrd);
    EXPECT_TRUE(r.UseEasy);
    EXPECT_FALSE(r.WhiteOnTop);
    EXPECT_TRUE(r.ShowBorderLines);
    EXPECT_FALSE(r.StrongLevel);
    EXPECT_EQ(r.StrongMoveTime, 2000);
    // The playing aids show in a file written before they existed.
    EXPECT_TRUE(r.MarkLastMove);
    EXPECT_TRUE(r.MarkCheck);
    EXPECT_TRUE(r.ShowTargets);
}

TEST(ConfigFile, KeysWrittenInTheFilesOrder) {
    TempFolder dir;
    TBigIniFile ini(dir.Path("varnock.cfg"));
    TConfigFileRec r;
    r.Skin = "/skins/Walnut/Walnut.vksf";
    r.WhitePC = true;
    // A negative depth is stored as it stands; nothing clamps it on the way out or back in.
    r.SearchDepth = -3;
    r.UseEasy = false;
    r.StrongLevel = true;
    r.StrongMoveTime = 4500;
    // Only this one of the three playing aids leaves its default of true, so MarkCheck is the only
    // one in the expected text.
    r.MarkCheck = false;
    r.Write(ini);
    ASSERT_TRUE(ini.UpdateFile()) << ini.Error();
    // The order belongs to Write, not to the assignments above: UseEasy comes after
    // ShowBorderLines. StrongLevel and StrongMoveTime appear because 1 and 4500 differ from false
    // and 2000. The section ends with a blank line.
    EXPECT_EQ(ReadBytes(dir.Path("varnock.cfg")), "[Options]\n"
                                                  "Skin=/skins/Walnut/Walnut.vksf\n"
                                                  "WhitePC=1\n"
                                                  "BlackPC=1\n"
                                                  "SearchDepth=-3\n"
                                                  "ShowCoOrd=1\n"
                                                  "WhiteOnTop=0\n"
                                                  "ShowBorderLines=1\n"
                                                  "UseEasy=0\n"
                                                  "StrongLevel=1\n"
                                                  "StrongMoveTime=4500\n"
                                                  "MarkCheck=0\n"
                                                  "\n");
    // A second TBigIniFile makes the values come from the disk and not from the first object's
    // memory. MarkLastMove and ShowTargets are missing there and must come back as true for the
    // records to be equal.
    EXPECT_EQ(TConfigFileRec::Read(TBigIniFile(dir.Path("varnock.cfg"))), r);
}

// Every line end reads the same configuration: a file from another system is
// never taken for an empty one (and then overwritten with the defaults).
TEST(ConfigFile, AnyLineEndReadsTheWholeFile) {
    // MarkCheck=1 is the default value, yet it must stay in the file after a save because the key
    // is already there.
    const std::vector<std::string> lines = {"[Options]",     "Skin=/s/Oak.vksf",   "WhitePC=1",
                                            "BlackPC=0",     "SearchDepth=6",      "ShowCoOrd=0",
                                            "WhiteOnTop=1",  "ShowBorderLines=0",  "UseEasy=0",
                                            "StrongLevel=1", "StrongMoveTime=750", "MarkLastMove=0",
                                            "MarkCheck=1",   "ShowTargets=0"};
    // MarkCheck is not assigned because its default of true already matches the line in the file.
    TConfigFileRec expected;
    expected.Skin = "/s/Oak.vksf";
    expected.WhitePC = true;
    expected.BlackPC = false;
    expected.SearchDepth = 6;
    expected.ShowCoOrd = false;
    expected.WhiteOnTop = true;
    expected.ShowBorderLines = false;
    expected.UseEasy = false;
    expected.StrongLevel = true;
    expected.StrongMoveTime = 750;
    expected.MarkLastMove = false;
    expected.ShowTargets = false;
    // The lone "\r" is the hard case: a reader that splits only at "\n" would see one long line,
    // find no section and return the defaults.
    for (const char* end : {"\n", "\r\n", "\r"}) {
        std::string text;
        for (const std::string& l : lines)
            text += l + end;
        TempFolder dir;
        const std::string path = dir.File("varnock.cfg", text);
        {
            TBigIniFile ini(path);
            // The message prints the line end as codes, such as 13 and 10 for "\r\n". For the
            // one-character ends the second code is 0, the string's terminator.
            EXPECT_EQ(TConfigFileRec::Read(ini), expected) << int(end[0]) << int(end[1]);
            // Saving what was read changes nothing.
            expected.Write(ini);
        }
        // The inner scope has ended ini by now. The bytes must match in full: the same line ends,
        // the same order, and no blank line added after the last key.
        EXPECT_EQ(ReadBytes(path), text);
    }
}

TEST(ConfigFile, ValuesAreTakenAsWrittenWithoutValidation) {
    struct Case {
        const char* Line;
        // Looks at the one field its line is about; the other fields of the record go unchecked.
        std::function<bool(const TConfigFileRec&)> Holds;
    };
    // Numbers may be negative or hexadecimal, so 0x10 gives 16, while a word such as "deep" gives
    // the default 1. A side or switch is true for any number but 0, so -1 counts as true. Blanks
    // around a string value belong to it.
    const std::vector<Case> cases = {
        {"SearchDepth=0", [](auto& r) { return r.SearchDepth == 0; }},
        {"SearchDepth=20", [](auto& r) { return r.SearchDepth == 20; }},
        {"SearchDepth=-7", [](auto& r) { return r.SearchDepth == -7; }},
        {"SearchDepth=0x10", [](auto& r) { return r.SearchDepth == 16; }},
        {"SearchDepth=deep", [](auto& r) { return r.SearchDepth == 1; }},
        {"BlackPC=no", [](auto& r) { return r.BlackPC; }},   // a word: the default
        {"WhitePC=yes", [](auto& r) { return !r.WhitePC; }}, // a word: the default
        {"WhitePC=2", [](auto& r) { return r.WhitePC; }},    // not 0: True
        {"ShowCoOrd=0", [](auto& r) { return !r.ShowCoOrd; }},
        {"whiteontop=-1", [](auto& r) { return r.WhiteOnTop; }}, // names ignore case
        {"Skin= spaced name.vksf ", [](auto& r) { return r.Skin == " spaced name.vksf "; }},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        // The section name is in lower case here, so every row also needs section names to match
        // whatever their case.
        const TBigIniFile ini(dir.File("varnock.cfg", std::string("[options]\n") + c.Line + "\n"));
        EXPECT_TRUE(c.Holds(TConfigFileRec::Read(ini))) << c.Line;
    }
}

TEST(ConfigFile, OtherKeysAndSectionsSurviveAWrite) {
    TempFolder dir;
    const std::string path = dir.File("varnock.cfg", "[Window]\n"
                                                     "Left=10\n"
                                                     "\n"
                                                     "[OPTIONS]\n"
                                                     "Theme=dark\n"
                                                     "searchdepth=5\n"
                                                     "\n"
                                                     "[Later]\n"
                                                     "x=y\n");
    TBigIniFile ini(path);
    TConfigFileRec r = TConfigFileRec::Read(ini);
    EXPECT_EQ(r.SearchDepth, 5);
    r.SearchDepth = 4;
    r.Write(ini);
    ASSERT_TRUE(ini.UpdateFile()) << ini.Error();
    // The header keeps its spelling [OPTIONS], while searchdepth is replaced in place under the
    // record's own spelling. The missing keys follow in Write's order, before the blank line that
    // closes the section. Theme and the other sections stay where they were.
    EXPECT_EQ(ReadBytes(path), "[Window]\n"
                               "Left=10\n"
                               "\n"
                               "[OPTIONS]\n"
                               "Theme=dark\n"
                               "SearchDepth=4\n"
                               "Skin=\n"
                               "WhitePC=0\n"
                               "BlackPC=1\n"
                               "ShowCoOrd=1\n"
                               "WhiteOnTop=0\n"
                               "ShowBorderLines=1\n"
                               "UseEasy=1\n"
                               "\n"
                               "[Later]\n"
                               "x=y\n"
                               "\n");
}

// The opponent's keys: absent, they give the built-in engine; written only
// once they differ from that (or the file already has them), and read back.
TEST(ConfigFile, OpponentKeysAppearOnlyWhenAnEngineWasChosen) {
    TempFolder dir;
    const TConfigFileRec absent = TConfigFileRec::Read(TBigIniFile(dir.Path("none.cfg")));
    EXPECT_EQ(absent.Opponent, "");
    EXPECT_EQ(absent.OpponentElo, 0);
    EXPECT_EQ(absent.OpponentSkill, -1);
    EXPECT_EQ(absent.OpponentMoveTime, 1000);

    TBigIniFile ini(dir.Path("varnock.cfg"));
    TConfigFileRec r;
    r.Opponent = "/usr/games/stockfish";
    // 0 is a real choice here because the default is -1, so it has to be written. OpponentElo
    // stays at its default 0 and must not appear.
    r.OpponentSkill = 0;
    r.Write(ini);
    ASSERT_TRUE(ini.UpdateFile()) << ini.Error();
    const std::string text = ReadBytes(dir.Path("varnock.cfg"));
    // One search string covers both order and absence: Opponent directly after UseEasy means that
    // StrongLevel and StrongMoveTime, both at their defaults, were left out.
    EXPECT_NE(text.find("UseEasy=1\nOpponent=/usr/games/stockfish\nOpponentSkill=0\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("OpponentElo"), std::string::npos) << text;
    EXPECT_EQ(TConfigFileRec::Read(TBigIniFile(dir.Path("varnock.cfg"))), r);

    // Back to the built-in engine: the keys stay, with its values.
    TBigIniFile again(dir.Path("varnock.cfg"));
    // Starts from the saved record, so only the two fields changed below differ from what is on
    // disk.
    TConfigFileRec builtIn = TConfigFileRec::Read(again);
    builtIn.Opponent.clear();
    builtIn.OpponentSkill = -1;
    builtIn.Write(again);
    ASSERT_TRUE(again.UpdateFile()) << again.Error();
    const std::string after = ReadBytes(dir.Path("varnock.cfg"));
    // A default value must replace a key that is already present. If Write skipped it, the old
    // engine path would stay in the file and the next read would bring that engine back.
    EXPECT_NE(after.find("Opponent=\n"), std::string::npos) << after;
    EXPECT_NE(after.find("OpponentSkill=-1\n"), std::string::npos) << after;
    EXPECT_EQ(TConfigFileRec::Read(TBigIniFile(dir.Path("varnock.cfg"))), builtIn);
}

} // namespace
