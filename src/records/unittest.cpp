#include "records/unittest.h"

#include "engine/dispatch.h"
#include "engine/draw/activity.h"
#include "engine/draw/header.h"
#include "engine/globals.h"
#include "engine/math/arith.h"
#include "engine/math/mathutil.h"
#include "engine/surfaces.h"
#include "platform/events.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "records/curriculumview.h"
#include "records/frmChapterTestResults.h"
#include "records/frmChapterTestStart.h"

namespace {

// A status the unit-test pass has no window for: a fault of the program, not of the student.
[[noreturn]] void stopAtStatus() {
    platform::MsgBox("Stop Point 5\r\ngChapterTestStatus% = " + std::to_string(gChapterTestStatus) +
                         "\r\ngChapterTestType% = " + std::to_string(gChapterTestType),
                     platform::vbOKOnly, "Error");
    platform::EndProgram();
}

// The unit test has no sections to choose: the speed and section frames go, and the section
// pictures all look selected.
void HideLessonChoices() {
    LessonSurfaces& pr = surfaces();
    pr.fraAnimSpeed.setVisible(false);
    pr.fraNav.setVisible(false);
    for (int i = kActivityConcept; i <= kActivityLessonTest; ++i)
        pr.picNav[i].setPicture(pr.picHoldImage[i].Picture());
}

} // namespace

int16_t MostProblemsPerLesson(int16_t lessons) {
    if (lessons > 6) return 2;
    if (lessons == 6) return 3;
    return 4;
}

std::string UnitTestScoreLine(int16_t correct, int16_t problems) {
    const auto percent = int32_t(RoundWhole(double(correct) / problems * 100));
    return " Percent Correct: " + std::to_string(percent) + "% (" + std::to_string(correct) + " out of " +
           std::to_string(problems) + ")";
}

std::string unitMenuTitle(int16_t unit) {
    const RecordsCurriculum& c = recordsCurriculum();
    return c.unitMenuTitle ? c.unitMenuTitle(unit) : "";
}

namespace records {

void ChapterTestLesson() {
    platform::pumpUntil([] { return gFormActive != 0; });
    gLessonTitle = "Unit Test - Unit " + std::to_string(gUnit);
    Header(gLessonTitle);
    HideLessonChoices();
    switch (gChapterTestStatus) {
    case 0:
        frmChapterTestStart->Show(platform::vbModal);
        break;
    case 3:
        frmChapterTestResults->Show(platform::vbModal);
        break;
    default:
        stopAtStatus();
    }
    ReleaseCtrl();
}

} // namespace records
