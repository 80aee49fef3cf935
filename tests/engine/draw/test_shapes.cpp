// Arrows, rounded boxes, polygons, rays, labels, bullets and bars, read back as pixels.
#include "draw_fixture.h"
#include "engine/draw/cells.h"
#include "engine/draw/shapes.h"
#include "engine/text/panel.h"
#include "platform/clock.h"
#include "support/cells.h"

#include <cmath>

namespace {

using platform::vbBlue;
using platform::vbCyan;
using platform::vbRed;
using platform::vbWhite;
using platform::vbYellow;
using namespace platform::colors;

bool printedAt(const std::string& text, int x, int y) {
    // A run counts only when its text and its integer position both match exactly.
    for (const auto& run : frmPR->pnlLesson.transcript())
        if (run.text == text && run.x == x && run.y == y) return true;
    return false;
}

TEST_F(DrawTest, PointingArrowsPrintTheirHeadAndLeaveWhiteText) {
    // Before the call the colour is red; afterwards the panel's ForeColor is white.
    SetColor(vbRed);
    isDrawArrowPointingRightWithColor(19, 36, vbYellow);
    EXPECT_TRUE(printedAt(">", 575, 428));
    // The shaft is 21 pixels long and 3 high, x 565..585, with the pixel just left of it still
    // blue.
    EXPECT_EQ(count(565, 442, 585, 444, vbYellow), 21 * 3);
    EXPECT_EQ(px(564, 443), vbBlue);
    EXPECT_EQ(panel().ForeColor(), vbWhite);
    // The extra argument 5 moves the shaft's left end to x 517.
    isDrawArrowPointingRightWithColor(15, 36, vbYellow, 5);
    EXPECT_EQ(px(517, 343), vbYellow);
    EXPECT_EQ(px(516, 343), vbBlue);
    isDrawArrowPointingLeftWithColor(21, 31, vbCyan);
    EXPECT_TRUE(printedAt("<", 497, 478));
    EXPECT_EQ(count(502, 492, 522, 494, vbCyan), 21 * 3);
}

TEST_F(DrawTest, RoundedRectanglesCoverTheCornerCells) {
    SetColor(vbWhite);
    // A draw width of 2 is set here, and isDrawRoundRect puts it back to 1.
    panel().setDrawWidth(2);
    isDrawRoundRect(19, 23, 22, 35, 3, vbYellow);
    EXPECT_EQ(px(470, 430), vbYellow); // top edge
    EXPECT_EQ(px(470, 529), vbYellow); // bottom edge
    EXPECT_EQ(px(575, 480), vbYellow); // right edge
    EXPECT_EQ(px(368, 430), vbBlue);   // rounded corner
    EXPECT_EQ(px(470, 480), vbBlue);   // inside untouched
    EXPECT_EQ(panel().DrawWidth(), 1);
    // The filled form draws the edge in the first colour and fills the inside with the second. It
    // keeps the ForeColor set by SetColor.
    isDrawRoundRectFilled(19, 23, 22, 35, 3, vbRed, vbYellow);
    EXPECT_EQ(px(470, 430), vbRed);
    EXPECT_EQ(px(470, 480), vbYellow);
    EXPECT_EQ(panel().ForeColor(), vbWhite);
}

TEST_F(DrawTest, PolygonJoinsCellCentres) {
    const double corners[3][2] = {{19, 38}, {20, 31}, {21, 36}};
    for (int i = 0; i < 3; ++i) {
        // gPoly is counted from 1, with the row in slot 1 and the column in slot 2. Each corner is
        // the centre of its cell: column 38 gives x 38 * 16 + 8 = 616.
        gPoly[i + 1][1] = corners[i][0];
        gPoly[i + 1][2] = corners[i][1];
    }
    isDrawPoly(3, vbYellow);
    EXPECT_EQ(px(616, 442), vbYellow);
    EXPECT_EQ(px(504, 468), vbYellow);
    EXPECT_EQ(px(584, 492), vbYellow);
    // Fewer than three corners end the program.
    EXPECT_THROW(isDrawPoly(2, vbYellow), platform::ProgramEnded);
}

TEST_F(DrawTest, OneSegmentArrowIsTheSameDrawnFromEitherEnd) {
    isDrawArrow1Segment(18, 25, 23, 25, vbYellow, "A", "NA");
    const QImage first = panel().image().copy();
    EXPECT_EQ(px(408, 421), vbYellow);                       // tip
    EXPECT_EQ(count(407, 446, 409, 546, vbYellow), 3 * 101); // shaft
    EXPECT_EQ(px(406, 500), vbBlue);
    panel().Cls();
    // The ends are swapped and the head flags written in lower case, so the flags are read
    // case-insensitively. A head at the same end gives the same image.
    isDrawArrow1Segment(23, 25, 18, 25, vbYellow, "na", "a");
    EXPECT_EQ(panel().image(), first);
}

TEST_F(DrawTest, ArrowHeadsAndFaultyArrows) {
    isDrawArrow1Segment(18, 25, 18, 26, vbYellow, "A", "A");
    // A one-column span from 25 to 26 with heads at both ends makes a 31-pixel row at y 421.
    EXPECT_EQ(count(401, 421, 431, 421, vbYellow), 31);
    gSmallArrowHeads = 1;
    panel().Cls();
    isDrawArrow1Segment(20, 10, 20, 20, vbYellow, "NA", "A");
    EXPECT_EQ(px(ColToPixel(20) - 23, RowToPixel(20) + 8), vbYellow);
    // A negative gSmallArrowHeads draws a different head from 1, as the two differ at the same
    // pixel.
    gSmallArrowHeads = -1;
    panel().Cls();
    isDrawArrow1Segment(20, 10, 20, 20, vbYellow, "NA", "A");
    EXPECT_EQ(px(ColToPixel(20) - 23, RowToPixel(20) + 8), vbBlue);
    EXPECT_EQ(px(ColToPixel(20) - 23, RowToPixel(20) + 6), vbYellow);
    // gSmallArrowHeads is put back to 0 before the calls that end the program, so the value left
    // behind is the default.
    gSmallArrowHeads = 0;
    // Ends that share neither a row nor a column, and a head flag other than A or NA, each end the
    // program.
    EXPECT_THROW(isDrawArrow1Segment(20, 10, 22, 14, vbYellow, "A", "NA"), platform::ProgramEnded);
    EXPECT_THROW(isDrawArrow1Segment(20, 10, 20, 14, vbYellow, "B", "NA"), platform::ProgramEnded);
}

TEST_F(DrawTest, TwoAndThreeSegmentArrowsTurnAtTheirCorners) {
    // The last argument picks the first leg: "v" goes down the start column, then across. The
    // letter is read case-insensitively.
    isDrawArrow2Segment(10, 5, 15, 20, vbYellow, "NA", "A", "v");
    EXPECT_EQ(px(ColToPixel(5), RowToPixel(12)), vbYellow); // down column 5 first
    EXPECT_EQ(px(ColToPixel(12), RowToPixel(10)), vbBlue);
    panel().Cls();
    isDrawArrow2Segment(10, 5, 15, 20, vbYellow, "NA", "A", "H");
    EXPECT_EQ(px(ColToPixel(12), RowToPixel(10)), vbYellow); // along row 10 first
    panel().Cls();
    isDrawArrow3Segment(22, 23, 22, 26, 18, 26, 18, 32, vbYellow, "NA", "A");
    EXPECT_EQ(px(ColToPixel(24), RowToPixel(22)), vbYellow);
    EXPECT_EQ(px(ColToPixel(26), RowToPixel(20)), vbYellow);
    EXPECT_EQ(px(ColToPixel(28), RowToPixel(18)), vbYellow);
}

TEST_F(DrawTest, BulletRadiusIsRepaired) {
    // The bullet reaches 5 pixels right of its centre but not 8. Afterwards the fill style and
    // fill colour are transparent and black again.
    isDrawBullet(20, 30, vbCyan);
    // Centre (488, 469.5).
    EXPECT_EQ(px(488, 469), vbCyan);
    EXPECT_EQ(px(493, 469), vbCyan);
    EXPECT_EQ(px(496, 469), vbBlue);
    EXPECT_EQ(panel().FillStyle(), platform::vbFSTransparent);
    EXPECT_EQ(panel().FillColor(), platform::vbBlack);
    panel().Cls();
    // An explicit radius of 0.5 reaches the same pixels as the default.
    isDrawBullet(20, 30, vbCyan, 0.5);
    EXPECT_EQ(px(496, 469), vbBlue);
    EXPECT_EQ(px(493, 469), vbCyan);
}

TEST_F(DrawTest, LabelsAndSigns) {
    isDrawArcLabel(20, 25, 2);
    EXPECT_EQ(px(416, 450), vbWhite);
    EXPECT_EQ(count(380, 440, 450, 449, vbWhite), 0);
    // Label size 4 ends the program; size 2 draws.
    EXPECT_THROW(isDrawArcLabel(20, 25, 4), platform::ProgramEnded);
    panel().Cls();
    isIntegralSign(20, 25, 1);
    // A size-1 sign is 2 pixels wide and 30 rows tall, and size 3 is 78 rows tall.
    EXPECT_EQ(count(408, 453, 409, 482, vbWhite), 2 * 30);
    panel().Cls();
    isIntegralSign(20, 25, 3);
    EXPECT_EQ(count(408, 429, 409, 506, vbWhite), 2 * 78);
    panel().Cls();
    isDrawRayLabel(21, 25, 2);
    EXPECT_EQ(count(397, 476, 418, 476, vbWhite), 22);
    panel().setDrawWidth(2);
    // isDrawSlash puts the draw width back to 1.
    isDrawSlash(10, 3, vbRed);
    EXPECT_EQ(px(48, 233), vbRed);
    EXPECT_EQ(px(56, 221), vbRed);
    EXPECT_EQ(panel().DrawWidth(), 1);
}

TEST_F(DrawTest, RaysOutsideTheEightDirectionsDrawNothing) {
    isDrawRay(9, 19, 32, 21, 35, 2);
    // Direction 9 draws no pixel and prints no run.
    EXPECT_EQ(countAll(vbWhite), 0);
    EXPECT_TRUE(panel().transcript().empty());
    isDrawRay(5, 19, 32, 21, 35, 2);
    EXPECT_EQ(px(31 * 16 + 16 + 3, 17 * 25 + 11), vbWhite);
}

// Each ray ends in an arrowhead drawn in its end cell, pointing the way the ray runs: the head
// is the heavy end of the arrow, so the mean of the cell's ink lies toward it. No font letter
// stands in for an arrowhead.
TEST_F(DrawTest, RaysEndInAnArrowheadPointingTheirWay) {
    const struct {
        int16_t dir;
        int row, col; // the end cell, from row 15, column 20
        int dx, dy;   // the way the ray runs
    } cases[] = {{3, 11, 20, 0, -1}, {4, 19, 20, 0, 1},  {5, 17, 23, 1, 1},
                 {6, 13, 23, 1, -1}, {7, 17, 17, -1, 1}, {8, 13, 17, -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dir);
        panel().Cls();
        // Each case starts from row 15, column 20 and ends on the cell named in the case.
        isDrawRay(c.dir, 15, 20, c.row, c.col, 0);
        for (const auto& run : panel().transcript())
            EXPECT_TRUE(run.text.find_first_not_of(' ') == std::string::npos) << run.text;
        const int x0 = testsupport::cellLeft(c.col), y0 = testsupport::cellTop(c.row) + 4;
        int n = 0, left = 99, right = -1, top = 99, bottom = -1;
        double sumX = 0, sumY = 0;
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 16; ++x) {
                if (px(x0 + x, y0 + y) != vbWhite) continue;
                ++n;
                sumX += x;
                sumY += y;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        ASSERT_GT(n, 20);
        if (c.dx != 0) {
            // The mean of the white pixels must lie more than half a pixel past the middle of
            // their bounding box, toward the way the ray runs.
            EXPECT_GT((sumX / n - (left + right) / 2.0) * c.dx, 0.5);
        }
        if (c.dy != 0) {
            EXPECT_GT((sumY / n - (top + bottom) / 2.0) * c.dy, 0.5);
        }
    }
}

TEST_F(DrawTest, FilledBarSlidesDownAndVanishes) {
    const platform::Color back = kPaleYellow;
    panel().setBackColor(back);
    testsupport::ScriptedStudent student;
    int16_t busy = 0;
    // The handler runs while the bar is sliding, and records the busy flag seen then.
    student.then([&] {
        busy = gAnimBusy;
        return true;
    });
    isDrawFilledBar(11.5f, 2, 38.5f, 12, 3, platform::vbBlack, back);
    EXPECT_EQ(busy, 1);
    EXPECT_EQ(gAnimBusy, 0);
    EXPECT_TRUE(frmPR->fraAnimSpeed.Enabled());
    // Once the slide is done, the busy flag is down, the speed frame is enabled again and no black
    // is left on the panel.
    EXPECT_EQ(countAll(platform::vbBlack), 0);
}

// The long-division bracket before a dividend in column 20, beside a divisor ending in column 18
// (6.6 into 6.2898): the divisor keeps every pixel it has printed alone, and the curve is whole,
// its lower half the mirror image of its upper half, reaching below the digits' lowest ink.
TEST_F(DrawTest, LongDivisionBracketKeepsTheDivisorWholeAndCurvesAtBothEnds) {
    using testsupport::cellLeft;
    using testsupport::cellTop;
    // The divisor's area is three 16-pixel cells from column 16, 30 rows down from row 8.
    const auto divisor = [] { return panel().image().copy(cellLeft(16), cellTop(8), 3 * 16, 30); };
    Locate(8, 16);
    isPrint("6.6");
    const QImage alone = divisor();
    Locate(8, 20);
    isPrint("6.2898");
    isDrawLongDivisionBracket(7.65, 7.35, 20, 25.2);
    EXPECT_EQ(divisor(), alone);

    // The curve stands between the divisor's cells and the dividend's; the bar's rows go on over
    // the dividend.
    const auto inkOf = [](int y, int from, int to) {
        std::vector<int> xs;
        for (int x = from; x < to; ++x)
            if (px(x, y) != vbBlue) xs.push_back(x);
        return xs;
    };
    // The curve is looked for in column 19, and the bar is sampled at column 21 over the dividend.
    const auto curve = [&](int y) { return inkOf(y, cellLeft(19), cellLeft(20)); };
    const auto onBar = [&](int y) { return px(cellLeft(21), y) != vbBlue; };
    int top = -1, bottom = -1, digitsBottom = -1;
    for (int y = cellTop(6); y < cellTop(10); ++y) {
        if (!curve(y).empty()) {
            if (top < 0) top = y;
            bottom = y;
        }
        if (!inkOf(y, cellLeft(20), cellLeft(21)).empty()) digitsBottom = y;
    }
    ASSERT_GE(top, 0);
    EXPECT_GT(bottom, digitsBottom);
    int mirrored = 0;
    for (int y = top; y <= bottom; ++y) {
        // Rows where the bar crosses, at y or at its mirror row, are skipped, since only the curve
        // is mirrored.
        if (onBar(y) || onBar(top + bottom - y)) continue;
        EXPECT_EQ(curve(y), curve(top + bottom - y)) << "rows " << y << " and " << top + bottom - y;
        ++mirrored;
    }
    EXPECT_GT(mirrored, 25);
}

} // namespace
