#pragma once
// The user's options, as the configuration file keeps them.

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

    // The options of a configuration file that holds none of the keys.
    static TOptionsRec DefaultsWhenAbsent() {
        TOptionsRec o;
        o.Skin = QString();
        o.WhitePC = false;
        o.BlackPC = true;
        o.SearchDepth = 1;
        o.ShowCoOrd = true;
        o.UseEasy = true;
        o.WhiteOnTop = false;
        o.ShowBorderLines = true;
        return o;
    }

    friend bool operator==(const TOptionsRec&, const TOptionsRec&) = default;
};
