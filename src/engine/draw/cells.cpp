/*
 * Draws lines, boxes, brackets and grid marks on the text-cell grid, turning row and column
 * numbers into pixels through cellgrid.h. The shared gDrawTarget picks the surface for the
 * routines that read it: 0 the lesson panel, a negative value the wiper box, a positive one that
 * comment box. Those routines set it back to 0 once they have drawn, so a caller sets it just
 * before each call. isDrawBoxInverse keeps a map of the bands it has inverted, so that a second
 * call on an unchanged band turns it back. ResetCellsState clears both.
 */
#include "engine/draw/cells.h"

#include "engine/draw/cellgrid.h"
#include "engine/surfaces.h"
#include "engine/text/glyphs.h"
#include "platform/stop.h"

#include <QHash>
#include <QImage>
#include <QRect>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

using platform::Color;
using platform::LineKind;
using platform::RGB;

namespace {

// A band shown inverted: its pixels as they stand, and the tops kept out of it.
struct InverseBand {
    // The band's hash as left by the inversion, and the x and colour of each tall-letter top in
    // its last row.
    size_t pixels;
    std::vector<std::pair<int, QRgb>> tops;
};

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    int16_t gDrawTarget = 0;
    std::map<std::tuple<int, int, int, int>, InverseBand> gInverseBands;
};
State state;

} // namespace

int16_t& gDrawTarget = state.gDrawTarget;

namespace {

auto& gInverseBands = state.gInverseBands;

// A hash of the area's bytes; equal hashes are taken to mean the pixels have not changed.
size_t pixelsOf(const QImage& img, const QRect& area) {
    const QImage part = img.copy(area);
    return qHashBits(part.constBits(), size_t(part.sizeInBytes()));
}

} // namespace

// Replacing the whole State empties the inverted-band map and points gDrawTarget back at the
// panel.
void ResetCellsState() {
    state = State();
}

namespace draw {
platform::PictureBox& panel() {
    return surfaces().pnlLesson;
}
} // namespace draw

using namespace draw;
using namespace platform::colors;

namespace {

enum class Target { Panel, Wiper, Comment };

Target currentTarget() {
    return gDrawTarget == 0 ? Target::Panel : gDrawTarget < 0 ? Target::Wiper : Target::Comment;
}

platform::PictureBox& targetSurface() {
    switch (currentTarget()) {
    case Target::Wiper:
        return surfaces().picWiperBox;
    case Target::Comment:
        // gDrawTarget itself is the comment box index.
        return surfaces().picCommentBox(gDrawTarget);
    default:
        return panel();
    }
}

double targetX(double col) {
    switch (currentTarget()) {
    case Target::Wiper:
        return Xw(col);
    case Target::Comment:
        return Xc(col);
    default:
        return X(col);
    }
}

double targetY(double row) {
    switch (currentTarget()) {
    case Target::Wiper:
        return Yw(row);
    case Target::Comment:
        return Yc(row);
    default:
        return Y(row);
    }
}

void fillBox(platform::Surface& s, int x1, int y1, int x2, int y2, Color c) {
    s.Line(x1, y1, x2, y2, c, LineKind::FilledBox);
}

void horizBar(platform::Surface& s, double xLeft, double xRight, double yRowTop, int16_t thickness, Color c) {
    // The bar starts half a cell below the row's top and grows thickness rows downward; with a
    // cell height of 20 it starts 10 pixels down. It ends on the last pixel of column col2.
    const int y = rnd(yRowTop + gCellHeight / 2.0);
    fillBox(s, rnd(xLeft), y, rnd(xRight + gCellWidth - 1), y + thickness - 1, c);
}

void vertBar(float col, float rp1, float rp2, int16_t thickness, Color c) {
    const int x = rnd(X(col) + gCellWidth / 2.0);
    // Always on the lesson panel, whatever gDrawTarget holds; it runs from the top of row rp1 to 4
    // pixels short of the bottom of row rp2.
    fillBox(panel(), x, rnd(Y(rp1)), x + thickness - 1, rnd(Y(rp2) + gCellHeight - 4), c);
}

} // namespace

void isDrawHorizLine(float rp, float col1, float col2, int16_t thickness) {
    horizBar(panel(), X(col1), X(col2), Y(rp), thickness, panel().ForeColor());
}

