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
    bool AskSaveGame = false;     // ask before a changed game is thrown away
    QString GameFolder;           // the game dialogs' folder; empty: the documents
    // (Before the configuration is read every field is empty, False or 0.)

    // The options as the configuration file holds them, and back. The skin
    // is a file name, kept in the file as the system's bytes for it.
    static TOptionsRec FromConfig(const TConfigFileRec& c) {
        return {QFile::decodeName(QByteArray::fromStdString(c.Skin)), c.WhitePC,   c.BlackPC,
                c.SearchDepth,                      c.ShowCoOrd, c.UseEasy,
                c.WhiteOnTop,                       c.ShowBorderLines,
                c.AskSaveGame,
                QFile::decodeName(QByteArray::fromStdString(c.GameFolder))};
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
        c.AskSaveGame = AskSaveGame;
        c.GameFolder = QFile::encodeName(GameFolder).toStdString();
        return c;
    }

    // The options of a configuration file that holds none of the keys.
    static TOptionsRec DefaultsWhenAbsent() { return FromConfig(TConfigFileRec{}); }

    friend bool operator==(const TOptionsRec&, const TOptionsRec&) = default;
};
