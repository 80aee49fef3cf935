#include "engine/draw/graph.h"

#include "engine/math/mathutil.h"
#include "engine/surfaces.h"
#include "engine/text/panel.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/stop.h"

#include <cmath>

namespace {

platform::PictureBox& graphBox(int16_t indx) {
    if (indx < 1 || indx > 5) platform::stopProgram();
    return surfaces().picGraph2D(indx);
}

void printAt(platform::PictureBox& box, double x, double y, const std::string& text) {
    box.setCurrentX(x);
    box.setCurrentY(y);
    box.Print(text);
}

// The font sets a minus flush against the digit after it; a negative label's digits stand this
// many pixels further right, so the sign reads apart from the number, as the lessons' own
// raised minus does.
constexpr int kMinusGapPx = 1;

// The label of value, its sign included, centred on the tick at x.
void printLabel(platform::PictureBox& box, double x, double y, double value) {
    const std::string digits = StrNoBlank(std::abs(value));
    const int signPx = value < 0 ? platform::textWidthPx("-", box.Font()) + kMinusGapPx : 0;
    const int widthPx = signPx + platform::textWidthPx(digits, box.Font());
    const int left = box.xToPixels(x) - widthPx / 2;
    if (value < 0) printAt(box, box.pixelsToX(left), y, "-");
    printAt(box, box.pixelsToX(left + signPx), y, digits);
}

} // namespace

void picGraph2DPrepare(int16_t indx, double rp, double cp, double wd, double ht) {
    platform::PictureBox& box = graphBox(indx);
    const platform::PictureBox& panel = surfaces().pnlLesson;
    const double tx = platform::screen().twipsPerPixelX, ty = platform::screen().twipsPerPixelY;
    box.setVisible(false);
    box.Move(panel.Left() + (cp + 1) * gCellWidth * tx,
             panel.Top() + ((rp - 2) * gCellHeight + gTopMargin) * ty, wd * gCellWidth * tx,
             ht * gCellHeight * ty);
    box.setBackColor(platform::vbWhite);
    box.Cls();
    box.Refresh();
}

void picGraph2DDrawAxes(int16_t indx, const std::string& arrowStyle, double labelStep) {
    platform::PictureBox& box = graphBox(indx);
    const double u = labelStep;
    const bool arrows = arrowStyle == "arrows";
    if (!arrows && arrowStyle != "noarrows") platform::stopProgram();
    box.setFontSize(8);
    box.setVisible(true);
    box.Scale(-4 * u, 3, 4 * u, -3);
    const double reach = arrows ? 3.9 * u : 3.75 * u;
    box.Line(-reach, 0, reach, 0);
    for (double x = -3.5 * u; x <= 3.5 * u; x += 0.5 * u)
        box.Line(x, 0.5, x, -0.5);
    for (double x = -3 * u; x <= 3 * u; x += u)
        printLabel(box, x, -0.7, x);
    if (arrows) {
        box.setFontSize(14);
        printAt(box, 3.8 * u, 0.98, ">");
        printAt(box, -3.95 * u, 0.98, "<");
        box.setFontSize(8);
    }
    box.setFontSize(12);
}

void picGraph2DShow(int16_t indx) {
    graphBox(indx).setVisible(true);
}