void isDrawHorizLineWithColor(float rp, float col1, float col2, int16_t thickness, Color colr) {
    horizBar(targetSurface(), targetX(col1), targetX(col2), targetY(rp), thickness, colr);
    gDrawTarget = 0;
}

void isDrawVertLine(float col, float rp1, float rp2, int16_t thickness) {
    vertBar(col, rp1, rp2, thickness, panel().ForeColor());
}

void isDrawVertLineWithColor(float col, float rp1, float rp2, int16_t thickness, Color colr) {
    vertBar(col, rp1, rp2, thickness, colr);
}

void isDrawDiagonalLineWithColor(double rp1, double col1, double rp2, double col2, double thickness,
                                 Color colr) {
    platform::PictureBox& p = panel();
    // The pen width is saved and put back, so later lines keep their width; the line joins the
    // centres of the two cells.
    const int width = p.DrawWidth();
    p.setDrawWidth(rnd(thickness));
    p.Line(X(col1) + gCellWidth / 2.0, Y(rp1) + gCellHeight / 2.0, X(col2) + gCellWidth / 2.0,
           Y(rp2) + gCellHeight / 2.0, colr);
    p.setDrawWidth(width);
}

void isDrawBox(float rp1, float cp1, float rp2, float cp2, Color colr, int16_t thickness) {
    int x1, y1, x2, y2;
    if (currentTarget() == Target::Comment) {
        // Comment boxes have no margins, so the box is shifted 4 pixels right and 2 down, and its
        // right edge lies 15 pixels past the left of column cp2.
        x1 = rnd(Xc(cp1) + 4);
        y1 = rnd(Yc(rp1) + 2);
        x2 = rnd(Xc(cp2) + 15);
        y2 = rnd(Yc(rp2) + 2 + gCellHeight - 1);
    } else {
        x1 = rnd(targetX(cp1));
        y1 = rnd(targetY(rp1));
        x2 = rnd(targetX(cp2) + gCellWidth - 1);
        y2 = rnd(targetY(rp2) + gCellHeight - 1);
    }
    platform::PictureBox& s = targetSurface();
    // Each pass draws one more outline, inset by one more pixel, so thickness 3 gives three nested
    // outlines growing inward.
    for (int k = 0; k < thickness; ++k)
        s.Line(x1 + k, y1 + k, x2 - k, y2 - k, colr, LineKind::Box);
    gDrawTarget = 0;
}

void isDrawBoxFilled(float rp1, float cp1, float rp2, float cp2, Color colr) {
    int x1, y1, x2, y2;
    if (currentTarget() == Target::Comment) {
        x1 = rnd(Xc(cp1) + 4);
        y1 = rnd(Yc(rp1) + 2);
        x2 = rnd(Xc(cp2) + 15);
        y2 = rnd(Yc(rp2) + 2 + gCellHeight - 1);
    } else {
        x1 = rnd(targetX(cp1));
        // Rows start 4 pixels down here, where the font's ink begins; isDrawBox has no such
        // offset.
        y1 = rnd(targetY(rp1) + 4);
        x2 = rnd(targetX(cp2) + gCellWidth - 1);
        y2 = rnd(targetY(rp2) + 4 + gCellHeight - 1);
    }
    // Whole lines of text cells go with the tops of their tall letters (EraseCellBand).
    const bool wholeLines =
        currentTarget() != Target::Comment && std::floor(rp1) == rp1 && std::floor(rp2) == rp2 && rp2 >= rp1;
    // Only whole row numbers in order, off a comment box, count as lines; rp1 3 and rp2 5 let
    // EraseCellBand clear 3 lines.
    if (wholeLines)
        EraseCellBand(targetSurface(), x1, y1, x2 + 1, colr, int(rp2 - rp1) + 1);
    else
        fillBox(targetSurface(), x1, y1, x2, y2, colr);
    gDrawTarget = 0;
}

