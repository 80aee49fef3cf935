/*
 * Runs the program tour as a small state machine kept in step_. Each step chooses the screenshot
 * shown on the background picture. It also sets where the nav box goes (an outer coloured box
 * holding an inner box with the three buttons) and whether an arrow is drawn. Form_Load starts at
 * step 1. Restart Tour returns to 1, Next adds one, and End Tour shows the menu window and unloads
 * the tour. Screenshots, welcome text and arrows are read from the picture arrays of
 * frmTourHoldPictures. A step past 3 falls through ShowTourStep without changing the screen.
 */
#include "shell/frmTour.h"

#include "engine/text/transparent.h"

#include "engine/text/panel.h"
#include "platform/desktop.h"
#include "platform/runtime.h"
#include "shell/frmMenu.h"
#include "shell/frmTourHoldPictures.h"
#include "shell/info_texts.h"

using namespace platform;

platform::FormRef<FrmTour> frmTour;

namespace {

constexpr Color kOuterColour = kCerulean;
constexpr Color kInnerColour = kPaleCyan;
constexpr Color kButtonColour = kGrey224;
constexpr double kButtonWidth = 85;
constexpr double kButtonHeight = 30;

// A picture box given as a parent must not be taken for a copy of itself.
Container& asContainer(PictureBox& box) {
    return box;
}

// Makes the box borderless, pixel-scaled and filled with back. Positions given inside these boxes,
// such as the nav box's place and the button offsets, are therefore in pixels.
void pixelBox(PictureBox& box, Color back) {
    box.setBorderStyle(0);
    box.setScaleMode(vbPixels);
    box.setBackColor(back);
}

} // namespace

// Members are built in declaration order, each inside the one before. The background sits in the
// form, the outer box in the background, the inner box in the outer box, and buttons 1..3 in the
// inner box.
FrmTour::FrmTour()
    : picTourBkgd(*this), picTourNavBoxOuter(asContainer(picTourBkgd)),
      picTourNavBoxInner(asContainer(picTourNavBoxOuter)), cmdNav(picTourNavBoxInner, 1, 3) {
    setCaption("Program Tour - " + info::kCourseTitle);
    picTourBkgd.Move(0, 0, 13005, 10020);
    pixelBox(picTourBkgd, vbWhite);
    pixelBox(picTourNavBoxOuter, kOuterColour);
    pixelBox(picTourNavBoxInner, kInnerColour);
    const char* captions[] = {"Restart Tour", "Next", "End Tour"};
    cmdNav.forEach([&](int i, CommandButton& b) {
        // Only the size matters here. PlaceTourNavBox gives each button its final place for every
        // step.
        b.Move(8, 0, kButtonWidth, kButtonHeight);
        b.setFont({"MS Sans Serif", 8.25, true});
        b.setBackColor(kButtonColour);
        // Button indices run 1..3, so captions[i - 1] gives Restart Tour, Next and End Tour in
        // order.
        b.setCaption(captions[i - 1]);
    });
    // Enter presses Next and Esc presses End Tour.
    cmdNav(2).setDefault(true);
    cmdNav(3).setCancel(true);
    cmdNav.onClick = [this](int i) { cmdNav_Click(int16_t(i)); };
}

void FrmTour::Form_Load() {
    setWidth(13005);
    setHeight(10395);
    platform::CenterForm(*this);
    SetCellMetrics();
    step_ = 1;
    ShowTourStep();
}

void FrmTour::cmdNav_Click(int16_t Index) {
    switch (Index) {
    case 1:
        step_ = 1;
        ShowTourStep();
        break;
    case 2:
        // Next has no upper bound. From step 3 it gives step 4, which hits ShowTourStep's default
        // branch and leaves the screen unchanged.
        ++step_;
        ShowTourStep();
        break;
    case 3:
        // The menu window is shown before the tour unloads.
        frmMenu->Show();
        frmTour.Unload();
        break;
    }
}

void FrmTour::ShowTourStep() {
    FrmTourHoldPictures& held = *frmTourHoldPictures;
    switch (step_) {
    case 1:
        picTourBkgd.setPicture(held.picTourScreen(1).Picture());
        PlaceTourNavBox(230, 125, 400, 450, kOuterColour, kInnerColour);
        picTourNavBoxInner.setPicture(held.picTourText(1).Picture());
        DrawTourArrow(1, -10, -10);
        // Step 1 is already the start, so Restart Tour is disabled. Steps 2 and 3 enable it again.
        cmdNav(1).setEnabled(false);
        break;
    case 2:
        picTourBkgd.setPicture(held.picTourScreen(2).Picture());
        // Steps 2 and 3 do not set the inner box's picture, so it keeps whatever picture it had
        // before, such as the welcome text from step 1.
        PlaceTourNavBox(10, 200, 330, 385, kOuterColour, kInnerColour);
        DrawTourArrow(2, 18, 20);
        cmdNav(1).setEnabled(true);
        break;
    case 3:
        // Step 3 shows tour screen 5 and draws no arrow.
        picTourBkgd.setPicture(held.picTourScreen(5).Picture());
        PlaceTourNavBox(10, 200, 330, 385, kOuterColour, kInnerColour);
        cmdNav(1).setEnabled(true);
        break;
    default:
        break;
    }
}

void FrmTour::PlaceTourNavBox(int16_t left, int16_t top, int16_t width, int16_t height, Color outerColour,
                              Color innerColour) {
    picTourNavBoxOuter.Move(left, top, width, height);
    picTourNavBoxOuter.setBackColor(outerColour);
    // The inner box sits 16 pixels in from the outer box's left and top edges and is 35 pixels
    // narrower and shorter. For example, step 1's outer box of 400×450 gives an inner box of
    // 365×415.
    picTourNavBoxInner.Move(16, 16, width - 35, height - 35);
    picTourNavBoxInner.setBackColor(innerColour);
    // The buttons' top is 48 pixels above the inner box's bottom, so with step 1's inner height of
    // 415 they sit at 367.
    const double buttonTop = picTourNavBoxInner.Height() - 48;
    cmdNav(1).Move(8, buttonTop);
    // From the inner width, this takes off an 8-pixel margin on each side and the three button
    // widths, then splits what is left into two equal gaps. For step 1: (365 − 16 − 3·85) / 2 =
    // 47. Button 2 then starts at 8 + 85 + 47 = 140 and button 3 at 272, so the last button ends
    // at 357, 8 pixels in from the right edge.
    const double gap = (picTourNavBoxInner.Width() - 16 - 3 * cmdNav(1).Width()) / 2;
    cmdNav(2).Move(gap + cmdNav(1).Left() + cmdNav(1).Width(), buttonTop);
    cmdNav(3).Move(gap + cmdNav(2).Left() + cmdNav(2).Width(), buttonTop);
}

// The arrow's corner goes to the cell (rp, cp) of the lesson-panel grid; only its drawing
// covers the screenshot, its white background is left out.
void FrmTour::DrawTourArrow(int16_t arrow, float rp, float cp) {
    DisplayTransparentImage2(frmTourHoldPictures->picTourArrow(arrow), picTourBkgd, 0, rp, cp);
}
