/*
 * Renders the gallery's stored pictures as images. galleryPicture chooses by index: the glyph
 * sheet for 19, an empty image for sizes of 0 x 0, a rule chart when an entry of charts() carries
 * that index, and otherwise a numbered plate. A chart fits its font size to its count of text
 * rows, and draws any line holding "{a|b}" two rows high, with the parts centred over a bar. The
 * glyph sheet has three bands with a cell for each code from 127 to 255. Each cell gets the band's
 * background, an arrow for two codes, or a letter where kLetters lists one.
 */
#include "engine/draw/gallery_art.h"

#include "platform/color.h"
#include "platform/fonts.h"

#include <QPainter>
#include <array>
#include <string>
#include <vector>

namespace draw {

namespace {

using platform::RGB;

// Pixel width and height of a picture, passed straight to the QImage constructor.
struct Size {
    int w, h;
};

// Designed sizes of the stored pictures; 0 x 0 for the empty ones.
constexpr std::array<Size, 36> kSizes = {
    {{134, 49},  {134, 49},  {150, 150}, {140, 65},  {221, 88},  {125, 125}, {119, 59},  {340, 80},
     {330, 320}, {330, 320}, {310, 132}, {550, 137}, {458, 77},  {494, 101}, {470, 97},  {491, 189},
     {229, 117}, {387, 117}, {145, 60},  {921, 455}, {266, 146}, {642, 301}, {514, 241}, {286, 114},
     {21, 24},   {21, 24},   {434, 293}, {378, 131}, {378, 131}, {264, 116}, {264, 164}, {240, 180},
     {180, 180}, {240, 180}, {0, 0},     {0, 0}}};

// A chart: a title band and lines of text, the rule charts the lessons show beside their
// explanations. In the lines "*" stands for the multiplication cross, "%" for the division
// sign, "^2" for a raised 2, and "{a|b}" for a stacked fraction.
struct Chart {
    // The gallery index this chart is drawn for; galleryPicture compares it with its argument and
    // takes the first match.
    int index;
    const char* title;
    // Each entry is one row, or two rows when it holds "{"; an empty string leaves a blank row.
    std::vector<const char*> lines;
};

// Built once, on the first call, as a function-local static, and shared by every later call.
const std::vector<Chart>& charts() {
    static const std::vector<Chart> kCharts = {
        {4,
         "Order of Operations",
         {"1. Parentheses", "2. Exponents", "3. Multiply, Divide", "4. Add, Subtract"}},
        {7, "Multiply before you add", {"3 + 4 * 2 = 3 + 8 = 11", "not  7 * 2 = 14"}},
        {9,
         "Order of Operations",
         {"1. Do the work inside", "   parentheses first.", "", "2. Evaluate exponents.", "",
          "3. Multiply and divide", "   from left to right.", "", "4. Add and subtract",
          "   from left to right."}},
        {10, "Step 1: Parentheses", {"Do the work inside", "parentheses first:", "(2 + 3) * 4 = 5 * 4 = 20"}},
        {11,
         "Step 2: Exponents",
         {"Next evaluate every exponent:", "2 + 3^2 * 4 = 2 + 9 * 4", "(the exponent first, then the rest)"}},
        {12, "Step 3: Multiply and divide", {"from left to right:  12 % 3 * 2 = 4 * 2 = 8"}},
        {13, "Step 4: Add and subtract", {"from left to right:", "10 - 4 + 3 = 6 + 3 = 9"}},
        {14, "All four steps", {"(6 + 2)^2 % 4 - 3 = 8^2 % 4 - 3", "= 64 % 4 - 3 = 16 - 3 = 13"}},
        {15,
         "Rules of Algebra",
         {"Commutative:   a + b = b + a       ab = ba", "Associative:   (a + b) + c = a + (b + c)",
          "               (ab)c = a(bc)", "Distributive:  a(b + c) = ab + ac",
          "Identity:      a + 0 = a           a * 1 = a", "Inverse:       a + (-a) = 0"}},
        {16, "Multiplying Fractions", {"{a|b} * {c|d} = {a * c|b * d}", "Multiply across."}},
        {17,
         "Dividing Fractions",
         {"{a|b} % {c|d} = {a|b} * {d|c} = {a * d|b * c}", "Invert the divisor, then multiply."}},
    };
    return kCharts;
}

// A fixed-pitch face, so that space-padded columns such as those of the Rules of Algebra chart
// line up.
platform::FontSpec chartFont(double size) {
    return {"Courier New", size, true};
}

// Single-byte codes that chartText writes in place of the shorthand marks, one char each.
constexpr char kTimesSign = char(0xD7);
constexpr char kDivisionSign = char(0xF7);
constexpr char kRaisedTwo = char(0xB2);

// The chart shorthand as the font's characters.
std::string chartText(const std::string& s) {
    std::string out;
    // A "^" not followed by "2" is kept as it stands; "^2" uses up both characters, so "3^2"
    // becomes "3" and one raised-two code.
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '*')
            out += kTimesSign;
        else if (s[i] == '%')
            out += kDivisionSign;
        else if (s[i] == '^' && i + 1 < s.size() && s[i + 1] == '2')
            out += kRaisedTwo, ++i;
        else
            out += s[i];
    }
    return out;
}

