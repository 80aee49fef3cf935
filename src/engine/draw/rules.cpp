#include "engine/draw/rules.h"

#include "engine/draw/pictures.h"
#include "engine/surfaces.h"
#include "engine/text/panel.h"
#include "platform/screen.h"
#include "platform/stop.h"

namespace {

// Row and column of the lesson panel as twips of the lesson window.
double rowTwips(double row) {
    return surfaces().pnlLesson.Top() +
           ((row - 2) * gCellHeight + gTopMargin) * platform::screen().twipsPerPixelY;
}

double colTwips(double col) {
    return surfaces().pnlLesson.Left() +
           ((col - 1) * gCellWidth + gLeftMargin) * platform::screen().twipsPerPixelX;
}

} // namespace

void DisplayRulesAndReminders(double r, double c, double w, double h) {
    LessonSurfaces& win = surfaces();
    const double tx = platform::screen().twipsPerPixelX, ty = platform::screen().twipsPerPixelY;
    win.picRules1.Move(colTwips(c), rowTwips(r), w * gCellWidth * tx, h * gCellHeight * ty);
    win.picRules1.setScaleMode(platform::vbPixels);
    const double inner = win.picRules1.ScaleWidth();
    win.lblRules1.Move(0, 0, inner, 50);
    win.lblRules1.setCaption("RULES AND REMINDERS\r\n(Scroll to see full list)");
    win.lstRules1.Move(0, 50, inner, win.picRules1.ScaleHeight() - 50);
    // The rules are written to fit the panel: the list scrolls up and down only.
    win.lstRules1.setScrollsSideways(false);
}

void lstDrawingSubsPrepare(float r, float c, float w, float h) {
    // Placed on the panel's own cell grid, so the list stands where its caller's row and column
    // say and never over the panel's edge or the title above it.
    platform::ListBox& list = surfaces().lstDrawingSubs;
    const double tx = platform::screen().twipsPerPixelX, ty = platform::screen().twipsPerPixelY;
    list.Move(colTwips(c), rowTwips(r), w * gCellWidth * tx, h * gCellHeight * ty);
    list.widget()->update();
}

void lstDrawingSubsShow() {
    surfaces().lstDrawingSubs.setVisible(true);
}

void lstDrawingSubsHide() {
    surfaces().lstDrawingSubs.setVisible(false);
}
