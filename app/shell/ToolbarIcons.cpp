/*
 * Builds toolbar icons from resource pictures, adding one pixmap per drawn scale so that Qt can
 * pick by screen ratio.
 */
#include "ToolbarIcons.h"

#include <QPixmap>

namespace {

// Every copy of `picture` that exists, marked with the ratio it was drawn for.
void AddScaledPixmaps(QIcon& icon, const QString& picture, QIcon::Mode mode) {
    for (const qreal scale : ToolbarPictureScales) {
        QPixmap pixmap(ToolbarPictureFile(picture, scale));
        // A scale without a picture is skipped; the icon works with the others.
        if (pixmap.isNull()) continue;
        // Makes a 36-pixel copy at 1.5 count as 24 pixels.
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap, mode);
    }
}

} // namespace

QString ToolbarPictureFile(const QString& picture, qreal scale) {
    const QString base = QStringLiteral(":/toolbar/") + picture;
    // Scale 1 has no suffix; 2.0 is written as "2", giving "@2x.png".
    if (scale == 1.0) return base + QStringLiteral(".png");
    return base + QLatin1Char('@') + QString::number(scale) + QStringLiteral("x.png");
}

QIcon MainToolbarIcon(const QString& name) {
    QIcon icon;
    AddScaledPixmaps(icon, QStringLiteral("grey/") + name, QIcon::Normal);
    // Qt paints the Active mode while the mouse is over an enabled button.
    AddScaledPixmaps(icon, QStringLiteral("color/") + name, QIcon::Active);
    return icon;
}

QIcon EditorToolbarIcon(const QString& name) {
    QIcon icon;
    AddScaledPixmaps(icon, QStringLiteral("editor/") + name, QIcon::Normal);
    return icon;
}
