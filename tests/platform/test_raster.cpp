/*
 * Checks the pixel rasteriser on small RGB32 canvases by comparing exact sets of pixels. It covers
 * lines that leave out their end pixel unless asked, boxes that include both corners, exclusive
 * fills that drop the right and bottom edges, and wide pens with round caps. It also covers the
 * sixteen binary raster operations as bitwise formulas, xor drawing undone by repeating it,
 * circles, arcs, pies, hatches, polygons, rounded rectangles, flood fill and clipping. The helpers
 * fill a canvas with one colour, collect the pixels of a colour, and build the pixel set of a
 * closed box.
 */
#include "platform/raster.h"

#include <gtest/gtest.h>

#include <numbers>
#include <set>
#include <utility>

using namespace platform;
using namespace platform::raster;

namespace {

QImage canvas(int w, int h, Color c = vbBlack) {
    // RGB32 stores one colour per pixel with no alpha, so a colour written can be read back
    // through pixel() and compared exactly.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(toQRgb(c));
    return img;
}

using PixelSet = std::set<std::pair<int, int>>;

// Scans every pixel, so the cost grows with the image area; the set keeps (x, y) pairs sorted for
// comparison.
PixelSet pixelsOf(const QImage& img, Color c) {
    PixelSet out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (pixel(img, x, y) == c) out.insert({x, y});
    return out;
}

// Both corners are inclusive: box(2, 3, 9, 7) holds 8 × 5 = 40 pixels.
PixelSet box(int x0, int y0, int x1, int y1) {
    PixelSet out;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            out.insert({x, y});
    return out;
}

// One-pixel white pen that overwrites the destination.
const Pen kWhite{vbWhite, 1, Rop2::CopyPen};

} // namespace

// The start pixel is drawn, the end is not, and the pixel count is the larger of |dx| and |dy|;
// for (3,1) to (6,14) that is max(3, 13) = 13. Passing true as the last argument adds the end
// pixel.
TEST(Raster, LineLeavesOutItsEndPixel) {
    struct Case {
        int x1, y1, x2, y2;
    };
    for (Case c : {Case{2, 5, 12, 5}, Case{12, 5, 2, 5}, Case{5, 2, 5, 12}, Case{2, 2, 12, 12},
                   Case{12, 3, 2, 7}, Case{3, 1, 6, 14}}) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2);
        QImage img = canvas(16, 16);
        line(img, c.x1, c.y1, c.x2, c.y2, kWhite);
        EXPECT_EQ(pixel(img, c.x1, c.y1), vbWhite);
        EXPECT_EQ(pixel(img, c.x2, c.y2), vbBlack);
        EXPECT_EQ(int(pixelsOf(img, vbWhite).size()), std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1)));

        line(img, c.x1, c.y1, c.x2, c.y2, kWhite, true);
        EXPECT_EQ(pixel(img, c.x2, c.y2), vbWhite);
    }
}

// With start equal to end, leaving out the end leaves nothing; asking for the end draws the single
// pixel.
TEST(Raster, LonePointDrawsOnlyWithItsEnd) {
    QImage img = canvas(8, 8);
    line(img, 3, 3, 3, 3, kWhite);
    EXPECT_TRUE(pixelsOf(img, vbWhite).empty());
    line(img, 3, 3, 3, 3, kWhite, true);
    EXPECT_EQ(pixelsOf(img, vbWhite), PixelSet({{3, 3}}));
}

// All four corner orders give the same box from (2,3) to (9,7); the outline is that box minus its
// interior (3,4)-(8,6), a one-pixel ring.
TEST(Raster, BoxesIncludeBothCornersInEitherOrder) {
    const int corners[][4] = {{2, 3, 9, 7}, {9, 7, 2, 3}, {9, 3, 2, 7}, {2, 7, 9, 3}};
    for (const auto& c : corners) {
        QImage filled = canvas(12, 12);
        boxFill(filled, c[0], c[1], c[2], c[3], vbWhite);
        EXPECT_EQ(pixelsOf(filled, vbWhite), box(2, 3, 9, 7));

        QImage outline = canvas(12, 12);
        boxOutline(outline, c[0], c[1], c[2], c[3], kWhite);
        PixelSet ring = box(2, 3, 9, 7);
        for (const auto& p : box(3, 4, 8, 6))
            ring.erase(p);
        EXPECT_EQ(pixelsOf(outline, vbWhite), ring);
    }
}

