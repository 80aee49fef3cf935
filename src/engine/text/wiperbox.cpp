/*
 * Drives the wiper box, a picture box laid over the lesson panel with its own cursor, colours and
 * size in cells. wbPrepare and wbPrepare2 place and size it in cell units and then clear it; the
 * print routines split text into glyph runs, write them cell by cell and hard-wrap at gwbCols.
 * Word wrap hands a WrapTarget of callbacks to the shared wrap engine, and wbWipe and wbAnimCore
 * slide pixel blocks one pixel per step with a delay. Its globals live in one State struct
 * exported through references. holdsText records whether any non-blank text was printed since the
 * last clear.
 */
#include "engine/text/wiperbox.h"

#include "engine/globals.h"
#include "engine/surfaces.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/storedpictures.h"
#include "engine/text/wrap.h"
#include "engine/timing.h"
#include "platform/gdi.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/stop.h"

#include <QRect>
#include <algorithm>
#include <cmath>

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    int16_t gwbCols = 38;
    int16_t gwbRows = 4;
    platform::Color gwbForeColor = platform::vbBlack;
    platform::Color gwbBackColor = platform::vbWhite;
    // Whether anything was printed into the box since it was last cleared.
    bool holdsText = false;
};
State state;

} // namespace

// Bound once to the members of state; ResetWiperBoxState assigns through them.
int16_t& gwbCols = state.gwbCols;
int16_t& gwbRows = state.gwbRows;
platform::Color& gwbForeColor = state.gwbForeColor;
platform::Color& gwbBackColor = state.gwbBackColor;

void ResetWiperBoxState() {
    state = State();
}

namespace {

constexpr int16_t kBoxFontSize = 20;
constexpr int16_t kWrapExponentSize = 14;
constexpr int16_t kWiperTarget = 2;
// Both the text erase and wbAnimCore use this offset, so a moving band lines up with the erased
// text band.
constexpr int kBandOffset = 4; // the erased band starts this far below the text top
constexpr int kMaxLines = 10;

platform::PictureBox& box() {
    return surfaces().picWiperBox;
}

// Always returns to the left margin; only the word-wrap newLine honours the indent.
void newLine() {
    gwbCurX = gwbLeftMargin;
    gwbCurY = int16_t(gwbCurY + gCellHeight);
}

// The cursor goes back to row 1, column 1 as well, so the next print starts at the top left.
void clearBox() {
    box().Cls();
    state.holdsText = false;
    wbLocate(1, 1);
}

// The box placed with its left edge leftPx pixels right of the panel's left edge.
void place(float row, double leftPx, int16_t cols, float rows, platform::Color back, platform::Color fore) {
    gwbCols = cols;
    // gwbRows is rounded half to even, but Move uses the unrounded rows, so 2.5 rows gives gwbRows
    // 2 and a box 2.5 cells tall.
    gwbRows = int16_t(platform::roundHalfEven(rows));
    const auto& pnl = surfaces().pnlLesson;
    const double tx = platform::screen().twipsPerPixelX, ty = platform::screen().twipsPerPixelY;
    // The box is two cells wider than its text columns, and row 2 maps to the panel's top margin.
    box().Move(pnl.Left() + leftPx * tx, pnl.Top() + ((row - 2) * gCellHeight + gTopMargin) * ty,
               (cols + 2) * gCellWidth * tx, rows * gCellHeight * ty);
    box().setScaleMode(platform::vbPixels);
    wbSetBackColor(back);
    wbSetColor(fore);
    // The clear comes after the new colours are set.
    clearBox();
}

GlyphTarget wiperGlyphs() {
    auto& p = box();
    return {
        &p,
        [](unsigned char code, int x, int y) { DrawSpecialChar(code, int16_t(x), int16_t(y), kWiperTarget); },
        [] { wbRestoreMivraFont(); },
        [](int16_t size) { wbSetFontSize(size); },
        [] { wbRestoreFontSize(); },
        [&p](unsigned char code, int x, int y) {
            // Only the infinity code is drawn here; false is returned for every other code.
            if (code != glyph::Infinity) return false;
            p.setCurrentX(x);
            p.setCurrentY(y);
            p.setFontName("Symbol");
            p.setFontSize(16);
            p.setFontBold(true);
            p.Print(std::string(1, char(165)), false);
            // The restore also sets the fore colour back to black.
            wbRestoreMivraFont();
            return true;
        }};
}

WrapTarget wiperWrapTarget(double rightLimit) {
    WrapTarget t;
    t.column = [] {
        wbUpdateRowCol();
        return double(gwbCurCol);
    };
    t.newLine = [] {
        // With the indent on, wrapped lines start at gIndentCol; for example, 3 starts two cells
        // right of the margin.
        gwbCurX =
            gIndentOn == 1 ? PixelRound(gwbLeftMargin + (gIndentCol - 1.0) * gCellWidth) : gwbLeftMargin;
        gwbCurY = int16_t(gwbCurY + gCellHeight);
    };
    t.printPiece = [](const std::string& piece) {
        // Pieces with a caret go through the exponent printer at size 14, the only size with
        // lowered characters.
        if (piece.find('^') == std::string::npos)
            wbisPrints(piece);
        else
            wbisPrintExponentExpression(piece, kWrapExponentSize);
    };
    t.setColor = [](platform::Color c) { box().setForeColor(c); };
    t.remembered = gwbForeColor;
    t.currentColor = [] { return gwbForeColor; };
    t.rightLimit = rightLimit;
    t.lineStartColumn = gIndentOn == 1 ? gIndentCol : 1;
    t.joinFlagsOnly = true;
    t.loweredSpans = false;
    return t;
}

// What a block-moving step does to the line of pixels that the rectangle leaves.
enum class Vacated { Erase, Copy, Nothing };
// A direction other than the four, or a mode other than erase or copy, leaves the vacated line
// untouched.
Vacated vacatedMode(MoveDirection direction, MoveErase mode) {
    const bool vertical = direction == kUp || direction == kDown;
    const bool horizontal = direction == kLeft || direction == kRight;
    if (!vertical && !horizontal) return Vacated::Nothing;
    return mode == kErase ? Vacated::Erase : mode == kCopy ? Vacated::Copy : Vacated::Nothing;
}

} // namespace

