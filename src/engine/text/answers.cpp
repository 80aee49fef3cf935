/*
 * Lays out and writes on the five answer-choice boxes of the lesson window. picAnswerSetParameters
 * stores a layout in the module's globals; picAnswerPrepare then moves all five boxes from it and
 * decorates the first gChoiceCount. Each box keeps its own pixel cursor in
 * gpicAnswerX/gpicAnswerY, which moveCursor keeps in step with the box. Text is printed run by
 * run, with special glyphs drawn through a GlyphTarget, and ^ pairs mark raised exponent
 * characters.
 */
#include "engine/text/answers.h"

#include "engine/globals.h"
#include "engine/surfaces.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/storedpictures.h"
#include "engine/text/strings.h"
#include "platform/gdi.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/stop.h"

#include <array>
#include <cctype>

using namespace platform::colors;

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // One of kOneColumn, kTwoColumns, kTwoColumnsCentred or kThreeOverTwo; placeOf stops the
    // program on any other value.
    int16_t gpicAnswerLayout = 0;
    // A lesson row, where row 2 lies at the top margin (see RowOrColumnInTwips).
    double gpicAnswerRow = 0;
    double gpicAnswerCol1 = 0;
    double gpicAnswerCol2 = 0;
    double gpicAnswerCol3 = 0;
    // Width is in cells, while height and gap are in pixels; picAnswerPrepare converts each to
    // twips.
    double gpicAnswerWidth = 0;
    double gpicAnswerHeight = 0;
    double gpicAnswerGap = 0;
    std::string gpicAnswerFontName = "Courier New";
    double gpicAnswerFontSize = 20;
    double gpicAnswerYOffset = 0;
    int16_t gpicAnswerParamsSet = 0;
    int16_t gChoicesHaveExponents = 0;
    // The per-box cursor in pixels, indexed by box 1 to 5; entry 0 is unused.
    int16_t gpicAnswerX[6] = {};
    int16_t gpicAnswerY[6] = {};
};
State state;

} // namespace

int16_t& gpicAnswerLayout = state.gpicAnswerLayout;
double& gpicAnswerRow = state.gpicAnswerRow;
double& gpicAnswerCol1 = state.gpicAnswerCol1;
double& gpicAnswerCol2 = state.gpicAnswerCol2;
double& gpicAnswerCol3 = state.gpicAnswerCol3;
double& gpicAnswerWidth = state.gpicAnswerWidth;
double& gpicAnswerHeight = state.gpicAnswerHeight;
double& gpicAnswerGap = state.gpicAnswerGap;
std::string& gpicAnswerFontName = state.gpicAnswerFontName;
double& gpicAnswerFontSize = state.gpicAnswerFontSize;
double& gpicAnswerYOffset = state.gpicAnswerYOffset;
int16_t& gpicAnswerParamsSet = state.gpicAnswerParamsSet;
int16_t& gChoicesHaveExponents = state.gChoicesHaveExponents;
int16_t (&gpicAnswerX)[6] = state.gpicAnswerX;
int16_t (&gpicAnswerY)[6] = state.gpicAnswerY;

void ResetAnswerBoxState() {
    state = State();
}