// A 3-pixel pen centred on the outline 5..14 reaches one pixel out and one in: the box 4..15 minus
// the interior 7..12.
TEST(Raster, WideBoxOutlineGrowsBothWays) {
    QImage img = canvas(20, 20);
    boxOutline(img, 5, 5, 14, 14, Pen{vbWhite, 3, Rop2::CopyPen});
    PixelSet ring = box(4, 4, 15, 15);
    for (const auto& p : box(7, 7, 12, 12))
        ring.erase(p);
    EXPECT_EQ(pixelsOf(img, vbWhite), ring);
}

// Corners (2,3) and (9,7) fill x 2..8 and y 3..6; a reversed x range (9 to 2) or an empty one (2
// to 2) draws nothing.
TEST(Raster, FillRectLeavesOutRightAndBottomEdges) {
    QImage img = canvas(12, 12);
    fillRectExclusive(img, 2, 3, 9, 7, vbWhite);
    EXPECT_EQ(pixelsOf(img, vbWhite), box(2, 3, 8, 6));

    QImage untouched = canvas(12, 12);
    fillRectExclusive(untouched, 9, 3, 2, 7, vbWhite);
    fillRectExclusive(untouched, 2, 3, 2, 7, vbWhite);
    EXPECT_TRUE(pixelsOf(untouched, vbWhite).empty());
}

TEST(Raster, WidePenIsExactlyItsWidthWithRoundCaps) {
    for (int width : {2, 3, 4, 5}) {
        SCOPED_TRACE(width);
        QImage img = canvas(40, 40);
        line(img, 10, 20, 30, 20, Pen{vbWhite, width, Rop2::CopyPen});
        // At x = 20 the horizontal stroke covers exactly width rows. Caps reach (width - 1) / 2 to
        // the right and width / 2 to the left; for width 4 that is 1 and 2, and the diagonal
        // corner pixels at those offsets stay black.
        int rows = 0;
        for (int y = 0; y < 40; ++y)
            rows += pixel(img, 20, y) == vbWhite;
        EXPECT_EQ(rows, width);
        // The caps reach past both ends (the end pixel is not left out) but are round:
        // the corner of the bounding square stays clear.
        EXPECT_EQ(pixel(img, 30, 20), vbWhite);
        EXPECT_EQ(pixel(img, 30 + (width - 1) / 2, 20), vbWhite);
        EXPECT_EQ(pixel(img, 10 - width / 2, 20), vbWhite);
        if (width >= 4) {
            EXPECT_EQ(pixel(img, 10 - width / 2, 20 - width / 2), vbBlack);
            EXPECT_EQ(pixel(img, 30 + (width - 1) / 2, 20 + (width - 1) / 2), vbBlack);
        }
    }
}

