#include "shell/frmRulesAndHints.h"

#include "shell/frmPR.h"

platform::FormRef<FrmRulesAndHints> frmRulesAndHints;

FrmRulesAndHints::FrmRulesAndHints() {
    setCaption("Hints");
    setBackColor(platform::vbWhite);
    picRulesAndHints.setAutoSize(true);
    cmdClose.setCaption("Close");
    cmdClose.Move(0, 0, 1095, 375);
    cmdClose.onClick = [this] { cmdClose_Click(); };
}

void FrmRulesAndHints::cmdClose_Click() {
    frmRulesAndHints.Unload();
    frmPR->cmdShowRulesAndHints.setEnabled(true);
}
