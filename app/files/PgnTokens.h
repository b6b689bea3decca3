#pragma once
// The small pieces of PGN text that the reader of one game and the index of a
// whole file both take apart the same way: a tag pair, a move token, a result.
// No Qt.

#include <cstddef>
#include <string>
#include <string_view>

// Games longer than this many half-moves are not read: the board would keep
// a history row for each of them.
constexpr size_t PgnMaxPlies = 6000;

// Where the token that starts at text[at] ends: at white space, a comment,
// a variation, a tag, a glyph, or the end of the text.
size_t PgnTokenEnd(std::string_view text, size_t at);

// Whether a token is a game's termination marker ("1-0", "0-1", "1/2-1/2", "*").
bool IsPgnResult(std::string_view token);

// The move text of a token: without its leading move numbers ("12." or
// "12...", as many as it starts with) and empty for a token that holds nothing
// else, or only annotation marks or an en-passant note.
std::string_view PgnMoveOfToken(std::string_view token);

// Whether a character ends a line: a line feed or a carriage return, so that
// files with either kind of line end (or both) read alike.
inline bool IsPgnLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// Whether a character is white space between tokens.
inline bool IsPgnSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

enum class TPgnTagRead {
    Ok,
    Malformed, // no name, or no quote after it
    NotClosed, // the value's quote is not closed on its line
    NoBracket, // no "]" after the value
};

// Reads the tag pair [Name "value"] whose "[" stands at text[at]. Only a quote
// and a backslash are escaped in the value; a carriage return is no part of
// it. Gives the name and value, and in `end` the position after the "]" (or,
// on failure, where reading stopped: text.size() when the text ran out).
TPgnTagRead ReadPgnTag(std::string_view text, size_t at, std::string& name, std::string& value,
                       size_t& end);
