#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Varnock");
    QWidget w;
    w.setWindowTitle("Varnock");
    w.resize(536, 559);
    w.show();
    return app.exec();
}
