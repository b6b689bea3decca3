#pragma once
// TBigIniFile: the program's INI unit, behind the game, configuration and
// skin files. Standard library only, so it builds and fuzzes without Qt.
//
// The file is read whole when the object is made and written whole when it is
// written back. Its rules:
// - "[name]" starts a section; the "key=value" lines after it are its
//   entries. Other lines (blank lines, text before the first section, lines
//   without "=") are not kept. A section met twice is one section; a key met
//   twice in a section counts with its first line only.
// - Section and key names match without regard to (ASCII) case. A section
//   keeps the case it was first written with; a key line takes the key name of
//   the latest write.
// - A value is everything after the first "=", unchanged (no trimming, no
//   quotes, no comments).
// - Written: each section with entries as its header, its entries in stored
//   order, one empty line. A section without entries is not written.
// - Every line read or written, and the file name, is at most MaxLine bytes;
//   longer ones are cut, never inside a UTF-8 character.
// - LF or CRLF ends a line on read (a leading UTF-8 byte-order mark is
//   skipped); LF is written, and the text is kept as the bytes it was given.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TBigIniFile {
public:
    // Longest line (and file name) in bytes.
    static constexpr size_t MaxLine = 255;
    // Larger files are refused: they are nobody's INI file.
    static constexpr std::uintmax_t MaxFileSize = 16u * 1024u * 1024u;
    // A numbered list's "Count" is read within 0 .. MaxListCount.
    static constexpr int MaxListCount = 100000;

    // Reads the whole file (its name cut to MaxLine bytes). A missing file
    // reads as empty; a file that cannot be read or is larger than MaxFileSize
    // reads as empty too and sets Error (see ReadFailed).
    explicit TBigIniFile(std::string fileName);
    // Writes back when a value changed; a failure is ignored (use UpdateFile
    // to hear of it).
    ~TBigIniFile();
    TBigIniFile(const TBigIniFile&) = delete;
    TBigIniFile& operator=(const TBigIniFile&) = delete;

    // The file name in use (after the cut).
    const std::string& FileName() const { return FFileName; }
    // The file existed but could not be read, or was too large.
    bool ReadFailed() const { return FReadFailed; }
    // What went wrong last, with the system's reason; empty when nothing did.
    const std::string& Error() const { return FError; }
    // A value changed since the file was read or last written.
    bool Modified() const { return FModified; }

    // The value of a key, or `def` when the key is missing.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view def) const;
    // Sets a key: its line is replaced in place, or added at the end of its
    // section (the section at the end of the file). The line is cut to MaxLine.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    // A decimal or "0x" hexadecimal integer (blanks around it allowed); `def`
    // for a missing key, a value that is not a number or one out of range.
    int ReadInteger(std::string_view section, std::string_view key, int def) const;
    // Writes the integer in decimal.
    void WriteInteger(std::string_view section, std::string_view key, int value);
    // ReadInteger(default 0 or 1) != 0.
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;
    // Writes "1" or "0".
    void WriteBool(std::string_view section, std::string_view key, bool value);
    // The section has at least one entry.
    bool SectionExists(std::string_view section) const;
    // The key is present in the section.
    bool ValueExists(std::string_view section, std::string_view key) const;
    // Removes the key's line; nothing when it is missing.
    void DeleteKey(std::string_view section, std::string_view key);

    // A numbered list: "Count" (clamped to 0 .. MaxListCount), then the keys
    // "1" .. "Count" in order, "" for a missing one.
    std::vector<std::string> ReadNumberedList(std::string_view section) const;
    // Writes a numbered list: reads the old "Count", writes the new one (in
    // place when present), removes the keys "1" .. old count, then writes the
    // keys "1" .. new count, which land at the end of the section.
    void WriteNumberedList(std::string_view section, const std::vector<std::string>& lines);

    // Writes the file back if a value changed and the text differs from the
    // file's. The text goes to a temporary file in the same folder, is flushed,
    // and then replaces the file by rename, so a failure at any point leaves the
    // old file as it was. False, with Error set, on failure; a file that could
    // not be read is never written over.
    bool UpdateFile();

    // The whole file as it would be written.
    std::string Text() const;

    // The write of the new text into the temporary file; returns the bytes
    // written. Replaceable so tests can make a write fail part-way.
    std::function<size_t(const char* data, size_t size, std::FILE* file)> Writer;

    // Cuts `s` to at most `max` bytes, backing off to the start of a UTF-8
    // character the cut would split.
    static std::string_view CutUtf8(std::string_view s, size_t max);
    // A decimal or "0x" hexadecimal int, as ReadInteger takes it.
    static bool ParseInteger(std::string_view text, int& value);

private:
    struct TEntry {
        std::string Line; // "key=value"
        uint16_t KeyLength = 0;
        bool Live = true;
        std::string_view Key() const { return std::string_view(Line).substr(0, KeyLength); }
        std::string_view Value() const { return std::string_view(Line).substr(KeyLength + 1u); }
    };
    struct TSection {
        std::string Name;
        std::vector<uint32_t> Entries; // in stored order, removed ones included
        uint32_t LiveCount = 0;
    };
    // A key within a section, for the index.
    struct TKeyRef {
        uint32_t Section;
        std::string_view Key;
    };
    struct TKeyHash {
        size_t operator()(const TKeyRef& k) const;
    };
    struct TKeyEqual {
        bool operator()(const TKeyRef& a, const TKeyRef& b) const;
    };
    struct TNameHash {
        size_t operator()(std::string_view s) const;
    };
    struct TNameEqual {
        bool operator()(std::string_view a, std::string_view b) const;
    };

    void Read();
    void Parse(std::string_view text);
    // Section index, or -1.
    int FindSection(std::string_view section) const;
    // Entry index, or -1.
    long FindEntry(std::string_view section, std::string_view key) const;
    uint32_t AddSection(std::string_view name);
    void AddEntry(uint32_t section, std::string_view key, std::string_view value);
    void RemoveEntry(uint32_t section, uint32_t entry);
    // The line of a key and value, cut to MaxLine; keyLength receives the key's part.
    static std::string MakeLine(std::string_view key, std::string_view value, uint16_t& keyLength);
    bool Fail(std::string message);

    std::string FFileName;
    std::string FError;
    bool FReadFailed = false;
    bool FModified = false;
    // The file's text as last read (in the form it would be written) or
    // written: when the text comes back to it, nothing is written.
    std::string FFileText;

    // Entries and sections never move (a deque only grows at its end), so the
    // indexes can point at their names.
    std::deque<TEntry> FEntries;
    std::deque<TSection> FSections;
    std::unordered_map<std::string_view, uint32_t, TNameHash, TNameEqual> FSectionIndex;
    std::unordered_map<TKeyRef, uint32_t, TKeyHash, TKeyEqual> FKeyIndex;
};
