// The glyph writer: background erase, runs, and the drawn special characters.
#include "engine/draw/anim.h"
#include "engine/text/glyphs.h"
#include "text_fixture.h"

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
        const int x = 16 + 16 * cell;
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
    EXPECT_EQ(special, 39);
}

// The lesson font reaches one row higher than the band the writer erases; no pixel of a line
// may survive the erase of its band, whether by printing over it or by sliding it away.
TEST_F(LessonPanelTest, ErasedOrSlidTextLeavesNoTrace) {
    const std::string text = "examine this bdfhkl|j([{";
    const int n = int(text.size());
    struct Case {
        const char* name;
        std::function<void()> erase;
        int keptRow; // the row whose band holds the text afterwards, 0 for none
    };
    const Case cases[] = {
        {"printed over",
         [&] {
             Locate(10, 3);
             isPrints(std::string(size_t(n), ' '));
         },
         0},
        {"slid down", [&] { Anim(10, 3, n, 1, 2, 2, 0, 1); }, 12},
        {"slid right", [&] { Anim(10, 3, n, 1, 4, 3, 0, 1); }, 10},
        {"wiped up", [&] { WipeAndErase("U", 11, 1, 0); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel().Cls();
        Locate(10, 3);
        isPrints(text);
        c.erase();
        int ink = 0, stray = 0;
        for (int y = 0; y < panel().pixelHeight(); ++y)
            for (int x = 0; x < panel().pixelWidth(); ++x) {
                if (pixel(x, y) == vbBlue) continue;
                const bool inBand = c.keptRow && y >= rowY(c.keptRow) + 4 && y < rowY(c.keptRow) + 29;
                ++(inBand ? ink : stray);
            }
        EXPECT_EQ(stray, 0);
        EXPECT_EQ(ink > 0, c.keptRow != 0);
    }
}
