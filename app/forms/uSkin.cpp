#include "uSkin.h"

#include "BigIni.h"
#include "ChessBrd.h"
#include "CommandError.h"
#include "ErrorWords.h"
#include "FileSave.h"
#include "FilenameEdit.h"
#include "SkinFile.h"
#include "ToolbarIcons.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace {

constexpr QSize ClientSize(647, 468);
constexpr QSize ButtonSize(26, 25);
// Thickness of the frame preview's bands.
constexpr int FrameThickness = 15;

// The colours of a new skin.
constexpr TColor NewCoordFontColor = 0x00FFFFFF; // white
constexpr TColor NewMainColor = 0x00000000;      // black
constexpr TColor NewMainFontColor = 0x0000FF00;  // lime

std::string Utf8(const QString& s) {
    return s.toStdString();
}

// A file name as the system spells it, for opening the file; errors that name
// it read back the same way (ErrorText).
std::string NativeName(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

// The picture in a bitmap file; a file that is no readable picture stops the
// command that loads it.
QImage ReadBitmap(const QString& fileName) {
    QImageReader reader(fileName);
    QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error(QObject::tr("Cannot read the bitmap \"%1\": %2")
                                     .arg(QDir::toNativeSeparators(fileName), reader.errorString())
                                     .toLocal8Bit()
                                     .toStdString());
    return image;
}

// The picture of a field when its file exists; a null image otherwise.
QImage ReadBitmapIfThere(const QString& fileName) {
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile()) return {};
    return ReadBitmap(fileName);
}

// Whether two files hold the same bytes (false when either cannot be read).
bool SameBytes(const std::string& a, const std::string& b) {
    QFile fa(QString::fromStdString(a)), fb(QString::fromStdString(b));
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
    if (fa.size() != fb.size()) return false;
    while (!fa.atEnd())
        if (fa.read(64 * 1024) != fb.read(64 * 1024)) return false;
    return true;
}

TColor ReadColor(const TBigIniFile& ini, const char* red, const char* green, const char* blue) {
    return PackRGB(ini.ReadInteger(red, "Red", 0), ini.ReadInteger(green, "Green", 0),
                   ini.ReadInteger(blue, "Blue", 0));
}

void WriteColor(TBigIniFile& ini, TColor colour, const char* red, const char* green,
                const char* blue) {
    const TRGBRec rec = SplitRGB(colour);
    ini.WriteInteger(red, "Red", rec.Red);
    ini.WriteInteger(green, "Green", rec.Green);
    ini.WriteInteger(blue, "Blue", rec.Blue);
}

QToolButton* NewToolButton(QWidget* parent, const char* name, const QString& hint,
                           const QString& picture, const QKeySequence& key = {}) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    // The command's key, shown with its hint; Tab reaches the button too.
    if (!key.isEmpty()) {
        button->setShortcut(key);
        button->setToolTip(
            QStringLiteral("%1 (%2)").arg(hint, key.toString(QKeySequence::NativeText)));
    } else {
        button->setToolTip(hint);
    }
    button->setAutoRaise(true);
    button->setFixedSize(ButtonSize);
    button->setFocusPolicy(Qt::TabFocus);
    button->setIcon(EditorToolbarIcon(picture));
    button->setIconSize(ToolbarPictureSize);
    return button;
}

QGroupBox* NewGroup(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    group->setGeometry(place);
    return group;
}

QLabel* NewLabel(QWidget* parent, const QString& text, QPoint at, int width = 60) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(at.x(), at.y(), std::max(width, label->sizeHint().width()), 15);
    return label;
}

} // namespace

