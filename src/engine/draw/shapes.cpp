/*
 * Draws shapes on the lesson panel's text-cell grid: left and right arrows, rounded rectangles,
 * polygons from the gPoly corner table, rays and arc labels, and integral signs and slashes. It
 * also draws segmented arrows built from straight pieces, bullets, division brackets and an
 * animated bar. Row and column positions become panel pixels through the cell size and margins,
 * with row 2 at the top margin. Arrowheads pass their three corners through the gArrowX/Y globals
 * to isDrawArrowHead, so those globals are set just before each call. ResetShapesState puts all
 * module globals back to zero.
 */
#include "engine/draw/shapes.h"

#include "engine/draw/anim.h"
#include "engine/draw/cellgrid.h"
#include "engine/draw/cells.h"
#include "engine/globals.h"
#include "engine/math/mathutil.h"
#include "engine/timing.h"
#include "platform/gdi.h"
#include "platform/stop.h"

#include <cmath>
#include <functional>
#include <vector>

using platform::Color;
using platform::LineKind;
using namespace draw;

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // Corners 1..10 for isDrawPoly: [i][1] holds the row and [i][2] the column. Entry 0 is never
    // read there.
    double gPoly[11][3] = {};
    // When -1, segmented-arrow heads have a half-width of 6 pixels instead of 8.
    int16_t gSmallArrowHeads = 0;
    // The three triangle corners, in pixels, that isDrawArrowHead fills.
    int16_t gArrowX1 = 0;
    int16_t gArrowY1 = 0;
    int16_t gArrowX2 = 0;
    int16_t gArrowY2 = 0;
    int16_t gArrowX3 = 0;
    int16_t gArrowY3 = 0;
};
State state;

} // namespace

// Bound once to the members of state, and still valid after ResetShapesState, which assigns into
// state.
double (&gPoly)[11][3] = state.gPoly;
int16_t& gSmallArrowHeads = state.gSmallArrowHeads;
int16_t& gArrowX1 = state.gArrowX1;
int16_t& gArrowY1 = state.gArrowY1;
int16_t& gArrowX2 = state.gArrowX2;
int16_t& gArrowY2 = state.gArrowY2;
int16_t& gArrowX3 = state.gArrowX3;
int16_t& gArrowY3 = state.gArrowY3;

void ResetShapesState() {
    state = State();
}

namespace {

// Turns the arc labels' angles from degrees to radians.
constexpr double kPi = 3.14159265359;

void fillBox(platform::Surface& s, double x1, double y1, double x2, double y2, Color c) {
    s.Line(x1, y1, x2, y2, c, LineKind::FilledBox);
}

// Runs draw with the panel's pen width set to w, then puts the previous width back.
void withPenWidth(int w, const std::function<void()>& draw) {
    platform::PictureBox& p = panel();
    // Draw may change the width itself, as isIntegralSign does; the saved width is put back
    // anyway.
    const int saved = p.DrawWidth();
    p.setDrawWidth(w);
    draw();
    p.setDrawWidth(saved);
}

void pointingArrow(double rp, double col, Color colr, std::optional<double> length, bool right) {
    platform::PictureBox& p = panel();
    p.setForeColor(colr);
    const double side = right ? -1 : 1; // towards the tail
    // The glyph sits 0.09 row up and 0.05 column towards the tail. The shaft runs 3 pixels thick
    // from 0.35 column off the head to the tail.
    Locate(rp - 0.09, col + 0.05 * side);
    isPrints(right ? ">" : "<");
    // The tail is 0.7 columns from col, and a length adds length - 2 columns more. For example,
    // length 4 puts the tail 2.7 columns away. The line routine takes its left end first, so the
    // two ends are ordered by direction.
    const double tail = col + side * (0.7 + (length ? *length - 2 : 0));
    const double head = col + side * 0.35;
    isDrawHorizLineWithColor(float(rp), float(right ? tail : head), float(right ? head : tail), 3, colr);
    // Leaves the panel's fore colour white, not the colour it had before.
    p.setForeColor(platform::vbWhite);
}

struct CellRect {
    int left, top, right, bottom;
};

CellRect outerPixels(double rp1, double cp1, double rp2, double cp2) {
    // Runs from the top-left pixel of the first cell to the bottom-right pixel of the second.
    return {rnd(X(cp1)), rnd(Y(rp1)), rnd(X(cp2) + gCellWidth - 1), rnd(Y(rp2) + gCellHeight - 1)};
}

// RoundRect leaves out its right and bottom edges; the outer pixels of the corner cells are
// meant to be inside, so one more is passed on each of those sides.
void roundRect(const CellRect& r, int16_t drawwid, Color outline, std::optional<Color> inside, int corner) {
    platform::PictureBox& p = panel();
    p.setForeColor(outline);
    p.setDrawWidth(drawwid);
    {
        // The device context is a local of this block, so it ends before Refresh.
        platform::gdi::DC dc = p.hDC();
        if (inside) {
            platform::gdi::Brush brush = platform::gdi::CreateSolidBrush(*inside);
            platform::gdi::Brush* previous = platform::gdi::SelectObject(dc, brush);
            platform::gdi::RoundRect(dc, r.left, r.top, r.right + 1, r.bottom + 1, corner, corner);
            // The old brush goes back into the context before the new brush is destroyed at the
            // end of the block.
            platform::gdi::SelectObject(dc, *previous);
        } else {
            platform::gdi::RoundRect(dc, r.left, r.top, r.right + 1, r.bottom + 1, corner, corner);
        }
    }
    p.Refresh();
    // The pen width returns to 1, whatever it was before.
    RestoreColor();
    p.setDrawWidth(1);
}

} // namespace

