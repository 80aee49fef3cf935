/*
 * Shows the result of a lesson test. Loading compares both columns of each row of
 * gLessonTestAnswers, column 1 holding the correct letter and column 2 the chosen one. It fills
 * one row of labels per problem and a score line out of 5. A Review button stores its problem
 * number in gLessonTestReviewProb. Continue clears the lesson-test globals and sets gActivity to
 * kActivityStart. Each button then unloads the window and calls DoEvents.
 */
#include "records/frmLessonTestResults.h"

#include "engine/dispatch.h"
#include "engine/globals.h"
#include "platform/desktop.h"
#include "platform/events.h"
#include "records/testwindows.h"

using namespace platform;
using namespace testwindows;
using namespace platform::colors;

platform::FormRef<FrmLessonTestResults> frmLessonTestResults;

// Rows 1-5: the correct letter and the letter chosen for each lesson-test problem.

namespace {

// Vertical distance between problem rows; row 3's labels start at 120 + 2 × 450 = 1020.
constexpr double kRowStep = 450;
const FontSpec kHeadingFont{"MS Sans Serif", 8.25, true};
const FontSpec kRowFont{"MS Sans Serif", 12, true};

struct Heading {
    double left;
    const char* caption;
};
constexpr Heading kHeadings[] = {
    {1725, "Test Problem"}, {2745, "Correct Answer"}, {3705, "Your Answer"}, {4725, "Correct?"}};

} // namespace

// Each correct answer is worth 20 percent; for example, 3 correct gives "Percent Correct: 60% (3
// out of 5)".
std::string LessonTestScoreLine(int16_t correct) {
    return "Percent Correct: " + std::to_string(20 * correct) + "% (" + std::to_string(correct) +
           " out of 5)";
}

FrmLessonTestResults::FrmLessonTestResults() {
    setClientSize(8805, 5445);
    // With no control box, the buttons are the way out; Continue is both default and cancel, so
    // Enter and Escape both continue.
    setControlBox(false);
    cmdContinue.setDefault(true);
    cmdContinue.setCancel(true);
    setBackColor(kLightYellow);
    DesignLabel(lblTitle, {{"Times New Roman", 18, true}, vbBlue, kLightYellow, vbCenter}, 2595, 120, 3975,
                450, "LessonTest Results");
    DesignLabel(lblLessonName, {kHeadingFont, vbRed, vbWhite, vbCenter, true}, 90, 120, 2475, 450);
    // The title and the lesson's name stand side by side in the middle of their boxes, with room
    // above and below them.
    CentreLinesVertically(lblTitle);
    CentreLinesVertically(lblLessonName);
    KeepLinesOffSides(lblLessonName, 2);
    for (int i = 1; i <= 4; ++i)
        DesignLabel(Label1[i], {kHeadingFont, vbBlue, kLightYellow, vbCenter, true}, kHeadings[i - 1].left,
                    1200, 855, 435, kHeadings[i - 1].caption);
    Picture1.Move(1560, 1680, 5895, 2430);
    Picture1.setBackColor(vbWhite);
    designRows();
    DesignLabel(lblPercent, {kRowFont, vbBlue, kLightYellow}, 1595, 4295, 5000, 345);
    CentreLinesVertically(lblPercent);
    DesignButton(cmdContinue, kHeadingFont, kPaleCyan, 7200, 4800, 1335, 495, "Continue");
    cmdReview.onClick = [this](int i) { cmdReview_Click(int16_t(i)); };
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
}

void FrmLessonTestResults::designRows() {
    const LabelLook look{kRowFont, vbBlack, vbWhite, vbCenter};
    for (int i = 1; i <= kLessonTestProblems; ++i) {
        const double top = 120 + kRowStep * (i - 1);
        DesignLabel(lblTestProbNo[i], look, 510, top, 375, 300);
        DesignLabel(lblCorrectAns[i], look, 1425, top, 375, 300);
        DesignLabel(lblYourAns[i], look, 2340, top, 375, 300);
        DesignLabel(lblIsCorrect[i], look, 3270, top, 495, 300);
        // Each Review button sits 30 units above its row's labels (90 against 120) and steps down
        // with them.
        DesignButton(cmdReview[i], kHeadingFont, kGrey224, 4020, 90 + kRowStep * (i - 1), 1695, 375,
                     "Review Problem");
    }
}

void FrmLessonTestResults::Form_Load() {
    platform::CenterForm(*this);
    setCaption("Lesson Test");
    // Cleared on every load, so that a review choice or explanation flag from an earlier showing
    // does not carry over.
    gLessonTestReviewProb = 0;
    gLessonTestShowExplanation = 0;
    lblLessonName.setCaption(gLessonTitle);
    int16_t correct = 0;
    for (int i = 1; i <= kLessonTestProblems; ++i) {
        // A problem counts as right only when the chosen letter equals the correct one exactly;
        // the bool adds 1 or 0 to the count.
        const bool right = gLessonTestAnswers[i][2] == gLessonTestAnswers[i][1];
        correct += right;
        lblTestProbNo[i].setCaption(std::to_string(i));
        lblCorrectAns[i].setCaption(gLessonTestAnswers[i][1]);
        lblYourAns[i].setCaption(gLessonTestAnswers[i][2]);
        lblIsCorrect[i].setCaption(right ? "Yes" : "No");
    }
    lblPercent.setCaption(LessonTestScoreLine(correct));
}

void FrmLessonTestResults::cmdReview_Click(int16_t Index) {
    // Index is the row's problem number, which stays in gLessonTestReviewProb after the window
    // unloads.
    gLessonTestReviewProb = Index;
    frmLessonTestResults.Unload();
    DoEvents();
}

void FrmLessonTestResults::cmdContinue_Click() {
    gLessonTest = 0;
    gLessonTestProbNum = 0;
    gLessonTestReviewProb = 0;
    gLessonTestShowExplanation = 0;
    gActivity = kActivityStart;
    frmLessonTestResults.Unload();
    DoEvents();
}
