#include "engine/text/commentboxtext.h"

#include "engine/surfaces.h"
#include "engine/text/commentbox.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/raster.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/stop.h"
#include "platform/surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace printfield;

namespace {

constexpr int kTopOffset = 2;
// Room left around the text when a box is fitted to it.
constexpr double kFitRightPx = 9;
constexpr double kFitBelowPx = 11;

// The special characters a print target draws, as line segments from its cell's top-left
// corner, one drawing per font size; every other code is left to the font (whose character at
// the division sign's code is a dagger, so the division sign is drawn too).
struct Segment {
    int x1, y1, x2, y2;
};
struct DrawnGlyph {
    unsigned char code;
    int16_t size;
    std::vector<Segment> lines;
};
constexpr int kCrossPenWidth = 2;
const std::vector<DrawnGlyph> kDrawnGlyphs = {
    {glyph::RaisedMinus, 10, {{2, 5, 7, 5}, {2, 6, 7, 6}}},
    {glyph::RaisedMinus, 12, {{3, 7, 8, 7}, {3, 8, 8, 8}}},
    {glyph::RaisedMinus, 15, {{4, 8, 10, 8}, {4, 9, 10, 9}}},
    {glyph::Times, 10, {{1, 6, 5, 10}, {1, 10, 5, 6}}},
    {glyph::Times, 12, {{2, 7, 7, 12}, {2, 12, 7, 7}}},
    {glyph::Times, 15, {{2, 8, 8, 14}, {2, 14, 8, 8}}},
    {glyph::Dot, 10, {{3, 7, 5, 7}, {3, 8, 5, 8}}},
    {glyph::Dot, 12, {{3, 9, 6, 9}, {3, 10, 6, 10}, {3, 11, 6, 11}}},
    {glyph::Dot, 15, {{4, 11, 7, 11}, {4, 12, 7, 12}, {4, 13, 7, 13}}},
    {glyph::Division, 10, {{1, 8, 6, 8}, {3, 5, 4, 5}, {3, 11, 4, 11}}},
    {glyph::Division, 12, {{1, 9, 8, 9}, {1, 10, 8, 10}, {4, 6, 5, 6}, {4, 13, 5, 13}}},
    {glyph::Division,
     15,
     {{1, 11, 9, 11}, {1, 12, 9, 12}, {4, 7, 5, 7}, {4, 8, 5, 8}, {4, 15, 5, 15}, {4, 16, 5, 16}}},
    {glyph::Pi, 10, {{0, 5, 9, 5}, {0, 6, 9, 6}, {2, 6, 2, 12}, {3, 6, 3, 12}, {5, 6, 5, 12}, {6, 6, 6, 12}}},
    {glyph::Pi, 12, {{0, 6, 9, 6}, {0, 7, 9, 7}, {2, 6, 2, 14}, {3, 6, 3, 14}, {5, 6, 5, 14}, {6, 6, 6, 14}}},
    {glyph::Pi,
     15,
     {{0, 7, 12, 7},
      {0, 8, 12, 8},
      {2, 8, 2, 17},
      {3, 8, 3, 17},
      {8, 8, 8, 17},
      {9, 8, 9, 17},
      {1, 16, 5, 16},
      {1, 17, 5, 17},
      {7, 16, 11, 16},
      {7, 17, 11, 17}}},
};

bool isDrawnCode(unsigned char code) {
    return code == glyph::RaisedMinus || code == glyph::Times || code == glyph::Dot || code == glyph::Pi ||
           code == glyph::Division;
}

// Exponent sizes and how far each moves a character, in rows and columns of the target.
struct ExponentShift {
    int16_t size;
    double rows, cols;
};
constexpr std::array<ExponentShift, 4> kExponentShifts = {
    {{8, -0.05, 0.15}, {10, -0.1, 0.1}, {12, -0.3, 0}, {14, -0.4, 0}}};

// The box font has no raised digits at codes 143..152, so the word wrap prints each run of them
// as one exponent span of the ordinary digits: "a" + code 145 shows a with a raised 2.
constexpr unsigned char kRaisedZero = 143;
constexpr unsigned char kRaisedNine = 152;

std::string raisedDigitsAsExponents(const std::string& s) {
    std::string out;
    bool open = false;
    for (char ch : s) {
        const auto code = static_cast<unsigned char>(ch);
        const bool raised = code >= kRaisedZero && code <= kRaisedNine;
        if (raised != open) {
            out += '^';
            open = raised;
        }
        out += raised ? char('0' + (code - kRaisedZero)) : ch;
    }
    if (open) out += '^';
    return out;
}

double& field(int16_t index, int16_t f) {
    return gpicCommentBoxPrintInfo(index, f);
}

// A row that was never prepared has no grid to print on.
void requirePrepared(int16_t index) {
    if (field(index, kCharWidth) == 0)
        platform::failWithMessage("Print target " + std::to_string(index) +
                                  " was used before it was prepared");
}

double cursorColumn(int16_t index) {
    return (field(index, kCursorX) - field(index, kLeftMargin)) / field(index, kCharWidth) + 1;
}

// The lesson panel counts its first line as row 2.
double cursorRow(int16_t index) {
    return (field(index, kCursorY) - kTopOffset) / field(index, kLineHeight) + 1 + (index == 0 ? 1 : 0);
}

double rightLimit(int16_t index) {
    return gNarrowOn == 1 ? gNarrowCol : field(index, kRightLimit);
}

void newLine(int16_t index) {
    field(index, kCursorX) = field(index, kLeftMargin);
    field(index, kCursorY) += field(index, kLineHeight);
}

void wrapNewLine(int16_t index) {
    field(index, kCursorX) =
        field(index, kLeftMargin) + field(index, kCharWidth) * (gIndentCol - 1.0) * gIndentOn;
    field(index, kCursorY) += field(index, kLineHeight);
}

// Ordinary text stays in one run between the drawn codes, whatever special codes it holds.
std::vector<GlyphRun> splitDrawnRuns(const std::string& s) {
    std::vector<GlyphRun> runs;
    for (const GlyphRun& r : SplitGlyphRuns(s)) {
        const bool drawn = isDrawnCode(r.code);
        if (!drawn && !runs.empty() && runs.back().code == 0)
            runs.back().length += r.length;
        else
            runs.push_back({r.first, r.length, drawn ? r.code : static_cast<unsigned char>(0)});
    }
    return runs;
}

void drawGlyph(platform::PictureBox& p, unsigned char code, int16_t size, int x, int y) {
    const auto found = std::find_if(kDrawnGlyphs.begin(), kDrawnGlyphs.end(),
                                    [&](const DrawnGlyph& g) { return g.code == code && g.size == size; });
    if (found == kDrawnGlyphs.end()) platform::stopProgram();
    if (code == glyph::Times) p.setDrawWidth(kCrossPenWidth);
    for (const Segment& l : found->lines)
        p.Line(x + l.x1, y + l.y1, x + l.x2, y + l.y2);
    if (code == glyph::Times) p.setDrawWidth(1);
}

// Fields 9 and 10 only grow: the right edge of the widest text (a final blank not counted) and
// the bottom of the lowest line.
void recordExtent(int16_t index, const std::string& s) {
    const size_t n = s.size() - (!s.empty() && s.back() == ' ' ? 1 : 0);
    const double right =
        platform::roundHalfEven(field(index, kCursorX) + double(n) * field(index, kCharWidth));
    const double bottom = platform::roundHalfEven(field(index, kCursorY) + field(index, kLineHeight));
    field(index, kWidestRight) = std::max(field(index, kWidestRight), right);
    field(index, kLowestBottom) = std::max(field(index, kLowestBottom), bottom);
}

bool nextPieceJoined() {
    return !gWrapLookAhead.empty() && gWrapLookAhead[0] != ' ';
}

// A piece glued to the next one gets one column less, on top of the core's own rule for a
// joined piece, so that the two never meet at the right edge.
WrapTarget commentWrapTarget(int16_t index) {
    WrapTarget t;
    t.column = [index] { return cursorColumn(index); };
    t.newLine = [index] { wrapNewLine(index); };
    t.printPiece = [index](const std::string& piece) {
        if (piece.find('^') == std::string::npos)
            picCommentBoxisPrints(index, piece);
        else
            picCommentBoxisPrintExponentExpression(index, piece, int16_t(field(index, kExponentSize)));
    };
    t.setColor = [index](platform::Color c) { PrintTargetSurface(index).setForeColor(c); };
    t.remembered = platform::Color(field(index, kTextColor));
    t.rightLimit = rightLimit(index) - (gWrapSegmentLevel == 1 && nextPieceJoined() ? 1 : 0);
    t.lineStartColumn = gIndentOn == 1 ? gIndentCol : 1;
    t.joinFlagsOnly = true;
    return t;
}

class SegmentLevelScope {
  public:
    SegmentLevelScope() { gWrapSegmentLevel = 1; }
    ~SegmentLevelScope() {
        gWrapSegmentLevel = 0;
        gWrapLookAhead.clear();
    }
    SegmentLevelScope(const SegmentLevelScope&) = delete;
    SegmentLevelScope& operator=(const SegmentLevelScope&) = delete;
};

// The outer level: the core's paragraph walk, except that the right limit is decided per
// colour segment by whether the next segment is glued on.
void wrapParagraph(int16_t index, const std::string& s) {
    const auto remembered = platform::Color(field(index, kTextColor));
    const std::vector<ColorSegment> segments = CutColorSegments(s, remembered);
    const bool endsLine = gNoNewLine == 0;
    {
        SegmentLevelScope level;
        NoNewLineScope noNewLine;
        for (size_t i = 0; i < segments.size(); ++i) {
            std::string rest;
            for (size_t j = i + 1; j < segments.size() && rest.empty(); ++j)
                rest = segments[j].text.substr(0, 1);
            gWrapLookAhead = rest;
            const WrapTarget target = commentWrapTarget(index);
            target.setColor(segments[i].color);
            WrapSegment(target, segments[i].text);
        }
    }
    if (endsLine) wrapNewLine(index);
    PrintTargetSurface(index).setForeColor(remembered);
}

// The first and last pixel rows, below the top of the text, that a minus sign inks in a font:
// printed once on a scratch surface, so the rows follow whatever face stands in for the font.
struct InkRows {
    int first, last;
};

InkRows minusRows(const platform::FontSpec& font) {
    const int side = 4 * int(std::ceil(font.size));
    platform::Surface scratch(side, side);
    scratch.setBackColor(platform::vbWhite);
    scratch.setForeColor(platform::vbBlack);
    scratch.setFont(font);
    {
        auto dc = scratch.hDC();
        platform::gdi::TextOutA(dc, 0, 0, "-", 1);
    }
    InkRows rows{side, -1};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (platform::raster::pixel(scratch.image(), x, y) != platform::vbWhite) {
                rows.first = std::min(rows.first, y);
                rows.last = y;
                break;
            }
    return rows;
}

} // namespace

