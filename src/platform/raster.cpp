#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::raster {

namespace {

constexpr uint32_t kRgbMask = 0xFFFFFF;

// Pixels covered by one primitive, gathered as horizontal runs. Runs may overlap; apply()
// merges them so that every pixel is combined exactly once, which keeps xor drawing reversible.
class Coverage {
  public:
    explicit Coverage(const QImage& img) : width_(img.width()), height_(img.height()) {}

    // Narrows a range of rows or columns to the image, so that far-off coordinates cost nothing.
    void clipRows(int& lo, int& hi) const {
        lo = std::max(lo, 0);
        hi = std::min(hi, height_ - 1);
    }
    void clipColumns(int& lo, int& hi) const {
        lo = std::max(lo, 0);
        hi = std::min(hi, width_ - 1);
    }

    // Keeps only the part of the run inside the image.
    void add(int y, int x0, int x1) {
        if (x0 > x1) std::swap(x0, x1);
        clipColumns(x0, x1);
        if (y >= 0 && y < height_ && x0 <= x1) runs_.push_back({y, x0, x1});
    }
    void addPixel(int x, int y) { add(y, x, x); }
    // The pixels of this coverage that `other` does not cover.
    Coverage minus(Coverage other) {
        normalise();
        other.normalise();
        Coverage out = *this;
        out.runs_.clear();
        size_t j = 0;
        for (const Run& r : runs_) {
            while (j < other.runs_.size() &&
                   (other.runs_[j].y < r.y || (other.runs_[j].y == r.y && other.runs_[j].x1 < r.x0)))
                ++j;
            int x = r.x0;
            for (size_t k = j; k < other.runs_.size() && other.runs_[k].y == r.y && other.runs_[k].x0 <= r.x1;
                 ++k) {
                if (other.runs_[k].x0 > x) out.add(r.y, x, other.runs_[k].x0 - 1);
                x = std::max(x, other.runs_[k].x1 + 1);
            }
            if (x <= r.x1) out.add(r.y, x, r.x1);
        }
        return out;
    }

