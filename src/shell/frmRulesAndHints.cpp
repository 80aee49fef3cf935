/*
 * Builds the hints window: a white form with a picture that sizes itself to its image and a Close
 * button. DisplayRulesAndHintsPicture copies a picture from the rules-and-hints gallery form into
 * that window. Closing the window unloads it and re-enables the lesson window's Show Hints button.
 */
#include "shell/frmRulesAndHints.h"

#include "engine/draw/pictures.h"
#include "platform/stop.h"
#include "shell/frmPR.h"

platform::FormRef<FrmRulesAndHints> frmRulesAndHints;

FrmRulesAndHints::FrmRulesAndHints() {
    setCaption("Hints");
    setBackColor(platform::vbWhite);
    picRulesAndHints.setAutoSize(true);
    cmdClose.setCaption("Close");
    cmdClose.setDefault(true);
    // Close is both the Default and the Cancel button, so Enter and Esc both close the window.
    cmdClose.setCancel(true);
    cmdClose.Move(0, 0, 1095, 375);
    cmdClose.onClick = [this] { cmdClose_Click(); };
}

void FrmRulesAndHints::cmdClose_Click() {
    frmRulesAndHints.Unload();
    // Runs after the unload and turns the lesson window's Show Hints button back on.
    frmPR->cmdShowRulesAndHints.setEnabled(true);
}

void DisplayRulesAndHintsPicture(int16_t n, int16_t border) {
    // A border other than NOBORDER or SHOWBORDER stops the program instead of drawing.
    if (border != NOBORDER && border != SHOWBORDER) platform::stopProgram();
    platform::PictureBox& target = frmRulesAndHints->picRulesAndHints;
    platform::PictureBox& stored = frmHoldRulesAndHintsPics->picRulesGallery(n);
    target.setBorderStyle(border);
    // The stored gallery picture gets the same border style as the shown copy.
    stored.setBorderStyle(border);
    target.setPicture(stored.image());
    target.Move(0, 0);
    target.Refresh();
}
