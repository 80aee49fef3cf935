/*
 * Shows the first-run welcome window: a title made from the course title and a fixed message,
 * closed by OK. The constructor lays out the controls; Form_Load centres the window and fills in
 * both captions.
 */
#include "records/frmWelcome.h"

#include "engine/course.h"
#include "platform/desktop.h"
#include "platform/runtime.h"

using namespace platform;

platform::FormRef<FrmWelcome> frmWelcome;

namespace {

// Joined in this order by welcomeText.
const char* const kParagraphs[] = {
    "Thank you for purchasing this program.  We sincerely hope you will enjoy using it.",
    // One paragraph, written on two lines.
    ("In order to keep records on students, you must add names to the student file (which is currently "
     "empty)."),
    "The next screen that appears will allow you to add one or more names to the student file.",
    "When you are done adding student names, click RETURN TO MENU.",
    "Now, click OK below to proceed to the next screen.",
};

std::string welcomeText() {
    std::string text;
    for (const char* paragraph : kParagraphs) {
        // The separator goes only between paragraphs, so the text neither begins nor ends with
        // blank lines.
        if (!text.empty()) text += "\r\r";
        text += paragraph;
    }
    return text;
}

} // namespace

// Both labels are children of Picture1, so their Move coordinates are relative to it.
FrmWelcome::FrmWelcome() : Picture1(*this), Label1(Picture1), Label2(Picture1), cmdOK(*this) {
    setClientSize(6600, 5160);
    setCaption("Welcome");
    setControlBox(false);
    Picture1.Move(240, 240, 6120, 4080);
    Picture1.setBackColor(vbWhite);
    Label1.Move(120, 120, 5835, 495);
    Label1.setBackColor(vbWhite);
    Label1.setFont({"Arial", 14.25, true});
    Label1.setForeColor(vbBlue);
    Label1.setAlignment(vbCenter);
    Label2.Move(240, 720, 5595, 3240);
    Label2.setBackColor(vbWhite);
    Label2.setFont({"Arial", 9.75, false});
    Label2.setWordWrap(true);
    cmdOK.Move(2700, 4500, 1215, 435);
    cmdOK.setCaption("OK");
    // Default and cancel together let Enter and Escape both press OK, the only way to close the
    // window once its control box is hidden.
    cmdOK.setDefault(true);
    cmdOK.setCancel(true);
    cmdOK.onClick = [] { frmWelcome.Unload(); };
}

void FrmWelcome::Form_Load() {
    platform::CenterForm(*this);
    Label1.setCaption("Welcome to " + UCase(info::kCourseTitle));
    Label2.setCaption(welcomeText());
}
