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
    // Asked to end: no question, the changed game kept for the next start.
    // Quitting leaves every event loop, a modal window's too.
    OnTerminationSignals([&mainWindow] {
        mainWindow.EndOnSignal();
        QCoreApplication::quit();
    });
    mainWindow.show();
    return app.exec();
}
