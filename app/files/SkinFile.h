#pragma once
// Skin files (".vksf"): the names of eight bitmaps and three colours, read the
// way the main window applies them. Standard library only.
//
// A skin's bitmaps always come from the skin file's own folder: only the
// file-name part of each value is used, so a skin made elsewhere (with
// Windows paths, or names in another case) still finds its pictures, and a
// skin can never make the program read outside its folder.

#include "ErrorValue.h"
#include "uRGBHLS.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

// A bitmap of a skin that exists but cannot be read; what() names the file.
class ESkinError : public EError {
public:
    explicit ESkinError(const std::string& fileName)
        : EError(TError(VK_TRANSLATE_NOOP("ErrorText", "Cannot read the bitmap \"%1\""),
                        {TError::Words(fileName)})),
          FFileName(fileName) {}
    const std::string& FileName() const { return FFileName; }

private:
    std::string FFileName;
};

// The keys of the section "Skin", in the order the main window loads them.
enum class TSkinBitmap { White, Black, Set, CoOrd, Top, Left, Right, Bottom };
inline constexpr std::array<const char*, 8> SkinBitmapKeys = {
    "WhiteBMP", "BlackBMP", "SetBMP", "CoOrdBMP", "TopBMP", "LeftBMP", "RightBMP", "BottomBMP"};

// A skin file as the main window reads it.
struct TSkinFile {
    // Skin folder joined with the file-name part of each value, by TSkinBitmap
    // ("" when the value has no file-name part).
    std::array<std::string, 8> Bitmaps;
    TColor CoordFontColor = 0; // "CoF", parts 255 when absent
    TColor MainColor = 0;      // "MainF", parts 0 when absent
    TColor MainFontColor = 0;  // "F", parts 255 when absent

    const std::string& Bitmap(TSkinBitmap b) const { return Bitmaps[size_t(b)]; }
};

// Reads a skin file; a missing file reads as empty (no bitmaps, white
// lettering on black with white text). A file that is there but cannot be
// read (a folder, a FIFO, one over 16 MB) throws std::runtime_error with the
// INI unit's reason: applied as empty, it would wipe the look without a word.
TSkinFile ReadSkinFile(const std::string& fileName);

// The path part of a file name, ending in "/" ("" when there is none).
std::string SkinFolder(std::string_view fileName);

// What follows the last "\" or "/" of a value; "" for the names "." and "..",
// which name folders, not files.
std::string FileNamePart(std::string_view value);

// The file to load for a bitmap path made by ReadSkinFile: the path when it is
// a regular file, else the one regular file in the same folder whose name
// matches without regard to (ASCII) case, else "" (missing, or more than one
// candidate).
std::string FindSkinBitmap(const std::string& path);
