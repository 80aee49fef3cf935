#include "engine/text/glyphs.h"

#include "engine/surfaces.h"
#include "engine/text/panel.h"
#include "engine/text/storedpictures.h"
#include "platform/gdi.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

namespace {

constexpr std::array<unsigned char, 70> kSpecialCodes = {
    127, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 141, 143, 144, 145, 146, 147, 148,
    149, 150, 151, 152, 153, 154, 155, 156, 157, 161, 162, 163, 164, 165, 166, 167, 168, 169,
    170, 171, 172, 173, 174, 176, 177, 179, 180, 191, 192, 212, 213, 214, 215, 216, 217, 218,
    219, 220, 221, 223, 224, 225, 226, 230, 231, 247, 248, 249, 251, 252, 253, 255};

// The cells of the glyph writers are 16 x 25 pixels; the background band starts this far
// below the text top, where the lesson font's ink begins.
constexpr int kBandOffset = 4;
constexpr int16_t kPanelTarget = 1;

// One drawing step of a special character, in pixels from the cell's left edge and text top.
enum class Op { Pen, Line, On, Box, Fill, Point, Circle, Text, Small, Symbol, Sheet, Size, RestoreSize };
struct Step {
    Op op;
    int a = 0, b = 0, c = 0, d = 0;
    const char* text = "";
};

Step pen(int w) {
    return {Op::Pen, w};
}
Step line(int x1, int y1, int x2, int y2) {
    return {Op::Line, x1, y1, x2, y2};
}
Step on(int x, int y) {
    return {Op::On, x, y};
}
Step text(int dx, int dy, const char* s) {
    return {Op::Text, dx, dy, 0, 0, s};
}
// Text in a smaller size of the surface's font, after which the font is as it was.
Step small(int size, int dx, int dy, const char* s) {
    return {Op::Small, size, dx, dy, 0, s};
}
// A raised character: the size the word wrap raises exponents in, two rows lower than the
// exponent printer puts it, whose tallest characters at that size reach two rows above the cell.
constexpr int kRaisedSize = 14;
constexpr int kRaisedDrop = 2;
Step raised(int dx, const char* s) {
    return small(kRaisedSize, dx, kRaisedDrop, s);
}
Step fill(int x1, int y1, int x2, int y2) {
    return {Op::Fill, x1, y1, x2, y2};
}
// A character of the Symbol font at a size, after which the lesson font and white come back.
Step symbol(int code, int size, int dx, int dy) {
    return {Op::Symbol, code, size, dx, dy};
}

std::vector<Step> overlined(const char* letter) {
    return {text(0, 0, letter), pen(3), line(0, 3, 15, 3), pen(1)};
}

// A picture of pixels, one string per row from the row top down ('#' ink): each stretch of ink
// in a row is a filled box, so the glyph neither reads nor changes the pen width.
std::vector<Step> pixels(int top, std::initializer_list<const char*> rows) {
    std::vector<Step> steps;
    int y = top;
    for (const char* row : rows) {
        for (int x = 0; row[x] != 0; ++x) {
            if (row[x] != '#') continue;
            int end = x;
            while (row[end + 1] == '#')
                ++end;
            steps.push_back(fill(x, y, end, y));
            x = end;
        }
        ++y;
    }
    return steps;
}

// An arrow along a diagonal, pointing sideways by sx and up or down by sy (each +1 or -1) to its
// tip: a head whose two legs of 7 pixels run along the tip's row and column, and a shaft two
// pixels wide from the middle of the head's base away from the tip.
std::vector<Step> diagonalArrow(int tipX, int tipY, int sx, int sy) {
    constexpr int kLeg = 6, kShaft = 6;
    std::vector<Step> steps;
    for (int k = 0; k <= kLeg; ++k) {
        const int x1 = tipX - sx * (kLeg - k), y = tipY - sy * k;
        steps.push_back(fill(std::min(x1, tipX), y, std::max(x1, tipX), y));
    }
    const int baseX = tipX - sx * kLeg / 2, baseY = tipY - sy * kLeg / 2;
    for (int j = 1; j <= kShaft; ++j) {
        const int x = baseX - sx * j, y = baseY - sy * j;
        steps.push_back(fill(std::min(x, x + sx), y, std::max(x, x + sx), y));
    }
    return steps;
}

// The ray drawing's lines run at x 5 of their arrow's cell, so the vertical arrows stand on it.
std::vector<Step> upArrow() {
    std::vector<Step> steps;
    for (int k = 0; k <= 5; ++k)
        steps.push_back(fill(5 - k, 7 + k, 6 + k, 7 + k));
    steps.push_back(fill(5, 13, 6, 24));
    return steps;
}
std::vector<Step> downArrow() {
    std::vector<Step> steps{fill(5, 6, 6, 18)};
    for (int k = 0; k <= 5; ++k)
        steps.push_back(fill(5 - k, 24 - k, 6 + k, 24 - k));
    return steps;
}

std::vector<Step> stepsOf(unsigned char code) {
    static const char kMiddleDot[] = {char(183), 0};
    static const char* const kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    if (code >= glyph::RaisedZero && code <= glyph::RaisedNine)
        return {raised(0, kDigits[code - glyph::RaisedZero])};
    switch (code) {
    case glyph::Delta:
        return {pen(2), line(2, 22, 8, 7), on(14, 22), on(2, 22), pen(1)};
    case glyph::Theta:
        return {text(0, 0, "0"), pen(3), line(4, 14, 12, 14), pen(1)};
    case glyph::RaisedMinus:
    case glyph::RaisedMinus2:
        return {line(5, 10, 13, 10), line(5, 11, 13, 11)};
    case glyph::GreaterOrEqual:
        return {pen(3), line(1, 5, 13, 11), line(1, 17, 13, 11), line(1, 21, 13, 21), pen(1)};
    case glyph::LessOrEqual:
        return {pen(3), line(1, 11, 13, 5), line(1, 11, 13, 17), line(1, 21, 13, 21), pen(1)};
    case glyph::SquareRoot:
        return {pen(3), line(1, 10, 4, 8), on(9, 22), on(15, 0), pen(1)};
    case glyph::Division:
        return {line(2, 14, 14, 14), line(2, 15, 14, 15), line(2, 16, 14, 16),
                line(7, 8, 10, 8),   line(7, 9, 10, 9),   line(7, 10, 10, 10),
                line(7, 21, 10, 21), line(7, 22, 10, 22), line(7, 23, 10, 23)};
    case glyph::RightArrow:
        return {symbol(174, 16, 0, 0)};
    case glyph::DownArrow:
        return downArrow();
    case glyph::UpArrow:
        return upArrow();
    case glyph::RaisedM:
        return {raised(0, "m")};
    case glyph::RaisedN:
        return {raised(0, "n")};
    case glyph::RaisedP:
        return {raised(3, "p")};
    case glyph::RaisedDot:
        return {small(kRaisedSize, 1, kRaisedDrop - 3, ".")}; // as the exponent printer lifts its dot
    case glyph::RaisedOpenParen:
        return {raised(0, "(")};
    case glyph::RaisedCloseParen:
        return {raised(0, ")")};
    case glyph::RaisedX:
        return {raised(0, "x")};
    case glyph::Circle:
        return {pen(2), {Op::Circle, 8, 15, 6}, pen(1)};
    case glyph::OneHalf:
        return {small(10, 0, 2, "1"), pen(2), line(12, 5, 3, 23), pen(1), small(10, 8, 12, "2")};
    // Each head stands where the ray drawing's line ends in its cell, (6, 7), (5, 7), (7, 7) and
    // (8, 11), so that the line runs into the head's shaft.
    case glyph::UpRightArrow:
        return diagonalArrow(10, 4, 1, -1);
    case glyph::UpLeftArrow:
        return diagonalArrow(2, 4, -1, -1);
    case glyph::DownLeftArrow:
        return diagonalArrow(1, 13, -1, 1);
    case glyph::DownRightArrow:
        return diagonalArrow(13, 16, 1, 1);
    case glyph::Apostrophe:
        return {text(0, 0, "'")};
    // Printed in one column on two lines, the arch at the foot of its cell and the cup at the head
    // of the cell below close into one loop.
    // clang-format off
    case glyph::TopLoop:
        return pixels(18, {".....######.....",
                           "...##########...",
                           "..####....####..",
                           "..###......###..",
                           "..##........##..",
                           "..##........##..",
                           "..##........##..",
                           "..##........##..",
                           "..##........##..",
                           "..##........##..",
                           "..##........##.."});
    case glyph::BottomLoop:
        return pixels(4, {"..##........##..",
                          "..##........##..",
                          "..##........##..",
                          "..##........##..",
                          "..##........##..",
                          "..##........##..",
                          "..##........##..",
                          "..###......###..",
                          "..####....####..",
                          "...##########...",
                          ".....######....."});
    // clang-format on
    case glyph::Underline:
        return {fill(0, 25, 15, 26)};
    case glyph::FractionBar:
        return {fill(0, 15, 15, 16)};
    case glyph::Times:
        return {pen(3), line(3, 11, 12, 19), line(3, 19, 12, 11), pen(1)};
    case glyph::RaisedPlus:
        return {line(5, 10, 13, 10), line(5, 11, 13, 11), line(8, 6, 8, 15), line(9, 6, 9, 15)};
    case glyph::CircleDot:
        return {pen(2), {Op::Point, 8, 15}, {Op::Circle, 8, 15, 6}, pen(1)};
    case glyph::ABar:
        return overlined("a");
    case glyph::BBar:
        return overlined("b");
    case glyph::CBar:
        return overlined("c");
    case glyph::DBar:
        return overlined("d");
    case glyph::EBar:
        return overlined("e");
    case glyph::OBar:
        return overlined("o");
    case glyph::Congruent:
        return {text(0, -6, "~"), pen(2), line(1, 16, 13, 16), line(1, 20, 13, 20), pen(1)};
    case glyph::Parallel:
        return {pen(3), line(5, 4, 5, 24), line(10, 4, 10, 24), pen(1)};
    case glyph::Perpendicular:
        return {pen(3), line(7, 7, 7, 21), line(1, 21, 13, 21), pen(1)};
    case glyph::Parallelogram:
        return {pen(2), line(7, 8, 14, 8), on(9, 22),          on(2, 22), on(7, 8),
                pen(1), line(6, 7, 14, 7), line(2, 22, 11, 22)};
    case glyph::Square:
        return {pen(2), {Op::Box, 4, 8, 12, 22}, pen(1)};
    case glyph::Trapezoid:
        return {pen(2), line(5, 11, 11, 11), on(14, 22), on(2, 22), on(5, 11), pen(1), line(5, 10, 11, 10)};
    case glyph::PBar:
        return overlined("p");
    case glyph::Similar:
        return {text(0, 0, "~")};
    case glyph::PlusMinus:
        return {pen(3), line(1, 12, 13, 12), line(7, 5, 7, 21), line(1, 21, 13, 21), pen(1)};
    case glyph::Degree:
        return {{Op::Size, 14}, text(2, -3, "o"), {Op::RestoreSize}};
    case glyph::Angle:
        return {pen(3), line(1, 21, 12, 5), line(1, 21, 12, 21), pen(1)};
    case glyph::Infinity:
        return {symbol(165, 18, 0, -2)};
    case glyph::VerticalBar:
        return {line(7, 5, 7, 26), line(8, 5, 8, 26), line(9, 5, 9, 26)};
    case glyph::NotEqual:
        return {pen(3), line(11, 5, 3, 22), line(1, 11, 13, 11), line(1, 16, 13, 16), pen(1)};
    case glyph::LeftArrow:
    case glyph::Approximately:
    case glyph::Alpha:
    case glyph::Beta:
        return {{Op::Sheet}};
    case glyph::Dot:
        return {text(0, 2, kMiddleDot)};
    case glyph::Pi:
        return {symbol(112, 18, 0, -1)};
    case glyph::FilledBox:
        return {{Op::Fill, 4, 12, 11, 19}};
    case glyph::BlankCell:
        return {text(0, 0, " ")};
    }
    return {};
}

platform::PictureBox& panel() {
    return surfaces().pnlLesson;
}

void drawStep(const GlyphTarget& target, const Step& st, unsigned char code, int x, int y) {
    auto& p = *target.box;
    switch (st.op) {
    case Op::Pen:
        p.setDrawWidth(st.a);
        break;
    case Op::Line:
        p.Line(x + st.a, y + st.b, x + st.c, y + st.d);
        break;
    case Op::On:
        p.LineTo(x + st.a, y + st.b);
        break;
    case Op::Box:
        p.Line(x + st.a, y + st.b, x + st.c, y + st.d, platform::LineKind::Box);
        break;
    case Op::Fill:
        p.Line(x + st.a, y + st.b, x + st.c, y + st.d, platform::LineKind::FilledBox);
        break;
    case Op::Point:
        p.PSet(x + st.a, y + st.b);
        break;
    case Op::Circle:
        p.Circle(x + st.a, y + st.b, st.c);
        break;
    case Op::Text:
        CellTextOut(p, y, x + st.a, y + st.b, st.text);
        break;
    case Op::Small: {
        const platform::FontSpec font = p.Font();
        p.setFontSize(st.a);
        {
            // Kept inside its own cell, whatever the smaller font reaches.
            auto dc = p.hDC();
            platform::gdi::IntersectClipRect(dc, x, y + kBandOffset, x + gCellWidth,
                                             y + kBandOffset + gCellHeight);
            platform::gdi::TextOutA(dc, x + st.b, y + st.c, st.text, int(std::strlen(st.text)));
        }
        p.setFont(font);
        break;
    }
    case Op::Symbol:
        p.setCurrentX(x + st.c);
        p.setCurrentY(y + st.d);
        p.setFontName("Symbol");
        p.setFontSize(st.b);
        p.setFontBold(true);
        p.Print(std::string(1, char(st.a)), false);
        target.afterSymbol();
        break;
    case Op::Sheet:
        target.sheet(code, x, y);
        break;
    case Op::Size:
        target.setSize(int16_t(st.a));
        break;
    case Op::RestoreSize:
        target.restoreSize();
        break;
    }
}

void eraseBand(size_t cells) {
    EraseCellBand(panel(), gCurX, gCurY + kBandOffset, gCurX + int(cells) * gCellWidth, platform::vbBlue);
}

// Built per call: the lesson window, and with it the panel, may have been loaded afresh.
GlyphTarget panelGlyphs() {
    return {
        &panel(),
        [](unsigned char code, int x, int y) { DrawSpecialChar(code, int16_t(x), int16_t(y), kPanelTarget); },
        [] { RestoreMivraFont(); },
        [](int16_t size) { SetFontSize(size); },
        [] { RestoreFontSize(); },
        nullptr};
}

} // namespace

