// Skins: the pictures of the board and the frame, and the three colours.
#include "uMain.h"

#include "FrameBand.h"
#include "SkinFile.h"

#include <QImageReader>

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
    sysChess->CoordFont().Color = ColorToQColor(FSkin.CoordFontColor);
    ApplySkinColors();
    sysChess->Repaint();
}

void TfrmMain::ApplySkinPictures() {
    // Loaded in place, without the board's setters: nothing is painted until
    // the whole skin is in, and the piece set is cut at the board's next
    // first paint only.
    auto load = [](const QString& field, QImage& into) {
        QImage image = ReadSkinBitmap(field);
        if (!image.isNull()) into = std::move(image);
    };
    load(FSkin.WhiteBMP, sysChess->SquareLight());
    load(FSkin.BlackBMP, sysChess->SquareDark());
    load(FSkin.SetBMP, sysChess->CustomPieceSet());
    load(FSkin.CoOrdBMP, sysChess->BorderBitmap());
    auto band = [](const QString& field, TFrameBand* into) {
        const QImage image = ReadSkinBitmap(field);
        if (!image.isNull()) into->SetPicture(QPixmap::fromImage(image));
    };
    band(FSkin.TopBMP, imgTop);
    band(FSkin.LeftBMP, imgLeft);
    band(FSkin.RightBMP, imgRight);
    band(FSkin.BottomBMP, imgBottom);
}