TEST(Raster, EveryBinaryRasterOperation) {
    const Color p = 0x00F0CC;
    const Color d = 0x0FAA0F;
    const struct {
        Rop2 op;
        Color expected;
    } cases[] = {
        {Rop2::Black, 0x000000},
        {Rop2::NotMergePen, ~(p | d) & 0xFFFFFF},
        {Rop2::MaskNotPen, ~p & d & 0xFFFFFF},
        {Rop2::NotCopyPen, ~p & 0xFFFFFF},
        {Rop2::MaskPenNot, p & ~d & 0xFFFFFF},
        {Rop2::Not, ~d & 0xFFFFFF},
        {Rop2::XorPen, p ^ d},
        {Rop2::NotMaskPen, ~(p & d) & 0xFFFFFF},
        {Rop2::MaskPen, p & d},
        {Rop2::NotXorPen, ~(p ^ d) & 0xFFFFFF},
        {Rop2::Nop, d},
        {Rop2::MergeNotPen, (~p | d) & 0xFFFFFF},
        {Rop2::CopyPen, p},
        {Rop2::MergePenNot, (p | ~d) & 0xFFFFFF},
        {Rop2::MergePen, p | d},
        {Rop2::White, 0xFFFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.op));
        // Results are masked to 24 bits because ~ also sets the unused top byte. setPixel with an
        // operation changes only its own pixel, so the corner (0,0) keeps d.
        EXPECT_EQ(applyRop2(c.op, p, d), c.expected);
        QImage img = canvas(3, 3, d);
        setPixel(img, 1, 1, p, c.op);
        EXPECT_EQ(pixel(img, 1, 1), c.expected);
        EXPECT_EQ(pixel(img, 0, 0), d);
    }
}

// Xor and not-xor undo themselves, so drawing each shape twice must restore the blue background
// and its white rectangle. This holds only if no pixel is hit twice within one shape. EXPECT_NE
// makes sure each shape changed something.
TEST(Raster, NotXorTwiceRestoresEveryShape) {
    QImage untouched = canvas(60, 60, RGB(0, 0, 255));
    fillRectExclusive(untouched, 10, 10, 40, 30, vbWhite);
    const Pen pen{RGB(0, 0, 255), 1, Rop2::NotXorPen};
    const Pen wide{vbYellow, 4, Rop2::XorPen};
    const std::vector<QPoint> tri{{5, 5}, {50, 12}, {20, 50}};
    const std::vector<std::function<void(QImage&)>> shapes{
        [&](QImage& i) { line(i, 3, 4, 55, 41, pen); },
        [&](QImage& i) { line(i, 3, 4, 55, 41, wide); },
        [&](QImage& i) { polyline(i, tri, wide, true); },
        [&](QImage& i) {
            boxOutline(i, 50, 50, 8, 8, Pen{vbCyan, 3, Rop2::XorPen});
        },
        [&](QImage& i) { boxFill(i, 12, 8, 44, 33, RGB(0, 0, 255), Rop2::NotXorPen); },
        [&](QImage& i) { ellipse(i, 30, 30, 20, 12, wide, true, vbRed); },
        [&](QImage& i) { polygon(i, tri, wide, true, vbGreen); },
        [&](QImage& i) { roundRect(i, 5, 5, 55, 45, 15, 15, wide, true, vbMagenta); },
        [&](QImage& i) { arc(i, 30, 30, 18, 18, 0.3, 4.0, wide, true, true, true, vbRed); },
    };
    for (size_t k = 0; k < shapes.size(); ++k) {
        SCOPED_TRACE(k);
        QImage img = untouched;
        shapes[k](img);
        EXPECT_NE(img, untouched);
        shapes[k](img);
        EXPECT_EQ(img, untouched);
    }
}

TEST(Raster, XorOnBlackMatchesCopyForJoinedStrokes) {
    // A pixel shared by two strokes of one figure would be xored twice and vanish.
    const std::vector<QPoint> pts{{5, 5}, {30, 8}, {12, 30}, {28, 28}};
    // Checked with a thin pen and with a 3-pixel pen, whose strokes overlap more at the joints.
    for (int width : {1, 3}) {
        QImage copied = canvas(40, 40);
        QImage xored = canvas(40, 40);
        polyline(copied, pts, Pen{vbWhite, width, Rop2::CopyPen}, true);
        polyline(xored, pts, Pen{vbWhite, width, Rop2::XorPen}, true);
        EXPECT_EQ(xored, copied) << width;
    }
}

