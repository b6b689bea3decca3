// Applying a skin: the bitmaps loaded in place into the board and the frame,
// taken from the skin's own folder only, the colours, the failures, and the
// piece set cut at the board's first paint.
#include "ShellFixture.h"

#include "FrameBand.h"
#include "SkinFile.h"
#include "TempFiles.h"
#include "uLog.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A picture whose every pixel differs from its neighbours.
QImage Pattern(QSize size, int seed) {
    // Red steps by 5 along x and green by 7 along y, so a shifted, scaled or swapped picture fails
    // the comparison. The seed moves all three channels: with seed 1 pixel (0,0) is (40,13,1) and
    // (1,0) is (45,13,4).
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y,
                         qRgb((x * 5 + seed * 40) % 256, (y * 7 + seed * 13) % 256,
                              (x * 3 + y * 11 + seed) % 256));
    return img;
}

QImage Plain(QSize size, QRgb colour) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// A piece set of cell size p: image cells in one colour per side, masks
// opaque in a centred square half the cell wide.
QImage PieceSet(int p, QRgb white, QRgb black) {
    // Six columns by four rows: rows 0 and 2 hold the two sides' images, rows 1 and 3 their masks.
    // A cell size of 30 gives a picture of 180 by 120.
    QImage set(6 * p, 4 * p, QImage::Format_RGB32);
    set.fill(Qt::white);
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 6; ++k)
            for (int y = 0; y < p; ++y)
                for (int x = 0; x < p; ++x) {
                    // Integer division sets the edges: for p = 30 the square runs from 7 to 21
                    // both ways, so (15,15) is inside and (2,2) outside.
                    const bool inside = x >= p / 4 && x < 3 * p / 4 && y >= p / 4 && y < 3 * p / 4;
                    // Image cells are coloured right to their edges, so a transparent pixel in a
                    // cut piece can only come from the mask, where black means opaque.
                    QRgb c = row == 0   ? white
                             : row == 2 ? black
                             : inside   ? qRgb(0, 0, 0)
                                        : qRgb(255, 255, 255);
                    set.setPixel(k * p + x, row * p + y, c);
                }
    return set;
}

// Both sides go to RGB32 first, so a difference in pixel format or alpha does not count; a
// difference in size or colour does.
bool SameImage(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own empty
// folder, which exists before any window is opened.
class SkinTest : public ShellTest, protected TTempFiles {
protected:
    // The board's picture.
    QImage Board() const { return w->sysChess->Surface().toImage(); }
};

// Each value ends in light.bmp but names a different folder. A second light.bmp with another
// pattern lies in skin/elsewhere, so following the named folder would show up as the wrong
// picture.
TEST_F(SkinTest, BitmapsComeFromTheSkinsFolderWhateverFolderTheyName) {
    OpenMainWindow();
    const QImage light = Pattern({50, 50}, 1);
    Bitmap("skin/light.bmp", light);
    Bitmap("skin/elsewhere/light.bmp", Pattern({50, 50}, 2));
    Bitmap("skin/Dark.BMP", Pattern({30, 30}, 3));
    for (const char* value :
         {"light.bmp", "elsewhere/light.bmp", "C:\\Skins\\Oak\\light.bmp", "/nowhere/light.bmp"}) {
        SCOPED_TRACE(value);
        // Cleared on each turn, or the picture loaded by the turn before would satisfy the check
        // even if this skin loaded nothing.
        w->sysChess->SquareLight() = QImage();
        const QString skin = Text("skin/oak.vksf", QByteArray("[Skin]\nWhiteBMP=") + value +
                                                       "\nBlackBMP=dark.bmp\n");
        w->LoadSkin(skin);
        EXPECT_TRUE(SameImage(w->sysChess->SquareLight(), light));
        // The skin record keeps the full path that was found, not the text written in the skin
        // file.
        EXPECT_EQ(w->FSkin.WhiteBMP, Path("skin/light.bmp"));
        // Made where names ignore case: the one file matching without regard to it.
        EXPECT_TRUE(SameImage(w->sysChess->SquareDark(), Pattern({30, 30}, 3)));
    }
}

TEST_F(SkinTest, AMissingBitmapKeepsThePictureInForceAndNothingOutsideTheFolderIsRead) {
    OpenMainWindow();
    const QImage current = Pattern({40, 40}, 4);
    w->sysChess->SquareLight() = current;
    Bitmap("outside.bmp", Pattern({40, 40}, 5));
    Bitmap("border.bmp", Pattern({40, 40}, 6));
    // One value names a file that is nowhere; "../outside.bmp" names one that does exist, but a
    // folder above the skin; the rest end in a parent step or a slash and so leave no usable file
    // name.
    for (const char* value : {"missing.bmp", "../outside.bmp", "..", "../", "C:\\border.bmp\\.."}) {
        SCOPED_TRACE(value);
        w->LoadSkin(Text("skin/oak.vksf", QByteArray("[Skin]\nWhiteBMP=") + value + "\n"));
        EXPECT_TRUE(SameImage(w->sysChess->SquareLight(), current));
    }
}

TEST_F(SkinTest, NoColourSectionsGiveWhiteCoordinatesOnABlackWindowWithWhiteText) {
    OpenMainWindow();
    // The section is there but empty, so what is checked below are the values used when a skin
    // says nothing.
    w->LoadSkin(Text("plain.vksf", "[Skin]\n"));
    EXPECT_EQ(w->sysChess->CoordFont().Color, QColor(Qt::white));
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(w->LogWindow()->lbLog->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(w->LogWindow()->lbLog->palette().color(QPalette::Text), QColor(Qt::white));
    w->ShowMsg("Check Mate");
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].WindowColor, QColor(Qt::black));
    EXPECT_EQ(Messages[0].TextColor, QColor(Qt::white));
}

