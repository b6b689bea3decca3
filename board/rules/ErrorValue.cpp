/*
 * Turns an error value into English text and compares such values. An error is a tree: English()
 * descends to the words at the leaves, and FillShape puts the finished parts into each shape on
 * the way back up.
 */
#include "ErrorValue.h"

#include <cstring>
#include <ostream>

// Keeps the pointer, not a copy, so the shape must outlive the error, as a string literal does.
TError::TError(const char* shape, std::vector<TError> parts)
    : FShape(shape), FParts(std::move(parts)) {}

TError TError::Words(std::string text) {
    TError words;
    words.FWords = std::move(text);
    return words;
}

std::string TError::English() const {
    if (FShape == nullptr) return FWords;
    std::vector<std::string> parts;
    parts.reserve(FParts.size());
    for (const TError& part : FParts)
        parts.push_back(part.English());
    return FillShape(FShape, parts);
}

bool operator==(const TError& a, const TError& b) {
    // Equal literals may have different addresses, hence the comparison by content; the pointer
    // test also covers two null shapes.
    const bool sameShape =
        a.FShape == b.FShape || (a.FShape && b.FShape && std::strcmp(a.FShape, b.FShape) == 0);
    return sameShape && a.FWords == b.FWords && a.FParts == b.FParts;
}

std::string PrintableEnglish(const TError& error) {
    const std::string english = error.English();
    std::string out;
    out.reserve(english.size());
    // The cast keeps UTF-8 bytes from 0x80 up from counting as negative, and so as control
    // characters, where char is signed.
    for (const char c : english)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            out += "\xEF\xBF\xBD";
        else
            out += c;
    return out;
}

std::ostream& operator<<(std::ostream& out, const TError& error) {
    return out << error.English();
}

std::string FillShape(const std::string& shape, const std::vector<std::string>& parts) {
    std::string out;
    out.reserve(shape.size());
    for (size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == '%' && i + 1 < shape.size() && shape[i + 1] >= '1' && shape[i + 1] <= '9') {
            // Only one digit is read: %1 is part 0, and %10 is %1 followed by a 0.
            const size_t n = static_cast<size_t>(shape[i + 1] - '1');
            if (n < parts.size()) {
                out += parts[n];
                ++i;
                continue;
            }
        }
        out += shape[i];
    }
    return out;
}

TError SideWord(bool white) {
    return TError(white ? VK_TRANSLATE_NOOP("ErrorText", "White")
                        : VK_TRANSLATE_NOOP("ErrorText", "Black"));
}