// The outline reaches exactly r pixels out on each axis and the next pixel further out stays
// black; for r = 5, (25,20) is white and (26,20) black. The unfilled centre stays black, and
// radius 0 gives a single pixel.
TEST(Raster, CirclesReachTheirRadiusExactly) {
    for (int r : {1, 5, 12}) {
        SCOPED_TRACE(r);
        QImage img = canvas(40, 40);
        ellipse(img, 20, 20, r, r, kWhite, false, vbBlack);
        for (auto [dx, dy] : {std::pair{r, 0}, {-r, 0}, {0, r}, {0, -r}}) {
            EXPECT_EQ(pixel(img, 20 + dx, 20 + dy), vbWhite);
            EXPECT_EQ(pixel(img, 20 + dx + (dx > 0) - (dx < 0), 20 + dy + (dy > 0) - (dy < 0)), vbBlack);
        }
        EXPECT_EQ(pixel(img, 20, 20), vbBlack);
    }
    QImage dot = canvas(5, 5);
    ellipse(dot, 2, 2, 0, 0, kWhite, false, vbBlack);
    EXPECT_EQ(pixelsOf(dot, vbWhite), PixelSet({{2, 2}}));
}

TEST(Raster, FilledEllipseHasOutlineAroundFill) {
    QImage img = canvas(40, 40);
    // A centre at y 20.5 sits between rows: (14,20) on the left and (26,21) lower right are
    // outline, (13,20) lies outside and the centre is filled red.
    ellipse(img, 20, 20.5, 6, 6, Pen{vbCyan, 1, Rop2::CopyPen}, true, vbRed);
    EXPECT_EQ(pixel(img, 20, 20), vbRed);
    EXPECT_EQ(pixel(img, 14, 20), vbCyan);
    EXPECT_EQ(pixel(img, 26, 21), vbCyan);
    EXPECT_EQ(pixel(img, 13, 20), vbBlack);
}

TEST(Raster, ArcRunsCounterClockwiseOnScreen) {
    QImage img = canvas(40, 40);
    // Angles run counter-clockwise as seen on screen, with y growing downward: angle 0 is (30,20)
    // and pi/2 is (20,10), above the centre, so every pixel of the quarter has x ≥ 20 and y ≤ 20.
    arc(img, 20, 20, 10, 10, 0, std::numbers::pi / 2, kWhite, false, false, false, vbBlack);
    const PixelSet drawn = pixelsOf(img, vbWhite);
    EXPECT_TRUE(drawn.count({30, 20}));
    EXPECT_TRUE(drawn.count({20, 10}));
    for (auto [x, y] : drawn)
        EXPECT_TRUE(x >= 20 && y <= 20) << x << "," << y;

    // From 90 degrees round to 0: three quarters, the upper-right one left out.
    QImage three = canvas(40, 40);
    arc(three, 20, 20, 10, 10, std::numbers::pi / 2, 0, kWhite, false, false, false, vbBlack);
    // (27,13) lies at about 45 degrees in the upper-right quarter, radius √(49 + 49) ≈ 9.9.
    EXPECT_EQ(pixel(three, 27, 13), vbBlack);
    EXPECT_EQ(pixel(three, 10, 20), vbWhite);
    EXPECT_EQ(pixel(three, 20, 30), vbWhite);
}

TEST(Raster, PieDrawsRadiiAndFills) {
    QImage img = canvas(40, 40);
    // With the pie flags both radii are drawn from the centre: (25,20) is on the radius to angle 0
    // and (20,15) on the one to 90 degrees; (24,16) is inside and red, and (16,24) in the opposite
    // quarter stays black.
    arc(img, 20, 20, 10, 10, 0, std::numbers::pi / 2, kWhite, true, true, true, vbRed);
    EXPECT_EQ(pixel(img, 25, 20), vbWhite); // radius to angle 0
    EXPECT_EQ(pixel(img, 20, 15), vbWhite); // radius to angle 90
    EXPECT_EQ(pixel(img, 24, 16), vbRed);
    EXPECT_EQ(pixel(img, 16, 24), vbBlack);
}

