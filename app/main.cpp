#include "uMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Varnock");

    TfrmMain mainWindow;
    mainWindow.show();
    return app.exec();
}
