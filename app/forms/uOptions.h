#pragma once
// The options dialog: the computer's sides, the search depth, the view
// switches and the skin, edited on a copy and stored into the main window's
// options by "OK" and "Apply".

#include <QAbstractSpinBox>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QSpinBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TOptionsGamesPage;
class TOptionsCoachPage;
class TFilenameEdit;
class TOptionsOpponentPage;
class TOptionsBoardPage;
class TOptionsHost;

// A spin field without limits whose text is free: the value is the text read
// as a 32-bit whole number, or 0 when it is not one.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    int Value() const;
    void SetValue(int value);
    // The edit that holds the text.
    using QAbstractSpinBox::lineEdit;

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
};

class TOptionsClockPage;

class TfrmOptions : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog over the program's options and runs FormCreate;
    // `parent` is the window it is shown over.
    explicit TfrmOptions(TOptionsHost& host, QWidget* parent = nullptr);

    // Fills the controls from the main window's options.
    void LoadFromMain();
    // Stores the controls into the main window's options and applies them.
    // Throws what applying throws (a skin that cannot be loaded).
    void SaveToMain();

    // The folder of skins the picker starts in: "Skins" beside the
    // executable, or the installed skins ("../share/varnock/Skins" from the
    // executable's folder) when only those exist.
    QString SkinFolder() const;

    // --- Handlers (names of the form design) ---

    void FormCreate();
    void feSkinBeforeDialog(TFilenameEdit* Sender, QString& Name, bool& Action);
    void btnOKClick();
    void btnApplyClick();
    void btnCancelClick();

    // --- Controls (named for what they are; the form design's names are their objectName) ---

    QTabWidget* pcMain;
    QWidget* tsOptions;
    TOptionsGamesPage* tsGames;
    TOptionsCoachPage* tsCoach;
    QCheckBox* chkBlackPC;
    QCheckBox* chkWhitePC;
    QCheckBox* chkWhiteOnTop;
    QLabel* lblSearchDepth;
    TSpinEdit* seSearchDepth;
    QCheckBox* chkStrongLevel;
    QComboBox* cbStrength; // the strong level's rating (item data; 0: full strength)
    QSpinBox* seMoveTime;  // the strong level's seconds a move
    QCheckBox* chkShowCoOrd;
    QCheckBox* chkShowBorderLines;
    QLabel* lblSkinFile;
    TFilenameEdit* feSkin;
    QCheckBox* chkUseEasyEngine;
    TOptionsOpponentPage* tsOpponent;
    TOptionsBoardPage* tsBoard;
    TOptionsClockPage* tsClock; // the "Clock" page (uOptionsClockPage.cpp)
    QPushButton* btnOK;
    QPushButton* btnApply;
    QPushButton* btnCancel;

private:
    // The depth counts for the exact levels, the time for the strong one.
    void ShowLevelControls();
    // The picker starts in the skin folder; a folder that is missing leaves
    // it where it would start anyway, so a file can still be chosen.
    void PointPickerAtSkins();

    TOptionsHost& FMain;
};
