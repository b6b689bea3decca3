/*
 * Finds where the games of a PGN text begin and end, and later reads one of them back by its
 * offset. The text comes in pieces: Feed adds one to FBuffer, and Drain calls Scan until that
 * needs more bytes. Scan starts again at the open game's first character each time, so a game is
 * entered only once it is whole in the buffer. Damaged text is entered in FIndex.Skipped, and
 * Resync looks for the next game's tags. Finish has to follow the last Feed, because a game
 * without a result or a successor is entered only there.
 */
#include "PgnIndex.h"

#include "FileRead.h"
#include "PgnTokens.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <system_error>

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";
// One mebibyte (1 << 20 = 1048576 bytes), asked for at each read of IndexPgnFile.
constexpr size_t ReadPiece = 1u << 20;

// Whether the line that starts at `at` (text[at - 1] ends a line) comes after
// an empty one: a new game's tags do, so a comment or a variation left open
// does not swallow the games that follow it.
bool AfterBlankLine(std::string_view text, size_t floor, size_t at) {
    // Steps back over the line end before `at`, a CR LF pair as one, then over blanks and tabs.
    // Arriving at floor or behind another line end means the line was empty: in "e4\n \n[" the "["
    // is at 5 and k goes from 4 to 3, right after the first line end. `at` must be greater than
    // floor, or at - 1 could wrap around.
    size_t k = at - 1;
    if (text[k] == '\n' && k > floor && text[k - 1] == '\r') --k;
    while (k > floor && (text[k - 1] == ' ' || text[k - 1] == '\t'))
        --k;
    return k == floor || IsPgnLineEnd(text[k - 1]);
}

// Keeps the tag a list shows: the first of each name.
void KeepTag(TPgnIndexEntry& e, unsigned& seen, const std::string& name, std::string& value) {
    struct TField {
        std::string_view Name;
        std::string TPgnIndexEntry::*Field;
    };
    static constexpr TField Fields[] = {
        {"Event", &TPgnIndexEntry::Event},     {"Site", &TPgnIndexEntry::Site},
        {"Date", &TPgnIndexEntry::Date},       {"Round", &TPgnIndexEntry::Round},
        {"White", &TPgnIndexEntry::White},     {"Black", &TPgnIndexEntry::Black},
        {"Result", &TPgnIndexEntry::Result},   {"ECO", &TPgnIndexEntry::Eco},
        {"Opening", &TPgnIndexEntry::Opening},
    };
    // Bit k of seen stands for Fields[k]. The bit, not an empty field, tells that a tag was there,
    // so an empty first value stands and a second tag does not replace it. The value may be moved
    // from; Scan does not read it afterwards.
    for (unsigned k = 0; k < std::size(Fields); ++k) {
        if (Fields[k].Name != name) continue;
        if (!(seen & (1u << k))) e.*(Fields[k].Field) = std::move(value);
        seen |= 1u << k;
        return;
    }
}

// Called for failed reads only, so the default case is the malformed tag.
TPgnDamage DamageOfTag(TPgnTagRead read) {
    switch (read) {
    case TPgnTagRead::NotClosed:
        return TPgnDamage::TagNotClosed;
    case TPgnTagRead::NoBracket:
        return TPgnDamage::TagNoBracket;
    default:
        return TPgnDamage::TagMalformed;
    }
}

} // namespace

// Detail depends on the damage: the tag's name, the stray character or the limit that was passed.
// A stray ")" gives: a ")" closes nothing.
std::string PgnDamageText(const TPgnSkipped& skipped) {
    switch (skipped.Why) {
    case TPgnDamage::TagMalformed:
        return "a tag is malformed";
    case TPgnDamage::TagNotClosed:
        return "the tag " + skipped.Detail + " is not closed";
    case TPgnDamage::TagNoBracket:
        return "the tag " + skipped.Detail + " has no closing \"]\"";
    case TPgnDamage::CommentNotClosed:
        return "a comment \"{\" is not closed";
    case TPgnDamage::VariationNotClosed:
        return "a variation \"(\" is not closed";
    case TPgnDamage::StrayClose:
        return "a \"" + skipped.Detail + "\" closes nothing";
    case TPgnDamage::TooManyPlies:
        return "the game has more than " + skipped.Detail + " half-moves";
    case TPgnDamage::TooLarge:
        return "the game is longer than " + skipped.Detail + " bytes";
    }
    return {};
}

