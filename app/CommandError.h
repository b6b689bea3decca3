#pragma once
// A command of the user's that failed (opening or saving a game or a skin,
// Apply): the text of its error, and the one way the shell runs such a
// command, reporting the error and going on.

#include "ErrorTranslation.h"

#include <QString>
#include <exception>
#include <functional>

// The text of an error thrown by the program's own units. Their messages are
// made of native 8-bit strings (file names as the system spells them,
// QString::toLocal8Bit), so the text is read back the same way, and shown in
// the user's language (ErrorTranslation.h).
QString ErrorText(const std::exception& e);

// Runs `command`; a std::exception it throws is shown through `showError`
// with its ErrorText, and the caller goes on.
void RunReportingErrors(const std::function<void()>& command,
                        const std::function<void(const QString& text)>& showError);