void isDrawArrowPointingRightWithColor(double rp, double col, Color colr, std::optional<double> length) {
    pointingArrow(rp, col, colr, length, true);
}

void isDrawArrowPointingLeftWithColor(double rp, double col, Color colr, std::optional<double> length) {
    pointingArrow(rp, col, colr, length, false);
}

void isDrawRoundRect(double rp1, double cp1, double rp2, double cp2, int16_t drawwid, Color colr1) {
    roundRect(outerPixels(rp1, cp1, rp2, cp2), drawwid, colr1, std::nullopt, 15);
}

void isDrawRoundRectFilled(double rp1, double cp1, double rp2, double cp2, int16_t drawwid, Color colr1,
                           Color colr2, std::optional<double> cornerSize) {
    roundRect(outerPixels(rp1, cp1, rp2, cp2), drawwid, colr1, colr2,
              cornerSize ? platform::CInt(*cornerSize) : 15);
}

void isDrawPoly(int16_t np, Color colr) {
    // The corner table holds 10 corners.
    if (np < 3 || np > 10) platform::stopProgram();
    auto x = [](int i) { return ColToPixelX(1, int16_t(rnd(gPoly[i][2]))); };
    auto y = [](int i) { return RowToPixelY(1, int16_t(rnd(gPoly[i][1]))); };
    platform::PictureBox& p = panel();
    // Draws the closed outline 1→2, then on to each later corner and back to 1. With np = 3 that
    // is 1→2, 2→3, 3→1.
    p.Line(x(1), y(1), x(2), y(2), colr);
    for (int k = 2; k <= np; ++k) {
        const int next = k == np ? 1 : k + 1;
        p.LineTo(x(next), y(next), colr);
    }
}

// ---- Rays, arcs, labels ----

