/*
 * Runs a command and turns a std::exception from it into translated text for showError; other
 * exception types pass through.
 */
#include "CommandError.h"

QString ErrorText(const std::exception& e) {
    return TranslatedError(QString::fromLocal8Bit(e.what()));
}

void RunReportingErrors(const std::function<void()>& command,
                        const std::function<void(const QString& text)>& showError) {
    try {
        command();
    } catch (const std::exception& e) {
        showError(ErrorText(e));
    }
}
