#include "ErrorWords.h"

#include <QCoreApplication>
#include <QString>

#include <string>
#include <vector>

QString ShownError(const TError& error) {
    if (error.Shape() == nullptr) {
        // Words quoting a file's bytes may hold control characters: a NUL
        // would end the message where it stands.
        QString words = QString::fromLocal8Bit(error.WordsText());
        for (QChar& c : words)
            if (c.category() == QChar::Other_Control) c = QChar::ReplacementCharacter;
        return words;
    }
    // The rules' filling works on UTF-8: '%' and digits never stand inside a
    // character of several bytes.
    std::vector<std::string> parts;
    for (const TError& part : error.Parts())
        parts.push_back(ShownError(part).toStdString());
    return QString::fromStdString(
        FillShape(QCoreApplication::translate("ErrorText", error.Shape()).toStdString(), parts));
}

QString ShownError(const std::exception& error) {
    if (const auto* value = dynamic_cast<const EError*>(&error)) return ShownError(value->Error());
    return QString::fromLocal8Bit(error.what());
}