namespace {

constexpr int16_t kBoxFontSize = 20;
// The target number passed to DrawSpecialChar for answer boxes.
constexpr int16_t kAnswerTarget = 3;
constexpr int kCircleSize = 34;
constexpr int kCircleLeft = 100; // where the background picture holds the letter circle
constexpr int kCircleInset = 5;
constexpr platform::Color kBoxBackColor = kLightCyan;
// Grid width in cells, used to centre box 5 in the centred layout.
constexpr int kGridColumns = 40;
constexpr int kMaxExponentChars = 40;

platform::PictureBox& answerBox(int16_t box) {
    return surfaces().picAnswer[box];
}

std::string upper(std::string s) {
    for (char& ch : s)
        ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

std::string expandFontName(const std::string& name) {
    return upper(name) == "TNR" ? "Times New Roman" : name;
}

// The place of box i (1..5) as a line number and a column, by layout.
struct BoxPlace {
    int line;
    double col;
};

BoxPlace placeOf(int i) {
    const double c1 = gpicAnswerCol1, c2 = gpicAnswerCol2, c3 = gpicAnswerCol3;
    switch (gpicAnswerLayout) {
    case kOneColumn:
        return {i - 1, c1};
    case kTwoColumns:
        return {(i - 1) / 2, i % 2 == 1 ? c1 : c2};
    case kTwoColumnsCentred:
        if (i == 5) return {2, (kGridColumns - gpicAnswerWidth) / 2 + 1};
        return {(i - 1) / 2, i % 2 == 1 ? c1 : c2};
    case kThreeOverTwo: {
        const std::array<double, 3> cols{c1, c2, c3};
        return {(i - 1) / 3, cols[size_t((i - 1) % 3)]};
    }
    }
    platform::stopProgram();
}

// The letter circle of the background picture moved to the left edge, centred vertically.
void decorate(int16_t i) {
    auto& p = answerBox(i);
    p.Cls();
    p.setScaleMode(platform::vbPixels);
    // For an inner height of 50 pixels the circle top is (50 - 34) / 2 = 8; halves round to even.
    const int y0 = int(platform::roundHalfEven((p.innerHeightPx() - kCircleSize) / 2.0));
    auto dc = p.hDC();
    // The copy must come before the fill, which then covers the circle's original spot at column
    // 100 with the box colour.
    platform::gdi::BitBlt(dc, kCircleInset, y0, kCircleSize, kCircleSize, dc, kCircleLeft, 0,
                          platform::gdi::SRCCOPY);
    p.Line(kCircleLeft, 0, kCircleLeft + kCircleSize, kCircleSize, kBoxBackColor,
           platform::LineKind::FilledBox);
    p.setScaleMode(platform::vbPixels);
    p.setVisible(true);
    // The box takes the font and size set by picAnswerSetParameters, in bold.
    picAnswerSetFont(i, gpicAnswerFontName, 1, int16_t(platform::roundHalfEven(gpicAnswerFontSize)));
}

// The stored cursor and the box's own current position are always set together.
void moveCursor(int16_t box, int x, int y) {
    gpicAnswerX[box] = int16_t(x);
    gpicAnswerY[box] = int16_t(y);
    auto& p = answerBox(box);
    p.setCurrentX(x);
    p.setCurrentY(y);
}

GlyphTarget boxGlyphs(int16_t box) {
    auto& p = answerBox(box);
    const auto sheet = [box](unsigned char code, int x, int y) {
        DrawSpecialChar(code, int16_t(x), int16_t(y), kAnswerTarget, box);
    };
    return {&p,
            sheet,
            [box] { picAnswerRestoreFont(box); },
            [box](int16_t size) { picAnswerSetFontSize(box, size); },
            [box] { picAnswerRestoreFontSize(box); },
            [box, &p, sheet](unsigned char code, int x, int y) {
                // Arrows and infinity come from the glyph sheet. Pi is printed as character 112 in
                // 16-point bold Symbol, and the box font is restored afterwards. Any other code
                // returns false.
                if (code == glyph::RightArrow || code == glyph::Infinity) {
                    sheet(code, x, y);
                    return true;
                }
                if (code != glyph::Pi) return false;
                p.setCurrentX(x);
                p.setCurrentY(y);
                p.setFontName("Symbol");
                p.setFontSize(16);
                p.setFontBold(true);
                p.Print(std::string(1, char(112)), false);
                picAnswerRestoreFont(box);
                return true;
            }};
}

// Font size and cursor shift before each raised character, by exponent size.
struct ExponentStyle {
    int16_t size; // 0 keeps the current size
    int dx;
    int dy;
};
// Size 12 raises each character 7 pixels and size 15 raises it 3, while 11 and 13 keep the size
// and position. Any size not listed stops the program.
ExponentStyle exponentStyle(int16_t size) {
    switch (size) {
    case 10:
        return {10, 1, 1};
    case 11:
    case 13:
        return {0, 0, 0};
    case 12:
        return {12, 0, -7};
    case 14:
        return {14, 0, 0};
    case 15:
        return {15, 0, -3};
    }
    platform::stopProgram();
}

} // namespace

// This only stores the layout; nothing moves until picAnswerPrepare. A font of "TNR" in any case
// becomes Times New Roman. A missing font, size or offset falls back to Courier New, 20 and 0.
void picAnswerSetParameters(const AnswerBoxLayout& layout) {
    gpicAnswerLayout = layout.arrangement;
    gpicAnswerRow = layout.row;
    gpicAnswerCol1 = layout.col1;
    gpicAnswerCol2 = layout.col2;
    gpicAnswerCol3 = layout.col3;
    gpicAnswerWidth = layout.width;
    gpicAnswerHeight = layout.height;
    gpicAnswerGap = layout.gap;
    gpicAnswerYOffset = layout.offset.value_or(0);
    gpicAnswerFontName = layout.font ? expandFontName(*layout.font) : "Courier New";
    gpicAnswerFontSize = layout.size.value_or(kBoxFontSize);
    gpicAnswerParamsSet = 1;
}

double RowOrColumnInTwips(const std::string& letter, double value) {
    const auto& pnl = surfaces().pnlLesson;
    const std::string which = upper(letter);
    // Row 2 maps to the panel top plus the top margin, and each further row adds one cell height;
    // the pixels are converted to twips.
    if (which == "R")
        return pnl.Top() + ((value - 2) * gCellHeight + gTopMargin) * platform::screen().twipsPerPixelY;
    // Column 1 maps to the panel left plus the left margin.
    if (which == "C")
        return pnl.Left() + ((value - 1) * gCellWidth + gLeftMargin) * platform::screen().twipsPerPixelX;
    platform::failWithMessage("Function RowOrColumnInTwips: Improper parameter");
}

void picAnswerPrepare() {
    const double tx = platform::screen().twipsPerPixelX, ty = platform::screen().twipsPerPixelY;
    // Width is in cells times cell pixels, then twips. s is the line pitch: height 40 and gap 10
    // at 15 twips per pixel give 750 twips per line.
    const double w = gpicAnswerWidth * gCellWidth * tx;
    const double h = gpicAnswerHeight * ty;
    const double s = (gpicAnswerHeight + gpicAnswerGap) * ty;
    std::array<BoxPlace, 6> places{};
    for (int i = 1; i <= 5; ++i)
        places[size_t(i)] = placeOf(i); // an unknown layout stops before any box moves
    const double top = RowOrColumnInTwips("R", gpicAnswerRow);
    // All five boxes move, but only the first gChoiceCount are decorated and shown.
    for (int16_t i = 1; i <= 5; ++i)
        answerBox(i).Move(RowOrColumnInTwips("C", places[size_t(i)].col), top + places[size_t(i)].line * s, w,
                          h);
    // This check runs after the boxes have moved, so a zero count fails with the boxes already
    // placed.
    if (gChoiceCount == 0) platform::failWithMessage("gChoiceCount% hasn't been set!");
    for (int16_t i = 1; i <= gChoiceCount; ++i)
        decorate(i);
}

void picAnswerLocate(int16_t box, double row, double col) {
    // Row and column are 1-based cells: row 1, column 1 is pixel (0, 0), and column 3 at a cell
    // width of 14 is x 28.
    moveCursor(box, int(platform::roundHalfEven((col - 1) * gCellWidth)),
               int(platform::roundHalfEven((row - 1) * gCellHeight)));
}

void picAnswerSetXY(int16_t box, int16_t y, int16_t x) {
    // The arguments come y first, then x; the y offset is added and the sum rounded.
    moveCursor(box, x, int(platform::roundHalfEven(y + gpicAnswerYOffset)));
}

void picAnswerisPrint(int16_t box, const std::string& text) {
    // Printing resumes from the stored cursor, not from wherever the box's own position was left.
    answerBox(box).setCurrentX(gpicAnswerX[box]);
    answerBox(box).setCurrentY(gpicAnswerY[box]);
    picAnswerisTextOut(box, text);
}

void picAnswerisPrints(int16_t box, const std::string& text) {
    picAnswerisPrint(box, text);
}

void picAnswerisTextOut(int16_t box, const std::string& text) {
    auto& p = answerBox(box);
    const GlyphTarget glyphs = boxGlyphs(box);
    for (const GlyphRun& run : SplitGlyphRuns(text)) {
        // Each run starts at the stored cursor. Plain text advances length times the cell width,
        // as a fixed-width font would, and a glyph advances one cell. y never changes, so all text
        // stays on one line.
        int x = gpicAnswerX[box];
        const int y = gpicAnswerY[box];
        p.setCurrentX(x);
        p.setCurrentY(y);
        if (run.code == 0) {
            p.Print(text.substr(run.first, run.length), false);
            x += int(run.length) * gCellWidth;
        } else {
            DrawSpecialGlyph(glyphs, run.code, x, y);
            x += gCellWidth;
        }
        p.Refresh();
        moveCursor(box, x, y);
    }
}

void picAnswerisPrintExponentExpression(int16_t box, const std::string& text, int16_t size) {
    // An odd number of ^ fails. Text without ^ is printed whole. Otherwise each ^ toggles raising:
    // in "x^2^+1", only 2 is raised.
    if (CountChar(text, "^") % 2 != 0)
        platform::failWithMessage("An incorrect number of ^ characters appears in the string \r\n"
                                  "supplied to SUB isPrintExponentExpression");
    if (text.find('^') == std::string::npos) {
        picAnswerisPrint(box, text);
        return;
    }
    bool raised = false;
    int kept = 0;
    for (char ch : text) {
        if (ch == '^') {
            raised = !raised;
            continue;
        }
        // Only characters other than ^ count toward the 40-character limit.
        if (++kept > kMaxExponentChars) platform::stopProgram();
        if (raised)
            picAnswerisPrintExponent1(box, std::string(1, ch), size);
        else
            picAnswerisPrints(box, std::string(1, ch));
    }
}

void picAnswerisPrintExponent1(int16_t box, const std::string& text, int16_t size) {
    const ExponentStyle style = exponentStyle(size);
    const int16_t x0 = gpicAnswerX[box], y0 = gpicAnswerY[box];
    for (size_t k = 0; k < text.size(); ++k) {
        // Each character takes one cell: the font is resized and the cursor shifted, the character
        // is printed, the size goes back to 20, and the cursor is set through picAnswerSetXY with
        // y0 and the cell after x0 + k cells.
        if (style.size != 0) {
            picAnswerSetFontSize(box, style.size);
            picAnswerSetXY(box, int16_t(gpicAnswerY[box] + style.dy), int16_t(gpicAnswerX[box] + style.dx));
        }
        picAnswerisPrints(box, text.substr(k, 1));
        picAnswerRestoreFontSize(box);
        picAnswerSetXY(box, y0, int16_t(x0 + int(k + 1) * gCellWidth));
    }
}

void picAnswerSetFont(int16_t box, const std::string& name, int16_t bold, int16_t size) {
    auto& p = answerBox(box);
    // A non-zero bold means bold; the name goes through the same "TNR" expansion.
    p.setFontName(expandFontName(name));
    p.setFontBold(bold != 0);
    p.setFontSize(size);
}

void picAnswerSetFontSize(int16_t box, int16_t size) {
    answerBox(box).setFontSize(size);
}

void picAnswerRestoreFontSize(int16_t box) {
    // This restores the fixed size 20, not the size from picAnswerSetParameters.
    picAnswerSetFontSize(box, kBoxFontSize);
}

void picAnswerRestoreFont(int16_t box) {
    // This restores bold Courier New at 20, not the font from picAnswerSetParameters.
    picAnswerSetFont(box, "Courier New", 1, kBoxFontSize);
}
