#pragma once
// Figures of the lesson panel tied to the text grid: pointing arrows, rounded boxes and
// polygons; rays, arc and integral signs and slashes; segmented arrows with filled heads,
// bullets, the long-division bracket and the sliding bar.
#include "platform/color.h"
#include "platform/controls.h"

#include <cstdint>
#include <optional>
#include <string>

// ---- Pointing arrows, rounded boxes, polygons ----

// A ">" (or "<") printed in cell (rp, col) with a 3-pixel shaft reaching length - 1 columns
// back; the panel's text colour is white afterwards.
void isDrawArrowPointingRightWithColor(double rp, double col, platform::Color colr,
                                       std::optional<double> length = std::nullopt);
void isDrawArrowPointingLeftWithColor(double rp, double col, platform::Color colr,
                                      std::optional<double> length = std::nullopt);
// Rounded rectangles over the corner cells, outline drawwid pixels wide; the filled one paints
// its inside in colr2. Both leave the remembered text colour and a pen width of 1.
void isDrawRoundRect(double rp1, double cp1, double rp2, double cp2, int16_t drawwid, platform::Color colr1);
void isDrawRoundRectFilled(double rp1, double cp1, double rp2, double cp2, int16_t drawwid,
                           platform::Color colr1, platform::Color colr2,
                           std::optional<double> cornerSize = std::nullopt);

// Polygon corners: gPoly[i][1] row, gPoly[i][2] column of corner i (1..10).
extern double (&gPoly)[11][3];
// Closed outline through the first np corners (3..10), each snapped to its cell's centre.
void isDrawPoly(int16_t np, platform::Color colr);

// ---- Rays, arcs, labels ----

// A line from the start cell to an arrow character printed in the end cell; directions 1..8.
void isDrawRay(int16_t RayDir, double rp1, double cp1, double rp2, double cp2, double endpt = 0);
// The ray symbol (a line ending in an arrow) over the wd letters from (rp, cp).
void isDrawRayLabel(double rp, double cp, double wd);
// The arc symbol over 2 or 3 letters from (rp, cp).
void isDrawArcLabel(double rp, double cp, double wd);
// An integral sign centred in column col, ht rows high.
void isIntegralSign(double rp, double col, double ht);
// A thick slash through a cell, crossing out a digit; leaves the pen width at 1.
void isDrawSlash(double row, double col, platform::Color colr);

// ---- Segmented arrows, heads, bullets, bars ----

// -1 makes every arrowhead 13 pixels wide instead of 17; the lesson dispatcher resets it.
extern int16_t& gSmallArrowHeads;
// Tip and base corners of the next arrowhead, in pixels of its surface.
extern int16_t& gArrowX1;
extern int16_t& gArrowY1;
extern int16_t& gArrowX2;
extern int16_t& gArrowY2;
extern int16_t& gArrowX3;
extern int16_t& gArrowY3;

// Puts this module's globals back to their values at start-up.
void ResetShapesState();

// A horizontal or vertical arrow between two cell positions; each end code is "A" (a head) or
// "NA" (none), in any case.
void isDrawArrow1Segment(double rp1, double cp1, double rp2, double cp2, platform::Color colr,
                         const std::string& startPointArrow, const std::string& endPointArrow);
// Two segments; direction "V" goes vertically first, anything else horizontally first.
void isDrawArrow2Segment(double rp1, double cp1, double rp2, double cp2, platform::Color colr,
                         const std::string& startPointArrow, const std::string& endPointArrow,
                         const std::string& direction);
void isDrawArrow3Segment(double rp1, double cp1, double rp2, double cp2, double rp3, double cp3, double rp4,
                         double cp4, platform::Color colr, const std::string& startPointArrow,
                         const std::string& endPointArrow);
// The one-segment arrow on any picture box, positions in its pixels (rp pixel y, cp pixel x).
void ctrlDrawArrow1Segment(platform::PictureBox& target, double rp1, double cp1, double rp2, double cp2,
                           platform::Color colr, const std::string& startPointArrow,
                           const std::string& endPointArrow);
// Filled triangle through the gArrow corners, on the target or the lesson panel.
void isDrawArrowHead(platform::Color colr, platform::PictureBox* target = nullptr);

// A filled disc in the middle of the cell (2 pixels lower); a radius below 1 becomes 6.
void isDrawBullet(double rp, double cp, platform::Color colr, std::optional<double> radius = std::nullopt);
// The long-division bracket before a dividend whose first character is in column dividendCol: the
// curve, a larger regular-weight ")" on row curveRow, standing the same clear gap before the
// dividend in every lesson, and a bar 2 pixels thick on row barRow from the curve's top to the
// right edge of column barEnd.
void isDrawLongDivisionBracket(double curveRow, double barRow, double dividendCol, double barEnd);
// The long-division bracket before a dividend that starts in column col + 1, its bar reaching to
// column col + width - 0.6.
void isDrawDivisionBracket(double row, double col, double width);
// A bar across the columns that slides distance rows down and vanishes there.
void isDrawFilledBar(float row, float first, float last, float distance, int16_t height,
                     platform::Color barColor, platform::Color backColor);