void wbPrepare(float row, int16_t cols, float rows, platform::Color back, platform::Color fore) {
    // rows = 0 means down to row 25, so row 5 gives 20 rows.
    if (rows == 0) rows = 25 - row;
    const double widthPx = (cols + 2) * gCellWidth;
    // The panel width is converted from twips to pixels before centring; for example, a 700-pixel
    // panel and 38 columns of 16 pixels give a 640-pixel box at 30 pixels from the left.
    const double panelWidthPx = surfaces().pnlLesson.Width() / platform::screen().twipsPerPixelX;
    place(row, (panelWidthPx - widthPx) / 2, cols, rows, back, fore);
}

void wbPrepare2(float row, float col, int16_t cols, float rows, platform::Color back, platform::Color fore) {
    // Column 1 puts the box's left edge at gLeftMargin.
    place(row, (col - 1) * gCellWidth + gLeftMargin, cols, rows, back, fore);
}

void wbShow() {
    // The box is cleared before it is made visible.
    clearBox();
    box().setVisible(true);
}

bool wbHoldsText() {
    return state.holdsText;
}

void wbHide() {
    box().setVisible(false);
}

void wb2Hide() {
    surfaces().picWiperBox2.setVisible(false);
}

void wb2RestoreFont() {
    platform::PictureBox& box = surfaces().picWiperBox2;
    platform::FontSpec font;
    font.name = "Courier New";
    font.size = 20;
    font.bold = true;
    box.setFont(font);
    box.setForeColor(platform::vbBlack);
}

void wbLocate(double row, double col) {
    gwbCurX = PixelRound((col - 1) * gCellWidth + gwbLeftMargin);
    gwbCurY = PixelRound((row - 1) * gCellHeight + gwbTopMargin);
}

void wbSetColor(platform::Color colr) {
    gwbForeColor = colr;
    box().setForeColor(colr);
}

void wbSetBackColor(platform::Color colr) {
    gwbBackColor = colr;
    box().setBackColor(colr);
}

void wbSetFontSize(int16_t size) {
    box().setFontSize(size);
}

void wbRestoreFontSize() {
    wbSetFontSize(kBoxFontSize);
}

void wbRestoreMivraFont() {
    box().setFont({"Courier New", double(kBoxFontSize), true, false, false, false});
    wbSetColor(platform::vbBlack);
}

void wbWipe(int16_t speed) {
    // gAnimBusy and the disabled speed control mark the wipe in progress; both are put back at the
    // end.
    gAnimBusy = 1;
    DisableAnimSpeed();
    auto& p = box();
    // A black bar is drawn along the top; the band below it, 0.2 cell tall and the full cols + 2
    // wide, is then moved down gwbRows + 0.5 cells, erasing behind it. clearBox afterwards resets
    // the cursor and holdsText.
    p.Line(6, 3, p.innerWidthPx() - 5, 5, platform::vbBlack, platform::LineKind::FilledBox);
    wbAnimCore(0.7f, 0, float(gwbCols + 2), 0.2f, kDown, float(gwbRows + 0.5), kErase, speed);
    clearBox();
    gAnimBusy = 0;
    EnableAnimSpeed();
}

