/*
 * Stateless scanners over a piece of PGN text: each begins at a position or token the caller
 * supplies, and the caller's loop does the advancing. A token cut off with PgnTokenEnd can be
 * tested by IsPgnResult and stripped by PgnMoveOfToken, while a "[" goes to ReadPgnTag. The result
 * test has to be made separately, because PgnMoveOfToken passes "1-0" or "*" through unchanged, as
 * if it were a move.
 */
#include "PgnTokens.h"

#include <cctype>

// Gives back `at` itself when a delimiter stands there, so a caller has to step over that
// character on its own or it would never advance.
size_t PgnTokenEnd(std::string_view text, size_t at) {
    while (at < text.size() && !IsPgnSpace(text[at]) &&
           std::string_view("{}()[];$").find(text[at]) == std::string_view::npos)
        ++at;
    return at;
}

bool IsPgnResult(std::string_view token) {
    return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

// Each round strips one number with its dots: "12...Nf6" becomes "Nf6", and "1.2.e4" becomes
// "2.e4", then "e4". Dots without a number go too.
std::string_view PgnMoveOfToken(std::string_view token) {
    for (;;) {
        const size_t digits = token.find_first_not_of("0123456789");
        if (digits == std::string_view::npos) return {}; // a number alone
        const size_t end = token.find_first_not_of('.', digits);
        if (end == digits) break; // no dots: no move number
        token.remove_prefix(end == std::string_view::npos ? token.size() : end);
    }
    if (token == "e.p." || token.find_first_not_of("!?") == std::string_view::npos) return {};
    return token;
}

// The caller must have found the "[" already; it is skipped unchecked. The name is set even on
// failure, but a Malformed tag leaves the old value in place.
TPgnTagRead ReadPgnTag(std::string_view text, size_t at, std::string& name, std::string& value,
                       size_t& end) {
    size_t k = at + 1;
    const auto stop = [&](TPgnTagRead why) {
        end = k;
        return why;
    };
    while (k < text.size() && IsPgnSpace(text[k]))
        ++k;
    const size_t nameStart = k;
    while (k < text.size() && (std::isalnum(static_cast<unsigned char>(text[k])) ||
                               text[k] == '_' || text[k] == '+' || text[k] == '-'))
        ++k;
    name.assign(text.substr(nameStart, k - nameStart));
    while (k < text.size() && IsPgnSpace(text[k]))
        ++k;
    if (name.empty() || k >= text.size() || text[k] != '"') return stop(TPgnTagRead::Malformed);
    value.clear();
    // A line feed ends the loop as a quote does, and the test below tells them apart. In `a\\"`
    // the first backslash skips to the second, which is kept, and the quote then closes the value.
    for (++k; k < text.size() && text[k] != '"' && text[k] != '\n'; ++k) {
        // Only a quote and a backslash are escaped: a backslash before
        // anything else (a line break above all) stands for itself.
        if (text[k] == '\\' && k + 1 < text.size() && (text[k + 1] == '"' || text[k + 1] == '\\'))
            ++k;
        // A carriage return is no part of a value (nor is it written).
        if (text[k] != '\r') value += text[k];
    }
    if (k >= text.size() || text[k] != '"') return stop(TPgnTagRead::NotClosed);
    ++k;
    while (k < text.size() && IsPgnSpace(text[k]))
        ++k;
    if (k >= text.size() || text[k] != ']') return stop(TPgnTagRead::NoBracket);
    ++k;
    return stop(TPgnTagRead::Ok);
}
