// The INI unit: one table per rule, then the write-back and its failures.
#include "BigIni.h"
#include "FilesTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <future>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

// One row of ReadRules: File is the whole content of a fresh INI file, from which a single key is
// read. File and Key are std::string, not char pointers, because a row may hold NUL bytes or be
// put together at run time. The default "?" keeps a key that was not found apart from one found
// with an empty value, which gives "".
struct ReadCase {
    const char* Name;
    std::string File;
    const char* Section;
    std::string Key;
    std::string Expected; // default "?"
};

std::string Repeat(char c, size_t n) {
    return std::string(n, c);
}

// "é" is two bytes in UTF-8.
const std::string E = "\xC3\xA9";

// Each row gets its own folder and file, so no row can see what another one left. The row's name
// goes into the failure message, because all rows share the same two checks.
TEST(BigIni, ReadRules) {
    // The rows on long lines turn on the 255-byte limit for the whole line, key and "=" included.
    // "k=" takes 2 bytes, so 253 of 300 x's remain. With 252 x's the two-byte "é" would end at
    // byte 256, so it is dropped whole and 252 x's remain; with 251 it ends at exactly 255 and is
    // kept. The garbage row passes its length, 18, since a string built from the bare literal
    // would end at its first NUL.
    const std::vector<ReadCase> cases = {
        {"missing key gives the default", "[A]\na=1\n", "A", "b", "?"},
        {"missing section gives the default", "[A]\na=1\n", "B", "a", "?"},
        {"section and key names ignore case", "[Game]\nKey=v\n", "gAME", "kEY", "v"},
        {"value is untrimmed, no quotes or comments", "[A]\nk= a \"b\" ;c \n", "A", "k",
         " a \"b\" ;c "},
        {"value is all after the first =", "[A]\nk=a=b\n", "A", "k", "a=b"},
        {"key around = is trimmed", "[A]\n  k  =v\n", "A", "k", "v"},
        {"empty value", "[A]\nk=\n", "A", "k", ""},
        {"CRLF line ends", "[A]\r\nk=v\r\nm=w\r\n", "A", "m", "w"},
        {"CRs before the LF end the line", "[A]\nk=v \r\r\n", "A", "k", "v "},
        {"CR-only line ends", "[A]\rk=v\rm=w\r", "A", "m", "w"},
        {"CR-only line ends, no final one", "[A]\rk=v\rm=w", "A", "m", "w"},
        {"mixed line ends", "[A]\r\nk=v\rm=w\nn=x\r\n", "A", "n", "x"},
        {"a CR ends a section header", "[A]\r[B]\rk=v\r", "B", "k", "v"},
        {"no final line end", "[A]\nk=v", "A", "k", "v"},
        {"byte-order mark skipped", "\xEF\xBB\xBF[A]\nk=v\n", "A", "k", "v"},
        {"header with blanks", "  [ A ]  \nk=v\n", "A", "k", "v"},
        {"line before any section ignored", "k=v\n[A]\n", "A", "k", "?"},
        {"line without = ignored", "[A]\nk\nk=v\n", "A", "k", "v"},
        {"first of two equal keys counts", "[A]\nk=1\nK=2\n", "A", "k", "1"},
        {"a section met twice is one", "[A]\na=1\n[B]\nb=2\n[a]\nc=3\n", "A", "c", "3"},
        {"line cut to 255 bytes on read", "[A]\nk=" + Repeat('x', 300) + "\n", "A", "k",
         Repeat('x', 253)},
        {"cut before a split UTF-8 character", "[A]\nk=" + Repeat('x', 252) + E + "\n", "A", "k",
         Repeat('x', 252)},
        {"UTF-8 character that fits is kept", "[A]\nk=" + Repeat('x', 251) + E + "\n", "A", "k",
         Repeat('x', 251) + E},
        {"binary garbage around a key", std::string("\0\x01\xFF[\n[A]\n\x80\x81=\0\nk=v\n", 18),
         "A", "k", "v"},
    };
    for (const ReadCase& c : cases) {
        TempFolder dir;
        const std::string path = dir.File("f.ini", c.File);
        TBigIniFile ini(path);
        // Odd content is not a read failure: even the garbage row must open without an error.
        EXPECT_FALSE(ini.ReadFailed()) << c.Name;
        EXPECT_EQ(ini.ReadString(c.Section, c.Key, "?"), c.Expected) << c.Name;
    }
}