// Draws one chart line from x; a line with fractions is two text lines high. Returns its height.
int drawChartLine(QImage& img, int x, int y, const std::string& line, const platform::FontSpec& font,
                  platform::Color ink) {
    // A plain line is one text height tall, and a line with fractions is two text heights plus 6.
    const int lineH = platform::textHeightPx(font);
    if (line.find('{') == std::string::npos) {
        platform::drawText(img, x, y, chartText(line), font, ink);
        return lineH;
    }
    // Alternates plain runs and fractions. Plain text is dropped by lineH / 2 + 2 so that it sits
    // level with the bar between numerator and denominator. With lineH 16, the numerator is at y,
    // the plain text at y + 10, the bar on rows y + 17 and y + 18, and the denominator at y + 20.
    size_t pos = 0;
    while (pos < line.size()) {
        const size_t open = line.find('{', pos);
        const std::string plain =
            chartText(line.substr(pos, open == std::string::npos ? std::string::npos : open - pos));
        platform::drawText(img, x, y + lineH / 2 + 2, plain, font, ink);
        x += platform::textWidthPx(plain, font);
        if (open == std::string::npos) break;
        // Each "{" is taken to have a "|" and then a "}" after it; the parts are the text between
        // them.
        const size_t bar = line.find('|', open), close = line.find('}', open);
        const std::string num = chartText(line.substr(open + 1, bar - open - 1));
        const std::string den = chartText(line.substr(bar + 1, close - bar - 1));
        const int wn = platform::textWidthPx(num, font), wd = platform::textWidthPx(den, font);
        // The slot is 4 pixels wider than the wider part, and each part is centred in it. The bar
        // is inset 1 pixel at each end, so it is w - 2 wide and 2 pixels thick.
        const int w = std::max(wn, wd) + 4;
        platform::drawText(img, x + (w - wn) / 2, y, num, font, ink);
        QPainter(&img).fillRect(QRect(x + 1, y + lineH + 1, w - 2, 2), platform::toQColor(ink));
        platform::drawText(img, x + (w - wd) / 2, y + lineH + 4, den, font, ink);
        x += w;
        pos = close + 1;
    }
    // The height does not depend on how many fractions the line holds.
    return 2 * lineH + 6;
}

void drawChart(QImage& img, const Chart& chart) {
    img.fill(platform::toQRgb(RGB(255, 255, 224)));
    QPainter p(&img);
    p.setPen(QPen(platform::toQColor(RGB(0, 0, 128)), 2));
    p.drawRect(1, 1, img.width() - 3, img.height() - 3);
    p.end();
    // One row for the title, plus one for each plain line and two for each line with a fraction.
    int rows = 1;
    for (const char* line : chart.lines)
        rows += std::string(line).find('{') == std::string::npos ? 1 : 2;
    // Fits all rows into the height, clamped to between 7 and 12. For chart 4 (221 x 88, with five
    // rows): 80 * 0.75 / 6.25 = 9.6.
    const double size = std::min(12.0, std::max(7.0, (img.height() - 8) * 0.75 / (rows * 1.25)));
    const platform::FontSpec font = chartFont(size);
    int y = 4;
    const int tw = platform::textWidthPx(chart.title, font);
    // The title is centred but never starts closer than 4 pixels to the left edge.
    platform::drawText(img, std::max(4, (img.width() - tw) / 2), y, chart.title, font, RGB(192, 0, 0));
    y += platform::textHeightPx(font) + 2;
    // Every line starts 10 pixels in, and y moves on by the height that drawChartLine returns.
    for (const char* line : chart.lines)
        y += drawChartLine(img, 10, y, line, font, RGB(0, 0, 128));
}

// Pictures that no lesson shows: a framed plate with its number, for the image viewer.
void drawPlate(QImage& img, int index) {
    // Light background, and an ellipse inset by a sixth of each side. The number is centred in a
    // 12-point font when the picture is at least 40 pixels high, and in a 7-point font otherwise.
    img.fill(platform::toQRgb(RGB(224, 240, 255)));
    QPainter p(&img);
    p.setPen(QPen(platform::toQColor(RGB(0, 96, 0)), 1));
    p.setBrush(platform::toQColor(RGB(255, 255, 160)));
    p.drawEllipse(QRect(img.width() / 6, img.height() / 6, img.width() * 2 / 3, img.height() * 2 / 3));
    p.end();
    const std::string label = std::to_string(index);
    const platform::FontSpec f = chartFont(img.height() >= 40 ? 12 : 7);
    platform::drawText(img, (img.width() - platform::textWidthPx(label, f)) / 2,
                       (img.height() - platform::textHeightPx(f)) / 2, label, f, RGB(0, 96, 0));
}

// ---- Glyph sheet ----

constexpr int kSheetLeft = 20;
// Top pixel row of each band, one band per text surface; glyphBandTop reads it with a 1-based band
// number.
constexpr int kBandTops[3] = {200, 285, 370};