void CellTextOut(platform::PictureBox& box, int lineY, int x, int y, const std::string& text) {
    auto dc = box.hDC();
    // The lesson font is taller than a cell: its ascenders ink the row above the band, which the
    // erases and slides of this line take care of (TallTopsAbove); nothing reaches further.
    if (platform::textHeightPx(box.Font()) > gCellHeight)
        platform::gdi::IntersectClipRect(dc, 0, lineY + kBandOffset - 1, box.pixelWidth(),
                                         lineY + kBandOffset + gCellHeight);
    platform::gdi::TextOutA(dc, x, y, text, int(text.size()));
}

std::vector<TallTop> TallTopsAbove(const platform::PictureBox& box, int bandTop, int x0, int x1,
                                   platform::Color ground) {
    const QImage& img = box.image();
    const QRgb back = platform::toQRgb(ground);
    std::vector<TallTop> tops;
    const int row = bandTop - 1;
    if (row < 1 || bandTop >= img.height()) return tops;
    const int left = std::max(0, x0), right = std::min(x1, img.width());
    // A stretch of one colour that does not go on from the row above is a top when any of it goes
    // on down into the band (a bracket's top bar stands on its stem at one end only).
    for (int x = left; x < right;) {
        const QRgb ink = img.pixel(x, row);
        if (ink == back) {
            ++x;
            continue;
        }
        int end = x;
        bool intoBand = false;
        while (end < right && img.pixel(end, row) == ink && img.pixel(end, row - 1) != ink) {
            intoBand = intoBand || img.pixel(end, bandTop) == ink;
            ++end;
        }
        for (int k = x; intoBand && k < end; ++k)
            tops.push_back({k, row, ink});
        x = std::max(end, x + 1);
    }
    return tops;
}

