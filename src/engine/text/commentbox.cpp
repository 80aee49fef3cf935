/*
 * Lays out and clears the print targets of the lesson window, and keeps for each one the row of
 * gpicCommentBoxPrintInfo that the text writers read: font size, character and line pitch, width,
 * cursor, colour and margins. picCommentBoxPrepare2 fills a row from the font-size table and
 * places the cursor. picCommentBoxLocate, ClearPrintTarget and the font-size calls then work from
 * that row, so a target must be prepared first. Comment boxes sit on the panel's cell grid,
 * converted to twips, and can be slid a pixel at a time. Shadowed headings are measured, printed
 * layer by layer, and the target's font is put back afterwards.
 */
#include "engine/text/commentbox.h"

#include "engine/surfaces.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/timing.h"
#include "platform/controls.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/stop.h"

#include <cmath>

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    CommentBoxPrintInfo gpicCommentBoxPrintInfo{};
    double gCenterRowCol[3] = {};
};
State state;

} // namespace

// These references bind to members of the one State object, so assigning a fresh State in the
// reset clears them without leaving them dangling.
CommentBoxPrintInfo& gpicCommentBoxPrintInfo = state.gpicCommentBoxPrintInfo;
double (&gCenterRowCol)[3] = state.gCenterRowCol;

void ResetCommentBoxState() {
    state = State();
}

using namespace printfield;

namespace {

struct SizeRow {
    int16_t size, charWidth, lineHeight, exponentSize;
};
// Each row gives a font size, its character width and line height in pixels, and the size used for
// its exponents. For size 12 a character is 10 pixels wide, a line is 14 pixels high and exponents
// use size 10.
constexpr std::array<SizeRow, 8> kSizeTable = {{{9, 7, 11, 8},
                                                {10, 8, 12, 8},
                                                {11, 9, 13, 8},
                                                {12, 10, 14, 10},
                                                {13, 10, 15, 8},
                                                {14, 11, 17, 10},
                                                {15, 12, 18, 10},
                                                {20, 16, 25, 14}}};

constexpr int kBoxLeftMargin = 4;
constexpr int kTopOffset = 2;
constexpr int kGridColumns = 40;
constexpr double kExponentScale = 0.66;
constexpr double kFullStopScale = 0.8;

// A size that is not in the table stops the program instead of guessing a pitch.
const SizeRow& sizeRow(int16_t size) {
    for (const SizeRow& r : kSizeTable)
        if (r.size == size) return r;
    platform::stopProgram();
}

double tx() {
    return platform::screen().twipsPerPixelX;
}
double ty() {
    return platform::screen().twipsPerPixelY;
}

const platform::PictureBox& panel() {
    return surfaces().pnlLesson;
}

// The box placed with its left edge leftPx pixels right of the panel's outer left edge.
void placeBox(int16_t box, double leftPx, double row, double wd, double ht) {
    // Rows count from 2 at the panel's first line, so row 2 lands gTopMargin pixels below the
    // panel top. Pixel amounts are converted to twips for Move, and then the box is switched to
    // pixel scale.
    surfaces().picCommentBox[box].Move(panel().Left() + leftPx * tx(),
                                       panel().Top() + ((row - 2) * gCellHeight + gTopMargin) * ty(),
                                       wd * gCellWidth * tx(), ht * gCellHeight * ty());
    surfaces().picCommentBox[box].setScaleMode(platform::vbPixels);
}

void moveSteps(platform::PictureBox& b, double cells, int cellPx, bool horizontal, int16_t speed) {
    // The box moves one pixel per step. With cells -1.5 and 10-pixel cells that is 15 one-pixel
    // steps left or up, each followed by a panel refresh and a wait that depends on speed.
    const int n = int(platform::roundHalfEven(std::fabs(cells) * cellPx));
    const double step = (cells < 0 ? -1 : 1) * (horizontal ? tx() : ty());
    for (int i = 0; i < n; ++i) {
        if (horizontal)
            b.Move(b.Left() + step, b.Top());
        else
            b.Move(b.Left(), b.Top() + step);
        surfaces().pnlLesson.Refresh();
        Delay(AnimStepWait(speed));
    }
}

void printAt(platform::PictureBox& p, double x, double y, const std::string& s) {
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Print(s, false);
}

// Shadow copies first, each a pixel further left and down, the front copy last.
template <class PrintLayer>
void printLayers(platform::PictureBox& p, int16_t thick, platform::Color front, platform::Color shadow,
                 PrintLayer printLayer) {
    for (int i = 0; i <= thick; ++i) {
        p.setForeColor(i < thick ? shadow : front);
        printLayer(i);
    }
}

std::string withoutCarets(const std::string& s) {
    return platform::Replace(s, "^", "");
}

} // namespace