TEST_F(SkinTest, ColoursReachTheBoardTheWindowAndTheLog) {
    OpenMainWindow();
    // Each section feeds a different target: [cof] the coordinates, [MainF] the window and log
    // backgrounds, [F] the text.
    w->LoadSkin(Text("c.vksf",
                     "[cof]\nRed=200\nGreen=10\nBlue=20\n\n[MainF]\nRed=1\nGreen=2\nBlue=3\n\n"
                     "[F]\nRed=15\nGreen=0\nBlue=32768\n"));
    EXPECT_EQ(w->sysChess->CoordFont().Color, QColor(200, 10, 20));
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(1, 2, 3));
    EXPECT_EQ(w->LogWindow()->lbLog->palette().color(QPalette::Base), QColor(1, 2, 3));
    // The parts are packed with red lowest: 15 + 0 * 256 + 32768 * 65536 = 0x8000000F. A blue of
    // 32768 thus sets the top bit, which marks a system colour, and the cast compares it as
    // unsigned.
    EXPECT_EQ(uint32_t(w->FSkin.MainFontColor), 0x8000000Fu);
    // A system colour is the running desktop's.
    EXPECT_EQ(w->palette().color(QPalette::WindowText),
              QApplication::palette().color(QPalette::Active, QPalette::Window));
}

TEST_F(SkinTest, ASecondSkinWithoutFrameBitmapsKeepsTheFirstSkinsFrame) {
    OpenMainWindow();
    const QImage top = Pattern({536, 15}, 7), left = Pattern({15, 529}, 8);
    Bitmap("one/top.bmp", top);
    Bitmap("one/left.bmp", left);
    w->LoadSkin(Text("one/one.vksf", "[Skin]\nTopBMP=top.bmp\nLeftBMP=left.bmp\n"));
    Bitmap("two/light.bmp", Pattern({20, 20}, 9));
    w->LoadSkin(Text("two/two.vksf", "[Skin]\nWhiteBMP=light.bmp\n"));
    EXPECT_TRUE(SameImage(w->imgTop->Picture().toImage(), top));
    EXPECT_TRUE(SameImage(w->imgLeft->Picture().toImage(), left));
    // Shows that the second skin really was applied; without this the two frame checks would also
    // pass if it had done nothing.
    EXPECT_TRUE(SameImage(w->sysChess->SquareLight(), Pattern({20, 20}, 9)));
}

