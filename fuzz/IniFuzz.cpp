// The INI unit on any bytes: reading never fails on content, every stored
// line stays within the line limit, the text it would write reads back as
// itself, the same with other line ends, lookups agree with what that text
// holds, and a value written back as a UTF-8 decoder shows it changes nothing.

#include "BigIni.h"
#include "FuzzSupport.h"

#include <sstream>

namespace {

// The section and key names of the written text, in order.
std::vector<std::pair<std::string, std::string>> Keys(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> keys;
    std::istringstream in(text);
    std::string section;
    for (std::string line; std::getline(in, line);) {
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']')
            section = line.substr(1, line.size() - 2);
        else if (const size_t eq = line.find('='); eq != std::string::npos)
            keys.emplace_back(section, line.substr(0, eq));
    }
    return keys;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// What a UTF-8 decoder that puts U+FFFD for each byte it cannot read shows.
std::string Decoded(const std::string& bytes) {
    std::string out;
    for (size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        size_t n = c < 0x80                 ? 1
                   : c >= 0xC2 && c <= 0xDF ? 2
                   : c >= 0xE0 && c <= 0xEF ? 3
                   : c >= 0xF0 && c <= 0xF4 ? 4
                                            : 0;
        for (size_t k = 1; k < n; ++k) {
            const unsigned d = i + k < bytes.size() ? static_cast<unsigned char>(bytes[i + k]) : 0u;
            const unsigned low = k > 1 ? 0x80 : c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
            const unsigned high = k > 1 ? 0xBF : c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
            if (d < low || d > high) n = 0;
        }
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out += bytes.substr(i, n);
            i += n;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    const std::string path =
        fuzz::WriteScratch("in.ini", std::string_view(reinterpret_cast<const char*>(data), size));
    TBigIniFile ini(path);
    FUZZ_CHECK(!ini.ReadFailed(), "%s", ini.Error().c_str());
    const std::string text = ini.Text();

    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        FUZZ_CHECK(line.size() <= TBigIniFile::MaxLine, "line of %zu bytes", line.size());

    // What it would write reads back as itself.
    TBigIniFile again(fuzz::WriteScratch("again.ini", text));
    FUZZ_CHECK(again.Text() == text, "text changed on a second read");

    // Any line end reads the same.
    const std::string raw(reinterpret_cast<const char*>(data), size);
    for (const char* end : {"\r", "\r\n"}) {
        TBigIniFile other(fuzz::WriteScratch("ends.ini", Replaced(raw, "\n", end)));
        FUZZ_CHECK(other.Text() == text, "line ends changed the text");
    }

    // Every key of the text is found, with the value of its line.
    for (const auto& [section, key] : Keys(text)) {
        FUZZ_CHECK(ini.ValueExists(section, key), "[%s] %s missing", section.c_str(), key.c_str());
        FUZZ_CHECK(ini.SectionExists(section), "[%s] missing", section.c_str());
        const std::string value = ini.ReadString(section, key, "\x01");
        FUZZ_CHECK(text.find(key + "=" + value + "\n") != std::string::npos, "[%s] %s",
                   section.c_str(), key.c_str());
        int number = 0;
        if (TBigIniFile::ParseInteger(value, number))
            FUZZ_CHECK(ini.ReadInteger(section, key, number ^ 1) == number, "%s", value.c_str());
    }
    // Values handed back as a decoder shows them keep their bytes.
    for (const auto& [section, key] : Keys(text))
        ini.WriteString(section, key, Decoded(ini.ReadString(section, key, "")));
    FUZZ_CHECK(ini.Text() == text, "decoded values changed the text");

    // A numbered list never holds more than its bound, whatever "Count" says.
    if (const auto keys = Keys(text); !keys.empty()) {
        const std::vector<std::string> list = ini.ReadNumberedList(keys.front().first);
        FUZZ_CHECK(list.size() <= size_t(TBigIniFile::MaxListCount), "list of %zu", list.size());
    }
    return 0;
}
