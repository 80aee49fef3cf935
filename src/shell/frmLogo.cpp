/*
 * Builds the title window: a frame holding the logo picture, the program-name label, two notice
 * labels, a further label and a Click to Continue button, all on one background colour. The
 * constructor places and styles each control, and Form_Load writes the notice line, centres the
 * window and sets the program name's top inside the frame.
 */
#include "shell/frmLogo.h"

#include "platform/desktop.h"
#include "shell/info_pictures.h"
#include "shell/info_texts.h"

using namespace platform;

platform::FormRef<FrmLogo> frmLogo;

namespace {
// One background colour shared by the window, the frame, the picture and every label, so that they
// show as one surface.
constexpr Color kBackColour = kPeriwinkle;
}

FrmLogo::FrmLogo()
    : Frame1(*this), Picture1(Frame1), lblProgramName(Frame1), Label2(Frame1, 0, 1), Label1(Frame1),
      Command1(Frame1) {
    setClientSize(8010, 4695);
    setBackColor(kBackColour);
    Frame1.Move(120, 90, 7815, 4455);
    Frame1.setBackColor(kBackColour);

    // Controls inside the frame are placed in its own coordinates.
    constexpr double fx = 120, fy = 90;
    // For example, the picture's form position 240, 1080 becomes 120, 990 inside the frame.
    Picture1.Move(240 - fx, 1080 - fy, 2055, 1935);
    Picture1.setBorderStyle(0);
    Picture1.setBackColor(kBackColour);
    Picture1.setPicture(info::LogoPicture());

    // Applies the labels' common placement and styling: form coordinates shifted into the frame,
    // plus font, colours and alignment.
    auto label = [&](Label& l, double left, double top, double width, double height, const FontSpec& font,
                     Color fore, int alignment) {
        l.Move(left - fx, top - fy, width, height);
        l.setFont(font);
        l.setForeColor(fore);
        l.setBackColor(kBackColour);
        l.setAlignment(alignment);
    };
    label(lblProgramName, 3120, 630, 4575, 975, {"Verdana", 20.25, true}, vbBlack, vbCenter);
    // Word wrap lets a long course title break over the label's 975-twip height.
    lblProgramName.setWordWrap(true);
    label(Label2(0), 3600, 1440, 3735, 255, {"MS Sans Serif", 9.75, true}, vbBlue, vbCenter);
    label(Label2(1), 3000, 2280, 4695, 255, {"MS Sans Serif", 8.25, true}, vbBlack, vbCenter);
    label(Label1, 4800, 2760, 1095, 375, {"Arial", 9.75, true, true}, vbBlue, vbLeftJustify);

    Command1.Move(4440 - fx, 3720 - fy, 1815, 495);
    Command1.setFont({"MS Sans Serif", 8.25, true});
    Command1.setCaption("Click to Continue");
    // Default and cancel together, so Enter or Escape continues just as a click does.
    Command1.setDefault(true);
    Command1.setCancel(true);
    Command1.onClick = [this] { Command1_Click(); };
}

void FrmLogo::Form_Load() {
    Label2(1).setCaption(info::NoticeLine());
    platform::CenterForm(*this);
    // With the frame's top at 90, the label sits at 540 in frame coordinates, which is the
    // constructor's 630 less fy.
    lblProgramName.setTop(630 - Frame1.Top());
}

void FrmLogo::Command1_Click() {
    frmLogo.Unload();
}