// A hatched pie fills only the diagonals of its hatch inside the pie: upward ones rise to the
// right (x + y constant), downward ones fall (x - y constant).
TEST(Raster, HatchedPieFillsItsDiagonalsOnly) {
    for (Hatch hatch : {Hatch::UpwardDiagonal, Hatch::DownwardDiagonal}) {
        QImage img = canvas(60, 60);
        arc(img, 30, 30, 25, 25, 0.1, std::numbers::pi / 2 - 0.1, kWhite, true, true, true, vbRed, hatch);
        const PixelSet red = pixelsOf(img, vbRed);
        ASSERT_FALSE(red.empty());
        for (const auto& [x, y] : red) {
            EXPECT_TRUE(x > 30 && y < 30) << x << "," << y;
            // Hatch lines lie every 8 pixels; adding 64, a multiple of 8, keeps x - y non-negative
            // without changing its remainder.
            const int line = hatch == Hatch::UpwardDiagonal ? x + y : x - y + 64;
            EXPECT_EQ(line % 8, 0) << x << "," << y;
        }
    }
}

TEST(Raster, PolygonFillsPixelCentresEvenOdd) {
    QImage img = canvas(20, 20);
    // Only pixels whose centres lie inside are filled: the rectangle (2,2)-(12,10) fills x 2..11
    // and y 2..9, leaving the right and bottom edge lines out.
    polygon(img, {{2, 2}, {12, 2}, {12, 10}, {2, 10}}, Pen{vbWhite, 0, Rop2::CopyPen}, true, vbRed);
    EXPECT_EQ(pixelsOf(img, vbRed), box(2, 2, 11, 9));

    // A five-pointed star: its centre is crossed twice, so even-odd leaves it empty.
    QImage star = canvas(40, 40);
    polygon(star, {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}}, Pen{vbWhite, 0, Rop2::CopyPen}, true,
            vbRed);
    EXPECT_EQ(pixel(star, 20, 20), vbBlack);
    EXPECT_EQ(pixel(star, 20, 8), vbRed);
}

TEST(Raster, PolygonOutlineCoversEveryCorner) {
    QImage img = canvas(40, 40);
    const std::vector<QPoint> head{{30, 20}, {7, 12}, {7, 28}};
    // The outline covers every vertex and the left edge at (7,20), but nothing left of that edge
    // or past the tip at x = 31.
    polygon(img, head, kWhite, true, vbWhite);
    for (const QPoint& p : head)
        EXPECT_EQ(pixel(img, p.x(), p.y()), vbWhite);
    EXPECT_EQ(pixel(img, 7, 20), vbWhite);
    EXPECT_EQ(pixel(img, 6, 20), vbBlack);
    EXPECT_EQ(pixel(img, 31, 20), vbBlack);
}

TEST(Raster, RoundRectStaysInsideItsHalfOpenBox) {
    QImage img = canvas(40, 30);
    // The box (5,5)-(35,25) is half-open: the outline runs on x 5 and 34 and y 5 and 24, never 35
    // or 25, and the 15-pixel corner ellipses cut the corners off.
    roundRect(img, 5, 5, 35, 25, 15, 15, kWhite, true, vbRed);
    EXPECT_EQ(pixel(img, 20, 5), vbWhite);
    EXPECT_EQ(pixel(img, 20, 24), vbWhite);
    EXPECT_EQ(pixel(img, 5, 15), vbWhite);
    EXPECT_EQ(pixel(img, 34, 15), vbWhite);
    EXPECT_EQ(pixel(img, 35, 15), vbBlack);
    EXPECT_EQ(pixel(img, 20, 25), vbBlack);
    EXPECT_EQ(pixel(img, 5, 5), vbBlack); // the corner is rounded off
    EXPECT_EQ(pixel(img, 34, 24), vbBlack);
    EXPECT_EQ(pixel(img, 20, 15), vbRed);
}