void wbAnimCore(float row, float col, float width, float height, MoveDirection direction, float distance,
                MoveErase mode, int16_t speed) {
    platform::setMousePointer(platform::vbHourglass);
    // Column 0 starts one cell left of gwbLeftMargin.
    int y = PixelRound((row - 1) * gCellHeight + gwbTopMargin + kBandOffset);
    int x = PixelRound((col - 1) * gCellWidth + gwbLeftMargin);
    const int w = PixelRound(double(gCellWidth) * width), h = PixelRound(double(gCellHeight) * height);
    const double wait = AnimStepWait(speed);
    const bool vertical = direction == kUp || direction == kDown;
    // One pixel per step: 4.5 cells down with 25-pixel cells gives 112 steps.
    const int steps = int(std::floor(distance * (vertical ? gCellHeight : gCellWidth)));
    const Vacated vacated = vacatedMode(direction, mode);
    auto& p = box();
    const int dx = direction == kRight ? 1 : direction == kLeft ? -1 : 0;
    const int dy = direction == kDown ? 1 : direction == kUp ? -1 : 0;
    for (int i = 1; i <= steps; ++i) {
        if (vacated != Vacated::Nothing) {
            auto dc = p.hDC();
            // A self-blit shifts the block one pixel in the direction of travel.
            platform::gdi::BitBlt(dc, x + dx, y + dy, w, h, dc, x, y, platform::gdi::SRCCOPY);
            // The vacated line, and where the moving copy now holds what stood there before.
            const int lineX = direction == kLeft ? x + w - 1 : x, lineY = direction == kUp ? y + h - 1 : y;
            const int sourceX = direction == kRight ? x + i : direction == kLeft ? x + w - 1 - i : x;
            const int sourceY = direction == kDown ? y + i : direction == kUp ? y + h - 1 - i : y;
            // Copy mode restores the vacated line only while i is within the block's own height or
            // width; after that it paints the back colour instead.
            const bool copyBack = vacated == Vacated::Copy && i <= (vertical ? h : w);
            if (copyBack && vertical)
                platform::gdi::BitBlt(dc, x, lineY, w, 1, dc, x, sourceY, platform::gdi::SRCCOPY);
            else if (copyBack)
                platform::gdi::BitBlt(dc, lineX, y, 1, h, dc, sourceX, y, platform::gdi::SRCCOPY);
            else if (vertical)
                p.Line(x, lineY, x + w - 1, lineY, gwbBackColor);
            else
                p.Line(lineX, y, lineX, y + h - 1, gwbBackColor);
        }
        // The old and the new place of the block: all the step changed.
        p.Refresh(QRect(std::min(x, x + dx), std::min(y, y + dy), w + 1, h + 1));
        // The delay between steps sets the speed.
        Delay(wait);
        x += dx;
        y += dy;
    }
    platform::setMousePointer(platform::vbDefault);
}

void wbisTextOut(const std::string& s) {
    auto& p = box();
    int x = gwbCurX;
    const int y = gwbCurY;
    // The band under the whole string is cleared unless the don't-erase switch is 1.
    if (gwbDontEraseBackground != 1) {
        EraseCellBand(p, x, y + kBandOffset, x + int(s.size()) * gCellWidth, gwbBackColor);
    }
    // Text made only of spaces does not mark the box as holding text.
    if (s.find_first_not_of(" ") != std::string::npos) state.holdsText = true;
    const GlyphTarget glyphs = wiperGlyphs();
    // A plain run advances one cell per character; each special code takes one cell.
    for (const GlyphRun& run : SplitGlyphRuns(s)) {
        if (run.code == 0) {
            CellTextOut(p, y, x, y, s.substr(run.first, run.length));
            x += int(run.length) * gCellWidth;
        } else {
            DrawSpecialGlyph(glyphs, run.code, x, y);
            x += gCellWidth;
        }
        p.Refresh();
    }
}

void wbisPrint() {
    newLine();
}

