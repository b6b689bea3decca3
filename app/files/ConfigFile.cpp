#include "ConfigFile.h"

#include "BigIni.h"

namespace {
constexpr const char* Section = "Options";
} // namespace

TConfigFileRec TConfigFileRec::Read(const TBigIniFile& ini) {
    const TConfigFileRec absent;
    TConfigFileRec r;
    r.Skin = ini.ReadString(Section, "Skin", absent.Skin);
    r.WhitePC = ini.ReadBool(Section, "WhitePC", absent.WhitePC);
    r.BlackPC = ini.ReadBool(Section, "BlackPC", absent.BlackPC);
    r.SearchDepth = ini.ReadInteger(Section, "SearchDepth", absent.SearchDepth);
    r.ShowCoOrd = ini.ReadBool(Section, "ShowCoOrd", absent.ShowCoOrd);
    r.WhiteOnTop = ini.ReadBool(Section, "WhiteOnTop", absent.WhiteOnTop);
    r.ShowBorderLines = ini.ReadBool(Section, "ShowBorderLines", absent.ShowBorderLines);
    r.UseEasy = ini.ReadBool(Section, "UseEasy", absent.UseEasy);
    r.AskSaveGame = ini.ReadBool(Section, "AskSaveGame", absent.AskSaveGame);
    r.GameFolder = ini.ReadString(Section, "GameFolder", absent.GameFolder);
    return r;
}

void TConfigFileRec::Write(TBigIniFile& ini) const {
    ini.WriteString(Section, "Skin", Skin);
    ini.WriteBool(Section, "WhitePC", WhitePC);
    ini.WriteBool(Section, "BlackPC", BlackPC);
    ini.WriteInteger(Section, "SearchDepth", SearchDepth);
    ini.WriteBool(Section, "ShowCoOrd", ShowCoOrd);
    ini.WriteBool(Section, "WhiteOnTop", WhiteOnTop);
    ini.WriteBool(Section, "ShowBorderLines", ShowBorderLines);
    ini.WriteBool(Section, "UseEasy", UseEasy);
    // The later keys: written once they differ from their default or are in
    // the file already, so a configuration that never used them stays as it was.
    const TConfigFileRec absent;
    if (AskSaveGame != absent.AskSaveGame || ini.ValueExists(Section, "AskSaveGame"))
        ini.WriteBool(Section, "AskSaveGame", AskSaveGame);
    if (GameFolder != absent.GameFolder || ini.ValueExists(Section, "GameFolder"))
        ini.WriteString(Section, "GameFolder", GameFolder);
}