// Index -1..5 maps to rows 0..6, and field numbers index the inner array directly, so element 0 of
// each row is unused. Anything out of range stops the program.
double& CommentBoxPrintInfo::operator()(int16_t index, int16_t field) {
    if (index < -1 || index > 5 || field < 1 || field > 12) platform::stopProgram();
    return rows_[size_t(index + 1)][size_t(field)];
}

platform::PictureBox& PrintTargetSurface(int16_t index) {
    if (index < 0) return surfaces().picWiperBox;
    if (index == 0) return surfaces().pnlLesson;
    return surfaces().picCommentBox[index];
}

void picCommentBoxPrepare2(int16_t index, double row, double col, double wd, double ht, platform::Color back,
                           platform::Color fore, int16_t size, double gap) {
    const SizeRow& sizes = sizeRow(size);
    auto& p = PrintTargetSurface(index);
    // The lesson panel is neither moved nor recoloured, and its row always spans the full
    // 40-column grid.
    if (index == 0) {
        wd = kGridColumns;
    } else {
        // A column of 0 or less centres the box. With wd 16 its left edge is 12 cells plus the
        // margin in from the panel's left.
        const double left = col > 0 ? (col - 1) * gCellWidth + gLeftMargin
                                    : (kGridColumns - wd) / 2 * gCellWidth + gLeftMargin;
        if (index > 0) {
            placeBox(index, left, row, wd, ht);
        } else {
            // The wiper box gets the same grid arithmetic as placeBox, which handles comment boxes
            // only.
            p.Move(panel().Left() + left * tx(),
                   panel().Top() + ((row - 2) * gCellHeight + gTopMargin) * ty(), wd * gCellWidth * tx(),
                   ht * gCellHeight * ty());
        }
        p.setBackColor(back);
    }
    p.setForeColor(fore);
    p.setFont({"Courier New", double(size), true, false, false, false});
    p.Cls();
    p.Refresh();
    auto& info = gpicCommentBoxPrintInfo;
    info(index, kFontSize) = size;
    info(index, kCharWidth) = sizes.charWidth;
    // The gap is added to the table's line height, which opens up the line spacing of this target.
    info(index, kLineHeight) = sizes.lineHeight + gap;
    info(index, kWidthCells) = wd - 1;
    // This is the width less one cell, counted in whole characters. With wd 16, 10-pixel cells and
    // size 12, the right limit is 15.
    info(index, kRightLimit) = std::floor((wd - 1) * gCellWidth / sizes.charWidth);
    for (int16_t f : {kCursorX, kCursorY, kWidestRight, kLowestBottom})
        info(index, f) = 0;
    info(index, kTextColor) = fore;
    info(index, kExponentSize) = sizes.exponentSize;
    // Comment boxes start text 4 pixels in, while the panel and the wiper box use the panel's
    // margin.
    info(index, kLeftMargin) = index > 0 ? kBoxLeftMargin : gLeftMargin;
    // The cursor goes to the first line, which is row 2 on the panel and row 1 elsewhere.
    picCommentBoxLocate(index, index == 0 ? 2 : 1, 1);
}

void picCommentBoxPrepare1(int16_t box, double row, double col, double wd, double ht, platform::Color back,
                           platform::Color fore, const std::string& font, int16_t bold, int16_t italic,
                           int16_t size) {
    // The left edge is counted from the panel's outer edge, one cell right of col, with no margin.
    // The print-table row is left untouched.
    placeBox(box, (col + 1) * gCellWidth, row, wd, ht);
    auto& p = surfaces().picCommentBox[box];
    p.setBackColor(back);
    p.setForeColor(fore);
    const std::string name = platform::Trim(font);
    // A blank or empty font name falls back to MS Sans Serif.
    p.setFontName(name.empty() ? "MS Sans Serif" : name);
    p.setFontBold(bold != 0);
    p.setFontItalic(italic != 0);
    p.setFontSize(size);
    p.Cls();
    p.Refresh();
}