TEST_F(SkinTest, AnUnreadableBitmapStopsTheSkinBeforeTheColoursAndTheRepaint) {
    OpenMainWindow();
    const QImage light = Pattern({30, 30}, 10);
    Bitmap("bad/light.bmp", light);
    // The file exists but cannot be decoded, which raises an error, unlike a missing file, which
    // is passed over quietly.
    Text("bad/dark.bmp", "this is no picture");
    Bitmap("bad/top.bmp", Pattern({536, 15}, 11));
    const QImage topBefore = w->imgTop->Picture().toImage();
    int paints = 0;
    // Hooked up after the window has opened, so paints from the opening are not counted.
    w->sysChess->OnPaint = [&](TObject*) { ++paints; };
    const QString skin = Text("bad/bad.vksf", "[Skin]\nWhiteBMP=light.bmp\nBlackBMP=dark.bmp\n"
                                              "TopBMP=top.bmp\n\n[CoF]\nRed=1\nGreen=2\nBlue=3\n");
    try {
        w->LoadSkin(skin);
        FAIL() << "no error";
    } catch (const ESkinError& e) {
        EXPECT_NE(std::string(e.what()).find(Path("bad/dark.bmp").toStdString()), std::string::npos)
            << e.what();
    }
    // What was loaded before the failure stays: the light square is already replaced, while the
    // top band and the colours, which come later, are untouched.
    EXPECT_TRUE(SameImage(w->sysChess->SquareLight(), light));
    EXPECT_TRUE(SameImage(w->imgTop->Picture().toImage(), topBefore));
    EXPECT_EQ(w->sysChess->CoordFont().Color, QColor(Qt::white));
    EXPECT_EQ(paints, 0);
}

// A frame band thousands of pixels thick would make a window of 32,767
// pixels a side: the skin stops there with a message naming the picture.
TEST_F(SkinTest, AFrameBandTooThickStopsTheSkin) {
    OpenMainWindow();
    const QImage topBefore = w->imgTop->Picture().toImage();
    const QImage leftBefore = w->imgLeft->Picture().toImage();
    // Thickness is the height of the top band and the width of the left one, so the long side is
    // turned round between the two; the other side is one pixel to keep the files small.
    Bitmap("thick/top.bmp", Pattern({1, 16000}, 3));
    Bitmap("thick/left.bmp", Pattern({16000, 1}, 4));
    // One key per skin, so that each band has to be refused by itself and not because the other
    // one failed first.
    for (const char* key : {"TopBMP=top.bmp", "LeftBMP=left.bmp"}) {
        const QString skin = Text("thick/thick.vksf", QByteArray("[Skin]\n") + key + "\n");
        try {
            w->LoadSkin(skin);
            ADD_FAILURE() << key << ": no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("16000 pixels thick"), std::string::npos)
                << e.what();
        }
    }
    EXPECT_TRUE(SameImage(w->imgTop->Picture().toImage(), topBefore));
    EXPECT_TRUE(SameImage(w->imgLeft->Picture().toImage(), leftBefore));
    EXPECT_LT(w->width(), 2000);
}

TEST_F(SkinTest, AnUnreadableSkinOnTheCommandLineLeavesTheProgramRunning) {
    // Written before the window opens, because the skin on the command line is loaded as part of
    // opening.
    Text("bad/dark.bmp", "this is no picture");
    OpenMainWindow({Text("bad/bad.vksf", "[Skin]\nBlackBMP=dark.bmp\n")});
    EXPECT_TRUE(w->isVisible());
    // The choice of skin is kept in the options even though its bitmap failed to load.
    EXPECT_EQ(w->FOptions.Skin, Path("bad/bad.vksf"));
}

TEST_F(SkinTest, ALightSquareShowsItsBitmapAndAFrameBandItsPicture) {
    OpenMainWindow();
    // Sixty-four blanks empty the board, so no piece covers the square whose pixels are compared.
    w->sysChess->SetPosition(std::string(64, ' '));
    const QImage light = Pattern({50, 50}, 12), top = Pattern({536, 20}, 13);
    Bitmap("px/light.bmp", light);
    Bitmap("px/top.bmp", top);
    w->LoadSkin(Text("px/px.vksf", "[Skin]\nWhiteBMP=light.bmp\nTopBMP=top.bmp\n"));
    // A8, the top-left square: the texture anchored at the board's corner.
    const QImage board = Board();
    // The square starts 24 pixels in and is 57 wide, yet the texture is counted from the board's
    // own corner: board pixel (24,24) shows texture pixel (24,24), and x = 50 wraps round to 0.
    for (int y = 24; y < 24 + 57; ++y)
        for (int x = 24; x < 24 + 57; ++x)
            ASSERT_EQ(board.pixel(x, y), light.pixel(x % 50, y % 50)) << x << "," << y;
    // The band takes the picture's thickness and shows it.
    ASSERT_TRUE(WaitFor([&] { return w->imgTop->height() == 20; }, 2000));
    // The band itself, without the full-screen tab that sits on it.
    QImage band(w->imgTop->size(), QImage::Format_ARGB32);
    // Pixels the band fails to paint stay transparent black and so differ from the picture.
    band.fill(Qt::transparent);
    w->imgTop->render(&band, {}, {}, QWidget::DrawWindowBackground);
    ASSERT_EQ(band.size(), QSize(536, 20));
    EXPECT_TRUE(SameImage(band, top));
}