// Conversion is strict: the whole value must be a number, with blanks allowed around it but not
// inside. Otherwise the caller's default comes back.
TEST(BigIni, IntegersAndBooleans) {
    struct Case {
        const char* Value;
        int Expected; // default 7
    };
    // The default 7 is the value of no valid row, so a 7 means the text was refused. 2147483647 is
    // the largest int and is accepted; 2147483648 is one more and gives the default rather than
    // wrapping to a negative number.
    const std::vector<Case> ints = {
        {"42", 42},   {"-5", -5},        {"+3", 3},         {"0x1F", 31},
        {"0X1f", 31}, {"0xffff", 65535}, {" 42 ", 42},      {"2147483647", 2147483647},
        {"abc", 7},   {"12abc", 7},      {"", 7},           {"0x", 7},
        {"1.5", 7},   {"$10", 7},        {"2147483648", 7}, {"99999999999999999999", 7},
        {"- 1", 7},   {"0xg", 7},
    };
    for (const Case& c : ints) {
        TempFolder dir;
        TBigIniFile ini(dir.File("f.ini", std::string("[A]\nk=") + c.Value + "\n"));
        EXPECT_EQ(ini.ReadInteger("A", "k", 7), c.Expected) << "'" << c.Value << "'";
    }
    struct BoolCase {
        const char* File;
        bool Default;
        bool Expected;
    };
    // For rows that hold a number the default is the opposite of the expected result, so a default
    // returned by mistake would show. Any number but 0 is true, -1 included, and 0x0 shows that
    // hexadecimal counts here too. "yes" is no number, so it gives back whichever default was
    // passed.
    const std::vector<BoolCase> bools = {
        {"[A]\nk=1\n", false, true},  {"[A]\nk=0\n", true, false},  {"[A]\nk=2\n", false, true},
        {"[A]\nk=-1\n", false, true}, {"[A]\nk=yes\n", true, true}, {"[A]\nk=yes\n", false, false},
        {"[A]\n", true, true},        {"[A]\n", false, false},      {"[A]\nk=0x0\n", true, false},
    };
    for (const BoolCase& c : bools) {
        TempFolder dir;
        TBigIniFile ini(dir.File("f.ini", c.File));
        EXPECT_EQ(ini.ReadBool("A", "k", c.Default), c.Expected) << c.File << c.Default;
    }
}

// A change to make on a file and the exact bytes that must result. WriteRules and
// NumberedListWrite share this type, and both run Change on an object that has already read File.
struct WriteCase {
    const char* Name;
    std::string File;
    std::function<void(TBigIniFile&)> Change;
    std::string Expected;
};

