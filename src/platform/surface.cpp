/*
 * Keeps a picture box's pixels, scale and drawing state, and turns scale coordinates into pixels
 * for the raster routines. The image is made only when first read or drawn on: until then a blank
 * surface is just a size, a back colour and perhaps a background picture, possibly one still to be
 * drawn. Drawing methods take pixels through canvas(), which ends blankness, convert coordinates
 * with the current scale, move the current point, and report the touched area through changed so
 * the showing widget can repaint it. Cls and the setters of back colour and picture restore the
 * back colour with the picture over it and empty the text transcript.
 */
#include "platform/surface.h"

#include "platform/gdi.h"
#include "platform/screen.h"

#include <QPainter>
#include <cmath>

namespace platform {

namespace {

// The pixels a figure between two points can touch with a pen of this width.
QRect reach(int x1, int y1, int x2, int y2, int width) {
    // The margin is at least one pixel, even for a zero width. For example, width 3 from (10,10)
    // to (20,5) gives the rectangle from (7,2) to (23,13).
    const int m = std::max(1, width);
    return QRect(QPoint(std::min(x1, x2) - m, std::min(y1, y2) - m),
                 QPoint(std::max(x1, x2) + m, std::max(y1, y2) + m));
}

QImage blankImage(int w, int h, Color back) {
    // A zero or negative size still gives a 1×1 image, so later painting always has a target.
    QImage img(std::max(1, w), std::max(1, h), QImage::Format_RGB32);
    img.fill(toQRgb(back));
    return img;
}

// Pixels for one unit of the mode, at the screen's twips per pixel. At 15 twips per pixel a point
// is 20/15 ≈ 1.33 pixels and an inch is 96 pixels. Every other mode, including vbUser, counts as
// twips here, which is why callers handle user scale before calling.
double pixelsPerUnit(int mode, int twipsPerPixel) {
    switch (mode) {
    case vbPixels:
        return 1.0;
    case vbPoints:
        return 20.0 / twipsPerPixel;
    case vbInches:
        return 1440.0 / twipsPerPixel;
    default:
        return 1.0 / twipsPerPixel; // twips
    }
}

} // namespace

Surface::Surface(int widthPx, int heightPx) : size_(std::max(1, widthPx), std::max(1, heightPx)) {}

Surface::~Surface() = default;

void Surface::resizePixels(int w, int h) {
    w = std::max(1, w);
    h = std::max(1, h);
    if (w == size_.width() && h == size_.height()) return;
    size_ = QSize(w, h);
    // A blank or unallocated image is dropped and made again at the new size when next needed.
    // Otherwise the old pixels are copied to the top-left of a new image filled with the back
    // colour, so shrinking crops and growing adds back-colour pixels.
    if (blank_ || image_.isNull()) {
        image_ = QImage();
    } else {
        QImage next = blankImage(w, h, backColor_);
        QPainter(&next).drawImage(0, 0, image_);
        image_ = next;
    }
    notify();
    // After the change, the surface counts as blank exactly when no image is kept.
    blank_ = image_.isNull();
}

// Const callers such as Point may allocate here, hence the mutable members. A new image is the
// back colour with the picture at its top-left, and running a deferred picture happens through
// Picture().
QImage& Surface::pixels() const {
    if (image_.isNull()) {
        image_ = blankImage(size_.width(), size_.height(), backColor_);
        if (hasPicture()) QPainter(&image_).drawImage(0, 0, Picture());
    }
    return image_;
}

const QImage& Surface::Picture() const {
    // The deferred drawing runs at most once. Dropping the function afterwards makes later calls
    // return the cached image and makes hasPicture rely on picture_ alone.
    if (drawPicture_) {
        picture_ = drawPicture_().convertToFormat(QImage::Format_RGB32);
        drawPicture_ = nullptr;
    }
    return picture_;
}

void Surface::setScaleMode(int mode) {
    scaleMode_ = mode;
    // Leaving user scale resets the origin to 0,0, while userWidth_ and userHeight_ keep their old
    // values until Scale sets them again.
    if (mode != vbUser) scaleLeft_ = scaleTop_ = 0;
}

void Surface::Scale(double x1, double y1, double x2, double y2) {
    scaleMode_ = vbUser;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    // The extents may be negative. For example, Scale(0, 100, 200, 0) gives a height of -100, so y
    // grows upward.
    userWidth_ = x2 - x1;
    userHeight_ = y2 - y1;
}

double Surface::ScaleWidth() const {
    // In a fixed mode the extent follows the pixel size. For example, 1280 pixels in twips at 15
    // twips per pixel gives 19200.
    return scaleMode_ == vbUser ? userWidth_
                                : size_.width() / pixelsPerUnit(scaleMode_, screen().twipsPerPixelX);
}

double Surface::ScaleHeight() const {
    return scaleMode_ == vbUser ? userHeight_
                                : size_.height() / pixelsPerUnit(scaleMode_, screen().twipsPerPixelY);
}

// Each of these setters switches to user scale and keeps the other three values, as measured in
// the scale in force before the call.
void Surface::setScaleLeft(double v) {
    Scale(v, scaleTop_, v + ScaleWidth(), scaleTop_ + ScaleHeight());
}
void Surface::setScaleTop(double v) {
    Scale(scaleLeft_, v, scaleLeft_ + ScaleWidth(), v + ScaleHeight());
}
void Surface::setScaleWidth(double v) {
    Scale(scaleLeft_, scaleTop_, scaleLeft_ + v, scaleTop_ + ScaleHeight());
}
void Surface::setScaleHeight(double v) {
    Scale(scaleLeft_, scaleTop_, scaleLeft_ + ScaleWidth(), scaleTop_ + v);
}

double Surface::widthToPixels(double w) const {
    // A zero user extent maps every length to 0 pixels instead of dividing by zero. For example, a
    // user width of 200 over 400 pixels turns 50 units into 100 pixels.
    if (scaleMode_ == vbUser) return userWidth_ == 0 ? 0 : w * size_.width() / userWidth_;
    return w * pixelsPerUnit(scaleMode_, screen().twipsPerPixelX);
}
double Surface::heightToPixels(double h) const {
    if (scaleMode_ == vbUser) return userHeight_ == 0 ? 0 : h * size_.height() / userHeight_;
    return h * pixelsPerUnit(scaleMode_, screen().twipsPerPixelY);
}
double Surface::xToPixelsExact(double x) const {
    return widthToPixels(x - scaleLeft_);
}
double Surface::yToPixelsExact(double y) const {
    return heightToPixels(y - scaleTop_);
}

double Surface::pixelsToWidth(double pw) const {
    // size_ is never below 1, so these divisions are always defined. A zero user extent gives 0
    // here too.
    if (scaleMode_ == vbUser) return pw * userWidth_ / size_.width();
    return pw / pixelsPerUnit(scaleMode_, screen().twipsPerPixelX);
}
double Surface::pixelsToHeight(double ph) const {
    if (scaleMode_ == vbUser) return ph * userHeight_ / size_.height();
    return ph / pixelsPerUnit(scaleMode_, screen().twipsPerPixelY);
}
double Surface::pixelsToX(double px) const {
    return scaleLeft_ + pixelsToWidth(px);
}
double Surface::pixelsToY(double py) const {
    return scaleTop_ + pixelsToHeight(py);
}

void Surface::setBackColor(Color c) {
    backColor_ = c;
    Cls();
}

void Surface::setPicture(const QImage& pic) {
    // The pending drawing is dropped first, or the next Picture() call would replace this picture
    // with its output.
    drawPicture_ = nullptr;
    picture_ = pic.convertToFormat(QImage::Format_RGB32);
    Cls();
}

void Surface::setPicture(QSize, std::function<QImage()> draw) {
    picture_ = QImage();
    drawPicture_ = std::move(draw);
    // As Cls, with the pixels left to be made from the back colour and the picture when needed.
    image_ = QImage();
    blank_ = false;
    // The current point goes to the scale's origin, as Cls does, without allocating or filling the
    // image.
    currentX_ = scaleLeft_;
    currentY_ = scaleTop_;
    transcript_.clear();
    notify();
}

void Surface::Cls() {
    // A null image is left null. pixels() later builds it from the back colour and the picture,
    // which gives the same result without allocating now.
    if (!image_.isNull()) image_.fill(toQRgb(backColor_));
    if (hasPicture() && !image_.isNull()) QPainter(&image_).drawImage(0, 0, Picture());
    currentX_ = scaleLeft_;
    currentY_ = scaleTop_;
    transcript_.clear();
    notify();
    // Drawing the picture ends blankness, so the surface is blank only when there is no picture.
    blank_ = !hasPicture();
}

raster::Pen Surface::pen(Color c) const {
    return {c, drawWidth_, raster::Rop2(drawMode_)};
}

// The current point is kept in scale units, unrounded, while drawing uses rounded pixels.
void Surface::PSet(double x, double y, Color c) {
    const int px = xToPixels(x), py = yToPixels(y);
    // A width of 1 sets a single pixel with the draw mode. Wider pens draw a zero-length line,
    // which gives a dot of the pen's width.
    if (drawWidth_ <= 1) {
        raster::setPixel(canvas(), px, py, c, raster::Rop2(drawMode_));
    } else {
        raster::line(canvas(), px, py, px, py, pen(c), true);
    }
    currentX_ = x;
    currentY_ = y;
    notify(reach(px, py, px, py, drawWidth_));
}

Color Surface::Point(double x, double y) const {
    // Reading goes through pixels(), not canvas(), so asking for a colour never ends blankness.
    return raster::pixel(pixels(), xToPixels(x), yToPixels(y));
}

void Surface::drawBoxInterior(int x1, int y1, int x2, int y2) {
    // Only the solid fill style fills a box. The transparent and hatched styles leave its interior
    // untouched.
    if (fillStyle_ != vbFSSolid) return;
    raster::boxFill(canvas(), x1, y1, x2, y2, fillColor_, raster::Rop2(drawMode_));
}

// The end pixel is left out, as for a solid line.
void Surface::dottedLine(int x1, int y1, int x2, int y2, Color c) {
    // The loop takes one step per pixel along the longer axis, and the pattern is three on, three
    // off. For example, (0,0) to (10,4) gives n=10 and draws i=0,1,2,6,7,8 at y=0,0,1,2,3,3. Equal
    // end points give n=0 and draw nothing.
    const int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int i = 0; i < n; ++i) {
        if ((i / 3) % 2 == 1) continue;
        const int x = x1 + int(std::lround(double(x2 - x1) * i / n));
        const int y = y1 + int(std::lround(double(y2 - y1) * i / n));
        raster::setPixel(canvas(), x, y, c, raster::Rop2(drawMode_));
    }
}

