/*
 * Carries three plain structs to and from the sections of one TBigIniFile that the caller passes
 * in. The structs share the sections GameOpts and Save but use different keys, so one can be read
 * or written without the others. Reading puts a default such as -1 or an empty string where a key
 * is absent, and the optional numbers are written only when they are not negative.
 */
#include "GameFile.h"

#include "BigIni.h"
#include "ChessTypes.h"

#include <charconv>

namespace {
constexpr const char* GameOpts = "GameOpts";
constexpr const char* Save = "Save";
constexpr const char* LogSection = "Log";
constexpr const char* MovesSection = "Moves";

// A time in milliseconds, -1 when absent: read as wide as it was written.
long long ReadTime(const TBigIniFile& ini, const char* key) {
    const std::string text = ini.ReadString(Save, key, "");
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one decimal number: "3000000000" is taken here, while "0x10" stops
    // at the "x" and, like an absent key or a number too big for long long, goes on to
    // ReadInteger.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return ini.ReadInteger(Save, key, -1); // the INI unit's other forms ("0x...")
    return value < 0 ? -1 : value;
}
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
    // The Moves section is not asked for: moves alone do not make a game file.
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
    clocks.WhiteTime = ReadTime(ini, "WhiteTime");
    clocks.BlackTime = ReadTime(ini, "BlackTime");
    return clocks;
}

void TGameFileClocks::Write(TBigIniFile& ini) const {
    // With no time control here or in the file, nothing is written, not even the times. If the
    // file says "300+5" and this one is empty, "-" replaces it.
    if (TimeControl.empty() && ini.ReadString(GameOpts, "TimeControl", "").empty()) return;
    ini.WriteString(GameOpts, "TimeControl", TimeControl.empty() ? "-" : TimeControl);
    // Written as text, which ReadTime parses back at the full width of long long.
    if (WhiteTime >= 0) ini.WriteString(Save, "WhiteTime", std::to_string(WhiteTime));
    if (BlackTime >= 0) ini.WriteString(Save, "BlackTime", std::to_string(BlackTime));
}

TGameFileState TGameFileState::Read(const TBigIniFile& ini) {
    TGameFileState state;
    state.ToMove = ini.ReadString(Save, "ToMove", "");
    state.Castling = ini.ReadString(Save, "Castling", "");
    state.EnPassant = ini.ReadString(Save, "EnPassant", "");
    state.HalfmoveClock = ini.ReadInteger(Save, "HalfmoveClock", -1);
    state.MoveNumber = ini.ReadInteger(Save, "MoveNumber", -1);
    state.Start = ini.ReadString(Save, "Start", "");
    state.Moves = ini.ReadNumberedList(MovesSection);
    return state;
}

void TGameFileState::Write(TBigIniFile& ini) const {
    // An unset field is passed over, so a key already in ini keeps its value.
    if (!ToMove.empty()) ini.WriteString(Save, "ToMove", ToMove);
    if (!Castling.empty()) ini.WriteString(Save, "Castling", Castling);
    if (!EnPassant.empty()) ini.WriteString(Save, "EnPassant", EnPassant);
    if (HalfmoveClock >= 0) ini.WriteInteger(Save, "HalfmoveClock", HalfmoveClock);
    if (MoveNumber >= 0) ini.WriteInteger(Save, "MoveNumber", MoveNumber);
    if (!Start.empty()) ini.WriteString(Save, "Start", Start);
    ini.WriteNumberedList(MovesSection, Moves);
}
