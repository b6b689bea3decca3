/*
 * Converts a game between its records and an INI object's three sections. The two records use
 * separate keys, so either can be written without disturbing the other's. Both Write methods
 * change only the object in memory; its UpdateFile or destructor puts the text on disk.
 */
#include "GameFile.h"

#include "BigIni.h"
#include "ChessTypes.h"

namespace {
constexpr const char* GameOpts = "GameOpts";
constexpr const char* Save = "Save";
constexpr const char* LogSection = "Log";
} // namespace

TGameFileRec TGameFileRec::Read(const TBigIniFile& ini) {
    TGameFileRec rec;
    rec.BlackPC = ini.ReadBool(GameOpts, "BlackPC", false);
    rec.WhitePC = ini.ReadBool(GameOpts, "WhitePC", false);
    rec.Log = ini.ReadNumberedList(LogSection);
    rec.Position = ini.ReadString(Save, "Position", StartPosition);
    return rec;
}

bool TGameFileRec::IsGameFile(const TBigIniFile& ini) {
    return ini.SectionExists(GameOpts) || ini.SectionExists(Save) || ini.SectionExists(LogSection);
}

void TGameFileRec::Write(TBigIniFile& ini) const {
    ini.WriteBool(GameOpts, "BlackPC", BlackPC);
    ini.WriteBool(GameOpts, "WhitePC", WhitePC);
    ini.WriteString(Save, "Position", Position);
    ini.WriteNumberedList(LogSection, Log);
}

TGameFileClocks TGameFileClocks::Read(const TBigIniFile& ini) {
    TGameFileClocks clocks;
    clocks.TimeControl = ini.ReadString(GameOpts, "TimeControl", "");
    clocks.WhiteTime = ini.ReadInteger(Save, "WhiteTime", -1);
    clocks.BlackTime = ini.ReadInteger(Save, "BlackTime", -1);
    return clocks;
}

void TGameFileClocks::Write(TBigIniFile& ini) const {
    // An untimed game leaves a file without a time control alone. If the file names one, say
    // "300+5", an empty TimeControl overwrites it with "-", which the next Read returns as it
    // stands.
    if (TimeControl.empty() && ini.ReadString(GameOpts, "TimeControl", "").empty()) return;
    ini.WriteString(GameOpts, "TimeControl", TimeControl.empty() ? "-" : TimeControl);
    if (WhiteTime >= 0) ini.WriteInteger(Save, "WhiteTime", WhiteTime);
    if (BlackTime >= 0) ini.WriteInteger(Save, "BlackTime", BlackTime);
}
