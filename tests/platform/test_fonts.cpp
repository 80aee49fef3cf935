// Text drawn from the glyph cache must give exactly the pixels a painter gives.
#include "platform/fonts.h"
#include "support/seams.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace platform;

namespace {

// Every byte from the space up, as lesson text strings them together.
std::string allBytes() {
    std::string s;
    for (int c = 32; c < 256; ++c)
        s += char(c);
    return s;
}

QImage blank(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(toQRgb(vbBlue));
    return img;
}

QImage painted(const std::string& text, const FontSpec& font, Color color, int w, int h) {
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(toQFont(font));
    p.setPen(toQColor(color));
    p.drawText(QPoint(7, 9 + textAscentPx(font)), displayText(text, font));
    return img;
}

int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

TEST(FontsTest, CachedGlyphsDrawThePaintersPixels) {
    testsupport::resetSeams();
    const std::string text = allBytes();
    const FontSpec fonts[] = {{"Courier New", 20, true},     {"Courier New", 12, true},
                              {"Courier New", 10, true},     {"Courier New", 14, false},
                              {"Times New Roman", 12, true}, {"Arial", 10, false},
                              {"Symbol", 18, true}};
    for (const FontSpec& font : fonts) {
        SCOPED_TRACE(font.name + " " + std::to_string(font.size));
        const int w = textWidthPx(text, font) + 40, h = textHeightPx(font) + 30;
        for (Color color : {vbWhite, vbYellow, Color(0x123456)}) {
            QImage img = blank(w, h);
            drawText(img, 7, 9, text, font, color);
            drawText(img, 7, 9, text, font, color); // the second draw comes from the cache
            EXPECT_EQ(differingPixels(img, painted(text, font, color, w, h)), 0);
        }
    }
}

TEST(FontsTest, ClippedTextChangesNoPixelOutsideTheClip) {
    testsupport::resetSeams();
    const FontSpec fonts[] = {{"Courier New", 20, true}, {"Arial", 20, true}};
    for (const FontSpec& font : fonts) {
        SCOPED_TRACE(font.name);
        const QRect clip(10, 13, 30, 25);
        QImage img = blank(80, 50);
        drawText(img, 7, 9, "bjd|", font, vbWhite, clip);
        const QImage full = painted("bjd|", font, vbWhite, 80, 50);
        int inside = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 80; ++x) {
                if (clip.contains(x, y)) {
                    EXPECT_EQ(img.pixel(x, y), full.pixel(x, y));
                    inside += img.pixel(x, y) != toQRgb(vbBlue);
                } else {
                    EXPECT_EQ(img.pixel(x, y), toQRgb(vbBlue)) << x << "," << y;
                }
            }
        EXPECT_GT(inside, 0);
    }
}

// The ink of one character drawn alone, white on blue, and the box around its ink.
struct Ink {
    QImage image;
    QRect box;
};
Ink inkOf(const std::string& ch, const FontSpec& font) {
    Ink ink{blank(40, 50), QRect()};
    drawText(ink.image, 10, 10, ch, font, vbWhite);
    for (int y = 0; y < ink.image.height(); ++y)
        for (int x = 0; x < ink.image.width(); ++x)
            if (ink.image.pixel(x, y) != toQRgb(vbBlue)) ink.box |= QRect(x, y, 1, 1);
    return ink;
}

// Small Courier New draws a hollow zero, unlike the eight, on the lines and in the columns
// Liberation Mono gives that size: same advance, same ascent, same line height. Each style is
// drawn from a face of that style, not one the toolkit slants or thickens from another.
TEST(FontsTest, SmallCourierNewZeroIsHollowAndKeepsTheLayout) {
    testsupport::resetSeams();
    const char* const styles[2][2] = {{"Regular", "Italic"}, {"Bold", "Bold Italic"}};
    for (double size : {9.0, 9.75, 10.0, 12.0})
        for (bool bold : {false, true})
            for (bool italic : {false, true}) {
                const FontSpec font{"Courier New", size, bold, italic};
                const QString style = styles[bold][italic];
                SCOPED_TRACE(std::to_string(size) + " " + style.toStdString());
                EXPECT_EQ(QFontInfo(toQFont(font)).styleName(), style);
                const Ink zero = inkOf("0", font), eight = inkOf("8", font);
                ASSERT_FALSE(zero.box.isEmpty());
                const QPoint centre = zero.box.center();
                for (int dy = -1; dy <= 1; ++dy)
                    EXPECT_EQ(zero.image.pixel(centre + QPoint(0, dy)), toQRgb(vbBlue));
                EXPECT_NE(zero.image, eight.image);

                QFont liberation("Liberation Mono");
                liberation.setPixelSize(pointsToPixels(size));
                liberation.setBold(bold);
                liberation.setItalic(italic);
                const QFontMetricsF metrics(liberation);
                const int advance = int(std::lround(metrics.horizontalAdvance('0')));
                EXPECT_EQ(textWidthPx("1,000 mm", font), 8 * advance);
                // No ligature takes two letters into one column, wherever Qt lays the text out.
                EXPECT_EQ(QFontMetrics(toQFont(font)).horizontalAdvance("first flat"), 10 * advance);
                EXPECT_EQ(textAscentPx(font), int(std::ceil(metrics.ascent())));
                EXPECT_EQ(textHeightPx(font), QFontMetrics(liberation).height());
            }
}

