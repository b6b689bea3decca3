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
    r.StrongLevel = ini.ReadBool(Section, "StrongLevel", absent.StrongLevel);
    r.StrongMoveTime = ini.ReadInteger(Section, "StrongMoveTime", absent.StrongMoveTime);
    r.MarkLastMove = ini.ReadBool(Section, "MarkLastMove", absent.MarkLastMove);
    r.MarkCheck = ini.ReadBool(Section, "MarkCheck", absent.MarkCheck);
    r.ShowTargets = ini.ReadBool(Section, "ShowTargets", absent.ShowTargets);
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
    ini.WriteBool(Section, "StrongLevel", StrongLevel);
    ini.WriteInteger(Section, "StrongMoveTime", StrongMoveTime);
    ini.WriteBool(Section, "MarkLastMove", MarkLastMove);
    ini.WriteBool(Section, "MarkCheck", MarkCheck);
    ini.WriteBool(Section, "ShowTargets", ShowTargets);
}
