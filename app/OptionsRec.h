#pragma once
// The user's options, as the main window holds them.

#include "ConfigFile.h"

#include <QFile>
#include <QString>
#include <cstdint>

struct TOptionsRec {
    QString Skin;                 // skin file to apply; empty for none
    bool WhitePC = false;         // the computer plays White
    bool BlackPC = false;         // the computer plays Black
    int32_t SearchDepth = 0;      // as entered; the board clamps it when applied
    bool ShowCoOrd = false;       // coordinates on all four edges
    bool UseEasy = false;         // stored only: no effect on the board or the engine
    bool WhiteOnTop = false;      // White's first rank drawn at the top
    bool ShowBorderLines = false; // lines between the squares
    int32_t ClockMinutes = 0;     // time control: minutes per game (0: no clock)
    int32_t ClockIncrement = 0;   // ... and seconds added per move
    bool ShowMoveList = false;    // the move list beside the board
    // (Before the configuration is read every field is empty, False or 0.)

    // The options as the configuration file holds them, and back. The skin
    // is a file name, kept in the file as the system's bytes for it.
    static TOptionsRec FromConfig(const TConfigFileRec& c) {
        return {QFile::decodeName(QByteArray::fromStdString(c.Skin)), c.WhitePC,   c.BlackPC,
                c.SearchDepth,                      c.ShowCoOrd, c.UseEasy,
                c.WhiteOnTop,                       c.ShowBorderLines,
                c.ClockMinutes,                     c.ClockIncrement,
                c.ShowMoveList};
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
        c.ClockMinutes = ClockMinutes;
        c.ClockIncrement = ClockIncrement;
        c.ShowMoveList = ShowMoveList;
        return c;
    }

    // The options of a configuration file that holds none of the keys.
    static TOptionsRec DefaultsWhenAbsent() { return FromConfig(TConfigFileRec{}); }

    friend bool operator==(const TOptionsRec&, const TOptionsRec&) = default;
};
