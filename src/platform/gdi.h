#pragma once
// The graphics-interface calls (device contexts, pens, brushes, bitmaps, block transfers), on QImage.
//
// Ownership takes the place of handles: a Pen, Brush, Bitmap or DC owns its resources and
// frees them when it goes out of scope. Objects are neither copied nor moved; factories return
// them by value into a local (`Bitmap mask = CreateBitmap(w, h);`). SelectObject answers the
// object that was selected before, as a non-owning pointer, so that it can be selected back.
//
// Destroying an object while it is selected is safe: every device context holding it falls back
// to its own default object of that kind (the pen and brush it was made with, or for a memory
// context its 1 x 1 monochrome bitmap). DeleteObject refuses to free a selected object.
#include "platform/color.h"
#include "platform/fonts.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::gdi {

class DC;

// Block-transfer raster operations, by their codes.
constexpr uint32_t SRCCOPY = 0x00CC0020;
constexpr uint32_t SRCPAINT = 0x00EE0086;
constexpr uint32_t SRCAND = 0x008800C6;
constexpr uint32_t SRCINVERT = 0x00660046;
constexpr uint32_t NOTSRCCOPY = 0x00330008;

constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;

constexpr int FLOODFILLBORDER = 0;
constexpr int FLOODFILLSURFACE = 1;

constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

struct RECT {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// Common to the selectable objects: which device contexts hold this object right now.
class GdiObject {
  public:
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    virtual ~GdiObject();
    bool isSelected() const { return !holders_.empty(); }

  protected:
    GdiObject() = default;

  private:
    friend class DC;
    std::vector<DC*> holders_;
};

class Pen : public GdiObject {
  public:
    bool isNull() const { return null_; }
    Color color() const { return color_; }
    int width() const { return width_; }

  private:
    friend class DC;
    friend Pen CreatePen(int style, int width, Color color);
    Pen(bool null, int width, Color color) : null_(null), width_(width), color_(color) {}
    bool null_;
    int width_;
    Color color_;
};

class Brush : public GdiObject {
  public:
    bool isHollow() const { return hollow_; }
    Color color() const { return color_; }

  private:
    friend class DC;
    friend Brush CreateSolidBrush(Color color);
    friend Brush CreateHollowBrush();
    Brush(bool hollow, Color color) : hollow_(hollow), color_(color) {}
    bool hollow_;
    Color color_;
};

// A colour bitmap (RGB32) or a monochrome one, whose pixels are only black (0) and white (1).
class Bitmap : public GdiObject {
  public:
    bool isMonochrome() const { return mono_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const QImage& image() const { return image_; }

  private:
    friend class DC;
    friend bool DeleteObject(GdiObject& object);
    friend Bitmap CreateBitmap(int width, int height, int planes, int bitsPerPixel);
    friend Bitmap CreateCompatibleBitmap(const DC& dc, int width, int height);
    Bitmap(int width, int height, bool mono);
    QImage image_;
    bool mono_;
};

// A picture box's drawing settings as its device context sees them: fore colour and line width
// for the pen, and the fill colour when the fill style is solid (none when transparent).
struct SurfaceTools {
    Color penColor = vbBlack;
    int penWidth = 1;
    std::optional<Color> fill;
};

// A device context: draws on a target image (a picture box's, not owned), on the bitmap selected
// into it (a memory context), or on nothing (the screen context, good only for its capabilities).
class DC {
  public:
    // A context on a surface's image, with the default black pen 1 pixel wide and white
    // brush. Text drawn on it is reported to onText.
    DC(QImage* target, FontSpec font, Color textColor, std::function<void(const TextRun&)> onText = {});
    // The same with the surface's own pen and fill standing selected until the caller selects others.
    DC(QImage* target, FontSpec font, Color textColor, SurfaceTools tools,
       std::function<void(const TextRun&)> onText = {});
    ~DC();
    DC(const DC&) = delete;
    DC& operator=(const DC&) = delete;

    // Where drawing lands; null for the screen context and after DeleteDC.
    QImage* surface() const;
    bool isMonochrome() const;
    bool isMemory() const { return memory_; }
    const FontSpec& font() const { return font_; }
    Color textColor() const { return textColor_; }
    Color bkColor() const { return bkColor_; }
    const Pen& pen() const { return *pen_; }
    const Brush& brush() const { return *brush_; }
    const Bitmap* bitmap() const { return bitmap_; }

    // A colour as it lands on this context: on a monochrome bitmap the nearer of black and white.
    Color ink(Color c) const;

