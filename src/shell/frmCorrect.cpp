/*
 * Builds the modal dialog shown after a judged practice answer or after an explanation, and
 * returns the student's choice through gLessonMode. The constructor lays out the verdict picture,
 * the labels, a divider and the option buttons. ShowVerdict copies the right-or-wrong image into
 * picResult and shows the labels. ShowLessonOptionsDialog hides them and shows only the options. A
 * button click stores its index plus one in gLessonMode and unloads the dialog, which ends the
 * modal Show.
 */
#include "shell/frmCorrect.h"

#include "engine/globals.h"
#include "platform/desktop.h"
#include "shell/pictures.h"

#include <array>

platform::FormRef<FrmCorrect> frmCorrect;

namespace {
using namespace platform::colors;
struct OptionDesign {
    int index;
    const char* caption;
    double top;
};
// Index 3 is missing because that button is set up on its own below. The four listed buttons share
// one column and differ only in their top.
const std::array<OptionDesign, 4> kOptions = {{{0, "Try problem again", 400},
                                               {1, "Try a Different   Problem", 1347},
                                               {2, "See Explanation of Problem", 2309},
                                               {4, "Leave Lesson", 3240}}};

// picCorrect and picIncorrect are never shown. They only hold the images that ShowVerdict copies
// into picResult.
void verdictPicture(platform::PictureBox& box, const QImage& image) {
    box.setBorderStyle(0);
    box.setAutoSize(true);
    box.setPicture(image);
    box.setVisible(false);
}

} // namespace

FrmCorrect::FrmCorrect() {
    setCaption(" ");
    setBackColor(kGrey231);
    setControlBox(false);
    // The client area is 5460 x 4275 twips; the outer size adds the frame.
    Move(0, 0, 5460 + platform::kFrameWidthPx * 15, 4275 + platform::kFrameHeightPx * 15);

    picResult.setBorderStyle(0);
    picResult.setBackColor(kGrey231);
    picResult.Move(0, 600, 660, 750);
    verdictPicture(picCorrect, pictures::correctBubble());
    verdictPicture(picIncorrect, pictures::incorrectTriangle());

    lblInfo1.setCaption("Your answer is:");
    lblInfo1.setFont({"Arial", 12, true});
    lblInfo1.setBackStyleTransparent(true);
    lblInfo1.Move(720, 600, 1935, 330);
    lblInfo2.setFont({"Arial", 18, true});
    lblInfo2.setAlignment(platform::vbCenter);
    lblInfo2.setBackStyleTransparent(true);
    lblInfo2.Move(720, 960, 1935, 495);
    lblInfo3.setCaption("Please select one of the choices to the right");
    lblInfo3.setFont({"MS Sans Serif", 12, true});
    lblInfo3.setForeColor(platform::vbBlue);
    lblInfo3.setBackStyleTransparent(true);
    lblInfo3.setWordWrap(true);
    lblInfo3.Move(720, 1920, 1815, 1335);

    Line1.setPoints(2760, 240, 2760, 4080);
    Line1.setBorderColor(kGrey132);
    Line1.setBorderWidth(2);
    Line2.setPoints(2730, 240, 2730, 4080);
    Line2.setBorderColor(platform::vbWhite);
    Line2.setBorderWidth(2);

    for (const OptionDesign& o : kOptions) {
        auto& b = cmdOption[o.index];
        b.setCaption(o.caption);
        b.setFont({"MS Sans Serif", 9.75, true});
        b.Move(3000, o.top, 2175, 615);
    }
    // The example button is shrunk into a corner, hidden and disabled, so no click can give
    // gLessonMode 4.
    cmdOption[3].setCaption("See an example");
    cmdOption[3].Move(0, 3840, 255, 255);
    cmdOption[3].setEnabled(false);
    cmdOption[3].setVisible(false);
    cmdOption.onClick = [this](int i) { cmdOption_Click(int16_t(i)); };
}

void FrmCorrect::Form_Load() {
    platform::CenterForm(*this);
}

void FrmCorrect::cmdOption_Click(int16_t Index) {
    // The mode is 1-based. For example, "Leave Lesson" at index 4 sets gLessonMode to 5.
    gLessonMode = int16_t(Index + 1);
    frmCorrect.Unload();
}

void ShowVerdict(bool right) {
    FrmCorrect& dialog = *frmCorrect;
    dialog.picResult.setVisible(true);
    dialog.lblInfo1.setVisible(true);
    dialog.lblInfo2.setVisible(true);
    // The verdict picture, the caption and the colour all follow the same flag, so they always
    // agree.
    dialog.picResult.setPicture(right ? dialog.picCorrect.Picture() : dialog.picIncorrect.Picture());
    dialog.lblInfo2.setCaption(right ? "Correct" : "Incorrect");
    dialog.lblInfo2.setForeColor(right ? vbBlue : vbRed);
    dialog.Show(platform::vbModal);
}

void ShowLessonOptionsDialog() {
    FrmCorrect& dialog = *frmCorrect;
    // The labels are hidden but keep their last verdict text, so a later ShowVerdict must set them
    // again, which it does.
    dialog.picResult.setVisible(false);
    dialog.lblInfo1.setVisible(false);
    dialog.lblInfo2.setVisible(false);
    dialog.Show(platform::vbModal);
}
