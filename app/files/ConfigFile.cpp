/*
 * Moves the user's options between a TConfigFileRec and one section of a TBigIniFile held in
 * memory. Both directions compare with or fall back to a freshly made record, so the struct's
 * initialisers are where a default is changed. Read leaves the INI object as it is; Write alters
 * its entries, and the disk sees them only when that object is written back, by UpdateFile or its
 * destructor. Key names are spelled out separately in Read and Write, so a new option needs the
 * same string in both.
 */
#include "ConfigFile.h"

#include "BigIni.h"

namespace {
// Matched without regard to ASCII case: a file that has "[options]" is found and keeps its header,
// and this spelling is used only when Write creates the section.
constexpr const char* Section = "Options";
} // namespace

// For example, WhitePC=yes is not a number and gives the default false, while WhitePC=2 gives true
// and is stored as 1 by the next Write.
TConfigFileRec TConfigFileRec::Read(const TBigIniFile& ini) {
    const TConfigFileRec absent;
    TConfigFileRec r;
    r.Skin = ini.ReadString(Section, "Skin", absent.Skin);
    r.WhitePC = ini.ReadBool(Section, "WhitePC", absent.WhitePC);
    r.BlackPC = ini.ReadBool(Section, "BlackPC", absent.BlackPC);
    // 0x10 gives 16 and -5 stays -5, but 99999999999 does not fit an int and gives the default 1.
    r.SearchDepth = ini.ReadInteger(Section, "SearchDepth", absent.SearchDepth);
    r.ShowCoOrd = ini.ReadBool(Section, "ShowCoOrd", absent.ShowCoOrd);
    r.WhiteOnTop = ini.ReadBool(Section, "WhiteOnTop", absent.WhiteOnTop);
    r.ShowBorderLines = ini.ReadBool(Section, "ShowBorderLines", absent.ShowBorderLines);
    r.UseEasy = ini.ReadBool(Section, "UseEasy", absent.UseEasy);
    r.StrongLevel = ini.ReadBool(Section, "StrongLevel", absent.StrongLevel);
    r.StrongMoveTime = ini.ReadInteger(Section, "StrongMoveTime", absent.StrongMoveTime);
    r.StrongElo = ini.ReadInteger(Section, "StrongElo", absent.StrongElo);
    r.Opponent = ini.ReadString(Section, "Opponent", absent.Opponent);
    r.OpponentElo = ini.ReadInteger(Section, "OpponentElo", absent.OpponentElo);
    r.OpponentSkill = ini.ReadInteger(Section, "OpponentSkill", absent.OpponentSkill);
    r.OpponentMoveTime = ini.ReadInteger(Section, "OpponentMoveTime", absent.OpponentMoveTime);
    r.AskSaveGame = ini.ReadBool(Section, "AskSaveGame", absent.AskSaveGame);
    r.GameFolder = ini.ReadString(Section, "GameFolder", absent.GameFolder);
    r.MarkLastMove = ini.ReadBool(Section, "MarkLastMove", absent.MarkLastMove);
    r.MarkCheck = ini.ReadBool(Section, "MarkCheck", absent.MarkCheck);
    r.ShowTargets = ini.ReadBool(Section, "ShowTargets", absent.ShowTargets);
    r.ClockMinutes = ini.ReadInteger(Section, "ClockMinutes", absent.ClockMinutes);
    r.ClockIncrement = ini.ReadInteger(Section, "ClockIncrement", absent.ClockIncrement);
    r.ShowMoveList = ini.ReadBool(Section, "ShowMoveList", absent.ShowMoveList);
    r.VaryOpenings = ini.ReadBool(Section, "VaryOpenings", absent.VaryOpenings);
    r.VaryOpeningsExact = ini.ReadBool(Section, "VaryOpeningsExact", absent.VaryOpeningsExact);
    r.IllegalMoveBox = ini.ReadBool(Section, "IllegalMoveBox", absent.IllegalMoveBox);
    r.Sound = ini.ReadBool(Section, "Sound", absent.Sound);
    r.SoundVolume = ini.ReadInteger(Section, "SoundVolume", absent.SoundVolume);
    r.HintTime = ini.ReadInteger(Section, "HintTime", absent.HintTime);
    r.ShowAnalysis = ini.ReadBool(Section, "ShowAnalysis", absent.ShowAnalysis);
    r.AnalysisArrows = ini.ReadBool(Section, "AnalysisArrows", absent.AnalysisArrows);
    r.ReviewNodes = ini.ReadInteger(Section, "ReviewNodes", absent.ReviewNodes);
    return r;
}