// The written form is fixed: a header, its key=value lines, then one blank line after each
// section, with LF ends whatever the file had before. Comparing whole files therefore checks order
// and spacing along with the values.
TEST(BigIni, WriteRules) {
    const std::vector<WriteCase> cases = {
        {"replace in place", "[A]\na=1\nb=2\n\n", [](auto& i) { i.WriteString("A", "a", "9"); },
         "[A]\na=9\nb=2\n\n"},
        {"new key at the end of its section", "[A]\na=1\n\n[B]\nb=2\n\n",
         [](auto& i) { i.WriteString("a", "c", "3"); }, "[A]\na=1\nc=3\n\n[B]\nb=2\n\n"},
        {"new section at the end of the file", "[A]\na=1\n",
         [](auto& i) { i.WriteString("New", "k", "v"); }, "[A]\na=1\n\n[New]\nk=v\n\n"},
        {"section keeps its first case", "[Game]\na=1\n",
         [](auto& i) { i.WriteString("GAME", "b", "2"); }, "[Game]\na=1\nb=2\n\n"},
        {"key line takes the latest key name", "[A]\nkey=1\nz=0\n",
         [](auto& i) { i.WriteString("A", "KEY", "1"); }, "[A]\nKEY=1\nz=0\n\n"},
        {"a value's final CRs dropped", "", [](auto& i) { i.WriteString("A", "k", "v\r\r"); },
         "[A]\nk=v\n\n"},
        {"a value cut at its first line break", "",
         [](auto& i) {
             // The reader takes both LF and a lone CR as a line end, so a value holding either
             // would come back as further lines. Cut at the break, the first value leaves "a" and
             // cannot open a section [B], and the second leaves "b" and cannot add a key z.
             i.WriteString("A", "k", "a\n[B]\nx=y");
             i.WriteString("A", "m", "b\rz=1");
         },
         "[A]\nk=a\nm=b\n\n"},
        {"value written unchanged", "", [](auto& i) { i.WriteString("A", "k", "  x=y ; \"z\" "); },
         "[A]\nk=  x=y ; \"z\" \n\n"},
        {"section without entries not written", "[Empty]\n[A]\na=1\n",
         [](auto& i) { i.WriteString("A", "a", "2"); }, "[A]\na=2\n\n"},
        {"section emptied by a delete not written", "[A]\na=1\n[B]\nb=2\n",
         [](auto& i) { i.DeleteKey("a", "A"); }, "[B]\nb=2\n\n"},
        {"blank lines and stray lines not kept", "\n; note\n[A]\r\n\r\na=1\r\nstray\r\n",
         [](auto& i) { i.WriteString("A", "b", "2"); }, "[A]\na=1\nb=2\n\n"},
        {"line cut to 255 bytes on write", "",
         [](auto& i) { i.WriteString("A", "k", Repeat('x', 300)); },
         "[A]\nk=" + Repeat('x', 253) + "\n\n"},
        {"write cut before a split UTF-8 character", "",
         [](auto& i) { i.WriteString("A", "k", Repeat('x', 252) + E); },
         "[A]\nk=" + Repeat('x', 252) + "\n\n"},
        {"integers in decimal, Booleans 0 and 1", "",
         [](auto& i) {
             i.WriteInteger("A", "n", -31);
             i.WriteBool("A", "t", true);
             i.WriteBool("A", "f", false);
         },
         "[A]\nn=-31\nt=1\nf=0\n\n"},
    };
    for (const WriteCase& c : cases) {
        TempFolder dir;
        // The path is kept outside the inner scope because the file is examined after the object
        // that wrote it is gone.
        const std::string path = dir.File("f.ini", c.File);
        {
            TBigIniFile ini(path);
            c.Change(ini);
            // This has to be asked before the scope ends, while the change is still waiting to be
            // written.
            EXPECT_TRUE(ini.Modified()) << c.Name;
        } // written back by the destructor
        EXPECT_EQ(ReadBytes(path), c.Expected) << c.Name;
        // What was written reads back as the same text.
        TBigIniFile again(path);
        // Text() of an unchanged object gives the form a write-back would have, so equality here
        // means that a second pass over the file alters nothing.
        EXPECT_EQ(again.Text(), c.Expected) << c.Name;
    }
}

