#pragma once
// The program's texts in the user's language: the catalogue built into the
// program for the locale's language, and Qt's own texts (standard buttons,
// file dialogs) from the system's Qt translations when they are installed.

#include <QLocale>

class QCoreApplication;

// Installs the catalogues for `locale` on `app`; a language without a
// catalogue keeps the English texts. Returns whether the program's own
// catalogue was found.
bool InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());