// A piece may be cut anywhere, even inside a token or a tag: Scan then asks for more and the rest
// stays in FBuffer.
void TPgnIndexer::Feed(std::string_view bytes) {
    FBuffer.append(bytes);
    Drain(false);
}

void TPgnIndexer::Finish() {
    Drain(true);
    // The count of all bytes fed, which ReadIndexedText compares with the file's size.
    FIndex.Size = FBufferStart + FBuffer.size();
    FBufferStart = FIndex.Size;
    FBuffer.clear();
    FPos = 0;
}

void TPgnIndexer::Drain(bool atEnd) {
    for (;;) {
        const TStep step = Scan(atEnd);
        if (step == TStep::End) break;
        if (step == TStep::More) {
            // A game still open after this many bytes is given up, so that
            // no text holds the whole file in memory.
            if (!FResync && FBuffer.size() - FPos > MaxGameBytes) {
                // The damage is placed at the game's own start, so Resync goes over its lines from
                // the first one and lets their bytes go. The test of FResync above keeps one game
                // from being reported again.
                Damage(FPos, FPos, TPgnDamage::TooLarge, std::to_string(MaxGameBytes));
                continue;
            }
            break;
        }
    }
    // What is read is dropped; the game still open moves to the front.
    FBuffer.erase(0, FPos);
    // The place of FBuffer[0] in the whole text. It has to move along with the erase, as offsets
    // are made by adding a buffer index to it: from 1000, dropping 300 bytes makes it 1300.
    FBufferStart += FPos;
    FPos = 0;
}

// Enters the game that starts at begin as skipped and prepares Resync; `at` is where the damage
// showed. Both are places in FBuffer. Skipped games take a number from the same count as good
// ones, so after game 1 and a damaged one the next is number 3.
TPgnIndexer::TStep TPgnIndexer::Damage(size_t begin, size_t at, TPgnDamage why,
                                       std::string detail) {
    FIndex.Skipped.push_back({++FNumber, FBufferStart + begin, why, std::move(detail)});
    // The search for the next game starts on the line of the damage.
    size_t line = at;
    while (line > begin && !IsPgnLineEnd(FBuffer[line - 1]))
        --line;
    while (line < at && (FBuffer[line] == ' ' || FBuffer[line] == '\t'))
        ++line;
    FResync = true;
    FResyncInLine = true;
    // When the damage is on a tag line, the "[" lines right below it are taken as the same game's
    // tags and passed over, until an empty line or a line of another kind.
    FResyncTagLine = line < FBuffer.size() && FBuffer[line] == '[';
    FResyncBlank = false;
    FPos = at;
    return TStep::Damaged;
}

