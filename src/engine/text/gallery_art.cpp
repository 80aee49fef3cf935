#include "engine/text/gallery_art.h"

#include "platform/color.h"
#include "platform/fonts.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace art {

namespace {

using platform::RGB;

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

// ---- Rule charts ----

using namespace platform::colors;

constexpr char kTimesSign = char(0xD7);
constexpr char kDivisionSign = char(0xF7);
constexpr char kMiddleDot = char(0xB7);

// Type faces of the charts: headings in bold italic, rules in the face of their chart.
enum class Face { SerifHeading, Serif, SansHeading, SansBold };

platform::FontSpec faceFont(Face face, double size) {
    switch (face) {
    case Face::SerifHeading:
        return {"Times New Roman", size, true, true};
    case Face::Serif:
        return {"Times New Roman", size, false};
    case Face::SansHeading:
        return {"Arial", size, true, true};
    case Face::SansBold:
        return {"Arial", size, true};
    }
    return {};
}

// One text of a chart; x < 0 centres it across the picture. Text wider than the picture allows
// is set smaller until it fits, so a chart never loses the end of a rule.
struct Label {
    int x, y;
    std::string text;
    Face face;
    double size;
    platform::Color ink;
};

void drawLabel(QImage& img, const Label& l) {
    const int room = img.width() - 6 - std::max(l.x, 0);
    platform::FontSpec font = faceFont(l.face, l.size);
    while (font.size > 6 && platform::textWidthPx(l.text, font) > room)
        font.size -= 0.5;
    const int w = platform::textWidthPx(l.text, font);
    platform::drawText(img, l.x < 0 ? (img.width() - w) / 2 : l.x, l.y, l.text, font, l.ink);
}

// Splits text into lines no wider than width in the font; blanks inside a line are kept as
// written (two after a full stop).
std::vector<std::string> wrapText(const std::string& text, const platform::FontSpec& font, int width) {
    std::vector<std::string> lines;
    std::string line;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t wordEnd = std::min(text.find(' ', pos), text.size());
        const size_t next = std::min(text.find_first_not_of(' ', wordEnd), text.size());
        const std::string word = text.substr(pos, wordEnd - pos);
        if (!line.empty() && platform::textWidthPx(line + word, font) > width) {
            lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
            line.clear();
        }
        line += text.substr(pos, next - pos);
        pos = next;
    }
    if (!line.empty()) lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    return lines;
}

// The four steps as the serif charts list them (pictures 4 and 10, the same chart in two sizes).
void drawStepsChart(QImage& img, double headSize, double size, int top, int step) {
    img.fill(platform::toQRgb(vbWhite));
    drawLabel(img, {-1, 2, "Order of Operations", Face::SerifHeading, headSize, vbRed});
    static const char* kSteps[] = {"First do: () and []", "Next do: Exponents",
                                   "Next do: Multiplication and Division",
                                   "Last do: Addition and Subtraction"};
    for (int i = 0; i < 4; ++i)
        drawLabel(img, {8, top + i * step, kSteps[i], Face::Serif, size, vbBlack});
}

// Picture 9: the rules sit right of a free band where the lesson's arrow points at the first
// line of each rule and slides between them, erasing in the chart's own ground colour.
constexpr int kRuleIndent = 100;
constexpr int kRuleRows[4] = {75, 147, 209, 273};
constexpr double kRuleSize = 12;

void drawArrowChart(QImage& img) {
    img.fill(platform::toQRgb(kPaleYellow));
    drawLabel(img, {-1, 14, "Order of Operations", Face::SansHeading, 16, vbBlue});
    static const char* kRules[4][2] = {{"1. Evaluate operations", "inside ( ) or [ ]"},
                                       {"2. Exponents", ""},
                                       {"3. Multiplication", "and Division"},
                                       {"4. Addition and", "Subtraction"}};
    const platform::FontSpec font = faceFont(Face::SansBold, kRuleSize);
    const int h = platform::textHeightPx(font);
    const int hang = platform::textWidthPx("1. ", font);
    for (int i = 0; i < 4; ++i) {
        const int top = kRuleRows[i] - h / 2;
        platform::drawText(img, kRuleIndent, top, kRules[i][0], font, vbBlack);
        platform::drawText(img, kRuleIndent + hang, top + h + 2, kRules[i][1], font, vbBlack);
    }
}

