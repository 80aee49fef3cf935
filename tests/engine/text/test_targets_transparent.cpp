// Transparent pictures on the lesson panel: only pure white is left out, and the last picture
// can be taken away again from the saved copy of the panel.
#include "engine/draw/pictures.h"
#include "engine/text/transparent.h"
#include "text_fixture.h"

namespace {

class TransparentTest : public LessonPanelTest {
  protected:
    void TearDown() override {
        frmHoldPictures.Unload();
        LessonPanelTest::TearDown();
    }
    // A 3 x 1 picture: pure white, almost white (254, 255, 255), red.
    static QImage picture(QColor third) {
        QImage img(3, 1, QImage::Format_RGB32);
        img.setPixel(0, 0, qRgb(255, 255, 255));
        img.setPixel(1, 0, qRgb(254, 255, 255));
        img.setPixel(2, 0, third.rgb());
        return img;
    }
    static void showPicture(int16_t slot, QColor third, float row, float col) {
        frmHoldPictures->picGallery[slot].setPicture(picture(third));
        DisplayTransparentImage(slot, row, col);
    }
};

TEST_F(TransparentTest, LeavesOutPureWhiteOnlyAndRestores) {
    panel().Line(0, 0, 300, 200, platform::vbGreen, platform::LineKind::FilledBox);
    showPicture(30, Qt::red, 7, 12);
    EXPECT_EQ(gTransparentRect[1], 192);
    EXPECT_EQ(gTransparentRect[2], 130);
    EXPECT_EQ(pixel(192, 130), platform::vbGreen);
    EXPECT_EQ(pixel(193, 130), platform::RGB(254, 255, 255));
    EXPECT_EQ(pixel(194, 130), platform::vbRed);

    showPicture(31, Qt::blue, 7, 12.125f); // the second picture, one pixel further right
    EXPECT_EQ(pixel(196, 130), platform::vbBlue);
    RestorepnlLesson();
    EXPECT_EQ(pixel(196, 130), platform::vbGreen); // the last picture goes
    EXPECT_EQ(pixel(194, 130), platform::vbRed);   // the one before stays
    EXPECT_EQ(pixel(193, 130), platform::RGB(254, 255, 255));
}

TEST_F(TransparentTest, DrawSettingsSlot) {
    panel().setFillStyle(1);
    panel().setDrawWidth(1);
    SavepnlLessonDrawSettings();
    SetpnlLessonDrawSettings(0, platform::vbYellow, platform::vbBlack, 2);
    EXPECT_EQ(panel().FillColor(), platform::vbYellow);
    EXPECT_EQ(panel().DrawWidth(), 2);
    RestorepnlLessonDrawSettings();
    EXPECT_EQ(panel().FillStyle(), 1);
    EXPECT_EQ(panel().DrawWidth(), 1);
    EXPECT_EQ(panel().ForeColor(), platform::vbWhite);
}

} // namespace