struct Band {
    platform::Color back, ink;
};
// In the same order as kBandNames in glyphSheet.
constexpr Band kBands[3] = {{RGB(0, 0, 255), RGB(255, 255, 255)},
                            {RGB(255, 255, 255), RGB(0, 0, 0)},
                            {RGB(128, 255, 255), RGB(0, 0, 0)}};

// Characters the sheet shows as a letter of the lesson font (Unicode), by code.
struct SheetLetter {
    int code;
    char16_t letter;
};
// A code that is neither listed here nor 135 or 136 gets only its background.
constexpr SheetLetter kLetters[] = {{127, u'\u0394'}, {129, u'\u03B8'}, {131, u'\u2265'}, {132, u'\u2264'},
                                    {134, u'\u00F7'}, {141, u'\u00D7'}, {191, u'\u00B1'}, {218, u'\u221E'},
                                    {221, u'\u2260'}, {226, u'\u2248'}, {230, u'\u03B1'}, {231, u'\u03B2'},
                                    {248, u'\u00B7'}, {249, u'\u03C0'}};

// The shaft is 12 x 2 pixels at y + 12. The head is six 1-pixel columns, with column k being 2k +
// 2 tall and centred on the shaft. They start at the tip, which is x + 1 for left and x + 14 for
// right, and grow inward.
void drawArrow(QImage& img, int x, int y, platform::Color ink, bool left) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor c = platform::toQColor(ink);
    p.fillRect(QRect(x + 2, y + 12, 12, 2), c);
    const int tip = left ? x + 1 : x + 14;
    const int dir = left ? 1 : -1;
    for (int k = 0; k <= 5; ++k)
        p.fillRect(QRect(tip + dir * k, y + 12 - k, 1, 2 * k + 2), c);
}

// Antialiasing is off, and drawing is clipped to the 16 x 25 cell, so the letter cannot spill into
// its neighbours.
void drawLetter(QImage& img, int x, int y, platform::Color ink, char16_t letter) {
    QPainter p(&img);
    QFont font = platform::mapFont("Courier New", 20, true);
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(platform::toQColor(ink));
    p.setClipRect(QRect(x, y, 16, 25));
    // The writers paste a cell 4 pixels lower than they print text, so the letter sits higher.
    p.drawText(QRect(x - 4, y - 4, 24, 27), Qt::AlignHCenter | Qt::AlignTop, QString(QChar(letter)));
}

void drawGlyphCell(QImage& img, int band, int code) {
    // 43 cells of 16 x 25 pixels to a row, so codes 127 to 255 fill exactly three rows. Code 200
    // lands in row 1, cell 30, at x = 500 and y = band top + 25.
    const int row = (code - 127) / 43, cell = (code - 127) % 43;
    const int x = kSheetLeft + 16 * cell, y = kBandTops[band] + 25 * row;
    // Pi is taken one pixel lower than its row; its cell is drawn there so the copy is whole.
    const int dy = code == 249 ? 1 : 0;
    const Band& b = kBands[band];
    QPainter(&img).fillRect(QRect(x, y + dy, 16, 25), platform::toQColor(b.back));
    // Code 135 draws the arrow pointing left, and 136 the one pointing right.
    if (code == 135 || code == 136) {
        drawArrow(img, x, y + dy, b.ink, code == 135);
        return;
    }
    for (const SheetLetter& l : kLetters)
        if (l.code == code) drawLetter(img, x, y + dy, b.ink, l.letter);
}

} // namespace

// band runs from 1 to 3; nothing checks the range.
int glyphBandTop(int band) {
    return kBandTops[band - 1];
}

QImage glyphSheet() {
    // The same 921 x 455 as the size stored for index 19.
    QImage img(921, 455, QImage::Format_RGB32);
    img.fill(platform::toQRgb(RGB(255, 255, 255)));
    const platform::FontSpec caption{"Arial", 12, true};
    platform::drawText(img, 20, 20, "Special characters of the lesson text, codes 127 to 255", caption, 0);
    static const char* kBandNames[3] = {"Lesson panel", "Wiper box", "Answer boxes"};
    for (int band = 0; band < 3; ++band) {
        // The band's name, one cell row below its top, to the right of the 43 cells.
        platform::drawText(img, 720, kBandTops[band] + 25, kBandNames[band], caption, 0);
        for (int code = 255; code >= 127; --code)
            drawGlyphCell(img, band, code);
    }
    return img;
}

// Index 19 skips the size table. kSizes.at throws std::out_of_range for any index outside 0 to 35,
// a negative one included. A 0 x 0 entry yields a null QImage, and a chart takes precedence over
// the plate.
QImage galleryPicture(int index) {
    if (index == 19) return glyphSheet();
    const Size s = kSizes.at(size_t(index));
    if (s.w == 0) return {};
    QImage img(s.w, s.h, QImage::Format_RGB32);
    for (const Chart& chart : charts()) {
        if (chart.index == index) {
            drawChart(img, chart);
            return img;
        }
    }
    drawPlate(img, index);
    return img;
}

} // namespace draw
