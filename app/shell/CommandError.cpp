/*
 * Runs a user's command so that its failure becomes a message instead of ending the program, and
 * supplies the modal box that can show it. The display is passed in as a function, so running a
 * command does not depend on the box.
 */
#include "CommandError.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

QString ErrorText(const std::exception& e) {
    return ShownError(e);
}

bool RunReportingErrors(const std::function<void()>& command,
                        const std::function<void(const QString& text)>& showError) {
    try {
        command();
        return true;
    } catch (const std::exception& e) {
        // Exceptions not derived from std::exception pass through to the caller.
        showError(ErrorText(e));
        return false;
    }
}

QWidget* ErrorBoxOwner(QWidget* owner) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return owner ? owner->window() : nullptr;
}

void ShowErrorBox(QWidget* owner, const QString& title, const QString& text) {
    QWidget* parent = ErrorBoxOwner(owner);
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.setObjectName("dlgError");
    if (parent && parent->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}
