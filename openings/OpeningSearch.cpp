#include "OpeningSearch.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

// Lower case, apostrophes dropped and hyphens, commas and colons as spaces,
// so "Queen's Gambit" and "queens gambit", "Caro-Kann" and "caro kann" meet.
std::string Folded(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += ' ';
    for (char c : text) {
        if (c == '\'') continue;
        if (c == '-' || c == ',' || c == ':' || c == '.' || c == '(' || c == ')') c = ' ';
        out += char(std::tolower(static_cast<unsigned char>(c)));
    }
    out += ' ';
    return out;
}

std::vector<std::string> Words(const std::string& folded) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < folded.size()) {
        while (i < folded.size() && folded[i] == ' ')
            ++i;
        size_t j = i;
        while (j < folded.size() && folded[j] != ' ')
            ++j;
        if (j > i) words.push_back(folded.substr(i, j - i));
        i = j;
    }
    return words;
}

bool IsEcoStart(const std::string& word) {
    if (word.empty() || word.size() > 3 || word[0] < 'a' || word[0] > 'e') return false;
    for (size_t i = 1; i < word.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(word[i]))) return false;
    return true;
}

} // namespace

std::vector<int> FindOpenings(const TOpeningTable& table, std::string_view query) {
    const std::vector<std::string> words = Words(Folded(query));
    std::vector<int> found;
    for (int i = 0; i < table.Count(); ++i) {
        const TOpening opening = table.At(i);
        const std::string name = Folded(opening.Name);
        std::string eco = opening.Eco;
        eco[0] = char(std::tolower(static_cast<unsigned char>(eco[0])));
        bool all = true;
        size_t from = 0;
        for (const std::string& w : words) {
            // A word matches the start of a word of the name (" najdorf") after
            // the word before it, or the ECO code's start.
            if (IsEcoStart(w) && eco.compare(0, w.size(), w) == 0) continue;
            const size_t at = name.find(" " + w, from);
            if (at == std::string::npos) {
                all = false;
                break;
            }
            from = at + w.size();
        }
        if (all) found.push_back(i);
    }
    // The most general first: the shortest names, which the longer ones continue.
    if (!words.empty())
        std::stable_sort(found.begin(), found.end(), [&](int a, int b) {
            return table.At(a).Name.size() < table.At(b).Name.size();
        });
    return found;
}
