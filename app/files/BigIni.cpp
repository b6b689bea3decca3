/*
 * Holds an INI file in memory: the text of names and lines lies in one arena, and sections and
 * entries refer to it by offset. Two hash tables find a section, then a key within it, ignoring
 * ASCII case. The constructor reads and parses the file; writes store a new line and set
 * FModified; UpdateFile, which the destructor also calls, rebuilds the text and saves it if it
 * changed. Entries of a section are chained by index in the order they were added, which is the
 * order they are saved in. A failed read blocks saving for the life of the object.
 */
#include "BigIni.h"

#include "FileRead.h"
#include "FileSave.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Folds ASCII letters only, whatever the locale, so the bytes of other UTF-8 characters pass
// unchanged. SameName and HashName must fold alike, or equal names would hash to different slots.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// An FNV-1a step for each lower-cased byte. The starting value h comes from the caller, which lets
// KeyHash mix in the section.
size_t HashName(std::string_view s, size_t h) {
    for (char c : s)
        h = (h ^ static_cast<unsigned char>(Lower(c))) * 1099511628211ull;
    return h;
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The message spells out the limit, so a change of MaxFileSize needs a change here too.
TError TooLargeError(const std::string& fileName) {
    return TError(VK_TRANSLATE_NOOP("ErrorText", "\"%1\" is larger than 16 MB"),
                  {TError::Words(fileName)});
}

// A section name as stored: the header line "[name]" stays within MaxLine.
std::string_view SectionName(std::string_view name) {
    return TBigIniFile::CutUtf8(name, TBigIniFile::MaxLine - 2);
}

// A key as stored: its line keeps room for the "=".
std::string_view KeyName(std::string_view key) {
    return TBigIniFile::CutUtf8(key, TBigIniFile::MaxLine - 1);
}

// The decimal key of a numbered list's line number, or 0 for another key.
long long ListNumber(std::string_view key) {
    // Eighteen digits cannot overflow a long long. A leading zero is refused because
    // WriteNumberedList never writes one: "12" gives 1 * 10 + 2 = 12, while "012" and "1a" give 0.
    if (key.empty() || key.size() > 18 || key[0] < '1' || key[0] > '9') return 0;
    long long n = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The length of the well-formed UTF-8 character at s[i], or 0.
size_t Utf8Length(std::string_view s, size_t i) {
    // Positions past the end read as 0, which is no continuation byte, so a character cut off by
    // the end of the text gets length 0.
    const auto at = [&](size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    const auto cont = [&](size_t k, unsigned low = 0x80, unsigned high = 0xBF) {
        return at(k) >= low && at(k) <= high;
    };
    const unsigned c = at(i);
    if (i >= s.size()) return 0;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return cont(i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        // The narrower range of the second byte shuts out overlong forms (after E0) and surrogates
        // (after ED).
        const unsigned low = c == 0xE0 ? 0xA0 : 0x80, high = c == 0xED ? 0x9F : 0xBF;
        return cont(i + 1, low, high) && cont(i + 2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const unsigned low = c == 0xF0 ? 0x90 : 0x80, high = c == 0xF4 ? 0x8F : 0xBF;
        return cont(i + 1, low, high) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    }
    return 0;
}

} // namespace

// Walks both texts in step and tells whether `text` is `bytes` with its malformed parts replaced
// by U+FFFD. The bytes 61 FF FE match "a" followed by one or two U+FFFD, but not by none or three.
// Well-formed bytes give false even for an equal text, since nothing was lost.
bool TBigIniFile::IsLossyDecoding(std::string_view bytes, std::string_view text) {
    constexpr std::string_view Replacement = "\xEF\xBF\xBD"; // U+FFFD
    bool lossy = false;
    size_t i = 0, j = 0;
    while (i < bytes.size()) {
        if (const size_t n = Utf8Length(bytes, i); n > 0) {
            // j advances only over bytes that were matched, so it cannot pass the end of `text`,
            // where substr would throw.
            if (text.substr(j, n) != bytes.substr(i, n)) return false;
            i += n;
            j += n;
            continue;
        }
        // A run of bytes that start no character: one U+FFFD for each at
        // most, one for all of them at least, as decoders differ.
        size_t run = 0;
        while (i < bytes.size() && Utf8Length(bytes, i) == 0) {
            ++i;
            ++run;
        }
        size_t marks = 0;
        while (marks < run && text.substr(j, Replacement.size()) == Replacement) {
            j += Replacement.size();
            ++marks;
        }
        if (marks == 0) return false;
        lossy = true;
    }
    return lossy && j == text.size();
}

// Looks at s[n], the first byte left out: while it continues a character, the cut moves back. For
// the bytes 61 C3 A9 and max 2, s[2] is a continuation byte, so n becomes 1 and only 61 is kept.
std::string_view TBigIniFile::CutUtf8(std::string_view s, size_t max) {
    if (s.size() <= max) return s;
    // A UTF-8 character is at most four bytes: back off over at most three
    // continuation bytes to the character's first byte.
    size_t n = max;
    while (n > 0 && max - n < 3 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        --n;
    if ((static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) n = max; // not UTF-8: cut as bytes
    return s.substr(0, n);
}

// Takes a decimal or 0x number with an optional sign and blanks around it: " -0x10 " gives -16.
// `value` is set only on success.
bool TBigIniFile::ParseInteger(std::string_view text, int& value) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return false;
    long long magnitude = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    // from_chars accepts a minus sign itself, so "+-5" arrives here as -5 and is refused by the
    // sign test. Trailing characters, as in "5x", are refused as well.
    if (ec != std::errc() || end != text.data() + text.size() || magnitude < 0) return false;
    const long long v = negative ? -magnitude : magnitude;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

// A read that fails is recorded, not thrown: whoever creates the object must ask ReadFailed. A
// name longer than MaxLine is cut, so its length has to be checked beforehand.
TBigIniFile::TBigIniFile(std::string fileName)
    : Writer([](const char* data, size_t size, std::FILE* file) {
          return std::fwrite(data, 1, size, file);
      }),
      FFileName(CutUtf8(fileName, MaxLine)) {
    Read();
}

// The result of this last save is dropped. A caller that must know whether it worked calls
// UpdateFile itself first.
TBigIniFile::~TBigIniFile() {
    if (FModified) UpdateFile();
}

bool TBigIniFile::Fail(TError error) {
    FError = std::move(error);
    return false;
}

void TBigIniFile::Read() {
    std::error_code ec;
    const fs::file_status status = fs::status(FFileName, ec);
    // An absent file is an empty one, not a failure, so UpdateFile may create it. This is tested
    // before ec, which may be set for an absent file too.
    if (status.type() == fs::file_type::not_found) return;
    if (ec || status.type() == fs::file_type::directory) {
        FReadFailed = true;
        Fail(CannotRead(FFileName, ec ? TError::Words(ec.message()) : SystemWords(EISDIR)));
        return;
    }
    // A FIFO or a device would block the read for good, or never end.
    if (status.type() != fs::file_type::regular) {
        FReadFailed = true;
        Fail(CannotRead(FFileName,
                        TError(VK_TRANSLATE_NOOP("ErrorText", "it is not a regular file"))));
        return;
    }
    const std::uintmax_t size = fs::file_size(FFileName, ec);
    if (!ec && size > MaxFileSize) {
        FReadFailed = FTooLarge = true;
        Fail(TooLargeError(FFileName));
        return;
    }
    std::ifstream in(FFileName, std::ios::binary);
    if (!in) {
        FReadFailed = true;
        Fail(CannotRead(FFileName, SystemWords(errno)));
        return;
    }
    // Read at most one byte past the limit: a file that grew meanwhile, or one
    // whose size the system does not tell, is held to it as well.
    std::string text(ec ? MaxFileSize + 1 : size_t(size) + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    // The buffer is longer than the expected size, so an ordinary read stops at the end of the
    // file with eof and fail set. Only bad is taken as an error.
    if (in.bad()) {
        FReadFailed = true;
        Fail(CannotRead(FFileName, SystemWords(errno)));
        return;
    }
    text.resize(size_t(in.gcount()));
    if (text.size() > MaxFileSize) {
        FReadFailed = FTooLarge = true;
        Fail(TooLargeError(FFileName));
        return;
    }
    Parse(text);
    // The rebuilt text, not the file's own bytes, is the base for UpdateFile's comparison. Line
    // ends or skipped lines that differ from it therefore do not count as a change.
    FFileText = Text();
}

void TBigIniFile::Parse(std::string_view text) {
    // With the byte order mark left in, a header on the first line would not start with "[" and
    // would be missed.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // The section is made when its first entry comes, so headers without
    // entries cost nothing.
    bool inSection = false;
    std::string_view sectionName;
    long section = -1;
    while (!text.empty()) {
        // A line ends at LF, CRLF or a lone CR (files from old Macs).
        const size_t eol = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, eol);
        size_t next = eol == std::string_view::npos ? text.size() : eol + 1;
        if (eol != std::string_view::npos && text[eol] == '\r' && next < text.size() &&
            text[next] == '\n')
            ++next;
        text.remove_prefix(next);
        line = CutUtf8(line, MaxLine);

        const std::string_view trimmed = TrimBlanks(line);
        if (!trimmed.empty() && trimmed[0] == '[') {
            const std::string_view name = trimmed.substr(1);
            inSection = true;
            sectionName = TrimBlanks(name.substr(0, name.find(']')));
            section = -1;
            continue;
        }
        const size_t eq = line.find('=');
        if (!inSection || eq == std::string_view::npos) continue;
        if (section < 0) {
            // A header that repeats an earlier name continues that section, so its entries join
            // the earlier ones.
            section = FindSection(sectionName);
            if (section < 0) section = AddSection(sectionName);
        }
        const std::string_view key = TrimBlanks(line.substr(0, eq));
        const auto s = static_cast<uint32_t>(section);
        if (FindKey(s, key) >= 0) continue; // the first line counts
        // Only the key is trimmed, and the first "=" splits the line: " a = b=c" gives the key "a"
        // and the value " b=c".
        AddEntry(s, key, line.substr(eq + 1));
    }
}

// Appends to FArena, which may move it, so views taken from it earlier are stale afterwards.
// `text` must not point into FArena, since packing replaces it, and must already be cut, since its
// length is kept in 16 bits.
TBigIniFile::TText TBigIniFile::Store(std::string_view text) {
    // Rewritten lines leave their old text behind: a file object that has
    // written gigabytes packs its arena before it would overflow the offsets.
    if (FArena.size() + text.size() > UINT32_MAX) {
        std::string packed;
        for (TSection& sec : FSections) {
            const std::string_view name = View(sec.Name);
            sec.Name.Offset = uint32_t(packed.size());
            packed.append(name);
        }
        for (TEntry& e : FEntries) {
            // A removed entry loses its text but keeps its index, because the Next links and hash
            // slots refer to entries by index.
            const std::string_view line = e.Live ? View(e.Line) : std::string_view();
            e.Line = TText{uint32_t(packed.size()), uint16_t(line.size())};
            packed.append(line);
        }
        FArena = std::move(packed);
    }
    const TText t{uint32_t(FArena.size()), uint16_t(text.size())};
    FArena.append(text);
    return t;
}

size_t TBigIniFile::SectionHash(std::string_view name) {
    return HashName(name, 14695981039346656037ull);
}

// One table serves the keys of every section, so the section's index is mixed into the starting
// value to spread equal keys apart.
size_t TBigIniFile::KeyHash(uint32_t section, std::string_view key) {
    return HashName(key, 14695981039346656037ull ^ (size_t(section) * 0x9E3779B97F4A7C15ull));
}

// Adds an index to an open-addressing table without looking for duplicates. A slot holds index +
// 1, with 0 for empty. At most half the slots are used, so a probe always reaches an empty one and
// ends. liveHash tells whether an index is still live and gives its hash.
template <class LiveHash>
void TBigIniFile::Insert(TSlots& table, uint32_t index, size_t hash, LiveHash liveHash) {
    if ((table.Used + 1) * 2 > table.Slots.size()) {
        // Grow, and leave the removed entries behind.
        std::vector<uint32_t> old = std::move(table.Slots);
        size_t live = 0;
        size_t h = 0;
        for (const uint32_t slot : old)
            live += slot != 0 && liveHash(slot - 1, h);
        // Sizes are powers of two so that a mask can replace the modulo. With 16 slots and 8 used,
        // a ninth needs room: 8 live entries give (8 + 1) * 4 = 36, hence 64 slots, but 2 live
        // ones give 12 and the size stays 16.
        size_t size = 16;
        while (size < (live + 1) * 4)
            size *= 2;
        table.Slots.assign(size, 0);
        table.Used = 0;
        for (const uint32_t slot : old) {
            if (slot == 0 || !liveHash(slot - 1, h)) continue;
            size_t i = h & (size - 1);
            while (table.Slots[i] != 0)
                i = (i + 1) & (size - 1);
            table.Slots[i] = slot;
            ++table.Used;
        }
    }
    const size_t mask = table.Slots.size() - 1;
    size_t i = hash & mask;
    while (table.Slots[i] != 0)
        i = (i + 1) & mask;
    table.Slots[i] = index + 1;
    ++table.Used;
}

long TBigIniFile::FindSection(std::string_view section) const {
    // Cut just as AddSection cuts it, so an overlong name still finds its section.
    section = SectionName(section);
    const std::vector<uint32_t>& slots = FSectionSlots.Slots;
    if (slots.empty()) return -1;
    const size_t mask = slots.size() - 1;
    for (size_t i = SectionHash(section) & mask; slots[i] != 0; i = (i + 1) & mask)
        if (SameName(View(FSections[slots[i] - 1].Name), section)) return long(slots[i] - 1);
    return -1;
}

long TBigIniFile::FindKey(uint32_t section, std::string_view key) const {
    key = KeyName(key);
    const std::vector<uint32_t>& slots = FKeySlots.Slots;
    if (slots.empty()) return -1;
    const size_t mask = slots.size() - 1;
    for (size_t i = KeyHash(section, key) & mask; slots[i] != 0; i = (i + 1) & mask) {
        const TEntry& e = FEntries[slots[i] - 1];
        // A removed entry is stepped over instead of ending the search, as the wanted key may lie
        // further along. Live is tested first because packing drops a removed entry's text.
        if (e.Live && e.Section == section && SameName(Key(e), key)) return long(slots[i] - 1);
    }
    return -1;
}

long TBigIniFile::FindEntry(std::string_view section, std::string_view key) const {
    const long s = FindSection(section);
    return s < 0 ? -1 : FindKey(uint32_t(s), key);
}

uint32_t TBigIniFile::AddSection(std::string_view name) {
    const auto index = static_cast<uint32_t>(FSections.size());
    name = SectionName(name);
    FSections.push_back(TSection{Store(name)});
    // Sections are never removed: every slot is live.
    Insert(FSectionSlots, index, SectionHash(name), [this](uint32_t i, size_t& hash) {
        hash = SectionHash(View(FSections[i].Name));
        return true;
    });
    return index;
}

// Builds "key=value" within MaxLine bytes and reports where the key ends. The key is cut first, so
// the "=" always fits; the value takes the rest. The key "Name" with a value of "a", LF, "b" gives
// "Name=a" and length 4.
std::string TBigIniFile::MakeLine(std::string_view key, std::string_view value,
                                  uint16_t& keyLength) {
    key = KeyName(key);
    keyLength = static_cast<uint16_t>(key.size());
    // A value is one line: a CR or LF in it would read back as a line end.
    value = value.substr(0, value.find_first_of("\r\n"));
    std::string line;
    line.reserve(key.size() + 1 + value.size());
    line.append(key).append(1, '=').append(value);
    line.resize(CutUtf8(line, MaxLine).size());
    return line;
}

// Appends the entry to its section's chain. The caller must have found no such key, as duplicates
// are not checked. FModified is left alone because Parse also comes through here; WriteString sets
// it.
void TBigIniFile::AddEntry(uint32_t section, std::string_view key, std::string_view value) {
    TEntry e;
    e.Line = Store(MakeLine(key, value, e.KeyLength));
    e.Section = section;
    const auto index = static_cast<uint32_t>(FEntries.size());
    FEntries.push_back(e);
    TSection& s = FSections[section];
    if (s.Last == NoEntry)
        s.First = index;
    else
        FEntries[s.Last].Next = index;
    s.Last = index;
    ++s.LiveCount;
    Insert(FKeySlots, index, KeyHash(section, Key(FEntries[index])),
           [this](uint32_t i, size_t& hash) {
               const TEntry& x = FEntries[i];
               if (x.Live) hash = KeyHash(x.Section, Key(x));
               return x.Live;
           });
}

// Only marks the entry: it stays in the chain and in its hash slot until the table is rebuilt, so
// a loop over the chain may remove as it goes. A key written again later becomes a new entry at
// the section's end.
void TBigIniFile::RemoveEntry(uint32_t entry) {
    TEntry& e = FEntries[entry];
    e.Live = false;
    --FSections[e.Section].LiveCount;
    FModified = true;
}

std::string TBigIniFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view def) const {
    const long e = FindEntry(section, key);
    return std::string(e < 0 ? def : Value(FEntries[size_t(e)]));
}

void TBigIniFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
    long s = FindSection(section);
    if (s < 0) s = AddSection(section);
    const auto si = static_cast<uint32_t>(s);
    const long found = FindKey(si, key);
    if (found < 0) {
        AddEntry(si, key, value);
        FModified = true;
        return;
    }
    TEntry& e = FEntries[size_t(found)];
    // A caller that decoded the stored bytes as UTF-8 hands back U+FFFD for
    // the bytes that were not: that is the same value, and its bytes stay.
    const std::string_view stored = Value(e);
    if (IsLossyDecoding(stored, value)) value = stored;
    uint16_t keyLength = 0;
    // `value` may now be a view into FArena, so the line is built as a separate string before
    // Store can move the arena.
    const std::string line = MakeLine(key, value, keyLength);
    if (line == View(e.Line)) return;
    // The key's hash ignores case, so the entry keeps its slot.
    e.Line = Store(line);
    e.KeyLength = keyLength;
    FModified = true;
}

int TBigIniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
    const long e = FindEntry(section, key);
    int value = def;
    if (e < 0 || !ParseInteger(Value(FEntries[size_t(e)]), value)) return def;
    return value;
}

void TBigIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, std::to_string(value));
}

