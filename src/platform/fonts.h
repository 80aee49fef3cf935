#pragma once
// The program names its fonts by their usual desktop names (Courier New, Times New Roman, Arial,
// Tahoma, Verdana, MS Sans Serif, Symbol). Each maps onto a Debian font with the same metrics
// where one exists, so every machine draws the same pixels. Sizes are in points at 96 pixels
// per inch, turned into pixel sizes here so Qt's notion of the screen's
// DPI never changes a glyph.
#include "platform/color.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <string>

namespace platform {

struct FontSpec {
    std::string name = "MS Sans Serif";
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool operator==(const FontSpec&) const = default;
};

// Registers the Tahoma stand-in's two faces, regular and bold, which fontconfig does not list
// (they sit in Wine's font folder). Needs the QApplication; later calls do nothing. Mapping
// Tahoma registers them first, so no caller has to.
void registerTahomaFaces();

// The Qt font that stands for a font the program names; not antialiased, but for the
// Tahoma stand-in (see fonts.cpp).
QFont mapFont(const std::string& name, double points, bool bold);
QFont toQFont(const FontSpec& font);
// The font of a control's caption (labels, buttons, lists): as toQFont, but small bold sizes
// are smoothed so that they read as bold.
QFont toControlFont(const FontSpec& font);

// Pixel size of a point size at 96 pixels per inch, rounded to the nearest pixel.
int pointsToPixels(double points);

bool isSymbolFont(const std::string& name);

// Bytes of program text as Qt text for the font: Windows-1252 for text fonts, the classic
// Symbol font's own encoding for the Symbol font (byte 'a' is alpha).
QString displayText(const std::string& bytes, const FontSpec& font);

// Text metrics in pixels: width of the advance of the
// whole string, height of a line (ascent + descent) of the font.
int textWidthPx(const std::string& bytes, const FontSpec& font);
int textHeightPx(const FontSpec& font);
int textAscentPx(const FontSpec& font);

// Draws text with the top of its line at (x, y), in one colour, without painting any
// background and without antialiasing; with a clip, no pixel outside it changes. Fixed-pitch
// fonts draw from a per-font cache of each glyph's ink, with the same pixels as a painter gives.
void drawText(QImage& img, int x, int y, const std::string& bytes, const FontSpec& font, Color color,
              const QRect& clip = QRect());

// One text run drawn on a surface: what a test of a screen reads back.
struct TextRun {
    int x = 0;
    int y = 0;
    std::string text;
    Color color = vbBlack;
    FontSpec font;
};

} // namespace platform
