#pragma once

#include <QImage>
#include <QString>

// The skins that ship with the program, each drawn from procedural textures: square textures
// that tile without a seam (the board tiles them from its corner across all squares of a colour),
// a border strip, four frame bands at the main window's design sizes, three colours, and for one
// skin its own piece set.

// The names of the shipped skins; each is also its folder and its skin file's base name.
QStringList SkinNames();

// Writes the skin `name` into `folder`/`name`/: `name`.vksf and its Windows bitmaps.
bool WriteSkin(const QString& name, const QString& folder, QString* error);

// The main window's board area as the skin shows it, pieces in the start position, for judging.
QImage SkinPreview(const QString& name);

// The carved piece set: the piece shapes as solid bodies lit from the upper left, their detail
// lines cut in as grooves, with no drawn contour; same layout and mask rule as RenderPieceSet.
QImage RenderCarvedPieceSet(int cellSize);
