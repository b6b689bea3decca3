// PGN files of many games: the game list (app/forms/uGameList), a game of it
// on the board with its players above the move list, Previous and Next Game
// from the board, and "Save Game" into such a file: add the game or replace
// the file.
#include "uMain.h"

#include "uGameList.h"
#include "uMoveList.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Files up to this size are indexed at once (under a tenth of a second); larger ones
// on a thread, the list showing the progress.
constexpr qint64 IndexAtOnce = 16 * 1024 * 1024;

std::string FileNameOf(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

} // namespace

void TfrmMain::BuildCollection() {
    auto add = [this](QAction*& action, const char* name, const QString& text,
                      const QKeySequence& key, const std::function<void()>& handler) {
        action = new QAction(text, this);
        action->setObjectName(name);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    add(actPreviousGame, "actPreviousGame", tr("Previous Game"), QKeySequence(Qt::Key_PageUp),
        [this] { StepCollectionGame(-1); });
    add(actNextGame, "actNextGame", tr("Next Game"), QKeySequence(Qt::Key_PageDown),
        [this] { StepCollectionGame(1); });
    add(actGameList, "actGameList", tr("Game List"), QKeySequence(Qt::CTRL | Qt::Key_L), [this] {
        if (!FGameList) return;
        FGameList->show();
        FGameList->raise();
        FGameList->activateWindow();
    });
    mnuBoard->addSeparator();
    mnuBoard->addAction(actPreviousGame);
    mnuBoard->addAction(actNextGame);
    mnuBoard->addAction(actGameList);
    UpdateCollectionActions();
}

TfrmGameList* TfrmMain::GameList() {
    if (FGameList) return FGameList;
    FGameList = new TfrmGameList(this);
    FGameList->OnOpenGame = [this](int number) {
        OpenCollectionGame(number, true);
        // The board in front, where the keys for the next game work.
        raise();
        activateWindow();
    };
    FGameList->OnIndexed = [this](TPgnIndexResult result, const QString& error) {
        CollectionIndexed(result, error);
    };
    // Previous and Next Game follow the list as it is sorted and filtered.
    TGameListModel* model = &FGameList->Model();
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { UpdateCollectionActions(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { UpdateCollectionActions(); });
    return FGameList;
}

void TfrmMain::LoadPgn(const QString& FileName) {
    const QFileInfo info(FileName);
    if (info.isFile() && info.size() > IndexAtOnce) {
        GameList()->IndexFile(FileName);
        FGameList->show();
        UpdateCollectionActions();
        return;
    }
    TPgnIndex index;
    std::string error;
    const bool indexed =
        info.isFile() && IndexPgnFile(FileNameOf(FileName), index, error) == TPgnIndexResult::Done;
    if (!indexed || index.Games.size() + index.Skipped.size() <= 1) {
        // One game or none: on the board as it always was, or refused with
        // the reason the game model gives.
        FGame->LoadPgn(FileName);
        if (FGameList) {
            FGameList->ShowIndex({}, {});
            FGameList->hide();
        }
        UpdateCollectionActions();
        ShowPlayers();
        return;
    }
    ShowCollection(FileName, std::move(index));
}

void TfrmMain::ShowCollection(const QString& fileName, TPgnIndex index) {
    const int first = index.Games.empty() ? 0 : index.Games.front().Number;
    GameList()->ShowIndex(fileName, std::move(index));
    FGameList->show();
    // The question about a changed game was asked when the file was chosen.
    if (first) OpenCollectionGame(first, false);
    UpdateCollectionActions();
}

void TfrmMain::CollectionIndexed(TPgnIndexResult result, const QString& error) {
    const QString fileName = FGameList->FileName();
    if (result == TPgnIndexResult::Failed) {
        FGameList->hide();
        ShowError(tr("\"%1\" cannot be read: %2").arg(fileName, error));
    } else if (result == TPgnIndexResult::Done &&
               FGameList->Index().Games.size() + FGameList->Index().Skipped.size() <= 1) {
        FGameList->hide();
        RunFileCommand([&] { FGame->LoadPgn(fileName); });
        ShowPlayers();
    } else if (!FGameList->Index().Games.empty()) {
        OpenCollectionGame(FGameList->Index().Games.front().Number, false);
    }
    UpdateCollectionActions();
}

void TfrmMain::OpenCollectionGame(int number, bool ask) {
    if (!FGameList) return;
    const TPgnIndexEntry* entry = FGameList->Game(number);
    if (!entry) return;
    if (ask && !MayDiscardGame()) return;
    // The list goes on from this game even when it cannot be played.
    FGameList->SetCurrentGame(number);
    const QString fileName = FGameList->FileName();
    const TPgnIndex& index = FGameList->Index();
    RunFileCommand([&] { FGame->LoadPgn(fileName, index, *entry); });
    // The moves shown, so the game's players and result are seen.
    if (!pnlMoveList->ListVisible()) btnMovesClick();
    ShowPlayers();
    UpdateCollectionActions();
}

void TfrmMain::StepCollectionGame(int step) {
    if (!FGameList || FGameList->Indexing()) return;
    const int number = FGameList->GameBeside(step);
    if (number) OpenCollectionGame(number, true);
}

void TfrmMain::LoadCollectionAgain() {
    TPgnIndex index;
    std::string error;
    const QString fileName = FGameList->FileName();
    if (IndexPgnFile(FileNameOf(fileName), index, error) != TPgnIndexResult::Done) return;
    const int last = index.Games.empty() ? 0 : index.Games.back().Number;
    FGameList->ShowIndex(fileName, std::move(index));
    FGameList->SetCurrentGame(last);
    ShowPlayers();
    UpdateCollectionActions();
}

void TfrmMain::UpdateCollectionActions() {
    const bool list = FGameList && !FGameList->FileName().isEmpty();
    const bool ready = list && !FGameList->Indexing();
    actGameList->setEnabled(list);
    actPreviousGame->setEnabled(ready && FGameList->GameBeside(-1) != 0);
    actNextGame->setEnabled(ready && FGameList->GameBeside(1) != 0);
}

void TfrmMain::ShowPlayers() {
    QString white, black;
    for (const auto& [name, value] : FGame->PgnTags()) {
        if (name == "White" && white.isEmpty()) white = TGameListModel::Shown(value);
        if (name == "Black" && black.isEmpty()) black = TGameListModel::Shown(value);
    }
    QString text;
    if (!white.isEmpty() || !black.isEmpty())
        text = (white.isEmpty() ? QStringLiteral("?") : white) + QStringLiteral(" – ") +
               (black.isEmpty() ? QStringLiteral("?") : black);
    // The game's number in its file, while it is the list's.
    const int number = FGameList && !FGameList->FileName().isEmpty() ? FGameList->CurrentGame() : 0;
    if (number && !text.isEmpty()) text = tr("Game %1: %2").arg(number).arg(text);
    pnlMoveList->ShowPlayers(text);
}

TfrmMain::TPgnSaveChoice TfrmMain::AskPgnSave(const QString& fileName) {
    // Only a file that holds games already is worth the question.
    const QFileInfo info(fileName);
    if (!info.isFile() || info.size() == 0) return TPgnSaveChoice::Replace;
    TPgnIndex index;
    std::string error;
    if (info.size() <= IndexAtOnce &&
        (IndexPgnFile(FileNameOf(fileName), index, error) != TPgnIndexResult::Done ||
         index.Games.empty()))
        return TPgnSaveChoice::Replace;
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    tr("\"%1\" holds games already. Add this game at its end, or replace the "
                       "file with this game alone?")
                        .arg(info.fileName()),
                    QMessageBox::NoButton, this);
    box.setObjectName("msgPgnSave");
    QPushButton* addButton = box.addButton(tr("&Add to the File"), QMessageBox::AcceptRole);
    addButton->setObjectName("btnAddGame");
    QPushButton* replaceButton =
        box.addButton(tr("&Replace the File"), QMessageBox::DestructiveRole);
    replaceButton->setObjectName("btnReplaceFile");
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(addButton);
    if (OnSaveChoiceShowing) OnSaveChoiceShowing(box);
    HoldComputerWhile([&] { box.exec(); });
    if (box.clickedButton() == addButton) return TPgnSaveChoice::Add;
    if (box.clickedButton() == replaceButton) return TPgnSaveChoice::Replace;
    return TPgnSaveChoice::Cancel;
}