void isDrawRay(int16_t RayDir, double rp1, double cp1, double rp2, double cp2, double) {
    // One ray kind per RayDir 1..8: the glyph code printed at the second point, and pixel offsets
    // for the line. A NaN offset repeats x1 or y1, making the line vertical or horizontal.
    struct Ray {
        int code;
        double x1Offset; // added to (cp1 - 1) x cellW
        double y1Offset; // added to (rp1 - 2) x cellH
        double x2Offset; // added to (cp2 - 1) x cellW; NaN: x2 = x1
        double y2Offset; // added to (rp2 - 2) x cellH; NaN: y2 = y1
    };
    const double same = std::nan("");
    const double L = gLeftMargin;
    const Ray rays[8] = {{136, L, 13, 26, same},      {135, 23, 13, 26, same},
                         {138, L + 5, 16, same, 11},  {137, L + 5, 5, same, 11},
                         {215, L + 3, 11, L + 8, 16}, {212, L + 6, 12, L + 6, 12},
                         {214, L + 7, 12, L + 7, 12}, {213, L + 5, 12, L + 5, 12}};
    // A RayDir outside 1..8 draws nothing.
    if (RayDir < 1 || RayDir > 8) return;
    const Ray& r = rays[RayDir - 1];
    Locate(rp2, cp2);
    isPrints(platform::Chr(r.code));
    const double x1 = (cp1 - 1) * gCellWidth + r.x1Offset, y1 = (rp1 - 2) * gCellHeight + r.y1Offset;
    const double x2 = std::isnan(r.x2Offset) ? x1 : rnd((cp2 - 1) * gCellWidth + r.x2Offset);
    const double y2 = std::isnan(r.y2Offset) ? y1 : (rp2 - 2) * gCellHeight + r.y2Offset;
    panel().Line(x1, y1, x2, y2);
}

void isDrawRayLabel(double rp, double cp, double wd) {
    Locate(rp - 1, cp + wd - 1);
    isPrints(platform::Chr(216));
    // The line sits one pixel below the top of row rp, without the top margin. It starts 13 px
    // into column cp and runs wd - 1 columns plus 6 px; with wd 3 and 10-pixel cells it is 26 px
    // long.
    const double y = (rp - 2) * gCellHeight + 1;
    const double x1 = (cp - 1) * gCellWidth + 13;
    panel().Line(x1, y, rnd(x1 + (wd - 1) * gCellWidth + 6), y);
}

void isDrawArcLabel(double rp, double cp, double wd) {
    double cx, cy, r, from, to;
    // Each angle pair is symmetric about 90 degrees, so the arc is centred on cx. Width 2 uses
    // radius 22 and width 3 uses radius 42; any other width stops the program.
    if (wd == 2) {
        cx = cp * gCellWidth + gLeftMargin;
        cy = (rp - 2) * gCellHeight + 22;
        r = 22;
        from = 52.2;
        to = 127.8;
    } else if (wd == 3) {
        cx = cp * gCellWidth + gLeftMargin + gCellWidth * 0.5;
        cy = (rp - 2) * gCellHeight + 42;
        r = 42;
        from = 59.4;
        to = 120.6;
    } else {
        platform::stopProgram();
    }
    withPenWidth(2,
                 [&] { panel().Circle(cx, cy, r, panel().ForeColor(), from * kPi / 180, to * kPi / 180); });
}

void isIntegralSign(double rp, double col, double ht) {
    platform::PictureBox& p = panel();
    // Each row of height past the first lengthens the stroke by 12 px at each end; ht = 3 gives
    // 24.
    const double ext = (ht - 1) * 12;
    const double x = gLeftMargin + (col - 1) * gCellWidth + gCellWidth / 2.0;
    const double rowTop = gTopMargin + (rp - 2) * gCellHeight;
    const double ytop = rowTop - 2 - ext, ybottom = rowTop + gCellHeight + 2 + ext;
    withPenWidth(2, [&] {
        // The stem is a filled box 2 px wide. The top hook turns right and the bottom hook turns
        // left, both drawn 3 px wide.
        fillBox(p, x, ytop, x + 1, ybottom, p.ForeColor());
        p.setDrawWidth(3);
        p.Line(x, ytop, x + 1, ytop - 2);
        p.LineTo(x + 4, ytop - 2);
        p.LineTo(x + 5, ytop);
        p.Line(x, ybottom, x - 1, ybottom + 2);
        p.LineTo(x - 4, ybottom + 2);
        p.LineTo(x - 5, ybottom);
    });
}

