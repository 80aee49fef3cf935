#include "records/frmTestProbReview.h"

#include "engine/draw/screens.h"
#include "engine/draw/stop.h"
#include "engine/globals.h"
#include "platform/events.h"
#include "records/frmLessonTestResults.h"
#include "records/testwindows.h"
#include "engine/dispatch.h"

using namespace platform;
using namespace testwindows;
using namespace platform::colors;

platform::FormRef<FrmTestProbReview> frmTestProbReview;

namespace {

const FontSpec kLabelFont{"MS Sans Serif", 9.75, true};
constexpr int kLessonTestProblems = 5;
constexpr int kPlanRows = 30;

int16_t CheckedProblem(int16_t problem, int rows) {
    if (problem < 1 || problem > rows) draw::stopProgram();
    return problem;
}

} // namespace

FrmTestProbReview::FrmTestProbReview() {
    setClientSize(3345, 2475);
    setControlBox(false);
    setKeyPreview(true);
    setBackColor(kGrey224);
    picHeading.Move(240, 120, 2895, 495);
    picHeading.setBackColor(kPaleCyan);
    DesignLabel(lblHeading, {{"MS Sans Serif", 8.25, true}, vbBlue, kPaleCyan, vbCenter}, 0, 120, 2895, 255);
    const LabelLook look{kLabelFont, vbBlack, kGrey224};
    DesignLabel(lblTestProbNo1, look, 240, 720, 2000, 255, "Test Problem No.:");
    DesignLabel(lblTestProbNo2, look, 2310, 720, 600, 255);
    DesignLabel(lblCorrectAns1, look, 240, 1080, 2000, 255, "Correct Answer:");
    DesignLabel(lblCorrectAns2, look, 2310, 1080, 600, 255);
    DesignLabel(lblYourAns1, look, 240, 1440, 2000, 255, "Your Answer:");
    DesignLabel(lblYourAns2, look, 2310, 1440, 600, 255);
    DesignButton(cmdExplanation, kLabelFont, kPaleYellow, 120, 1845, 1455, 555, "See Explanation");
    DesignButton(cmdContinue, kLabelFont, kPaleYellow, 1800, 1845, 1455, 555, "Continue");
    cmdExplanation.onClick = [this] { cmdExplanation_Click(); };
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
}

void FrmTestProbReview::Form_Load() {
    CenterForm(*this);
    if (gLessonTest != 1 && gChapterTest != 1) draw::stopProgram();
    gLessonTestShowExplanation = 0;
    gChapterTestShowExplanation = 0;
    if (gLessonTest == 1) {
        const int16_t r = CheckedProblem(gLessonTestReviewProb, kLessonTestProblems);
        setCaption(gSelectedLesson);
        showAnswers("Lesson Test Problem Review", r, gLessonTestAnswers[r][1], gLessonTestAnswers[r][2]);
    } else {
        const int16_t r = CheckedProblem(gChapterTestReviewProb, kPlanRows);
        // The menu lists the unit test as "Unit Test"; the title bar names the problem's lesson.
        setCaption(gChapterTestProbs[r][1]);
        showAnswers("Unit Test Problem Review", r, gChapterTestProbs[r][3], gChapterTestProbs[r][4]);
    }
}

void FrmTestProbReview::showAnswers(const char* heading, int16_t problem, const std::string& correct,
                                    const std::string& given) {
    lblHeading.setCaption(heading);
    lblTestProbNo2.setCaption(std::to_string(problem));
    lblCorrectAns2.setCaption(correct);
    lblYourAns2.setCaption(given);
}

void FrmTestProbReview::Form_KeyPress(int16_t& keyAscii) {
    PressKeyButton(keyAscii, &cmdContinue, nullptr);
}

void FrmTestProbReview::cmdExplanation_Click() {
    if (gLessonTest == 1)
        gLessonTestShowExplanation = 1;
    else
        gChapterTestShowExplanation = 1;
    frmTestProbReview.Unload();
    DoEvents();
}

void FrmTestProbReview::cmdContinue_Click() {
    gChapterTestReviewProb = 0;
    gLessonTestShowExplanation = 0;
    gChapterTestShowExplanation = 0;
    frmTestProbReview.Unload();
    DoEvents();
}
