// Start-up: the record-keeping mode from the command line, the links between the layers, the
// application, the screen, then the menu window, whose load logs the student in and builds the
// curriculum.
#include "engine/globals.h"
#include "links.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "shell/frmMenu.h"
#include "shell/startoptions.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    // The command line is read before Qt starts, so --help and a wrong option need no screen.
    const auto options = shell::ParseStartOptions({argv + std::min(argc, 1), argv + argc});
    if (options.outcome != shell::StartOptions::Outcome::Run) {
        const bool bad = options.outcome == shell::StartOptions::Outcome::BadUsage;
        if (bad) std::fprintf(stderr, "calvexa: %s\n\n", options.error.c_str());
        std::fputs(shell::UsageText("calvexa").c_str(), bad ? stderr : stdout);
        return bad ? 2 : 0;
    }
    gversion = options.version;
    InstallLayerLinks();
    QApplication app(argc, argv);
    platform::detectScreen();
    platform::setAppTitle("Zod-Uvizede");
    frmMenu->Show();
    return app.exec();
}