// Picture 7: the expression on the lesson panel's blue, with the product ringed and pointed at.
void drawDoThisFirst(QImage& img) {
    img.fill(platform::toQRgb(vbBlue));
    const platform::FontSpec font = faceFont(Face::SansBold, 20);
    const std::string left = "3 +  ";
    const std::string product = std::string("6 ") + kTimesSign + " 2";
    const int x = 16, y = 24;
    platform::drawText(img, x, y, left, font, vbWhite);
    const int px = x + platform::textWidthPx(left, font);
    const int pw = platform::textWidthPx(product, font), ph = platform::textHeightPx(font);
    platform::drawText(img, px, y, product, font, vbWhite);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor c = platform::toQColor(kSkyBlue);
    p.setPen(QPen(c, 3));
    const QRect ring(px - 8, y - 10, pw + 20, ph + 20);
    p.drawEllipse(ring);
    const int ax = ring.right() + 2, ay = y + ph / 2, tip = 214;
    p.drawLine(ax, ay, tip, ay);
    p.setBrush(c);
    p.drawPolygon(QPolygon({QPoint(tip + 8, ay), QPoint(tip, ay - 6), QPoint(tip, ay + 6)}));
    p.end();
    const platform::FontSpec words = faceFont(Face::SansBold, 14);
    platform::drawText(img, tip + 14, ay - platform::textHeightPx(words) / 2, "do this first", words,
                       kSkyBlue);
}

// Pictures 11 to 14: one rule card each on the pale cyan of the panel behind them.
struct RuleCard {
    int index;
    const char* title;
    const char* heading;
    const char* text;
};
constexpr RuleCard kRuleCards[] = {
    {11, "Order of Operations", "First: Parentheses and Brackets",
     "Evaluate operations within () and [ ] first.  Start with the innermost () and [ ] and work outward."},
    {12, nullptr, "Next: Exponents", "Evaluate all exponents."},
    {13, nullptr, "Next: Multiplication and Division",
     "Evaluate multiplications and divisions, working from left to right."},
    {14, nullptr, "Last: Additions and Subtractions",
     "Evaluate additions and subtractions, working from left to right."},
};

void drawRuleCard(QImage& img, const RuleCard& card) {
    // The cards lie on the lesson's pale cyan panel and share its ground, so no edges show.
    img.fill(platform::toQRgb(kPaleCyan));
    int y = 6;
    if (card.title) {
        drawLabel(img, {-1, y, card.title, Face::SansHeading, 16, vbBlue});
        y += 30;
    }
    drawLabel(img, {10, y, card.heading, Face::SansHeading, 13, vbBlue});
    const platform::FontSpec font = faceFont(Face::SansBold, 12);
    y += platform::textHeightPx(faceFont(Face::SansHeading, 13)) + 4;
    for (const std::string& line : wrapText(card.text, font, img.width() - 30)) {
        platform::drawText(img, 20, y, line, font, vbBlack);
        y += platform::textHeightPx(font) + 3;
    }
}

// Picture 15: the three properties the simplifying lesson uses, each after a round bullet.
void drawPropertyList(QImage& img) {
    img.fill(platform::toQRgb(kIceCyan));
    static const char* kProperties[] = {"Commutative Property of Addition", "Distributive Property",
                                        "Substitution Property"};
    const platform::FontSpec font = faceFont(Face::SansBold, 16);
    const int h = platform::textHeightPx(font);
    for (int i = 0; i < 3; ++i) {
        const int mid = 38 + i * 56;
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(platform::toQColor(vbBlue));
        p.drawEllipse(QPoint(40, mid + 2), 6, 6);
        p.end();
        platform::drawText(img, 60, mid - h / 2, kProperties[i], font, vbBlue);
    }
}

// Pictures 16 and 17: a fraction rule under its heading; in the rule "{a|b}" is a stacked
// fraction, "*" the raised dot and "%" the division sign.
std::string ruleText(const std::string& s) {
    std::string out;
    for (char ch : s)
        out += ch == '*' ? kMiddleDot : ch == '%' ? kDivisionSign : ch;
    return out;
}

// Draws the rule from x and returns where it ends.
int drawFractionRule(QImage& img, int x, int y, const std::string& rule, const platform::FontSpec& font) {
    const int lineH = platform::textHeightPx(font);
    size_t pos = 0;
    while (pos < rule.size()) {
        const size_t open = rule.find('{', pos);
        const std::string plain =
            ruleText(rule.substr(pos, open == std::string::npos ? std::string::npos : open - pos));
        platform::drawText(img, x, y + lineH / 2 + 2, plain, font, vbBlack);
        x += platform::textWidthPx(plain, font);
        if (open == std::string::npos) break;
        const size_t bar = rule.find('|', open), close = rule.find('}', open);
        const std::string num = ruleText(rule.substr(open + 1, bar - open - 1));
        const std::string den = ruleText(rule.substr(bar + 1, close - bar - 1));
        const int wn = platform::textWidthPx(num, font), wd = platform::textWidthPx(den, font);
        const int w = std::max(wn, wd) + 4;
        platform::drawText(img, x + (w - wn) / 2, y, num, font, vbBlack);
        QPainter(&img).fillRect(QRect(x + 1, y + lineH + 1, w - 2, 2), platform::toQColor(vbBlack));
        platform::drawText(img, x + (w - wd) / 2, y + lineH + 4, den, font, vbBlack);
        x += w;
        pos = close + 1;
    }
    return x;
}

