/*
 * Keeps the lesson panel's text cursor as a pixel position on a grid of cells set off from the
 * margins, and converts it to and from 1-based columns and rows, where row 2 lies at the top
 * margin. isPrint writes fixed-width text through isTextOut, which does not move the cursor, so
 * isPrint breaks lines at gMaxCol and moves the cursor itself. printShifted writes exponents and
 * subscripts at one cell per character in a smaller font. The globals live in one State so that
 * ResetPanelState restores them all.
 */
#include "engine/text/panel.h"

#include "engine/globals.h"
#include "engine/surfaces.h"
#include "engine/text/glyphs.h"
#include "platform/runtime.h"
#include "platform/stop.h"

#include <algorithm>

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    int16_t gCellWidth = 16;
    int16_t gCellHeight = 25;
    int16_t gLeftMargin = 16;
    int16_t gTopMargin = 5;
    int16_t gwbLeftMargin = 16;
    int16_t gwbTopMargin = 5;
    int16_t gGeoLeftMargin = 16;
    int16_t gGeoTopMargin = 5;
    int16_t gMaxCol = 40;
    int16_t gCurX = 16;
    int16_t gCurY = 5;
    float gCurCol = 1;
    float gCurRow = 2;
    int16_t gwbCurX = 16;
    int16_t gwbCurY = 5;
    float gwbCurCol = 1;
    float gwbCurRow = 1;
    int16_t gNonMivraX = 16;
    int16_t gNonMivraY = 5;
    int16_t gNoNewLine = 0;
    platform::Color gForeColor = platform::vbWhite;
    int16_t gDontEraseBackground = 0;
    int16_t gwbDontEraseBackground = 0;
    platform::Color gEraseColor = platform::vbBlue;
};
State state;

} // namespace

int16_t& gCellWidth = state.gCellWidth;
int16_t& gCellHeight = state.gCellHeight;
int16_t& gLeftMargin = state.gLeftMargin;
int16_t& gTopMargin = state.gTopMargin;
int16_t& gwbLeftMargin = state.gwbLeftMargin;
int16_t& gwbTopMargin = state.gwbTopMargin;
int16_t& gGeoLeftMargin = state.gGeoLeftMargin;
int16_t& gGeoTopMargin = state.gGeoTopMargin;
int16_t& gMaxCol = state.gMaxCol;

int16_t& gCurX = state.gCurX;
int16_t& gCurY = state.gCurY;
float& gCurCol = state.gCurCol;
float& gCurRow = state.gCurRow;
int16_t& gwbCurX = state.gwbCurX;
int16_t& gwbCurY = state.gwbCurY;
float& gwbCurCol = state.gwbCurCol;
float& gwbCurRow = state.gwbCurRow;
int16_t& gNonMivraX = state.gNonMivraX;
int16_t& gNonMivraY = state.gNonMivraY;

int16_t& gNoNewLine = state.gNoNewLine;
platform::Color& gForeColor = state.gForeColor;
int16_t& gDontEraseBackground = state.gDontEraseBackground;
int16_t& gwbDontEraseBackground = state.gwbDontEraseBackground;
platform::Color& gEraseColor = state.gEraseColor;

void ResetPanelState() {
    state = State();
}

