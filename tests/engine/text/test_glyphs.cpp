// The glyph writer: background erase, runs, and the drawn special characters.
#include "engine/draw/anim.h"
#include "engine/text/glyphs.h"
#include "platform/fonts.h"
#include "platform/raster.h"
#include "support/cells.h"
#include "text_fixture.h"

#include <QImage>
#include <functional>

using platform::vbBlue;
using platform::vbRed;
using platform::vbWhite;
using platform::vbYellow;

namespace {

std::string chr(unsigned char code) {
    return std::string(1, char(code));
}

// Paints a red square over the cells so that the erase (or its absence) shows.
void paintRed(int x1, int y1, int x2, int y2) {
    frmPR->pnlLesson.Line(x1, y1, x2, y2, vbRed, platform::LineKind::FilledBox);
}

} // namespace

TEST_F(LessonPanelTest, SpecialCodesGetCellsOfTheirOwn) {
    paintRed(0, 0, 100, 40);
    isTextOut("2" + chr(glyph::Times) + "3");
    ASSERT_EQ(inked().size(), 2u);
    EXPECT_EQ(inked()[0].text, "2");
    EXPECT_EQ(inked()[0].x, 16);
    EXPECT_EQ(inked()[1].text, "3");
    EXPECT_EQ(inked()[1].x, 48);
    // The erased band: x 16 to 63, y + 4 to y + 28.
    EXPECT_EQ(pixel(16, 9), vbBlue);
    EXPECT_EQ(pixel(63, 33), vbBlue);
    EXPECT_EQ(pixel(64, 20), vbRed);
    EXPECT_EQ(pixel(20, 8), vbRed);
    EXPECT_EQ(pixel(20, 34), vbRed);
    // The cross: a 3-pixel pen from (3, 11) to (12, 19) in the cell at x 32.
    EXPECT_EQ(pixel(32 + 7, 5 + 15), vbWhite);
    EXPECT_EQ(panel().DrawWidth(), 1);
    EXPECT_EQ(gCurX, 16); // the writer never moves the cursor
}

TEST_F(LessonPanelTest, RaisedMinusIsTwoRowsOfEightPixels) {
    isTextOut(chr(glyph::RaisedMinus) + chr(glyph::RaisedMinus));
    for (int cell = 0; cell < 2; ++cell) {
        const int x = testsupport::cellLeft(cell + 1);
        for (int dy : {10, 11}) {
            EXPECT_EQ(pixel(x + 5, 5 + dy), vbWhite);
            EXPECT_EQ(pixel(x + 12, 5 + dy), vbWhite);
            EXPECT_EQ(pixel(x + 13, 5 + dy), vbBlue); // a line leaves out its end point
            EXPECT_EQ(pixel(x + 4, 5 + dy), vbBlue);
        }
        EXPECT_EQ(pixel(x + 8, 5 + 12), vbBlue);
    }
}

TEST_F(LessonPanelTest, FilledBoxDivisionAndBarsLandOnTheirPixels) {
    SetColor(vbYellow);
    isTextOut(chr(glyph::FilledBox) + chr(glyph::Division) + chr(glyph::ABar));
    EXPECT_EQ(pixel(16 + 4, 5 + 12), vbYellow);
    EXPECT_EQ(pixel(16 + 11, 5 + 19), vbYellow);
    EXPECT_EQ(pixel(16 + 12, 5 + 19), vbBlue);
    EXPECT_EQ(pixel(32 + 2, 5 + 15), vbYellow); // division bar
    EXPECT_EQ(pixel(32 + 8, 5 + 9), vbYellow);  // upper dot
    EXPECT_EQ(pixel(32 + 8, 5 + 12), vbBlue);
    EXPECT_EQ(pixel(48 + 7, 5 + 3), vbYellow); // the bar over a
    EXPECT_EQ(inked().back().text, "a");
    EXPECT_EQ(inked().back().x, 48);
}

TEST_F(LessonPanelTest, SymbolFontCharactersBringBackWhiteLessonFont) {
    SetColor(vbYellow);
    isTextOut("a" + chr(glyph::Pi) + "b");
    const auto r = inked();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].color, vbYellow);
    EXPECT_EQ(r[1].font.name, "Symbol");
    EXPECT_EQ(r[1].font.size, 18);
    EXPECT_EQ(r[1].text, "p");
    EXPECT_EQ(r[1].x, 32);
    EXPECT_EQ(r[1].y, 4);
    EXPECT_EQ(r[1].color, vbYellow);
    EXPECT_EQ(r[2].color, vbWhite);
    EXPECT_EQ(r[2].font.name, "Courier New");
    EXPECT_EQ(gForeColor, vbWhite);
}

