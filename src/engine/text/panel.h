#pragma once
// The cell grid of the lesson panel and its elementary printing: the text cursor, Locate, the
// isPrint family, colours, font size, the background-erase switch and raised or lowered
// characters. Every other print target uses the same 16 x 25 pixel cells.
#include "engine/math/numtext.h"
#include "platform/color.h"

#include <concepts>
#include <cstdint>
#include <string>

// Grid metrics in pixels, fixed by InitScreenMetrics.
extern int16_t gCellWidth;
extern int16_t gCellHeight;
extern int16_t gLeftMargin;
extern int16_t gTopMargin;
extern int16_t gwbLeftMargin;
extern int16_t gwbTopMargin;
extern int16_t gGeoLeftMargin;
extern int16_t gGeoTopMargin;

// Right-edge column of the lesson panel; the menu window sets it to 40 at start-up.
extern int16_t gMaxCol;

// Lesson-panel cursor: the top-left corner of the next cell, and the same in cell units.
extern int16_t gCurX;
extern int16_t gCurY;
extern float gCurCol;
extern float gCurRow;

// Wiper-box cursor (the wiper box numbers its first line 1).
extern int16_t gwbCurX;
extern int16_t gwbCurY;
extern float gwbCurCol;
extern float gwbCurRow;

// Pen of the ordinary-font word wrap; Locate moves it with the cell cursor.
extern int16_t gNonMivraX;
extern int16_t gNonMivraY;

// Text state.
extern int16_t gNoNewLine;           // 1: printing leaves the cursor after the text
extern platform::Color gForeColor;   // remembered fore colour of the panel
extern int16_t gDontEraseBackground; // 1: the glyph writer paints no background
extern int16_t gwbDontEraseBackground;
extern platform::Color gEraseColor; // fill behind moving blocks of the animations

// Puts this module's globals back to their values at start-up.
void ResetPanelState();

// A fractional pixel position as a whole pixel, a half going to the even neighbour.
int16_t PixelRound(double v);

// Runs gNoNewLine = 1 for its lifetime and puts the previous value back: the "s" variants.
class NoNewLineScope {
  public:
    NoNewLineScope();
    ~NoNewLineScope();
    NoNewLineScope(const NoNewLineScope&) = delete;
    NoNewLineScope& operator=(const NoNewLineScope&) = delete;

  private:
    int16_t saved_;
};

// The grid metrics of every print target (cells of 16 x 25 pixels, margins 16 and 5).
void SetCellMetrics();
void InitScreenMetrics();
void SetLessonFont(const std::string& name, int16_t bold, int16_t size);

void Locate(double row, double col);
void UpdateRowCol();
void wbUpdateRowCol();
float GetCol();
int16_t EighthsToX(double n);
int16_t EighthsToY(double n);

// Column 1 of the next row.
void NewLine();

void isPrint();
void isPrint(const std::string& text);
inline void isPrint(const char* text) {
    isPrint(std::string(text));
}
template <class N>
requires std::is_arithmetic_v<N>
void isPrint(N number) {
    isPrint(StrNoBlank(number));
}
void isPrints(const std::string& text);
template <class N>
requires std::is_arithmetic_v<N>
void isPrints(N number) {
    isPrints(StrNoBlank(number));
}
void isPrintBlankLines();
void isPrintBlankLines(double n);
void isColorPrint(const std::string& text, platform::Color colr);
void isColorPrints(const std::string& text, platform::Color colr);

void SetColor(platform::Color colr);
void RestoreColor();
void RestoreMivraFont();
void SetFontSize(int16_t size);
void RestoreFontSize();
void SetEraseBackground();
void SetDontEraseBackground();
void wbSetEraseBackground();
void SetEraseColor(platform::Color colr);
void RestoreEraseColor();

// Text one cell per character, smaller (sizes 10 to 15) and raised as an exponent, or lowered
// as a subscript; the cursor ends after the text at its own row.
void isPrintExponent1(const std::string& text, int16_t size, double rowOffset = 0);
void isPrintExponent1b(const std::string& text, int16_t size, double rowOffset = 0);
