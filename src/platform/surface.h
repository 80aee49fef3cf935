#pragma once
// A drawing surface: the image behind a picture box or a window, with the drawing state and
// methods of a picture box. Drawing always lands in the persistent image, so
// hiding a box never loses its pixels; the widget showing it repaints from the image.
//
// Coordinates are in the surface's scale: twips (the design default), pixels, or a user
// scale set by Scale (which may turn the y axis upwards).
#include "platform/color.h"
#include "platform/fonts.h"
#include "platform/raster.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace platform {

namespace gdi {
class DC;
}

enum ScaleModeValue : int { vbUser = 0, vbTwips = 1, vbPoints = 2, vbPixels = 3, vbInches = 5 };
enum FillStyleValue : int {
    vbFSSolid = 0,
    vbFSTransparent = 1,
    vbUpwardDiagonal = 4,
    vbDownwardDiagonal = 5
};
enum class LineKind { Line, Box, FilledBox };
enum DrawStyleValue : int { vbSolid = 0, vbDot = 2 };

class Surface {
  public:
    explicit Surface(int widthPx = 1, int heightPx = 1);
    virtual ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // The pixels. A surface that holds only its back colour allocates them when first asked.
    QImage& image() { return canvas(); }
    const QImage& image() const { return pixels(); }
    // True while every pixel is the back colour (then the image may not exist yet).
    bool isBlank() const { return blank_; }
    int pixelWidth() const { return size_.width(); }
    int pixelHeight() const { return size_.height(); }
    // Grows or shrinks the image; kept pixels stay, new ones take the back colour.
    void resizePixels(int w, int h);

    // Scale.
    int ScaleMode() const { return scaleMode_; }
    void setScaleMode(int mode);
    void Scale(double x1, double y1, double x2, double y2);
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    double ScaleWidth() const;
    double ScaleHeight() const;
    void setScaleLeft(double v);
    void setScaleTop(double v);
    void setScaleWidth(double v);
    void setScaleHeight(double v);
    // Between the scale and pixels; rounding halves to even.
    double xToPixelsExact(double x) const;
    double yToPixelsExact(double y) const;
    int xToPixels(double x) const { return int(std::nearbyint(xToPixelsExact(x))); }
    int yToPixels(double y) const { return int(std::nearbyint(yToPixelsExact(y))); }
    double widthToPixels(double w) const;
    double heightToPixels(double h) const;
    double pixelsToX(double px) const;
    double pixelsToY(double py) const;
    double pixelsToWidth(double pw) const;
    double pixelsToHeight(double ph) const;