void picCommentBoxisTextOut(int16_t index, const std::string& s) {
    requirePrepared(index);
    auto& p = PrintTargetSurface(index);
    int x = PixelRound(field(index, kCursorX));
    const int y = PixelRound(field(index, kCursorY));
    const int cw = PixelRound(field(index, kCharWidth));
    const auto size = PixelRound(field(index, kFontSize));
    for (const GlyphRun& run : splitDrawnRuns(s)) {
        if (run.code == 0) {
            std::string text = s.substr(run.first, run.length);
            std::replace(text.begin(), text.end(), char(glyph::BlankCell), ' ');
            auto dc = p.hDC();
            platform::gdi::TextOutA(dc, x, y, text, int(text.size()));
            x += cw * int(run.length);
        } else {
            drawGlyph(p, run.code, size, x, y);
            x += cw;
        }
        p.Refresh();
    }
    recordExtent(index, s);
}

void picCommentBoxisPrint(int16_t index) {
    requirePrepared(index);
    newLine(index);
}

void picCommentBoxisPrint(int16_t index, const std::string& s) {
    requirePrepared(index);
    if (s.find('\r') != std::string::npos) {
        size_t start = 0;
        for (size_t cr = s.find('\r'); cr != std::string::npos; cr = s.find('\r', start)) {
            picCommentBoxisPrint(index, s.substr(start, cr - start));
            start = cr + 1;
        }
        picCommentBoxisPrint(index, s.substr(start));
        return;
    }
    const double right = rightLimit(index);
    double col = cursorColumn(index);
    std::string rest = s;
    while (double(rest.size()) > right - col + 1) {
        // A fresh line always takes a character, so a box narrower than one never hangs.
        const double room = std::max(col == 1 ? 1.0 : 0.0, platform::roundHalfEven(right - col + 1));
        const size_t n = size_t(room);
        picCommentBoxisTextOut(index, rest.substr(0, n));
        rest.erase(0, n);
        newLine(index);
        col = 1;
    }
    picCommentBoxisTextOut(index, rest);
    if (gNoNewLine != 0)
        field(index, kCursorX) += field(index, kCharWidth) * double(rest.size());
    else
        newLine(index);
}

