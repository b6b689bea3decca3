// Skins: the pictures of the board and the frame, and the three colours.
#include "uMain.h"

#include "FrameBand.h"
#include "SkinFile.h"

#include <QImageReader>
#include <stdexcept>

namespace {

// The picture of a bitmap field, or a null image when its file is missing.
// A file that is there but is no readable picture stops the skin.
QImage ReadSkinBitmap(const QString& field) {
    const std::string file = FindSkinBitmap(field.toStdString());
    if (file.empty()) return {};
    QImageReader reader(QString::fromStdString(file));
    QImage image = reader.read();
    // The error's text is read back as native 8-bit (ErrorText).
    if (image.isNull()) throw ESkinError(QString::fromStdString(file).toLocal8Bit().toStdString());
    return image;
}

// The thickest frame band a skin may have. The shipped skins' are 15 pixels;
// a band thousands of pixels thick made a window of 32,767 pixels a side and
// took gigabytes.
constexpr int MaxBandThickness = 64;

// The picture of a frame band, whose thickness runs along `across` (the
// height of the top and bottom bands, the width of the side bands). A band
// thicker than MaxBandThickness stops the skin, as an unreadable one does.
QImage ReadSkinBand(const QString& field, Qt::Orientation across) {
    QImage image = ReadSkinBitmap(field);
    const int thickness = across == Qt::Vertical ? image.height() : image.width();
    if (thickness > MaxBandThickness)
        throw EError(TError(
            QT_TRANSLATE_NOOP(
                "ErrorText", "The frame picture \"%1\" is %2 pixels thick; at most %3 are allowed"),
            {TError::Words(field.toLocal8Bit().toStdString()),
             TError::Words(std::to_string(thickness)),
             TError::Words(std::to_string(MaxBandThickness))}));
    return image;
}

// The record of a skin file: its bitmap file names and its colours.
TSkinRec SkinRecOf(const TSkinFile& skin) {
    auto name = [&skin](TSkinBitmap b) { return QString::fromStdString(skin.Bitmap(b)); };
    TSkinRec rec;
    rec.WhiteBMP = name(TSkinBitmap::White);
    rec.BlackBMP = name(TSkinBitmap::Black);
    rec.SetBMP = name(TSkinBitmap::Set);
    rec.CoOrdBMP = name(TSkinBitmap::CoOrd);
    rec.TopBMP = name(TSkinBitmap::Top);
    rec.LeftBMP = name(TSkinBitmap::Left);
    rec.RightBMP = name(TSkinBitmap::Right);
    rec.BottomBMP = name(TSkinBitmap::Bottom);
    rec.CoordFontColor = skin.CoordFontColor;
    rec.MainColor = skin.MainColor;
    rec.MainFontColor = skin.MainFontColor;
    return rec;
}

} // namespace

void TfrmMain::LoadSkin(const QString& FileName) {
    FSkin = SkinRecOf(ReadSkinFile(FileName.toStdString()));
    ApplySkinPictures();
    // The skin's own pieces are cut now, once the whole skin is in: a board
    // already shown does not wait for its next start.
    sysChess->SetCustomPieceSet(QImage(sysChess->CustomPieceSet()));
    sysChess->CoordFont().Color = ColorToQColor(FSkin.CoordFontColor);
    ApplySkinColors();
    sysChess->Repaint();
}

void TfrmMain::ApplySkinPictures() {
    // Loaded in place, without the board's setters: nothing is painted until
    // the whole skin is in (LoadSkin then cuts the piece set).
    auto load = [](const QString& field, QImage& into) {
        QImage image = ReadSkinBitmap(field);
        if (!image.isNull()) into = std::move(image);
    };
    load(FSkin.WhiteBMP, sysChess->SquareLight());
    load(FSkin.BlackBMP, sysChess->SquareDark());
    load(FSkin.SetBMP, sysChess->CustomPieceSet());
    load(FSkin.CoOrdBMP, sysChess->BorderBitmap());
    auto band = [](const QString& field, Qt::Orientation across, TFrameBand* into) {
        const QImage image = ReadSkinBand(field, across);
        if (!image.isNull()) into->SetPicture(QPixmap::fromImage(image));
    };
    band(FSkin.TopBMP, Qt::Vertical, imgTop);
    band(FSkin.LeftBMP, Qt::Horizontal, imgLeft);
    band(FSkin.RightBMP, Qt::Horizontal, imgRight);
    band(FSkin.BottomBMP, Qt::Vertical, imgBottom);
}