void Surface::Line(double x1, double y1, double x2, double y2, Color c, LineKind kind) {
    const int px1 = xToPixels(x1), py1 = yToPixels(y1), px2 = xToPixels(x2), py2 = yToPixels(y2);
    switch (kind) {
    case LineKind::Line:
        // Dots apply only to one-pixel pens; wider dotted lines are drawn solid.
        if (drawStyle_ == vbDot && drawWidth_ <= 1)
            dottedLine(px1, py1, px2, py2, c);
        else
            raster::line(canvas(), px1, py1, px2, py2, pen(c));
        break;
    case LineKind::Box:
        // The interior is filled before the outline, so the outline stays on top of the fill.
        drawBoxInterior(px1, py1, px2, py2);
        raster::boxOutline(canvas(), px1, py1, px2, py2, pen(c));
        break;
    case LineKind::FilledBox:
        // A filled box uses the line's colour, whatever the fill style and fill colour.
        raster::boxFill(canvas(), px1, py1, px2, py2, c, raster::Rop2(drawMode_));
        break;
    }
    currentX_ = x2;
    currentY_ = y2;
    notify(reach(px1, py1, px2, py2, drawWidth_));
}

void Surface::Circle(double x, double y, double radius, Color c, double start, double end, double aspect) {
    // The centre stays fractional, so the ellipse is placed to sub-pixel precision.
    const double cx = xToPixelsExact(x), cy = yToPixelsExact(y);
    // The radius is measured along x when the ellipse is wider than tall, along y otherwise.
    double rx, ry;
    // For example, a radius of 300 twips at 15 twips per pixel with aspect 0.5 gives rx=20 and
    // ry=10. With aspect 2, ry comes from the height scale and rx is ry/2.
    if (aspect <= 1.0) {
        rx = std::abs(widthToPixels(radius));
        ry = rx * aspect;
    } else {
        ry = std::abs(heightToPixels(radius));
        rx = ry / aspect;
    }
    const bool fill = fillStyle_ == vbFSSolid;
    if (std::isnan(start) && std::isnan(end)) {
        raster::ellipse(canvas(), cx, cy, rx, ry, pen(c), fill, fillColor_);
    } else {
        // A missing start means 0 and a missing end means 2π. The sign of an angle only marks a
        // radius at that end; its size is the angle.
        const double s = std::isnan(start) ? 0 : start, e = std::isnan(end) ? 2 * M_PI : end;
        const bool pieS = s < 0, pieE = e < 0;
        const raster::Hatch hatch = fillStyle_ == vbUpwardDiagonal     ? raster::Hatch::UpwardDiagonal
                                    : fillStyle_ == vbDownwardDiagonal ? raster::Hatch::DownwardDiagonal
                                                                       : raster::Hatch::Solid;
        const bool hatched = hatch != raster::Hatch::Solid;
        // The interior is filled only for a closed pie, where both ends have radii, and only with
        // the solid or a hatched style. A whole ellipse is filled only with the solid style.
        raster::arc(canvas(), cx, cy, rx, ry, std::abs(s), std::abs(e), pen(c), pieS, pieE,
                    (fill || hatched) && pieS && pieE, fillColor_, hatch);
    }
    currentX_ = x;
    currentY_ = y;
    // The +1 covers the fractional right and bottom edges that the int casts round down.
    notify(reach(int(cx - rx), int(cy - ry), int(cx + rx) + 1, int(cy + ry) + 1, drawWidth_));
}

