// The skin editor: the skin file it writes and reads back, the copies of the
// bitmaps, the preview, the failures, its design and the main window's
// "Skin Editor" command.
#include "ShellFixture.h"

#include "ChessBrd.h"
#include "FilenameEdit.h"
#include "SkinFile.h"
#include "SmallDisk.h"
#include "TempFiles.h"
#include "uSkin.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Format_RGB32 carries no transparency, so the picture can go through a bitmap file and still
// compare equal.
QImage Plain(QSize size, QRgb colour) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// A file that cannot be opened reads as empty. Two missing files therefore compare equal, and a
// comparison proves a copy only where one side is known to have content.
QByteArray ReadAll(const QString& fileName) {
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A null first image never counts as the same, so a preview place that was never filled cannot
// pass. Both sides are brought to one format, because images of different formats compare unequal
// even when they look alike.
bool SameImage(const QImage& a, const QImage& b) {
    return !a.isNull() &&
           a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// What an editor holds, to compare one with another.
struct Fields {
    // In the order of BitmapEdits(): light, dark, pieces, border, left, right, top, bottom. Tests
    // index by this order, so names[2] is the piece set and names[5] the right edge.
    QStringList Bitmaps;
    // The lowest byte is red, then green, then blue: 0x000000FF is red and 0x00FF0000 is blue.
    TColor Cof = 0, MainF = 0, F = 0;
    QString Output;
    bool CopyFiles = false;
    // Compares member by member, so a field added here takes part in the checks as soon as
    // FieldsOf reads it.
    friend bool operator==(const Fields&, const Fields&) = default;
};

// Reads the controls and not a stored skin, so comparing two results compares what the two editors
// show.
Fields FieldsOf(const TfrmSkin& e) {
    Fields f;
    for (TFilenameEdit* edit : e.BitmapEdits())
        f.Bitmaps << edit->FileName();
    f.Cof = e.btnCoordFontColor->Color();
    f.MainF = e.btnMainColor->Color();
    f.F = e.btnMainFontColor->Color();
    f.Output = e.deOutput->FileName();
    f.CopyFiles = e.chkCopyFiles->isChecked();
    return f;
}

// The reverse of FieldsOf. A list shorter than eight clears the remaining fields, because value()
// gives an empty string past the end.
void Fill(TfrmSkin& e, const Fields& f) {
    for (int i = 0; i < 8; ++i)
        e.BitmapEdits()[size_t(i)]->SetFileName(f.Bitmaps.value(i));
    e.btnCoordFontColor->SetColor(f.Cof);
    e.btnMainColor->SetColor(f.MainF);
    e.btnMainFontColor->SetColor(f.F);
    e.deOutput->SetFileName(f.Output);
    e.chkCopyFiles->setChecked(f.CopyFiles);
}

class SkinEditorTest : public ::testing::Test, protected TTempFiles {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test works without its
        // temporary folder.
        ASSERT_TRUE(dir.isValid());
        editor = std::make_unique<TfrmSkin>();
        editor->ShowError = [this](const QString& text) { Errors << text; };
        // Each dialog is noted as object name, filters and default suffix with a space between
        // them. A dialog without a suffix therefore leaves a space at the end of its entry, which
        // the expected texts below contain.
        editor->RunFileDialog = [this](QFileDialog& d) {
            Dialogs << (d.objectName() + " " + d.nameFilters().join(";;") + " " +
                        d.defaultSuffix());
            return Chosen;
        };
        // The target is noted before the answer is given, so Replacing also lists the files whose
        // replacement was refused.
        editor->ConfirmReplace = [this](const QString& target) {
            Replacing << target;
            return ReplaceAnswer;
        };
    }
    // The callbacks write into Errors, Dialogs and Replacing, which are declared after the editor
    // and would be destroyed before it. Dropping the editor here keeps them alive as long as it
    // is.
    void TearDown() override { editor.reset(); }

    // Eight distinct bitmaps in the folder "art".
    QStringList EightBitmaps() const {
        QStringList names;
        // Counts up inside the loop, giving reds of 20, 40 and so on up to 160. No two files hold
        // the same picture, so one that lands in the wrong place or under the wrong name is
        // noticed.
        int i = 0;
        for (const char* n : {"light", "dark", "set", "border", "left", "right", "top", "bottom"})
            names << Bitmap(QString("art/%1.bmp").arg(n), Plain({12, 8}, qRgb(20 * ++i, 0, 0)));
        return names;
    }

    std::unique_ptr<TfrmSkin> editor;
    QStringList Errors;
    QStringList Dialogs;
    QString Chosen; // the file the user picks in dlgOpen / dlgSave; empty: Cancel
    // Files the user was asked to let a copy replace, and the answer.
    QStringList Replacing;
    // Yes unless a test says otherwise; it is read at the moment of the question, so a test may
    // change it between two saves.
    bool ReplaceAnswer = true;
};

TEST_F(SkinEditorTest, SaveThenOpenRestoresEveryFieldColourAndSwitch) {
    const QStringList bitmaps = {"/a/l.bmp", "d.bmp",    "",         "C:\\skins\\b.bmp",
                                 "/x/L.bmp", "/x/R.bmp", "/x/T.bmp", "/x/B.bmp"};
    const std::vector<Fields> cases = {
        {bitmaps, int32_t(0x8000000F), int32_t(0xFFFFFFFF), 0x00123456, "/out/folder", false},
        {bitmaps, 0x00000000, int32_t(0x80000008), int32_t(0x7FFFFFFF), "", true},
        {QStringList(8, QString()), 0x00FFFFFF, 0x00000000, 0x0000FF00, "rel", false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const QString file = Path(QString("skin%1.vksf").arg(i));
        Fill(*editor, cases[i]);
        // With copying on, the pictures that are not there are reported once
        // the file is written.
        if (cases[i].CopyFiles)
            EXPECT_THROW(editor->SaveSkin(file), std::runtime_error) << i;
        else
            editor->SaveSkin(file);
        TfrmSkin reader;
        reader.OpenSkin(file);
        EXPECT_EQ(FieldsOf(reader), cases[i]) << i;
    }
}

TEST_F(SkinEditorTest, TheFileWrittenHoldsTheSectionsAndKeysInOrder) {
    // The three colours cover the ways of splitting: 0x00B9DFF2 gives F2 = 242, DF = 223 and B9 =
    // 185, 0x8000000F keeps its high bit in blue as 32768, and 0xFFFFFFFF is written as red -1
    // with zeros beside it.
    Fill(*editor, {{"/p/light.bmp", "/p/dark.bmp", "", "/p/border.bmp", "/p/left.bmp",
                    "/p/right.bmp", "/p/top.bmp", "/p/bottom.bmp"},
                   0x00B9DFF2,
                   int32_t(0x8000000F),
                   int32_t(0xFFFFFFFF),
                   "/p/out",
                   false});
    editor->SaveSkin(Path("Mine.vksf"));
    // Compared byte for byte, so the order of sections and keys, the blank line after each section
    // and the key of an empty field all count. A changed key or order here changes the format of
    // the skin file.
    EXPECT_EQ(ReadAll(Path("Mine.vksf")), QByteArray("[Skin]\n"
                                                     "WhiteBMP=/p/light.bmp\n"
                                                     "BlackBMP=/p/dark.bmp\n"
                                                     "SetBMP=\n"
                                                     "CoOrdBMP=/p/border.bmp\n"
                                                     "LeftBMP=/p/left.bmp\n"
                                                     "RightBMP=/p/right.bmp\n"
                                                     "TopBMP=/p/top.bmp\n"
                                                     "BottomBMP=/p/bottom.bmp\n"
                                                     "\n"
                                                     "[Cof]\n"
                                                     "Red=242\n"
                                                     "Green=223\n"
                                                     "Blue=185\n"
                                                     "\n"
                                                     "[MainF]\n"
                                                     "Red=15\n"
                                                     "Green=0\n"
                                                     "Blue=32768\n"
                                                     "\n"
                                                     "[f]\n"
                                                     "Red=-1\n"
                                                     "Green=0\n"
                                                     "Blue=0\n"
                                                     "\n"
                                                     "[Options]\n"
                                                     "Output=/p/out\n"
                                                     "CopyFiles=0\n"
                                                     "\n"));
}

TEST_F(SkinEditorTest, SavingKeepsWhatElseTheFileHoldsAndTheMainWindowReadsIt) {
    // The file already has a section the editor does not know and an [F] with an old value, while
    // a new file gets [f].
    const QString file = Text("Old.vksf", "[Notes]\nAuthor=me\n\n[F]\nRed=1\n\n");
    Fill(*editor, {QStringList(8, QString()), 0x00010203, 0x00040506, 0x00070809, "", false});
    editor->SaveSkin(file);
    const QByteArray text = ReadAll(file);
    // The existing [F] is updated in place although the editor's own spelling is [f]: section
    // names match regardless of case. 0x00070809 ends in 09, so red is 9, then green 8 and blue 7.
    // Only the start is compared, since the sections that were absent are added behind.
    EXPECT_TRUE(text.startsWith("[Notes]\nAuthor=me\n\n[F]\nRed=9\nGreen=8\nBlue=7\n\n"))
        << text.toStdString();
    TfrmSkin reader;
    reader.OpenSkin(file);
    EXPECT_EQ(reader.btnMainFontColor->Color(), 0x00070809);
}

TEST_F(SkinEditorTest, MissingKeysReadAsZeroAndCopyingOn) {
    const QString file = Text("Sparse.vksf", "[Skin]\nTopBMP=t.bmp\n[MainF]\nGreen=2\n");
    editor->OpenSkin(file);
    // Green=2 alone makes 2 × 256 = 0x200. Copying counts as on when its key is absent, although a
    // freshly built editor starts with the box unticked.
    const Fields expected = {{"", "", "", "", "", "", "t.bmp", ""}, 0, 0x00000200, 0, "", true};
    EXPECT_EQ(FieldsOf(*editor), expected);
    // Colours of the file show in the preview, also those the buttons already had.
    EXPECT_EQ(editor->sysPreview->CoordFont().Color, QColor(Qt::black));
    // The same 0x200 seen from the screen: green 2, with red and blue at zero.
    EXPECT_EQ(editor->gbPre->palette().color(QPalette::Window), QColor(0, 2, 0));
    EXPECT_EQ(editor->lblPre->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST_F(SkinEditorTest, CopyingPutsEachNamedBitmapInTheOutputFolder) {
    QStringList names = EightBitmaps();
    names[2].clear();                   // an empty field copies nothing
    names[5] = Path("art/missing.bmp"); // a missing source is reported
    QDir().mkpath(Path("skins"));
    Text("out/light.bmp", "an older copy");
    Fill(*editor, {names, 0, 0, 0, Path("out"), true});
    try {
        editor->SaveSkin(Path("skins/Mine.vksf"));
        ADD_FAILURE() << "the missing bitmap went unreported";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromLocal8Bit(e.what()),
                  "The skin is saved, but 1 of its pictures could not be copied:\nCannot read \"" +
                      names[5] + "\": No such file or directory");
    }

    // The older copy was replaced only after the user said so.
    EXPECT_EQ(Replacing, QStringList{QDir(Path("out")).filePath("light.bmp")});
    const QStringList copied = QDir(Path("out")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(copied, (QStringList{"border.bmp", "bottom.bmp", "dark.bmp", "left.bmp", "light.bmp",
                                   "top.bmp"}));
    for (const QString& name : copied)
        EXPECT_EQ(ReadAll(Path("out/" + name)), ReadAll(Path("art/" + name))) << name.toStdString();
    // The file names the bitmaps as they were picked, not the copies.
    TfrmSkin reader;
    reader.OpenSkin(Path("skins/Mine.vksf"));
    EXPECT_EQ(FieldsOf(reader).Bitmaps, names);
}

// A skin that names its pictures without a folder (as the shipped ones do),
// opened, changed and saved as a new skin: the pictures come along from the
// skin's folder, and the main window reads the new skin whole.
TEST_F(SkinEditorTest, ASkinOpenedFromItsFolderIsSavedWithItsPictures) {
    const auto& keys = SkinBitmapKeys; // WhiteBMP first
    QByteArray skin = "[Skin]\n";
    for (int i = 0; i < 8; ++i) {
        const QString name = QString("pic%1.bmp").arg(i);
        Bitmap("Stone/" + name, Plain({12, 8}, qRgb(30 * i, 9, 9)));
        skin += QByteArray(keys[i]) + "=" + name.toUtf8() + "\n";
    }
    Text("Stone/Stone.vksf", skin);
    editor->OpenSkin(Path("Stone/Stone.vksf"));
    EXPECT_TRUE(SameImage(editor->sysPreview->SquareLight(), QImage(Path("Stone/pic0.bmp"))));
    // The background changed, then saved as a new skin in a new folder.
    const QString background = Bitmap("art/new-light.bmp", Plain({12, 8}, qRgb(0, 200, 0)));
    editor->feWhiteBMP->SetFileName(background);
    ASSERT_TRUE(editor->chkCopyFiles->isChecked());
    QDir().mkpath(Path("mine"));
    Chosen = Path("mine/Green.vksf");
    editor->btnSave->click();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join("\n").toStdString();
    const QString saved = Path("mine/Green/Green.vksf");
    ASSERT_TRUE(QFileInfo::exists(saved));
    const TSkinFile read = ReadSkinFile(saved.toStdString());
    for (int i = 0; i < 8; ++i) {
        const std::string found = FindSkinBitmap(read.Bitmaps[size_t(i)]);
        ASSERT_FALSE(found.empty()) << keys[i];
        const QString from = i == 0 ? background : Path(QString("Stone/pic%1.bmp").arg(i));
        EXPECT_EQ(ReadAll(QString::fromStdString(found)), ReadAll(from)) << keys[i];
    }
}

// Copies that cannot be made are each named, after the skin file is
// written; a file a copy was to replace keeps every byte.
TEST_F(SkinEditorTest, FailedCopiesAreReportedAndLeaveNothingHalfWritten) {
    const QStringList names = EightBitmaps();
    Fill(*editor, {names.mid(0, 2), 0, 0, 0, Path("no such folder"), true});
    Chosen = Path("Mine.vksf");
    editor->btnSave->click();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(
        Errors[0].startsWith("The skin is saved, but 2 of its pictures could not be copied:"));
    EXPECT_TRUE(Errors[0].contains("Cannot write \"" + Path("no such folder") + "/light.bmp\""))
        << Errors[0].toStdString();
    EXPECT_TRUE(Errors[0].contains("/dark.bmp\""));
    EXPECT_TRUE(QFileInfo::exists(Path("Mine.vksf")));

    SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs: " << disk.Why();
    // A large picture over an older one the user agreed to replace, on a full disk.
    const QString big = Bitmap("art/big.bmp", Plain({200, 200}, qRgb(1, 2, 3)));
    const QString old = QString::fromStdString(disk.Path("big.bmp"));
    const QByteArray before = "the older picture";
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    disk.Fill(1024);
    Errors.clear();
    Fill(*editor, {{big}, 0, 0, 0, QString::fromStdString(disk.Path("")), true});
    editor->btnSave->click();
    EXPECT_EQ(Replacing.size(), 1);
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains("No space left on device")) << Errors[0].toStdString();
    EXPECT_EQ(ReadAll(old), before);
}

TEST_F(SkinEditorTest, WithoutAnOutputFolderTheCopiesGoBesideTheSkinFile) {
    const QStringList names = EightBitmaps();
    QDir().mkpath(Path("new skin"));
    Fill(*editor, {names, 0, 0, 0, "", true});
    editor->SaveSkin(Path("new skin/Mine.vksf"));
    // Eight copies and the skin file itself.
    EXPECT_EQ(QDir(Path("new skin")).entryList(QDir::Files).size(), 9);
    EXPECT_EQ(ReadAll(Path("new skin/top.bmp")), ReadAll(Path("art/top.bmp")));
}

TEST_F(SkinEditorTest, ABitmapAlreadyInTheOutputFolderIsLeftWhole) {
    const QStringList names = EightBitmaps();
    // Source and target of the copy are the same file here, so clearing the target first would
    // destroy the only copy. The bytes are read now to compare them after the save.
    const QByteArray before = ReadAll(names[0]);
    // The slash at the end of the folder is deliberate variety: the target must still be
    // recognised as the source.
    Fill(*editor, {names, 0, 0, 0, Path("art/"), true});
    editor->SaveSkin(Path("art/Mine.vksf"));
    EXPECT_EQ(ReadAll(names[0]), before);
}

TEST_F(SkinEditorTest, CopyingOffCopiesNothing) {
    Fill(*editor, {EightBitmaps(), 0, 0, 0, Path("out"), false});
    // The folder exists before the save, so finding it empty afterwards says something about the
    // copying and not about a folder that was never made.
    QDir().mkpath(Path("out"));
    editor->SaveSkin(Path("Mine.vksf"));
    EXPECT_TRUE(QDir(Path("out")).isEmpty());
}

TEST_F(SkinEditorTest, NewResetsFieldsAndColoursButLeavesThePreviewsPictures) {
    const QStringList names = EightBitmaps();
    Fill(*editor, {names, 0x00123456, 0x00654321, 0x00ABCDEF, "/out", false});
    // Saved and opened again because opening is what brings the pictures into the preview. The
    // assertions below make sure they are there; otherwise comparing before and after New would
    // prove nothing.
    editor->SaveSkin(Path("Mine.vksf"));
    editor->OpenSkin(Path("Mine.vksf"));
    const QImage light = editor->sysPreview->SquareLight();
    const QPixmap top = editor->imgTop->pixmap();
    ASSERT_TRUE(SameImage(light, QImage(names[0])));
    ASSERT_FALSE(top.isNull());

    QTest::mouseClick(editor->btnNew, Qt::LeftButton);
    // These are the values New sets: white lettering, black background, pure green text and
    // copying on. Other tests rely on the last one when they press New and expect copies.
    const Fields cleared = {
        QStringList(8, QString()), 0x00FFFFFF, 0x00000000, 0x0000FF00, "", true};
    EXPECT_EQ(FieldsOf(*editor), cleared);
    EXPECT_EQ(editor->sysPreview->CoordFont().Color, QColor(Qt::white));
    EXPECT_EQ(editor->gbPre->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(editor->lblPre->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    // The fields are empty by now, yet the picture is the one loaded earlier: after New the
    // preview no longer mirrors the bitmap fields.
    EXPECT_TRUE(SameImage(editor->sysPreview->SquareLight(), light));
    EXPECT_EQ(editor->imgTop->pixmap().toImage(), top.toImage());
}

TEST_F(SkinEditorTest, ThePreviewFollowsThePickersAndColoursNotTyping) {
    const QStringList names = EightBitmaps();
    // Typing a name leaves the preview alone.
    QTest::keyClicks(editor->feWhiteBMP->Edit(), names[0]);
    // The name typed is that of a real bitmap, so a preview that followed the typing would not be
    // empty here.
    EXPECT_TRUE(editor->sysPreview->SquareLight().isNull());
    // Each picker loads its bitmap into its place of the preview.
    const std::vector<std::function<QImage()>> places = {
        [&] { return editor->sysPreview->SquareLight(); },
        [&] { return editor->sysPreview->SquareDark(); },
        [&] { return editor->sysPreview->CustomPieceSet(); },
        [&] { return editor->sysPreview->BorderBitmap(); },
        [&] { return editor->imgLeft->pixmap().toImage(); },
        [&] { return editor->imgRight->pixmap().toImage(); },
        [&] { return editor->imgTop->pixmap().toImage(); },
        [&] { return editor->imgBottom->pixmap().toImage(); },
    };
    // Field i belongs to place i, so the list above must keep the order of BitmapEdits().
    for (size_t i = 0; i < 8; ++i) {
        TFilenameEdit* edit = editor->BitmapEdits()[i];
        // The callback holds i and names by reference and is meant for the DoClick of this same
        // pass. The first field gets a new one after the loop, before it is clicked again.
        edit->RunDialog = [&](QFileDialog& d) {
            EXPECT_EQ(d.nameFilters(), QStringList{"Windows Bitmaps (*.bmp)"});
            return names[int(i)];
        };
        edit->DoClick();
        EXPECT_TRUE(SameImage(places[i](), QImage(names[int(i)]))) << i;
        // The field shows the name with the platform's separators, while the test's own paths use
        // forward slashes.
        EXPECT_EQ(edit->FileName(), QDir::toNativeSeparators(names[int(i)]));
    }
    // A cancelled picker keeps the picture.
    editor->feWhiteBMP->RunDialog = [](QFileDialog&) { return QString(); };
    // An empty name stands for Cancel. The white square's picture was loaded in the loop, so there
    // is something to lose.
    editor->feWhiteBMP->DoClick();
    EXPECT_TRUE(SameImage(editor->sysPreview->SquareLight(), QImage(names[0])));

    editor->btnCoordFontColor->SetColor(0x000000FF);
    editor->btnMainColor->SetColor(int32_t(0x8000000F));
    editor->btnMainFontColor->SetColor(0x00FF0000);
    EXPECT_EQ(editor->sysPreview->CoordFont().Color, QColor(Qt::red));
    // A colour with the high bit set is not plain red, green and blue bytes, so the expected value
    // goes through ColorToQColor as well.
    EXPECT_EQ(editor->gbPre->palette().color(QPalette::Window), ColorToQColor(int32_t(0x8000000F)));
    // The text colour reaches the group box as well as the label inside it.
    EXPECT_EQ(editor->gbPre->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(editor->lblPre->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

TEST_F(SkinEditorTest, FailuresShowTheErrorBoxNamingTheFileAndTheEditorGoesOn) {
    const QString notABitmap = Text("art/light.bmp", "not a picture");
    // The section with the colour is valid and stands behind the bad bitmap, so the reading has a
    // step left to skip when the bitmap fails.
    const QString skin =
        Text("Bad.vksf", ("[Skin]\nWhiteBMP=" + notABitmap + "\n[Cof]\nRed=5\n").toUtf8());
    // A folder that carries the name of a skin file exists but cannot be read as one, which is a
    // different failure from a missing file.
    QDir().mkpath(Path("a folder.vksf"));
    // Named is the path the error must mention. In the first case it is the bitmap inside the
    // skin, not the skin that was picked.
    struct Case {
        QToolButton* Button;
        QString File;
        QString Named;
    };
    const std::vector<Case> cases = {
        {editor->btnOpen, skin, notABitmap},                             // a bitmap that is not one
        {editor->btnOpen, Path("a folder.vksf"), Path("a folder.vksf")}, // an unreadable skin
        {editor->btnSave, Path("no/such/folder/x.vksf"), Path("no/such/folder/x.vksf")},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so exactly one error belongs to the click that follows.
        Errors.clear();
        Chosen = c.File;
        c.Button->click();
        ASSERT_EQ(Errors.size(), 1) << c.File.toStdString();
        EXPECT_TRUE(Errors[0].contains(c.Named)) << Errors[0].toStdString();
    }
    // The steps after the bad bitmap were skipped: the colour was not read.
    // The editor still works.
    // (Saved in a folder of its own, as a new skin is.)
    editor->btnCoordFontColor->SetColor(0x00000005);
    // A new skin saved among other files can be moved into a subfolder of its own name. With the
    // folder already called Good the file stays where Chosen says, and the open after the save
    // finds it.
    QDir().mkpath(Path("Good"));
    Chosen = Path("Good/Good.vksf");
    editor->btnSave->click();
    editor->btnOpen->click();
    // The one error is still that of the last case in the loop; neither the save nor the open
    // added another.
    EXPECT_EQ(Errors.size(), 1);
    EXPECT_EQ(editor->btnCoordFontColor->Color(), 0x00000005);
    // A picked file that is not a bitmap: the error, and the preview stays.
    editor->feWhiteBMP->RunDialog = [&](QFileDialog&) { return notABitmap; };
    editor->feWhiteBMP->DoClick();
    EXPECT_EQ(Errors.size(), 2);
    EXPECT_TRUE(editor->sysPreview->SquareLight().isNull());
}

TEST_F(SkinEditorTest, TheOutputFolderBrowsesFolders) {
    QDir().mkpath(Path("out/inner"));
    // The folder already in the field is where the dialog must start, which startedIn records.
    editor->deOutput->SetFileName(Path("out"));
    QString startedIn;
    editor->deOutput->RunDialog = [&](QFileDialog& d) {
        EXPECT_EQ(d.fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(d.testOption(QFileDialog::ShowDirsOnly));
        startedIn = d.directory().absolutePath();
        return Path("out/inner");
    };
    editor->deOutput->DoClick();
    EXPECT_EQ(startedIn, QDir(Path("out")).absolutePath());
    EXPECT_EQ(editor->deOutput->FileName(), QDir::toNativeSeparators(Path("out/inner")));
    // The folder named in the field wins over the skin file's own, and the result ends in a slash
    // so that a file name can be appended directly.
    EXPECT_EQ(editor->OutputFolder(Path("skins/x.vksf")), Path("out/inner") + "/");
}

TEST_F(SkinEditorTest, DialogsOfTheToolbar) {
    // Cancel in both dialogs. They must still be run and noted, but with no file picked nothing is
    // read, written or reported.
    Chosen.clear();
    editor->btnOpen->click();
    editor->btnSave->click();
    // The first entry ends in a space because the open dialog has no default suffix.
    EXPECT_EQ(Dialogs, (QStringList{"dlgOpen Varnock Skin Files (*.vksf) ",
                                    "dlgSave Varnock Skin Files (*.vksf) vksf"}));
    EXPECT_TRUE(Errors.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Path("Mine.vksf")));
}

TEST_F(SkinEditorTest, DesignOfTheWindow) {
    TfrmSkin& e = *editor;
    EXPECT_EQ(e.windowTitle(), "Skin Creator");
    EXPECT_EQ(e.size(), QSize(647, 468));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(e.minimumSize(), e.maximumSize());
    const Qt::WindowFlags flags = e.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

    // Rectangles are relative to the parent control, which is why the fields of the two bitmap
    // groups carry the same numbers.
    struct Place {
        QWidget* Control;
        QRect Rect;
    };
    const std::vector<Place> places = {
        {e.gbBoard, {0, 26, 280, 128}},          {e.gbEdges, {0, 157, 280, 128}},
        {e.gbOptions, {287, 28, 355, 66}},       {e.gbColors, {0, 288, 271, 154}},
        {e.gbPre, {287, 100, 355, 367}},         {e.sysPreview, {29, 46, 296, 296}},
        {e.feWhiteBMP, {69, 23, 202, 21}},       {e.feBlackBMP, {69, 48, 202, 21}},
        {e.feSetBMP, {69, 73, 202, 21}},         {e.feCoOrdBMP, {69, 99, 202, 21}},
        {e.feLeftBMP, {69, 23, 202, 21}},        {e.feRightBMP, {69, 48, 202, 21}},
        {e.feTopBMP, {69, 73, 202, 21}},         {e.feBottomBMP, {69, 99, 202, 21}},
        {e.btnCoordFontColor, {9, 35, 255, 22}}, {e.btnMainColor, {9, 76, 255, 22}},
        {e.btnMainFontColor, {9, 121, 255, 22}},
    };
    // The bitmap fields start where their group's widest label ends, at 69
    // or after it when the font draws a label wider: their rows and right
    // edges are the design's.
    for (const Place& p : places) {
        const QRect at = p.Control->geometry();
        if (qobject_cast<TFilenameEdit*>(p.Control)) {
            // The field at the top of each group is the reference for the left edge, so the four
            // must stay in line even when a wide font moves them.
            const int left =
                p.Control->parentWidget() == e.gbBoard ? e.feWhiteBMP->x() : e.feLeftBMP->x();
            EXPECT_GE(at.left(), p.Rect.left()) << p.Control->objectName().toStdString();
            EXPECT_EQ(at.left(), left) << p.Control->objectName().toStdString();
            // The left edge and width are replaced by the design's before comparing, which leaves
            // only the row and the height to be checked.
            EXPECT_EQ(QRect(p.Rect.left(), at.top(), p.Rect.width(), at.height()), p.Rect)
                << p.Control->objectName().toStdString();
            // The right edge stays fixed: a field designed at 69 with a width of 202 ends at pixel
            // 270, so one that starts further right gets narrower.
            EXPECT_EQ(at.right(), p.Rect.right()) << p.Control->objectName().toStdString();
        } else {
            EXPECT_EQ(at, p.Rect) << p.Control->objectName().toStdString();
        }
    }
    EXPECT_EQ(e.lblPre->pos(), QPoint(28, 30));
    EXPECT_EQ(e.lblPre->text(), "This is some test text");
    EXPECT_FALSE(e.lblPre->autoFillBackground());
    // Only the thickness of the edge pictures is part of the design checked here; their lengths
    // are left open.
    for (QLabel* img : {e.imgLeft, e.imgRight})
        EXPECT_EQ(img->width(), 15);
    for (QLabel* img : {e.imgTop, e.imgBottom})
        EXPECT_EQ(img->height(), 15);
    EXPECT_EQ(e.gbPre->title(), "&Preview");
    EXPECT_EQ(e.chkCopyFiles->text(), "Copy Files To Output Dir");
    EXPECT_FALSE(e.chkCopyFiles->isChecked());
    EXPECT_EQ(e.deOutput->DialogKind, TFilenameEdit::TDialogKind::Folder);

    // The toolbar: hints, sizes, pictures.
    // The keys of the commands follow their hints.
    const std::vector<std::pair<QToolButton*, QString>> buttons = {
        {e.btnNew, "New Game (Ctrl+N)"},
        {e.btnOpen, "Open Game (Ctrl+O)"},
        {e.btnSave, "Save Game (Ctrl+S)"},
        {e.btnClose, ""}};
    // The key is part of the expected hint, so changing a command's shortcut means changing its
    // text here too. The close button has neither.
    for (const auto& [button, hint] : buttons) {
        EXPECT_EQ(button->toolTip(), hint);
        EXPECT_EQ(button->size(), QSize(26, 25));
        EXPECT_TRUE(button->autoRaise());
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        EXPECT_EQ(button->iconSize(), QSize(24, 24));
    }
    // Each picture drawn for every scale a screen may have, and painted at it.
    const std::pair<QToolButton*, const char*> pictures[] = {
        {e.btnNew, "new"}, {e.btnOpen, "open"}, {e.btnSave, "save"}, {e.btnClose, "close"}};
    for (const auto& [button, picture] : pictures) {
        for (const qreal scale : {1.0, 1.5, 2.0, 3.0}) {
            const QString suffix = scale == 1.0 ? QString(".png") : QString("@%1x.png").arg(scale);
            const QImage drawn(QString(":/toolbar/editor/%1%2").arg(picture, suffix));
            ASSERT_EQ(drawn.size(), QSize(24, 24) * scale) << picture << " " << scale;
            // Asked for at 24 × 24 logical pixels and the given scale. The ratio checked next
            // shows that the icon used the drawing made for that scale and did not enlarge a
            // smaller one.
            const QPixmap shown = button->icon().pixmap(QSize(24, 24), scale);
            EXPECT_EQ(shown.devicePixelRatio(), scale) << picture << " " << scale;
            // Both sides are converted to the same format first, because the comparison of images
            // takes the format into account.
            QImage expected = drawn.convertToFormat(QImage::Format_ARGB32);
            expected.setDevicePixelRatio(scale);
            EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_ARGB32), expected)
                << picture << " " << scale;
        }
    }

    // The preview board's design settings.
    TChessBrd& b = *e.sysPreview;
    // 8 × 31 = 248, and a border of 24 on both sides makes 296, the size of the preview in the
    // table above. Changing one of the three means changing the others.
    EXPECT_EQ(b.SizeOfSquare(), 31);
    EXPECT_EQ(b.SizeOfBorder(), 24);
    EXPECT_FALSE(b.AnimateMoves());
    EXPECT_EQ(b.AnimationDelay(), 0);
    EXPECT_TRUE(b.BoardLines());
    EXPECT_EQ(b.DisplayCoords(),
              (CoordSet{CoordEdge::West, CoordEdge::North, CoordEdge::East, CoordEdge::South}));
    EXPECT_EQ(b.CoordFont().Color, QColor(Qt::white));
    EXPECT_EQ(b.CoordFont().family(), "Arial");
    EXPECT_EQ(b.CoordFont().pixelSize(), 9);
    EXPECT_EQ(b.SquareColorDark(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(b.SquareColorLight(), QColor(0xC0, 0xC0, 0xC0));
    // The preview is a full board and could play. With the computer on neither side it only shows
    // the skin.
    EXPECT_EQ(b.SearchDepth(), 1);
    EXPECT_FALSE(b.ComputerPlaysWhite());
    EXPECT_FALSE(b.ComputerPlaysBlack());
    EXPECT_EQ(b.Position(), StartPosition);
    // An unset handler counts as false, so this holds only while none of the five is connected.
    EXPECT_FALSE(b.OnLegalMove || b.OnCapture || b.OnMate || b.OnPaint || b.OnIllegalMove);
    // The design colours on the preview: white lettering, black group, lime text.
    EXPECT_EQ(e.gbPre->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(e.lblPre->palette().color(QPalette::WindowText), QColor(0, 255, 0));
}

// A new skin saved where a shipped skin lies gets a folder of its own: the
// shipped skin's bitmaps are never overwritten. A copy onto a different file
// of the same name is made only when the user says so; the same bytes need
// no question.
TEST_F(SkinEditorTest, CopiesNeverReplaceADifferentFileSilently) {
    // The folder already holds a light.bmp that differs from the one picked below, so a copy made
    // straight into it would destroy the shipped picture.
    Bitmap("Skins/Tournament/light.bmp", Plain({12, 8}, qRgb(1, 2, 3)));
    const QByteArray shipped = ReadAll(Path("Skins/Tournament/light.bmp"));
    const QString light = Bitmap("art/light.bmp", Plain({12, 8}, qRgb(200, 0, 0)));
    // New is what turns copying on; an editor just built has it off and would leave nothing to
    // check.
    editor->btnNew->click();
    editor->feWhiteBMP->SetFileName(light);
    Chosen = Path("Skins/Tournament/Test.vksf");
    editor->btnSave->click();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join("\n").toStdString();
    EXPECT_EQ(ReadAll(Path("Skins/Tournament/light.bmp")), shipped);
    // The save was redirected: Skins/Tournament/Test.vksf became Skins/Tournament/Test/Test.vksf,
    // with the bitmap beside it.
    EXPECT_FALSE(QFileInfo::exists(Path("Skins/Tournament/Test.vksf")));
    EXPECT_TRUE(QFileInfo::exists(Path("Skins/Tournament/Test/Test.vksf")));
    EXPECT_EQ(ReadAll(Path("Skins/Tournament/Test/light.bmp")), ReadAll(light));
    // The new folder held nothing of that name, so there was nothing to ask.
    EXPECT_TRUE(Replacing.isEmpty());
    // Saved again in its own folder: it stays there.
    EXPECT_EQ(editor->SkinFileToSave(Path("Skins/Tournament/Test/Test.vksf")),
              Path("Skins/Tournament/Test/Test.vksf"));

    // The output folder named: the user is asked, and "No" keeps the file.
    editor->deOutput->SetFileName(Path("Skins/Tournament"));
    // With the output folder named by the user, the copy does aim at the shipped skin's folder,
    // and the question is the only thing in between.
    ReplaceAnswer = false;
    Chosen = Path("Mine.vksf");
    editor->btnSave->click();
    EXPECT_EQ(Replacing, QStringList{QDir(Path("Skins/Tournament")).filePath("light.bmp")});
    EXPECT_EQ(ReadAll(Path("Skins/Tournament/light.bmp")), shipped);
    // Refusing a copy does not cancel the save: the skin file is written all the same.
    EXPECT_TRUE(QFileInfo::exists(Path("Mine.vksf")));
    // "Yes" replaces it; the same bytes again are not asked about.
    ReplaceAnswer = true;
    // Chosen and the output folder are unchanged, so this is the same save with the other answer.
    editor->btnSave->click();
    EXPECT_EQ(ReadAll(Path("Skins/Tournament/light.bmp")), ReadAll(light));
    // Emptied so that the check below covers the third save alone. Source and target hold the same
    // bytes by then.
    Replacing.clear();
    editor->btnSave->click();
    EXPECT_TRUE(Replacing.isEmpty());
}

// The preview's squares are 31 pixels: its pieces are drawn at that size,
// while the main board's keep theirs.
TEST_F(SkinEditorTest, PreviewPiecesFitItsSquares) {
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    // The piece size is zero until the pieces have been drawn, which happens some time after the
    // window is shown, so the test waits for it.
    ASSERT_TRUE(WaitFor([this] { return editor->sysPreview->PieceSize() > 0; }, 5000));
    EXPECT_EQ(editor->sysPreview->PieceSize(), editor->sysPreview->SizeOfSquare());
    const QPixmap& pawn = editor->sysPreview->PieceImage(editor->sysPreview->PieceImageIndex('P'));
    // Measured in logical pixels: on a scaled screen the pixmap itself may have more than 31
    // pixels and still fit the square.
    EXPECT_LE(pawn.deviceIndependentSize().width(), 31.0);
    // A plain board for comparison, with the same squares of 31. Its pieces stay at 40, so fitting
    // them to the squares is particular to the preview and must not become the rule for other
    // boards.
    TChessBrd board;
    board.setGeometry(0, 0, 504, 504);
    board.SetSizeOfSquare(31);
    board.show();
    ASSERT_TRUE(WaitFor([&] { return board.PieceSize() > 0; }, 5000));
    EXPECT_EQ(board.PieceSize(), 40);
    // The board is a local object about to be destroyed, so its thinking is ended first, as the
    // shell fixture does for the main window.
    board.StopThinking();
}

// The labels take the width of their text, in whatever font the editor is
// drawn, and the fields follow them.
TEST_F(SkinEditorTest, LabelsAreAsWideAsTheirText) {
    // One size smaller and one larger on either side of 15, so labels and fields must adapt in
    // both directions.
    for (const int pixels : {11, 15, 19}) {
        QFont f = editor->font();
        f.setPixelSize(pixels);
        // No events are processed between this call and the checks, so the new layout must be
        // complete when setFont returns.
        editor->setFont(f);
        for (QGroupBox* group :
             {editor->gbBoard, editor->gbEdges, editor->gbOptions, editor->gbColors}) {
            // Direct children only: labels nested deeper, inside some other control of the group,
            // are not measured against its fields.
            for (QLabel* label : group->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                const std::string text =
                    label->text().toStdString() + " at " + std::to_string(pixels);
                EXPECT_GE(label->width(), label->sizeHint().width()) << text;
                for (TFilenameEdit* field : group->findChildren<TFilenameEdit*>())
                    EXPECT_FALSE(label->geometry().intersects(field->geometry())) << text;
            }
        }
    }
    // A fixed-size dialog: no maximise button.
    EXPECT_EQ(editor->minimumSize(), editor->maximumSize());
    EXPECT_FALSE(editor->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

// The commands by their keys; Tab runs through each field and its browse
// button in turn; F4 (or Alt+Down) in a field and Space on its button browse.
TEST_F(SkinEditorTest, CommandsAndBrowseButtonsByKeyboard) {
    editor->show();
    editor->activateWindow();
    // Shortcuts and keyboard focus work only in the active window, so the test cannot go on before
    // it is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    QStringList browsed;
    // Each callback keeps its own copy of the edit pointer, because it runs long after the loop
    // has moved on. Returning an empty name cancels, so browsing is noted but changes no field or
    // picture.
    for (TFilenameEdit* edit : editor->BitmapEdits())
        edit->RunDialog = [&browsed, edit](QFileDialog&) {
            browsed << edit->objectName();
            return QString();
        };
    editor->deOutput->RunDialog = [&browsed](QFileDialog&) {
        browsed << "deOutput";
        return QString();
    };

    Chosen.clear();
    // Any colour but white will do: New sets white, and only a change can show that the key
    // arrived.
    editor->btnCoordFontColor->SetColor(0x00123456);
    // A button's key presses it for a moment, as a click does.
    QTest::keyClick(editor.get(), Qt::Key_N, Qt::ControlModifier);
    // The command runs when the button is released again, not within keyClick, so its result is
    // waited for. The same holds for the two dialogs below.
    EXPECT_TRUE(WaitFor([&] { return editor->btnCoordFontColor->Color() == 0x00FFFFFF; }, 5000));
    QTest::keyClick(editor.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(WaitFor([&] { return Dialogs.size() == 1; }, 5000));
    QTest::keyClick(editor.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(WaitFor([&] { return Dialogs.size() == 2; }, 5000));
    EXPECT_EQ(Dialogs, (QStringList{"dlgOpen Varnock Skin Files (*.vksf) ",
                                    "dlgSave Varnock Skin Files (*.vksf) vksf"}));

    // Tab: the toolbar's buttons are reached, then each field and its button.
    editor->btnNew->setFocus();
    // The key goes to whatever has the focus at that moment, so each Tab continues from where the
    // last one ended.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), editor->btnOpen);
    editor->feWhiteBMP->Edit()->setFocus();
    // The focus starts in the white field's edit, so the first stop is its own button. The list
    // follows two fields on; reordering the controls breaks it.
    const std::vector<QWidget*> order = {editor->feWhiteBMP->Button(), editor->feBlackBMP->Edit(),
                                         editor->feBlackBMP->Button(), editor->feSetBMP->Edit()};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    QTest::keyClick(editor->feSetBMP->Edit(), Qt::Key_F4);
    QTest::keyClick(editor->feBottomBMP->Edit(), Qt::Key_Down, Qt::AltModifier);
    // Space acts on the button itself, unlike F4 and Alt+Down, which are sent to the edits.
    editor->feBlackBMP->Button()->setFocus();
    QTest::keyClick(editor->feBlackBMP->Button(), Qt::Key_Space);
    editor->deOutput->Edit()->setFocus();
    QTest::keyClick(editor->deOutput->Edit(), Qt::Key_F4);
    // One entry for each key, in the order pressed. A key that did nothing, or browsed twice,
    // would show here.
    EXPECT_EQ(browsed, (QStringList{"feSetBMP", "feBottomBMP", "feBlackBMP", "deOutput"}));
}

// Built on the shell's fixture because the command belongs to the main window; the editor here is
// the one that window creates.
class SkinEditorCommandTest : public ShellTest {};

TEST_F(SkinEditorCommandTest, StopsTheGameRunsTheEditorModallyAndDestroysIt) {
    OpenMainWindow();
    // The computer is thinking when the command comes.
    w->sysChess->SetSearchDepth(8);
    // White is to move in a new game, so giving that side to the computer makes it start thinking.
    // The greater depth keeps it busy until the command comes.
    w->sysChess->SetComputerPlaysWhite(true);
    w->sysChess->StartThinking();
    ASSERT_TRUE(WaitFor([&] { return w->sysChess->Thinking(); }, 2000));
    // Becomes null by itself when the editor is destroyed, which lets the test check that without
    // touching a dead object.
    QPointer<TfrmSkin> seen;
    // Filled in while the editor is up and checked after it has closed, as none of it can be
    // observed any more by then.
    bool modal = false, gameHeld = false, previewIdle = false;
    w->OnSkinEditorShowing = [&](TfrmSkin& editor) {
        seen = &editor;
        // Read as soon as the editor is about to show: the thinking must have stopped before that,
        // not at some later time.
        gameHeld = !w->sysChess->Thinking();
        // Runs inside the editor's modal loop. The references it holds stay valid because the
        // click on the command does not return before the editor has closed.
        QTimer::singleShot(0, &editor, [&] {
            modal = editor.isModal() && editor.isVisible();
            // The preview's worker sleeps: the computer plays neither side there.
            previewIdle = WaitFor([&] { return !editor.sysPreview->Thinking(); }, 2000);
            // Closing ends the modal loop; without it the click on the command would never return.
            editor.btnClose->click();
        });
    };
    // Returns only after the editor has been shown, closed and destroyed, so the checks below need
    // no waiting.
    w->btnSkin->click();
    EXPECT_TRUE(gameHeld);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(previewIdle);
    EXPECT_TRUE(seen.isNull());
    // The game goes on after the editor (this test's computer is at its
    // turn only when a test makes it so; tests/app/PlayTest.cpp has that).
    EXPECT_NE(w->sysChess->ComputerState(), TComputerState::Held);
}

} // namespace