    // Sorts the runs and merges those that overlap or touch.
    void normalise() {
        std::sort(runs_.begin(), runs_.end(),
                  [](const Run& a, const Run& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
        std::vector<Run> merged;
        for (const Run& r : runs_) {
            if (!merged.empty() && merged.back().y == r.y && r.x0 <= merged.back().x1 + 1)
                merged.back().x1 = std::max(merged.back().x1, r.x1);
            else
                merged.push_back(r);
        }
        runs_ = std::move(merged);
    }

    // Calls fn(y, x0, x1) once per maximal run.
    template <class Fn> void forEachRun(Fn fn) {
        normalise();
        for (const Run& r : runs_)
            fn(r.y, r.x0, r.x1);
    }

    void apply(QImage& img, Color color, Rop2 op) {
        const QRgb pen = toQRgb(color);
        forEachRun([&](int y, int x0, int x1) {
            auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            if (op == Rop2::CopyPen) {
                std::fill(row + x0, row + x1 + 1, pen);
                return;
            }
            for (int x = x0; x <= x1; ++x)
                row[x] = combine(op, pen, row[x]);
        });
    }

    // Combines two QRgb values bitwise; the channel order does not matter to bitwise operations.
    static QRgb combine(Rop2 op, QRgb pen, QRgb dest) {
        return 0xFF000000u |
               (uint32_t(applyRop2(op, Color(pen & kRgbMask), Color(dest & kRgbMask))) & kRgbMask);
    }

  private:
    struct Run {
        int y, x0, x1;
    };
    int width_;
    int height_;
    std::vector<Run> runs_;
};

// Bresenham from (x1,y1) towards (x2,y2); the end pixel only when includeEnd is set.
void thinLine(Coverage& cov, int x1, int y1, int x2, int y2, bool includeEnd) {
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    if (y1 == y2 && x1 != x2) { // a row: one run
        cov.add(y1, x1, includeEnd ? x2 : x2 - sx);
        return;
    }
    int err = dx + dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        cov.addPixel(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    if (includeEnd) cov.addPixel(x2, y2);
}

double distanceSquaredToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double vx = bx - ax;
    const double vy = by - ay;
    const double len2 = vx * vx + vy * vy;
    double t = len2 > 0 ? ((px - ax) * vx + (py - ay) * vy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double qx = ax + t * vx - px;
    const double qy = ay + t * vy - py;
    return qx * qx + qy * qy;
}

// Pixel (px,py) covers the unit square whose centre is (px+0.5, py+0.5). An odd pen is centred
// on pixel centres, an even pen on pixel corners, so a pen of width w is exactly w pixels thick.
double penOffset(int width) {
    return width % 2 == 1 ? 0.5 : 0.0;
}

// Every pixel whose centre lies within width/2 of the segment: a capsule, convex, so one run per row.
void wideLine(Coverage& cov, int x1, int y1, int x2, int y2, int width) {
    const double off = penOffset(width);
    const double ax = x1 + off, ay = y1 + off, bx = x2 + off, by = y2 + off;
    const double r = width / 2.0;
    const double r2 = r * r + 1e-9;
    int ylo = int(std::floor(std::min(ay, by) - r)) - 1;
    int yhi = int(std::ceil(std::max(ay, by) + r)) + 1;
    int xlo = int(std::floor(std::min(ax, bx) - r)) - 1;
    int xhi = int(std::ceil(std::max(ax, bx) + r)) + 1;
    cov.clipRows(ylo, yhi);
    cov.clipColumns(xlo, xhi);
    // Unit normal of the segment: on each row only a band of columns can lie within r of it.
    const double len = std::hypot(bx - ax, by - ay);
    const double nx = len > 0 ? -(by - ay) / len : 0.0;
    const double ny = len > 0 ? (bx - ax) / len : 0.0;
    for (int y = ylo; y <= yhi; ++y) {
        int from = xlo;
        int to = xhi;
        if (std::abs(nx) > 1e-6) {
            const double base = -ny * (y + 0.5 - ay);
            const double u = ax + (base - r) / nx - 0.5;
            const double v = ax + (base + r) / nx - 0.5;
            from = std::max(xlo, int(std::floor(std::min(u, v))) - 1);
            to = std::min(xhi, int(std::ceil(std::max(u, v))) + 1);
        }
        int first = to + 1;
        int last = from - 1;
        for (int x = from; x <= to; ++x) {
            if (distanceSquaredToSegment(x + 0.5, y + 0.5, ax, ay, bx, by) <= r2) {
                first = std::min(first, x);
                last = x;
            }
        }
        if (first <= last) cov.add(y, first, last);
    }
}

void anyLine(Coverage& cov, int x1, int y1, int x2, int y2, int width, bool includeEnd) {
    if (x1 == x2 && y1 == y2 && !includeEnd) return;
    if (width <= 1)
        thinLine(cov, x1, y1, x2, y2, includeEnd);
    else
        wideLine(cov, x1, y1, x2, y2, width);
}

// A closed shape given by an inside test on pixel positions.
template <class Inside> struct Region {
    Inside inside;
    // Inside pixels that have a 4-neighbour outside: a thin, 8-connected border.
    bool onBorder(int x, int y) const {
        return inside(x, y) &&
               (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1));
    }
    bool interior(int x, int y) const { return inside(x, y) && !onBorder(x, y); }
};
template <class Inside> Region<Inside> makeRegion(Inside in) {
    return Region<Inside>{in};
}

struct Box {
    int x0, y0, x1, y1;
};

Box clipBox(const QImage& img, Box b) {
    return {std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, img.width() - 1),
            std::min(b.y1, img.height() - 1)};
}

// Adds each pixel of the (clipped) box for which keep(x, y) holds.
template <class Keep> void collect(Coverage& cov, const QImage& img, Box b, Keep keep) {
    const Box c = clipBox(img, b);
    for (int y = c.y0; y <= c.y1; ++y) {
        int start = -1;
        for (int x = c.x0; x <= c.x1 + 1; ++x) {
            const bool k = x <= c.x1 && keep(x, y);
            if (k && start < 0) start = x;
            if (!k && start >= 0) {
                cov.add(y, start, x - 1);
                start = -1;
            }
        }
    }
}

// Effective radius of the inside test: the border then runs where a midpoint algorithm puts it
// (a circle of radius r reaches exactly r pixels from its centre), and a radius of 0 is one pixel.
double effectiveRadius(double r) {
    return r > 0 ? std::max(std::sqrt(r * r + r), 0.5) : 0.5;
}

auto ellipseInside(double cx, double cy, double rx, double ry) {
    const double ax = effectiveRadius(rx);
    const double ay = effectiveRadius(ry);
    return [=](int x, int y) {
        const double u = (x - cx) / ax;
        const double v = (y - cy) / ay;
        return u * u + v * v < 1.0;
    };
}

// The outline of a shape drawn with a pen of the given width: the border of the shape grown by
// (width-1)/2, down to the border of the shape shrunk by as much.
template <class MakeInside>
void outlineCoverage(Coverage& cov, const QImage& img, Box bbox, int width, MakeInside makeInside) {
    const double h = (std::max(width, 1) - 1) / 2.0;
    const auto outer = makeRegion(makeInside(h));
    const auto inner = makeRegion(makeInside(-h));
    const int g = int(std::ceil(h)) + 1;
    collect(cov, img, {bbox.x0 - g, bbox.y0 - g, bbox.x1 + g, bbox.y1 + g},
            [&](int x, int y) { return outer.inside(x, y) && !inner.interior(x, y); });
}

double normaliseAngle(double a) {
    constexpr double twoPi = 2 * std::numbers::pi;
    a = std::fmod(a, twoPi);
    return a < 0 ? a + twoPi : a;
}

// Counter-clockwise on screen from start to end; equal angles mean the whole ellipse.
bool angleWithin(double a, double start, double end) {
    const double span = normaliseAngle(end - start);
    return span == 0.0 || normaliseAngle(a - start) <= span;
}

QPoint arcPoint(double cx, double cy, double rx, double ry, double angle) {
    return {int(std::lround(cx + rx * std::cos(angle))), int(std::lround(cy - ry * std::sin(angle)))};
}

Box ellipseBox(double cx, double cy, double rx, double ry) {
    return {int(std::floor(cx - rx)) - 1, int(std::floor(cy - ry)) - 1, int(std::ceil(cx + rx)) + 1,
            int(std::ceil(cy + ry)) + 1};
}

void polylineCoverage(Coverage& cov, const std::vector<QPoint>& pts, int width, bool closed) {
    const size_t n = pts.size();
    if (n == 0) return;
    if (n == 1) {
        anyLine(cov, pts[0].x(), pts[0].y(), pts[0].x(), pts[0].y(), width, closed);
        return;
    }
    const size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const QPoint a = pts[i];
        const QPoint b = pts[(i + 1) % n];
        anyLine(cov, a.x(), a.y(), b.x(), b.y(), width, false);
    }
}

// Crossings of the horizontal line through pixel centres of row y with the polygon's edges.
std::vector<double> crossings(const std::vector<QPoint>& pts, double yc) {
    std::vector<double> xs;
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        const QPointF a = pts[i];
        const QPointF b = pts[(i + 1) % n];
        if ((a.y() <= yc) == (b.y() <= yc)) continue;
        xs.push_back(a.x() + (yc - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

// Even-odd fill: pixel (x,y) is inside when its centre (x+0.5, y+0.5) is.
void polygonFillCoverage(Coverage& cov, const std::vector<QPoint>& pts) {
    if (pts.size() < 3) return;
    auto [ylo, yhi] = std::minmax_element(pts.begin(), pts.end(),
                                          [](const QPoint& a, const QPoint& b) { return a.y() < b.y(); });
    int top = ylo->y();
    int bottom = yhi->y() - 1;
    cov.clipRows(top, bottom);
    for (int y = top; y <= bottom; ++y) {
        const auto xs = crossings(pts, y + 0.5);
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            const int x0 = int(std::ceil(xs[i] - 0.5));
            const int x1 = int(std::ceil(xs[i + 1] - 0.5)) - 1;
            if (x0 <= x1) cov.add(y, x0, x1);
        }
    }
}

// Rounded box of inclusive corners with corner radii rx, ry, grown outwards by g.
auto roundBoxInside(int x0, int y0, int x1, int y1, double rx, double ry, double g) {
    const double ax = effectiveRadius(std::max(rx + g, 0.0));
    const double ay = effectiveRadius(std::max(ry + g, 0.0));
    const double l = x0 + rx, r = x1 - rx, t = y0 + ry, b = y1 - ry;
    return [=](int x, int y) {
        const double dx = x < l ? x - l : (x > r ? x - r : 0.0);
        const double dy = y < t ? y - t : (y > b ? y - b : 0.0);
        if (x < x0 - g - 0.5 || x > x1 + g + 0.5 || y < y0 - g - 0.5 || y > y1 + g + 0.5) return false;
        const double u = dx / ax;
        const double v = dy / ay;
        return u * u + v * v < 1.0;
    };
}

} // namespace

Color applyRop2(Rop2 op, Color pen, Color dest) {
    const uint32_t p = uint32_t(pen) & kRgbMask;
    const uint32_t d = uint32_t(dest) & kRgbMask;
    uint32_t r = 0;
    switch (op) {
    case Rop2::Black:
        r = 0;
        break;
    case Rop2::NotMergePen:
        r = ~(p | d);
        break;
    case Rop2::MaskNotPen:
        r = ~p & d;
        break;
    case Rop2::NotCopyPen:
        r = ~p;
        break;
    case Rop2::MaskPenNot:
        r = p & ~d;
        break;
    case Rop2::Not:
        r = ~d;
        break;
    case Rop2::XorPen:
        r = p ^ d;
        break;
    case Rop2::NotMaskPen:
        r = ~(p & d);
        break;
    case Rop2::MaskPen:
        r = p & d;
        break;
    case Rop2::NotXorPen:
        r = ~(p ^ d);
        break;
    case Rop2::Nop:
        r = d;
        break;
    case Rop2::MergeNotPen:
        r = ~p | d;
        break;
    case Rop2::CopyPen:
        r = p;
        break;
    case Rop2::MergePenNot:
        r = p | ~d;
        break;
    case Rop2::MergePen:
        r = p | d;
        break;
    case Rop2::White:
        r = kRgbMask;
        break;
    }
    return Color(r & kRgbMask);
}

void line(QImage& img, int x1, int y1, int x2, int y2, const Pen& pen, bool includeEnd) {
    Coverage cov(img);
    anyLine(cov, x1, y1, x2, y2, pen.width, includeEnd);
    cov.apply(img, pen.color, pen.rop);
}

void polyline(QImage& img, const std::vector<QPoint>& pts, const Pen& pen, bool closed) {
    Coverage cov(img);
    polylineCoverage(cov, pts, pen.width, closed);
    cov.apply(img, pen.color, pen.rop);
}

void boxOutline(QImage& img, int x1, int y1, int x2, int y2, const Pen& pen) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const int w = std::max(pen.width, 1);
    const int out = w / 2;      // rows and columns outside the corner pixels
    const int in = (w - 1) / 2; // rows and columns inside them
    const Box outer{x1 - out, y1 - out, x2 + out, y2 + out};
    const Box inner{x1 + in + 1, y1 + in + 1, x2 - in - 1, y2 - in - 1};
    Coverage cov(img);
    int top = outer.y0;
    int bottom = outer.y1;
    cov.clipRows(top, bottom);
    for (int y = top; y <= bottom; ++y) {
        if (y < inner.y0 || y > inner.y1 || inner.x0 > inner.x1) {
            cov.add(y, outer.x0, outer.x1);
        } else {
            cov.add(y, outer.x0, inner.x0 - 1);
            cov.add(y, inner.x1 + 1, outer.x1);
        }
    }
    cov.apply(img, pen.color, pen.rop);
}

void boxFill(QImage& img, int x1, int y1, int x2, int y2, Color color, Rop2 rop) {
    if (y1 > y2) std::swap(y1, y2);
    Coverage cov(img);
    cov.clipRows(y1, y2);
    for (int y = y1; y <= y2; ++y)
        cov.add(y, x1, x2);
    cov.apply(img, color, rop);
}

void fillRectExclusive(QImage& img, int left, int top, int right, int bottom, Color color) {
    if (left >= right || top >= bottom) return;
    boxFill(img, left, top, right - 1, bottom - 1, color, Rop2::CopyPen);
}

void ellipse(QImage& img, double cx, double cy, double rx, double ry, const Pen& pen, bool fill,
             Color fillColor) {
    rx = std::abs(rx);
    ry = std::abs(ry);
    const Box box = ellipseBox(cx, cy, rx, ry);
    Coverage outline(img);
    if (pen.width > 0)
        outlineCoverage(outline, img, box, pen.width, [&](double g) {
            return ellipseInside(cx, cy, std::max(rx + g, 0.0), std::max(ry + g, 0.0));
        });
    if (fill) {
        const auto inside = ellipseInside(cx, cy, rx, ry);
        Coverage area(img);
        collect(area, img, box, inside);
        area.minus(outline).apply(img, fillColor, pen.rop);
    }
    outline.apply(img, pen.color, pen.rop);
}

void arc(QImage& img, double cx, double cy, double rx, double ry, double start, double end, const Pen& pen,
         bool pieStart, bool pieEnd, bool fill, Color fillColor, Hatch hatch) {
    rx = std::abs(rx);
    ry = std::abs(ry);
    // The angle of a pixel on the ellipse's own parameter, y upwards on screen.
    auto angleOf = [&](int x, int y) {
        return normaliseAngle(std::atan2(-(y - cy) / std::max(ry, 1e-9), (x - cx) / std::max(rx, 1e-9)));
    };
    const double s = normaliseAngle(start);
    const double e = normaliseAngle(end);
    const Box box = ellipseBox(cx, cy, rx, ry);
    const int w = std::max(pen.width, 1);

    Coverage outline(img);
    Coverage ring(img);
    outlineCoverage(ring, img, box, w, [&](double g) {
        return ellipseInside(cx, cy, std::max(rx + g, 0.0), std::max(ry + g, 0.0));
    });
    ring.forEachRun([&](int y, int x0, int x1) {
        for (int x = x0; x <= x1; ++x)
            if (angleWithin(angleOf(x, y), s, e)) outline.addPixel(x, y);
    });
    const QPoint c(int(std::lround(cx)), int(std::lround(cy)));
    if (pieStart) {
        const QPoint p = arcPoint(cx, cy, rx, ry, s);
        anyLine(outline, c.x(), c.y(), p.x(), p.y(), w, true);
    }
    if (pieEnd) {
        const QPoint p = arcPoint(cx, cy, rx, ry, e);
        anyLine(outline, c.x(), c.y(), p.x(), p.y(), w, true);
    }
    if (fill) {
        const auto inside = ellipseInside(cx, cy, rx, ry);
        Coverage area(img);
        // Hatch lines every 8 pixels: upward ones rise to the right, downward ones fall.
        auto onHatch = [hatch](int x, int y) {
            switch (hatch) {
            case Hatch::UpwardDiagonal:
                return (x + y) % 8 == 0;
            case Hatch::DownwardDiagonal:
                return ((x - y) % 8 + 8) % 8 == 0;
            case Hatch::Solid:
                break;
            }
            return true;
        };
        collect(area, img, box, [&](int x, int y) {
            return inside(x, y) && angleWithin(angleOf(x, y), s, e) && onHatch(x, y);
        });
        area.minus(outline).apply(img, fillColor, pen.rop);
    }
    outline.apply(img, pen.color, pen.rop);
}

void polygon(QImage& img, const std::vector<QPoint>& pts, const Pen& pen, bool fill, Color fillColor) {
    Coverage outline(img);
    if (pen.width > 0) polylineCoverage(outline, pts, pen.width, true);
    if (fill) {
        Coverage area(img);
        polygonFillCoverage(area, pts);
        area.minus(outline).apply(img, fillColor, pen.rop);
    }
    outline.apply(img, pen.color, pen.rop);
}

void roundRect(QImage& img, int left, int top, int right, int bottom, int ew, int eh, const Pen& pen,
               bool fill, Color fillColor) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const int x0 = left, y0 = top, x1 = right - 1, y1 = bottom - 1;
    if (x1 < x0 || y1 < y0) return;
    const double rx = std::min(std::abs(ew) / 2.0, (x1 - x0) / 2.0);
    const double ry = std::min(std::abs(eh) / 2.0, (y1 - y0) / 2.0);
    const Box box{x0, y0, x1, y1};
    Coverage outline(img);
    if (pen.width > 0)
        outlineCoverage(outline, img, box, pen.width,
                        [&](double g) { return roundBoxInside(x0, y0, x1, y1, rx, ry, g); });
    if (fill) {
        const auto inside = roundBoxInside(x0, y0, x1, y1, rx, ry, 0.0);
        Coverage area(img);
        collect(area, img, box, inside);
        area.minus(outline).apply(img, fillColor, pen.rop);
    }
    outline.apply(img, pen.color, pen.rop);
}

