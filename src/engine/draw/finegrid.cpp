/*
 * Converts fine-grid positions (seven steps per cell across, eight down) to lesson-panel pixels
 * and draws lines, boxes and white arcs with them. It also flood-fills the panel from a cell
 * middle or from a pixel. Both fills go through floodFrom, which paints with a solid brush up to
 * the boundary colour and then refreshes the panel.
 */
#include "engine/draw/finegrid.h"

#include "engine/draw/cellgrid.h"
#include "engine/math/mathutil.h"
#include "platform/gdi.h"

#include <algorithm>
#include <cmath>

using platform::Color;

double gPi = 3.14159265359;

void ResetFineGridState() {
    gPi = 3.14159265359;
}

int16_t FineXToPixel(double fx) {
    // With left margin 10 and cell width 14, fx 7 gives 24 and so pixel 25; negative results
    // clamp, so the smallest pixel is 1.
    return int16_t(std::floor(std::max(0.0, gLeftMargin + fx * gCellWidth / 7.0)) + 1);
}

int16_t FineYToPixel(double fy) {
    // One cell height is taken off, so fy 8 lands one pixel below the top margin.
    return int16_t(std::floor(std::max(0.0, gTopMargin + fy * gCellHeight / 8.0 - gCellHeight)) + 1);
}

void isDrawLineFine(double x1, double y1, double x2, double y2, double) {
    draw::panel().Line(FineXToPixel(x1), FineYToPixel(y1), FineXToPixel(x2), FineYToPixel(y2));
}

void isDrawRectFine(double x1, double y1, double x2, double y2, double) {
    draw::panel().Line(FineXToPixel(x1), FineYToPixel(y1), FineXToPixel(x2), FineYToPixel(y2),
                       platform::LineKind::Box);
}

void isDrawArcFine(double cx, double cy, double radius, double, double, double startAngle, double endAngle) {
    // Both angles drop by 360 together until neither exceeds it.
    while (startAngle > 360 || endAngle > 360) {
        startAngle -= 360;
        endAngle -= 360;
    }
    double a = startAngle, b = endAngle;
    bool wrapped = false;
    if (a > b && platform::Sgn(a) == platform::Sgn(b)) Swap(a, b);
    // With start -90 and end 90 the signs differ, so there is no swap; -90 becomes 270 and the arc
    // runs from 270 round through 0 to 90.
    if (a < 0) {
        a += 360;
        wrapped = true;
    }
    if (b < 0) {
        b += 360;
        if (!wrapped) Swap(a, b);
    }
    // 480/280 times 1.05 is 1.8 pixels per fine unit of radius.
    const double r = radius * 480 / 280 * 1.05;
    draw::panel().Circle(FineXToPixel(cx), FineYToPixel(cy), r, platform::vbWhite, a * gPi / 180,
                         b * gPi / 180);
}

namespace {

void floodFrom(int x, int y, Color paintColor, Color boundaryColor) {
    platform::PictureBox& p = draw::panel();
    {
        platform::gdi::DC dc = p.hDC();
        platform::gdi::Brush brush = platform::gdi::CreateSolidBrush(paintColor);
        platform::gdi::Brush* previous = platform::gdi::SelectObject(dc, brush);
        platform::gdi::FloodFill(dc, x, y, boundaryColor);
        // The previous brush goes back into the DC before the new one's lifetime ends with this
        // block.
        platform::gdi::SelectObject(dc, *previous);
    }
    p.Refresh();
}

} // namespace

void Paint2(double rp, double cp, Color paintColor, Color boundaryColor) {
    // With cell width 10, cell height 20, margins 5 and 8, cell (3, 2) fills from pixel (20, 38).
    floodFrom(int(std::floor((cp - 1) * gCellWidth + gLeftMargin + gCellWidth / 2.0)),
              int(std::floor((rp - 2) * gCellHeight + gTopMargin + gCellHeight / 2.0)), paintColor,
              boundaryColor);
}

void isPaint(double pixelRow, double pixelCol, Color paintColor, Color boundaryColor) {
    // Rows and columns swap places here because floodFrom takes x first.
    floodFrom(draw::rnd(pixelCol), draw::rnd(pixelRow), paintColor, boundaryColor);
}
