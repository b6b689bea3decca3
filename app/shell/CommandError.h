#pragma once
// A command of the user's that failed (opening or saving a game or a skin,
// Apply): the text of its error, and the one way the shell runs such a
// command, reporting the error and going on.

#include "ErrorWords.h"

#include <QString>
#include <exception>
#include <functional>

// The text of an error thrown by the program's own units, in the user's
// language (ErrorWords.h).
QString ErrorText(const std::exception& e);

// Runs `command`; a std::exception it throws is shown through `showError`
// with its ErrorText, and the caller goes on. True when nothing was thrown.
bool RunReportingErrors(const std::function<void()>& command,
                        const std::function<void(const QString& text)>& showError);

class QWidget;

// The window an error box of `owner`'s belongs to: the modal dialog open
// above it (the options dialog, the skin editor) when there is one, else
// `owner`'s own window. A box under an always-on-top dialog would be hidden
// while the dialog refused every click.
QWidget* ErrorBoxOwner(QWidget* owner);
// The standard error box, modal, above ErrorBoxOwner(owner) (and on top when
// that window is).
void ShowErrorBox(QWidget* owner, const QString& title, const QString& text);