    // Drawing state.
    Color ForeColor() const { return foreColor_; }
    void setForeColor(Color c) { foreColor_ = c; }
    Color BackColor() const { return backColor_; }
    // Setting the back colour clears the surface.
    void setBackColor(Color c);
    Color FillColor() const { return fillColor_; }
    void setFillColor(Color c) { fillColor_ = c; }
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int s) { fillStyle_ = s; }
    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int w) { drawWidth_ = std::max(1, w); }
    // Solid, or dotted (three pixels on, three off) for thin lines.
    int DrawStyle() const { return drawStyle_; }
    void setDrawStyle(int s) { drawStyle_ = s; }
    int DrawMode() const { return drawMode_; }
    void setDrawMode(int m) { drawMode_ = m; }
    bool FontTransparent() const { return fontTransparent_; }
    void setFontTransparent(bool t) { fontTransparent_ = t; }
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    const FontSpec& Font() const { return font_; }
    void setFont(const FontSpec& f) { font_ = f; }
    void setFontName(const std::string& n) { font_.name = n; }
    void setFontSize(double s) { font_.size = s; }
    void setFontBold(bool b) { font_.bold = b; }
    void setFontItalic(bool b) { font_.italic = b; }
    void setFontUnderline(bool b) { font_.underline = b; }
    void setFontStrikethru(bool b) { font_.strikethrough = b; }
    const std::string& FontName() const { return font_.name; }
    double FontSize() const { return font_.size; }
    bool FontBold() const { return font_.bold; }

    // The background picture, shown under everything drawn and restored by Cls.
    const QImage& Picture() const;
    virtual void setPicture(const QImage& pic);
    // A picture of a known size drawn only when its pixels are first needed (the surface is
    // shown or drawn on), so windows built long before they show cost nothing to draw.
    virtual void setPicture(QSize size, std::function<QImage()> draw);

    // Drawing methods.
    void Cls();
    void PSet(double x, double y, Color c);
    void PSet(double x, double y) { PSet(x, y, foreColor_); }
    Color Point(double x, double y) const;
    // Line from (x1,y1) to (x2,y2); the colour defaults to the fore colour. Leaves the current
    // point at (x2,y2).
    void Line(double x1, double y1, double x2, double y2, Color c, LineKind kind = LineKind::Line);
    void Line(double x1, double y1, double x2, double y2, LineKind kind = LineKind::Line) {
        Line(x1, y1, x2, y2, foreColor_, kind);
    }
    // Line on from the current point.
    void LineTo(double x2, double y2, Color c) { Line(currentX_, currentY_, x2, y2, c); }
    void LineTo(double x2, double y2) { LineTo(x2, y2, foreColor_); }
    // Circle, ellipse (aspect) or arc (start/end in radians; a negative angle draws a radius
    // to that end). NaN angles mean a whole circle.
    static constexpr double kNoAngle = std::numeric_limits<double>::quiet_NaN();
    void Circle(double x, double y, double radius, Color c, double start = kNoAngle, double end = kNoAngle,
                double aspect = 1.0);
    void Circle(double x, double y, double radius) { Circle(x, y, radius, foreColor_); }
    // Prints text at the current point in the font and fore colour. With newline the current
    // point moves to the left edge of the next line, else it moves past the text.
    void Print(const std::string& text, bool newline = true);
    double TextWidth(const std::string& text) const;
    double TextHeight(const std::string& text = "") const;
    // Draws an image with its top-left corner at (x, y) in the scale.
    void PaintPicture(const QImage& pic, double x, double y);

    // The device context of the surface, for the graphics-interface calls.
    gdi::DC hDC();

    // Text runs drawn since the last Cls: position in pixels, text, colour, font.
    const std::vector<TextRun>& transcript() const { return transcript_; }
    void recordText(const TextRun& run);
    // Called after every change of the pixels with the area that changed, in image pixels; the
    // widget schedules a repaint of that area.
    std::function<void(const QRect&)> changed;
    void Refresh() { notify(); }
    // Shows a change confined to an area, so the screen copies only those pixels.
    void Refresh(const QRect& area) { notify(area); }

  protected:
    void notify() { notify(QRect(QPoint(0, 0), size_)); }
    void notify(const QRect& area) {
        if (changed) changed(area);
    }
    raster::Pen pen(Color c) const;

  private:
    void drawBoxInterior(int x1, int y1, int x2, int y2);
    // The image for reading, allocated on first use; for drawing, which ends its blankness.
    QImage& pixels() const;
    QImage& canvas() {
        blank_ = false;
        return pixels();
    }
    void dottedLine(int x1, int y1, int x2, int y2, Color c);

    // Null while the surface is blank and nobody has asked for its pixels: resizing a blank
    // surface (as a window's design does, control by control) then costs nothing.
    mutable QImage image_;
    QSize size_;
    bool blank_ = true; // every pixel is the back colour
    bool hasPicture() const { return !picture_.isNull() || bool(drawPicture_); }
    mutable QImage picture_;
    mutable std::function<QImage()> drawPicture_; // a picture not drawn yet
    int scaleMode_ = vbTwips;
    double scaleLeft_ = 0, scaleTop_ = 0;
    double userWidth_ = 1, userHeight_ = 1; // only in user scale
    Color foreColor_ = vbBlack;
    Color backColor_ = vbWhite;
    Color fillColor_ = vbBlack;
    int fillStyle_ = vbFSTransparent;
    int drawWidth_ = 1;
    int drawStyle_ = vbSolid;
    int drawMode_ = int(raster::Rop2::CopyPen);
    bool fontTransparent_ = true;
    double currentX_ = 0, currentY_ = 0;
    FontSpec font_;
    std::vector<TextRun> transcript_;
};

} // namespace platform
