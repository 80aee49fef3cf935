#pragma once
// Pixel rasterisation with the program's drawing rules, on a QImage of format RGB32.
// Qt's own painter differs on exactly the points lessons rely on (a line's end pixel, box
// corners, wide-pen caps, raster operations, flood fill), so these primitives set pixels
// themselves. No antialiasing anywhere. Every routine clips to the image.
#include "platform/color.h"

#include <QImage>
#include <QPoint>
#include <vector>

namespace platform::raster {

// Binary raster operations between pen colour P and destination D, numbered as the DrawMode
// property (13 is plain copy, 7 xor, 10 not-xor, 6 invert).
enum class Rop2 : int {
    Black = 1,
    NotMergePen = 2,
    MaskNotPen = 3,
    NotCopyPen = 4,
    MaskPenNot = 5,
    Not = 6,
    XorPen = 7,
    NotMaskPen = 8,
    MaskPen = 9,
    NotXorPen = 10,
    Nop = 11,
    MergeNotPen = 12,
    CopyPen = 13,
    MergePenNot = 14,
    MergePen = 15,
    White = 16
};

// Combines pen and destination (both &HBBGGRR, 24 bits) by the operation.
Color applyRop2(Rop2 op, Color pen, Color dest);

// A pen: colour, width in pixels (1 or more; a wide pen has round caps and joins) and operation.
struct Pen {
    Color color = vbBlack;
    int width = 1;
    Rop2 rop = Rop2::CopyPen;
};

// Line from (x1,y1) to (x2,y2). The end pixel is left out unless includeEnd is set
// (a lone point with includeEnd false draws nothing). A wide pen
// covers every pixel within width/2 of the segment, end discs included. Each covered
// pixel is combined once, so xor lines of any width are reversible.
void line(QImage& img, int x1, int y1, int x2, int y2, const Pen& pen, bool includeEnd = false);

// Connected lines through the points (end pixel of the last segment left out unless closed,
// every pixel combined once).
void polyline(QImage& img, const std::vector<QPoint>& pts, const Pen& pen, bool closed);

// Box outline with both corners included, in either order of corners; a wide pen grows
// inwards and outwards by half its width.
void boxOutline(QImage& img, int x1, int y1, int x2, int y2, const Pen& pen);

// Filled box with both corners included, in either order.
void boxFill(QImage& img, int x1, int y1, int x2, int y2, Color color, Rop2 rop = Rop2::CopyPen);

// Fills every pixel of the half-open rectangle [left, right) x [top, bottom) (the right and
// bottom edges are left out). Empty or inverted rectangles draw nothing.
void fillRectExclusive(QImage& img, int left, int top, int right, int bottom, Color color);

// Ellipse with centre (cx,cy) and radii rx, ry: outline with the pen, optionally filled
// first with fillColor (fill == true). Radii of 0 draw a single point.
void ellipse(QImage& img, double cx, double cy, double rx, double ry, const Pen& pen, bool fill,
             Color fillColor);

// Elliptic arc from angle start to angle end, in radians, counter-clockwise, 0 pointing right,
// y growing downwards on the image (so counter-clockwise on screen). When pieStart or pieEnd
// is set, a radius is drawn from the centre to that end of the arc; a pie with both radii may
// be filled with fillColor, solid or with a hatch of diagonal lines.
enum class Hatch { Solid, UpwardDiagonal, DownwardDiagonal };
void arc(QImage& img, double cx, double cy, double rx, double ry, double start, double end, const Pen& pen,
         bool pieStart, bool pieEnd, bool fill, Color fillColor, Hatch hatch = Hatch::Solid);

// Polygon: interior filled by the even-odd rule when fill is set (pixels whose centres lie
// inside), then the closed outline drawn with the pen unless pen.width is 0.
void polygon(QImage& img, const std::vector<QPoint>& pts, const Pen& pen, bool fill, Color fillColor);

// Rounded rectangle of the half-open box [left, right) x [top, bottom) with corner ellipse
// of ew x eh, outline with the pen and interior filled when fill is set.
void roundRect(QImage& img, int left, int top, int right, int bottom, int ew, int eh, const Pen& pen,
               bool fill, Color fillColor);

enum class FloodMode { Border, Surface };
// Scan-line flood fill from (x,y). Border: fills outwards until pixels of colour `color`.
// Surface: fills the connected area whose pixels are exactly `color`. 4-connected. Returns false
// (and fills nothing) when the seed is outside the image, is the border colour (Border) or is
// not the surface colour (Surface).
bool floodFill(QImage& img, int x, int y, Color color, FloodMode mode, Color fillColor);

// Pixel access in &HBBGGRR; reading outside the image gives -1.
Color pixel(const QImage& img, int x, int y);
void setPixel(QImage& img, int x, int y, Color c, Rop2 rop = Rop2::CopyPen);

} // namespace platform::raster