namespace {

constexpr int16_t kLessonFontSize = 20;

platform::PictureBox& panel() {
    return surfaces().pnlLesson;
}

// Where a raised or lowered character sits relative to its cell, in rows and columns.
struct Shift {
    double dRow;
    double dCol;
};

// The offsets shared by both directions, before the extra rules of each.
Shift baseShift(int16_t size, char ch) {
    switch (size) {
    case 15:
        return {-0.1, 0};
    case 14:
        return ch == '.' ? Shift{-0.1, 0.05} : Shift{0, 0};
    case 12:
        return {-0.3, 0};
    case 10:
        return ch == '.' ? Shift{-0.1, 0.05} : Shift{0.05, 0.05};
    }
    return {0, 0};
}

Shift raisedShift(int16_t size, char ch) {
    Shift s = baseShift(size, ch);
    if (ch == 'p') s.dCol += 0.2;
    return s;
}

// Subscripts sit 0.7 of a row below where exponents sit.
Shift loweredShift(int16_t size, char ch) {
    Shift s = baseShift(size, ch);
    if (size == 14 && ch != '.') s.dCol = 0.1;
    s.dRow += 0.7;
    return s;
}

bool movesAtSize(int16_t size) {
    return size == 10 || size == 12 || size == 14 || size == 15;
}

// What follows a minus stands against it, as the smaller font itself sets "-2", so that the sign
// and its number read as one exponent: each character after the minus moves back by the part of
// its cell that the smaller minus leaves empty. The run still takes one cell a character.
double pulledToMinus(const std::string& text, size_t i) {
    // Only characters after the first minus move. With 16-pixel cells and a 6-pixel minus, each
    // moves back 10/16 = 0.625 column. The minus is measured at the size printShifted has just
    // set.
    const size_t minus = text.find('-');
    if (minus == std::string::npos || i <= minus) return 0;
    return -(gCellWidth - panel().TextWidth("-")) / gCellWidth;
}

// Each character is shifted from its own unshifted cell, and the cursor then goes to the next
// whole cell counted from the start, so shifts never add up: four characters take four cells.
// Sizes outside 10 to 15 stop the program.
void printShifted(const std::string& text, int16_t size, double rowOffset, Shift (*shiftOf)(int16_t, char)) {
    if (size < 10 || size > 15) platform::stopProgram();
    if (text.empty()) return;
    UpdateRowCol();
    const double row0 = gCurRow, col0 = gCurCol;
    for (size_t i = 0; i < text.size(); ++i) {
        UpdateRowCol();
        if (movesAtSize(size)) {
            SetFontSize(size);
            const Shift s = shiftOf(size, text[i]);
            Locate(gCurRow + s.dRow + rowOffset, gCurCol + s.dCol + pulledToMinus(text, i));
        }
        isPrints(text.substr(i, 1));
        RestoreFontSize();
        Locate(row0, col0 + double(i + 1));
    }
}

} // namespace

// Halves round to even: 2.5 gives 2 and 3.5 gives 4.
int16_t PixelRound(double v) {
    return int16_t(platform::roundHalfEven(v));
}

// Nested scopes each restore the value they found, so an outer scope's setting survives an inner
// one.
NoNewLineScope::NoNewLineScope() : saved_(gNoNewLine) {
    gNoNewLine = 1;
}
NoNewLineScope::~NoNewLineScope() {
    gNoNewLine = saved_;
}

// The same values as the State's start values.
void SetCellMetrics() {
    gCellWidth = 16;
    gCellHeight = 25;
    gLeftMargin = 16;
    gTopMargin = 5;
    gwbLeftMargin = 16;
    gwbTopMargin = 5;
    gGeoLeftMargin = 16;
    gGeoTopMargin = 5;
}

void InitScreenMetrics() {
    SetLessonFont("Courier New", 1, kLessonFontSize);
    SetCellMetrics();
    gAnswerChoice = 0;
    gContinue = 0;
    gNavRequest = 0;
    gReturnToMenu = 0;
}

void SetLessonFont(const std::string& name, int16_t bold, int16_t size) {
    panel().setFontName(name);
    panel().setFontBold(bold != 0);
    panel().setFontSize(size);
}

// Column 1 is the left margin and row 2 the top margin. Row 3, column 5 gives x = 16 + 4*16 = 80
// and y = 5 + 25 = 30. The proportional-font pen moves too, so either writer continues from here.
void Locate(double row, double col) {
    gCurX = PixelRound(gLeftMargin + (col - 1) * gCellWidth);
    gCurY = PixelRound(gTopMargin + (row - 2) * gCellHeight);
    gNonMivraX = gCurX;
    gNonMivraY = gCurY;
}

// The inverse of Locate, kept fractional: x = 88 gives column 5.5.
void UpdateRowCol() {
    gCurCol = float(double(gCurX - gLeftMargin) / gCellWidth + 1);
    gCurRow = float(double(gCurY - gTopMargin) / gCellHeight + 2);
}

// The wiper box counts its rows from 1 at the top margin, not from 2.
void wbUpdateRowCol() {
    gwbCurCol = float(double(gwbCurX - gwbLeftMargin) / gCellWidth + 1);
    gwbCurRow = float(double(gwbCurY - gwbTopMargin) / gCellHeight + 1);
}