TEST_F(LessonPanelTest, OtherHighCodesAreOrdinaryText) {
    const std::string text = chr(189) + chr(128) + chr(250);
    isTextOut(text);
    ASSERT_EQ(inked().size(), 1u);
    EXPECT_EQ(inked()[0].text, text);
}

TEST_F(LessonPanelTest, NoEraseKeepsTheBackground) {
    paintRed(0, 0, 100, 40);
    SetDontEraseBackground();
    isTextOut(chr(glyph::RaisedMinus));
    EXPECT_EQ(pixel(16, 9), vbRed);
    EXPECT_EQ(pixel(16 + 5, 15), vbWhite);
}

TEST(GlyphRuns, SplitAtEverySpecialCode) {
    EXPECT_EQ(SplitGlyphRuns("").size(), 1u);
    std::string pairs;
    for (int i = 0; i < 15; ++i)
        pairs += "x" + std::string(1, char(glyph::Times));
    const auto runs = SplitGlyphRuns(pairs);
    ASSERT_EQ(runs.size(), 30u);
    EXPECT_EQ(runs[29].code, glyph::Times);
    EXPECT_EQ(runs[28].length, 1u);
    int special = 0;
    for (int c = 0; c < 256; ++c)
        special += isSpecialChar((unsigned char)c);
    EXPECT_EQ(special, 70);
}

namespace {

// Lines printed on a clean panel, in order: what an erase or a slide should leave.
struct Line {
    int row, col;
    std::string text;
};
QImage printedAlone(const std::vector<Line>& lines) {
    auto& p = frmPR->pnlLesson;
    p.Cls();
    for (const Line& l : lines) {
        Locate(l.row, l.col);
        isPrints(l.text);
    }
    return p.image().copy();
}

// Where two pictures differ, for a message that shows the fault.
std::string firstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "";
}

} // namespace

// A line of tall letters shows every row of the lesson face, the row above its band included.
TEST_F(LessonPanelTest, TallLettersDrawTheFacesOwnPixels) {
    const std::string text = "bdfhklt|([{}])";
    Locate(10, 3);
    isPrints(text);
    QImage face(panel().image().size(), QImage::Format_RGB32);
    face.fill(platform::toQRgb(vbBlue));
    platform::drawText(face, testsupport::cellLeft(3), testsupport::cellTop(10), text, panel().Font(),
                       vbWhite);
    EXPECT_EQ(panel().image(), face) << firstDifference(panel().image(), face);
}

