/*
 * Applies the parsed options to the globals, then hands control to the menu window.
 */
#include "shell/startup.h"

#include "engine/globals.h"
#include "platform/msgbox.h"
#include "shell/frmMenu.h"

namespace shell {

void StartProgram(const StartOptions& options) {
    gversion = options.version;
    platform::setAppTitle("Zod-Uvizede");
    // Show comes last, after the mode and title are set, because the menu's load runs from here.
    frmMenu->Show();
}

} // namespace shell
