// Skin files on any bytes: every bitmap a skin names resolves inside the
// skin's own folder, whatever its value holds (paths, "..", backslashes).

#include "FuzzSupport.h"
#include "SkinFile.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static const std::string folder = [] {
        const std::string dir = fuzz::ScratchDir() + "/skin/";
        std::filesystem::create_directories(dir);
        return dir;
    }();
    const std::string path = fuzz::WriteScratch("skin/skin.vksf", bytes);
    FUZZ_CHECK(SkinFolder(path) == folder, "folder of %s", path.c_str());

    const TSkinFile skin = ReadSkinFile(path);
    for (const std::string& bitmap : skin.Bitmaps) {
        if (bitmap.empty()) continue;
        FUZZ_CHECK(bitmap.compare(0, folder.size(), folder) == 0, "%s", bitmap.c_str());
        const std::string name = bitmap.substr(folder.size());
        FUZZ_CHECK(!name.empty() && name != "." && name != ".." &&
                       name.find_first_of("/\\") == std::string::npos,
                   "bitmap name '%s'", name.c_str());
        const std::string found = FindSkinBitmap(bitmap);
        FUZZ_CHECK(found.empty() || SkinFolder(found) == folder, "%s", found.c_str());
    }
    // Any text as a value: its file-name part holds no separator.
    const std::string part = FileNamePart(bytes);
    FUZZ_CHECK(part.find_first_of("/\\") == std::string::npos && part != "." && part != "..",
               "file-name part '%s'", part.c_str());
    return 0;
}
