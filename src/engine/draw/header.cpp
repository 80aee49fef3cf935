/*
 * Frames each lesson screen. Header resets the text engines' fonts and erase settings, clears the
 * drawing flags, and hides every overlay. It then clears the panel, sets the caption, puts the
 * cursor at row 2, column 1, refreshes, pumps events and shows the controls of the current mode.
 * DisplayScreenNumbers resets the screen strip and Continue position, then shows either the strip
 * of numbered boxes or a pair of begin and end buttons, depending on the mode. The two problem
 * headings share ProblemTitle, and gHasRulesAndReminders is the module's only variable, which
 * ResetHeaderState restores.
 */
#include "engine/draw/header.h"

#include "engine/draw/activity.h"

#include "engine/dispatch.h"
#include "engine/draw/cells.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/mathutil.h"
#include "engine/surfaces.h"
#include "engine/text/answers.h"
#include "engine/text/commentbox.h"
#include "engine/text/georeasons.h"
#include "engine/text/nonmivra.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "platform/events.h"
#include "platform/stop.h"

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // -1 means the lesson has a rules-and-reminders list; ShowModeControls tests for exactly -1.
    int16_t gHasRulesAndReminders = 0;
};
State state;

} // namespace

// Bound to the member of state. The reset assigns into state instead of replacing it, so this
// reference stays valid.
int16_t& gHasRulesAndReminders = state.gHasRulesAndReminders;

void ResetHeaderState() {
    state = State();
}

namespace {
using namespace platform::colors;
// Left position of the Continue button outside concept mode; ShowScreenStrip moves it to
// kContinueLeftConcept.
constexpr double kContinueLeft = 5805;
constexpr double kContinueLeftConcept = 6480;
// Count of screen-number boxes; a lesson with more screens stops the program.
constexpr int kScreenBoxes = 9;
const char kCr = '\r';

void ResetTextEngines() {
    SetEraseBackground();
    wbSetEraseBackground();
    GeoSetEraseBackground();
    RestoreMivraFont();
    wbRestoreMivraFont();
    auto& wb2 = surfaces().picWiperBox2;
    wb2.setFont({"Courier New", 20, true});
    wb2.setForeColor(platform::vbBlack);
    GeoRestoreFont();
    RestoreEraseColor();
}

// Hides boxes 1 to 5 of each overlay kind, and every navigation button from kNavPreviousScreen to
// kNavBeginExplanation2. Only Return to Menu is left visible; DisplayScreenNumbers shows again the
// ones that a pause needs.
void HideOverlays() {
    LessonSurfaces& pr = surfaces();
    wbHide();
    pr.picWiperBox2.setVisible(false);
    for (int16_t i = 1; i <= 5; ++i) {
        pr.picGraph2D[i].setVisible(false);
        picCommentBoxHide(i);
        pr.picNotes[i].setVisible(false);
        pr.picGalleryImage[i].setVisible(false);
        picAnswerRestoreFont(i);
    }
    for (int i = kNavPreviousScreen; i <= kNavBeginExplanation2; ++i)
        pr.cmdNavigate[i].setVisible(false);
    pr.cmdNavigate[kNavReturnToMenu].setVisible(true);
    pr.picPrintCellBox.setVisible(false);
    pr.lstDrawingSubs.setVisible(false);
    pr.cmdShowRulesAndHints.setVisible(false);
    pr.closeHints();
    pr.picRules1.setVisible(false);
}

void ShowModeControls() {
    LessonSurfaces& pr = surfaces();
    // The animation-speed frame is shown only outside problem modes. The concept label stacks its
    // words with carriage returns, for example "Lesson", "Concept", "Screen", "3 of 7".
    pr.fraAnimSpeed.setVisible(!IsProblemMode(gLessonMode));
    if (gLessonMode == kModeConcept) {
        pr.lblScreenNumber.setCaption(std::string("Lesson") + kCr + "Concept" + kCr + "Screen" + kCr +
                                      StrNoBlank(gScreenNumber) + " of " + StrNoBlank(gScreenCount));
        pr.lblScreenNumber.setVisible(true);
    } else {
        pr.lblScreenNumber.setVisible(false);
    }
    // The rules button appears only in the same-problem and new-problem modes of a lesson that has
    // a list. Its caption follows gShowRulesAndReminders.
    if ((gLessonMode == kModeSameProblem || gLessonMode == kModeNewProblem) && gHasRulesAndReminders == -1) {
        pr.cmdShowRulesandReminders.setCaption(gShowRulesAndReminders == -1 ? "Hide Rules and Reminders"
                                                                            : "Show Rules and Reminders");
        pr.cmdShowRulesandReminders.setVisible(true);
    } else {
        pr.cmdShowRulesandReminders.setVisible(false);
    }
}

// Spacing narrows as the count grows, so that the strip fits. Box 6 of 6 starts at 227, and box 9
// of 9 at 253.
double ScreenBoxLeft(int i, int count) {
    if (count <= 6) return 27 + 40 * (i - 1);
    if (count == 7) return 27 + 35 * (i - 1);
    if (count == 8) return 20 + 32 * (i - 1);
    return 13 + 30 * (i - 1);
}

// The current screen is a filled red 26 x 26 box with a white number. The others are white 27 x 27
// boxes with a red frame and a red number.
void DrawScreenBox(int i) {
    platform::PictureBox& box = surfaces().picScreenNum[i];
    const bool current = i == gScreenNumber;
    const double size = current ? 26 : 27;
    box.Move(ScreenBoxLeft(i, gScreenCount), box.Top(), size, size);
    box.setBackColor(current ? platform::vbRed : platform::vbWhite);
    box.setForeColor(current ? platform::vbWhite : platform::vbRed);
    if (!current) box.Line(1, 1, 26, 26, platform::vbRed, platform::LineKind::Box);
    box.setCurrentX(7);
    box.setCurrentY(2);
    box.Print(StrNoBlank(i), false);
    box.setVisible(true);
}

void ShowScreenStrip() {
    LessonSurfaces& pr = surfaces();
    pr.cmdNavigate[kNavContinue].setLeft(kContinueLeftConcept);
    // All nine boxes are hidden first, so boxes left over from a lesson with more screens do not
    // linger.
    for (int i = 1; i <= kScreenBoxes; ++i)
        pr.picScreenNum[i].setVisible(false);
    if (gScreenCount > kScreenBoxes) platform::stopProgram();
    for (int i = 1; i <= gScreenCount; ++i)
        DrawScreenBox(i);
    pr.picScreenBox.setVisible(true);
    pr.cmdNavigate[kNavContinue].setVisible(true);
    pr.cmdNavigate[kNavContinue].setEnabled(true);
}

void ShowContinueWith(NavButton endButton, NavButton beginButton) {
    LessonSurfaces& pr = surfaces();
    pr.cmdNavigate[kNavContinue].setVisible(true);
    pr.cmdNavigate[endButton].setVisible(true);
    pr.cmdNavigate[beginButton].setVisible(true);
}

// The problem title of the current mode; suffix ends the worked-mode titles (":" in the
// plain heading).
std::string ProblemTitle(const std::string& suffix) {
    switch (gLessonMode) {
    case kModeSameProblem:
    case kModeNewProblem:
        return "Try the following problem" + suffix;
    case kModeExplainProblem:
        return "Explanation of previous problem" + suffix;
    case kModeExample:
        return "Here's an example" + suffix;
    case kModeLessonTest:
        return "Lesson Test Problem " + StrNoBlank(gLessonTestProbNum);
    case kModeLessonTestReview:
        return "Lesson Test Problem " + StrNoBlank(gLessonTestReviewProb);
    case kModeLessonTestExplain:
        return "Explanation: Lesson Test Problem " + StrNoBlank(gLessonTestReviewProb);
    case kModeUnitTest:
        return "Unit Test Problem " + StrNoBlank(gChapterTestProbNum);
    case kModeUnitTestReview:
        return "Unit Test Problem " + StrNoBlank(gChapterTestReviewProb);
    case kModeUnitTestExplain:
        return "Explanation: Unit Test Problem " + StrNoBlank(gChapterTestReviewProb);
    case kModeDiagnostic:
        return "Diagnostic Test Problem " + StrNoBlank(gDiagQuestionNum);
    default:
        platform::stopProgram();
    }
}

} // namespace