float GetCol() {
    UpdateRowCol();
    return gCurCol;
}

int16_t EighthsToX(double n) {
    return PixelRound(gLeftMargin + n * gCellWidth / 8.0);
}

// Eighth 8 is the top margin, and positions above the panel are clamped: n = 0 gives 5 - 25 = -20,
// so 0.
int16_t EighthsToY(double n) {
    return std::max<int16_t>(0, PixelRound(gTopMargin + (n - 8) * gCellHeight / 8.0));
}

void NewLine() {
    gCurX = gLeftMargin;
    gCurY = int16_t(gCurY + gCellHeight);
}

void isPrint() {
    NewLine();
}

void isPrint(const std::string& text) {
    // Each piece between carriage returns is printed by its own call.
    if (text.find('\r') != std::string::npos) {
        size_t start = 0;
        for (size_t cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', start)) {
            isPrint(text.substr(start, cr - start));
            start = cr + 1;
        }
        isPrint(text.substr(start));
        return;
    }
    UpdateRowCol();
    double col = gCurCol;
    std::string rest = text;
    // Each pass prints what fits between the current column and gMaxCol, then continues at column
    // 1. From column 5 with 40 columns, 36 characters fit, and then 40 on each later line.
    while (double(rest.size()) > gMaxCol - col + 1) {
        // Past column 41 the room is negative; nothing fits, so the line simply ends.
        const size_t n = size_t(std::max(0.0, platform::roundHalfEven(gMaxCol - col + 1)));
        isTextOut(rest.substr(0, n));
        rest.erase(0, n);
        NewLine();
        col = 1;
    }
    isTextOut(rest);
    // With the flag set, the cursor moves one cell for each character of the last piece.
    if (gNoNewLine == 0)
        NewLine();
    else
        gCurX = int16_t(gCurX + int(rest.size()) * gCellWidth);
}

void isPrints(const std::string& text) {
    NoNewLineScope scope;
    isPrint(text);
}

void isPrintBlankLines() {
    isPrint(std::string());
}

// n may be fractional; the result is rounded to a pixel.
void isPrintBlankLines(double n) {
    gCurX = gLeftMargin;
    gCurY = PixelRound(gCurY + n * gCellHeight);
}

// The colour holds for this call only; unlike SetColor, it leaves gForeColor unchanged.
void isColorPrint(const std::string& text, platform::Color colr) {
    panel().setForeColor(colr);
    isPrint(text);
    RestoreColor();
}

void isColorPrints(const std::string& text, platform::Color colr) {
    NoNewLineScope scope;
    isColorPrint(text, colr);
}

void SetColor(platform::Color colr) {
    panel().setForeColor(colr);
    gForeColor = colr;
}

void RestoreColor() {
    panel().setForeColor(gForeColor);
}

void RestoreMivraFont() {
    auto& p = panel();
    p.setFontName("Courier New");
    p.setFontBold(true);
    p.setFontItalic(false);
    p.setFontSize(kLessonFontSize);
    p.setForeColor(platform::vbWhite);
    p.setFontUnderline(false);
    p.setFontStrikethru(false);
    gForeColor = platform::vbWhite;
}

void SetFontSize(int16_t size) {
    panel().setFontSize(size);
}
void RestoreFontSize() {
    panel().setFontSize(kLessonFontSize);
}
void SetEraseBackground() {
    gDontEraseBackground = 0;
}
void SetDontEraseBackground() {
    gDontEraseBackground = 1;
}
void wbSetEraseBackground() {
    gwbDontEraseBackground = 0;
}
void SetEraseColor(platform::Color colr) {
    gEraseColor = colr;
}
void RestoreEraseColor() {
    gEraseColor = platform::vbBlue;
}

void isPrintExponent1(const std::string& text, int16_t size, double rowOffset) {
    printShifted(text, size, rowOffset, raisedShift);
}

// At size 12 a lowered character sits 0.4 row lower, from -0.3 + 0.7, whereas a raised one sits
// 0.3 row higher.
void isPrintExponent1b(const std::string& text, int16_t size, double rowOffset) {
    printShifted(text, size, rowOffset, loweredShift);
}