// Goes line by line to the next game's first tag. A line may arrive in several pieces, so its
// state is kept in members: FResyncInLine tells that FPos is inside a line already begun,
// FResyncTagLine and FResyncBlank what that line, or at a line start the one before, looked like.
TPgnIndexer::TStep TPgnIndexer::Resync(bool atEnd) {
    const std::string_view t(FBuffer);
    const size_t n = t.size();
    const auto nextLine = [&](size_t lineEnd, size_t& next) {
        // A CR LF pair is one line end: it needs the byte after the CR.
        if (t[lineEnd] == '\r' && lineEnd + 1 == n && !atEnd) return false;
        next = lineEnd + 1;
        if (t[lineEnd] == '\r' && next < n && t[next] == '\n') ++next;
        return true;
    };
    for (;;) {
        size_t i = FPos;
        if (!FResyncInLine) {
            if (i == n) return atEnd ? TStep::End : TStep::More;
            // The next game's tags: a "[" starting a line after an empty line
            // or after a line that held no tag.
            if (t[i] == '[' && (FResyncBlank || !FResyncTagLine)) {
                FResync = false;
                return TStep::Game;
            }
        }
        const size_t lineEnd = t.find_first_of("\r\n", i);
        const size_t stop = lineEnd == std::string_view::npos ? n : lineEnd;
        // Nothing found gives npos, which is not below stop either, so a line without any
        // characters is blank too.
        const bool blank = t.find_first_not_of(" \t", i) >= stop;
        if (!FResyncInLine) {
            FResyncInLine = true;
            FResyncTagLine = i < n && t[i] == '[';
            FResyncBlank = blank;
        } else {
            // A later part of a line can only take its blankness away, never give it back.
            FResyncBlank = FResyncBlank && blank;
        }
        // The rest of this line is no game's start: it need not be kept.
        if (lineEnd == std::string_view::npos) {
            FPos = n;
            return atEnd ? TStep::End : TStep::More;
        }
        size_t next = 0;
        if (!nextLine(lineEnd, next)) {
            // FPos stays on the CR and FResyncInLine stays set, so the next call takes up the same
            // line end once the byte after it is there.
            FPos = lineEnd;
            return TStep::More;
        }
        FResyncInLine = false;
        FPos = next;
    }
}

