// The INI unit on any bytes: reading never fails on content, every stored
// line stays within the line limit, the text it would write reads back as
// itself, and lookups agree with what that text holds.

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
    // A numbered list never holds more than its bound, whatever "Count" says.
    if (const auto keys = Keys(text); !keys.empty()) {
        const std::vector<std::string> list = ini.ReadNumberedList(keys.front().first);
        FUZZ_CHECK(list.size() <= size_t(TBigIniFile::MaxListCount), "list of %zu", list.size());
    }
    return 0;
}