void drawFractionChart(QImage& img, const char* heading, const std::string& rule) {
    img.fill(platform::toQRgb(kIceCyan));
    drawLabel(img, {-1, 8, heading, Face::SerifHeading, 14, vbRed});
    const platform::FontSpec font = faceFont(Face::Serif, 14);
    QImage measure = img;
    const int w = drawFractionRule(measure, 0, 46, rule, font);
    drawFractionRule(img, std::max(4, (img.width() - w) / 2), 46, rule, font);
}

// ---- Pictures of the documentation lesson ----

// Picture 2 is laid over text as a transparent picture: a frame of stars on white, so the text
// under its middle shows through.
void drawStarFrame(QImage& img) {
    img.fill(platform::toQRgb(vbWhite));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(platform::toQColor(kDarkGreen), 6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRect(4, 4, img.width() - 9, img.height() - 9), 18, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(platform::toQColor(kAmber));
    for (QPoint c : {QPoint(18, 18), QPoint(img.width() - 19, 18), QPoint(18, img.height() - 19),
                     QPoint(img.width() - 19, img.height() - 19)}) {
        QPolygon star;
        for (int k = 0; k < 10; ++k) {
            const double a = -1.5708 + k * 0.6283, r = k % 2 ? 5 : 12;
            star << QPoint(c.x() + int(r * std::cos(a)), c.y() + int(r * std::sin(a)));
        }
        p.drawPolygon(star);
    }
}

// Picture 5: a cheerful figure with a light bulb over its head.
void drawBrightIdea(QImage& img) {
    img.fill(platform::toQRgb(vbWhite));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(platform::toQColor(vbBlack), 2));
    p.setBrush(platform::toQColor(kLemonYellow));
    p.drawEllipse(QRect(50, 4, 26, 28)); // bulb
    p.setBrush(platform::toQColor(kGrey160));
    p.drawRect(QRect(56, 32, 14, 8)); // its base
    p.setPen(QPen(platform::toQColor(kOrange), 2));
    for (QLine ray : {QLine(40, 10, 46, 13), QLine(86, 10, 80, 13), QLine(63, 0, 63, 2)})
        p.drawLine(ray);
    p.setPen(QPen(platform::toQColor(vbBlack), 2));
    p.setBrush(platform::toQColor(kPeach));
    p.drawEllipse(QRect(44, 44, 38, 38)); // head
    p.setBrush(platform::toQColor(vbBlack));
    p.drawEllipse(QPoint(56, 58), 2, 2);
    p.drawEllipse(QPoint(70, 58), 2, 2);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(53, 60, 20, 14), 200 * 16, 140 * 16); // smile
    p.drawLine(63, 82, 63, 106);                          // body
    p.drawLine(63, 90, 44, 80);                           // arms raised
    p.drawLine(63, 90, 82, 80);
    p.drawLine(63, 106, 50, 122); // legs
    p.drawLine(63, 106, 76, 122);
}

bool drawDescribed(QImage& img, int index) {
    switch (index) {
    case 2:
        drawStarFrame(img);
        return true;
    case 4:
        drawStepsChart(img, 11, 9, 22, 16);
        return true;
    case 5:
        drawBrightIdea(img);
        return true;
    case 7:
        drawDoThisFirst(img);
        return true;
    case 9:
        drawArrowChart(img);
        return true;
    case 10:
        drawStepsChart(img, 15, 12, 32, 24);
        return true;
    case 15:
        drawPropertyList(img);
        return true;
    case 16:
        drawFractionChart(img, "Multiplication of Fractions", "{a|b} * {c|d} = {a * c|b * d}");
        return true;
    case 17:
        drawFractionChart(img, "Division of Fractions", "{a|b} % {c|d} = {a|b} * {d|c} = {a * d|b * c}");
        return true;
    }
    for (const RuleCard& card : kRuleCards) {
        if (card.index == index) {
            drawRuleCard(img, card);
            return true;
        }
    }
    return false;
}