TPgnIndexer::TStep TPgnIndexer::Scan(bool atEnd) {
    if (FResync) {
        const TStep found = Resync(atEnd);
        // With a game found, FPos is on its "[" and the scan goes on from there.
        if (found != TStep::Game) return found;
    }
    const std::string_view t(FBuffer);
    const size_t n = t.size();
    // A byte-order mark is no part of the game after it: before the first
    // line, or where files were joined.
    for (;;) {
        while (FPos < n && IsPgnSpace(t[FPos]))
            ++FPos;
        const std::string_view rest = t.substr(FPos);
        if (rest.starts_with(Bom)) {
            FPos += Bom.size();
            continue;
        }
        // The piece may end inside a byte-order mark: one or two bytes that begin one wait for the
        // rest, or they would be taken as a token.
        if (rest.size() < Bom.size() && !rest.empty() && !atEnd && Bom.starts_with(rest))
            return TStep::More;
        break;
    }
    if (FPos == n) return atEnd ? TStep::End : TStep::More;

    // FPos stays here until the game is complete or damaged. Each return for more bytes drops the
    // locals below, and the next call reads the game again from this place.
    const size_t begin = FPos;
    TPgnIndexEntry e;
    unsigned seen = 0;
    bool seenTag = false, inMoves = false;
    int depth = 0;
    // Points into FBuffer, which does not change before the entry is made below.
    std::string_view termination;
    std::string name, value;
    size_t i = begin, end = std::string_view::npos;
    while (i < n) {
        const char c = t[i];
        // A game's first character starts a line, as it does for ReadPgn
        // given the game's text alone.
        const bool lineStart = i == begin || IsPgnLineEnd(t[i - 1]);
        if (IsPgnSpace(c)) {
            ++i;
        } else if (c == ';' || (c == '%' && lineStart)) {
            while (i < n && !IsPgnLineEnd(t[i]))
                ++i;
        } else if (c == '{') {
            size_t k = i + 1;
            // ReadPgn takes a comment up to its "}" whatever is in it. Here a "[" that starts a
            // line after an empty one ends the search, so one open brace does not cost the games
            // behind it.
            for (; k < n && t[k] != '}'; ++k)
                if (t[k] == '[' && IsPgnLineEnd(t[k - 1]) && AfterBlankLine(t, begin, k)) {
                    Damage(begin, k, TPgnDamage::CommentNotClosed);
                    // Damage has just asked for a search by Resync.
                    FResync = false; // the next game starts right there
                    FPos = k;
                    return TStep::Damaged;
                }
            if (k == n) {
                if (!atEnd) return TStep::More;
                return Damage(begin, n, TPgnDamage::CommentNotClosed);
            }
            i = k + 1;
        } else if (c == '(') {
            ++depth;
            ++i;
        } else if (c == ')') {
            if (depth == 0) return Damage(begin, i, TPgnDamage::StrayClose, ")");
            --depth;
            ++i;
        } else if (c == '[' && depth == 0) {
            // Tags after the moves belong to the next game.
            if (inMoves) {
                // The "[" itself is not consumed, so the next scan begins on it.
                end = i;
                break;
            }
            size_t k = 0;
            const TPgnTagRead read = ReadPgnTag(t, i, name, value, k);
            if (read != TPgnTagRead::Ok) {
                // A tag that fails at the very end of the buffer may just be cut there; one that
                // fails before it is damaged.
                if (k >= n && !atEnd) return TStep::More;
                return Damage(begin, i, DamageOfTag(read), name);
            }
            KeepTag(e, seen, name, value);
            seenTag = true;
            i = k;
        } else if (c == '[' || c == ']' || c == '}') {
            if (depth == 0) return Damage(begin, i, TPgnDamage::StrayClose, std::string(1, c));
            // Inside a variation, skipped with it, unless the next game's
            // tags begin: the variation was never closed.
            if (c == '[' && lineStart && i > begin && AfterBlankLine(t, begin, i)) {
                Damage(begin, i, TPgnDamage::VariationNotClosed);
                FResync = false;
                FPos = i;
                return TStep::Damaged;
            }
            ++i;
        } else if (c == '$') {
            ++i;
            while (i < n && t[i] >= '0' && t[i] <= '9')
                ++i;
        } else {
            const size_t k = PgnTokenEnd(t, i);
            // A token cut by the end of what was read may go on.
            if (k == n && !atEnd) return TStep::More;
            const std::string_view token = t.substr(i, k - i);
            i = k;
            if (depth > 0) continue;
            inMoves = true;
            const std::string_view move = PgnMoveOfToken(token);
            if (IsPgnResult(move)) {
                termination = move;
                end = i;
                break;
            }
            if (move.empty()) continue;
            // Counted first and then compared, which gives the same limit as in ReadPgn:
            // PgnMaxPlies half-moves pass, one more does not.
            if (size_t(++e.Plies) > PgnMaxPlies)
                return Damage(begin, i, TPgnDamage::TooManyPlies, std::to_string(PgnMaxPlies));
        }
    }
    // The loop ran out of text without a result or another game's tags. Only the end of the whole
    // text can close such a game.
    if (end == std::string_view::npos) {
        if (!atEnd) return TStep::More;
        if (depth > 0) return Damage(begin, n, TPgnDamage::VariationNotClosed);
        FPos = n;
        // Comments alone, after the last game: no game.
        if (!seenTag && !inMoves) return TStep::End;
        end = n;
    }
    // Behind the result, on the next game's "[", or at the end of the text.
    FPos = i;
    while (end > begin && IsPgnSpace(t[end - 1]))
        --end;
    // Drain measures only games still open, so one that came whole in a large piece is measured
    // here. FPos is already behind it, so it is entered directly and not through Damage, which
    // would start a search.
    if (end - begin > MaxGameBytes) {
        FIndex.Skipped.push_back(
            {++FNumber, FBufferStart + begin, TPgnDamage::TooLarge, std::to_string(MaxGameBytes)});
        return TStep::Damaged;
    }
    // The Result tag comes first, then the result after the moves, then "*". An empty tag counts
    // as none.
    if (e.Result.empty()) e.Result = termination.empty() ? "*" : std::string(termination);
    e.Number = ++FNumber;
    // From the start of the whole text: with FBufferStart 1000 and begin 20 it is 1020.
    e.Offset = FBufferStart + begin;
    e.Length = end - begin;
    FIndex.Games.push_back(std::move(e));
    return TStep::Game;
}

