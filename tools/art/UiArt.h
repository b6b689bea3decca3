#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

// The four bands that frame the main window.
enum class FrameSide { Top, Bottom, Left, Right };

// A frame band: a bevelled slate moulding whose profile runs across the band and stays the same
// along it (so stretching it along its length changes nothing), with mitred corners at the ends
// of the top and bottom bands; the top band carries the program's name at its left.
QImage FrameBand(FrameSide side, QSize size);

// The window icon: a knight on a corner of a board, drawn natively at `size` pixels.
QImage AppIcon(int size);

// The names of the ten toolbar pictures; each is also the picture's file name.
QStringList ToolbarNames();

// The device-pixel ratios the toolbar pictures are drawn for; a picture for
// ratio s is 24·s pixels square and saved as NAME@sx.png beside NAME.png.
inline constexpr double ToolbarScales[] = {1.0, 1.5, 2.0, 3.0};

// A 24 × 24 toolbar picture on a transparent background, in colour or in its
// grey version, drawn for `scale` device pixels per pixel (24·scale pixels square).
QImage ToolbarImage(const QString& name, bool colour, double scale = 1.0);

// Draws a toolbar picture's glyph on a painter set up for its 24 × 24 box;
// false for an unknown name.
bool DrawToolbarGlyph(QPainter& p, const QString& name);

// The names of the skin editor's four toolbar pictures (new, open, save, close).
QStringList EditorToolbarNames();

// A 24 × 24 picture of the skin editor's toolbar, in colour on a transparent
// background, drawn for `scale` device pixels per pixel.
QImage EditorToolbarImage(const QString& name, double scale = 1.0);

// Writes all the pictures above into `folder` (frame/, icons/, toolbar/grey/, toolbar/color/,
// toolbar/editor/, and the help's copies in help/images/).
bool WriteUiArt(const QString& folder, QString* error);

// A picture of the whole main window at its design size, for judging the pictures together.
QImage MainWindowMockup();