// From 17 pixels up Courier New is Liberation Mono itself: its zero carries the dot, which there
// stands clear of the ring.
TEST(FontsTest, LargerCourierNewZeroKeepsItsDot) {
    testsupport::resetSeams();
    for (double size : {13.0, 15.0, 18.0, 20.0})
        for (bool bold : {false, true}) {
            const FontSpec font{"Courier New", size, bold};
            SCOPED_TRACE(std::to_string(pointsToPixels(size)) + " px" + (bold ? " bold" : ""));
            const Ink zero = inkOf("0", font);
            ASSERT_FALSE(zero.box.isEmpty());
            const QPoint centre = zero.box.center();
            bool dot = false;
            for (int dy = -1; dy <= 1; ++dy)
                dot = dot || zero.image.pixel(centre + QPoint(0, dy)) != toQRgb(vbBlue);
            EXPECT_TRUE(dot);
        }
}

// The fonts of the small fixed-pitch lists and charts: the records and diagnostic results lists
// (bold 9.75), the student names (9.75), the conversion charts (bold 10) and the session and
// student pick lists (bold 12). Their rows show names, dates, times, scores, lesson titles,
// answer letters and units: every printable character of the keyboard.
const FontSpec kSmallListFonts[] = {{"Courier New", 9.75, true},
                                    {"Courier New", 9.75, false},
                                    {"Courier New", 10, true},
                                    {"Courier New", 12, true}};

std::string printableCharacters() {
    std::string s;
    for (int c = 33; c < 127; ++c)
        s += char(c);
    return s;
}

std::string fontName(const FontSpec& font) {
    return font.name + " " + std::to_string(font.size) + (font.bold ? " bold" : "");
}

bool inked(const QImage& img, int x, int y) {
    return img.pixel(x, y) != toQRgb(vbBlue);
}

// The counters of a glyph: the stretches of ground, of at least three pixels, that its ink
// closes in (a speck where two strokes touch is no counter).
int countersOf(const QImage& img) {
    const int w = img.width(), h = img.height();
    std::vector<bool> seen(size_t(w * h), false);
    int counters = 0;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (inked(img, x0, y0) || seen[size_t(y0 * w + x0)]) continue;
            std::vector<QPoint> todo{{x0, y0}};
            seen[size_t(y0 * w + x0)] = true;
            bool open = false;
            int area = 0;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                ++area;
                open = open || p.x() == 0 || p.y() == 0 || p.x() == w - 1 || p.y() == h - 1;
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (!img.rect().contains(q) || inked(img, q.x(), q.y()) ||
                        seen[size_t(q.y() * w + q.x())])
                        continue;
                    seen[size_t(q.y() * w + q.x())] = true;
                    todo.push_back(q);
                }
            }
            counters += !open && area >= 3;
        }
    return counters;
}

// The side of the largest square of solid ink: a stroke's width, or a blob's.
int thickestInk(const QImage& img) {
    const int w = img.width(), h = img.height();
    std::vector<int> side(size_t(w * h), 0);
    int best = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!inked(img, x, y)) continue;
            int s = 1;
            if (x > 0 && y > 0)
                s += std::min({side[size_t((y - 1) * w + x)], side[size_t(y * w + x - 1)],
                               side[size_t((y - 1) * w + x - 1)]});
            side[size_t(y * w + x)] = s;
            best = std::max(best, s);
        }
    return best;
}

// No two characters of the small list fonts draw the same or nearly the same pixels: each pair
// differs in three pixels at least, drawn at the same place.
TEST(FontsTest, SmallCourierNewDrawsNoTwoCharactersAlike) {
    testsupport::resetSeams();
    const std::string chars = printableCharacters();
    for (const FontSpec& font : kSmallListFonts) {
        SCOPED_TRACE(fontName(font));
        std::vector<QImage> glyphs;
        for (char c : chars)
            glyphs.push_back(inkOf(std::string(1, c), font).image);
        for (size_t i = 0; i < chars.size(); ++i)
            for (size_t j = i + 1; j < chars.size(); ++j)
                EXPECT_GE(differingPixels(glyphs[i], glyphs[j]), 3) << chars[i] << " and " << chars[j];
    }
}

// Every letter and digit of the small list fonts keeps its counters open, and no other closes
// one in (an E must not show B's bowls); no stroke swells into a blob wider than a stem of l
// and one pixel more.
TEST(FontsTest, SmallCourierNewKeepsCountersOpenAndStrokesThin) {
    testsupport::resetSeams();
    const std::map<char, int> counters = {
        {'A', 1}, {'B', 2}, {'D', 1}, {'O', 1}, {'P', 1}, {'Q', 1}, {'R', 1}, {'a', 1}, {'b', 1}, {'d', 1},
        {'e', 1}, {'g', 1}, {'o', 1}, {'p', 1}, {'q', 1}, {'0', 1}, {'4', 1}, {'6', 1}, {'8', 2}, {'9', 1}};
    for (const FontSpec& font : kSmallListFonts) {
        SCOPED_TRACE(fontName(font));
        const int stem = thickestInk(inkOf("l", font).image);
        for (char c : printableCharacters()) {
            if (!std::isalnum(static_cast<unsigned char>(c))) continue;
            const QImage glyph = inkOf(std::string(1, c), font).image;
            const auto known = counters.find(c);
            EXPECT_EQ(countersOf(glyph), known == counters.end() ? 0 : known->second) << c;
            EXPECT_LE(thickestInk(glyph), stem + 1) << c;
        }
    }
}

} // namespace