TPgnIndex IndexPgnText(std::string_view text) {
    TPgnIndexer indexer;
    indexer.Feed(text);
    indexer.Finish();
    return indexer.Take();
}

TPgnIndexResult IndexPgnFile(const std::string& fileName, TPgnIndex& index, TError& error,
                             const TPgnIndexProgress& progress) {
    // Emptied before the file is opened, so a failure leaves no games of an earlier call in it.
    index = {};
    const TReadFile file = OpenRegularFile(fileName, error);
    if (!file) return TPgnIndexResult::Failed;
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(fileName, ec);
    // Used for the progress alone, so a size that cannot be had is no failure. The larger of done
    // and total is reported below, which keeps the total from falling behind what has been read.
    const uint64_t total = ec ? 0 : uint64_t(size);
    TPgnIndexer indexer;
    std::string piece(ReadPiece, '\0');
    uint64_t done = 0;
    for (;;) {
        const size_t got = std::fread(piece.data(), 1, piece.size(), file.get());
        // A short read without an error is no reason to stop; the loop ends when a read gives
        // nothing.
        if (got < piece.size() && std::ferror(file.get())) {
            error = SystemWords(errno);
            return TPgnIndexResult::Failed;
        }
        if (got == 0) break;
        indexer.Feed(std::string_view(piece.data(), got));
        done += got;
        if (progress && !progress(done, std::max(done, total))) {
            // Finish has not run, so these are the games completed so far, without the one still
            // open.
            index = indexer.Take();
            return TPgnIndexResult::Cancelled;
        }
    }
    indexer.Finish();
    index = indexer.Take();
    return TPgnIndexResult::Done;
}

TPgnIndexResult IndexPgnFile(const std::string& fileName, TPgnIndex& index, std::string& error,
                             const TPgnIndexProgress& progress) {
    TError reason;
    const TPgnIndexResult result = IndexPgnFile(fileName, index, reason, progress);
    if (result == TPgnIndexResult::Failed) error = reason.English();
    return result;
}

bool ReadIndexedText(const std::string& fileName, const TPgnIndex& index,
                     const TPgnIndexEntry& entry, std::string& text, TError& error) {
    const TReadFile file = OpenRegularFile(fileName, error);
    if (!file) return false;
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(fileName, ec);
    // The offsets belong to the bytes that were indexed; in a file of another size an entry could
    // point into the middle of some other game.
    if (ec || uint64_t(size) != index.Size) {
        error = TError(VK_TRANSLATE_NOOP("ErrorText", "the file has changed since it was read"));
        return false;
    }
    std::string bytes(size_t(entry.Length), '\0');
    // Fewer bytes than the entry's length count as a failure, and text is set only when they are
    // all there.
    if (::fseeko(file.get(), off_t(entry.Offset), SEEK_SET) != 0 ||
        std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        error = SystemWords(errno);
        return false;
    }
    text = std::move(bytes);
    return true;
}

bool ReadIndexedGame(const std::string& fileName, const TPgnIndex& index,
                     const TPgnIndexEntry& entry, TPgnGame& game, TError& error) {
    std::string text;
    // The text is parsed only if it could be read, and either step sets the error when it fails.
    // It starts at the game's first character, so ReadPgn sees a line start there just as Scan
    // did.
    return ReadIndexedText(fileName, index, entry, text, error) && ReadPgn(text, game, error);
}

bool ReadIndexedGame(const std::string& fileName, const TPgnIndex& index,
                     const TPgnIndexEntry& entry, TPgnGame& game, std::string& error) {
    TError reason;
    if (ReadIndexedGame(fileName, index, entry, game, reason)) return true;
    error = reason.English();
    return false;
}