bool floodFill(QImage& img, int x, int y, Color color, FloodMode mode, Color fillColor) {
    const int w = img.width();
    const int h = img.height();
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    const QRgb key = toQRgb(color);
    const QRgb paint = toQRgb(fillColor);
    std::vector<uint8_t> done(size_t(w) * size_t(h), 0);
    auto at = [&](int px, int py) -> QRgb& { return reinterpret_cast<QRgb*>(img.scanLine(py))[px]; };
    auto fillable = [&](int px, int py) {
        if (done[size_t(py) * size_t(w) + size_t(px)]) return false;
        const bool isKey = (at(px, py) | 0xFF000000u) == key;
        return mode == FloodMode::Border ? !isKey : isKey;
    };
    if (!fillable(x, y)) return false;

    // Seeds wait on a heap-allocated stack, so a large area cannot exhaust the call stack.
    std::vector<QPoint> seeds{{x, y}};
    while (!seeds.empty()) {
        const QPoint s = seeds.back();
        seeds.pop_back();
        const int sy = s.y();
        if (!fillable(s.x(), sy)) continue;
        int xl = s.x();
        int xr = s.x();
        while (xl > 0 && fillable(xl - 1, sy))
            --xl;
        while (xr < w - 1 && fillable(xr + 1, sy))
            ++xr;
        for (int px = xl; px <= xr; ++px) {
            at(px, sy) = paint;
            done[size_t(sy) * size_t(w) + size_t(px)] = 1;
        }
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            bool inRun = false;
            for (int px = xl; px <= xr; ++px) {
                const bool f = fillable(px, ny);
                if (f && !inRun) seeds.push_back({px, ny});
                inRun = f;
            }
        }
    }
    return true;
}

Color pixel(const QImage& img, int x, int y) {
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return -1;
    return fromQRgb(img.pixel(x, y));
}

void setPixel(QImage& img, int x, int y, Color c, Rop2 rop) {
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return;
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    row[x] = toQRgb(applyRop2(rop, c, fromQRgb(row[x])));
}

} // namespace platform::raster
