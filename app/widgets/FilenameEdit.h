#pragma once
// TFilenameEdit: a line edit for a file name with a browse button beside it.
// The button runs a file dialog between two hooks: the one before may change
// the name offered or keep the dialog from opening; the one after receives the
// chosen name and whether the user confirmed it, and may change either.
// In the Folder kind the edit holds a folder and the button browses folders.

#include <QString>
#include <QWidget>
#include <functional>

class QFileDialog;
class QKeyEvent;
class QLineEdit;
class QToolButton;

class TFilenameEdit : public QWidget {
    Q_OBJECT
public:
    enum class TDialogKind { Open, Save, Folder };

    explicit TFilenameEdit(QWidget* parent = nullptr);

    // The text of the edit, as typed or chosen: not checked in any way.
    QString FileName() const;
    void SetFileName(const QString& fileName);

    // Where the dialog starts when the edit names no file in an existing folder.
    QString InitialDir;
    // The dialog's filter, in the form "Skin File (*.vksf);;All Files (*)".
    QString Filter;
    // The dialog's title; empty for the platform's own.
    QString DialogTitle;
    TDialogKind DialogKind = TDialogKind::Open;

    // Before the dialog opens: `name` is offered to it; clearing `action`
    // keeps it closed.
    std::function<void(TFilenameEdit* Sender, QString& name, bool& action)> OnBeforeDialog;
    // After it closed: `name` is the chosen file, `action` whether the user
    // confirmed. The edit takes `name` when `action` is still set afterwards.
    std::function<void(TFilenameEdit* Sender, QString& name, bool& action)> OnAfterDialog;
    // The text changed, by typing, by the dialog or by SetFileName.
    std::function<void(TFilenameEdit* Sender)> OnChange;

    // Runs the prepared dialog and returns the chosen file, or an empty name
    // when the user cancelled. Replaceable so the edit can be driven headless.
    std::function<QString(QFileDialog& dialog)> RunDialog;

    // Runs the browse button's command: the hooks and the dialog.
    void DoClick();
    // The folder the dialog starts in when it is offered `name`: the file's
    // own folder when that exists (the folder itself in the Folder kind),
    // otherwise InitialDir.
    QString DialogDir(const QString& name) const;

    QLineEdit* Edit() const { return FEdit; }
    QToolButton* Button() const { return FButton; }

    // The keys that browse from the edit: F4 and Alt+Down.
    static bool IsBrowseKey(const QKeyEvent& e);

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QLineEdit* FEdit;
    QToolButton* FButton;
};