// Any non-zero number is true. A word such as "true" is no integer and gives the default.
bool TBigIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TBigIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

// A section whose keys were all removed counts as absent, just as Text leaves it out.
bool TBigIniFile::SectionExists(std::string_view section) const {
    const long s = FindSection(section);
    return s >= 0 && FSections[size_t(s)].LiveCount > 0;
}

bool TBigIniFile::ValueExists(std::string_view section, std::string_view key) const {
    return FindEntry(section, key) >= 0;
}

void TBigIniFile::DeleteKey(std::string_view section, std::string_view key) {
    const long e = FindEntry(section, key);
    if (e >= 0) RemoveEntry(uint32_t(e));
}

// Count comes from the file, so it is clamped before it sets the amount of memory. A missing
// number gives an empty line and the others keep their places: Count=3 without key 2 gives three
// lines, the second empty.
std::vector<std::string> TBigIniFile::ReadNumberedList(std::string_view section) const {
    const int count = std::clamp(ReadInteger(section, "Count", 0), 0, MaxListCount);
    std::vector<std::string> lines;
    lines.reserve(size_t(count));
    for (int i = 1; i <= count; ++i)
        lines.push_back(ReadString(section, std::to_string(i), ""));
    return lines;
}

// Replaces the list and leaves other keys alone. With an old count of 3 and two new lines, keys 1
// to 3 are removed and 1 and 2 are added at the section's end, while a key 7 stays. Writing Count
// first also creates the section, so the FindSection below cannot fail.
void TBigIniFile::WriteNumberedList(std::string_view section,
                                    const std::vector<std::string>& lines) {
    // The old count, then the new count in its place.
    const long long oldCount = ReadInteger(section, "Count", 0);
    WriteInteger(section, "Count", int(std::min<size_t>(lines.size(), INT32_MAX)));
    // Remove the keys 1 .. old count. The section's keys are scanned rather
    // than the numbers counted, so a huge old count costs nothing.
    const long s = FindSection(section);
    for (uint32_t e = FSections[size_t(s)].First; e != NoEntry; e = FEntries[e].Next) {
        if (!FEntries[e].Live) continue;
        const long long n = ListNumber(Key(FEntries[e]));
        if (n >= 1 && n <= oldCount) RemoveEntry(e);
    }
    // Then the keys 1 .. new count.
    for (size_t i = 0; i < lines.size(); ++i)
        WriteString(section, std::to_string(i + 1), lines[i]);
}

std::string TBigIniFile::Text() const {
    std::string text;
    for (const TSection& s : FSections) {
        if (s.LiveCount == 0) continue;
        text.append(1, '[').append(View(s.Name)).append("]\n");
        for (uint32_t e = s.First; e != NoEntry; e = FEntries[e].Next)
            if (FEntries[e].Live) text.append(View(FEntries[e].Line)).append(1, '\n');
        text.append(1, '\n');
    }
    return text;
}

bool TBigIniFile::UpdateFile() {
    if (FReadFailed) return false; // never write over a file that was not read
    if (!FModified) return true;
    std::string text = Text();
    // Changes can cancel out, for example when WriteNumberedList removes and adds the same lines;
    // the file is then not touched.
    if (text == FFileText) {
        FModified = false;
        return true;
    }
    TError error;
    // On failure FModified stays set and FFileText keeps the last known text, so a later call
    // tries again.
    if (!SaveFileWhole(FFileName, text, error, Writer)) return Fail(std::move(error));
    FFileText = std::move(text);
    FModified = false;
    FError = TError();
    return true;
}
