// The keyboard beyond the board's own keys: the typed-move field by the status
// line, refused moves said on the status line, flipping the board (Ctrl+F,
// F, a toolbar button) and a focus mark on every control Tab reaches.
#include "uMain.h"

#include "RefusalText.h"
#include "StatusLine.h"
#include "ToolbarIcons.h"
#include "TypedMove.h"
#include "TypedMoveField.h"
#include "uMoveList.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QToolButton>

namespace {

// A bright ring in two colours: plain on light and dark skins alike.
const char* const FocusMarkStyle = "QToolButton:focus { border: 2px solid #ffd600; outline: none;"
                                   " background-color: rgba(0, 0, 0, 90); border-radius: 3px; }"
                                   "QLineEdit:focus { border: 2px solid #ffd600; }";

} // namespace

void TfrmMain::BuildKeyboard() {
    tbMain->setStyleSheet(QString::fromLatin1(FocusMarkStyle));

    // The field goes between the buttons and the status line, shown while a move is typed.
    edtTypedMove = new TTypedMoveField(tbMain);
    edtTypedMove->setFixedWidth(84);
    if (auto* row = qobject_cast<QHBoxLayout*>(tbMain->layout()))
        row->insertWidget(row->indexOf(lblStatus), edtTypedMove);
    edtTypedMove->OnEnter = [this](const QString& text) { TypedMoveEntered(text); };
    edtTypedMove->OnClosed = [this] { sysChess->setFocus(Qt::OtherFocusReason); };
    sysChess->OnTypeMove = [this](TObject*, const QString& text) { edtTypedMove->Open(text); };

    sysChess->OnIllegalMove = [this](TObject*, Square) { MoveRefused(); };

    // Flip: a button after "View Set Options", Ctrl+F anywhere and F off the
    // board (on the board a letter starts a typed move: "f4").
    btnFlip = new QToolButton(tbMain);
    btnFlip->setObjectName("btnFlip");
    // The key names in the desktop's language ("Strg+F" in German).
    btnFlip->setToolTip(
        QStringLiteral("%1 (%2, F)")
            .arg(tr("Flip the Board"),
                 QKeySequence(Qt::CTRL | Qt::Key_F).toString(QKeySequence::NativeText)));
    btnFlip->setAccessibleName(tr("Flip the Board"));
    btnFlip->setAutoRaise(true);
    btnFlip->setFixedSize(btnOptions->size());
    btnFlip->setFocusPolicy(Qt::TabFocus);
    btnFlip->setIcon(MainToolbarIcon("flip"));
    btnFlip->setIconSize(btnOptions->iconSize());
    connect(btnFlip, &QToolButton::clicked, this, [this] { FlipBoard(); });
    if (auto* row = qobject_cast<QHBoxLayout*>(tbMain->layout()))
        row->insertWidget(row->indexOf(btnOptions) + 1, btnFlip);
    actFlip = new QAction(tr("Flip the Board"), this);
    actFlip->setObjectName("actFlip");
    actFlip->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F), QKeySequence(Qt::Key_F)});
    actFlip->setShortcutContext(Qt::WindowShortcut);
    connect(actFlip, &QAction::triggered, this, [this] { FlipBoard(); });
    addAction(actFlip);
}

void TfrmMain::TypedMoveEntered(const QString& text) {
    const TTypedMove answer = ReadTypedMove(*sysChess, text.toStdString());
    if (answer.Result == TTypedMoveResult::Empty) {
        edtTypedMove->Close();
        return;
    }
    QString why;
    if (answer.Result != TTypedMoveResult::Move) {
        why = TypedMoveText(answer, text);
    } else if (sysChess->Viewing() || FGame->LookingBack()) {
        why = tr("Illegal: an earlier position is shown; press End to return to the game");
    } else {
        const TRefusalReason refused = sysChess->WhyRefused(answer.Move.From, answer.Move.To);
        if (refused.Kind != TRefusal::None)
            why = RefusalText(refused);
        else if (!sysChess->EnterUserMove(answer.Move.From, answer.Move.To, answer.Move.Promotion))
            why = RefusalText(sysChess->WhyRefused(answer.Move.From, answer.Move.To));
    }
    if (why.isEmpty()) {
        edtTypedMove->Close();
        return;
    }
    // Nothing played: the field stays with the text selected for another try.
    FRefusalText = why;
    ShowStatus();
    edtTypedMove->selectAll();
}

void TfrmMain::MoveRefused() {
    FRefusalText = RefusalText(sysChess->LastRefusal());
    ShowStatus();
    if (FOptions.IllegalMoveBox)
        FGame->IllegalMove();
    else
        Beep();
}

void TfrmMain::FlipBoard() {
    FOptions.WhiteOnTop = !FOptions.WhiteOnTop;
    sysChess->SetWhiteOnTop(FOptions.WhiteOnTop);
    pnlMoveList->SetWhiteOnTop(FOptions.WhiteOnTop);
    RunFileCommand([this] { SaveConfig(); });
}
