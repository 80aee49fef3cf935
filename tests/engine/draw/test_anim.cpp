// Block animations on the virtual clock: where the pixels end, what is left behind, how long
// it takes and the busy flag and speed frame around it.
#include "draw_fixture.h"
#include "engine/draw/anim.h"
#include "engine/text/panel.h"
#include "platform/clock.h"
#include "platform/msgbox.h"

namespace {

using platform::RGB;
using namespace platform::colors;
using platform::raster::pixel;

constexpr platform::Color kEraseColour = vbRed;

class AnimTest : public DrawTest {
  protected:
    void SetUp() override {
        DrawTest::SetUp();
        SetEraseColor(kEraseColour);
    }
    void TearDown() override { RestoreEraseColor(); }
    // Paints each pixel row of the rectangle in its own colour.
    static void paintRows(int x, int y, int w, int h) {
        for (int r = 0; r < h; ++r)
            platform::raster::boxFill(panel().image(), x, y + r, x + w - 1, y + r, rowColor(r));
    }
    static platform::Color rowColor(int r) { return RGB(10 + r, 200, 100); }
    static bool rowsAre(int x, int y, int w, int h) {
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                if (px(x + c, y + r) != rowColor(r)) return false;
        return true;
    }
    static double timed(const std::function<void()>& f) {
        const double t0 = platform::clockSeconds();
        f();
        return platform::clockSeconds() - t0;
    }
};

TEST_F(AnimTest, CopyModeBringsDownACopyAndLeavesTheBlock) {
    // Row 15, columns 14 to 27: x 224, y 334 (4 below the row top), 224 x 25 pixels.
    paintRows(224, 334, 224, 25);
    std::vector<std::pair<int16_t, bool>> during;
    testsupport::ScriptedStudent student;
    student.then([&] {
        during.emplace_back(gAnimBusy, frmPR->fraAnimSpeed.Enabled());
        return true;
    });
    const double t = timed([] { Anim(15, 14, 14, 1, kDown, 2, 100, kCopy); });
    EXPECT_NEAR(t, 50 * 0.015, 1e-6);
    EXPECT_TRUE(rowsAre(224, 334, 224, 25));
    EXPECT_TRUE(rowsAre(224, 384, 224, 25));
    EXPECT_EQ(count(224, 359, 447, 383, kEraseColour), 224 * 25);
    ASSERT_FALSE(during.empty());
    EXPECT_EQ(during[0].first, 1);
    EXPECT_FALSE(during[0].second);
    EXPECT_EQ(gAnimBusy, 0);
    EXPECT_TRUE(frmPR->fraAnimSpeed.Enabled());
}

TEST_F(AnimTest, EraseModeMovesTheBlockItself) {
    // Row 18.5, columns 1 to 3: y = 16.5 x 25 + 5 + 4 = 421.5, rounded to 422.
    paintRows(16, 422, 48, 25);
    const double t = timed([] { Anim2(18.5, 1, 3, 1, kDown, .5, 300, kErase); });
    EXPECT_NEAR(t, 12 * 7 * 0.005, 1e-6);
    EXPECT_TRUE(rowsAre(16, 434, 48, 25));
    EXPECT_EQ(count(16, 422, 63, 433, kEraseColour), 48 * 12);
}

TEST_F(AnimTest, ShortCopyUpwardsKeepsTheLowerHalf) {
    paintRows(16, 334, 16, 50); // rows 15 and 16, column 1
    Anim(15, 1, 1, 2, kUp, 1, 0, kCopy);
    EXPECT_TRUE(rowsAre(16, 309, 16, 50)); // the copy, 25 pixels up
    for (int r = 25; r < 50; ++r)
        EXPECT_EQ(px(20, 334 + r), rowColor(r)); // lower half intact
}

TEST_F(AnimTest, ModeTableAndTurboPace) {
    paintRows(16, 334, 16, 25);
    const QImage before = panel().image().copy();
    EXPECT_NEAR(timed([] { Anim(15, 1, 1, 1, kUp, 1, 100, kStill); }), 0, 1e-9);   // nothing moves
    EXPECT_NEAR(timed([] { Anim(15, 1, 1, 1, kDown, 0, 100, kErase); }), 0, 1e-9); // no distance
    EXPECT_EQ(panel().image(), before);
    gAnimStepDelay = 0;
    EXPECT_NEAR(timed([] { Anim(15, 1, 1, 1, kRight, 1, 300, kErase); }), 16 * 0.002, 1e-6);
    EXPECT_EQ(count(16, 334, 31, 358, kEraseColour), 16 * 25);
}

TEST_F(AnimTest, CopyAndEraseMeanTheSameInEveryDirection) {
    // Row 10 column 10: x 160, y 209; a cell is 16 by 25 pixels.
    const struct {
        MoveDirection dr;
        int toX, toY;
    } moves[] = {{kUp, 160, 184}, {kDown, 160, 234}, {kLeft, 144, 209}, {kRight, 176, 209}};
    for (const auto& m : moves) {
        for (MoveErase er : {kCopy, kErase}) {
            SCOPED_TRACE(testing::Message() << "direction " << int(m.dr) << ", erase flag " << int(er));
            panel().Cls();
            paintRows(160, 209, 16, 25);
            Anim(10, 10, 1, 1, m.dr, 1, 0, er);
            EXPECT_TRUE(rowsAre(m.toX, m.toY, 16, 25));
            if (er == kCopy)
                EXPECT_TRUE(rowsAre(160, 209, 16, 25));
            else
                EXPECT_EQ(count(160, 209, 175, 233, kEraseColour), 16 * 25);
        }
    }
}

TEST_F(AnimTest, FractionalAnimArgumentsShowTheMessageBeforeAnything) {
    testsupport::ScriptedStudent student;
    student.answer(platform::vbOK);
    EXPECT_THROW(Anim(15.5, 1, 1, 1, kDown, 1, 0, kErase), platform::ProgramEnded);
    ASSERT_EQ(student.boxesSeen().size(), 1u);
    EXPECT_EQ(student.boxesSeen()[0], "A Call to SUB Anim used non-integer values");
    EXPECT_EQ(gAnimBusy, 0);
}

TEST_F(AnimTest, TwoBlocksInTurnsTheSecondGoingTwiceAsFar) {
    paintRows(16, 334, 16, 25);  // row 15 column 1, top 4 below the row
    paintRows(160, 334, 16, 25); // row 15 column 10
    const double t = timed([] { Anim3(15, 1, 1, 1, kDown, 15, 10, 1, 1, kDown, 1, 0, kErase, 2); });
    EXPECT_NEAR(t, 25 * 3 * 0.005, 1e-6);
    EXPECT_TRUE(rowsAre(16, 359, 16, 25));
    EXPECT_TRUE(rowsAre(160, 384, 16, 25));
    EXPECT_THROW(Anim3(15, 1, 1, 1, kDown, 15, 10, 1, 1, kRight, 1, 0, kErase), platform::ProgramEnded);
}

TEST_F(AnimTest, GalleryTargetWorksInPixels) {
    platform::PictureBox& slot = frmPR->picGalleryImage(1);
    slot.Move(0, 0, 200 * 15, 200 * 15);
    slot.setBackColor(platform::vbWhite);
    platform::raster::boxFill(slot.image(), 5, 65, 96, 84, platform::vbGreen);
    AnimInTarget(65, 5, 92, 20, kDown, 72, 0, kErase, platform::vbWhite, kGallerySlot, 1);
    EXPECT_EQ(pixel(slot.image(), 5, 137), platform::vbGreen);
    EXPECT_EQ(pixel(slot.image(), 96, 156), platform::vbGreen);
    EXPECT_EQ(pixel(slot.image(), 50, 136), platform::vbWhite);
    EXPECT_THROW(AnimInTarget(1, 1, 1, 1, kDown, 1, 0, kErase, 0, AnimTarget(5), 0), platform::ProgramEnded);
}

TEST_F(AnimTest, PathMovesAndWaitsAfterEachMove) {
    // Row 18 column 22, 5 columns: x 352, y 409.
    paintRows(352, 409, 80, 25);
    const double t = timed([] { MultiAnim(18, 22, 5, 1, "u02r05d02", 100, kErase, 0.1); });
    EXPECT_NEAR(t, (50 + 80 + 50) * 0.015 + 3 * 0.1, 1e-6);
    EXPECT_TRUE(rowsAre(432, 409, 80, 25));
    EXPECT_EQ(px(360, 415), kEraseColour);
    EXPECT_NEAR(timed([] { MultiAnim(18, 22, 5, 1, "", 100, kErase, 0.1); }), 0, 1e-9);
    EXPECT_THROW(MultiAnim(18, 22, 5, 1, "U02R", 100, kErase, 0), platform::ProgramEnded);
    EXPECT_THROW(MultiAnim(18, 22, 5, 1, "X05", 100, kErase, 0), platform::ProgramEnded);
}

TEST_F(AnimTest, HalfStepsAndTheLongerDistanceField) {
    EXPECT_NEAR(timed([] { MultiAnim(18, 22, 1, 1, "U.5", 0, kErase, 0); }), 12 * 0.005, 1e-6);
    EXPECT_NEAR(timed([] { MultiAnim2(18, 22, 1, 1, "L02.5", 0, kErase, 0); }), 40 * 0.005, 1e-6);
    EXPECT_NEAR(timed([] { WipeAndErase("d", 10, 1.5, 50); }), 37 * 0.010, 1e-6);
    EXPECT_THROW(WipeAndErase("x", 10, 1, 0), platform::ProgramEnded);
}

TEST_F(AnimTest, WipeBlanksTheRowsItPasses) {
    platform::raster::boxFill(panel().image(), 8, 305, 663, 408, platform::vbWhite); // rows 14 to 17
    platform::raster::boxFill(panel().image(), 8, 384, 663, 408, platform::vbBlue);  // a blank row 17
    WipeAndErase("U", 17, 3, 50);
    // Rows 14 to 17 end blank apart from the top 4 pixels of row 14.
    EXPECT_EQ(count(8, 309, 663, 408, platform::vbWhite), 0);
    EXPECT_EQ(count(8, 305, 663, 308, platform::vbWhite), 656 * 4);
}

} // namespace

