#include "ErrorWords.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// %1, %2... of `shape` filled with `parts` all at once: a file name holding
// "%2" stays as it is.
QString Filled(const QString& shape, const QStringList& parts) {
    QString out;
    out.reserve(shape.size());
    for (qsizetype i = 0; i < shape.size(); ++i) {
        if (shape[i] == u'%' && i + 1 < shape.size() && shape[i + 1] >= u'1' &&
            shape[i + 1] <= u'9') {
            const qsizetype n = shape[i + 1].unicode() - u'1';
            if (n < parts.size()) {
                out += parts[n];
                ++i;
                continue;
            }
        }
        out += shape[i];
    }
    return out;
}

} // namespace

QString ShownError(const TError& error) {
    if (error.Shape() == nullptr) {
        // Words quoting a file's bytes may hold control characters: a NUL
        // would end the message where it stands.
        QString words = QString::fromLocal8Bit(error.WordsText());
        for (QChar& c : words)
            if (c.category() == QChar::Other_Control) c = QChar::ReplacementCharacter;
        return words;
    }
    QStringList parts;
    for (const TError& part : error.Parts())
        parts << ShownError(part);
    return Filled(QCoreApplication::translate("ErrorText", error.Shape()), parts);
}

QString ShownError(const std::exception& error) {
    if (const auto* value = dynamic_cast<const EError*>(&error)) return ShownError(value->Error());
    return QString::fromLocal8Bit(error.what());
}
