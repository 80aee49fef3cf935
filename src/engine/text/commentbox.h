#pragma once
// The comment boxes picCommentBox(1..5) laid over the lesson panel, the print table that gives
// every print target (0 the lesson panel, -1 the wiper box, 1..5 a comment box) its character
// grid, cursor and colours, and shadowed headings in any of those targets.
#include "platform/color.h"

#include <array>
#include <cstdint>
#include <string>

namespace platform {
class Control;
class PictureBox;
} // namespace platform

// Rows -1..5 by print-target index, fields 1..12: font size, character width, line height,
// width in cells less one, right limit in characters, cursor x, cursor y, text colour, widest
// right edge, lowest bottom, exponent size, left margin.
class CommentBoxPrintInfo {
  public:
    double& operator()(int16_t index, int16_t field);

  private:
    std::array<std::array<double, 13>, 7> rows_{};
};
extern CommentBoxPrintInfo& gpicCommentBoxPrintInfo;

// Field numbers of a row of gpicCommentBoxPrintInfo, for the writers of every print target.
namespace printfield {
enum : int16_t {
    kFontSize = 1,
    kCharWidth,
    kLineHeight,
    kWidthCells,
    kRightLimit,
    kCursorX,
    kCursorY,
    kTextColor,
    kWidestRight,
    kLowestBottom,
    kExponentSize,
    kLeftMargin
};
} // namespace printfield

// Row (element 1) and column (element 2) of the centre found by ctrlGetCenterRowCol.
extern double (&gCenterRowCol)[3];

// Puts this module's globals back to their values at start-up.
void ResetCommentBoxState();

// The surface of a print-target index.
platform::PictureBox& PrintTargetSurface(int16_t index);

void picCommentBoxPrepare2(int16_t index, double row, double col, double wd, double ht, platform::Color back,
                           platform::Color fore, int16_t size, double gap);
void picCommentBoxPrepare1(int16_t box, double row, double col, double wd, double ht, platform::Color back,
                           platform::Color fore, const std::string& font, int16_t bold, int16_t italic,
                           int16_t size);
void picCommentBoxShow(int16_t box);
void picCommentBoxHide(int16_t box);
void picCommentBoxSetColor(int16_t box, platform::Color colr);
void picCommentBoxLocate(int16_t index, double row, double col);
void ClearPrintTarget(int16_t index);
void picCommentBoxSetFontSize(int16_t index, int16_t size);
void picCommentBoxRestoreFontSize(int16_t index);
void picCommentBoxMove(int16_t box, double rows, double cols, const std::string& dir, int16_t speed);
void ctrlGetCenterRowCol(const platform::Control& ctrl);

void picCommentBoxWithNiceHeadingPrepare(int16_t box, platform::Color back, const std::string& s, double r,
                                         double c, const std::string& font, int16_t bold, int16_t italic,
                                         int16_t size, platform::Color front, platform::Color shadow,
                                         int16_t thick, double insetH, double insetV, double yAdj = 0);
void picCommentBoxWithNiceHeadingShow(int16_t box);
void PrintNiceHeading(int16_t indx, const std::string& text, double row, double col, const std::string& font,
                      int16_t bold, int16_t italic, int16_t size, platform::Color front,
                      platform::Color shadow, int16_t thick, int16_t restore);
