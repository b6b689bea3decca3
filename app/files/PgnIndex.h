#pragma once
// The index of a PGN file of many games: where each game's text lies and the
// tags a list of games shows, found without playing any move. A damaged game
// is skipped with its number and the reason; the games around it stay. The
// file is read in pieces, so a file of any size needs memory only for its
// index. No Qt: the game list, the command-line tools and the benchmarks
// share it.

#include "Pgn.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What makes a game unreadable, found from its text alone.
enum class TPgnDamage {
    TagMalformed,       // a tag with no name, or no quoted value
    TagNotClosed,       // a tag value's quote not closed on its line (Detail: the tag)
    TagNoBracket,       // no "]" after a tag's value (Detail: the tag)
    CommentNotClosed,   // "{" without its "}" before the next game
    VariationNotClosed, // "(" without its ")" before the next game
    StrayClose,         // a "}", ")" or "]" that closes nothing (Detail: the mark)
    TooManyPlies,       // more half-moves than a game is read with (Detail: the limit)
    TooLarge,           // more bytes than one game is read with (Detail: the limit)
};

// A game that was skipped.
struct TPgnSkipped {
    int Number = 0;      // the game's place in the file, from 1, damaged ones counted
    uint64_t Offset = 0; // where its text starts, in bytes from the file's start
    TPgnDamage Why = TPgnDamage::TagMalformed;
    std::string Detail;
};

// The reason in English, for logs and command-line tools: "the tag White is
// not closed". A window shows its own translated text for Why and Detail.
std::string PgnDamageText(const TPgnSkipped& skipped);

// A game of the file: where its text lies and what the list shows of it.
struct TPgnIndexEntry {
    int Number = 0; // the game's place in the file, from 1, damaged ones counted
    uint64_t Offset = 0;
    uint64_t Length = 0;
    std::string Event, Site, Date, Round, White, Black;
    // The Result tag, or the result the moves end with when there is no tag.
    std::string Result;
    std::string Eco, Opening;
    // The main line's half-moves, counted from the move text.
    int Plies = 0;
};

struct TPgnIndex {
    std::vector<TPgnIndexEntry> Games;
    std::vector<TPgnSkipped> Skipped;
    // The bytes indexed: the file's size when it was read to its end.
    uint64_t Size = 0;
};

// Builds an index from text given in pieces of any size: the same index
// whatever the pieces. A game's tags and moves are taken apart as ReadPgn
// does, so every game listed is one ReadPgn reads.
class TPgnIndexer {
public:
    // Games longer than this are skipped as damaged: a game is read whole.
    static constexpr size_t MaxGameBytes = 8u << 20;

    // The next bytes of the text.
    void Feed(std::string_view bytes);
    // The end of the text: the last game ends here.
    void Finish();
    const TPgnIndex& Index() const { return FIndex; }
    TPgnIndex Take() { return std::move(FIndex); }

private:
    enum class TStep { Game, Damaged, More, End };
    void Drain(bool atEnd);
    TStep Scan(bool atEnd);
    TStep Resync(bool atEnd);
    TStep Damage(size_t begin, size_t at, TPgnDamage why, std::string detail = {});

    std::string FBuffer;
    uint64_t FBufferStart = 0; // the file offset of FBuffer[0]
    size_t FPos = 0;           // where the next game (or the search for one) starts
    // After a damaged game: looking for the next game's tags, a line at a
    // time; the line under way (its start dropped already) and the one before.
    bool FResync = false;
    bool FResyncInLine = false;
    bool FResyncTagLine = false;
    bool FResyncBlank = false;
    int FNumber = 0;
    TPgnIndex FIndex;
};

// The whole text at once.
TPgnIndex IndexPgnText(std::string_view text);

// Called now and then while a file is indexed, with the bytes read and the
// file's size; false stops the indexing.
using TPgnIndexProgress = std::function<bool(uint64_t done, uint64_t total)>;

enum class TPgnIndexResult { Done, Cancelled, Failed };

// Indexes a file, reading it in pieces. Failed with the system's reason in
// error when the file cannot be read (or is no regular file); Cancelled when
// the progress callback said stop (the index then holds the games so far).
TPgnIndexResult IndexPgnFile(const std::string& fileName, TPgnIndex& index, TError& error,
                             const TPgnIndexProgress& progress = nullptr);
// The same with the reason in English (the tools).
TPgnIndexResult IndexPgnFile(const std::string& fileName, TPgnIndex& index, std::string& error,
                             const TPgnIndexProgress& progress = nullptr);

// Reads the text of an indexed game from its file. False with the reason
// when the file cannot be read or has changed size since it was indexed.
bool ReadIndexedText(const std::string& fileName, const TPgnIndex& index,
                     const TPgnIndexEntry& entry, std::string& text, TError& error);

// The same, taken apart with ReadPgn; false too when the text is no game.
bool ReadIndexedGame(const std::string& fileName, const TPgnIndex& index,
                     const TPgnIndexEntry& entry, TPgnGame& game, TError& error);
// The same with the reason in English (the tools).
bool ReadIndexedGame(const std::string& fileName, const TPgnIndex& index,
                     const TPgnIndexEntry& entry, TPgnGame& game, std::string& error);
