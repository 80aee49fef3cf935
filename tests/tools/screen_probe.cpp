// Prints the screen as the program detects it ("dpi twips-per-pixel"), for tests that start it
// on a virtual X display.
#include "platform/screen.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    platform::detectScreen();
    std::printf("%d %d\n", platform::screen().dpi, platform::screen().twipsPerPixelX);
    return 0;
}