TfrmSkin::TfrmSkin(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmSkin");
    setWindowTitle(tr("Skin Creator"));
    // The design's narrow 11-pixel sans serif: the labels fit beside their fields.
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    setFont(f);
    setFixedSize(ClientSize);

    RunFileDialog = [](QFileDialog& dialog) {
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    ShowError = [this](const QString& text) { ShowErrorBox(this, windowTitle(), text); };
    ConfirmReplace = [this](const QString& target) {
        QMessageBox box(QMessageBox::Question, windowTitle(),
                        tr("\"%1\" already exists and is a different file.")
                            .arg(QDir::toNativeSeparators(target)),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName("dlgReplace");
        box.setInformativeText(tr("Replace it with the copy of the skin's bitmap?"));
        box.setDefaultButton(QMessageBox::No);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        return box.exec() == QMessageBox::Yes;
    };

    BuildToolbar();
    BuildBitmapGroups();
    BuildOptions();
    BuildColors();
    BuildPreview();

    // The design state, shown by the preview from the start.
    btnCoordFontColor->SetColor(NewCoordFontColor);
    btnMainColor->SetColor(NewMainColor);
    btnMainFontColor->SetColor(NewMainFontColor);
    btnCoordFontColorChange(btnCoordFontColor);
    btnMainColorChange(btnMainColor);
    btnMainFontColorChange(btnMainFontColor);

    FitLabels();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmSkin::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::FontChange) FitLabels();
}

void TfrmSkin::FitLabels() {
    // A label clipped to its design width loses letters when the font is
    // drawn larger (at 2x "Bottom BMP" read "Bottom BMF"): it takes the size
    // of its text, centred on its field's row, and the fields of a group
    // start after the group's widest label, keeping their right edges.
    constexpr int Gap = 3;
    std::map<QWidget*, int> fieldsFrom; // by group: where its fields may start
    for (auto& [label, field] : FFieldLabels) {
        const QSize text = label->sizeHint();
        label->resize(std::max(label->width(), text.width()), std::max(15, text.height()));
        int& from = fieldsFrom[label->parentWidget()];
        from = std::max(from, label->x() + text.width() + Gap);
    }
    for (auto& [label, field] : FFieldLabels) {
        if (!field) continue;
        const QRect place = field->geometry();
        const int left = std::max(place.left(), fieldsFrom[label->parentWidget()]);
        field->setGeometry(QRect(QPoint(left, place.top()), place.bottomRight()));
        label->move(label->x(), std::max(0, place.center().y() - label->height() / 2));
    }
}

TfrmSkin::~TfrmSkin() {
    // The board's destructor ends and joins its worker; holding it first keeps
    // it from starting a pass while the editor goes.
    sysPreview->StopThinking();
}

void TfrmSkin::BuildToolbar() {
    tbMain = new QWidget(this);
    tbMain->setObjectName("tbMain");
    auto* row = new QHBoxLayout(tbMain);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    btnNew =
        NewToolButton(tbMain, "btnNEw", tr("New Game"), "new", QKeySequence(Qt::CTRL | Qt::Key_N));
    btnOpen = NewToolButton(tbMain, "btnOpen", tr("Open Game"), "open",
                            QKeySequence(Qt::CTRL | Qt::Key_O));
    btnSave = NewToolButton(tbMain, "btnSave", tr("Save Game"), "save",
                            QKeySequence(Qt::CTRL | Qt::Key_S));
    // Closed by Esc, as every dialog.
    btnClose = NewToolButton(tbMain, "btnClose", QString(), "close");
    auto* separator = new QFrame(tbMain);
    separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    separator->setFixedSize(8, ButtonSize.height() - 4);
    for (QWidget* w :
         std::initializer_list<QWidget*>{btnNew, btnOpen, btnSave, separator, btnClose})
        row->addWidget(w);
    row->addStretch(1);
    tbMain->setGeometry(0, 0, ClientSize.width(), ButtonSize.height());

    connect(btnNew, &QToolButton::clicked, this, &TfrmSkin::btnNewClick);
    connect(btnOpen, &QToolButton::clicked, this, &TfrmSkin::btnOpenClick);
    connect(btnSave, &QToolButton::clicked, this, &TfrmSkin::btnSaveClick);
    connect(btnClose, &QToolButton::clicked, this, &TfrmSkin::btnCloseClick);
}

void TfrmSkin::BuildBitmapGroups() {
    using Handler = void (TfrmSkin::*)(TFilenameEdit*, QString&, bool&);
    struct Field {
        TFilenameEdit*& Edit;
        const char* Name;
        QString Label;
        Handler AfterDialog;
    };
    auto build = [this](QGroupBox* group, std::initializer_list<Field> fields) {
        const int rows[] = {23, 48, 73, 99};
        int i = 0;
        for (const Field& field : fields) {
            QLabel* label = NewLabel(group, field.Label, QPoint(8, rows[i] + 3));
            auto* edit = new TFilenameEdit(group);
            FFieldLabels.emplace_back(label, edit);
            edit->setObjectName(field.Name);
            edit->setGeometry(69, rows[i], 202, 21);
            edit->Filter = tr("Windows Bitmaps (*.bmp)");
            edit->DialogTitle = field.Label;
            const Handler handler = field.AfterDialog;
            edit->OnAfterDialog = [this, handler](TFilenameEdit* s, QString& n, bool& a) {
                (this->*handler)(s, n, a);
            };
            field.Edit = edit;
            ++i;
        }
    };
    gbBoard = NewGroup(this, "gbBoard", tr("Chess Board Graphics"), QRect(0, 26, 280, 128));
    build(gbBoard, {{feWhiteBMP, "feWhiteBMP", tr("Light BMP"), &TfrmSkin::feWhiteBMPAfterDialog},
                    {feBlackBMP, "feBlackBMP", tr("Dark BMP"), &TfrmSkin::feBlackBMPAfterDialog},
                    {feSetBMP, "feSetBMP", tr("Piece Set"), &TfrmSkin::feSetBMPAfterDialog},
                    {feCoOrdBMP, "feCoOrdBMP", tr("CoOrd BMP"), &TfrmSkin::feCoOrdBMPAfterDialog}});
    gbEdges = NewGroup(this, "gbEdges", tr("Form Edges"), QRect(0, 157, 280, 128));
    build(gbEdges,
          {{feLeftBMP, "feLeftBMP", tr("Left BMP"), &TfrmSkin::feLeftBMPAfterDialog},
           {feRightBMP, "feRightBMP", tr("Right BMP"), &TfrmSkin::feRightBMPAfterDialog},
           {feTopBMP, "feTopBMP", tr("Top BMP"), &TfrmSkin::feTopBMPAfterDialog},
           {feBottomBMP, "feBottomBMP", tr("Bottom BMP"), &TfrmSkin::feBottomBMPAfterDialog}});
}

void TfrmSkin::BuildOptions() {
    gbOptions = NewGroup(this, "gbOptions", tr("Options"), QRect(287, 28, 355, 66));
    QLabel* output = NewLabel(gbOptions, tr("Output Files To"), QPoint(8, 21), 82);
    deOutput = new TFilenameEdit(gbOptions);
    FFieldLabels.emplace_back(output, deOutput);
    deOutput->setObjectName("deOutput");
    deOutput->DialogKind = TFilenameEdit::TDialogKind::Folder;
    deOutput->DialogTitle = tr("Output Files To");
    deOutput->setGeometry(92, 18, 255, 21);
    chkCopyFiles = new QCheckBox(tr("Copy Files To Output Dir"), gbOptions);
    chkCopyFiles->setObjectName("chkCopyFiles");
    chkCopyFiles->setGeometry(8, 43, 200, 17);
}

void TfrmSkin::BuildColors() {
    gbColors = NewGroup(this, "gbColors", tr("Colors"), QRect(0, 288, 271, 154));
    auto build = [this](TdfsColorButton*& button, const char* name, const QString& label, int y,
                        void (TfrmSkin::*handler)(TdfsColorButton*)) {
        FFieldLabels.emplace_back(NewLabel(gbColors, label, QPoint(9, y - 16), 255), nullptr);
        button = new TdfsColorButton(gbColors);
        button->setObjectName(name);
        button->setGeometry(9, y, 255, 22);
        button->OnColorChange = [this, handler](TdfsColorButton* s) { (this->*handler)(s); };
    };
    build(btnCoordFontColor, "btnCof", tr("Co-Ordinate Font Color"), 35,
          &TfrmSkin::btnCoordFontColorChange);
    build(btnMainColor, "btnMainF", tr("Main Background Color"), 76, &TfrmSkin::btnMainColorChange);
    build(btnMainFontColor, "btnF", tr("Main Font Color"), 121, &TfrmSkin::btnMainFontColorChange);
}

void TfrmSkin::BuildPreview() {
    gbPre = NewGroup(this, "gbPre", tr("&Preview"), QRect(287, 100, 355, 367));
    gbPre->setAutoFillBackground(true);

    // The frame preview lines the group inside its border and under its
    // caption: the top and bottom bands across the whole width, the side
    // bands between them.
    const QRect inner(2, 15, 351, 350);
    auto band = [this](const char* name, QRect place) {
        auto* img = new QLabel(gbPre);
        img->setObjectName(name);
        img->setScaledContents(true);
        img->setGeometry(place);
        return img;
    };
    imgTop = band("imgTop", QRect(inner.left(), inner.top(), inner.width(), FrameThickness));
    imgBottom = band("imgBottom", QRect(inner.left(), inner.bottom() + 1 - FrameThickness,
                                        inner.width(), FrameThickness));
    const int sideHeight = inner.height() - 2 * FrameThickness;
    imgLeft = band("imgLeft",
                   QRect(inner.left(), inner.top() + FrameThickness, FrameThickness, sideHeight));
    imgRight = band("imgRight", QRect(inner.right() + 1 - FrameThickness,
                                      inner.top() + FrameThickness, FrameThickness, sideHeight));

    lblPre = new QLabel(tr("This is some test text"), gbPre);
    lblPre->setObjectName("lblPre");
    lblPre->move(28, 30);
    lblPre->adjustSize();

    // A board for looking at only: nobody's computer plays on it and no
    // handler listens to it.
    sysPreview = new TChessBrd(gbPre);
    sysPreview->setObjectName("sysPre");
    sysPreview->SetLoading(true);
    sysPreview->setGeometry(29, 46, 296, 296);
    sysPreview->SetAnimateMoves(false);
    sysPreview->SetAnimationDelay(0);
    sysPreview->SetBoardLines(true);
    QFont coordFont("Arial");
    coordFont.setPixelSize(9);
    sysPreview->SetCoordFont(TFont(coordFont, Qt::white));
    sysPreview->SetDisplayCoords(
        CoordSet{CoordEdge::West, CoordEdge::North, CoordEdge::East, CoordEdge::South});
    sysPreview->SetSquareColorDark(QColor(0x80, 0x80, 0x80));
    sysPreview->SetSquareColorLight(QColor(0xC0, 0xC0, 0xC0));
    sysPreview->SetSearchDepth(1);
    sysPreview->SetComputerPlaysWhite(false);
    sysPreview->SetComputerPlaysBlack(false);
    sysPreview->SetSizeOfBorder(24);
    sysPreview->SetSizeOfSquare(31);
    // The main board's pieces are larger than these squares: here they are
    // drawn scaled to them.
    sysPreview->SetFitPiecesToSquares(true);
    sysPreview->SetLoading(false);
}

std::array<TFilenameEdit*, 8> TfrmSkin::BitmapEdits() const {
    return {feWhiteBMP, feBlackBMP, feSetBMP, feCoOrdBMP,
            feLeftBMP,  feRightBMP, feTopBMP, feBottomBMP};
}

QString TfrmSkin::SkinFileFilter() {
    return tr("Varnock Skin Files (*.vksf)");
}

void TfrmSkin::ClearSkin() {
    for (TFilenameEdit* edit : BitmapEdits())
        edit->SetFileName(QString());
    btnCoordFontColor->SetColor(NewCoordFontColor);
    btnMainColor->SetColor(NewMainColor);
    btnMainFontColor->SetColor(NewMainFontColor);
    deOutput->SetFileName(QString());
    chkCopyFiles->setChecked(true);
    FOpenedFolder.clear();
}

QString TfrmSkin::BitmapSource(const QString& value) const {
    if (value.isEmpty() || FOpenedFolder.isEmpty() || QFileInfo(value).isAbsolute()) return value;
    return QDir(FOpenedFolder).filePath(value);
}

void TfrmSkin::OpenSkin(const QString& FileName) {
    // A new skin first: what the file does not name stays as a new skin has it.
    ClearSkin();
    // The whole file is read before anything is taken from it.
    const TBigIniFile ini(NativeName(FileName));
    if (ini.ReadFailed()) throw EError(ini.Failure()); // names the file
    FOpenedFolder = QFileInfo(FileName).absolutePath();
    // The fields as stored; the pictures from where the names lead.
    auto field = [this, &ini](TFilenameEdit* edit, const char* key) {
        const QString value = QString::fromStdString(ini.ReadString("Skin", key, ""));
        edit->SetFileName(value);
        return BitmapSource(value);
    };
    auto load = [](const QString& file, QImage& into) {
        QImage image = ReadBitmapIfThere(file);
        if (!image.isNull()) into = std::move(image);
    };
    // The board's bitmap fields, the paths as they were stored.
    const QString light = field(feWhiteBMP, "WhiteBMP");
    const QString dark = field(feBlackBMP, "BlackBMP");
    const QString set = field(feSetBMP, "SetBMP");
    const QString border = field(feCoOrdBMP, "CoOrdBMP");
    // Their bitmaps into the preview board, in place.
    load(light, sysPreview->SquareLight());
    load(dark, sysPreview->SquareDark());
    load(border, sysPreview->BorderBitmap());
    load(set, sysPreview->CustomPieceSet());
    // The frame's fields and pictures.
    for (auto [edit, key, img] :
         {std::tuple{feLeftBMP, "LeftBMP", imgLeft}, std::tuple{feRightBMP, "RightBMP", imgRight},
          std::tuple{feTopBMP, "TopBMP", imgTop},
          std::tuple{feBottomBMP, "BottomBMP", imgBottom}}) {
        QImage image = ReadBitmapIfThere(field(edit, key));
        if (!image.isNull()) SetFramePicture(img, std::move(image));
    }
    // The three colours; the preview follows each button, also when
    // the colour read is the one the button already had.
    btnCoordFontColor->SetColor(ReadColor(ini, "Cof", "Cof", "Cof"));
    btnCoordFontColorChange(btnCoordFontColor);
    btnMainColor->SetColor(ReadColor(ini, "MainF", "MainF", "MainF"));
    btnMainColorChange(btnMainColor);
    btnMainFontColor->SetColor(ReadColor(ini, "f", "f", "F"));
    btnMainFontColorChange(btnMainFontColor);
    // The output folder and whether the bitmaps are copied.
    deOutput->SetFileName(QString::fromStdString(ini.ReadString("Options", "Output", "")));
    chkCopyFiles->setChecked(ini.ReadBool("Options", "CopyFiles", true));
    // The preview drawn afresh with all of it.
    sysPreview->Repaint();
}

QString TfrmSkin::OutputFolder(const QString& FileName) const {
    QString folder = deOutput->FileName();
    // With no output folder the copies go beside the skin file, where the
    // main window looks for them.
    if (folder.isEmpty()) return QString::fromStdString(SkinFolder(Utf8(FileName)));
    if (!folder.endsWith('/') && !folder.endsWith(QDir::separator())) folder += '/';
    return folder;
}

void TfrmSkin::SaveSkin(const QString& FileName) {
    namespace fs = std::filesystem;
    // What the file holds already is read first: keys not written below stay.
    TBigIniFile ini(NativeName(FileName));
    if (ini.ReadFailed()) throw EError(ini.Failure()); // names the file
    // The bitmaps copied, replacing older copies, each whole or not at all.
    // A file that already is its own copy is skipped: replacing it would
    // destroy it. Every copy that cannot be made is reported once the skin
    // file is written.
    QStringList failed;
    if (chkCopyFiles->isChecked()) {
        const std::string folder = Utf8(OutputFolder(FileName));
        for (TFilenameEdit* edit : BitmapEdits()) {
            const std::string source = Utf8(BitmapSource(edit->FileName()));
            const std::string name = FileNamePart(source);
            if (name.empty()) continue;
            std::error_code ec;
            const fs::path target = fs::path(folder.empty() ? "." : folder) / name;
            if (fs::equivalent(source, target, ec)) continue;
            // Another file of that name (a shipped skin's bitmap) is never
            // replaced without the user's word; the same bytes need none.
            if (fs::is_regular_file(source, ec) && fs::exists(target, ec) &&
                !SameBytes(source, target.string())) {
                const QString shown = QString::fromStdString(target.string());
                if (!ConfirmReplace || !ConfirmReplace(shown)) continue;
            }
            TError error;
            if (!CopyFileWhole(source, target.string(), error)) failed << ShownError(error);
        }
    }
    // The bitmap fields as typed or picked, not the copies' paths.
    for (auto [edit, key] : {std::pair{feWhiteBMP, "WhiteBMP"}, std::pair{feBlackBMP, "BlackBMP"},
                             std::pair{feSetBMP, "SetBMP"}, std::pair{feCoOrdBMP, "CoOrdBMP"},
                             std::pair{feLeftBMP, "LeftBMP"}, std::pair{feRightBMP, "RightBMP"},
                             std::pair{feTopBMP, "TopBMP"}, std::pair{feBottomBMP, "BottomBMP"}})
        ini.WriteString("Skin", key, Utf8(edit->FileName()));
    // The three colours; the main font colour's "Blue" goes to "F",
    // the same section as "f".
    WriteColor(ini, btnCoordFontColor->Color(), "Cof", "Cof", "Cof");
    WriteColor(ini, btnMainColor->Color(), "MainF", "MainF", "MainF");
    WriteColor(ini, btnMainFontColor->Color(), "f", "f", "F");
    // The output folder and the copy switch.
    ini.WriteString("Options", "Output", Utf8(deOutput->FileName()));
    ini.WriteBool("Options", "CopyFiles", chkCopyFiles->isChecked());
    // The write-back, reported: a failure leaves the old file as it was.
    if (!ini.UpdateFile()) throw EError(ini.Failure());
    if (!failed.isEmpty())
        throw std::runtime_error((tr("The skin is saved, but %n of its pictures could not be "
                                     "copied:",
                                     nullptr, int(failed.size())) +
                                  "\n" + failed.join("\n"))
                                     .toLocal8Bit()
                                     .toStdString());
}

void TfrmSkin::RunCommand(const std::function<void()>& command) {
    // A command of the user's that fails is reported and the editor goes on.
    RunReportingErrors(command, ShowError);
}

void TfrmSkin::btnNewClick() {
    ClearSkin();
}

void TfrmSkin::btnOpenClick() {
    QFileDialog dlgOpen(this, tr("Open Skin"), QString(), SkinFileFilter());
    dlgOpen.setObjectName("dlgOpen");
    dlgOpen.setAcceptMode(QFileDialog::AcceptOpen);
    dlgOpen.setFileMode(QFileDialog::ExistingFile);
    const QString fileName = RunFileDialog(dlgOpen);
    if (!fileName.isEmpty()) RunCommand([&] { OpenSkin(fileName); });
}

void TfrmSkin::btnSaveClick() {
    QFileDialog dlgSave(this, tr("Save Skin"), QString(), SkinFileFilter());
    dlgSave.setObjectName("dlgSave");
    dlgSave.setAcceptMode(QFileDialog::AcceptSave);
    dlgSave.setDefaultSuffix("vksf");
    const QString chosen = RunFileDialog(dlgSave);
    if (chosen.isEmpty()) return;
    RunCommand([&] {
        const QString fileName = SkinFileToSave(chosen);
        // The new skin's own folder, made in the folder chosen (a folder that
        // is not there fails the save, as it would without one).
        const QFileInfo own(QFileInfo(fileName).absolutePath());
        if (fileName != chosen && own.dir().exists() && !own.exists() &&
            !own.dir().mkdir(own.fileName()))
            throw std::runtime_error(tr("Cannot make the folder \"%1\"")
                                         .arg(QDir::toNativeSeparators(own.filePath()))
                                         .toLocal8Bit()
                                         .toStdString());
        SaveSkin(fileName);
    });
}

QString TfrmSkin::SkinFileToSave(const QString& FileName) const {
    // A new skin saved among other skins' files would copy its bitmaps over
    // theirs (light.bmp, dark.bmp...): it gets a folder of its own.
    if (!chkCopyFiles->isChecked() || !deOutput->FileName().isEmpty()) return FileName;
    const QFileInfo file(FileName);
    const QString name = file.completeBaseName();
    if (name.isEmpty() || !file.absoluteDir().exists() || file.absoluteDir().dirName() == name)
        return FileName;
    return file.absoluteDir().filePath(name + "/" + file.fileName());
}

void TfrmSkin::btnCloseClick() {
    close();
}

void TfrmSkin::SetFramePicture(QLabel* img, QImage&& image) {
    img->setPixmap(QPixmap::fromImage(std::move(image)));
}

void TfrmSkin::PickerClosed(const QString& Name, bool Action,
                            const std::function<void(QImage&&)>& into) {
    RunCommand([&] {
        if (Action) into(ReadBitmap(Name));
        sysPreview->Repaint();
    });
}

void TfrmSkin::feWhiteBMPAfterDialog(TFilenameEdit*, QString& Name, bool& Action) {
    PickerClosed(Name, Action, [this](QImage&& i) { sysPreview->SquareLight() = std::move(i); });
}
void TfrmSkin::feBlackBMPAfterDialog(TFilenameEdit*, QString& Name, bool& Action) {
    PickerClosed(Name, Action, [this](QImage&& i) { sysPreview->SquareDark() = std::move(i); });
}
void TfrmSkin::feSetBMPAfterDialog(TFilenameEdit*, QString& Name, bool& Action) {
    PickerClosed(Name, Action, [this](QImage&& i) { sysPreview->CustomPieceSet() = std::move(i); });
}
void TfrmSkin::feCoOrdBMPAfterDialog(TFilenameEdit*, QString& Name, bool& Action) {
    PickerClosed(Name, Action, [this](QImage&& i) { sysPreview->BorderBitmap() = std::move(i); });
}
void TfrmSkin::feLeftBMPAfterDialog(TFilenameEdit*, QString& Name, bool& Action) {
    PickerClosed(Name, Action, [this](QImage&& i) { SetFramePicture(imgLeft, std::move(i)); });
}
void TfrmSkin::feRightBMPAfterDialog(TFilenameEdit*, QString& Name, bool& Action) {
    PickerClosed(Name, Action, [this](QImage&& i) { SetFramePicture(imgRight, std::move(i)); });
}
void TfrmSkin::feTopBMPAfterDialog(TFilenameEdit*, QString& Name, bool& Action) {
    PickerClosed(Name, Action, [this](QImage&& i) { SetFramePicture(imgTop, std::move(i)); });
}
void TfrmSkin::feBottomBMPAfterDialog(TFilenameEdit*, QString& Name, bool& Action) {
    PickerClosed(Name, Action, [this](QImage&& i) { SetFramePicture(imgBottom, std::move(i)); });
}

void TfrmSkin::btnCoordFontColorChange(TdfsColorButton* Sender) {
    sysPreview->CoordFont().Color = ColorToQColor(Sender->Color());
    sysPreview->Repaint();
}

void TfrmSkin::btnMainColorChange(TdfsColorButton* Sender) {
    QPalette p = gbPre->palette();
    p.setColor(QPalette::Window, ColorToQColor(Sender->Color()));
    gbPre->setPalette(p);
}

void TfrmSkin::btnMainFontColorChange(TdfsColorButton* Sender) {
    const QColor text = ColorToQColor(Sender->Color());
    QPalette p = gbPre->palette();
    p.setColor(QPalette::WindowText, text);
    gbPre->setPalette(p);
    QPalette l = lblPre->palette();
    l.setColor(QPalette::WindowText, text);
    lblPre->setPalette(l);
}
