#pragma once

#include <QImage>
#include <QString>

// Reduces an image to at most 256 colours (median cut; pure black and pure white are always
// kept exactly, so binary masks survive) and returns it in Format_Indexed8.
QImage ToIndexed8(const QImage& image);

// Writes an Indexed8 image as an uncompressed 8-bit Windows bitmap with a 256-entry palette.
bool WriteBmp8(const QImage& indexed, const QString& fileName);
