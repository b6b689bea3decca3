#pragma once
// Colour values as the shell stores them: 32 bits, $00BBGGRR for a plain
// colour, $800000nn for the system colour number nn (button face, window
// text...), so that skins can name "whatever the desktop uses".

#include "uRGBHLS.h"

#include <QColor>
#include <QPalette>
#include <cstdint>

inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clSystemColor = int32_t(0x80000000u);
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clWindowText = clSystemColor | 8;

// True when the value names a system colour rather than an RGB value.
constexpr bool IsSystemColor(TColor c) {
    return (uint32_t(c) & 0xFF000000u) == 0x80000000u;
}

// The palette role standing for a system colour number (an unknown number
// gives the window background).
QPalette::ColorRole SystemColorRole(int index);

// The colour a value stands for. System colours are looked up in `palette`
// (the application's palette by default); for a plain colour the low three
// bytes are red, green and blue.
QColor ColorToQColor(TColor c, const QPalette& palette);
QColor ColorToQColor(TColor c);
