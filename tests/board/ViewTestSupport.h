#pragma once
// Shared by the view tests: a board that opens the view's internals to the
// tests, and pixel helpers. The application object comes from the Qt test main.

#include "ChessBrd.h"
#include "DragImage.h"

#include <QApplication>
#include <QImage>

#include <string>

// The control with its view internals reachable from the tests.
class TViewBoard : public TChessBrd {
public:
    using TChessBrd::AnimateMove;
    using TChessBrd::DragImage;
    using TChessBrd::DrawGrid;
    using TChessBrd::DrawPiece;
    using TChessBrd::DrawSquare;
    using TChessBrd::FDragFrom;
    using TChessBrd::FDragTo;
    using TChessBrd::FEngine;
    using TChessBrd::FRules;
    using TChessBrd::FSurface;
    using TChessBrd::IsLightSquare;
    using TChessBrd::SlideLine;
    using TChessBrd::SlideX;
    using TChessBrd::SquareAt;
    using TChessBrd::SquareOrigin;

    // The board's picture as an image.
    QImage Picture() const { return Surface().toImage(); }
    QRgb Pixel(int x, int y) const { return Picture().pixel(x, y); }
    // Centre of a square on screen.
    QPoint Centre(Square sq) const;
};

// Opaque colour of a QColor, as QImage::pixel gives it.
inline QRgb Rgb(const QColor& c) {
    return c.rgb() | 0xFF000000u;
}

// A position string with only the given pieces (square, letter) on it.
std::string PositionWith(std::initializer_list<std::pair<Square, char>> pieces);
