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
#include <QBoxLayout>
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

    // Flip: a button after "View Set Options" ("f4" on the board is a move).
    btnFlip = AddLetterCommand("Flip", tr("Flip the Board"), "flip", Qt::Key_F, btnOptions, actFlip,
                               [this] { FlipBoard(); });
}

QToolButton* TfrmMain::AddLetterCommand(const char* name, const QString& text, const char* icon,
                                        Qt::Key letter, QToolButton* after, QAction*& action,
                                        const std::function<void()>& run) {
    const QKeySequence withCtrl(Qt::CTRL | letter), plain(letter);
    auto* button = new QToolButton(tbMain);
    button->setObjectName(QStringLiteral("btn") + QLatin1String(name));
    // The key names in the desktop's language ("Strg+F" in German).
    button->setToolTip(QStringLiteral("%1 (%2, %3)")
                           .arg(text, withCtrl.toString(QKeySequence::NativeText),
                                plain.toString(QKeySequence::NativeText)));
    button->setAccessibleName(text);
    button->setAutoRaise(true);
    button->setFixedSize(after->size());
    button->setFocusPolicy(Qt::TabFocus);
    button->setIcon(MainToolbarIcon(icon));
    button->setIconSize(after->iconSize());
    connect(button, &QToolButton::clicked, this, run);
    if (auto* row = qobject_cast<QBoxLayout*>(tbMain->layout()))
        row->insertWidget(row->indexOf(after) + 1, button);
    action = new QAction(text, this);
    action->setObjectName(QStringLiteral("act") + QLatin1String(name));
    action->setShortcuts({withCtrl, plain});
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, run);
    addAction(action);
    return button;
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