void picCommentBoxShow(int16_t box) {
    surfaces().picCommentBox[box].setVisible(true);
}

void picCommentBoxHide(int16_t box) {
    surfaces().picCommentBox[box].setVisible(false);
}

void picCommentBoxSetColor(int16_t box, platform::Color colr) {
    gpicCommentBoxPrintInfo(box, kTextColor) = colr;
    surfaces().picCommentBox[box].setForeColor(colr);
}

// For a box prepared at size 12 with no gap, row 3 column 5 gives x = 4 + 10×4 = 44 and y = 2 +
// 14×2 = 30 pixels.
void picCommentBoxLocate(int16_t index, double row, double col) {
    auto& info = gpicCommentBoxPrintInfo;
    info(index, kCursorX) = info(index, kLeftMargin) + info(index, kCharWidth) * (col - 1);
    info(index, kCursorY) = kTopOffset + info(index, kLineHeight) * (row - (index == 0 ? 2 : 1));
}

// Returns the cursor to the first line but keeps the recorded widest right edge and lowest bottom.
void ClearPrintTarget(int16_t index) {
    auto& p = PrintTargetSurface(index);
    p.Cls();
    p.Refresh();
    picCommentBoxLocate(index, index == 0 ? 2 : 1, 1);
}

// Only the surface font changes, and the table keeps the prepared size for
// picCommentBoxRestoreFontSize.
void picCommentBoxSetFontSize(int16_t index, int16_t size) {
    PrintTargetSurface(index).setFontSize(size);
}

void picCommentBoxRestoreFontSize(int16_t index) {
    PrintTargetSurface(index).setFontSize(gpicCommentBoxPrintInfo(index, kFontSize));
}

void picCommentBoxMove(int16_t box, double rows, double cols, const std::string& dir, int16_t speed) {
    // A move of zero rows and zero columns stops the program.
    if (rows == 0 && cols == 0) platform::stopProgram();
    auto& b = surfaces().picCommentBox[box];
    const auto horizontal = [&] { moveSteps(b, cols, gCellWidth, true, speed); };
    const auto vertical = [&] { moveSteps(b, rows, gCellHeight, false, speed); };
    // When one distance is zero, dir is not read.
    if (rows == 0) return horizontal();
    if (cols == 0) return vertical();
    const std::string d = platform::UCase(dir);
    // "H" in either case goes across and then down, "V" goes down and then across, and any other
    // letter stops the program.
    if (d == "H") {
        horizontal();
        vertical();
    } else if (d == "V") {
        vertical();
        horizontal();
    } else {
        platform::stopProgram();
    }
}

// Inverts the grid placement of picCommentBoxPrepare2, turning the control's centre into a
// fractional column counted from 1 and a row counted from 2. A centre halfway across the first
// cell gives column 1.5.
void ctrlGetCenterRowCol(const platform::Control& ctrl) {
    const double cx = ctrl.Left() + ctrl.Width() / 2, cy = ctrl.Top() + ctrl.Height() / 2;
    gCenterRowCol[2] = 1 + (cx - panel().Left() - gLeftMargin * tx()) / (gCellWidth * tx());
    gCenterRowCol[1] = 2 + (cy - panel().Top() - gTopMargin * ty()) / (gCellHeight * ty());
}

