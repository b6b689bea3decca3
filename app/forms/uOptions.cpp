/*
 * Shows the program's options on tabs and writes them back through the host it was given.
 * LoadFromMain fills the controls from the host's record; SaveToMain takes a copy of that record,
 * overwrites what the tabs edit, then stores and applies it. OK and Apply both go through
 * SaveToMain but treat failures differently. The number field for the search depth is defined here
 * too: it keeps its value only as text and has no limits of its own.
 */
#include "uOptions.h"

#include "uOptionsCoachPage.h"
#include "uOptionsGamesPage.h"

#include "FilenameEdit.h"
#include "OptionsHost.h"
#include "StrengthLevels.h"
#include "uOptionsBoardPage.h"
#include "uOptionsClockPage.h"
#include "uOptionsOpponentPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <climits>

// --- TSpinEdit ---

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    SetValue(0);
}

int TSpinEdit::Value() const {
    // Text that is not a whole int reads as 0: an empty field, "12a" or a number too large for an
    // int. The text itself is left as typed.
    bool ok = false;
    const int value = text().trimmed().toInt(&ok);
    return ok ? value : 0;
}

void TSpinEdit::SetValue(int value) {
    lineEdit()->setText(QString::number(value));
}

void TSpinEdit::stepBy(int steps) {
    // No limits: the ends of the number range hold the value.
    const long long next = (long long)Value() + steps;
    // The sum is made in long long because int would overflow at the ends: one step up from
    // 2147483647 stays at 2147483647.
    SetValue(int(std::clamp<long long>(next, INT_MIN, INT_MAX)));
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

// --- TfrmOptions ---

TfrmOptions::TfrmOptions(TOptionsHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      FMain(host) {
    setObjectName("frmOptions");
    setWindowTitle(tr("Options"));
    QFont f = font();
    // The layout below is in pixels, so the font is too. It is set before the controls are made,
    // because their captions are measured in the font they inherit.
    f.setPixelSize(11);
    setFont(f);
    setFixedSize(253, 303);

    pcMain = new QTabWidget(this);
    pcMain->setObjectName("pcMain");
    pcMain->setGeometry(3, 4, 245, 263);
    tsOptions = new QWidget;
    tsOptions->setObjectName("tsOptions");
    pcMain->addTab(tsOptions, tr("&Options"));

    auto check = [this](QCheckBox*& box, const char* name, const QString& caption, QRect place) {
        box = new QCheckBox(caption, tsOptions);
        box->setObjectName(name);
        // Wider when the desktop's font needs it: a caption is never cut.
        place.setWidth(std::max(place.width(), box->sizeHint().width()));
        box->setGeometry(place);
    };
    auto label = [this](QLabel*& l, const char* name, const QString& caption, QPoint place) {
        l = new QLabel(caption, tsOptions);
        l->setObjectName(name);
        l->move(place);
        l->adjustSize();
    };
    check(chkBlackPC, "chkBlackPC", tr("PC Plays Black"), {5, 8, 97, 17});
    check(chkWhitePC, "chkWhitePC", tr("PC Plays White"), {5, 28, 97, 17});
    check(chkWhiteOnTop, "chkWhiteOnTop", tr("White On Top"), {5, 47, 97, 17});
    label(lblSearchDepth, "Label1", tr("Search Depth"), {5, 66});
    seSearchDepth = new TSpinEdit(tsOptions);
    seSearchDepth->setObjectName("seSearchDepth");
    seSearchDepth->setGeometry(5, 83, 217, 22);
    seSearchDepth->setToolTip(tr("Exact levels 1 to 8: how many moves ahead the computer looks"));
    check(chkShowCoOrd, "chkShowCoOrd", tr("Show Co-Ordinates"), {5, 106, 119, 17});
    check(chkShowBorderLines, "chkShowBorderLines", tr("Show Board Lines"), {5, 123, 116, 17});
    label(lblSkinFile, "Label2", tr("Skin Filename"), {5, 139});
    feSkin = new TFilenameEdit(tsOptions);
    feSkin->setObjectName("feSkin");
    feSkin->setGeometry(5, 155, 217, 22);
    feSkin->Filter = tr("Varnock Skin File") + " (*.vksf)";
    check(chkUseEasyEngine, "chkUseEasyEngine", tr("Use Easy Engine (Random)"), {5, 180, 216, 17});
    // Kept in the file only: the engine has no easy mode.
    chkUseEasyEngine->setEnabled(false);
    chkUseEasyEngine->hide();
    // The strong level takes the hidden box's row.
    check(chkStrongLevel, "chkStrongLevel", tr("Strong Level"), {5, 183, 97, 17});
    chkStrongLevel->setToolTip(
        tr("The engine by the strength chosen below, in place of the search depth, thinking "
           "at most the time set beside a move"));
    seMoveTime = new QSpinBox(tsOptions);
    seMoveTime->setObjectName("seMoveTime");
    seMoveTime->setRange(1, 600);
    seMoveTime->setSuffix(tr(" s a move"));
    // The time field starts right of the caption, however wide that grew, and ends at 222 like the
    // fields around it. A box 97 wide ends at 101, so 110 holds and the field is 112 wide; a box
    // 130 wide ends at 134 and leaves 82 from 140 on.
    const int timeLeft = std::max(110, chkStrongLevel->geometry().right() + 6);
    seMoveTime->setGeometry(timeLeft, 180, 222 - timeLeft, 22);
    connect(chkStrongLevel, &QCheckBox::toggled, this, [this] { ShowLevelControls(); });
    cbStrength = new QComboBox(tsOptions);
    cbStrength->setObjectName("cbStrength");
    cbStrength->setGeometry(5, 206, 217, 22);
    for (int elo : StrengthLevelRatings())
        cbStrength->addItem(StrengthLevelName(elo), elo);
    cbStrength->setToolTip(tr("How strong the engine plays: a player of that rating, taking a "
                              "player's time within the clock or the time set above"));

    // The pages are made without a parent; addTab hands them to the tab widget, which then owns
    // them.
    tsBoard = new TOptionsBoardPage;
    pcMain->addTab(tsBoard, tr("&Board"));
    tsClock = new TOptionsClockPage;
    pcMain->addTab(tsClock, tr("Clock"));
    tsOpponent = new TOptionsOpponentPage(QFileInfo(FMain.ExecutableFile()).absolutePath());
    pcMain->addTab(tsOpponent, tr("O&pponent"));
    tsGames = new TOptionsGamesPage;
    pcMain->addTab(tsGames, tr("&Games"));
    tsCoach = new TOptionsCoachPage;
    pcMain->addTab(tsCoach, tr("Coac&h"));

    auto button = [this](QPushButton*& b, const char* name, const QString& caption, int left,
                         void (TfrmOptions::*handler)()) {
        b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(left, 274, 75, 25);
        connect(b, &QPushButton::clicked, this, handler);
    };
    button(btnOK, "btnOK", tr("&OK"), 13, &TfrmOptions::btnOKClick);
    button(btnApply, "btnApply", tr("&Apply"), 93, &TfrmOptions::btnApplyClick);
    button(btnCancel, "btnCancel", tr("&Cancel"), 172, &TfrmOptions::btnCancelClick);
    btnOK->setDefault(true);
    // As wide as its tabs and pages need in the user's language: no tab cut
    // or behind scroll arrows.
    pcMain->setUsesScrollButtons(false);
    pcMain->setElideMode(Qt::ElideNone);
    // Measured only now that every tab is in place; a page added later would not be counted.
    int inner = std::max(245, pcMain->tabBar()->sizeHint().width() + 12);
    for (int page = 0; page < pcMain->count(); ++page)
        inner = std::max(inner, pcMain->widget(page)->minimumSizeHint().width() + 12);
    // The dialog stays 8 wider than the tab widget, as 253 is to 245: a tab bar asking for 270
    // gives 282 for the tab widget and 290 for the dialog.
    if (inner > 245) {
        pcMain->setGeometry(3, 4, inner, 263);
        setFixedSize(inner + 8, 303);
    }

    feSkin->OnBeforeDialog = [this](TFilenameEdit* s, QString& n, bool& a) {
        feSkinBeforeDialog(s, n, a);
    };

    // A dialog with a parent opens centred over it (frames included).
    FormCreate();
}

QString TfrmOptions::SkinFolder() const {
    return QDir(FMain.ProgramDataFolder()).filePath("Skins");
}

void TfrmOptions::PointPickerAtSkins() {
    const QString folder = SkinFolder();
    // Without the folder the picker gets an empty start folder instead of a path that does not
    // exist.
    feSkin->InitialDir = QFileInfo(folder).isDir() ? folder : QString();
}

void TfrmOptions::FormCreate() {
    PointPickerAtSkins();
}

void TfrmOptions::feSkinBeforeDialog(TFilenameEdit*, QString&, bool&) {
    // The folder may have appeared or gone since the dialog opened.
    PointPickerAtSkins();
}

// The constructor does not call this, so the controls hold no stored options until it has run.
// Calling it again drops edits that were not saved.
void TfrmOptions::LoadFromMain() {
    const TOptionsRec& o = FMain.Options();
    feSkin->SetFileName(o.Skin);
    chkWhitePC->setChecked(o.WhitePC);
    chkBlackPC->setChecked(o.BlackPC);
    seSearchDepth->SetValue(o.SearchDepth);
    chkStrongLevel->setChecked(o.StrongLevel);
    // Stored in milliseconds, shown in whole seconds, rounded to the nearest: 2400 shows as 2 and
    // 2600 as 3. SaveToMain repeats this sum to see whether the field was changed, so the two must
    // stay alike.
    seMoveTime->setValue((o.StrongMoveTime + 500) / 1000);
    cbStrength->setCurrentIndex(
        std::max(cbStrength->findData(NearestStrengthLevel(o.StrongElo)), 0));
    // Run outright because toggled comes only when the box changes; loading the state it already
    // has would leave the fields' enabling untouched.
    ShowLevelControls();
    chkWhiteOnTop->setChecked(o.WhiteOnTop);
    chkShowCoOrd->setChecked(o.ShowCoOrd);
    chkShowBorderLines->setChecked(o.ShowBorderLines);
    chkUseEasyEngine->setChecked(o.UseEasy);
    tsOpponent->LoadFrom(o);
    tsGames->LoadFrom(o);
    tsCoach->LoadFrom(o);
    tsBoard->Load(o);
    tsClock->Load(o);
}

void TfrmOptions::SaveToMain() {
    // Starts from the host's present record rather than an empty one, so options without a control
    // here keep their values.
    TOptionsRec o = FMain.Options();
    o.Skin = feSkin->FileName();
    o.WhitePC = chkWhitePC->isChecked();
    o.BlackPC = chkBlackPC->isChecked();
    o.SearchDepth = seSearchDepth->Value();
    o.StrongLevel = chkStrongLevel->isChecked();
    // A time entered before stays as it was unless the seconds changed.
    if (seMoveTime->value() != (o.StrongMoveTime + 500) / 1000)
        o.StrongMoveTime = seMoveTime->value() * 1000;
    // A rating between the levels offered stays as it was unless another was chosen.
    if (cbStrength->currentData().toInt() != NearestStrengthLevel(o.StrongElo))
        o.StrongElo = cbStrength->currentData().toInt();
    o.WhiteOnTop = chkWhiteOnTop->isChecked();
    o.ShowCoOrd = chkShowCoOrd->isChecked();
    o.ShowBorderLines = chkShowBorderLines->isChecked();
    o.UseEasy = chkUseEasyEngine->isChecked();
    tsOpponent->SaveTo(o);
    tsGames->SaveTo(o);
    tsCoach->SaveTo(o);
    tsBoard->Save(o);
    tsClock->Save(o);
    // Stored first, then applied; if storing throws, applying is skipped and the exception goes on
    // to the caller.
    FMain.SetOptions(o);
    FMain.ApplyOptions();
}

// Either the search depth or the move time and strength can be edited, never both. A disabled
// field keeps its value, and SaveToMain still stores it.
void TfrmOptions::ShowLevelControls() {
    seSearchDepth->setEnabled(!chkStrongLevel->isChecked());
    seMoveTime->setEnabled(chkStrongLevel->isChecked());
    cbStrength->setEnabled(chkStrongLevel->isChecked());
}

void TfrmOptions::btnOKClick() {
    // The user did not ask to hear of a failure here: whatever was applied stays.
    try {
        // Called directly, not through RunFileCommand as Apply does. The catch also keeps an
        // exception from leaving a Qt slot, and the dialog closes whether or not saving worked.
        SaveToMain();
    } catch (...) {
    }
    accept();
}

void TfrmOptions::btnApplyClick() {
    // The saving is handed to the host as a command to run, so an exception from SaveToMain
    // reaches the host first. The dialog stays open for further changes.
    FMain.RunFileCommand([this] { SaveToMain(); });
}

void TfrmOptions::btnCancelClick() {
    // Options stored earlier by Apply stay in force.
    reject();
}