platform::FontSpec chartFont(double size) {
    return {"Courier New", size, true};
}

// Pictures that no lesson shows: a framed plate with its number, for the image viewer.
void drawPlate(QImage& img, int index) {
    img.fill(platform::toQRgb(kMistBlue));
    QPainter p(&img);
    p.setPen(QPen(platform::toQColor(kForestGreen), 1));
    p.setBrush(platform::toQColor(kButterYellow));
    p.drawEllipse(QRect(img.width() / 6, img.height() / 6, img.width() * 2 / 3, img.height() * 2 / 3));
    p.end();
    const std::string label = std::to_string(index);
    const platform::FontSpec f = chartFont(img.height() >= 40 ? 12 : 7);
    platform::drawText(img, (img.width() - platform::textWidthPx(label, f)) / 2,
                       (img.height() - platform::textHeightPx(f)) / 2, label, f, kForestGreen);
}

// ---- Glyph sheet ----

constexpr int kSheetLeft = 20;
constexpr int kBandTops[3] = {200, 285, 370};

struct Band {
    platform::Color back, ink;
};
constexpr Band kBands[3] = {{vbBlue, vbWhite}, {vbWhite, vbBlack}, {kLightCyan, vbBlack}};

// Characters the sheet shows as a letter of the lesson font (Unicode), by code.
struct SheetLetter {
    int code;
    char16_t letter;
};
constexpr SheetLetter kLetters[] = {{127, u'\u0394'}, {129, u'\u03B8'}, {131, u'\u2265'}, {132, u'\u2264'},
                                    {134, u'\u00F7'}, {141, u'\u00D7'}, {191, u'\u00B1'}, {218, u'\u221E'},
                                    {221, u'\u2260'}, {226, u'\u2248'}, {230, u'\u03B1'}, {231, u'\u03B2'},
                                    {248, u'\u00B7'}, {249, u'\u03C0'}};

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
    const int row = (code - 127) / 43, cell = (code - 127) % 43;
    const int x = kSheetLeft + 16 * cell, y = kBandTops[band] + 25 * row;
    // Pi is taken one pixel lower than its row, so its glyph is drawn there.
    const int dy = code == 249 ? 1 : 0;
    const Band& b = kBands[band];
    if (code == 135 || code == 136) {
        drawArrow(img, x, y + dy, b.ink, code == 135);
        return;
    }
    for (const SheetLetter& l : kLetters)
        if (l.code == code) drawLetter(img, x, y + dy, b.ink, l.letter);
}

} // namespace

int glyphBandTop(int band) {
    return kBandTops[band - 1];
}

QImage glyphSheet() {
    QImage img(921, 455, QImage::Format_RGB32);
    img.fill(platform::toQRgb(vbWhite));
    const platform::FontSpec caption{"Arial", 12, true};
    platform::drawText(img, 20, 20, "Special characters of the lesson text, codes 127 to 255", caption, 0);
    static const char* kBandNames[3] = {"Lesson panel", "Wiper box", "Answer boxes"};
    for (int band = 0; band < 3; ++band) {
        platform::drawText(img, 720, kBandTops[band] + 25, kBandNames[band], caption, 0);
        // The band's ground reaches a row below its last row of cells, all along it: the copy of
        // pi, taken a pixel lower than its row, stays whole, and no part of the band juts out.
        QPainter(&img).fillRect(QRect(kSheetLeft, kBandTops[band], 43 * 16, 3 * 25 + 1),
                                platform::toQColor(kBands[band].back));
        for (int code = 255; code >= 127; --code)
            drawGlyphCell(img, band, code);
    }
    return img;
}

QImage galleryPicture(int index) {
    if (index == 19) return glyphSheet();
    const Size s = kSizes.at(size_t(index));
    if (s.w == 0) return {};
    QImage img(s.w, s.h, QImage::Format_RGB32);
    if (!drawDescribed(img, index)) drawPlate(img, index);
    return img;
}

QImage hintPicture() {
    QImage img(120, 60, QImage::Format_RGB32);
    img.fill(platform::toQColor(vbWhite));
    QPainter p(&img);
    const auto drawCentred = [&p](const QRect& r, const char* text, const QFont& f, const QColor& c) {
        p.setFont(f);
        p.setPen(c);
        p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, text);
    };
    drawCentred(QRect(0, 2, 120, 24), "Hint #1", platform::mapFont("Arial", 11, true),
                platform::toQColor(vbRed));
    drawCentred(QRect(0, 28, 120, 28), "x + y = z", platform::mapFont("Times New Roman", 14, true),
                platform::toQColor(vbBlue));
    return img;
}

} // namespace art
