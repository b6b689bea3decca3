// The move list beside the board and the walk through the game: a move
// clicked, the buttons or the arrow keys, Home and End show a position of the
// game read-only with its move marked (app/game/GameWalk.cpp decides).
#include "uMain.h"

#include "FrameBand.h"
#include "ToolbarIcons.h"
#include "uMoveList.h"

#include <QAction>
#include <QGridLayout>
#include <QMessageBox>
#include <QToolButton>

void TfrmMain::BuildMoveList() {
    pnlMoveList = new TMoveListPanel(this);
    // Beside the board, inside the frame: the frame's right band moves out.
    auto* grid = static_cast<QGridLayout*>(layout());
    for (TFrameBand* band : {imgTop, imgRight, imgBottom})
        grid->removeWidget(band);
    grid->addWidget(imgTop, 0, 0, 1, 4);
    grid->addWidget(pnlMoveList, 1, 2);
    grid->addWidget(imgRight, 1, 3);
    grid->addWidget(imgBottom, 2, 0, 1, 4);
    pnlMoveList->setMinimumHeight(pnlContent->height());
    pnlMoveList->SetColors(palette().color(QPalette::Window),
                           palette().color(QPalette::WindowText));

    pnlMoveList->OnShowPly = [this](int ply) { FGame->ShowPly(ply); };
    pnlMoveList->OnFirst = [this] { FGame->ShowFirst(); };
    pnlMoveList->OnBack = [this] { FGame->ShowBack(); };
    pnlMoveList->OnForward = [this] { FGame->ShowForward(); };
    pnlMoveList->OnLast = [this] { FGame->ShowLast(); };

    auto add = [this](QAction*& action, const char* name, const QString& text,
                      const QKeySequence& key, const std::function<void()>& handler) {
        action = new QAction(text, this);
        action->setObjectName(name);
        if (!key.isEmpty()) action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    // Walking shows the list, so the user sees where the board stands.
    const auto walk = [this](void (TGameModel::*step)()) {
        return [this, step] {
            if (!pnlMoveList->ListVisible()) btnMovesClick();
            ((*FGame).*step)();
        };
    };
    add(actFirst, "actFirst", tr("First Position"), QKeySequence(Qt::Key_Home),
        walk(&TGameModel::ShowFirst));
    add(actBack, "actBack", tr("Back One Move"), QKeySequence(Qt::Key_Left),
        walk(&TGameModel::ShowBack));
    add(actForward, "actForward", tr("Forward One Move"), QKeySequence(Qt::Key_Right),
        walk(&TGameModel::ShowForward));
    add(actLast, "actLast", tr("Back To The Game"), QKeySequence(Qt::Key_End),
        walk(&TGameModel::ShowLast));
    // On the toolbar after the log window's button.
    btnMoves = new QToolButton(tbMain);
    btnMoves->setObjectName("btnMoves");
    btnMoves->setToolTip(tr("View/Hide Move List"));
    btnMoves->setAutoRaise(true);
    btnMoves->setFixedSize(btnLog->size());
    btnMoves->setFocusPolicy(Qt::TabFocus);
    btnMoves->setIcon(MainToolbarIcon("moves"));
    btnMoves->setIconSize(btnLog->iconSize());
    btnMoves->setCheckable(true);
    connect(btnMoves, &QToolButton::clicked, this, [this] { btnMovesClick(); });
    if (auto* row = qobject_cast<QBoxLayout*>(tbMain->layout()))
        row->insertWidget(row->indexOf(btnLog) + 1, btnMoves);

    ConfirmDrop = [this](int laterMoves) {
        return QMessageBox::question(this, AppTitle(), DropQuestion(laterMoves),
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    FGame->OnConfirmDrop = [this](int laterMoves) { return ConfirmDrop(laterMoves); };
    FGame->OnMovesChanged = [this] {
        RefreshMoveList();
        ShowStatus();
    };
    sysChess->OnViewPress = [this](TObject*) { sysChessViewPress(); };
    RefreshMoveList();
}

void TfrmMain::btnMovesClick() {
    // The window grows or shrinks by the list; the board keeps its size.
    KeepContentSize([this] { pnlMoveList->SetListVisible(!pnlMoveList->ListVisible()); });
    FOptions.ShowMoveList = pnlMoveList->ListVisible();
    btnMoves->setChecked(pnlMoveList->ListVisible());
    // Back to the game when the list goes: nothing shows where the board stands.
    if (!pnlMoveList->ListVisible()) FGame->ShowLast();
    RefreshMoveList();
    FitToScreen();
}

void TfrmMain::RefreshMoveList() {
    const int shown = FGame->ShownPly();
    pnlMoveList->ShowList(FGame->MoveList(), shown, FGame->LookingBack());
    // The opening above the moves and in the window's title (the task bar's).
    const QString opening = FGame->OpeningTitle();
    pnlMoveList->ShowOpening(opening);
    setWindowTitle(opening.isEmpty() ? AppTitle()
                                     : AppTitle() + QStringLiteral(" \u2014 ") + opening);
    ShowPlayers();
    RefreshClocks();
    // The board: the position shown, read-only, or the game, read-only once
    // a clock has run out.
    if (FGame->BoardReadOnly()) {
        const TMove move = FGame->ShownMove();
        sysChess->ShowPosition(FGame->ShownPosition(), move.From, move.To);
    } else {
        sysChess->ShowGame();
    }
}

void TfrmMain::sysChessViewPress() {
    // Play goes on from an earlier position only once its later moves may go;
    // then the user's next drag plays there.
    if (FGame->LookingBack()) FGame->PlayFromShown();
}

QString TfrmMain::DropQuestion(int halfMoves) {
    // Counted in half-moves: "21 moves" would read as White's and Black's
    // moves together, 21 each.
    if (halfMoves == 1)
        return tr("Play from this position? The half-move after it will be taken back "
                  "(Replay Move brings it back).");
    return tr("Play from this position? The %1 half-moves after it will be taken back "
              "(Replay Move brings them back).")
        .arg(halfMoves);
}