// A key already present is replaced where it stands and a new one goes to the section's end, so
// the order of these statements shows only in newly added lines.
void TConfigFileRec::Write(TBigIniFile& ini) const {
    // The line is cut to 255 bytes: "Skin=" takes 5, which leaves 250 for the value.
    ini.WriteString(Section, "Skin", Skin);
    ini.WriteBool(Section, "WhitePC", WhitePC);
    ini.WriteBool(Section, "BlackPC", BlackPC);
    ini.WriteInteger(Section, "SearchDepth", SearchDepth);
    ini.WriteBool(Section, "ShowCoOrd", ShowCoOrd);
    ini.WriteBool(Section, "WhiteOnTop", WhiteOnTop);
    ini.WriteBool(Section, "ShowBorderLines", ShowBorderLines);
    ini.WriteBool(Section, "UseEasy", UseEasy);
    // Keys added later appear once they differ from their default or the
    // file holds them already: a configuration that never used them stays
    // as it was.
    const TConfigFileRec absent;
    // With no SoundVolume key, 80 writes nothing and 50 adds the key. Going back to 80 must still
    // write, because the key is there: otherwise the old 50 would stay and come back at the next
    // Read.
    auto wanted = [&](const char* key, bool changed) {
        return changed || ini.ValueExists(Section, key);
    };
    // The key string, the field compared and the field written must name the same option; a mix-up
    // still compiles but loses or misplaces a setting.
    if (wanted("StrongLevel", StrongLevel != absent.StrongLevel))
        ini.WriteBool(Section, "StrongLevel", StrongLevel);
    if (wanted("StrongMoveTime", StrongMoveTime != absent.StrongMoveTime))
        ini.WriteInteger(Section, "StrongMoveTime", StrongMoveTime);
    if (wanted("StrongElo", StrongElo != absent.StrongElo))
        ini.WriteInteger(Section, "StrongElo", StrongElo);
    if (wanted("Opponent", Opponent != absent.Opponent))
        ini.WriteString(Section, "Opponent", Opponent);
    if (wanted("OpponentElo", OpponentElo != absent.OpponentElo))
        ini.WriteInteger(Section, "OpponentElo", OpponentElo);
    // The default is -1, so a skill of 0 counts as changed and is written.
    if (wanted("OpponentSkill", OpponentSkill != absent.OpponentSkill))
        ini.WriteInteger(Section, "OpponentSkill", OpponentSkill);
    if (wanted("OpponentMoveTime", OpponentMoveTime != absent.OpponentMoveTime))
        ini.WriteInteger(Section, "OpponentMoveTime", OpponentMoveTime);
    if (wanted("AskSaveGame", AskSaveGame != absent.AskSaveGame))
        ini.WriteBool(Section, "AskSaveGame", AskSaveGame);
    // Clearing the folder equals the default, yet an existing key is rewritten as "GameFolder=",
    // which drops the old path.
    if (wanted("GameFolder", GameFolder != absent.GameFolder))
        ini.WriteString(Section, "GameFolder", GameFolder);
    if (wanted("MarkLastMove", MarkLastMove != absent.MarkLastMove))
        ini.WriteBool(Section, "MarkLastMove", MarkLastMove);
    if (wanted("MarkCheck", MarkCheck != absent.MarkCheck))
        ini.WriteBool(Section, "MarkCheck", MarkCheck);
    if (wanted("ShowTargets", ShowTargets != absent.ShowTargets))
        ini.WriteBool(Section, "ShowTargets", ShowTargets);
    if (wanted("ClockMinutes", ClockMinutes != absent.ClockMinutes))
        ini.WriteInteger(Section, "ClockMinutes", ClockMinutes);
    if (wanted("ClockIncrement", ClockIncrement != absent.ClockIncrement))
        ini.WriteInteger(Section, "ClockIncrement", ClockIncrement);
    if (wanted("ShowMoveList", ShowMoveList != absent.ShowMoveList))
        ini.WriteBool(Section, "ShowMoveList", ShowMoveList);
    if (wanted("VaryOpenings", VaryOpenings != absent.VaryOpenings))
        ini.WriteBool(Section, "VaryOpenings", VaryOpenings);
    if (wanted("VaryOpeningsExact", VaryOpeningsExact != absent.VaryOpeningsExact))
        ini.WriteBool(Section, "VaryOpeningsExact", VaryOpeningsExact);
    if (wanted("IllegalMoveBox", IllegalMoveBox != absent.IllegalMoveBox))
        ini.WriteBool(Section, "IllegalMoveBox", IllegalMoveBox);
    if (wanted("Sound", Sound != absent.Sound)) ini.WriteBool(Section, "Sound", Sound);
    if (wanted("SoundVolume", SoundVolume != absent.SoundVolume))
        ini.WriteInteger(Section, "SoundVolume", SoundVolume);
    if (wanted("HintTime", HintTime != absent.HintTime))
        ini.WriteInteger(Section, "HintTime", HintTime);
    if (wanted("ShowAnalysis", ShowAnalysis != absent.ShowAnalysis))
        ini.WriteBool(Section, "ShowAnalysis", ShowAnalysis);
    if (wanted("AnalysisArrows", AnalysisArrows != absent.AnalysisArrows))
        ini.WriteBool(Section, "AnalysisArrows", AnalysisArrows);
    // While the key is absent the user follows the struct's default, so a new default there
    // reaches them; a file that holds the key keeps its number.
    if (wanted("ReviewNodes", ReviewNodes != absent.ReviewNodes))
        ini.WriteInteger(Section, "ReviewNodes", ReviewNodes);
}
