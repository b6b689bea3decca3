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
// - LF, CRLF or a lone CR ends a line on read (a leading UTF-8 byte-order
//   mark is skipped); LF is written, and a value written is cut at its first
//   CR or LF. Text is kept as the bytes it was given, and a value the caller
//   writes back as its UTF-8 decoding (U+FFFD for the bytes that were not
//   UTF-8) keeps its bytes.

#include "FileSave.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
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
    // reads as empty; a file that cannot be read, is not a regular file (a
    // folder, a FIFO, a device) or is larger than MaxFileSize reads as empty
    // too and sets Error (see ReadFailed).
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
    // The file was refused for its size (ReadFailed is set too).
    bool TooLarge() const { return FTooLarge; }
    // What went wrong last, with the system's reason; empty when nothing did.
    const TError& Failure() const { return FError; }
    // The same in English.
    std::string Error() const { return FError.English(); }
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
    // file's, through SaveFileWhole: a failure at any point leaves the old file
    // as it was. False, with Error set, on failure; a file that could not be
    // read is never written over.
    bool UpdateFile();

    // The whole file as it would be written.
    std::string Text() const;

    // The write of the new text into the temporary file; returns the bytes
    // written. Replaceable so tests can make a write fail part-way.
    TSaveWriter Writer;

    // Cuts `s` to at most `max` bytes, backing off to the start of a UTF-8
    // character the cut would split.
    static std::string_view CutUtf8(std::string_view s, size_t max);
    // Whether text is what a UTF-8 decoder that puts U+FFFD for bytes it
    // cannot read makes of bytes that are not all UTF-8.
    static bool IsLossyDecoding(std::string_view bytes, std::string_view text);
    // A decimal or "0x" hexadecimal int, as ReadInteger takes it.
    static bool ParseInteger(std::string_view text, int& value);

private:
    // The names and lines live back to back in FArena; entries and sections
    // refer to them by offset, so a file of millions of short lines costs
    // little more than its own size.
    struct TText {
        uint32_t Offset = 0;
        uint16_t Length = 0;
    };
    struct TEntry {
        TText Line; // "key=value"
        uint16_t KeyLength = 0;
        bool Live = true;
        uint32_t Section = 0;
        uint32_t Next = NoEntry; // the section's next entry in stored order
    };
    struct TSection {
        TText Name;
        uint32_t First = NoEntry;
        uint32_t Last = NoEntry;
        uint32_t LiveCount = 0;
    };
    static constexpr uint32_t NoEntry = UINT32_MAX;

    // An open-addressing hash index of entries or sections: slot = index + 1,
    // 0 for an empty slot. Removed entries stay in their slots, skipped by the
    // lookups, until the next growth.
    struct TSlots {
        std::vector<uint32_t> Slots;
        size_t Used = 0;
    };

    void Read();
    void Parse(std::string_view text);
    std::string_view View(TText t) const {
        return std::string_view(FArena).substr(t.Offset, t.Length);
    }
    std::string_view Key(const TEntry& e) const { return View(e.Line).substr(0, e.KeyLength); }
    std::string_view Value(const TEntry& e) const { return View(e.Line).substr(e.KeyLength + 1u); }
    // Puts text into the arena.
    TText Store(std::string_view text);
    static size_t SectionHash(std::string_view name);
    static size_t KeyHash(uint32_t section, std::string_view key);
    // Section index, or -1.
    long FindSection(std::string_view section) const;
    // Entry index within a section, or -1.
    long FindKey(uint32_t section, std::string_view key) const;
    long FindEntry(std::string_view section, std::string_view key) const;
    uint32_t AddSection(std::string_view name);
    void AddEntry(uint32_t section, std::string_view key, std::string_view value);
    void RemoveEntry(uint32_t entry);
    // Puts an index into a slot table. When half full the table grows and
    // drops the removed entries: liveHash(i, hash) gives the hash of index i,
    // or false when it was removed.
    template <class LiveHash>
    static void Insert(TSlots& table, uint32_t index, size_t hash, LiveHash liveHash);
    // The line of a key and value, cut to MaxLine; keyLength receives the key's part.
    static std::string MakeLine(std::string_view key, std::string_view value, uint16_t& keyLength);
    bool Fail(TError error);

    std::string FFileName;
    TError FError;
    bool FReadFailed = false;
    bool FTooLarge = false;
    bool FModified = false;
    // The file's text as last read (in the form it would be written) or
    // written: when the text comes back to it, nothing is written.
    std::string FFileText;

    std::string FArena;
    std::vector<TEntry> FEntries;
    std::vector<TSection> FSections;
    TSlots FSectionSlots;
    TSlots FKeySlots;
};
