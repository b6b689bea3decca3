#include "CloseOnSignal.h"
#include "uMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Varnock");
    // Ties the window to its menu entry and icon on the desktop.
    QGuiApplication::setDesktopFileName("org.hollowfen.Varnock");

    TfrmMain mainWindow;
    CloseOnTerminationSignals(&mainWindow);
    mainWindow.show();
    return app.exec();
}