TEST(Raster, FloodFillStopsAtTheBorderColour) {
    QImage img = canvas(30, 30, vbWhite);
    boxOutline(img, 5, 5, 20, 20, Pen{vbRed, 1, Rop2::CopyPen});
    // A stripe already in the fill colour must not split the area.
    boxFill(img, 12, 6, 12, 19, vbBlue);
    const QImage before = img;
    // Border mode fills from (8,8) up to the red border, through the stripe already in the fill
    // colour, so the whole interior 6..19 turns blue while the red ring and the outside stay. A
    // start on the border, or outside the image, returns false.
    EXPECT_TRUE(floodFill(img, 8, 8, vbRed, FloodMode::Border, vbBlue));
    EXPECT_EQ(pixelsOf(img, vbBlue), box(6, 6, 19, 19));
    EXPECT_EQ(pixelsOf(img, vbRed), pixelsOf(before, vbRed));
    EXPECT_EQ(pixel(img, 2, 2), vbWhite);

    EXPECT_FALSE(floodFill(img, 5, 9, vbRed, FloodMode::Border, vbGreen));
    EXPECT_FALSE(floodFill(img, -1, 9, vbRed, FloodMode::Border, vbGreen));
}

TEST(Raster, FloodFillSurfaceIsFourConnected) {
    QImage img = canvas(20, 20, vbWhite);
    boxFill(img, 2, 2, 6, 6, vbYellow);
    boxFill(img, 7, 7, 10, 10, vbYellow); // touches the first only at a corner
    // Surface mode spreads over yellow through side neighbours only, so the second box, touching
    // at the corners (6,6) and (7,7), stays yellow; a start on a pixel that isn't yellow returns
    // false.
    EXPECT_TRUE(floodFill(img, 3, 3, vbYellow, FloodMode::Surface, vbGreen));
    EXPECT_EQ(pixelsOf(img, vbGreen), box(2, 2, 6, 6));
    EXPECT_EQ(pixel(img, 8, 8), vbYellow);
    EXPECT_FALSE(floodFill(img, 15, 15, vbYellow, FloodMode::Surface, vbGreen));
}

TEST(Raster, FloodFillCoversALargeMazeWithoutRecursion) {
    QImage img = canvas(801, 601, vbWhite);
    // A serpentine of walls gives one long winding area.
    for (int x = 2; x < 800; x += 2) {
        // Walls at every even x from 2 to 798 alternately leave row 600 or row 0 open, so the free
        // columns form one path of about 241,000 pixels snaking across the image.
        const bool fromTop = (x / 2) % 2 == 0;
        boxFill(img, x, fromTop ? 0 : 1, x, fromTop ? 599 : 600, vbBlack);
    }
    EXPECT_TRUE(floodFill(img, 0, 0, vbBlack, FloodMode::Border, vbRed));
    // Both points lie at the far end of the path from (0,0).
    EXPECT_EQ(pixel(img, 799, 300), vbRed);
    EXPECT_EQ(pixel(img, 800, 600), vbRed);
}

TEST(Raster, DrawingClipsToTheImage) {
    QImage img = canvas(10, 10);
    // A 3-pixel line from x = -20 to 30 at y = 5 covers rows 4..6 across the whole 10-pixel width.
    line(img, -20, 5, 30, 5, Pen{vbWhite, 3, Rop2::CopyPen});
    EXPECT_EQ(pixelsOf(img, vbWhite), box(0, 4, 9, 6));
    // Far-off coordinates cost no more than the image they touch.
    boxFill(img, 2, -1000000000, 2, 1000000000, vbRed);
    line(img, -3000000, -3000000, 3000000, 3000000, Pen{vbGreen, 3, Rop2::CopyPen});
    EXPECT_EQ(pixel(img, 2, 9), vbRed);
    EXPECT_EQ(pixel(img, 9, 9), vbGreen);
    EXPECT_EQ(pixel(img, 10, 5), -1);

    QImage disc = canvas(10, 10);
    // A filled radius-30 circle centred on the corner covers the whole 10 by 10 image.
    ellipse(disc, 0, 0, 30, 30, kWhite, true, vbGreen);
    EXPECT_EQ(pixelsOf(disc, vbGreen), box(0, 0, 9, 9));
}