void LiftTallTops(platform::PictureBox& box, const std::vector<TallTop>& tops) {
    QImage& img = box.image();
    for (const TallTop& t : tops)
        img.setPixel(t.x, t.y, img.pixel(t.x, t.y - 1));
}

void PutTallTops(platform::PictureBox& box, const std::vector<TallTop>& tops, int dx, int dy,
                 const QRect& keepOut) {
    QImage& img = box.image();
    for (const TallTop& t : tops) {
        const QPoint at(t.x + dx, t.y + dy);
        if (img.rect().contains(at) && !keepOut.contains(at)) img.setPixel(at, t.rgb);
    }
}

void EraseCellBand(platform::PictureBox& box, int left, int top, int right, platform::Color colour,
                   int rows) {
    const int bottom = top + rows * gCellHeight;
    const auto own = TallTopsAbove(box, top, left, right, colour);
    const auto below = TallTopsAbove(box, bottom, left, right, colour);
    LiftTallTops(box, own);
    {
        auto brush = platform::gdi::CreateSolidBrush(colour);
        auto dc = box.hDC();
        platform::gdi::FillRect(dc, {left, top, right, bottom}, brush);
    }
    PutTallTops(box, below, 0, 0);
}

void DrawSpecialGlyph(const GlyphTarget& target, unsigned char code, int x, int y) {
    if (target.drawOwn && target.drawOwn(code, x, y)) return;
    for (const Step& st : stepsOf(code))
        drawStep(target, st, code, x, y);
}

