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
    r.ClockMinutes = ini.ReadInteger(Section, "ClockMinutes", absent.ClockMinutes);
    r.ClockIncrement = ini.ReadInteger(Section, "ClockIncrement", absent.ClockIncrement);
    r.ShowMoveList = ini.ReadBool(Section, "ShowMoveList", absent.ShowMoveList);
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
    const TConfigFileRec absent;
    const auto present = [&ini](const char* key) {
        return !ini.ReadString(Section, key, "").empty();
    };
    if (ClockMinutes != absent.ClockMinutes || present("ClockMinutes"))
        ini.WriteInteger(Section, "ClockMinutes", ClockMinutes);
    if (ClockIncrement != absent.ClockIncrement || present("ClockIncrement"))
        ini.WriteInteger(Section, "ClockIncrement", ClockIncrement);
    if (ShowMoveList != absent.ShowMoveList || present("ShowMoveList"))
        ini.WriteBool(Section, "ShowMoveList", ShowMoveList);
}
