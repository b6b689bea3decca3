/*
 * Joins a line edit and a browse button into one widget and carries a file name through a dialog
 * and back. The button's click and the browse keys caught by the event filter both end in DoClick.
 * It offers the current text to OnBeforeDialog, sets up the dialog, runs it through RunDialog and
 * passes the result to OnAfterDialog before storing it. The name lives in the edit's text alone,
 * so its textChanged signal is what drives OnChange.
 */
#include "FilenameEdit.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

TFilenameEdit::TFilenameEdit(QWidget* parent) : QWidget(parent) {
    FEdit = new QLineEdit(this);
    FButton = new QToolButton(this);
    FButton->setText(QStringLiteral("..."));
    // Reached by Tab after the edit, pressed by Space; F4 or Alt+Down in the
    // edit browses too, as they open a combo box's list.
    FButton->setToolTip(tr("Browse (F4)"));
    FButton->setFocusPolicy(Qt::TabFocus);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(FEdit, 1);
    row->addWidget(FButton);
    setFocusProxy(FEdit);

    RunDialog = [](QFileDialog& dialog) {
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    connect(FButton, &QToolButton::clicked, this, &TFilenameEdit::DoClick);
    FEdit->installEventFilter(this);
    connect(FEdit, &QLineEdit::textChanged, this, [this] {
        if (OnChange) OnChange(this);
    });
}

bool TFilenameEdit::IsBrowseKey(const QKeyEvent& e) {
    // The modifiers must match exactly, so Alt+F4 is not taken for a browse key.
    return (e.key() == Qt::Key_F4 && e.modifiers() == Qt::NoModifier) ||
           (e.key() == Qt::Key_Down && e.modifiers() == Qt::AltModifier);
}

bool TFilenameEdit::eventFilter(QObject* watched, QEvent* e) {
    if (watched == FEdit && e->type() == QEvent::KeyPress &&
        IsBrowseKey(*static_cast<QKeyEvent*>(e))) {
        DoClick();
        // Consumes the key, so the edit does not handle it as well.
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void TFilenameEdit::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // A square button, as tall as the edit.
    FButton->setFixedWidth(height());
}

QString TFilenameEdit::FileName() const {
    return FEdit->text();
}

void TFilenameEdit::SetFileName(const QString& fileName) {
    FEdit->setText(fileName);
}

QString TFilenameEdit::DialogDir(const QString& name) const {
    // The file is shown among its neighbours.
    if (!name.isEmpty()) {
        if (DialogKind == TDialogKind::Folder && QFileInfo(name).isDir())
            return QFileInfo(name).absoluteFilePath();
        const QFileInfo file(name);
        // A bare name such as "a.vksf" resolves against the working directory, so the dialog
        // starts there and not in InitialDir.
        if (file.absoluteDir().exists()) return file.absolutePath();
    }
    return InitialDir;
}

void TFilenameEdit::DoClick() {
    QString name = FileName();
    bool action = true;
    // The hook works on a copy: a changed name reaches the dialog but not the edit, unless it is
    // accepted below.
    if (OnBeforeDialog) OnBeforeDialog(this, name, action);
    if (!action) return;

    QFileDialog dialog(window(), DialogTitle, DialogDir(name), Filter);
    dialog.setAcceptMode(DialogKind == TDialogKind::Save ? QFileDialog::AcceptSave
                                                         : QFileDialog::AcceptOpen);
    if (DialogKind == TDialogKind::Folder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog.setFileMode(DialogKind == TDialogKind::Save ? QFileDialog::AnyFile
                                                           : QFileDialog::ExistingFile);
        if (!name.isEmpty()) dialog.selectFile(QFileInfo(name).fileName());
    }

    QString chosen = RunDialog(dialog);
    action = !chosen.isEmpty();
    // After a cancel OnAfterDialog receives the name that was offered; if it sets action, that
    // name is stored.
    if (!action) chosen = name;
    if (OnAfterDialog) OnAfterDialog(this, chosen, action);
    if (action) SetFileName(QDir::toNativeSeparators(chosen));
    FEdit->setFocus();
}