// Many sections and keys, written, replaced and deleted at random, against a
// plain model of the rules: the indexes must find every key through their
// growth and the deletes.
TEST(BigIni, AgreesWithAModelOverManyChanges) {
    // Sections and entries are kept in vectors because their order is part of the rules: a new one
    // goes to the end, a replaced one stays where it is.
    struct Section {
        std::string Name;
        std::vector<std::pair<std::string, std::string>> Entries;
    };
    std::vector<Section> model;
    // Names are equal when they differ only in the case of their letters. The sizes are compared
    // first, since std::equal is given no end for b and would read past a shorter one.
    auto same = [](const std::string& a, const std::string& b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   // The cast matters because tolower is undefined for a negative char other than
                   // EOF.
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    auto modelText = [&] {
        std::string t;
        for (const Section& sec : model) {
            // A section emptied by deletes is left out of the text but stays in the model. When a
            // key is written to it again, it reappears at its old place and with its first
            // spelling, not at the end.
            if (sec.Entries.empty()) continue;
            t += "[" + sec.Name + "]\n";
            for (const auto& [k, v] : sec.Entries)
                t += k + "=" + v + "\n";
            t += "\n";
        }
        return t;
    };
    TempFolder dir;
    const std::string path = dir.Path("many.ini");
    TBigIniFile ini(path);
    // The fixed seed makes each run take the same steps, so a failure can be repeated.
    std::mt19937 random(12345);
    // There are 300 * 60 = 18000 possible keys for 40000 steps, so many are written, replaced or
    // deleted more than once, while the number of stored keys still grows large.
    for (int step = 0; step < 40000; ++step) {
        std::string section = "Sec" + std::to_string(random() % 300);
        std::string key = "Key" + std::to_string(random() % 60);
        // Half of the names get another case, such as "sec12" for "Sec12" and "KEy7" for "Key7",
        // so that lookups have to ignore case throughout the run.
        if (random() % 2) section[0] = 's';
        if (random() % 2) key[1] = 'E';
        auto sec = std::find_if(model.begin(), model.end(),
                                [&](const Section& x) { return same(x.Name, section); });
        // One step in four is a delete, the other three are writes.
        const unsigned op = random() % 4;
        // Deleting a key or section that does not exist must change nothing. In particular it must
        // not create the section, which would otherwise take an earlier place than its first write
        // gives it.
        if (op == 0) {
            ini.DeleteKey(section, key);
            if (sec != model.end())
                std::erase_if(sec->Entries, [&](const auto& e) { return same(e.first, key); });
            continue;
        }
        // The step number makes each written value different, so a stale or misplaced entry cannot
        // pass for the right one.
        const std::string value = std::to_string(step);
        ini.WriteString(section, key, value);
        if (sec == model.end()) {
            model.push_back({section, {}});
            // push_back may move the vector's elements, which makes the old iterator invalid, so
            // it is taken anew.
            sec = model.end() - 1;
        }
        auto e = std::find_if(sec->Entries.begin(), sec->Entries.end(),
                              [&](const auto& x) { return same(x.first, key); });
        // A new key goes to the end of its section. A known one keeps its place but takes both the
        // new value and the new spelling of the key.
        if (e == sec->Entries.end())
            sec->Entries.push_back({key, value});
        else
            *e = {key, value};
    }
    const std::string expected = modelText();
    // The text shows that order and content agree, but it does not use the lookup by name; the
    // loop below asks for each key to test that as well.
    EXPECT_EQ(ini.Text(), expected);
    for (const Section& sec : model)
        for (const auto& [k, v] : sec.Entries)
            ASSERT_EQ(ini.ReadString(sec.Name, k, "?"), v) << sec.Name << "/" << k;
    // The write-back is called here rather than left to the destructor, because the file is opened
    // again while this object still exists.
    ASSERT_TRUE(ini.UpdateFile()) << ini.Error();
    TBigIniFile again(path);
    EXPECT_EQ(again.Text(), expected);
}

// Garbage of the bytes that matter to the reader: every line written stays
// within 255 bytes, and what is written reads back as the same text.
TEST(BigIni, GarbageReadsAndSettles) {
    // LF is in the list three times to give more and shorter lines. The length 18 carries the
    // string past the NUL in the middle and counts the literal's closing NUL too, so it has to
    // follow any change of the literal.
    const std::string alphabet = std::string("[]= \t\r\n\n\nkK1\0\x80\xC3\xA9\xFF", 18);
    std::mt19937 random(777);
    TempFolder dir;
    for (int round = 0; round < 200; ++round) {
        std::string bytes(random() % 3000, ' ');
        // Seven bytes in eight come from the alphabet and the eighth is any byte at all.
        for (char& c : bytes)
            c = random() % 8 ? alphabet[random() % alphabet.size()] : char(random());
        // Random bytes would hardly ever form a valid list, so every tenth round gets one with a
        // count from 0 to 299999. The leading LF makes sure that the header starts a line of its
        // own.
        if (round % 10 == 0) bytes += "\n[Log]\nCount=" + std::to_string(random() % 300000) + "\n";
        // Loads the content and returns the text as the unit would write it. The object is only
        // read, so the file itself is not rewritten, and the same name serves for each call.
        auto textOf = [&](const std::string& content) {
            TBigIniFile ini(dir.File("g.ini", content));
            EXPECT_LE(ini.ReadNumberedList("Log").size(), size_t(TBigIniFile::MaxListCount));
            return ini.Text();
        };
        const std::string first = textOf(bytes);
        // Walks the text line by line. If the last line had no LF, find would return npos and the
        // length would be huge, so the check also fails on an unfinished line and leaves before
        // end + 1 wraps to 0.
        for (size_t at = 0, end; at < first.size(); at = end + 1) {
            end = first.find('\n', at);
            ASSERT_LE(end - at, TBigIniFile::MaxLine) << round;
        }
        // The first pass may drop or cut lines; the second must find nothing more to change.
        EXPECT_EQ(textOf(first), first) << round;
    }
}

// Bytes that are not UTF-8 stay as they are when the caller writes back the
// value as it decoded it (U+FFFD for such bytes), and when another key changes.
TEST(BigIni, UndecodableBytesAreKept) {
    const std::string FFFD = "\xEF\xBF\xBD";
    const std::string latin = "caf\xE9 \xFF\xFE.vksf"; // Latin-1, not UTF-8
    const std::string decoded = "caf" + FFFD + " " + FFFD + FFFD + ".vksf";
    // The stored bytes win when the written text could be their decoding, whether the decoder made
    // one mark per bad byte or one per run: both "FF FE" as two marks and as one are accepted. The
    // marks are taken as real text when they outnumber the bytes, when the rest of the text
    // differs, or when the stored bytes were valid UTF-8.
    const struct {
        const char* Name;
        std::string Stored, Key, Written, Expected;
    } cases[] = {
        {"one mark per byte", latin, "Skin", decoded, latin},
        {"one mark per run", latin, "Skin", "caf" + FFFD + " " + FFFD + ".vksf", latin},
        {"a truncated character", "a\xE2\x82", "Skin", "a" + FFFD, "a\xE2\x82"},
        {"the key's spelling still taken", latin, "SKIN", decoded, latin},
        {"more marks than bytes is another value", "\xE9", "Skin", FFFD + FFFD, FFFD + FFFD},
        {"another text is another value", latin, "Skin", "caf" + FFFD + " " + FFFD + ".bmp",
         "caf" + FFFD + " " + FFFD + ".bmp"},
        {"a mark where the bytes were UTF-8", "caf\xC3\xA9", "Skin", "caf" + FFFD, "caf" + FFFD},
        {"a plain change of a UTF-8 value", "caf\xC3\xA9", "Skin", "cafe", "cafe"},
        {"a value given in its own bytes", latin, "Skin", latin, latin},
        {"marks the file held itself", "a" + FFFD, "Skin", "a" + FFFD, "a" + FFFD},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        const std::string path =
            dir.File("varnock.cfg", "[Options]\r\nSkin=" + c.Stored + "\r\nWhitePC=0\r\n");
        {
            TBigIniFile ini(path);
            ini.WriteString("options", c.Key, c.Written);
            // This second change is what forces the file to be rewritten. Some rows leave Skin as
            // it was, and without a change the file would keep its CRLF ends and not match the
            // expected text.
            ini.WriteBool("Options", "WhitePC", true);
        }
        EXPECT_EQ(ReadBytes(path), "[Options]\n" + c.Key + "=" + c.Expected + "\nWhitePC=1\n\n")
            << c.Name;
    }
}

// A list is a section with a Count key and entries under the keys 1 to Count. Count alone decides
// the length: a number missing within it gives an empty string, and a Count that is absent,
// negative or no number gives an empty list.
TEST(BigIni, NumberedListRead) {
    struct Case {
        const char* Name;
        std::string File;
        std::vector<std::string> Expected;
    };
    const std::vector<Case> cases = {
        {"in key order", "[Log]\n2=b\nCount=2\n1=a\n", {"a", "b"}},
        {"count larger than the keys", "[Log]\nCount=3\n1=a\n3=c\n", {"a", "", "c"}},
        {"keys above the count ignored", "[Log]\nCount=1\n1=a\n2=b\n", {"a"}},
        {"no count", "[Log]\n1=a\n", {}},
        {"count not a number", "[Log]\nCount=many\n1=a\n", {}},
        {"negative count", "[Log]\nCount=-4\n1=a\n", {}},
        {"no section", "[Other]\nCount=1\n1=a\n", {}},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        TBigIniFile ini(dir.File("f.ini", c.File));
        EXPECT_EQ(ini.ReadNumberedList("Log"), c.Expected) << c.Name;
    }
    // A hostile count is clamped: the list stops at the limit.
    TempFolder dir;
    TBigIniFile ini(dir.File("f.ini", "[Log]\nCount=2000000000\n1=a\n"));
    const std::vector<std::string> lines = ini.ReadNumberedList("Log");
    // ASSERT stops the test here on a wrong size, since front() and back() are undefined on an
    // empty vector.
    ASSERT_EQ(lines.size(), size_t(TBigIniFile::MaxListCount));
    EXPECT_EQ(lines.front(), "a");
    // The entries up to the limit are really there, as empty strings, though the file holds just
    // the first one.
    EXPECT_EQ(lines.back(), "");
}

// Writing a list first removes the entries the old Count covered, then adds the new ones at the
// end, while Count and unrelated keys keep their places. Without an old Count nothing is removed:
// key 1 is replaced where it stands, key 2 survives, and Count is added last.
TEST(BigIni, NumberedListWrite) {
    using Lines = std::vector<std::string>;
    // In the row with the huge count, 1 and 7 lie within 1 to 2000000000 and go. "-1" is out of
    // range and "01" is not the way the unit spells 1, so both stay.
    const std::vector<WriteCase> cases = {
        {"new list", "",
         [](auto& i) {
             i.WriteNumberedList("Log", Lines{"p", "q"});
         },
         "[Log]\nCount=2\n1=p\n2=q\n\n"},
        {"empty list is Count=0 alone", "", [](auto& i) { i.WriteNumberedList("Log", {}); },
         "[Log]\nCount=0\n\n"},
        {"count in place, old keys removed, new keys at the end",
         "[Log]\nCount=3\n1=a\nother=z\n2=b\n3=c\n",
         [](auto& i) { i.WriteNumberedList("log", Lines{"x"}); },
         "[Log]\nCount=1\nother=z\n1=x\n\n"},
        {"no old count: keys stay until written", "[Log]\n1=a\n2=b\n",
         [](auto& i) { i.WriteNumberedList("Log", Lines{"x"}); }, "[Log]\n1=x\n2=b\nCount=1\n\n"},
        {"huge old count", "[Log]\nCount=2000000000\n1=a\n7=g\n-1=n\n01=z\n",
         [](auto& i) { i.WriteNumberedList("Log", Lines{"x"}); },
         "[Log]\nCount=1\n-1=n\n01=z\n1=x\n\n"},
    };
    for (const WriteCase& c : cases) {
        TempFolder dir;
        const std::string path = dir.File("f.ini", c.File);
        {
            TBigIniFile ini(path);
            c.Change(ini);
            // Called directly so that a failure can be reported with its reason, which the
            // destructor has no way to return.
            EXPECT_TRUE(ini.UpdateFile()) << c.Name << ": " << ini.Error();
        }
        EXPECT_EQ(ReadBytes(path), c.Expected) << c.Name;
    }
}

TEST(BigIni, WritesBackOnlyOnChange) {
    // A file in a form the unit would not write (CRLF, a comment) shows
    // whether it was rewritten.
    const std::string original = "; mine\r\n[Log]\r\nCount=2\r\n1=a\r\n2=b\r\n[X]\r\nn=0x10\r\n";
    struct Case {
        const char* Name;
        std::function<void(TBigIniFile&)> Change;
        bool Rewritten;
    };
    // The spelling of a key is part of what is stored, so "COUNT" for "Count" is a change even
    // with an equal value. The spelling of a section is not, so writing through "log" leaves the
    // file alone.
    const std::vector<Case> cases = {
        {"nothing written", [](auto&) {}, false},
        {"the same value written", [](auto& i) { i.WriteString("log", "1", "a"); }, false},
        {"the same list written",
         [](auto& i) {
             i.WriteNumberedList("Log", {"a", "b"});
         },
         false},
        {"a value changed", [](auto& i) { i.WriteString("Log", "1", "c"); }, true},
        {"a key's case changed", [](auto& i) { i.WriteString("Log", "COUNT", "2"); }, true},
        {"a key deleted", [](auto& i) { i.DeleteKey("X", "n"); }, true},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        const std::string path = dir.File("f.ini", original);
        {
            TBigIniFile ini(path);
            c.Change(ini);
            // Having nothing to write counts as success. The file is compared after the scope
            // ends, so a needless rewrite by the destructor would be caught as well.
            EXPECT_TRUE(ini.UpdateFile()) << c.Name;
        }
        EXPECT_EQ(ReadBytes(path) != original, c.Rewritten) << c.Name;
    }
    // A missing file that is only read is not made.
    TempFolder dir;
    const std::string path = dir.Path("missing.ini");
    {
        TBigIniFile ini(path);
        // A file that does not exist is an empty INI, not an error.
        EXPECT_FALSE(ini.ReadFailed());
        EXPECT_EQ(ini.ReadString("A", "k", "d"), "d");
        EXPECT_TRUE(ini.UpdateFile());
    }
    EXPECT_FALSE(Exists(path));
}

TEST(BigIni, FileNameCutTo255Bytes) {
    TempFolder dir;
    const std::string folder = dir.Path("");
    // A name whose 255-byte cut falls inside an "é".
    const std::string fill = Repeat('n', 254 - folder.size());
    TBigIniFile ini(folder + fill + E + "tail.ini");
    EXPECT_EQ(ini.FileName(), folder + fill);
    ini.WriteString("A", "k", "v");
    ASSERT_TRUE(ini.UpdateFile()) << ini.Error();
    // The shortened name is the one really used on disk, not just the one reported.
    EXPECT_EQ(ReadBytes(folder + fill), "[A]\nk=v\n\n");
}

TEST(BigIni, RefusesLargeFilesAndNeverWritesOverThem) {
    TempFolder dir;
    // One byte over the limit, the smallest size that must be refused.
    const std::string big(size_t(TBigIniFile::MaxFileSize) + 1, 'a');
    const std::string path = dir.File("big.ini", big);
    TBigIniFile ini(path);
    EXPECT_TRUE(ini.ReadFailed());
    EXPECT_TRUE(ini.TooLarge());
    EXPECT_NE(ini.Error().find("larger than 16 MB"), std::string::npos) << ini.Error();
    // The change gives the write-back something to do; it must still refuse, since the content
    // that could not be loaded would be lost.
    ini.WriteString("A", "k", "v");
    EXPECT_FALSE(ini.UpdateFile());
    EXPECT_EQ(ReadBytes(path).size(), big.size());
}

// A failed write-back is reported with the file's name and the system's
// reason, and the old file keeps every byte.
TEST(BigIni, FailedWriteLeavesTheOldFile) {
    const std::string old = "[A]\r\na=1\r\n";
    struct Case {
        const char* Name;
        // Prepares the failure on the unit; returns the undo.
        std::function<std::function<void()>(TBigIniFile&)> Break;
        // Part of the system's own text for the error, which Error() must carry along with the
        // path.
        const char* Reason;
    };
    const std::vector<Case> cases = {
        {"write interrupted half-way",
         [](TBigIniFile& ini) {
             // HalfWriter writes less than it is asked to, so the write-back meets a short write
             // without a full disk.
             ini.Writer = HalfWriter;
             return std::function<void()>([] {});
         },
         "No space left on device"},
        {"file size limit of the process",
         [](TBigIniFile&) {
             // The system refuses writes beyond 16 bytes, as a full disk would.
             rlimit saved{};
             getrlimit(RLIMIT_FSIZE, &saved);
             rlimit small = saved;
             // Only the soft limit is lowered. The hard limit stays, which lets the undo raise the
             // soft one again without special rights.
             small.rlim_cur = 16;
             setrlimit(RLIMIT_FSIZE, &small);
             // By default SIGXFSZ ends the process. When it is ignored, the write beyond the limit
             // fails with an error the unit can report.
             auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
             // The lambda holds copies because these locals are gone by the time the undo runs.
             return std::function<void()>([saved, oldHandler] {
                 setrlimit(RLIMIT_FSIZE, &saved);
                 std::signal(SIGXFSZ, oldHandler);
             });
         },
         "File too large"},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        const std::string path = dir.File("game.ini", old);
        TBigIniFile ini(path);
        // The new text is 6 + 200 + 2 = 208 bytes, well beyond the 16-byte limit, while the old
        // file has 10.
        ini.WriteString("A", "a", Repeat('z', 200));
        const std::function<void()> undo = c.Break(ini);
        const bool written = ini.UpdateFile();
        // The undo comes before the checks because the size limit holds for the whole process,
        // test output sent to a file included. That is why the result is kept in a variable first.
        undo();
        EXPECT_FALSE(written) << c.Name;
        EXPECT_NE(ini.Error().find(path), std::string::npos) << ini.Error();
        EXPECT_NE(ini.Error().find(c.Reason), std::string::npos) << ini.Error();
        EXPECT_EQ(ReadBytes(path), old) << c.Name;
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"game.ini"}) << c.Name; // no leftovers
        // Once the trouble is gone, the next write-back succeeds.
        ini.Writer = FullWriter;
        // The change was made before the failure and is not repeated, so a failed write-back must
        // keep it pending.
        EXPECT_TRUE(ini.UpdateFile()) << c.Name << ": " << ini.Error();
        EXPECT_EQ(ReadBytes(path), "[A]\na=" + Repeat('z', 200) + "\n\n") << c.Name;
    }
}

