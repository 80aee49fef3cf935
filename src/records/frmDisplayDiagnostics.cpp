/*
 * Lays out the diagnostics report window, with a centred heading, a fixed-pitch list and a Close
 * button, then centres it on load; Close unloads the form through its shared reference.
 */
#include "records/frmDisplayDiagnostics.h"

#include "platform/desktop.h"
#include "records/testwindows.h"

using namespace platform;
using namespace testwindows;
using namespace platform::colors;

platform::FormRef<FrmDisplayDiagnostics> frmDisplayDiagnostics;

FrmDisplayDiagnostics::FrmDisplayDiagnostics() {
    setClientSize(10860, 8160);
    cmdOK.setDefault(true);
    cmdOK.setCancel(true);
    // The heading takes the form's own back colour, so it blends with the window.
    DesignLabel(lblHeading, {{"Arial", 12, true}, vbBlue, BackColor(), vbCenter}, 1200, 240, 8535, 375);
    lstRecords.Move(120, 720, 10575, 6270);
    lstRecords.setFont({"Courier New", 9.75, true});
    DesignButton(cmdOK, {"MS Sans Serif", 9.75, true}, kPaleYellow, 9240, 7440, 1215, 495, "Close");
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void FrmDisplayDiagnostics::Form_Load() {
    platform::CenterForm(*this);
}

void FrmDisplayDiagnostics::cmdOK_Click() {
    frmDisplayDiagnostics.Unload();
}
