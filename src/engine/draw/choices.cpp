/*
 * Runs the multiple-choice cycle on the answer boxes. picAnswerShowChoices fills boxes 1 to 4, and
 * box 5 unless the mode has four boxes, through the order array. WaitForAnswerChoice pumps events
 * until a box is picked or navigation ends the wait. ProcessAnswer then either scores a practice
 * answer or writes letters into the running test's table. gChoiceCount links the steps: the show
 * sets it, each judged answer clears it to 0, and the wait rebuilds it from the mode when it finds
 * 0. Judging maps the picked box through order, so the caller must pass the same array the show
 * filled.
 */
#include "engine/draw/choices.h"

#include "engine/dispatch.h"
#include "engine/draw/activity.h"
#include "engine/globals.h"
#include "engine/math/mathutil.h"
#include "engine/surfaces.h"
#include "engine/text/answers.h"
#include "engine/text/wrap.h"
#include "engine/timing.h"
#include "platform/events.h"
#include "platform/stop.h"

#include <cmath>

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // Set on every practice judgement from the lesson mode, not only when a retry happens.
    int16_t gSameProblemRetry = 0;
    // Goes down by one per wait; while it is positive, each wait clicks the practice navigation
    // itself after half a second.
    int16_t gTestingCounter = 0;
};
State state;

} // namespace

int16_t& gSameProblemRetry = state.gSameProblemRetry;
int16_t& gTestingCounter = state.gTestingCounter;

void ResetChoicesState() {
    // Assigning a fresh State overwrites the members in place, so the global references bound to
    // them keep pointing at the reset values.
    state = State();
}

namespace {

const std::string kLetters = "ABCDE";
constexpr int16_t kChoiceTextY = 12;
constexpr int16_t kChoiceTextX = 55;
constexpr int16_t kExponentSize = 14;

bool FourBoxes(ChoiceMode mode) {
    return mode == kFourShuffled || mode == kFourInOrder;
}

int16_t BoxCount(ChoiceMode mode) {
    return FourBoxes(mode) ? 4 : 5;
}

// The modes below kChoiceModeNotSet keep the lesson's order.
bool Shuffles(ChoiceMode mode) {
    // kChoiceModeNotSet (0) and the three positive modes shuffle; the negative modes keep the
    // identity order.
    return mode >= kChoiceModeNotSet;
}

// Only a font other than 20-point Courier New makes PrintChoice set the box font, with the size
// rounded to a whole number.
bool DefaultBoxFont() {
    return gpicAnswerFontSize == 20 && gpicAnswerFontName == "Courier New";
}

void PrintChoice(int16_t box, const std::string& text) {
    if (!DefaultBoxFont())
        picAnswerSetFont(box, gpicAnswerFontName, 1, int16_t(std::nearbyint(gpicAnswerFontSize)));
    picAnswerSetXY(box, kChoiceTextY, kChoiceTextX);
    // The text goes through ExponentCharsToCarets and is printed at size 14 from the same fixed
    // position in every box.
    picAnswerisPrintExponentExpression(box, ExponentCharsToCarets(text), kExponentSize);
}

void PrintNoneOfTheAbove() {
    picAnswerSetXY(5, kChoiceTextY, kChoiceTextX);
    picAnswerSetFont(5, "Times New Roman", 1, 18);
    picAnswerisPrint(5, "None of the above");
    picAnswerRestoreFont(5);
}

void EndPendingProblem() {
    // 0 marks that no problem awaits an answer; WaitForAnswerChoice rebuilds the count from the
    // mode when it sees 0.
    gChoiceCount = 0;
    surfaces().lblSelect.setVisible(false);
}

bool IsRight(int16_t choice, int16_t correct, const ChoiceOrder& order) {
    // The picked box is mapped through order to the index of its text in the lesson's list. With
    // kNoneOfTheAboveShuffled, order[5] stays 5, so picking E is right only when correct is 5.
    return choice >= 1 && choice <= 5 && order[size_t(choice)] == correct;
}

void JudgePractice(int16_t choice, int16_t correct, const ChoiceOrder& order) {
    const bool right = IsRight(choice, correct, order);
    // Answers given in the same-problem mode are left out of the attempted and correct counts, but
    // the verdict is still shown.
    gSameProblemRetry = gLessonMode == kModeSameProblem ? 1 : 0;
    if (gSameProblemRetry == 0) {
        if (right) ++gPracticeCorrect;
        ++gPracticeAttempted;
        surfaces().lblPracticeResults.setCaption(
            PracticeResultsCaption(gPracticeAttempted, gPracticeCorrect));
    }
    // An unset link is skipped, so the problem still ends without a verdict dialog.
    if (auto show = engineLinks().showVerdict) show(right);
    EndPendingProblem();
}

std::string Letter(int16_t box) {
    return kLetters.substr(size_t(box - 1), 1);
}

std::string CorrectLetter(int16_t correct, const ChoiceOrder& order) {
    // Searches the boxes for the one showing the correct text; if no box shows it, the program
    // stops.
    for (int16_t b = 1; b <= 5; ++b)
        if (order[size_t(b)] == correct) return Letter(b);
    platform::stopProgram();
}

void FinishLessonTest() {
    int16_t matches = 0;
    for (int r = 1; r <= kLessonTestProblems; ++r)
        matches += gLessonTestAnswers[r][1] == gLessonTestAnswers[r][2];
    gPracticeAttempted = kLessonTestProblems;
    gPracticeCorrect = matches;
    if (auto save = engineLinks().saveTestRecord) save();
}

void FinishUnitTest() {
    int16_t matches = 0;
    for (int r = 1; r <= gChapterTestNumProbs; ++r)
        matches += gChapterTestProbs[r][3] == gChapterTestProbs[r][4];
    gChapterTestStatus = 3;
    gPracticeAttempted = gChapterTestNumProbs;
    gPracticeCorrect = matches;
    if (auto save = engineLinks().saveTestRecord) save();
}

void FinishDiagnosticTest() {
    std::string chosen, right;
    for (int r = 1; r <= gDiagNumQuestions; ++r) {
        // Builds two strings with one letter per question, in question order.
        chosen += gDiagTest[r][3];
        right += gDiagTest[r][4];
    }
    gDiagTestStatus = 2;
    if (auto save = engineLinks().saveDiagnosticRecord) save(gDiagRecordNum, chosen, right);
}

// The diagnostic table keeps the chosen letter before the correct one, the unit-test table
// the other way round; stored files and the reports rely on both orders.
void FileTestAnswer(int16_t choice, int16_t correct, const ChoiceOrder& order) {
    // The correct letter is looked up before the pick is checked; a pick outside 1 to 5 stops the
    // program.
    const std::string rightLetter = CorrectLetter(correct, order);
    if (choice < 1 || choice > 5) platform::stopProgram();
    const std::string chosenLetter = Letter(choice);
    if (gLessonTest == 1) {
        auto& row = gLessonTestAnswers[CheckedRow(gLessonTestProbNum, kLessonTestProblems)];
        row[1] = rightLetter;
        row[2] = chosenLetter;
    } else if (gChapterTest == 1) {
        auto& row = gChapterTestProbs[CheckedRow(gChapterTestProbNum, kPlanRows)];
        row[3] = rightLetter;
        row[4] = chosenLetter;
    } else {
        auto& row = gDiagTest[CheckedRow(gDiagQuestionNum, kPlanRows)];
        row[3] = chosenLetter;
        row[4] = rightLetter;
    }
    // The row is written before the counter moves on, so it belongs to the problem just answered.
    EndPendingProblem();
    if (gLessonTest == 1) {
        // The answer to the last problem moves the counter to one past kLessonTestProblems, which
        // triggers the summary.
        if (++gLessonTestProbNum == kLessonTestProblems + 1) FinishLessonTest();
    } else if (gChapterTest == 1) {
        if (++gChapterTestProbNum > gChapterTestNumProbs) FinishUnitTest();
    } else if (++gDiagQuestionNum > gDiagNumQuestions) {
        FinishDiagnosticTest();
    }
}

} // namespace

