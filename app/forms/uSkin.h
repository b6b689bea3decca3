#pragma once
// The skin editor: the user picks the eight bitmaps and three colours of a
// skin, sees them on a small preview board with its own frame and sample
// text, and saves the skin file, optionally with copies of the bitmaps beside
// it (where the main window looks for them). It never changes the main
// window's look.

#include "ColorButton.h"

#include <QDialog>
#include <array>
#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QToolButton;
class TChessBrd;
class TFilenameEdit;

class TfrmSkin : public QDialog {
    Q_OBJECT
public:
    // Builds the editor in its design state: fields and output folder empty,
    // colours white, black and lime, copying off; the preview shows them.
    explicit TfrmSkin(QWidget* parent = nullptr);
    // Stops the preview board's worker and joins it.
    ~TfrmSkin() override;

    // --- Operations ---

    // Empties the eight fields and the output folder, sets the colours to
    // white, black and lime and switches copying on. The preview's pictures stay.
    void ClearSkin();
    // Reads a skin file into the fields and the preview, with the stored
    // paths unchanged. Throws std::runtime_error, naming the file and the
    // reason, when the skin or one of its bitmaps cannot be read; the steps
    // after the failure are skipped.
    void OpenSkin(const QString& FileName);
    // Copies the bitmaps into the output folder when copying is on (the skin
    // file's own folder when the output folder is empty; a name without a
    // folder is the opened skin's file beside it), each whole or not at all,
    // then writes the skin file, keeping its other keys. Throws
    // std::runtime_error, naming the file and the reason, when the skin file
    // cannot be read or written (the old file is left as it was), and after
    // writing it when a copy failed, naming each.
    void SaveSkin(const QString& FileName);

    // Where the bitmaps are copied for a skin saved as `FileName`: the
    // output folder with a final "/", or the skin file's folder.
    QString OutputFolder(const QString& FileName) const;

    // --- Handlers (names of the form design) ---

    void btnNewClick();
    void btnOpenClick();
    void btnSaveClick();
    void btnCloseClick();
    void feWhiteBMPAfterDialog(TFilenameEdit* Sender, QString& Name, bool& Action);
    void feBlackBMPAfterDialog(TFilenameEdit* Sender, QString& Name, bool& Action);
    void feSetBMPAfterDialog(TFilenameEdit* Sender, QString& Name, bool& Action);
    void feCoOrdBMPAfterDialog(TFilenameEdit* Sender, QString& Name, bool& Action);
    void feLeftBMPAfterDialog(TFilenameEdit* Sender, QString& Name, bool& Action);
    void feRightBMPAfterDialog(TFilenameEdit* Sender, QString& Name, bool& Action);
    void feTopBMPAfterDialog(TFilenameEdit* Sender, QString& Name, bool& Action);
    void feBottomBMPAfterDialog(TFilenameEdit* Sender, QString& Name, bool& Action);
    void btnCoordFontColorChange(TdfsColorButton* Sender);
    void btnMainColorChange(TdfsColorButton* Sender);
    void btnMainFontColorChange(TdfsColorButton* Sender);

    // --- Controls (named for what they are; the form design's names are their objectName) ---

    QWidget* tbMain;
    QToolButton* btnNew;
    QToolButton* btnOpen;
    QToolButton* btnSave;
    QToolButton* btnClose;
    QGroupBox* gbBoard;
    QGroupBox* gbEdges;
    QGroupBox* gbOptions;
    QGroupBox* gbColors;
    TFilenameEdit* feWhiteBMP;
    TFilenameEdit* feBlackBMP;
    TFilenameEdit* feSetBMP;
    TFilenameEdit* feCoOrdBMP;
    TFilenameEdit* feLeftBMP;
    TFilenameEdit* feRightBMP;
    TFilenameEdit* feTopBMP;
    TFilenameEdit* feBottomBMP;
    TFilenameEdit* deOutput;
    QCheckBox* chkCopyFiles;
    TdfsColorButton* btnCoordFontColor;
    TdfsColorButton* btnMainColor;
    TdfsColorButton* btnMainFontColor;
    QGroupBox* gbPre;
    TChessBrd* sysPreview;
    QLabel* imgLeft;
    QLabel* imgTop;
    QLabel* imgRight;
    QLabel* imgBottom;
    QLabel* lblPre;

    // The eight bitmap edits in the order the skin file lists them.
    std::array<TFilenameEdit*, 8> BitmapEdits() const;

    // --- Outside services, replaceable so the editor can be driven headless ---

    // Runs dlgOpen or dlgSave, prepared by "Open Game" or "Save Game"; the
    // chosen file, or an empty name when the user cancelled.
    std::function<QString(QFileDialog& dialog)> RunFileDialog;
    // The standard error box for an opening or saving that failed.
    std::function<void(const QString& text)> ShowError;
    // Asks whether a different file already at `target` may be replaced by
    // a bitmap's copy; false keeps it.
    std::function<bool(const QString& target)> ConfirmReplace;

    // Where a skin chosen in the save dialog as `FileName` is saved: a new
    // skin (copying on, no output folder) gets a folder of its own, named
    // after it, beside the name chosen, unless it lies in such a folder
    // already; any other skin is saved where it was chosen.
    QString SkinFileToSave(const QString& FileName) const;

protected:
    void changeEvent(QEvent* e) override;

private:
    // Labels as wide as their text in the editor's font, their fields beside them.
    void FitLabels();
    void BuildToolbar();
    void BuildBitmapGroups();
    void BuildOptions();
    void BuildColors();
    void BuildPreview();
    // Runs a command of the user's; a failure shows the error box.
    void RunCommand(const std::function<void()>& command);
    // A picker closed: the confirmed bitmap goes into the preview, which is repainted.
    void PickerClosed(const QString& Name, bool Action, const std::function<void(QImage&&)>& into);
    // Loads a frame preview picture.
    static void SetFramePicture(QLabel* img, QImage&& image);
    // "Varnock Skin Files (*.vksf)", the filter of both dialogs.
    static QString SkinFileFilter();
    // The file a bitmap field names: a relative name lies beside the skin
    // file opened, as the main window reads it.
    QString BitmapSource(const QString& value) const;
    // Labels of the bitmap fields and the output folder, with their fields.
    std::vector<std::pair<QLabel*, QWidget*>> FFieldLabels;
    // The folder of the skin file opened; empty for a new skin.
    QString FOpenedFolder;
};