bool isSpecialChar(unsigned char code) {
    for (unsigned char c : kSpecialCodes)
        if (c == code) return true;
    return false;
}

std::vector<GlyphRun> SplitGlyphRuns(const std::string& text) {
    std::vector<GlyphRun> runs;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto code = static_cast<unsigned char>(text[i]);
        if (isSpecialChar(code))
            runs.push_back({i, 1, code});
        else if (runs.empty() || runs.back().code != 0)
            runs.push_back({i, 1, 0});
        else
            ++runs.back().length;
    }
    if (runs.empty()) runs.push_back({0, 0, 0});
    return runs;
}

void isTextOut(const std::string& text) {
    if (gDontEraseBackground != 1) eraseBand(text.size());
    int x = gCurX;
    const int y = gCurY;
    const GlyphTarget glyphs = panelGlyphs();
    // The line's cells with a cell's margin around them: all a run of this line can change.
    const QRect line(x - gCellWidth, y - gCellHeight, (int(text.size()) + 2) * gCellWidth, 3 * gCellHeight);
    for (const GlyphRun& run : SplitGlyphRuns(text)) {
        if (run.code == 0) {
            CellTextOut(panel(), y, x, y, text.substr(run.first, run.length));
            x += int(run.length) * gCellWidth;
        } else {
            DrawSpecialGlyph(glyphs, run.code, x, y);
            x += gCellWidth;
        }
        panel().Refresh(line);
    }
}
