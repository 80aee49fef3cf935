// The floor for start-up: an empty Qt window, shown the way the program shows its windows
// (a fixed-size top-level widget), with nothing else done. Used by startup.sh.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Empty");
    window.setFixedSize(400, 300);
    window.show();
    return app.exec();
}
