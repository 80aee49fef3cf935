#pragma once
// The text engine of the reasons window: its cursor and grid (row 1 at the top margin), line
// printing, exponents, a bar, the word wrap with markup and the glyph writer.
#include "platform/color.h"

#include <cstdint>
#include <string>

extern int16_t& gGeoX;
extern int16_t& gGeoY;
extern float& gGeoCol;
extern float& gGeoRow;
extern int16_t& gGeoRightCol;
extern platform::Color& gGeoForeColor;
extern platform::Color& gGeoBackColor;
extern int16_t& gGeoDontEraseBackground;
extern int16_t& gGeoLineGap;

// Puts this module's globals back to their values at start-up.
void ResetGeoReasonsState();

void GeoLocate(double row, double col);
void GeoSyncRowCol();
void GeoisPrint();
void GeoisPrint(const std::string& text);
void GeoisPrints(const std::string& text);
void GeoisPrintExponent1(const std::string& text, int16_t size);
void GeoSetColor(platform::Color colr);
void GeoSetFontSize(int16_t size);
void GeoRestoreFontSize();
void GeoRestoreFont();
void GeoSetEraseBackground();
void GeoDrawHorizLine(float row, float col, float endCol, int16_t thickness);
void GeoWordWrap(const std::string& text);
void GeoWordWraps(const std::string& text);
void GeoisTextOut(const std::string& text);