// The text engines are reset and the flags cleared before anything is hidden or printed, so the
// new screen starts from default fonts and erase colours.
void Header(const std::string& title) {
    ResetTextEngines();
    gDrawTarget = 0;
    gChoicesHaveExponents = 0;
    gpicAnswerParamsSet = 0;
    HideOverlays();
    LessonSurfaces& pr = surfaces();
    // The navigation frame is hidden only when gTestFromMenu is -1.
    pr.fraNav.setVisible(gTestFromMenu != -1);
    pr.pnlLesson.Cls();
    pr.window.setCaption(title);
    Locate(2, 1);
    pr.pnlLesson.Refresh();
    platform::DoEvents();
    ShowModeControls();
    gNonMivraWordWrapSet = 0;
}

void DisplayScreenNumbers() {
    LessonSurfaces& pr = surfaces();
    pr.picScreenBox.setVisible(false);
    // Reset first, so that a concept screen's strip and Continue position are undone for the other
    // modes.
    pr.cmdNavigate[kNavContinue].setLeft(kContinueLeft);
    switch (gLessonMode) {
    case kModeConcept:
        ShowScreenStrip();
        break;
    case kModeExplainProblem:
        ShowContinueWith(kNavEndExplanation, kNavBeginExplanation);
        break;
    case kModeExample:
        ShowContinueWith(kNavEndExample, kNavBeginExample);
        break;
    case kModeLessonTestExplain:
    case kModeUnitTestExplain:
        ShowContinueWith(kNavEndExplanation2, kNavBeginExplanation2);
        break;
    default:
        break;
    }
}

void PrintProblemHeading(double rowOffset) {
    const std::string text = ProblemTitle("");
    auto& ruler = surfaces().picTextWidth;
    // The title's width in cells, measured on the picTextWidth ruler. The box spans rows rowOffset
    // + 2.3 to rowOffset + 2.6, and columns 1 to w + 2.
    const double w = ruler.widthToPixels(ruler.TextWidth(text)) / gCellWidth;
    isDrawRoundRectFilled(rowOffset + 2.3, 1, rowOffset + 2.6, w + 2, 1, kLightCyan, kLightCyan, 5);
    PrintNiceHeading(0, " " + text + " ", rowOffset + 2.4, 1.5, "Times New Roman", -1, 0, 18,
                     platform::vbBlue, platform::vbBlue, 0, 0);
}

void PrintProblemHeadingPlain(platform::Color colour) {
    isColorPrint(ProblemTitle(":"), colour);
}
