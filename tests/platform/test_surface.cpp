// The picture-box drawing methods where the program's drawing rules differ from Qt's.
#include "platform/surface.h"
#include "support/seams.h"

#include <gtest/gtest.h>
#include <string>

using namespace platform;

namespace {

// Each test gets a fresh 40 by 30 surface measured in pixels with a blue background, so any pixel
// left untouched reads vbBlue.
class SurfaceTest : public testing::Test {
  protected:
    void SetUp() override {
        s.setScaleMode(vbPixels);
        s.setBackColor(vbBlue);
    }
    Surface s{40, 30};
};

// Line paints from the first point up to, but not including, the second, and then leaves the
// current point there. So LineTo from (10, 5) paints the pixel the first line left out.
TEST_F(SurfaceTest, LineLeavesOutItsEndPixelAndMovesTheCurrentPoint) {
    s.Line(2, 5, 10, 5, vbWhite);
    EXPECT_EQ(s.Point(2, 5), vbWhite);
    EXPECT_EQ(s.Point(9, 5), vbWhite);
    EXPECT_EQ(s.Point(10, 5), vbBlue);
    EXPECT_EQ(s.CurrentX(), 10);
    s.LineTo(10, 9, vbRed);
    EXPECT_EQ(s.Point(10, 5), vbRed);
}

// The dot pattern counts from the line's first pixel. Rows 2 to 4 are set, 5 to 7 are not, and so
// on. Row 20 is the end point that lines leave out, so the tail shows four dots.
TEST_F(SurfaceTest, ADottedLineDrawsThreePixelsInEverySix) {
    s.setDrawStyle(vbDot);
    s.Line(5, 2, 5, 20, vbWhite);
    std::string dots;
    for (int y = 2; y <= 20; ++y)
        dots += s.Point(5, y) == vbWhite ? '#' : '.';
    EXPECT_EQ(dots, "###...###...###....");
    s.setDrawStyle(vbSolid);
    s.Line(7, 2, 7, 8, vbWhite);
    EXPECT_EQ(s.Point(7, 5), vbWhite);
}

// A box covers both corners, whichever is given first, so (12, 8) to (3, 2) paints columns 3 to 12
// and rows 2 to 8.
TEST_F(SurfaceTest, BoxesIncludeBothCornersInEitherOrder) {
    s.Line(12, 8, 3, 2, vbWhite, LineKind::FilledBox);
    EXPECT_EQ(s.Point(3, 2), vbWhite);
    EXPECT_EQ(s.Point(12, 8), vbWhite);
    EXPECT_EQ(s.Point(13, 8), vbBlue);
    s.Line(20, 20, 25, 25, vbRed, LineKind::Box);
    EXPECT_EQ(s.Point(25, 25), vbRed);
    EXPECT_EQ(s.Point(22, 22), vbBlue); // an outline, not filled, with fill style transparent
}

// The border keeps the line colour and only the inside takes the fill colour.
TEST_F(SurfaceTest, SolidFillStyleFillsTheInteriorOfBoxesWithTheFillColour) {
    s.setFillStyle(vbFSSolid);
    s.setFillColor(vbYellow);
    s.Line(20, 20, 25, 25, vbRed, LineKind::Box);
    EXPECT_EQ(s.Point(22, 22), vbYellow);
    EXPECT_EQ(s.Point(20, 22), vbRed);
}

// Exclusive or with the same colour over the same pixels cancels out. copy() keeps the earlier
// picture apart from the surface's live image.
TEST_F(SurfaceTest, XorDrawingTwiceRestoresThePixels) {
    s.setDrawMode(int(raster::Rop2::XorPen));
    s.setDrawWidth(3);
    const QImage before = s.image().copy();
    s.Line(2, 2, 30, 20, vbWhite);
    EXPECT_NE(s.image(), before);
    s.Line(2, 2, 30, 20, vbWhite);
    EXPECT_EQ(s.image(), before);
}

// Print records each call with its starting point. Setting the back colour empties that record and
// repaints every pixel.
TEST_F(SurfaceTest, SettingTheBackColourClearsAndPrintKeepsATranscript) {
    s.setFont({"Courier New", 20, true});
    s.setForeColor(vbWhite);
    s.setCurrentX(16);
    s.setCurrentY(5);
    s.Print("AB", false);
    ASSERT_EQ(s.transcript().size(), 1u);
    EXPECT_EQ(s.transcript()[0].x, 16);
    EXPECT_EQ(s.transcript()[0].y, 5);
    EXPECT_EQ(s.transcript()[0].text, "AB");
    // Courier New bold 20 advances exactly one 16-pixel cell per character.
    EXPECT_EQ(s.CurrentX(), 48);
    s.setBackColor(vbRed);
    EXPECT_TRUE(s.transcript().empty());
    EXPECT_EQ(s.Point(20, 15), vbRed);
}

// This surface keeps the default twip scale rather than the fixture's pixels. At 15 twips a pixel,
// 100 pixels span 1500.
TEST_F(SurfaceTest, TwipScaleConvertsAtTheScreensTwipsPerPixel) {
    Surface t(100, 100);
    t.setBackColor(vbBlack);
    t.PSet(150, 300, vbWhite); // 10, 20 pixels at 15 twips a pixel
    EXPECT_EQ(raster::pixel(t.image(), 10, 20), vbWhite);
    EXPECT_DOUBLE_EQ(t.ScaleWidth(), 1500);
}

// A negative height makes y grow upwards. 30 pixels span 30 units, so y = 0 lies 10 pixels below
// the top.
TEST_F(SurfaceTest, UserScaleMayTurnTheYAxisUpwards) {
    s.Scale(0, 10, 40, -20); // y = 10 at the top, -20 at the bottom (30 pixels)
    EXPECT_EQ(s.yToPixels(10), 0);
    EXPECT_EQ(s.yToPixels(0), 10);
    EXPECT_EQ(s.xToPixels(20), 20);
}

} // namespace

namespace {

// The picture is drawn only when first needed. Resizing does not call the drawing function, the
// first pixel read does, and Cls does not call it again. The 10 by 10 picture covers only the
// top-left corner of the larger surface.
TEST_F(SurfaceTest, APictureDrawnOnDemandShowsAsASetPictureDoes) {
    int drawn = 0;
    s.setPicture(QSize(10, 10), [&] {
        ++drawn;
        QImage pic(10, 10, QImage::Format_RGB32);
        pic.fill(toQRgb(vbRed));
        return pic;
    });
    s.resizePixels(50, 40); // a window's design resizes before anything shows
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(s.Point(9, 9), vbRed);
    EXPECT_EQ(s.Point(10, 10), vbBlue);
    EXPECT_EQ(s.Point(45, 35), vbBlue);
    s.Line(0, 0, 9, 0, vbWhite);
    s.Cls(); // the picture stays under a cleared surface
    EXPECT_EQ(s.Point(0, 0), vbRed);
    EXPECT_EQ(drawn, 1);
    s.setPicture(QImage()); // and goes with a picture set in its place
    EXPECT_EQ(s.Point(0, 0), vbBlue);
}

} // namespace
