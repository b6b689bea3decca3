#pragma once
// The help files the program looks for, by where its executable lies.

#include <QLocale>
#include <QString>
#include <QStringList>

// In order: the compiled help beside the executable (its name, without its
// extension, with ".chm"), then the HTML help's first page in the data
// folder's "help" (DataFolder.h). Whether they exist is the caller's question.
QStringList HelpFiles(const QString& executablePath, const QLocale& locale = QLocale());
// The HTML help's first page in the language of `locale`, the one the
// windows speak ("help/de/index.html" for German), where the help has that
// language; otherwise the English "help/index.html".
QString HtmlHelpFile(const QString& executablePath, const QLocale& locale = QLocale());
