/*
 * Emulates the graphics-interface calls on QImage. Each GdiObject keeps a list of the contexts
 * that hold it, and hold and letGo keep that list in step with the context's pen, brush and bitmap
 * slots. When an object is destroyed or a context is deleted, released puts the context's own
 * stock object back in the slot. Every drawing call finds its pixels through surface(), which
 * gives the selected bitmap's image for a memory context and the target image otherwise; it
 * returns false when that is null. Colours pass through ink first, so a monochrome bitmap only
 * ever receives black or white.
 */
#include "platform/gdi.h"

#include "platform/raster.h"
#include "platform/screen.h"

#include <algorithm>
#include <cstring>

namespace platform::gdi {

namespace {

// kBlackBit is the opaque alpha byte with zero colour. It is ORed back into results whose bitwise
// arithmetic would clear alpha, such as the NOTSRCCOPY inversion.
constexpr QRgb kBlackBit = 0xFF000000u;
constexpr QRgb kWhiteBit = 0xFFFFFFFFu;

// A null pen gets width 0, so it draws no outline; any other pen draws at least 1 pixel wide, even
// if it was created with width 0.
raster::Pen rasterPen(const DC& dc) {
    const Pen& pen = dc.pen();
    return {dc.ink(pen.color()), pen.isNull() ? 0 : std::max(pen.width(), 1), raster::Rop2::CopyPen};
}

// The source pixel as the destination's format sees it.
QRgb convertPixel(QRgb p, bool srcMono, bool destMono, QRgb srcBk, QRgb destText, QRgb destBk) {
    // A monochrome source maps white to the destination's background colour and black to its text
    // colour. A colour source becomes white only where it equals the source's background colour.
    if (srcMono && !destMono) return (p & 0xFFFFFFu) != 0 ? destBk : destText;
    if (!srcMono && destMono) return (p | kBlackBit) == srcBk ? kWhiteBit : kBlackBit;
    return p;
}

// BitBlt refuses any other code, returning false before it touches a pixel.
bool knownRop(uint32_t rop) {
    return rop == SRCCOPY || rop == NOTSRCCOPY || rop == SRCAND || rop == SRCINVERT || rop == SRCPAINT;
}

// Works channel by channel on the packed pixel. For example, SRCINVERT of white over red
// (0xFF0000) gives 0x00FFFF (cyan).
QRgb combine(uint32_t rop, QRgb s, QRgb d) {
    switch (rop) {
    case NOTSRCCOPY:
        return kBlackBit | ~s;
    case SRCAND:
        return s & d;
    case SRCINVERT:
        return kBlackBit | (s ^ d);
    case SRCPAINT:
        return s | d;
    default:
        return s;
    }
}

} // namespace

// The loop runs over a copy because released reaches letGo, which erases this DC from holders_
// while the loop is still walking it.
GdiObject::~GdiObject() {
    // Every context still holding this object falls back to its own default object.
    for (DC* dc : std::vector<DC*>(holders_))
        dc->released(this);
}

// Monochrome bitmaps are stored as RGB32 too; the mono_ flag is what makes ink and BitBlt treat
// them as black and white.
Bitmap::Bitmap(int width, int height, bool mono) : image_(width, height, QImage::Format_RGB32), mono_(mono) {
    image_.fill(kBlackBit);
}

DC::DC(QImage* target, FontSpec font, Color textColor, std::function<void(const TextRun&)> onText)
    : DC(Kind::Surface, target, std::move(font), textColor, std::move(onText)) {}

// The tools overwrite the stock pen and brush, which the delegated constructor has already
// selected. They therefore become the defaults that released falls back to. A transparent fill
// makes the stock brush hollow.
DC::DC(QImage* target, FontSpec font, Color textColor, SurfaceTools tools,
       std::function<void(const TextRun&)> onText)
    : DC(Kind::Surface, target, std::move(font), textColor, std::move(onText)) {
    stockPen_.color_ = tools.penColor;
    stockPen_.width_ = tools.penWidth;
    stockBrush_.hollow_ = !tools.fill.has_value();
    stockBrush_.color_ = tools.fill.value_or(vbBlack);
}

// Only a memory context starts with a bitmap, its 1 x 1 stock one. For the other kinds bitmap_
// stays null, and that null is how SelectObject knows to refuse a bitmap.
DC::DC(Kind kind, QImage* target, FontSpec font, Color textColor, std::function<void(const TextRun&)> onText)
    : target_(target), memory_(kind == Kind::Memory), font_(std::move(font)), textColor_(textColor),
      onText_(std::move(onText)) {
    if (memory_) bitmap_ = &stockBitmap_;
    hold(*pen_);
    hold(*brush_);
    if (bitmap_) hold(*bitmap_);
}

// Letting go here means no object destroyed later calls released on a context that is already
// gone.
DC::~DC() {
    letGo(*pen_);
    letGo(*brush_);
    if (bitmap_) letGo(*bitmap_);
}

void DC::hold(GdiObject& object) {
    object.holders_.push_back(this);
}

void DC::letGo(GdiObject& object) {
    std::erase(object.holders_, this);
}

// The old object is let go before the new one is held. Reselecting the object already in the slot
// therefore leaves exactly one entry in its holder list.
template <class T> T* DC::swapIn(T*& slot, T& object) {
    T* previous = slot;
    letGo(*previous);
    slot = &object;
    hold(object);
    return previous;
}

void DC::released(const GdiObject* object) {
    if (pen_ == object) swapIn(pen_, stockPen_);
    if (brush_ == object) swapIn(brush_, stockBrush_);
    if (bitmap_ == object) swapIn(bitmap_, stockBitmap_);
}

QImage* DC::surface() const {
    if (deleted_) return nullptr;
    return bitmap_ ? &bitmap_->image_ : target_;
}

bool DC::isMonochrome() const {
    return bitmap_ && bitmap_->mono_;
}

// The threshold is a channel sum of 384. For example, (200, 100, 90) sums to 390 and gives white,
// while (128, 127, 128) sums to 383 and gives black.
Color DC::ink(Color c) const {
    if (!isMonochrome()) return c;
    return redOf(c) + greenOf(c) + blueOf(c) >= 3 * 128 ? vbWhite : vbBlack;
}

// Only the font comes from dc. Whether the context draws in colour or monochrome depends on
// whichever bitmap is later selected into it.
DC CreateCompatibleDC(const DC& dc) {
    return DC(DC::Kind::Memory, nullptr, dc.font(), vbBlack, {});
}

DC GetDC() {
    return DC(DC::Kind::Screen, nullptr, FontSpec{}, vbBlack, {});
}

// A second call returns false. Stock objects stay held until the destructor, and from here on
// surface() is null, so drawing calls do nothing.
bool DeleteDC(DC& dc) {
    if (dc.deleted_) return false;
    dc.released(dc.pen_);
    dc.released(dc.brush_);
    if (dc.bitmap_) dc.released(dc.bitmap_);
    dc.deleted_ = true;
    dc.target_ = nullptr;
    return true;
}

// A surface context has no bitmap, so its bitmaps come out colour; a memory context still holding
// its stock bitmap gives a monochrome one.
Bitmap CreateCompatibleBitmap(const DC& dc, int width, int height) {
    if (width <= 0 || height <= 0) return Bitmap(1, 1, true);
    return Bitmap(width, height, dc.isMonochrome());
}

Bitmap CreateBitmap(int width, int height, int planes, int bitsPerPixel) {
    if (width <= 0 || height <= 0) return Bitmap(1, 1, true);
    return Bitmap(width, height, planes == 1 && bitsPerPixel == 1);
}

Pen CreatePen(int style, int width, Color color) {
    return Pen(style == PS_NULL, width, color);
}

Brush CreateSolidBrush(Color color) {
    return Brush(false, color);
}

Brush CreateHollowBrush() {
    return Brush(true, vbBlack);
}

bool DeleteObject(GdiObject& object) {
    if (object.isSelected()) return false;
    if (auto* bitmap = dynamic_cast<Bitmap*>(&object)) bitmap->image_ = QImage();
    return true;
}

Pen* SelectObject(DC& dc, Pen& pen) {
    return dc.swapIn(dc.pen_, pen);
}

Brush* SelectObject(DC& dc, Brush& brush) {
    return dc.swapIn(dc.brush_, brush);
}

Bitmap* SelectObject(DC& dc, Bitmap& bitmap) {
    // Only memory contexts take bitmaps.
    if (!dc.bitmap_) return nullptr;
    return dc.swapIn(dc.bitmap_, bitmap);
}

Color SetBkColor(DC& dc, Color color) {
    return std::exchange(dc.bkColor_, color);
}

Color SetTextColor(DC& dc, Color color) {
    return std::exchange(dc.textColor_, color);
}

// Only the two logical-pixel indices are answered; every other index gives 0.
int GetDeviceCaps(const DC&, int index) {
    return index == LOGPIXELSX || index == LOGPIXELSY ? screen().dpi : 0;
}

bool BitBlt(DC& dest, int x, int y, int w, int h, const DC& src, int sx, int sy, uint32_t rop) {
    QImage* d = dest.surface();
    const QImage* s = src.surface();
    if (!d || !s || w <= 0 || h <= 0 || !knownRop(rop)) return false;
    // [i0, i1) x [j0, j1) is the part of the block inside both images. For example, with x = -3,
    // sx = 0, w = 10, a destination 100 wide and a source 5 wide, i0 = 3 and i1 = 5, so source
    // columns 3 and 4 land at destination columns 0 and 1.
    const int i0 = std::max({0, -x, -sx});
    const int j0 = std::max({0, -y, -sy});
    const int i1 = std::min({w, d->width() - x, s->width() - sx});
    const int j1 = std::min({h, d->height() - y, s->height() - sy});
    // An empty overlap still counts as success.
    if (i0 >= i1 || j0 >= j1) return true;

    const bool srcMono = src.isMonochrome();
    const bool destMono = dest.isMonochrome();
    if (rop == SRCCOPY && srcMono == destMono && d->format() == QImage::Format_RGB32 &&
        s->format() == QImage::Format_RGB32) {
        // A plain copy moves whole rows; within one image the rows go in the order that reads
        // each before it is overwritten.
        const int rows = j1 - j0, bytes = (i1 - i0) * int(sizeof(QRgb));
        // When the destination lies below the source in the same image, rows are copied from the
        // bottom up; memmove handles any overlap within a row.
        const bool upwards = d == s && y > sy;
        for (int k = 0; k < rows; ++k) {
            const int j = upwards ? j1 - 1 - k : j0 + k;
            std::memmove(reinterpret_cast<QRgb*>(d->scanLine(y + j)) + x + i0,
                         reinterpret_cast<const QRgb*>(s->constScanLine(sy + j)) + sx + i0, size_t(bytes));
        }
        return true;
    }
    // A copy of the source first, so that a transfer within one image reads no pixels it has written.
    const QImage block = s->copy(sx + i0, sy + j0, i1 - i0, j1 - j0);
    const QRgb srcBk = toQRgb(src.bkColor());
    const QRgb destText = toQRgb(dest.textColor());
    const QRgb destBk = toQRgb(dest.bkColor());
    for (int j = j0; j < j1; ++j) {
        const auto* in = reinterpret_cast<const QRgb*>(block.constScanLine(j - j0));
        auto* out = reinterpret_cast<QRgb*>(d->scanLine(y + j)) + x;
        for (int i = i0; i < i1; ++i) {
            const QRgb v = convertPixel(in[i - i0], srcMono, destMono, srcBk, destText, destBk);
            // The raster operation combines the converted pixel with the destination pixel already
            // there.
            out[i] = kBlackBit | combine(rop, v, out[i]);
        }
    }
    return true;
}

bool TextOutA(DC& dc, int x, int y, const std::string& text, int length) {
    QImage* img = dc.surface();
    if (!img) return false;
    // The length is clamped to [0, size], so a negative length writes nothing. The run is still
    // reported to onText even then.
    const std::string run = text.substr(0, size_t(std::clamp(length, 0, int(text.size()))));
    const Color color = dc.ink(dc.textColor_);
    if (!dc.clip_)
        drawText(*img, x, y, run, dc.font_, color);
    else if (!dc.clip_->isEmpty())
        drawText(*img, x, y, run, dc.font_, color, *dc.clip_);
    if (dc.onText_) dc.onText_(TextRun{x, y, run, color, dc.font_});
    return true;
}

// Reversed edges give zero extent and so an empty clip. The clip only ever narrows: for example,
// (0,0,10,10) followed by (5,5,20,20) leaves [5,10) x [5,10).
int IntersectClipRect(DC& dc, int left, int top, int right, int bottom) {
    const QRect r(left, top, std::max(0, right - left), std::max(0, bottom - top));
    dc.clip_ = dc.clip_ ? dc.clip_->intersected(r) : r;
    return dc.clip_->isEmpty() ? 0 : 1;
}

bool Polygon(DC& dc, const std::vector<QPoint>& points) {
    QImage* img = dc.surface();
    // Fewer than two points draws nothing and returns false.
    if (!img || points.size() < 2) return false;
    const Brush& brush = dc.brush();
    raster::polygon(*img, points, rasterPen(dc), !brush.isHollow(), dc.ink(brush.color()));
    return true;
}

// Uses the brush passed in, not the selected one; a hollow brush leaves the pixels as they are but
// still returns true.
bool FillRect(DC& dc, const RECT& rect, const Brush& brush) {
    QImage* img = dc.surface();
    if (!img) return false;
    if (!brush.isHollow())
        raster::fillRectExclusive(*img, rect.left, rect.top, rect.right, rect.bottom, dc.ink(brush.color()));
    return true;
}

bool RoundRect(DC& dc, int left, int top, int right, int bottom, int ew, int eh) {
    QImage* img = dc.surface();
    if (!img) return false;
    const Brush& brush = dc.brush();
    raster::roundRect(*img, left, top, right, bottom, ew, eh, rasterPen(dc), !brush.isHollow(),
                      dc.ink(brush.color()));
    return true;
}

// With a hollow brush selected there is nothing to fill with, so the call returns false.
bool ExtFloodFill(DC& dc, int x, int y, Color color, int type) {
    QImage* img = dc.surface();
    const Brush& brush = dc.brush();
    if (!img || brush.isHollow()) return false;
    const auto mode = type == FLOODFILLSURFACE ? raster::FloodMode::Surface : raster::FloodMode::Border;
    return raster::floodFill(*img, x, y, color, mode, dc.ink(brush.color()));
}

bool FloodFill(DC& dc, int x, int y, Color color) {
    return ExtFloodFill(dc, x, y, color, FLOODFILLBORDER);
}

} // namespace platform::gdi
