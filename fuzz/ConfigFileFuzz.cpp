// Configuration files on any bytes: the options read from them, written into
// a file that starts empty and read again, come back the same.

#include "BigIni.h"
#include "ConfigFile.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 8192) return 0;
    const std::string path = fuzz::WriteScratch(
        "config.ini", std::string_view(reinterpret_cast<const char*>(data), size));
    TConfigFileRec rec;
    {
        TBigIniFile ini(path);
        rec = TConfigFileRec::Read(ini);
    }
    // The folder does not exist, so nothing is ever saved.
    TBigIniFile out(fuzz::ScratchDir() + "/missing/config.ini");
    rec.Write(out);
    FUZZ_CHECK(TConfigFileRec::Read(out) == rec,
               "options changed on the way back (skin '%s', depth %d)", rec.Skin.c_str(),
               int(rec.SearchDepth));
    return 0;
}
