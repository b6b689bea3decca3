#include "CloseOnSignal.h"
#include "Translations.h"
#include "uMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Varnock");
    // Ties the window to its menu entry and icon on the desktop.
    QGuiApplication::setDesktopFileName("org.hollowfen.Varnock");
    // Before any window exists: texts are translated when a window makes them.
    InstallTranslations(app);

    TfrmMain mainWindow;
    CloseOnTerminationSignals(&mainWindow);
    mainWindow.show();
    return app.exec();
}