// The same interruption, written straight over the file as a plain rewrite
// would do it, loses the old file: the case the temporary file guards against.
TEST(BigIni, InterruptedInPlaceWriteWouldLoseTheFile) {
    TempFolder dir;
    const std::string old = "[A]\na=" + Repeat('o', 100) + "\n\n";
    const std::string path = dir.File("game.ini", old);
    const std::string text = "[A]\na=" + Repeat('z', 200) + "\n\n";
    // Opening with "wb" empties the file at once, so the old content is gone before a byte is
    // written.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    EXPECT_LT(HalfWriter(text.data(), text.size(), f), text.size());
    // Closing flushes the buffered bytes, so the reads below see what really reached the file.
    std::fclose(f);
    EXPECT_NE(ReadBytes(path), old);
    EXPECT_NE(ReadBytes(path), text);
}

TEST(BigIni, WriteIntoAFolderThatCannotExist) {
    TempFolder dir;
    // A regular file used as a folder fails for any user, root included, which a folder without
    // write permission would not.
    const std::string blocker = dir.File("blocker", "a regular file");
    const std::string path = blocker + "/game.ini";
    TBigIniFile ini(path);
    EXPECT_FALSE(ini.ReadFailed()) << ini.Error(); // reads as empty
    ini.WriteString("A", "k", "v");
    EXPECT_FALSE(ini.UpdateFile());
    EXPECT_EQ(ini.Error(), "Cannot write \"" + path + "\": Not a directory");
    EXPECT_EQ(ReadBytes(blocker), "a regular file");
}

