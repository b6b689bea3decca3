#pragma once
// An error as a value, for the units below the windows (the rules' FEN reader
// and position check, the INI unit, the saver, the PGN reader, the game files).
// An error is its shape, one of a fixed set of English texts with %1, %2... for
// what is put in, and those parts: each a nested error (a reason, a side's
// name) or words put in as they stand (a file name, a number, the system's own
// reason). The English text is put together here, for the tools and the logs;
// the windows put it together from the same parts in the user's language
// (ErrorWords.h), so a reworded shape is a new catalogue entry, never a silent
// fall back to English. No Qt.

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

// Marks a text for the translation catalogue without Qt: the translation tool
// reads it as QT_TRANSLATE_NOOP (tools/i18n/update-translations.sh). Error
// shapes are in the context "ErrorText".
#define VK_TRANSLATE_NOOP(context, text) text

class TError {
public:
    TError() = default;
    // A shape (marked with VK_TRANSLATE_NOOP) and what its %1, %2... stand for.
    explicit TError(const char* shape, std::vector<TError> parts = {});
    // Words put in as they stand: never translated.
    static TError Words(std::string text);

    // No error.
    bool empty() const { return FShape == nullptr && FWords.empty(); }
    // The shape, null for words.
    const char* Shape() const { return FShape; }
    const std::vector<TError>& Parts() const { return FParts; }
    // The words of a part that is words.
    const std::string& WordsText() const { return FWords; }

    // The error in English: the shape with its parts put in.
    std::string English() const;

    friend bool operator==(const TError&, const TError&);

private:
    const char* FShape = nullptr;
    std::vector<TError> FParts;
    std::string FWords;
};

// The English text (test messages, the tools).
std::ostream& operator<<(std::ostream& out, const TError& error);

// Fills %1, %2... of `shape` with `parts`, all at once (a part holding "%2"
// stays as it is); a %n beyond them stays as it is.
std::string FillShape(const std::string& shape, const std::vector<std::string>& parts);

// The side's name as an error puts it in.
TError SideWord(bool white);

// The English text on one printable line: control characters (a NUL in
// words quoted from a file would end it) become U+FFFD.
std::string PrintableEnglish(const TError& error);

// An error thrown: what() is its printable English text, Error() the value.
class EError : public std::runtime_error {
public:
    explicit EError(TError error)
        : std::runtime_error(PrintableEnglish(error)), FError(std::move(error)) {}
    const TError& Error() const { return FError; }

private:
    TError FError;
};
