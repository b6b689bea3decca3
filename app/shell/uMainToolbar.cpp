// The toolbar: ten commands, each a flat button that shows its grey picture
// normally and its coloured picture under the mouse.
#include "uMain.h"

#include "CommandError.h"
#include "OpponentSession.h"
#include "PlacementStore.h"
#include "ToolbarIcons.h"
#include "uGameList.h"
#include "uLog.h"
#include "uNewGame.h"
#include "uOptions.h"
#include "uSkin.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QToolButton>
#include <memory>

namespace {

constexpr QSize ButtonSize(26, 25);

QFrame* NewSeparator(QWidget* parent) {
    auto* s = new QFrame(parent);
    s->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    s->setFixedSize(4, ButtonSize.height() - 4);
    return s;
}

} // namespace

void TfrmMain::BuildToolbar() {
    tbMain = new QWidget(pnlContent);
    tbMain->setObjectName("tbMain");
    auto* row = new QHBoxLayout(tbMain);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto add = [&](QToolButton*& button, const char* objectName, const QString& hint,
                   const QString& picture, void (TfrmMain::*handler)()) {
        button = new QToolButton(tbMain);
        button->setObjectName(objectName);
        button->setToolTip(hint);
        button->setAutoRaise(true);
        button->setFixedSize(ButtonSize);
        button->setFocusPolicy(Qt::NoFocus);
        // Grey at rest, coloured under the mouse, drawn for the screen's scale.
        button->setIcon(MainToolbarIcon(picture));
        button->setIconSize(ToolbarPictureSize);
        connect(button, &QToolButton::clicked, this, handler);
        row->addWidget(button);
    };

    add(btnNew, "btnNew", tr("New Game"), "new", &TfrmMain::btnNewClick);
    add(btnOpen, "btnOpen", tr("Open Game"), "open", &TfrmMain::btnOpenClick);
    add(btnSave, "btnSave", tr("Save Game"), "save", &TfrmMain::btnSaveClick);
    row->addWidget(NewSeparator(tbMain));
    add(btnLog, "btnLog", tr("View/Hide Log Window"), "log", &TfrmMain::btnLogClick);
    btnLog->setCheckable(true);
    add(btnSkin, "btnSkin", tr("Skin Editor"), "skin", &TfrmMain::btnSkinClick);
    add(btnOptions, "btnOptions", tr("View Set Options"), "options", &TfrmMain::btnOptionsClick);
    row->addWidget(NewSeparator(tbMain));
    add(btnThink, "btnThink", tr("Move"), "move", &TfrmMain::btnThinkClick);
    add(btnStopThinking, "btnStopThinking", tr("Stop Move"), "stop",
        &TfrmMain::btnStopThinkingClick);
    row->addWidget(NewSeparator(tbMain));
    add(btnHelp, "btnHelp", tr("Help / About"), "help", &TfrmMain::btnHelpClick);
    add(btnClose, "btnClose", tr("Close Application"), "close", &TfrmMain::btnCloseClick);
    // Room for the status line (app/shell/uMainStatus.cpp), which fills it.
    row->addSpacing(6);

    tbMain->setGeometry(0, 0, pnlContent->width(), ButtonSize.height());
}

void TfrmMain::btnNewClick() {
    if (!MayDiscardGame()) return;
    FGame->NewGame();
}

void TfrmMain::NewGameSheet() {
    std::unique_ptr<QSettings> settings(NewPlacementSettings());
    TNewGameChoice choice = TNewGameChoice::Load(*settings, TNewGameChoice::FromOptions(FOptions));
    // The engine the Opponent page names is the one offered.
    if (!FOptions.Opponent.isEmpty()) choice.OutsideEngine = FOptions.Opponent;
    // The computer holds while the sheet is open; it goes on when nothing starts.
    const bool userHeld = sysChess->ComputerState() == TComputerState::Held;
    sysChess->StopThinking();
    TfrmNewGame sheet(this);
    sheet.Load(choice);
    if (OnNewGameShowing) OnNewGameShowing(sheet);
    const bool accepted = sheet.exec() == QDialog::Accepted;
    if (!accepted || !MayDiscardGame()) {
        if (!userHeld && sysChess->ComputerState() == TComputerState::Held)
            sysChess->StartThinking();
        return;
    }
    choice = sheet.Choice();
    choice.Save(*settings);
    const bool userWhite = choice.UserWhite(QRandomGenerator::global()->bounded(2) == 0);
    FGame->NewGame();
    if (choice.Start == TNewGameChoice::TStart::Fen) FGame->SetUpFen(choice.Fen);
    if (choice.Start == TNewGameChoice::TStart::Opening) FGame->StartFromOpening(choice.Opening);
    // The sides set last: the computer moves at once when it has the move.
    FOptions = choice.ApplyTo(FOptions, userWhite);
    RunFileCommand([this] { ApplyOptions(); });
    RunFileCommand([this] { SaveConfig(); });
}

void TfrmMain::btnOpenClick() {
    if (!MayDiscardGame()) return;
    QFileDialog dialog(this, tr("Open Game"));
    dialog.setObjectName("dlgOpenGame");
    dialog.setNameFilters({GameFileFilter(), PgnFileFilter()});
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A name that does not exist loads as an empty file: a new game.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(GameDialogFolder());
    const QString fileName = RunFileDialog(dialog);
    if (fileName.isEmpty()) return;
    RememberGameFolder(fileName);
    // A PGN file is known by its extension.
    if (IsPgnChoice(fileName, QString()))
        RunFileCommand([&] { LoadPgn(fileName); });
    else
        RunFileCommand([&] { LoadGame(fileName); });
}

