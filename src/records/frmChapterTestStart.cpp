/*
 * Lets the student pick 2, 3 or 4 problems per lesson for a unit test and shows the number of
 * problems that choice gives. Form_Load works out the unit's lesson count and enables only the
 * choices MostProblemsPerLesson allows. Clicking a choice sets gProbsPerLesson and
 * gChapterTestNumProbs and shows the total in lblNum2. Begin refuses to go on while that total
 * reads zero, then sets the globals that start the test and unloads. Cancel clears gChapterTest
 * and asks for a return to the menu.
 */
#include "records/frmChapterTestStart.h"

#include "engine/dispatch.h"
#include "engine/globals.h"
#include "platform/desktop.h"
#include "platform/msgbox.h"
#include "platform/runtime.h"
#include "records/curriculumview.h"
#include "records/testwindows.h"
#include "records/unittest.h"

using namespace platform;
using namespace testwindows;
using namespace platform::colors;

platform::FormRef<FrmChapterTestStart> frmChapterTestStart;

namespace {

const FontSpec kBold12{"MS Sans Serif", 12, true};
const FontSpec kBold975{"MS Sans Serif", 9.75, true};
const FontSpec kBold825{"MS Sans Serif", 8.25, true};
// Left edges, in twips within the frame, of the three choices.
constexpr double kOptionLefts[] = {360, 1800, 3120};

} // namespace

FrmChapterTestStart::FrmChapterTestStart() {
    setClientSize(8205, 5265);
    setCaption("Unit Test");
    setControlBox(false);
    cmdStart.setDefault(true);
    // Enter begins the test and Esc cancels it.
    cmdCancel.setCancel(true);
    setBackColor(kLightYellow);
    DesignLabel(lblTitle, {{"Times New Roman", 18, true}, vbBlue, kLightYellow, vbCenter}, 2280, 120, 3615,
                450, "Unit Test");
    DesignLabel(lblChapterName, {kBold12, vbRed, kLightYellow, vbCenter}, 795, 720, 6645, 375);
    DesignLabel(lblNumberofProbsPerLesson, {kBold975, vbBlack, kLightYellow}, 1920, 1500, 5400, 255,
                "Select Number of Problems from Each Lesson in the Unit");
    fraNumberOfProbs.Move(1920, 2000, 3975, 855);
    fraNumberOfProbs.setBackColor(kLightYellow);
    for (int i = 1; i <= 3; ++i) {
        OptionButton& option = optNumProbs[i];
        option.setFont(kBold12);
        option.setBackColor(kLightYellow);
        option.Move(kOptionLefts[i - 1], 300, 735, 375);
        // Choice i is captioned i + 1, so the captions read 2, 3 and 4.
        option.setCaption(std::to_string(i + 1));
    }
    const LabelLook look{kBold975, vbBlack, kLightYellow};
    DesignLabel(lblNumberOfLessons, look, 2280, 3120, 2895, 255, "Number of Lessons in Unit:");
    DesignLabel(lblNum1, look, 5280, 3120, 615, 255);
    DesignLabel(lblNumberOfProbsOnTest, look, 2040, 3480, 3135, 255, "Number of Problems on Test:");
    // Starts at "0", so Begin is refused until a choice is clicked.
    DesignLabel(lblNum2, look, 5280, 3480, 615, 255, "0");
    DesignButton(cmdCancel, kBold825, kGrey224, 2160, 4320, 1215, 495, "Cancel");
    DesignButton(cmdStart, kBold825, kGrey224, 4200, 4320, 1575, 495, "Begin Unit Test");
    optNumProbs.onClick = [this](int i) { optNumProbs_Click(int16_t(i)); };
    cmdStart.onClick = [this] { cmdStart_Click(); };
    cmdCancel.onClick = [this] { cmdCancel_Click(); };
}

void FrmChapterTestStart::Form_Load() {
    platform::CenterForm(*this);
    lblChapterName.setCaption(unitMenuTitle(gUnit));
    // One less than the unit's numLessons entry; optNumProbs_Click multiplies this count by the
    // problems per lesson.
    gChapterTestNumLessons = int16_t(recordsCurriculum().numLessons[gUnit] - 1);
    lblNum1.setCaption(std::to_string(gChapterTestNumLessons));
    const int16_t most = MostProblemsPerLesson(gChapterTestNumLessons);
    for (int i = 1; i <= 3; ++i)
        optNumProbs[i].setEnabled(i + 1 <= most);
}

void FrmChapterTestStart::optNumProbs_Click(int16_t Index) {
    // With Index 2 and 6 lessons, this gives 3 per lesson and 18 problems.
    gProbsPerLesson = int16_t(Index + 1);
    gChapterTestNumProbs = int16_t(gChapterTestNumLessons * gProbsPerLesson);
    lblNum2.setCaption(std::to_string(gChapterTestNumProbs));
}

void FrmChapterTestStart::cmdStart_Click() {
    // The check reads the shown total instead of a global, so the "0" caption set in the
    // constructor blocks a start without a choice.
    if (Val(lblNum2.Caption()) <= 0) {
        MsgBox("You must select the number of problems from each lesson\r\nthat will appear on the test.",
               vbOKOnly | vbExclamation, "");
        return;
    }
    // Sets the globals that start the unit test and asks for navigation, with no return to the
    // menu.
    gActivity = kActivityUnitTest;
    gChapterTest = 1;
    gChapterTestStatus = 1;
    gNavRequest = 1;
    gReturnToMenu = 0;
    frmChapterTestStart.Unload();
}

void FrmChapterTestStart::cmdCancel_Click() {
    // Leaves test mode and asks for the menu instead of navigation into the test.
    gChapterTest = 0;
    gReturnToMenu = 1;
    gNavRequest = 0;
    frmChapterTestStart.Unload();
}
