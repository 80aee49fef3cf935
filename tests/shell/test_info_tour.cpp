// The program tour: its three steps, the navigation box and the Restart and Next buttons.
#include "platform/color.h"
#include "platform/raster.h"
#include "shell/frmTour.h"
#include "shell/frmTourHoldPictures.h"
#include "support/screens.h"
#include "support/seams.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Both tour forms are unloaded after each test, so every test starts the tour at step 1.
class Tour : public testing::Test {
  protected:
    void TearDown() override {
        frmTour.Unload();
        frmTourHoldPictures.Unload();
        collectUnloadedForms();
    }
};

// The box and its buttons in pixels of their containers.
void expectNavBox(FrmTour& t, int left, int top, int width, int height) {
    EXPECT_EQ(t.picTourNavBoxOuter.pixelRect(), QRect(left, top, width, height));
    const QRect inner = t.picTourNavBoxInner.pixelRect();
    // The inner box is inset 16 pixels at its top left and is 35 pixels smaller overall. For
    // example, a 400 x 450 outer box gives a 365 x 415 inner box.
    EXPECT_EQ(inner, QRect(16, 16, width - 35, height - 35));
    const QRect b1 = t.cmdNav(1).pixelRect(), b2 = t.cmdNav(2).pixelRect(), b3 = t.cmdNav(3).pixelRect();
    EXPECT_EQ(b1.left(), 8);
    for (const QRect& b : {b1, b2, b3})
        EXPECT_EQ(b.top(), inner.height() - 48);
    EXPECT_NEAR(b2.left() - b1.right(), b3.left() - b2.right(), 1);
    // QRect::right() is left + width - 1, hence the + 1. The right margin must match the 8-pixel
    // left margin within a pixel.
    EXPECT_NEAR(inner.width() - (b3.right() + 1), 8, 1);
}

bool isRed(const PictureBox& box, int x, int y) {
    return raster::pixel(box.image(), x, y) == vbRed;
}

} // namespace

// Next moves the box from its centred place at step 1 to the left at step 2. Restart returns it
// and disables itself again.
TEST_F(Tour, StepsRestartAndNext) {
    FrmTour& t = *frmTour;
    t.Show();
    const auto save = [&t] {
        testsupport::saveScreen(t.window()->grab().toImage(), QString("info_tour%1.png").arg(t.step()));
    };
    save();
    EXPECT_EQ(t.Caption(), "Program Tour - Zod-Uvizede");
    EXPECT_EQ(t.step(), 1);
    EXPECT_FALSE(t.cmdNav(1).Enabled());
    expectNavBox(t, 230, 125, 400, 450);
    EXPECT_EQ(t.picTourBkgd.Picture().size(), QSize(863, 669));
    EXPECT_EQ(t.picTourNavBoxInner.Picture().size(), QSize(300, 200));

    t.cmdNav(2).click();
    save();
    EXPECT_TRUE(t.cmdNav(1).Enabled());
    expectNavBox(t, 10, 200, 330, 385);
    // The arrow of step 2 points up from (320, 405) towards the ringed progress column.
    EXPECT_TRUE(isRed(t.picTourBkgd, 320 + 53, 405 + 19));
    EXPECT_EQ(t.picTourNavBoxInner.Picture().size(), QSize(300, 200));

    t.cmdNav(2).click();
    save();
    const QImage third = t.picTourBkgd.image().copy();
    EXPECT_FALSE(isRed(t.picTourBkgd, 320 + 53, 405 + 19)); // a new screenshot replaces the arrow
    t.cmdNav(2).click();
    // A third Next still advances the counter to 4, but the background stays the picture of step
    // 3.
    EXPECT_EQ(t.step(), 4);
    EXPECT_EQ(t.picTourBkgd.image(), third);

    t.cmdNav(1).click();
    EXPECT_EQ(t.step(), 1);
    EXPECT_FALSE(t.cmdNav(1).Enabled());
    expectNavBox(t, 230, 125, 400, 450);
}