// The lesson font reaches one row higher than the band the writer erases; no pixel of a line
// may survive the erase of its band, whether by printing over it or by sliding it away, and a
// slid line arrives whole, as if printed there. The line above keeps its lowest row throughout,
// the row where the tall letters' tops stand.
TEST_F(LessonPanelTest, ErasedOrSlidTextLeavesNoTrace) {
    const std::string text = "examine this bdfhkl|j([{";
    // Where a top stood on the lowest ink of the line above, nothing tells the two apart; here
    // the descenders stand over letters with no top.
    const std::string above = "gpqy typ";
    const int n = int(text.size());
    struct Case {
        const char* name;
        std::function<void()> erase;
        std::vector<Line> left; // what the panel shows afterwards
    };
    const Case cases[] = {
        {"printed over",
         [&] {
             Locate(10, 3);
             isPrints(std::string(size_t(n), ' '));
         },
         {{9, 3, above}}},
        {"slid down", [&] { Anim(10, 3, n, 1, kDown, 2, 0, kErase); }, {{9, 3, above}, {12, 3, text}}},
        {"slid right", [&] { Anim(10, 3, n, 1, kRight, 3, 0, kErase); }, {{9, 3, above}, {10, 6, text}}},
        {"line above slid right",
         [&] { Anim(9, 3, n, 1, kRight, 2, 0, kErase); },
         {{10, 3, text}, {9, 5, above}}},
        {"line above printed over",
         [&] {
             Locate(9, 3);
             isPrints(std::string(above.size(), ' '));
         },
         {{10, 3, text}}},
        {"wiped up", [&] { WipeAndErase("U", 11, 1, 0); }, {{9, 3, above}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printedAlone({{9, 3, above}, {10, 3, text}});
        c.erase();
        const QImage after = panel().image().copy();
        const QImage expected = printedAlone(c.left);
        EXPECT_EQ(after, expected) << firstDifference(after, expected);
    }
}

namespace {

// The codes that stand for a character the lesson font lacks at that code, each with what the
// student must see instead.
struct DrawnCase {
    unsigned char code;
    const char* shows;
};
const DrawnCase kDrawnCases[] = {
    {glyph::DownArrow, "down arrow"},
    {glyph::UpArrow, "up arrow"},
    {143, "raised 0"},
    {144, "raised 1"},
    {145, "raised 2"},
    {146, "raised 3"},
    {147, "raised 4"},
    {148, "raised 5"},
    {149, "raised 6"},
    {150, "raised 7"},
    {151, "raised 8"},
    {152, "raised 9"},
    {glyph::RaisedM, "raised m"},
    {glyph::RaisedN, "raised n"},
    {glyph::RaisedP, "raised p"},
    {glyph::RaisedDot, "raised dot"},
    {glyph::Circle, "circle"},
    {glyph::RaisedOpenParen, "raised ("},
    {glyph::RaisedCloseParen, "raised )"},
    {glyph::OneHalf, "one half"},
    {glyph::UpRightArrow, "arrow up and right"},
    {glyph::UpLeftArrow, "arrow up and left"},
    {glyph::DownLeftArrow, "arrow down and left"},
    {glyph::DownRightArrow, "arrow down and right"},
    {glyph::RaisedX, "raised x"},
    {glyph::Apostrophe, "apostrophe"},
    {glyph::TopLoop, "arch"},
    {glyph::BottomLoop, "cup"},
    {glyph::RaisedMinus2, "raised minus"},
    {glyph::Underline, "underline"},
    {glyph::FractionBar, "fraction bar"},
};

// Ink of one cell printed at row 10, column 5 (x 80, text top 205).
constexpr int kCellX = 80, kCellTop = 205;

struct Ink {
    int inside = 0, outside = 0;
    int inColor = 0;           // pixels inside in the text colour
    int left = 99, right = -1; // columns from the cell's left edge
    int top = 99, bottom = -1; // rows from the text top
    // The mean position of the ink, from the cell's left edge and the text top.
    double meanX = 0, meanY = 0;
};

Ink inkOf(const platform::PictureBox& box, platform::Color ground, platform::Color color = vbWhite) {
    Ink ink;
    const QImage image = box.image();
    for (int y = 0; y < box.pixelHeight(); ++y)
        for (int x = 0; x < box.pixelWidth(); ++x) {
            if (platform::raster::pixel(image, x, y) == ground) continue;
            // The cell's band and the row above it, where the lesson font's tallest ink stands.
            const bool inCell = x >= kCellX && x < kCellX + 16 && y >= kCellTop + 3 && y < kCellTop + 29;
            if (!inCell) {
                ++ink.outside;
                continue;
            }
            ++ink.inside;
            ink.inColor += platform::raster::pixel(image, x, y) == color;
            ink.left = std::min(ink.left, x - kCellX);
            ink.right = std::max(ink.right, x - kCellX);
            ink.top = std::min(ink.top, y - kCellTop);
            ink.bottom = std::max(ink.bottom, y - kCellTop);
            ink.meanX += x - kCellX;
            ink.meanY += y - kCellTop;
        }
    if (ink.inside > 0) {
        ink.meanX /= ink.inside;
        ink.meanY /= ink.inside;
    }
    return ink;
}

// Where two pictures differ: the count of differing pixels and the first of them, for a message
// that shows the fault.
std::string differences(const QImage& a, const QImage& b) {
    int n = 0;
    std::string first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && n++ == 0)
                first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return n == 0 ? "" : std::to_string(n) + " pixels differ," + first;
}

} // namespace

// Each of these codes is drawn in its cell, in the text colour, and never handed to the font,
// whose letters at these codes (Latin accented letters, quotes, dashes) mean nothing here.
TEST_F(LessonPanelTest, AddedCodesAreDrawnInsideTheirCellAndNeverPrintedAsFontLetters) {
    for (const DrawnCase& c : kDrawnCases) {
        SCOPED_TRACE(c.shows);
        panel().Cls();
        SetColor(vbYellow);
        Locate(10, 5);
        isPrints(chr(c.code));
        const Ink ink = inkOf(panel(), vbBlue, vbYellow);
        EXPECT_GT(ink.inside, 4);
        EXPECT_EQ(ink.outside, 0);
        EXPECT_EQ(ink.inColor, ink.inside);
        for (const auto& run : inked())
            EXPECT_EQ(run.text.find(char(c.code)), std::string::npos);
        // The writer leaves the panel's font, colour and pen as the text after it needs them.
        EXPECT_EQ(panel().Font().size, 20);
        EXPECT_EQ(panel().ForeColor(), vbYellow);
        EXPECT_EQ(panel().DrawWidth(), 1);
        EXPECT_EQ(gCurX, kCellX + 16);
    }
}

// A raised code shows what the exponent printer shows for its character at the size the word
// wrap raises exponents in, so "x" and code 145 look like x^2^; two rows lower, so that the
// tallest of them stay inside their cell.
TEST_F(LessonPanelTest, RaisedCodesLookLikeTheExponentPrintersCharacters) {
    const struct {
        unsigned char code;
        const char* exponent;
    } cases[] = {{143, "0"},
                 {145, "2"},
                 {149, "6"},
                 {152, "9"},
                 {glyph::RaisedM, "m"},
                 {glyph::RaisedN, "n"},
                 {glyph::RaisedP, "p"},
                 {glyph::RaisedX, "x"},
                 {glyph::RaisedOpenParen, "("},
                 {glyph::RaisedCloseParen, ")"},
                 {glyph::RaisedDot, "."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exponent);
        panel().Cls();
        Locate(10, 4);
        isPrints("x" + chr(c.code));
        const QImage drawn = panel().image().copy();
        panel().Cls();
        Locate(10, 4);
        isPrints("x");
        isPrintExponent1(c.exponent, 14, 2.0 / 25);
        EXPECT_EQ(differences(panel().image(), drawn), "");
    }
    // Both raised minus codes are the same two short lines.
    panel().Cls();
    Locate(10, 4);
    isPrints(chr(glyph::RaisedMinus));
    const QImage first = panel().image().copy();
    panel().Cls();
    Locate(10, 4);
    isPrints(chr(glyph::RaisedMinus2));
    EXPECT_EQ(differences(panel().image(), first), "");
}

// The raised characters stand higher than the lesson font's, and are smaller.
TEST_F(LessonPanelTest, RaisedCharactersStandHighInTheirCell) {
    Locate(10, 5);
    isPrints("2");
    const Ink digit = inkOf(panel(), vbBlue);
    for (unsigned char code : {glyph::RaisedZero, glyph::RaisedNine, glyph::RaisedX, glyph::RaisedDot}) {
        panel().Cls();
        Locate(10, 5);
        isPrints(chr(code));
        const Ink raised = inkOf(panel(), vbBlue);
        EXPECT_LE(raised.bottom, digit.bottom - 4) << int(code);
        EXPECT_LT(raised.bottom - raised.top, digit.bottom - digit.top) << int(code);
    }
}

// An arrow's head is the heavy end: the mean of its ink lies toward the way it points.
TEST_F(LessonPanelTest, ArrowsPointTheirWay) {
    const struct {
        unsigned char code;
        int dx, dy;
    } cases[] = {{glyph::DownArrow, 0, 1},     {glyph::UpArrow, 0, -1},       {glyph::UpRightArrow, 1, -1},
                 {glyph::UpLeftArrow, -1, -1}, {glyph::DownLeftArrow, -1, 1}, {glyph::DownRightArrow, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.code));
        panel().Cls();
        Locate(10, 5);
        isPrints(chr(c.code));
        const Ink ink = inkOf(panel(), vbBlue);
        // Measured from the middle of the ink's own extent, along each axis the arrow points.
        const double midX = (ink.left + ink.right) / 2.0, midY = (ink.top + ink.bottom) / 2.0;
        if (c.dx != 0) {
            EXPECT_GT((ink.meanX - midX) * c.dx, 0.5);
        }
        if (c.dy != 0) {
            EXPECT_GT((ink.meanY - midY) * c.dy, 0.5);
        }
    }
}

// The top loop at the foot of one line and the bottom loop at the head of the next, in one
// column, close into a single loop across the line break.
TEST_F(LessonPanelTest, TopAndBottomLoopCloseIntoOneLoopOnTwoLines) {
    Locate(10, 5);
    isPrint(chr(glyph::TopLoop));
    Locate(11, 5);
    isPrint(chr(glyph::BottomLoop));
    // Down the loop's left side from the arch to the cup, with no break at the line boundary.
    const int side = kCellX + 2;
    for (int y = kCellTop + 22; y <= kCellTop + 25 + 10; ++y)
        EXPECT_EQ(pixel(side, y), vbWhite) << y;
    EXPECT_EQ(pixel(kCellX + 7, kCellTop + 18), vbWhite);      // the arch's top
    EXPECT_EQ(pixel(kCellX + 7, kCellTop + 25 + 14), vbWhite); // the cup's bottom
    EXPECT_EQ(pixel(kCellX + 7, kCellTop + 28), vbBlue);       // open inside
}
