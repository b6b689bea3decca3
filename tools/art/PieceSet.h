#pragma once
// Judging a piece set: a preview on the board's squares, and the checks a
// usable set passes. The set itself is drawn by PieceArt.h.

#include "PieceArt.h"

#include <QImage>
#include <QString>

// Puts the pieces of a set on light and dark squares the way the board shows them (only the
// opaque mask pixels), next to the same picture enlarged twice, for judging the artwork.
QImage RenderPreview(const QImage& pieceSet);

// Checks that an image is a usable piece set: the 3:2 shape, binary masks, every piece present
// and no white image pixel under an opaque mask. Returns an empty string or the first fault.
QString CheckPieceSet(const QImage& pieceSet);
