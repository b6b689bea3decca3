// The skin editor's toolbar: the main toolbar's file pictures, each with the
// skin editor's artist's palette, so the two toolbars read as one family.
#include "UiArt.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Size = 24;

// The palette glyph scaled into a corner box of the picture.
void smallPalette(QPainter& p, QRectF box) {
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / Size, box.height() / Size);
    DrawToolbarGlyph(p, QStringLiteral("skin"));
    p.restore();
}

} // namespace

QStringList EditorToolbarNames() {
    return {QStringLiteral("new"), QStringLiteral("open"), QStringLiteral("save"),
            QStringLiteral("close")};
}

QImage EditorToolbarImage(const QString& name, double scale) {
    const int side = qRound(Size * scale);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(double(side) / Size, double(side) / Size);
        if (name == QLatin1String("new")) {
            // A whole palette with the new-file badge.
            smallPalette(p, QRectF(0, 0, 21, 21));
            p.save();
            p.translate(1, 1);
            QPainterPath clip;
            clip.addEllipse(QPointF(17, 17), 6.2, 6.2);
            p.setClipPath(clip);
            DrawToolbarGlyph(p, QStringLiteral("new"));
            p.restore();
        } else if (name == QLatin1String("open")) {
            DrawToolbarGlyph(p, QStringLiteral("open"));
            smallPalette(p, QRectF(10, 0, 14, 14));
        } else if (name == QLatin1String("save")) {
            DrawToolbarGlyph(p, QStringLiteral("save"));
            smallPalette(p, QRectF(11, 10, 13, 13));
        } else if (name == QLatin1String("close")) {
            DrawToolbarGlyph(p, QStringLiteral("close"));
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}
