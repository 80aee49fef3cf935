/*
 * Builds the About window from six centred labels and an OK button that closes it. The constructor
 * places each label from kLabels and sets the two fixed captions. Form_Load centres the window and
 * sets the caption and the four remaining labels from the info texts.
 */
#include "shell/frmAbout.h"

#include "platform/desktop.h"
#include "platform/events.h"
#include "shell/info_texts.h"

using namespace platform;

platform::FormRef<FrmAbout> frmAbout;

namespace {

struct LabelDesign {
    int index;
    double left, top, width, height;
    FontSpec font;
    Color fore;
};

// The rows run top to bottom rather than in index order. Label 1 is the large blue title line, and
// label 5 is the narrower line set in from the left.
const LabelDesign kLabels[] = {
    {0, 120, 240, 5055, 255, {"MS Sans Serif", 9.75, false}, vbBlack},
    {2, 120, 600, 5055, 255, {"MS Sans Serif", 9.75, false}, vbBlack},
    {1, 120, 1080, 5055, 495, {"MS Sans Serif", 18, true}, vbBlue},
    {5, 1200, 1680, 2655, 255, {"MS Sans Serif", 9.75, false}, vbBlack},
    {3, 120, 2160, 5055, 255, {"MS Sans Serif", 9.75, false}, vbBlack},
    {4, 120, 2520, 5055, 255, {"MS Sans Serif", 9.75, false}, vbBlack},
};

} // namespace

FrmAbout::FrmAbout() : Label1(*this, 0, 5), cmdOK(*this) {
    setClientSize(5310, 3510);
    for (const LabelDesign& d : kLabels) {
        Label& l = Label1(d.index);
        l.Move(d.left, d.top, d.width, d.height);
        l.setFont(d.font);
        l.setForeColor(d.fore);
        l.setBackColor(BackColor());
        l.setAlignment(vbCenter);
    }
    Label1(0).setCaption(info::kSeriesMaker);
    Label1(4).setCaption(info::kRightsLine);
    cmdOK.Move(4200, 3000, 975, 375);
    cmdOK.setCaption("&OK");
    cmdOK.setDefault(true);
    cmdOK.setCancel(true);
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void FrmAbout::Form_Load() {
    platform::CenterForm(*this);
    setCaption("About Calvexa " + info::kCourseTitle);
    Label1(1).setCaption(info::kCourseTitle);
    Label1(2).setCaption(info::kSeriesName);
    Label1(3).setCaption(info::NoticeLine());
    Label1(5).setCaption(info::kRelease);
}

// After the unload, DoEvents lets pending window events be handled before the click handler
// returns.
void FrmAbout::cmdOK_Click() {
    frmAbout.Unload();
    DoEvents();
}
