// Start-up: the command line, the links between the layers, the application and the screen, then
// the program's start (shell/startup.h): the record-keeping mode, the title, and the menu window,
// whose load prepares the data folder, logs the student in and builds the curriculum.
#include "links.h"
#include "platform/screen.h"
#include "shell/startoptions.h"
#include "shell/startup.h"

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
    InstallLayerLinks();
    QApplication app(argc, argv);
    platform::detectScreen();
    shell::StartProgram(options);
    return app.exec();
}