void isDrawSlash(double row, double col, Color colr) {
    platform::PictureBox& p = panel();
    const double x1 = (col - 1) * gCellWidth + gLeftMargin, x2 = x1 + gCellWidth - 1;
    // Runs from the cell's bottom-left to its top-right, 4 px lower than the cell.
    const double y1 = (row - 2) * gCellHeight + gTopMargin + 4 + gCellHeight - 1, y2 = y1 - (gCellHeight - 1);
    p.setDrawWidth(3);
    p.Line(x1, y1, x2, y2, colr);
    p.setDrawWidth(1);
}

// ---- Segmented arrows ----

namespace {

// Which ends of an arrow carry a head; endsOf maps the "A" and "NA" codes onto it.
enum class Ends { AtEnd, AtStart, Both, None };

Ends endsOf(const std::string& start, const std::string& end) {
    const std::string s = platform::UCase(start), e = platform::UCase(end);
    // Codes are compared upper-cased. Anything besides "A" or "NA" stops the program.
    if ((s != "A" && s != "NA") || (e != "A" && e != "NA")) platform::stopProgram();
    if (s == "NA") return e == "A" ? Ends::AtEnd : Ends::None;
    return e == "A" ? Ends::Both : Ends::AtStart;
}

void head(platform::PictureBox& s, Color colr, int tipX, int tipY, int ax, int ay, int bx, int by) {
    gArrowX1 = int16_t(tipX), gArrowY1 = int16_t(tipY);
    gArrowX2 = int16_t(ax), gArrowY2 = int16_t(ay);
    gArrowX3 = int16_t(bx), gArrowY3 = int16_t(by);
    isDrawArrowHead(colr, &s);
}

// One horizontal arrow from left (1) to right (2), or vertical from bottom (1) to top (2).
void drawNormalisedArrow(platform::PictureBox& s, bool horizontal, int X1, int Y1, int X2, int Y2, Color colr,
                         Ends ends) {
    // Heads are 23 px long when horizontal and gCellHeight - 1 when vertical. The 3-pixel shaft
    // runs between head bases, or to the tip on a side without a head.
    const int h = gSmallArrowHeads == -1 ? 6 : 8;
    const int v = gCellHeight - 1;
    const bool atStart = ends == Ends::AtStart || ends == Ends::Both;
    const bool atEnd = ends == Ends::AtEnd || ends == Ends::Both;
    if (horizontal) {
        if (atStart) head(s, colr, X1, Y1, X1 + 23, Y1 - h, X1 + 23, Y1 + h);
        if (atEnd) head(s, colr, X2, Y2, X2 - 23, Y2 - h, X2 - 23, Y2 + h);
        switch (ends) {
        case Ends::AtEnd:
            fillBox(s, X1, Y1 - 1, X2 - 23, Y1 + 1, colr);
            break;
        case Ends::AtStart:
            fillBox(s, X2, Y2 - 1, X1 + 23, Y2 + 1, colr);
            break;
        case Ends::Both:
            fillBox(s, X1 + 23, Y1 - 1, X2 - 23, Y2 + 1, colr);
            break;
        case Ends::None:
            fillBox(s, X1, Y1 - 1, X2, Y1 + 1, colr);
            break;
        }
    } else {
        if (atEnd) head(s, colr, X2, Y2, X2 - h, Y2 + v, X2 + h, Y2 + v);
        if (atStart) head(s, colr, X1, Y1, X1 - h, Y1 - v, X1 + h, Y1 - v);
        switch (ends) {
        case Ends::AtEnd:
            fillBox(s, X1 - 1, Y1, X1 + 1, Y2 + v, colr);
            break;
        case Ends::AtStart:
            fillBox(s, X2 - 1, Y2, X2 + 1, Y1 - v, colr);
            break;
        case Ends::Both:
            fillBox(s, X1 - 1, Y2 + v, X1 + 1, Y1 - v, colr);
            break;
        case Ends::None:
            fillBox(s, X1 - 1, Y1, X1 + 1, Y2, colr);
            break;
        }
    }
}

void arrow1Segment(platform::PictureBox& s, double rp1, double cp1, double rp2, double cp2, Color colr,
                   std::string startCode, std::string endCode, const std::function<int(double)>& toX,
                   const std::function<int(double)>& toY) {
    // Only horizontal or vertical pieces are drawn. A diagonal or zero-length piece stops the
    // program.
    const bool horizontal = rp1 == rp2 && cp1 != cp2;
    const bool vertical = cp1 == cp2 && rp1 != rp2;
    if (!horizontal && !vertical) platform::stopProgram();
    // Leftwards and downwards arrows are drawn as their mirror images, ends exchanged.
    if ((horizontal && cp2 < cp1) || (vertical && rp2 > rp1)) {
        // For example, columns 8 to 3 become 3 to 8 with the codes exchanged, so each head stays
        // at the point it was asked for. The codes are copies, so the caller's are untouched.
        Swap(rp1, rp2);
        Swap(cp1, cp2);
        SwapStr(startCode, endCode);
    }
    const Ends ends = endsOf(startCode, endCode);
    drawNormalisedArrow(s, horizontal, toX(cp1), toY(rp1), toX(cp2), toY(rp2), colr, ends);
}

} // namespace

