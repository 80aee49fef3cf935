// Cell grid, cursor and the isPrint family of the lesson panel.
#include "text_fixture.h"

#include "platform/program.h"
#include "support/cells.h"

using platform::vbRed;
using platform::vbWhite;

namespace {

// One case of the cell grid: a row and a column, either of which may be fractional, with the pixel
// corner Locate must give for them.
struct CellCase {
    double row, col;
    int x, y;
};

} // namespace

TEST_F(LessonPanelTest, CellsMapToPixelsWithHalvesToEven) {
    // The grid is x = 16·col and y = 25·row − 45. Column 4.5 gives a whole 72, but row 3.5 gives
    // 42.5 and row 4.7 gives 72.5, and both round to the even neighbours 42 and 72.
    const CellCase cases[] = {
        {2, 1, 16, 5}, {3, 1, 16, 30}, {3.5, 4.5, 72, 42}, {2, 40, 640, 5}, {4.7, 10, 160, 72}};
    for (const auto& c : cases) {
        Locate(c.row, c.col);
        EXPECT_EQ(gCurX, c.x) << c.row << "," << c.col;
        EXPECT_EQ(gCurY, c.y) << c.row << "," << c.col;
        // Locate puts the same pixels into gNonMivraX and gNonMivraY as into the cursor.
        EXPECT_EQ(gNonMivraX, c.x);
        EXPECT_EQ(gNonMivraY, c.y);
    }
    Locate(6.6, 12.25);
    // Both values lie exactly on the grid: column 12.25 gives x 196 and row 6.6 gives y 120.
    // Converting back therefore returns them with no rounding loss.
    UpdateRowCol();
    EXPECT_FLOAT_EQ(gCurRow, 6.6f);
    EXPECT_FLOAT_EQ(gCurCol, 12.25f);
    EXPECT_EQ(EighthsToX(8), 32);
    EXPECT_EQ(EighthsToY(8), 5);
    EXPECT_EQ(EighthsToY(0), 0);
}

// isPrint inks the run at the cursor, then returns x to column 1 and moves y down one 25-pixel
// row.
TEST_F(LessonPanelTest, PrintDrawsCellsAndEndsTheLine) {
    isPrint("ABC");
    ASSERT_EQ(inked().size(), 1u);
    EXPECT_EQ(inked()[0].text, "ABC");
    EXPECT_EQ(inked()[0].x, 16);
    EXPECT_EQ(inked()[0].y, 5);
    EXPECT_EQ(inked()[0].color, vbWhite);
    EXPECT_EQ(gCurX, 16);
    EXPECT_EQ(gCurY, 30);
}

// At column 39 only "AB" fits before column 40 ends. "C" wraps to column 1 of the next row, and
// isPrints leaves the cursor after it instead of ending the line.
TEST_F(LessonPanelTest, PrintsBreaksAtTheRightEdgeAndStaysOnTheLine) {
    Locate(2, 39);
    isPrints("ABC");
    ASSERT_EQ(inked().size(), 2u);
    EXPECT_EQ(inked()[0].text, "AB");
    EXPECT_EQ(inked()[0].x, testsupport::cellLeft(39));
    EXPECT_EQ(inked()[1].text, "C");
    EXPECT_EQ(inked()[1].x, 16);
    EXPECT_EQ(inked()[1].y, 30);
    EXPECT_EQ(gCurX, testsupport::cellLeft(2));
}

// Forty cells fill the row and leave x at column 41, past the edge, so the next isPrint must begin
// a fresh line.
TEST_F(LessonPanelTest, PrintAfterAFullLineStartsTheNextLine) {
    isPrints(std::string(40, 'a'));
    EXPECT_EQ(gCurX, testsupport::cellLeft(41));
    isPrint("X");
    EXPECT_EQ(inked().back().text, "X");
    EXPECT_EQ(inked().back().x, 16);
    EXPECT_EQ(inked().back().y, 30);
}

