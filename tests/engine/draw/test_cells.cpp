// Figures in cell coordinates and the cell-to-pixel conversions, read back as pixels.
#include "draw_fixture.h"
#include "engine/draw/cells.h"
#include "engine/text/panel.h"

namespace {

using platform::vbBlue;
using platform::vbWhite;
using platform::vbYellow;
using namespace platform::colors;

TEST_F(DrawTest, HorizontalBarStartsAtTheMiddleOfTheRow) {
    isDrawHorizLine(19, 27, 37, 2);
    EXPECT_EQ(count(432, 442, 607, 443, vbWhite), 176 * 2);
    EXPECT_EQ(countAll(vbWhite), 176 * 2);
    panel().Cls();
    isDrawHorizLine(20, 27, 37, 1);
    EXPECT_EQ(count(432, 468, 607, 468, vbWhite), 176);
}

// The bar sits at the middle of column 28 (x 456 and 457). It runs from row 18's top at 405 down
// to 526, three pixels above row 22's last pixel at 529.
TEST_F(DrawTest, VerticalBarStopsThreeRowsAboveTheCellBottom) {
    isDrawVertLine(28, 18, 22, 2);
    EXPECT_EQ(count(456, 405, 457, 526, vbWhite), 2 * 122);
    EXPECT_EQ(countAll(vbWhite), 2 * 122);
}

// Row 19.5 starts at 442, and columns 22 to 28 span x 352 to 463. A thickness-5 outline has its
// inner edge 4 pixels in, at 356 and 459. The filled box covers the same 7 by 3 cells but from y
// 446 to 520.
TEST_F(DrawTest, BoxOutlineGrowsInwardsAndFilledBoxSitsFourPixelsLower) {
    isDrawBox(19.5, 22, 21.5, 28, vbYellow, 1);
    EXPECT_EQ(px(352, 442), vbYellow);
    EXPECT_EQ(px(463, 516), vbYellow);
    EXPECT_EQ(px(353, 443), vbBlue);
    isDrawBox(19.5, 22, 21.5, 28, vbYellow, 5);
    EXPECT_EQ(px(356, 446), vbYellow);
    EXPECT_EQ(px(459, 512), vbYellow);
    EXPECT_EQ(px(357, 447), vbBlue);
    panel().Cls();
    isDrawBoxFilled(19.5, 22, 21.5, 28, vbYellow);
    EXPECT_EQ(count(352, 446, 463, 520, vbYellow), 112 * 75);
    EXPECT_EQ(countAll(vbYellow), 112 * 75);
}

// gDrawTarget 2 sends the drawing to comment box 2 and is reset to 0. The second identical call
// therefore lands on the lesson panel.
TEST_F(DrawTest, DrawTargetRedirectsOneCallOnly) {
    platform::PictureBox& box = frmPR->picCommentBox(2);
    box.setScaleMode(platform::vbPixels);
    box.Move(0, 0, 400 * 15, 200 * 15);
    box.setBackColor(vbWhite);
    gDrawTarget = 2;
    isDrawBoxFilled(1, 1, 2, 3, platform::vbRed);
    EXPECT_EQ(gDrawTarget, 0);
    EXPECT_EQ(platform::raster::pixel(box.image(), 4, 2), platform::vbRed);
    EXPECT_EQ(platform::raster::pixel(box.image(), 47, 51), platform::vbRed);
    EXPECT_EQ(countAll(platform::vbRed), 0);
    isDrawBoxFilled(1, 1, 2, 3, platform::vbRed);
    EXPECT_GT(countAll(platform::vbRed), 0);
}

// The band swaps white and blue, so drawing it twice restores the image exactly, and the panel is
// left in copy-pen mode.
TEST_F(DrawTest, InverseBandSwapsWhiteAndBlueAndUndoesItself) {
    isDrawHorizLine(18, 26, 30, 3);
    const QImage before = panel().image().copy();
    isDrawBoxInverse(18, 25, 19, 38);
    EXPECT_EQ(px(400, 409), vbWhite); // blue background inside the band turned white
    EXPECT_EQ(px(416, 419), vbBlue);  // the white bar turned blue
    EXPECT_EQ(px(400, 408), vbBlue);  // the band starts 4 pixels below the row top
    isDrawBoxInverse(18, 25, 19, 38);
    EXPECT_EQ(panel().image(), before);
    EXPECT_EQ(panel().DrawMode(), int(platform::raster::Rop2::CopyPen));
}

// The highlight of a line leaves the tall letters of the line below as they are: no notch in the
// bar, and the letters whole once it goes.
TEST_F(DrawTest, InverseBandLeavesTheTopsOfTheLineBelow) {
    RestoreMivraFont();
    SetEraseBackground();
    Locate(10, 1);
    isPrint("A: 4x = 12");
    Locate(11, 1);
    isPrint("B) bdfhkl|");
    const QImage before = panel().image().copy();
    isDrawBoxInverse(10, 1, 10, 10);
    // Row 10 begins at 205, so this row lies 3 pixels below row 11's top, where the tall letters
    // of the second line reach. No blue there means the letter tops were not flipped into a notch.
    const int last = 5 + 8 * 25 + 28; // the band's last row
    EXPECT_EQ(count(16, last, 16 * 11 - 1, last, vbBlue), 0);
    isDrawBoxInverse(10, 1, 10, 10);
    EXPECT_EQ(panel().image(), before);
}

// The last argument 2 points the bracket down and 1 points it up. Both ticks sit at x 448 to 449
// and 526 to 527. The bar is split at the point, x 488, into 74 and 72 pixels.
TEST_F(DrawTest, BracketPointingDownAndUp) {
    Bracket(19, 28, 5, 2, 2);
    EXPECT_EQ(count(448, 434, 449, 437, vbWhite), 8);  // left tick
    EXPECT_EQ(count(526, 434, 527, 437, vbWhite), 8);  // right tick
    EXPECT_EQ(count(492, 437, 527, 438, vbWhite), 72); // right half of the bar
    EXPECT_EQ(count(448, 437, 484, 438, vbWhite), 74); // left half
    EXPECT_EQ(px(488, 442), vbWhite);                  // the point
    EXPECT_EQ(count(440, 443, 540, 460, vbWhite), 0);
    panel().Cls();
    Bracket(21, 28, 6, 2, 1);
    EXPECT_EQ(count(448, 481, 449, 484, vbWhite), 8);
    EXPECT_EQ(count(448, 480, 449, 480, vbWhite), 2);
    EXPECT_EQ(px(496, 476), vbWhite);
    EXPECT_EQ(count(440, 460, 560, 475, vbWhite), 0);
}

// The pen width is 1 after the call, not the 3 set before it.
TEST_F(DrawTest, WideBracketLeavesThePenWidthAtOne) {
    panel().setDrawWidth(3);
    Bracket(19, 28, 5, 4);
    EXPECT_EQ(panel().DrawWidth(), 1);
}

// "L" puts the 3-pixel upright at x 452 to 454, with arms reaching right to 458. "l" puts it at
// 458 to 460, with arms reaching left to 454.
TEST_F(DrawTest, SquareBracketsOpenToEitherSide) {
    Bracket2(21, 28, 3, 0.4f, "L");
    EXPECT_EQ(count(452, 455, 454, 530, vbWhite), 3 * 76);
    EXPECT_EQ(count(452, 455, 458, 457, vbWhite), 7 * 3);
    EXPECT_EQ(count(452, 530, 458, 532, vbWhite), 7 * 3);
    EXPECT_EQ(countAll(vbWhite), 3 * 76 + 4 * 3 + 4 * 3 + 3 * 2);
    panel().Cls();
    Bracket2(21, 28, 3, 0.4f, "l");
    EXPECT_EQ(count(458, 455, 460, 532, vbWhite), 3 * 78);
    EXPECT_EQ(count(454, 455, 460, 457, vbWhite), 21);
    EXPECT_EQ(px(453, 500), vbBlue);
}

// The box spans x 80 to 143 and y 205 to 254. Its outer edge is grey 132 at top left and white at
// bottom right, its inner edge is black and grey 198, and the inside is filled yellow.
TEST_F(DrawTest, SunkenBoxEdges) {
    isDrawBox3D(10, 5, 11, 8, vbYellow);
    const int X1 = 80, Y1 = 205, X2 = 143, Y2 = 254;
    EXPECT_EQ(px(X1, Y1), kGrey132);
    EXPECT_EQ(px(X2, Y2), vbWhite);
    EXPECT_EQ(px(X1 + 1, Y1 + 1), platform::vbBlack);
    EXPECT_EQ(px(X2 - 1, Y2 - 1), kGrey198);
    EXPECT_EQ(px(X1 + 5, Y1 + 5), vbYellow);
}

// With no argument nothing white is drawn. Mode 2 marks every second column on y 5: x 16 and 48
// are yellow, and 32 stays blue.
TEST_F(DrawTest, GridModes) {
    ShowGrid();
    EXPECT_EQ(countAll(vbWhite), 0);
    ShowGrid(2);
    EXPECT_EQ(px(16, 5), vbYellow);
    EXPECT_EQ(px(48, 5), vbYellow);
    EXPECT_EQ(px(32, 5), vbBlue);
}

// ColToPixel gives the middle of a column: 25 × 16 + 8 = 408. RowToPixel gives row top plus 16:
// row 18 is 405 + 16 = 421, and row 22.5 is 517.5 + 16, rounded to 534.
TEST(CellToPixel, Conversions) {
    frmPR.get();
    EXPECT_EQ(ColToPixel(25), 408);
    EXPECT_EQ(RowToPixel(18), 421);
    EXPECT_EQ(RowToPixel(22.5), 534);
    EXPECT_EQ(RowToPixelY(1, 2), 18);
    EXPECT_EQ(RowToPixelY(1, 3), 42);
    EXPECT_EQ(RowToPixelY(1, 4), 68);
    EXPECT_EQ(RowToPixelY(1, 5), 92);
    EXPECT_EQ(RowToPixelY(3, 2), 30);
    EXPECT_EQ(ColToPixelX(2, 1), 16);
    EXPECT_EQ(ColToPixelX(3, 1), 32);
    // A first argument of 4 has no conversion and ends the program.
    EXPECT_THROW(ColToPixelX(4, 1), platform::ProgramEnded);
}

} // namespace