  private:
    friend class GdiObject;
    friend DC CreateCompatibleDC(const DC& dc);
    friend DC GetDC();
    friend Pen* SelectObject(DC& dc, Pen& pen);
    friend Brush* SelectObject(DC& dc, Brush& brush);
    friend Bitmap* SelectObject(DC& dc, Bitmap& bitmap);
    friend Color SetBkColor(DC& dc, Color color);
    friend Color SetTextColor(DC& dc, Color color);
    friend bool DeleteDC(DC& dc);
    friend bool TextOutA(DC& dc, int x, int y, const std::string& text, int length);
    friend int IntersectClipRect(DC& dc, int left, int top, int right, int bottom);

    enum class Kind { Surface, Memory, Screen };
    DC(Kind kind, QImage* target, FontSpec font, Color textColor, std::function<void(const TextRun&)> onText);
    template <class T> T* swapIn(T*& slot, T& object);
    void released(const GdiObject* object);
    void hold(GdiObject& object);
    void letGo(GdiObject& object);

    QImage* target_ = nullptr;
    bool memory_ = false;
    bool deleted_ = false;
    FontSpec font_;
    Color textColor_ = vbBlack;
    Color bkColor_ = vbWhite;
    std::function<void(const TextRun&)> onText_;
    Pen stockPen_{false, 1, vbBlack};
    Brush stockBrush_{false, vbWhite};
    Bitmap stockBitmap_{1, 1, true};
    Pen* pen_ = &stockPen_;
    Brush* brush_ = &stockBrush_;
    Bitmap* bitmap_ = nullptr;
    std::optional<QRect> clip_;
};

// A memory context like dc, holding a 1 x 1 monochrome bitmap until another is selected;
// black text, white background, dc's font.
DC CreateCompatibleDC(const DC& dc);
// The screen's context: it draws nothing and answers GetDeviceCaps.
DC GetDC();
// Selects the defaults back and lets go of the target; later drawing on the context does nothing.
bool DeleteDC(DC& dc);

// A bitmap in the format of the bitmap selected into dc (colour for a surface context; a
// memory context still holding its first bitmap gives a monochrome one).
// Sizes of 0 or less give a 1 x 1 monochrome bitmap. The pixels start black.
Bitmap CreateCompatibleBitmap(const DC& dc, int width, int height);
// One plane of one bit per pixel is monochrome; any other format is colour.
Bitmap CreateBitmap(int width, int height, int planes = 1, int bitsPerPixel = 1);
// Solid pens of any width; PS_NULL draws no outline. Other styles draw solid.
Pen CreatePen(int style, int width, Color color);
Brush CreateSolidBrush(Color color);
// A brush that fills nothing.
Brush CreateHollowBrush();
// Refused (false) while the object is selected; otherwise frees a bitmap's pixels at once
// (pens and brushes hold nothing beyond themselves and go when they leave scope).
bool DeleteObject(GdiObject& object);

Pen* SelectObject(DC& dc, Pen& pen);
Brush* SelectObject(DC& dc, Brush& brush);
Bitmap* SelectObject(DC& dc, Bitmap& bitmap);

Color SetBkColor(DC& dc, Color color);
Color SetTextColor(DC& dc, Color color);
int GetDeviceCaps(const DC& dc, int index);

// Copies w x h pixels from src at (sx, sy) to dest at (x, y) through the raster operation.
// Colour to monochrome: pixels of src's background colour become 1 (white), others 0 (black).
// Monochrome to colour: 0 becomes dest's text colour, 1 its background colour.
// Source and destination may overlap. Only pixels inside both images take part.
bool BitBlt(DC& dest, int x, int y, int w, int h, const DC& src, int sx, int sy, uint32_t rop);

// The first `length` bytes of text in the context's font and text colour, with the top of the
// line at (x, y); the background around the glyphs is left as it is.
bool TextOutA(DC& dc, int x, int y, const std::string& text, int length);

// Narrows the context's clip to [left, right) x [top, bottom): text output no longer changes
// any pixel outside it. Answers 1 (a simple region), or 0 when the clip is now empty.
int IntersectClipRect(DC& dc, int left, int top, int right, int bottom);

// Fills the polygon with the brush (even-odd) and outlines it with the pen.
bool Polygon(DC& dc, const std::vector<QPoint>& points);
// Fills [left, right) x [top, bottom) with the brush.
bool FillRect(DC& dc, const RECT& rect, const Brush& brush);
// Rounded rectangle of [left, right) x [top, bottom), corner ellipse ew x eh: brush inside, pen outline.
bool RoundRect(DC& dc, int left, int top, int right, int bottom, int ew, int eh);
// Fills with the selected brush from (x, y): outwards up to `color` (FLOODFILLBORDER) or over the
// connected pixels of `color` (FLOODFILLSURFACE). False when nothing could be filled.
bool ExtFloodFill(DC& dc, int x, int y, Color color, int type);
bool FloodFill(DC& dc, int x, int y, Color color);

} // namespace platform::gdi