// For any start past the edge, "XYZ" is drawn whole at the next row's start. isPrint then ends
// that line as well, so y goes from 5 through 30 to 55.
TEST_F(LessonPanelTest, PrintFarPastTheRightEdgeStillLandsOnTheNextLine) {
    for (double col : {42.0, 45.5, 60.0}) {
        panel().Cls();
        Locate(2, col);
        isPrint("XYZ");
        ASSERT_EQ(inked().size(), 1u) << col;
        EXPECT_EQ(inked()[0].text, "XYZ");
        EXPECT_EQ(inked()[0].x, 16);
        EXPECT_EQ(inked()[0].y, 30);
        EXPECT_EQ(gCurY, 55);
    }
}

// isPrint starts a new row at each return: "one" at y 5, "two" at 30, the trailing return moves to
// 55 and the line end to 80. isPrints takes no cell for the return, so "two" follows "one" at
// column 4 on the same row.
TEST_F(LessonPanelTest, CarriageReturnsSplitLinesOrRunOnWithoutNewLine) {
    isPrint("one\rtwo\r");
    ASSERT_EQ(inked().size(), 2u);
    EXPECT_EQ(inked()[1].text, "two");
    EXPECT_EQ(inked()[1].y, 30);
    EXPECT_EQ(gCurY, 80); // the trailing return leaves an empty third line

    panel().Cls();
    Locate(2, 1);
    isPrints("one\rtwo");
    ASSERT_EQ(inked().size(), 2u);
    EXPECT_EQ(inked()[1].x, testsupport::cellLeft(4));
    EXPECT_EQ(inked()[1].y, 5);
}

// A fractional count moves by part of a row: 0.5 row is 12.5 pixels, and 5 + 12.5 rounds to the
// even 18. Numbers print with no leading zero, so 0.5 shows as ".5".
TEST_F(LessonPanelTest, BlankLinesAndNumbers) {
    isPrintBlankLines();
    EXPECT_EQ(gCurY, 30);
    isPrintBlankLines(2);
    EXPECT_EQ(gCurY, 80);
    Locate(2, 1);
    isPrintBlankLines(0.5);
    EXPECT_EQ(gCurY, 18);
    isPrint(-36);
    isPrint(0.5);
    EXPECT_EQ(inked()[0].text, "-36");
    EXPECT_EQ(inked()[1].text, ".5");
}

// The run is inked in red, but the panel's colour is put back to the remembered white afterwards.
TEST_F(LessonPanelTest, ColorPrintLeavesTheRememberedColour) {
    isColorPrint("x", vbRed);
    EXPECT_EQ(inked()[0].color, vbRed);
    EXPECT_EQ(panel().ForeColor(), gForeColor);
    EXPECT_EQ(gForeColor, vbWhite);
}

// The exponent takes one column and leaves y on its own row, and the panel's font returns to size
// 20. The two sizes and the two variants shown below each shift the run by a different fraction of
// a cell.
TEST_F(LessonPanelTest, ExponentCharactersSitSmallAndRaised) {
    Locate(5, 10);
    isPrintExponent1("2", 12);
    ASSERT_EQ(inked().size(), 1u);
    EXPECT_EQ(inked()[0].x, testsupport::cellLeft(10));
    EXPECT_EQ(inked()[0].y, 72); // row 4.7: 72.5 goes to the even 72
    EXPECT_EQ(inked()[0].font.size, 12);
    EXPECT_EQ(gCurX, testsupport::cellLeft(11));
    EXPECT_EQ(gCurY, testsupport::cellTop(5));
    EXPECT_EQ(panel().FontSize(), 20);

    Locate(5, 10);
    isPrintExponent1("p", 10);
    EXPECT_EQ(inked().back().x, testsupport::cellLeft(10.25));
    EXPECT_EQ(inked().back().y, testsupport::cellTop(5.05));

    Locate(5, 10);
    isPrintExponent1b("2", 14);
    EXPECT_EQ(inked().back().x, testsupport::cellLeft(10.1));
    EXPECT_EQ(inked().back().y, testsupport::cellTop(5.7));
}

// Sizes 16 and 9 both end the program by throwing ProgramEnded.
TEST_F(LessonPanelTest, ExponentSizeOutsideTenToFifteenEndsTheProgram) {
    EXPECT_THROW(isPrintExponent1("2", 16), platform::ProgramEnded);
    EXPECT_THROW(isPrintExponent1b("2", 9), platform::ProgramEnded);
}