void picCommentBoxWithNiceHeadingPrepare(int16_t box, platform::Color back, const std::string& s, double r,
                                         double c, const std::string& font, int16_t bold, int16_t italic,
                                         int16_t size, platform::Color front, platform::Color shadow,
                                         int16_t thick, double insetH, double insetV, double yAdj) {
    // c must be -1 (centred) or 0..40, and the shadow thickness must be 0..3.
    if ((c != -1 && (c < 0 || c > kGridColumns)) || thick < 0 || thick > 3) platform::stopProgram();
    auto& p = surfaces().picCommentBox[box];
    // Measured in pixels even when the box still has the window's designed twips.
    p.setScaleMode(platform::vbPixels);
    const std::string name = font.empty() ? "Times New Roman" : font;
    p.setFont({name, double(size), bold != 0, italic != 0, false, false});
    // The box is the text's extent plus the inset on both sides, measured in the heading font
    // before the box is placed.
    const double w = platform::roundHalfEven(p.TextWidth(s) + 2 * insetH);
    const double h = platform::roundHalfEven(p.TextHeight(s) + 2 * insetV);
    // Centring works in cells. A heading 160 pixels wide with 10-pixel cells gets col (41 − 16) /
    // 2 = 12.5, which picCommentBoxPrepare1 then shifts one cell right.
    const double col = c == -1 ? (kGridColumns + 1 - w / gCellWidth) / 2 : c;
    picCommentBoxPrepare1(box, r, col, w / gCellWidth, h / gCellHeight, back, platform::vbBlack, name, bold,
                          italic, size);
    // The front-most top starts 5 pixels above the vertical inset, adjusted by yAdj, and each
    // layer adds its own offset.
    const int y0 = int(platform::roundHalfEven(yAdj + insetV - 5));
    printLayers(p, thick, front, shadow, [&](int i) { printAt(p, insetH - i, y0 + i, s); });
    // The box stays hidden until picCommentBoxWithNiceHeadingShow.
    p.Refresh();
}

void picCommentBoxWithNiceHeadingShow(int16_t box) {
    picCommentBoxShow(box);
}

void PrintNiceHeading(int16_t indx, const std::string& text, double row, double col, const std::string& font,
                      int16_t bold, int16_t italic, int16_t size, platform::Color front,
                      platform::Color shadow, int16_t thick, int16_t restore) {
    // A tilde in the text prints as a double quote.
    const std::string s = platform::Replace(text, "~", "\"");
    // At size 20, raised characters use size 13 and a raised full stop uses size 16.
    const double exponentSize = platform::roundHalfEven(size * kExponentScale);
    const double fullStopSize = platform::roundHalfEven(size * kFullStopScale);
    auto& p = PrintTargetSurface(indx);
    if ((col != -1 && (col < 1 || col > kGridColumns)) || thick < 0 || thick > 3) platform::stopProgram();
    p.setFont({font.empty() ? "Times New Roman" : font, double(size), bold != 0, italic != 0, false, false});
    // In a comment box and in the wiper box, row 1 is the first line; on the panel it is row 2.
    const double left = indx > 0 ? kBoxLeftMargin : indx < 0 ? gwbLeftMargin : gLeftMargin;
    const double top = indx > 0   ? (row - 1) * gCellHeight + 2
                       : indx < 0 ? (row - 1) * gCellHeight + gwbTopMargin
                                  : (row - 2) * gCellHeight + gTopMargin;
    double x = platform::roundHalfEven((col - 1) * gCellWidth + left);
    const double y = platform::roundHalfEven(top);
    if (s.find('^') == std::string::npos) {
        if (col == -1) x = platform::roundHalfEven((p.innerWidthPx() - p.TextWidth(s)) / 2);
        printLayers(p, thick, front, shadow, [&](int i) { printAt(p, x - i, y + i, s); });
    } else {
        // Carets are left out of the measured width, and 16 pixels are added to the centred
        // position.
        if (col == -1)
            x = platform::roundHalfEven((p.innerWidthPx() - p.TextWidth(withoutCarets(s))) / 2) + 16;
        printLayers(p, thick, front, shadow, [&](int i) {
            double pen = x - i;
            bool raised = false;
            for (char ch : s) {
                // Each caret toggles raised text on or off and is not printed itself.
                if (ch == '^') {
                    raised = !raised;
                    continue;
                }
                // Raised characters keep the same top and only get smaller.
                p.setFontSize(!raised ? size : ch == '.' ? fullStopSize : exponentSize);
                const std::string one(1, ch);
                printAt(p, pen, y + i, one);
                // Each character is printed alone, and the pen advances by that character's width
                // at the size just used.
                pen += platform::roundHalfEven(p.TextWidth(one));
            }
            p.setFontSize(size);
        });
    }
    // With restore 1 or a comment box, the font goes back to bold Courier New at the table's size
    // and colour. Otherwise the panel or wiper box restores its own font.
    if (restore == 1 || indx > 0) {
        p.setFont({"Courier New", gpicCommentBoxPrintInfo(indx, kFontSize), true, false, false, false});
        p.setForeColor(platform::Color(gpicCommentBoxPrintInfo(indx, kTextColor)));
    } else if (indx == 0) {
        RestoreMivraFont();
    } else {
        wbRestoreMivraFont();
    }
}
