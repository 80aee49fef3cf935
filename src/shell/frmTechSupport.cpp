/*
 * Builds the Technical Support window: four word-wrapped labels and an OK button. The labels are
 * laid out from the kLabels design table and show the support web address and telephone number
 * from the shared info texts. Loading the window centres it on the screen, and OK unloads it.
 */
#include "shell/frmTechSupport.h"

#include "platform/desktop.h"
#include "platform/events.h"
#include "shell/info_texts.h"

using namespace platform;

platform::FormRef<FrmTechSupport> frmTechSupport;

namespace {

// One label's design: its position and size in the form's units, its font, its text colour and its
// alignment.
struct LabelDesign {
    double left, top, width, height;
    FontSpec font;
    Color fore;
    int alignment;
};

const LabelDesign kLabels[] = {
    {480, 240, 4455, 735, {"MS Sans Serif", 9.75, true}, vbBlack, vbLeftJustify},
    {840, 1200, 3615, 375, {"MS Sans Serif", 13.5, true}, vbBlue, vbCenter},
    {480, 1800, 4335, 495, {"MS Sans Serif", 9.75, true}, vbBlack, vbLeftJustify},
    {1200, 2400, 2895, 375, {"MS Sans Serif", 13.5, true}, vbBlack, vbCenter},
};

} // namespace

FrmTechSupport::FrmTechSupport() : Label1(*this, 0, 3), cmdOK(*this) {
    setClientSize(5490, 3510);
    setCaption("Technical Support");
    // The count of 4 matches the four rows of kLabels and Label1's members 0..3.
    for (int i = 0; i < 4; ++i) {
        const LabelDesign& d = kLabels[i];
        Label& l = Label1(i);
        l.Move(d.left, d.top, d.width, d.height);
        l.setFont(d.font);
        l.setForeColor(d.fore);
        // Each label takes the form's back colour, so no box shows around its text.
        l.setBackColor(BackColor());
        l.setAlignment(d.alignment);
        l.setWordWrap(true);
    }
    Label1(0).setCaption("If you are experiencing problems using your Calvexa software, please visit our web "
                         "site for support hints and tips:");
    Label1(1).setCaption(info::kSupportWebAddress);
    Label1(2).setCaption("Alternatively, you can call our technical support telephone number:");
    Label1(3).setCaption(info::kSupportTelephone);
    cmdOK.Move(4320, 3000, 975, 375);
    cmdOK.setCaption("&OK");
    cmdOK.setDefault(true);
    // OK is both the Default and the Cancel button, so Enter and Esc both close the window.
    cmdOK.setCancel(true);
    cmdOK.onClick = [this] { cmdOK_Click(); };
}

void FrmTechSupport::Form_Load() {
    platform::CenterForm(*this);
}

void FrmTechSupport::cmdOK_Click() {
    frmTechSupport.Unload();
    // Lets pending events be handled straight after the window is unloaded.
    DoEvents();
}