void picCommentBoxisPrints(int16_t index, const std::string& s) {
    NoNewLineScope scope;
    picCommentBoxisPrint(index, s);
}

void picCommentBoxisPrintExponent1(int16_t index, const std::string& s, int16_t size) {
    const auto shift = std::find_if(kExponentShifts.begin(), kExponentShifts.end(),
                                    [size](const ExponentShift& e) { return e.size == size; });
    if (shift == kExponentShifts.end()) platform::stopProgram();
    if (s.empty()) return;
    requirePrepared(index);
    const double row0 = cursorRow(index), col0 = cursorColumn(index);
    for (size_t k = 0; k < s.size(); ++k) {
        const double row = cursorRow(index), col = cursorColumn(index);
        picCommentBoxSetFontSize(index, size);
        picCommentBoxLocate(index, row + shift->rows, col + shift->cols);
        picCommentBoxisPrints(index, s.substr(k, 1));
        picCommentBoxRestoreFontSize(index);
        picCommentBoxLocate(index, row0, col0 + double(k + 1));
    }
}

void picCommentBoxisPrintExponentExpression(int16_t index, const std::string& s, int16_t size) {
    bool raised = false;
    for (char ch : s) {
        if (ch == '^') {
            raised = !raised;
            continue;
        }
        if (raised)
            picCommentBoxisPrintExponent1(index, std::string(1, ch), size);
        else
            picCommentBoxisPrints(index, std::string(1, ch));
    }
}

