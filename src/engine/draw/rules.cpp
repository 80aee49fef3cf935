#include "engine/draw/rules.h"

#include "engine/draw/pictures.h"
#include "engine/draw/stop.h"
#include "engine/text/panel.h"
#include "platform/screen.h"
#include "shell/frmPR.h"
#include "shell/frmRulesAndHints.h"

namespace {

// Row and column of the lesson panel as twips of the lesson window.
double rowTwips(double row) {
    return frmPR->pnlLesson.Top() +
           ((row - 2) * gCellHeight + gTopMargin) * platform::screen().twipsPerPixelY;
}

double colTwips(double col) {
    return frmPR->pnlLesson.Left() +
           ((col - 1) * gCellWidth + gLeftMargin) * platform::screen().twipsPerPixelX;
}

} // namespace

void DisplayRulesAndReminders(double r, double c, double w, double h) {
    FrmPR& win = *frmPR;
    const double tx = platform::screen().twipsPerPixelX, ty = platform::screen().twipsPerPixelY;
    win.picRules1.Move(colTwips(c), rowTwips(r), w * gCellWidth * tx, h * gCellHeight * ty);
    win.picRules1.setScaleMode(platform::vbPixels);
    const double inner = win.picRules1.ScaleWidth();
    win.lblRules1.Move(0, 0, inner, 50);
    win.lblRules1.setCaption("RULES AND REMINDERS\r\n(Scroll to see full list)");
    win.lstRules1.Move(0, 50, inner, win.picRules1.ScaleHeight() - 50);
}

void DisplayRulesAndHintsPicture(int16_t n, int16_t border) {
    if (border != NOBORDER && border != SHOWBORDER) draw::stopProgram();
    platform::PictureBox& target = frmRulesAndHints->picRulesAndHints;
    platform::PictureBox& stored = frmHoldRulesAndHintsPics->picRulesGallery(n);
    target.setBorderStyle(border);
    stored.setBorderStyle(border);
    target.setPicture(stored.image());
    target.Move(0, 0);
    target.Refresh();
}

void lstDrawingSubsPrepare(float r, float c, float w, float h) {
    platform::ListBox& list = frmPR->lstDrawingSubs;
    list.Move(c / 41.6 * 7550 + 965, (r - 2) / 22.28 * 6070 + 90, w / 41.6 * 7550, h / 22.28 * 6070);
    list.widget()->update();
}

void lstDrawingSubsShow() {
    frmPR->lstDrawingSubs.setVisible(true);
}

void lstDrawingSubsHide() {
    frmPR->lstDrawingSubs.setVisible(false);
}