// Two digits trading places, as the addition lesson swaps them: each digit arrives whole and
// nothing of it stays behind in the cell it left.
TEST_F(DrawTest, DigitsSwappedByAnim3ArriveWholeAndLeaveNoInkBehind) {
    const platform::Color blue = vbBlue;
    Locate(5, 16);
    isPrint("6");
    Locate(5, 20);
    isPrint("3");
    const QImage six = panel().image().copy(16 * 16, 80, 16, 25);
    const QImage three = panel().image().copy(16 * 20, 80, 16, 25);
    Anim3(5, 16, 1, 1, kDown, 5, 20, 1, 1, kUp, 1, 0, kErase);
    EXPECT_EQ(panel().image().copy(16 * 16, 105, 16, 25), six);
    EXPECT_EQ(panel().image().copy(16 * 20, 55, 16, 25), three);
    for (int x = 16 * 16; x < 16 * 21; ++x)
        for (int y = 80; y < 105; ++y)
            ASSERT_EQ(px(x, y), blue) << x << "," << y;
}

// A block slid along a line, or moved down onto one, leaves the line under it whole: the tops of
// that line's tall letters stand in the block's last row of pixels.
TEST_F(DrawTest, BlockMovesLeaveTheTallLettersOfTheLineUnderThemWhole) {
    const struct {
        const char* way;
        double row;
        MoveDirection dr;
        double distance;
    } cases[] = {{"sideways", 16, kRight, 6}, {"down", 15, kDown, 1}};
    const auto lineUnder = [] { return panel().image().copy(16, 5 + 25 * 15 + 3, 160, 26); };
    for (const auto& c : cases) {
        panel().Cls();
        Locate(17, 1);
        isPrint("hhhhhhhhhh");
        const QImage whole = lineUnder();
        Locate(c.row, 1);
        isPrint("ab");
        Anim(c.row, 1, 2, 1, c.dr, c.distance, 100, kErase);
        EXPECT_EQ(lineUnder(), whole) << c.way;
    }
}