void picCommentBoxWordWrap(int16_t index, const std::string& s) {
    requirePrepared(index);
    // Symbol tokens are not expanded here: a backslash always starts a colour code.
    const std::string text = raisedDigitsAsExponents(platform::Replace(s, "~", "\""));
    if (gWrapSegmentLevel == 1)
        WrapSegment(commentWrapTarget(index), text);
    else
        wrapParagraph(index, text);
}

void picCommentBoxWordWraps(int16_t index, const std::string& s) {
    NoNewLineScope scope;
    picCommentBoxWordWrap(index, s);
}

void picCommentBoxWordWrapIndent(int16_t index, const std::string& s, float indentCol) {
    gIndentOn = 1;
    gIndentCol = indentCol;
    picCommentBoxWordWrap(index, s);
    gIndentOn = 0;
}

void picCommentBoxWordWrap0(int16_t box, const std::string& s) {
    if (box < 1 || box > 5) platform::stopProgram();
    field(box, kWidestRight) = 0;
    field(box, kLowestBottom) = 0;
    picCommentBoxWordWrap(box, s);
    auto& b = surfaces().picCommentBox[box];
    const auto& screen = platform::screen();
    b.Move(b.Left(), b.Top(),
           platform::roundHalfEven((field(box, kWidestRight) + kFitRightPx) * screen.twipsPerPixelX),
           platform::roundHalfEven((field(box, kLowestBottom) + kFitBelowPx) * screen.twipsPerPixelY));
}

void picCommentBoxDrawFractionBar(int16_t index, double row, double col1, double col2, platform::Color colr) {
    requirePrepared(index);
    const double x = field(index, kCursorX), y = field(index, kCursorY);
    picCommentBoxLocate(index, row, col1);
    const double left = field(index, kCursorX), top = field(index, kCursorY);
    field(index, kCursorX) = x;
    field(index, kCursorY) = y;
    auto& p = PrintTargetSurface(index);
    const InkRows minus = minusRows(p.Font());
    if (minus.last < minus.first) return;
    const int right = PixelRound(left + (col2 - col1 + 1) * field(index, kCharWidth)) - 1;
    p.Line(PixelRound(left), PixelRound(top) + minus.first, right, PixelRound(top) + minus.last, colr,
           platform::LineKind::FilledBox);
    p.Refresh();
}
