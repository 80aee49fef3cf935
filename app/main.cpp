// Start-up: the application, the font stand-ins, the screen, then the menu window, whose load
// logs the student in and builds the curriculum.
#include "engine/globals.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "shell/frmMenu.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::registerFonts();
    platform::detectScreen();
    platform::setAppTitle("Zod-Uvizede");
    frmMenu->Show();
    return app.exec();
}
