/*
 * Reads a skin in two stages. ReadSkinFile takes colours and bitmap names from the INI file and
 * joins each bare name to the skin's folder, without looking whether the picture exists.
 * FindSkinBitmap later turns such a path into a file on disk, splitting it again with the same
 * SkinFolder that built it.
 */
#include "SkinFile.h"

#include "BigIni.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

// The default stands in for each part separately: with a default of 255, a section holding only
// Red=10 gives 10, 255, 255.
TColor ReadColor(const TBigIniFile& ini, std::string_view section, int def) {
    return PackRGB(ini.ReadInteger(section, "Red", def), ini.ReadInteger(section, "Green", def),
                   ini.ReadInteger(section, "Blue", def));
}

// The sizes are compared first, since std::equal would otherwise run past a shorter b. The
// characters are taken as unsigned because tolower is undefined for negative values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

} // namespace

std::string SkinFolder(std::string_view fileName) {
    const size_t slash = fileName.find_last_of('/');
    return slash == std::string_view::npos ? std::string()
                                           : std::string(fileName.substr(0, slash + 1));
}

// "C:\skins\wood.bmp" gives "wood.bmp"; a value that ends in a slash gives "".
std::string FileNamePart(std::string_view value) {
    const size_t cut = value.find_last_of("\\/");
    const std::string_view name = cut == std::string_view::npos ? value : value.substr(cut + 1);
    if (name == "." || name == "..") return {};
    return std::string(name);
}

TSkinFile ReadSkinFile(const std::string& fileName) {
    const TBigIniFile ini(fileName);
    if (ini.ReadFailed()) throw EError(ini.Failure());
    TSkinFile skin;
    const std::string folder = SkinFolder(fileName);
    for (size_t i = 0; i < SkinBitmapKeys.size(); ++i) {
        const std::string name = FileNamePart(ini.ReadString("Skin", SkinBitmapKeys[i], ""));
        skin.Bitmaps[i] = name.empty() ? std::string() : folder + name;
    }
    skin.CoordFontColor = ReadColor(ini, "CoF", 255);
    skin.MainColor = ReadColor(ini, "MainF", 0);
    skin.MainFontColor = ReadColor(ini, "F", 255);
    return skin;
}

std::string FindSkinBitmap(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.empty()) return {};
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) return path;
    const std::string folder = SkinFolder(path);
    const std::string name = path.substr(folder.size());
    std::string found;
    // A bare file name has an empty folder, so the current directory is searched. A folder that
    // cannot be opened sets ec, which ends the search with "" instead of an exception.
    fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (!SameIgnoringCase(candidate, name) || !it->is_regular_file(ec)) continue;
        // With both "Wood.bmp" and "WOOD.bmp" present for "wood.bmp", the choice would hang on the
        // directory's order, which is unspecified, so neither is taken.
        if (!found.empty()) return {};
        found = folder + candidate;
    }
    return found;
}
