/*
 * Leaves the program through the series launcher when one is present.
 */
#include "shell/launcher.h"

#include "platform/program.h"

void ExitToSeriesLauncher() {
    const std::string path = platform::AppPath() + "../CalvexaMenu.exe";
    if (platform::FileExists(path)) platform::StartProgram(path);
    // Runs whether or not the launcher was found or started.
    platform::EndProgram();
}