void isDrawArrow1Segment(double rp1, double cp1, double rp2, double cp2, Color colr,
                         const std::string& startPointArrow, const std::string& endPointArrow) {
    // Positions are panel cells, turned into pixels.
    arrow1Segment(
        panel(), rp1, cp1, rp2, cp2, colr, startPointArrow, endPointArrow,
        [](double c) { return int(ColToPixel(c)); }, [](double r) { return int(RowToPixel(r)); });
}

void ctrlDrawArrow1Segment(platform::PictureBox& target, double rp1, double cp1, double rp2, double cp2,
                           Color colr, const std::string& startPointArrow, const std::string& endPointArrow) {
    // Here positions are already pixels of target and are only rounded; the target is switched to
    // pixel scale first.
    target.setScaleMode(platform::vbPixels);
    arrow1Segment(
        target, rp1, cp1, rp2, cp2, colr, startPointArrow, endPointArrow, [](double c) { return rnd(c); },
        [](double r) { return rnd(r); });
}

void isDrawArrow2Segment(double rp1, double cp1, double rp2, double cp2, Color colr,
                         const std::string& startPointArrow, const std::string& endPointArrow,
                         const std::string& direction) {
    // The corner is (rp1, cp2), horizontal first, unless direction is "V". With rp1 = rp2 and
    // horizontal first, the second piece has zero length and the program stops.
    const bool verticalFirst = platform::UCase(direction) == "V";
    const double cornerRow = verticalFirst ? rp2 : rp1, cornerCol = verticalFirst ? cp1 : cp2;
    isDrawArrow1Segment(rp1, cp1, cornerRow, cornerCol, colr, startPointArrow, "NA");
    isDrawArrow1Segment(cornerRow, cornerCol, rp2, cp2, colr, "NA", endPointArrow);
}

void isDrawArrow3Segment(double rp1, double cp1, double rp2, double cp2, double rp3, double cp3, double rp4,
                         double cp4, Color colr, const std::string& startPointArrow,
                         const std::string& endPointArrow) {
    // Three straight pieces through the two given corners; only the outer ends can carry heads.
    isDrawArrow1Segment(rp1, cp1, rp2, cp2, colr, startPointArrow, "NA");
    isDrawArrow1Segment(rp2, cp2, rp3, cp3, colr, "NA", "NA");
    isDrawArrow1Segment(rp3, cp3, rp4, cp4, colr, "NA", endPointArrow);
}

