#pragma once
// The user's options, as the main window holds them.

#include "ConfigFile.h"

#include <QFile>
#include <QString>
#include <cstdint>

struct TOptionsRec {
    QString Skin;                   // skin file to apply; empty for none
    bool WhitePC = false;           // the computer plays White
    bool BlackPC = false;           // the computer plays Black
    int32_t SearchDepth = 0;        // as entered; the board clamps it when applied
    bool ShowCoOrd = false;         // coordinates on all four edges
    bool UseEasy = false;           // stored only: no effect on the board or the engine
    bool WhiteOnTop = false;        // White's first rank drawn at the top
    bool ShowBorderLines = false;   // lines between the squares
    bool StrongLevel = false;       // the engine by strength instead of the depth
    int32_t StrongMoveTime = 0;     // its milliseconds a move; the board clamps it
    int32_t StrongElo = 0;          // its rating (EloLevels.h); 0: full strength
    QString Opponent;               // an outside UCI engine's program; empty: the built-in engine
    int32_t OpponentElo = 0;        // its Elo where it offers one; 0: not limited
    int32_t OpponentSkill = 0;      // its "Skill Level" where it offers one; -1: its own
    int32_t OpponentMoveTime = 0;   // milliseconds per move
    bool AskSaveGame = false;       // ask before a changed game is thrown away
    QString GameFolder;             // the game dialogs' folder; empty: the documents
    bool MarkLastMove = false;      // the last move's two squares marked
    bool MarkCheck = false;         // a king in check marked
    bool ShowTargets = false;       // where a picked or dragged piece may go
    int32_t ClockMinutes = 0;       // time control: minutes per game (0: no clock)
    int32_t ClockIncrement = 0;     // ... and seconds added per move
    bool ShowMoveList = false;      // the move list beside the board
    bool VaryOpenings = false;      // the strong level's first moves from the named openings
    bool VaryOpeningsExact = false; // ... and the exact levels' too
    bool IllegalMoveBox = false;    // a refused move also opens a box
    bool Sound = false;             // the game's sounds
    int32_t SoundVolume = 0;        // their volume, 0 .. 100
    int32_t HintTime = 0;           // milliseconds the hint's search thinks
    bool ShowAnalysis = false;      // the analysis panel beside the board
    bool AnalysisArrows = false;    // arrows for the analysis lines' first moves
    int32_t ReviewNodes = 0;        // the review's effort: nodes a position
    // (Before the configuration is read every field is empty, False or 0.)

    // The options as the configuration file holds them, and back. The skin
    // is a file name, kept in the file as the system's bytes for it.
    static TOptionsRec FromConfig(const TConfigFileRec& c) {
        TOptionsRec o;
        o.Skin = QFile::decodeName(QByteArray::fromStdString(c.Skin));
        o.WhitePC = c.WhitePC;
        o.BlackPC = c.BlackPC;
        o.SearchDepth = c.SearchDepth;
        o.ShowCoOrd = c.ShowCoOrd;
        o.UseEasy = c.UseEasy;
        o.WhiteOnTop = c.WhiteOnTop;
        o.ShowBorderLines = c.ShowBorderLines;
        o.StrongLevel = c.StrongLevel;
        o.StrongMoveTime = c.StrongMoveTime;
        o.StrongElo = c.StrongElo;
        o.Opponent = QFile::decodeName(QByteArray::fromStdString(c.Opponent));
        o.OpponentElo = c.OpponentElo;
        o.OpponentSkill = c.OpponentSkill;
        o.OpponentMoveTime = c.OpponentMoveTime;
        o.AskSaveGame = c.AskSaveGame;
        o.GameFolder = QFile::decodeName(QByteArray::fromStdString(c.GameFolder));
        o.MarkLastMove = c.MarkLastMove;
        o.MarkCheck = c.MarkCheck;
        o.ShowTargets = c.ShowTargets;
        o.ClockMinutes = c.ClockMinutes;
        o.ClockIncrement = c.ClockIncrement;
        o.ShowMoveList = c.ShowMoveList;
        o.VaryOpenings = c.VaryOpenings;
        o.VaryOpeningsExact = c.VaryOpeningsExact;
        o.IllegalMoveBox = c.IllegalMoveBox;
        o.Sound = c.Sound;
        o.SoundVolume = c.SoundVolume;
        o.HintTime = c.HintTime;
        o.ShowAnalysis = c.ShowAnalysis;
        o.AnalysisArrows = c.AnalysisArrows;
        o.ReviewNodes = c.ReviewNodes;
        return o;
    }
    TConfigFileRec ToConfig() const {
        TConfigFileRec c;
        c.Skin = QFile::encodeName(Skin).toStdString();
        c.WhitePC = WhitePC;
        c.BlackPC = BlackPC;
        c.SearchDepth = SearchDepth;
        c.ShowCoOrd = ShowCoOrd;
        c.UseEasy = UseEasy;
        c.WhiteOnTop = WhiteOnTop;
        c.ShowBorderLines = ShowBorderLines;
        c.StrongLevel = StrongLevel;
        c.StrongMoveTime = StrongMoveTime;
        c.StrongElo = StrongElo;
        c.Opponent = QFile::encodeName(Opponent).toStdString();
        c.OpponentElo = OpponentElo;
        c.OpponentSkill = OpponentSkill;
        c.OpponentMoveTime = OpponentMoveTime;
        c.AskSaveGame = AskSaveGame;
        c.GameFolder = QFile::encodeName(GameFolder).toStdString();
        c.MarkLastMove = MarkLastMove;
        c.MarkCheck = MarkCheck;
        c.ShowTargets = ShowTargets;
        c.ClockMinutes = ClockMinutes;
        c.ClockIncrement = ClockIncrement;
        c.ShowMoveList = ShowMoveList;
        c.VaryOpenings = VaryOpenings;
        c.VaryOpeningsExact = VaryOpeningsExact;
        c.IllegalMoveBox = IllegalMoveBox;
        c.Sound = Sound;
        c.SoundVolume = SoundVolume;
        c.HintTime = HintTime;
        c.ShowAnalysis = ShowAnalysis;
        c.AnalysisArrows = AnalysisArrows;
        c.ReviewNodes = ReviewNodes;
        return c;
    }

    // The options of a configuration file that holds none of the keys.
    static TOptionsRec DefaultsWhenAbsent() { return FromConfig(TConfigFileRec{}); }

    friend bool operator==(const TOptionsRec&, const TOptionsRec&) = default;
};
