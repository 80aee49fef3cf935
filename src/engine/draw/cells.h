#pragma once
// Lines, boxes and brackets placed in the cells of the text grid, and the conversions from
// rows and columns to pixels of the lesson panel. Fractional rows and columns address points
// inside a cell (19.5 is half-way down row 19).
#include "platform/color.h"

#include <cstdint>
#include <optional>
#include <string>

// Surface of the next isDrawHorizLineWithColor, isDrawBox or isDrawBoxFilled: 0 the lesson
// panel, negative the wiper box, n >= 1 comment box n. Each of the three sets it back to 0.
extern int16_t& gDrawTarget;

// Puts this module's globals back to their values at start-up.
void ResetCellsState();

// Bars that grow downwards (horizontal) or to the right (vertical) from the middle of the row
// or column; both end cells are inside the bar.
void isDrawHorizLine(float rp, float col1, float col2, int16_t thickness);
void isDrawHorizLineWithColor(float rp, float col1, float col2, int16_t thickness, platform::Color colr);
void isDrawVertLine(float col, float rp1, float rp2, int16_t thickness);
void isDrawVertLineWithColor(float col, float rp1, float rp2, int16_t thickness, platform::Color colr);
// A straight line between two cell centres.
void isDrawDiagonalLineWithColor(double rp1, double col1, double rp2, double col2, double thickness,
                                 platform::Color colr);

// Outline of the corner cells' rectangle, thickness pixels inwards.
void isDrawBox(float rp1, float cp1, float rp2, float cp2, platform::Color colr, int16_t thickness);
// The cell rectangle moved 4 pixels down, filled; blue clears an area of the panel.
void isDrawBoxFilled(float rp1, float cp1, float rp2, float cp2, platform::Color colr);
// Filled rectangle with a sunken two-pixel edge.
void isDrawBox3D(float rp1, float cp1, float rp2, float cp2, platform::Color colr);
// Swaps white and blue in a band; the same call again restores it.
void isDrawBoxInverse(double rp1, double cp1, double rp2, double cp2);

// Horizontal curly bracket wd columns wide; dir 2 points down, anything else up.
void Bracket(float rp, float cp, float wd, int16_t th, int16_t dir = 2);
// Vertical square bracket ht rows high centred on (rp, cp); "L" opens right, anything else left.
void Bracket2(float rp, float cp, float ht, float wd, const std::string& direc,
              std::optional<platform::Color> colr = std::nullopt);

// Developer aid: 1 rulers, 2 cell outlines, anything else nothing.
void ShowGrid(int16_t mode = 0);

// Pixel x of a column's middle, and pixel y 4 below a row's middle (fractions allowed).
int16_t ColToPixel(double col);
int16_t RowToPixel(double row);
// Pixel x of a whole column: code 1 middle, 2 left edge, 3 first pixel of the next column.
int16_t ColToPixelX(int16_t code, int16_t col);
// Pixel y of a whole row: code 1 middle, 2 top edge, 3 first pixel of the next row.
int16_t RowToPixelY(int16_t code, int16_t row);
