#pragma once
// The skin in force: the bitmap files it took its pictures from and its colours.

#include "uColor.h"

#include <QString>

struct TSkinRec {
    QString WhiteBMP; // light squares
    QString BlackBMP; // dark squares
    QString SetBMP;   // piece set
    QString CoOrdBMP; // the board's border strip, under the coordinates
    QString TopBMP;   // frame bands of the main window
    QString LeftBMP;
    QString RightBMP;
    QString BottomBMP;
    TColor CoordFontColor = 0; // the board's coordinate lettering
    TColor MainColor = 0;      // main window, log list and message window background
    TColor MainFontColor = 0;  // their text

    // The look before any skin is read: white lettering on the desktop's own colours.
    static TSkinRec Initial() {
        TSkinRec s;
        s.CoordFontColor = clWhite;
        s.MainColor = clBtnFace;
        s.MainFontColor = clWindowText;
        return s;
    }
};
