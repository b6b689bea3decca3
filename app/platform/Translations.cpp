#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallTranslations(QCoreApplication& app, const QLocale& locale) {
    // Qt's catalogue first: a catalogue installed later is asked first, so
    // the program's own texts win where both know a text.
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;

    auto* own = new QTranslator(&app);
    if (own->load(locale, "varnock", "_", ":/i18n")) {
        QCoreApplication::installTranslator(own);
        return true;
    }
    delete own;
    return false;
}