void isDrawBox3D(float rp1, float cp1, float rp2, float cp2, Color colr) {
    platform::PictureBox& p = panel();
    const int X1 = rnd(X(cp1)), Y1 = rnd(Y(rp1)), X2 = rnd(X(cp2) + gCellWidth - 1),
              Y2 = rnd(Y(rp2) + gCellHeight - 1);
    const Color dark = kGrey132, light = kGrey198;
    // Filled first, then two outlines: dark grey and black along the top and left, white and light
    // grey along the bottom and right, the latter reaching one pixel further.
    fillBox(p, X1, Y1, X2, Y2, colr);
    p.Line(X1, Y1, X2, Y1, dark);
    p.Line(X1, Y1, X1, Y2, dark);
    p.Line(X1, Y2, X2 + 1, Y2, platform::vbWhite);
    p.Line(X2, Y1, X2, Y2 + 1, platform::vbWhite);
    p.Line(X1 + 1, Y1 + 1, X2 - 1, Y1 + 1, platform::vbBlack);
    p.Line(X1 + 1, Y1 + 1, X1 + 1, Y2 - 1, platform::vbBlack);
    p.Line(X1 + 1, Y2 - 1, X2, Y2 - 1, light);
    p.Line(X2 - 1, Y1 + 1, X2 - 1, Y2, light);
}

void isDrawBoxInverse(double rp1, double cp1, double rp2, double cp2) {
    platform::PictureBox& p = panel();
    const int left = rnd(X(cp1)), top = rnd(Y(rp1) + 4), right = rnd(X(cp2) + gCellWidth),
              bottom = rnd(Y(rp2) + gCellHeight + 3);
    const QRect area(QPoint(left, top), QPoint(right, bottom));
    // In the band's last row stand the tops of the tall letters of the line below (TallTopsAbove):
    // they keep their colour, so the bar shows no notch where they reach into it. The call that
    // inverts the same band back, still as it was shown, keeps the same pixels.
    const auto key = std::make_tuple(left, top, right, bottom);
    std::vector<std::pair<int, QRgb>> tops;
    const auto shown = gInverseBands.find(key);
    // A band counts as shown by this routine only while its hash matches the one stored after the
    // inversion; anything drawn over it since makes this call a fresh inversion.
    const bool undoing = shown != gInverseBands.end() && shown->second.pixels == pixelsOf(p.image(), area);
    if (undoing)
        tops = shown->second.tops;
    else
        for (const TallTop& t : TallTopsAbove(p, bottom + 1, left, right + 1, platform::vbBlue))
            tops.emplace_back(t.x, t.rgb);
    // NotXorPen makes the fill its own inverse: the same blue fill twice gives back the original
    // pixels. The mode goes back to CopyPen afterwards.
    p.setDrawMode(int(platform::raster::Rop2::NotXorPen));
    p.Line(X(cp1), Y(rp1) + 4, X(cp2) + gCellWidth, bottom, vbBlue, LineKind::FilledBox);
    p.setDrawMode(int(platform::raster::Rop2::CopyPen));
    // The tops were flipped with the rest of the band, so their saved colours are written back
    // into its last row.
    for (const auto& [x, rgb] : tops)
        p.image().setPixel(x, bottom, rgb);
    // Undoing forgets the band; a fresh inversion stores its new hash and tops.
    if (undoing)
        gInverseBands.erase(key);
    else
        gInverseBands[key] = {pixelsOf(p.image(), area), tops};
}

void Bracket(float rp, float cp, float wd, int16_t th, int16_t dir) {
    platform::PictureBox& p = panel();
    const Color c = p.ForeColor();
    const int t = th - 1;
    // Thickness 4 widens the pen for the V strokes; width 1 is set at the end.
    if (th == 4) p.setDrawWidth(3);
    const int xL = rnd(X(cp)), xR = rnd(X(cp + wd) - 1), y0 = rnd(Y(rp) + 4);
    const int xm = int(std::floor(X(cp) + wd * gCellWidth / 2.0)) + 4;
    // The point is a V of two strokes per bar row that meet 4 pixels below (or above) the bar.
    const int sign = dir == 2 ? 1 : -1;
    const int yb = y0 + 3 * sign;
    // The end ticks are th pixels wide and run from y0 to the bar.
    fillBox(p, xL, y0, xL + t, yb, c);
    fillBox(p, xR, y0, xR - t, yb, c);
    const int vFirst = dir == 2 ? yb : yb - t, vLast = dir == 2 ? yb + t : yb;
    // The bar is drawn in two parts, from the right end to xm and from xm - 8 to the left edge,
    // with the V strokes between them.
    fillBox(p, xR, vFirst, xm, vLast, c);
    for (int v = vFirst; v <= vLast; ++v)
        p.Line(xm, v, xm - 5, v + 5 * sign, c);
    for (int v = vFirst; v <= vLast; ++v)
        p.Line(xm - 8, v, xm - 3, v + 5 * sign, c);
    p.Line(xm - 8, yb, X(cp), yb + t * sign, c, LineKind::FilledBox);
    p.setDrawWidth(1);
}

