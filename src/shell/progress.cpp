/*
 * Sets the visibility of the menu's progress controls from two global switches.
 */
#include "shell/progress.h"

#include "engine/globals.h"
#include "shell/frmMenu.h"

void ShowProgressDisplay() {
    FrmMenu& menu = *frmMenu;
    // Both switches must be nonzero; either one at zero hides every control.
    const bool show = gRecordKeepingEnabled != 0 && gShowProgressCodes != 0;
    menu.picProgress1.setVisible(false);
    menu.picProgress2.setVisible(show);
    menu.picLegend.setVisible(show);
    menu.lblLessons4.setVisible(show);
    menu.linLessons1.setVisible(show);
    menu.lblTestPassPercent.setVisible(show);
}