// A FIFO (or a device) in the file's place is refused at once: reading it
// would wait for a writer for good.
TEST(BigIni, AFifoIsRefusedWithoutWaiting) {
    TempFolder dir;
    const std::string path = dir.Path("varnock.cfg");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // The unit runs on a second thread so that this one can give up waiting and fail the test
    // instead of hanging.
    auto opened = std::async(std::launch::async, [&] {
        TBigIniFile ini(path);
        ini.WriteString("Options", "Skin", "x");
        return std::make_tuple(ini.ReadFailed(), ini.Error(), ini.UpdateFile());
    });
    // The destructor of a future from std::async waits for its thread, so leaving the test with
    // the reader still blocked would hang after all.
    if (opened.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // Let the blocked reader go before failing.
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
        FAIL() << "reading a FIFO blocked";
    }
    const auto [failed, error, written] = opened.get();
    EXPECT_TRUE(failed);
    EXPECT_EQ(error, "Cannot read \"" + path + "\": it is not a regular file");
    EXPECT_FALSE(written);
    // A write-back that put a new file in this place would have turned the FIFO into a regular
    // file.
    EXPECT_TRUE(std::filesystem::is_fifo(path));
    // /dev/zero never ends and /dev/null reads as empty, so neither would fail by being read; they
    // must be refused for not being regular files.
    for (const char* device : {"/dev/zero", "/dev/null"}) {
        TBigIniFile ini(device);
        EXPECT_TRUE(ini.ReadFailed()) << device;
    }
}

TEST(BigIni, UnreadableFileIsReportedAndKept) {
    TempFolder dir;
    const std::string folder = dir.Path("sub");
    MakeFolder(folder);
    TBigIniFile ini(folder);
    EXPECT_TRUE(ini.ReadFailed());
    // ReadFailed() covers any cause, while TooLarge() is kept for the size limit, so a caller can
    // tell the two apart.
    EXPECT_FALSE(ini.TooLarge());
    EXPECT_NE(ini.Error().find("Is a directory"), std::string::npos) << ini.Error();
    ini.WriteString("A", "k", "v");
    // As with a file that is too large, a failed read blocks the write-back even though there is a
    // change to write.
    EXPECT_FALSE(ini.UpdateFile());
}

} // namespace