void Surface::recordText(const TextRun& run) {
    transcript_.push_back(run);
}

void Surface::Print(const std::string& text, bool newline) {
    const int px = xToPixels(currentX_), py = yToPixels(currentY_);
    const int w = textWidthPx(text, font_);
    const int h = textHeightPx(font_);
    // Empty text draws and records nothing, but a newline still moves the current point.
    if (!text.empty()) {
        // With an opaque font, the text's box is first filled with the back colour.
        if (!fontTransparent_) raster::fillRectExclusive(canvas(), px, py, px + w, py + h, backColor_);
        drawText(canvas(), px, py, text, font_, foreColor_);
        recordText({px, py, text, foreColor_, font_});
    }
    if (newline) {
        currentX_ = scaleLeft_;
        // The current point moves by one line height in the scale. For example, a 16-pixel line in
        // twips at 15 twips per pixel adds 240.
        currentY_ += pixelsToHeight(h);
    } else {
        currentX_ += pixelsToWidth(w);
    }
    // Glyphs may reach beyond their advance and line; a margin of a line height covers them.
    notify(QRect(px - h, py - h, w + 2 * h, 3 * h));
}

double Surface::TextWidth(const std::string& text) const {
    return pixelsToWidth(textWidthPx(text, font_));
}

// The height depends on the font alone; the text is ignored.
double Surface::TextHeight(const std::string&) const {
    return pixelsToHeight(textHeightPx(font_));
}

void Surface::PaintPicture(const QImage& pic, double x, double y) {
    // The image is painted as is, whatever the draw mode, and the whole surface is reported as
    // changed.
    QPainter(&canvas()).drawImage(xToPixels(x), yToPixels(y), pic);
    notify();
}

gdi::DC Surface::hDC() {
    // The context starts with the box's own pen and fill, as left by the box's last drawing.
    const gdi::SurfaceTools tools{foreColor_, drawWidth_,
                                  fillStyle_ == vbFSSolid ? std::optional<Color>(fillColor_) : std::nullopt};
    // The context draws straight into this surface's image and calls back into it, so it must not
    // outlive the surface. Text drawn through it joins the transcript and is reported with the
    // same margin as Print.
    return gdi::DC(&canvas(), font_, foreColor_, tools, [this](const TextRun& run) {
        recordText(run);
        const int w = textWidthPx(run.text, run.font), h = textHeightPx(run.font);
        notify(QRect(run.x - h, run.y - h, w + 2 * h, 3 * h));
    });
}

} // namespace platform