// The configured skin is applied at start, before the board's first paint.
class TSkinnedMain : public TfrmMainProbe {
public:
    // Must be set before the window is shown, since LoadConfig copies it into the options.
    QString Skin;
    void LoadConfig() override {
        TfrmMain::LoadConfig();
        // Comes after the base class has read its settings, which could otherwise overwrite it.
        FOptions.Skin = Skin;
    }
};

class PieceSetTest : public SkinTest {
protected:
    // The search is stopped and this window destroyed before the base fixture is torn down. The
    // pointer is null if a test ended before Start.
    void TearDown() override {
        if (m) m->sysChess->StopThinking();
        m.reset();
        SkinTest::TearDown();
    }
    // Skin and command line are filled in between construction and show(), then the wait lets the
    // window appear before a test looks at its pieces.
    void Start(const QString& skin, const QStringList& commandLine = {}) {
        m = std::make_unique<TSkinnedMain>();
        m->Skin = skin;
        m->CommandLine = commandLine;
        m->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m.get()));
    }
    std::unique_ptr<TSkinnedMain> m;
};

TEST_F(PieceSetTest, TheSetOfASkinAppliedBeforeTheFirstPaintIsUsed) {
    Bitmap("set/pieces.bmp", PieceSet(30, qRgb(200, 0, 0), qRgb(0, 0, 200)));
    Start(Text("set/set.vksf", "[Skin]\nSetBMP=pieces.bmp\n"));
    // The cell size comes from the picture: 180 / 6 = 30 and 120 / 4 = 30.
    ASSERT_EQ(m->sysChess->PieceSize(), 30);
    const QImage pawn = m->sysChess->PieceImage(m->sysChess->PieceImageIndex('P')).toImage();
    EXPECT_EQ(pawn.pixel(15, 15), qRgb(200, 0, 0));
    EXPECT_EQ(qAlpha(pawn.pixel(2, 2)), 0);
    const QImage king = m->sysChess->PieceImage(m->sysChess->PieceImageIndex('k')).toImage();
    EXPECT_EQ(king.pixel(15, 15), qRgb(0, 0, 200));
}

TEST_F(PieceSetTest, ASetOfTheWrongShapeLeavesTheBuiltInPieces) {
    // The width gives cells of 30, but four rows of 30 need a height of 120, not 121, so the set
    // is refused and the size stays at 40.
    Bitmap("odd/pieces.bmp", Plain({180, 121}, qRgb(200, 0, 0)));
    Start(Text("odd/odd.vksf", "[Skin]\nSetBMP=pieces.bmp\n"));
    EXPECT_EQ(m->sysChess->PieceSize(), 40);
}

TEST_F(PieceSetTest, TheSetOfASkinAppliedLaterShowsAtOnce) {
    Bitmap("late/pieces.bmp", PieceSet(30, qRgb(200, 0, 0), qRgb(0, 0, 200)));
    const QString skin = Text("late/late.vksf", "[Skin]\nSetBMP=pieces.bmp\n");
    // The skin comes by the command line here, not as the configured one, so it takes the later of
    // the two routes.
    Start("", {skin});
    EXPECT_EQ(m->sysChess->CustomPieceSet().size(), QSize(180, 120));
    EXPECT_EQ(m->sysChess->PieceSize(), 30);
    const QImage pawn = m->sysChess->PieceImage(m->sysChess->PieceImageIndex('P')).toImage();
    EXPECT_EQ(pawn.pixel(15, 15), qRgb(200, 0, 0));
}

} // namespace