void picAnswerShowChoices(ChoiceMode mode, const ChoiceTexts& choices, ChoiceOrder& order,
                          double /*correct*/) {
    // 4 for the two four-box modes, 5 for the others.
    gChoiceCount = BoxCount(mode);
    if (gpicAnswerParamsSet != 1) platform::failWithMessage("SUB picAnswerSetParameters was not called");
    picAnswerPrepare();
    // The identity order comes first. The unshuffled modes, and box 5 in every mode but
    // kFiveShuffled, show the texts in the lesson's order.
    for (int16_t b = 1; b <= 5; ++b)
        order[size_t(b)] = b;
    if (Shuffles(mode)) {
        const int16_t shuffled = mode == kFiveShuffled ? 5 : 4;
        // Only the first entries are permuted; kNoneOfTheAboveShuffled, for example, permutes
        // boxes 1 to 4 while box 5 keeps index 5.
        RandomPermutation(shuffled, shuffled, order);
    }
    for (int16_t b = 1; b <= 4; ++b)
        PrintChoice(b, choices[size_t(order[size_t(b)])]);
    if (FourBoxes(mode)) return;
    if (mode == kNoneOfTheAboveShuffled || mode == kNoneOfTheAboveInOrder)
        PrintNoneOfTheAbove();
    else
        PrintChoice(5, choices[size_t(order[5])]);
}

void WaitForAnswerChoice(ChoiceMode mode, int16_t& choice) {
    // A count of 0 means no show preceded this wait or the last answer ended the problem.
    if (gChoiceCount == 0) gChoiceCount = BoxCount(mode);
    surfaces().lblSelect.setVisible(true);
    // The three flags are cleared before pumping so that a value left by an earlier event does not
    // end the wait at once.
    gAnswerChoice = 0;
    gNavRequest = 0;
    gReturnToMenu = 0;
    if (gTestingCounter > 0) {
        Delay(0.5);
        --gTestingCounter;
        // Calls the practice navigation handler as a click would, before the wait starts.
        surfaces().picNav_Click(kActivityPractice);
    }
    // Any of the three flags ends the wait; gAnswerChoice stays 0 when navigation or a return to
    // the menu ended it.
    platform::pumpUntil([] { return gAnswerChoice != 0 || gNavRequest != 0 || gReturnToMenu != 0; });
    choice = gAnswerChoice;
}

void ProcessAnswer(int16_t choice, int16_t correct, const ChoiceOrder& order) {
    // Each test flag must be 0 or 1 and at most one may be set; anything else stops with a
    // message, and none set means practice.
    const int tests = (gChapterTest != 0) + (gLessonTest != 0) + (gDiagnosticTest != 0);
    const bool known = (gChapterTest == 0 || gChapterTest == 1) && (gLessonTest == 0 || gLessonTest == 1) &&
                       (gDiagnosticTest == 0 || gDiagnosticTest == 1) && tests <= 1;
    if (!known) platform::failWithMessage("Not clear if you are doing a test or not");
    if (tests == 0)
        JudgePractice(choice, correct, order);
    else
        FileTestAnswer(choice, correct, order);
}

void ShowLessonOptions() {
    if (auto show = engineLinks().showLessonOptions) show();
}