void Bracket2(float rp, float cp, float ht, float wd, const std::string& direc, std::optional<Color> colr) {
    platform::PictureBox& p = panel();
    const int w = int(std::floor(wd * gCellWidth));
    const Color c = colr.value_or(p.ForeColor());
    // ht rows centred on rp: ht 3 spans rp - 1 to rp + 1, and ht 5 spans rp - 2 to rp + 2.
    const double top = rp - 1 - (ht - 3) / 2.0, bottom = rp + 1 + (ht - 3) / 2.0;
    const int yT = rnd(Y(top)), yB = rnd(Y(bottom) + gCellHeight);
    // Any direc other than "L" draws a right-hand bracket whose ticks point left.
    const bool left = direc == "L";
    const int xs = rnd(X(cp) + gCellWidth * (left ? 0.25 : 0.75));
    const int out = left ? 1 : -1; // the side the ticks point to
    // Top and bottom ticks are w pixels long and 3 high; the spine between them is 3 pixels wide.
    fillBox(p, xs, yT, xs + out * w, yT + 2, c);
    fillBox(p, xs, yT, xs + out * 2, yB, c);
    fillBox(p, xs, yB + 2, xs + out * w, yB, c);
}

void ShowGrid(int16_t mode) {
    platform::PictureBox& p = panel();
    const Color cyan = vbCyan, yellow = vbYellow;
    // Mode 1 prints each line's row number mod 10 at the left edge, rows 2 through 23, each with a
    // short tick, and marks column edges at pixel rows 1 and 402, in yellow and two pixels tall
    // every tenth column. Mode 2 outlines every odd column from 1 to 39 in rows 2 to 22. Other
    // modes draw nothing.
    if (mode == 1) {
        int number = 2;
        for (int y = gTopMargin; y <= gTopMargin + 21 * gCellHeight; y += gCellHeight, ++number) {
            p.setCurrentX(0);
            p.setCurrentY(y);
            p.Print(std::to_string(number % 10));
            p.Line(0, y, 8, y);
        }
        for (int c = 0; c <= 40; ++c) {
            const int x = (c + 1) * gCellWidth;
            if (c % 10 != 0) {
                p.PSet(x, 1, cyan);
                p.PSet(x, 402, cyan);
            } else {
                p.PSet(x, 1, yellow);
                p.PSet(x, 2, yellow);
                p.PSet(x, 402, yellow);
                p.PSet(x, 401, yellow);
            }
        }
    } else if (mode == 2) {
        for (int row = 2; row <= 22; ++row)
            for (int col = 1; col <= 39; col += 2)
                p.Line(X(col), Y(row), X(col) + gCellWidth - 1, Y(row) + gCellHeight - 1, yellow,
                       LineKind::Box);
    }
}

// The middle of the column, rounded down; col 1.5 gives the pixel on the border of columns 1 and
// 2.
int16_t ColToPixel(double col) {
    return int16_t(std::floor(gLeftMargin + (col - 1) * gCellWidth + gCellWidth / 2.0));
}

// Adds the same 4-pixel ink offset as the drawing routines; RowToPixelY does not.
int16_t RowToPixel(double row) {
    return int16_t(std::floor(gTopMargin + (row - 2) * gCellHeight + 4 + gCellHeight / 2.0));
}

namespace {

// Code 1 is the middle of the cell, 2 its leading edge and 3 its trailing edge.
int16_t CellPoint(int16_t code, int edge, int size) {
    // Code 3 gives edge + size, the first pixel of the next cell; any other code stops the
    // program.
    switch (code) {
    case 1:
        return int16_t(rnd(edge + size / 2.0));
    case 2:
        return int16_t(edge);
    case 3:
        return int16_t(edge + size);
    default:
        platform::stopProgram();
    }
}

} // namespace

int16_t ColToPixelX(int16_t code, int16_t col) {
    return CellPoint(code, gLeftMargin + (col - 1) * gCellWidth, gCellWidth);
}

int16_t RowToPixelY(int16_t code, int16_t row) {
    return CellPoint(code, gTopMargin + (row - 2) * gCellHeight, gCellHeight);
}