void wbisPrint(const std::string& s) {
    // Each carriage return ends a line, and each piece is printed on its own; ten or more carriage
    // returns stop the program.
    if (s.find('\r') != std::string::npos) {
        int lines = 0;
        size_t start = 0;
        for (size_t cr = s.find('\r'); cr != std::string::npos; cr = s.find('\r', start)) {
            if (++lines >= kMaxLines) platform::stopProgram();
            wbisPrint(s.substr(start, cr - start));
            start = cr + 1;
        }
        wbisPrint(s.substr(start));
        return;
    }
    wbUpdateRowCol();
    double col = gwbCurCol;
    std::string rest = s;
    // Hard wrap: with gwbCols 38 and the cursor at column 30, 9 characters fit and the rest
    // continues at column 1.
    while (double(rest.size()) > gwbCols - col + 1) {
        // The column may be fractional, so the count that fits is rounded and never negative.
        const size_t n = size_t(std::max(0.0, platform::roundHalfEven(gwbCols - col + 1)));
        wbisTextOut(rest.substr(0, n));
        rest.erase(0, n);
        newLine();
        col = 1;
    }
    wbisTextOut(rest);
    // With gNoNewLine 1, the cursor stays after the last piece on the same line.
    if (gNoNewLine == 1)
        gwbCurX = int16_t(gwbCurX + int(rest.size()) * gCellWidth);
    else
        newLine();
}

void wbisPrints(const std::string& s) {
    // The scope puts the previous gNoNewLine back when it ends.
    NoNewLineScope scope;
    wbisPrint(s);
}

// Goes through wbisPrint, so it moves down a line only when gNoNewLine is not 1.
void wbisPrintBlankLines() {
    wbisPrint(std::string());
}

// n may be fractional, so 0.5 moves half a cell down; X always goes back to the margin.
void wbisPrintBlankLines(double n) {
    gwbCurX = gwbLeftMargin;
    gwbCurY = PixelRound(gwbCurY + n * gCellHeight);
}

void wbisPrintExponent1(const std::string& s, int16_t size) {
    // Sizes outside 10..15 stop the program.
    if (size < 10 || size > 15) platform::stopProgram();
    wbUpdateRowCol();
    // Each character is placed from row0 and col0 + i, so the offsets do not build up.
    const double row0 = gwbCurRow, col0 = gwbCurCol;
    for (size_t i = 0; i < s.size(); ++i) {
        std::string ch = s.substr(i, 1);
        // A "p" is shifted 0.2 cell right, except when it is lowered.
        const double shift = ch == "p" ? 0.2 : 0;
        wbUpdateRowCol();
        const double row = gwbCurRow, col = gwbCurCol;
        switch (size) {
        case 10:
            wbSetFontSize(10);
            wbLocate(row + 0.05, col + 0.05 + shift);
            break;
        case 12:
            wbSetFontSize(12);
            wbLocate(row - 0.3, col + shift);
            break;
        case 14:
            wbSetFontSize(14);
            // For example, code 178 prints the character of code 50, 0.6 row lower.
            if (static_cast<unsigned char>(ch[0]) <= 128) {
                wbLocate(row, col + shift);
            } else {
                // A code above 128 stands for the character 128 below it, lowered.
                wbLocate(row + 0.6, col + 0.05);
                ch[0] = char(static_cast<unsigned char>(ch[0]) - 128);
            }
            break;
        case 15:
            wbSetFontSize(15);
            wbLocate(row - 0.1, col + shift);
            break;
        }
        wbisPrints(ch);
        // The size is restored after each character, so later ordinary printing uses the box size.
        wbRestoreFontSize();
        wbLocate(row0, col0 + double(i + 1));
    }
}

void wbisPrintExponentExpression(const std::string& s, int16_t size) {
    // Each caret toggles raising and is never printed: "x^2^+1" prints x, a raised 2, then "+1".
    bool raised = false;
    for (char ch : s) {
        if (ch == '^') {
            raised = !raised;
            continue;
        }
        if (raised)
            wbisPrintExponent1(std::string(1, ch), size);
        else
            wbisPrints(std::string(1, ch));
    }
}

void wbWordWrap(const std::string& s) {
    // Symbol codes are expanded before wrapping, so widths are measured on the expanded text.
    const std::string text = ExpandSymbolCodes(s);
    // In narrow mode, lines break at gNarrowCol instead of the box width.
    const WrapTarget target = wiperWrapTarget(gNarrowOn == 1 ? gNarrowCol : gwbCols);
    // The segment path returns early and skips the colour reset below.
    if (gWrapSegmentLevel == 1) {
        WrapSegment(target, text);
        return;
    }
    WrapParagraph(target, text);
    // A Symbol-font glyph may have reset the remembered colour meanwhile.
    box().setForeColor(gwbForeColor);
}

void wbWordWraps(const std::string& s) {
    NoNewLineScope scope;
    wbWordWrap(s);
}

void wbWordWrapIndent(const std::string& s, float indentCol) {
    // The indent holds only for this call; afterwards X returns to the margin and Y is kept.
    gIndentOn = 1;
    gIndentCol = indentCol;
    wbWordWrap(s);
    gIndentOn = 0;
    gwbCurX = gwbLeftMargin;
}
