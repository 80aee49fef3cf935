#pragma once
// The fine grid: 7 steps across and 8 down each cell of the text grid, for figures that need
// finer placement than a cell (the circles of fraction pictures and number lines), and the
// flood fills of the lesson panel.
#include "platform/color.h"

#include <cstdint>

// Pi as the lessons store it at their start; the arcs convert degrees with it.
extern double& gPi;

// Puts this module's globals back to their values at start-up.
void ResetFineGridState();

// Pixel of a fine position; positions left of or above the panel give pixel 1.
int16_t FineXToPixel(double fx);
int16_t FineYToPixel(double fy);

// The last argument does not change the drawing (lessons pass 1).
void isDrawLineFine(double x1, double y1, double x2, double y2, double unused = 1);
void isDrawRectFine(double x1, double y1, double x2, double y2, double unused = 1);
// White arc counter-clockwise from the smaller to the larger of the two angles (degrees; a
// negative angle counts clockwise from 0); radius in fine units of 1.8 pixels. Start 0 and end
// 359 draw a whole circle.
void isDrawArcFine(double cx, double cy, double radius, double unused1, double unused2, double startAngle,
                   double endAngle);

// Flood fills up to pixels of boundaryColor: from the middle of cell (rp, cp), or from a pixel.
void Paint2(double rp, double cp, platform::Color paintColor, platform::Color boundaryColor);
void isPaint(double pixelRow, double pixelCol, platform::Color paintColor, platform::Color boundaryColor);
