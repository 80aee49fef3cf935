// Text drawn from the glyph cache must give exactly the pixels a painter gives.
#include "platform/fonts.h"
#include "support/seams.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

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
// Liberation Mono gives that size: same advance, same ascent, same line height.
TEST(FontsTest, SmallCourierNewZeroIsHollowAndKeepsTheLayout) {
    testsupport::resetSeams();
    for (double size : {9.0, 9.75, 10.0, 12.0})
        for (bool bold : {false, true}) {
            const FontSpec font{"Courier New", size, bold};
            SCOPED_TRACE(std::to_string(size) + (bold ? " bold" : ""));
            const Ink zero = inkOf("0", font), eight = inkOf("8", font);
            ASSERT_FALSE(zero.box.isEmpty());
            const QPoint centre = zero.box.center();
            for (int dy = -1; dy <= 1; ++dy)
                EXPECT_EQ(zero.image.pixel(centre + QPoint(0, dy)), toQRgb(vbBlue));
            EXPECT_NE(zero.image, eight.image);

            QFont liberation("Liberation Mono");
            liberation.setPixelSize(pointsToPixels(size));
            liberation.setBold(bold);
            const QFontMetricsF metrics(liberation);
            const int advance = int(std::lround(metrics.horizontalAdvance('0')));
            EXPECT_EQ(textWidthPx("1,000 mm", font), 8 * advance);
            // No ligature takes two letters into one column, wherever Qt lays the text out.
            EXPECT_EQ(QFontMetrics(toQFont(font)).horizontalAdvance("first flat"), 10 * advance);
            EXPECT_EQ(textAscentPx(font), int(std::ceil(metrics.ascent())));
            EXPECT_EQ(textHeightPx(font), QFontMetrics(liberation).height());
        }
}

} // namespace
