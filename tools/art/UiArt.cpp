/*
 * Renders the interface pictures and writes them as PNG files into a tree of subfolders.
 * Everything goes through save(), which makes the folder it needs and words the error. The first
 * failure ends the run, and files written up to then stay on disk.
 */
#include "UiArt.h"

#include "PieceSet.h"

#include <QDir>
#include <QFileInfo>

namespace {

// `name` may contain subfolders. The result of mkpath() is not tested, because a missing folder
// makes the save below fail anyway. `error` may be null.
bool save(const QImage& image, const QString& folder, const QString& name, QString* error) {
    const QString file = QDir(folder).filePath(name);
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (image.save(file, "PNG")) return true;
    if (error) *error = QStringLiteral("cannot write ") + file;
    return false;
}

// "%1.png" for the picture at one device pixel per pixel, "%1@1.5x.png" and
// so on for the others.
QString ScaledFileName(double scale) {
    return scale == 1.0 ? QStringLiteral("%1.png")
                        : QStringLiteral("%1@") + QString::number(scale) + QStringLiteral("x.png");
}

} // namespace

bool WriteUiArt(const QString& folder, QString* error) {
    struct Band {
        FrameSide side;
        QSize size;
        const char* name;
    };
    const Band bands[] = {{FrameSide::Top, {536, 15}, "frame/top.png"},
                          {FrameSide::Bottom, {536, 15}, "frame/bottom.png"},
                          {FrameSide::Left, {15, 529}, "frame/left.png"},
                          {FrameSide::Right, {15, 529}, "frame/right.png"}};
    // The || and && chains here and below stop at the first picture that cannot be written, so
    // `error` keeps that picture's message.
    for (const Band& b : bands)
        if (!save(FrameBand(b.side, b.size), folder, QString::fromLatin1(b.name), error))
            return false;
    if (!save(AppIcon(256), folder, QStringLiteral("icons/varnock.png"), error) ||
        !save(AppIcon(32), folder, QStringLiteral("icons/varnock32.png"), error) ||
        !save(AppIcon(16), folder, QStringLiteral("icons/varnock16.png"), error))
        return false;
    for (const double scale : ToolbarScales) {
        const QString file = ScaledFileName(scale);
        for (const QString& name : ToolbarNames()) {
            if (!save(ToolbarImage(name, false, scale), folder, "toolbar/grey/" + file.arg(name),
                      error) ||
                !save(ToolbarImage(name, true, scale), folder, "toolbar/color/" + file.arg(name),
                      error))
                return false;
        }
        // The editor's pictures have no grey version, so they need one file per name and scale.
        for (const QString& name : EditorToolbarNames())
            if (!save(EditorToolbarImage(name, scale), folder, "toolbar/editor/" + file.arg(name),
                      error))
                return false;
    }
    // The help pages show the toolbar and the icon too; they ship as a folder of their own.
    for (const QString& name : ToolbarNames())
        if (!save(ToolbarImage(name, true), folder, "help/images/" + name + ".png", error))
            return false;
    // Like the toolbar copies above, these are written at a single size, without @ variants.
    return save(AppIcon(48), folder, QStringLiteral("help/images/varnock48.png"), error) &&
           save(RenderPieceSet(40), folder, QStringLiteral("help/images/pieceset.png"), error);
}