void isDrawArrowHead(Color colr, platform::PictureBox* target) {
    // Draws on target, or on the panel when target is null.
    platform::PictureBox& s = target ? *target : panel();
    const std::vector<QPoint> points = {{gArrowX1, gArrowY1}, {gArrowX2, gArrowY2}, {gArrowX3, gArrowY3}};
    {
        platform::gdi::DC dc = s.hDC();
        platform::gdi::Pen pen = platform::gdi::CreatePen(platform::gdi::PS_SOLID, 1, colr);
        platform::gdi::Brush brush = platform::gdi::CreateSolidBrush(colr);
        platform::gdi::Pen* oldPen = platform::gdi::SelectObject(dc, pen);
        platform::gdi::Brush* oldBrush = platform::gdi::SelectObject(dc, brush);
        platform::gdi::Polygon(dc, points);
        // The old pen and brush go back into the context before the block ends.
        platform::gdi::SelectObject(dc, *oldPen);
        platform::gdi::SelectObject(dc, *oldBrush);
    }
    s.Refresh();
}

// ---- Bullets and bars ----

void isDrawBullet(double rp, double cp, Color colr, std::optional<double> radius) {
    platform::PictureBox& p = panel();
    // A missing radius, or one under 1, gives 6. The fill is solid for the circle and reset to
    // transparent black after it.
    double r = radius.value_or(0);
    if (r < 1) r = 6;
    p.setFillColor(colr);
    p.setFillStyle(platform::vbFSSolid);
    p.Circle(gLeftMargin + (cp - 1) * gCellWidth + gCellWidth / 2.0,
             gTopMargin + (rp - 2) * gCellHeight + 2 + gCellHeight / 2.0, r, colr);
    p.setFillColor(platform::vbBlack);
    p.setFillStyle(platform::vbFSTransparent);
}

void isDrawLongDivisionBracket(double curveRow, double barRow, double dividendCol, double barEnd) {
    // The curve's cell starts 1.3 columns before the dividend's, so that its ink ends 6 pixels
    // before the dividend's cell; the bar sets off from the curve's top, 0.3 columns on. That cell
    // starts in the last cell of a divisor ending in the column before the bracket's, and the
    // glyph is taller than a text line: it is drawn whole, top and bottom curve alike, over a
    // background left as it is, so every digit of the divisor keeps all its ink.
    const double curveCol = dividendCol - 1.3;
    platform::PictureBox& p = panel();
    // The 28-point ")" is written at the pixel position Locate leaves in gCurX and gCurY. Bold is
    // then turned on and the font size restored before the bar is drawn.
    SetFontSize(28);
    p.setFontBold(false);
    Locate(curveRow, curveCol);
    {
        auto dc = p.hDC();
        platform::gdi::TextOutA(dc, gCurX, gCurY, ")", 1);
    }
    p.setFontBold(true);
    RestoreFontSize();
    isDrawHorizLine(float(barRow), float(curveCol + 0.3), float(barEnd), 2);
}

void isDrawDivisionBracket(double row, double col, double width) {
    // For example, row 5, column 3, width 4 gives a curve at row 4.65 and a bar at row 4.35. The
    // dividend is at column 4 and the bar ends at column 6.4.
    isDrawLongDivisionBracket(row - 0.35, row - 0.65, col + 1, col + 0.4 + width - 1);
}

void isDrawFilledBar(float row, float first, float last, float distance, int16_t height, Color barColor,
                     Color backColor) {
    // Marks the animation busy and disables the speed control before the bar falls. Neither is
    // undone here.
    gAnimBusy = 1;
    DisableAnimSpeed();
    platform::PictureBox& p = panel();
    const int y = rnd((row - 2) * gCellHeight + gTopMargin + gCellHeight / 2.0);
    const int x1 = rnd((first - 1) * gCellWidth + gLeftMargin);
    const int x2 = rnd((last - 1) * gCellWidth + gLeftMargin + gCellWidth - 1);
    fillBox(p, x1, y, x2, y + height - 1, barColor);
    AnimInTarget(row - 0.1, first - 0.5, last - first + 2, 0.6, kDown, distance, 50, kErase, backColor,
                 kLessonPanel, 0);
    // After the animation, a 7-pixel strip around the bar's top, moved down by distance rows, is
    // painted in backColor. With 20-pixel rows and distance 2 it is centred on y + 40.
    const double landed = y + double(gCellHeight) * distance;
    fillBox(p, x1, landed - 3, x2, landed + 3, backColor);
}