void TfrmMain::btnSaveClick() {
    SaveGameAs();
}

bool TfrmMain::SaveGameAs() {
    QFileDialog dialog(this, tr("Save Game"));
    dialog.setObjectName("dlgSaveGame");
    dialog.setNameFilters({GameFileFilter(), PgnFileFilter()});
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("vkgame");
    dialog.setDirectory(GameDialogFolder());
    // The extension follows the filter chosen. Over a PGN file of games the
    // question is whether to add the game or replace the file, asked below.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter == PgnFileFilter() ? "pgn" : "vkgame");
        dialog.setOption(QFileDialog::DontConfirmOverwrite, filter == PgnFileFilter());
    });
    QString fileName = RunFileDialog(dialog);
    if (fileName.isEmpty()) return false;
    RememberGameFolder(fileName);
    // A name typed with ".pgn" is saved as PGN whichever filter was chosen.
    if (IsPgnChoice(fileName, dialog.selectedNameFilter())) {
        if (QFileInfo(fileName).suffix().isEmpty()) fileName += ".pgn";
        const TPgnSaveChoice choice = AskPgnSave(fileName);
        if (choice == TPgnSaveChoice::Cancel) return false;
        const bool saved = RunFileCommand([&] {
            FGame->SavePgn(fileName, choice == TPgnSaveChoice::Add ? TGameModel::TPgnSave::Add
                                                                   : TGameModel::TPgnSave::Replace);
        });
        // The game list of that file shows the game added.
        if (saved && FGameList && QFileInfo(FGameList->FileName()) == QFileInfo(fileName))
            LoadCollectionAgain();
        return saved;
    }
    return RunFileCommand([&] { SaveGame(fileName); });
}

QString TfrmMain::GameDialogFolder() const {
    // The game dialogs keep their own folder: other dialogs (the skin
    // pickers) must not lead games in among the skins.
    if (!FOptions.GameFolder.isEmpty() && QFileInfo(FOptions.GameFolder).isDir())
        return FOptions.GameFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void TfrmMain::RememberGameFolder(const QString& fileName) {
    FOptions.GameFolder = QFileInfo(fileName).absolutePath();
}

QString TfrmMain::GameFileFilter() {
    return tr("Varnock Game (*.vkgame)");
}

QString TfrmMain::PgnFileFilter() {
    return tr("PGN Game (*.pgn)");
}

bool TfrmMain::IsPgnChoice(const QString& fileName, const QString& filter) {
    const QString suffix = QFileInfo(fileName).suffix();
    if (!suffix.isEmpty()) return suffix.compare("pgn", Qt::CaseInsensitive) == 0;
    return filter == PgnFileFilter();
}

bool TfrmMain::RunFileCommand(const std::function<void()>& command) {
    // A command of the user's that fails is reported and the program goes on.
    return RunReportingErrors(command, ShowError);
}

void TfrmMain::btnLogClick() {
    TfrmLog* log = LogWindow();
    if (log->isVisible())
        log->hide();
    else
        log->show();
    // The button shows the window's state after the command, whatever it showed before.
    btnLog->setChecked(log->isVisible());
}

void TfrmMain::btnSkinClick() {
    // The game waits while the editor is open and goes on afterwards; nothing
    // the editor does reaches this window: a saved skin is chosen in the options.
    HoldComputerWhile([this] {
        TfrmSkin frmSkin(this);
        if (OnSkinEditorShowing) OnSkinEditorShowing(frmSkin);
        frmSkin.exec();
        // The preview's worker is stopped now and joined as the editor goes.
        frmSkin.sysPreview->StopThinking();
    });
}

void TfrmMain::btnOptionsClick() {
    // The engine holds while the options change and goes on afterwards.
    HoldComputerWhile([this] {
        TfrmOptions frmOptions(*this, this);
        frmOptions.LoadFromMain();
        if (OnOptionsShowing) OnOptionsShowing(frmOptions);
        frmOptions.exec();
    });
    // Whichever button closed the dialog, the options in force are kept.
    RunFileCommand([this] { SaveConfig(); });
}

void TfrmMain::btnThinkClick() {
    // A game lost on time is over: nobody plays on under its result.
    if (FGame->TimeOut()) return;
    FGame->MoveNow();
    if (FOpponent->MoveNow()) return;
    sysChess->StartThinking();
}

void TfrmMain::btnStopThinkingClick() {
    if (FOpponent->Stop()) return;
    FGame->StopComputer();
}

void TfrmMain::btnCloseClick() {
    close();
}

// A dialog that holds the game (the options, the skin editor) stops the
// computer while it is open; when it closes, the computer goes on if it was
// going before, whichever way the dialog closed.
void TfrmMain::HoldComputerWhile(const std::function<void()>& run) {
    // A computer the user stopped with "Stop Move" stays stopped.
    const bool userHeld = sysChess->ComputerState() == TComputerState::Held;
    sysChess->StopThinking();
    run();
    // OK and Apply restart it through the side setters already; Cancel, the
    // close box and the skin editor leave it to be started here.
    if (!userHeld && sysChess->ComputerState() == TComputerState::Held) sysChess->StartThinking();
}
