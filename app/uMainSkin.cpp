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
    if (image.isNull()) throw ESkinError(file);
    return image;
}

} // namespace

void TfrmMain::LoadSkin(const QString& FileName) {
    const TSkinFile skin = ReadSkinFile(FileName.toStdString());
    auto name = [&skin](TSkinBitmap b) { return QString::fromStdString(skin.Bitmap(b)); };
    FSkin.WhiteBMP = name(TSkinBitmap::White);
    FSkin.BlackBMP = name(TSkinBitmap::Black);
    FSkin.SetBMP = name(TSkinBitmap::Set);
    FSkin.CoOrdBMP = name(TSkinBitmap::CoOrd);
    FSkin.TopBMP = name(TSkinBitmap::Top);
    FSkin.LeftBMP = name(TSkinBitmap::Left);
    FSkin.RightBMP = name(TSkinBitmap::Right);
    FSkin.BottomBMP = name(TSkinBitmap::Bottom);
    FSkin.CoordFontColor = skin.CoordFontColor;
    FSkin.MainColor = skin.MainColor;
    FSkin.MainFontColor = skin.MainFontColor;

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

    sysChess->CoordFont().Color = ColorToQColor(FSkin.CoordFontColor);
    ApplySkinColors();
    sysChess->Repaint();
}
