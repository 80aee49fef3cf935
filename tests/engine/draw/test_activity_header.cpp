// The screen header's clean start, the screen-number strip with its buttons, and the problem
// headings, as the student sees them.
#include "engine/draw/cells.h"
#include "engine/draw/header.h"
#include "engine/text/nonmivra.h"
#include "engine/text/panel.h"
#include "platform/raster.h"
#include "shell/frmRulesAndHints.h"
#include "test_activity_fixture.h"

namespace {
using namespace platform::colors;
// Reads one pixel of a control's image, with x and y counted in pixels from the control's top left
// corner.
platform::Color pixel(const platform::Surface& s, int x, int y) {
    return platform::raster::pixel(s.image(), x, y);
}

// Header gives this font to the lesson panel, both wiper boxes and answer boxes 1 to 5. The spec
// is compared whole, so any extra style flag set before the call must also be cleared.
const platform::FontSpec kLessonFont{"Courier New", 20, true};

// Every setting Header owns is changed from its default before the call: fonts with extra style
// flags, colours, erase state, draw target, the answer and word-wrap flags, extra controls made
// visible, the rules window and leftover text. Each expectation then proves a reset rather than a
// value that was never changed.
TEST_F(ActivityTest, HeaderPutsEveryPrintTargetBackToItsDefaults) {
    FrmPR& pr = *frmPR;
    pr.pnlLesson.setFont({"Arial", 10, false, true});
    pr.pnlLesson.setForeColor(platform::vbRed);
    pr.picWiperBox.setFont({"Arial", 12, false});
    pr.picWiperBox.setForeColor(platform::vbRed);
    pr.picWiperBox2.setFont({"Courier New", 20, true, true, true, true});
    pr.picAnswer[2].setFont({"Times New Roman", 18, true});
    SetDontEraseBackground();
    gwbDontEraseBackground = 1;
    SetEraseColor(platform::vbRed);
    gDrawTarget = 3;
    gChoicesHaveExponents = 1;
    gpicAnswerParamsSet = 1;
    gNonMivraWordWrapSet = -1;
    // The list includes indexed members such as comment box 2 and gallery image 5, so Header must
    // hide those by index as well as the single controls.
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &pr.picWiperBox, &pr.picWiperBox2, &pr.picCommentBox[2], &pr.picGraph2D[3], &pr.picNotes[4],
             &pr.picGalleryImage[5], &pr.picPrintCellBox, &pr.lstDrawingSubs, &pr.cmdShowRulesAndHints,
             &pr.picRules1, &pr.cmdNavigate[kNavContinue], &pr.cmdNavigate[kNavBeginExample]})
        c->setVisible(true);
    // Showing the rules window loads it, so the isLoaded check below proves that Header unloads
    // the window and does not only hide it.
    frmRulesAndHints->Show();
    // The leftover text makes the empty-transcript check prove that Header clears the panel.
    pr.pnlLesson.Print("left over");
    gLessonMode = 2;

    Header("Rounding Numbers");

    EXPECT_EQ(pr.pnlLesson.Font(), kLessonFont);
    EXPECT_EQ(pr.pnlLesson.ForeColor(), platform::vbWhite);
    EXPECT_EQ(pr.picWiperBox.Font(), kLessonFont);
    EXPECT_EQ(pr.picWiperBox.ForeColor(), platform::vbBlack);
    EXPECT_EQ(pr.picWiperBox2.Font(), kLessonFont);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(pr.picAnswer[i].Font(), kLessonFont) << i;
    EXPECT_EQ(gDontEraseBackground, 0);
    EXPECT_EQ(gwbDontEraseBackground, 0);
    EXPECT_EQ(gEraseColor, platform::vbBlue);
    EXPECT_EQ(gDrawTarget, 0);
    EXPECT_EQ(gChoicesHaveExponents, 0);
    EXPECT_EQ(gpicAnswerParamsSet, 0);
    EXPECT_EQ(gNonMivraWordWrapSet, 0);
    EXPECT_FALSE(pr.picWiperBox.Visible());
    EXPECT_FALSE(pr.picWiperBox2.Visible());
    EXPECT_FALSE(pr.picCommentBox[2].Visible());
    EXPECT_FALSE(pr.picGraph2D[3].Visible());
    EXPECT_FALSE(pr.picNotes[4].Visible());
    EXPECT_FALSE(pr.picGalleryImage[5].Visible());
    EXPECT_FALSE(pr.picPrintCellBox.Visible());
    EXPECT_FALSE(pr.lstDrawingSubs.Visible());
    EXPECT_FALSE(pr.cmdShowRulesAndHints.Visible());
    EXPECT_FALSE(pr.picRules1.Visible());
    EXPECT_FALSE(frmRulesAndHints.isLoaded());
    // Continue and Begin Example were made visible above, yet across the whole button range only
    // Return to Menu stays visible afterwards.
    for (int i = kNavPreviousScreen; i <= kNavBeginExplanation2; ++i)
        EXPECT_EQ(pr.cmdNavigate[i].Visible(), i == kNavReturnToMenu) << i;
    EXPECT_TRUE(pr.pnlLesson.transcript().empty());
    EXPECT_EQ(pr.Caption(), "Rounding Numbers");
    EXPECT_EQ(gCurX, 16);
    EXPECT_EQ(gCurY, 5);
    // The navigation frame is shown here because gTestFromMenu is still at its start value; the
    // mode test below sets it to -1 and the frame is hidden.
    EXPECT_TRUE(pr.fraNav.Visible());
}

// One row of the expected table: for a lesson mode, whether the animation speed frame, the
// screen-number label and the rules button are visible after Header.
struct ModeControls {
    int16_t mode;
    bool animSpeed, screenLabel, rulesButton;
};

TEST_F(ActivityTest, HeaderShowsTheControlsOfTheMode) {
    FrmPR& pr = *frmPR;
    gHasRulesAndReminders = -1;
    gScreenNumber = 3;
    gScreenCount = 7;
    // The rules button appears only in modes 1 and 2, and only while gHasRulesAndReminders is set.
    // The screen-number label appears only in mode 9.
    const ModeControls cases[] = {
        {1, false, false, true},   {2, false, false, true},  {3, true, false, false},
        {4, true, false, false},   {6, false, false, false}, {7, false, false, false},
        {8, true, false, false},   {9, true, true, false},   {10, false, false, false},
        {11, false, false, false}, {12, true, false, false}, {13, false, false, false}};
    for (const ModeControls& c : cases) {
        gLessonMode = c.mode;
        Header("t");
        EXPECT_EQ(pr.fraAnimSpeed.Visible(), c.animSpeed) << c.mode;
        EXPECT_EQ(pr.lblScreenNumber.Visible(), c.screenLabel) << c.mode;
        EXPECT_EQ(pr.cmdShowRulesandReminders.Visible(), c.rulesButton) << c.mode;
    }
    gLessonMode = 9;
    Header("t");
    // The label stacks its words with carriage returns and fills in gScreenNumber and
    // gScreenCount, here giving "3 of 7".
    EXPECT_EQ(pr.lblScreenNumber.Caption(), "Lesson\rConcept\rScreen\r3 of 7");

    // The caption follows gShowRulesAndReminders: -1 gives Hide and 0 gives Show. Clearing
    // gHasRulesAndReminders then hides the button even in mode 1, which otherwise shows it.
    gLessonMode = 1;
    gShowRulesAndReminders = -1;
    Header("t");
    EXPECT_EQ(pr.cmdShowRulesandReminders.Caption(), "Hide Rules and Reminders");
    gShowRulesAndReminders = 0;
    Header("t");
    EXPECT_EQ(pr.cmdShowRulesandReminders.Caption(), "Show Rules and Reminders");
    gHasRulesAndReminders = 0;
    Header("t");
    EXPECT_FALSE(pr.cmdShowRulesandReminders.Visible());

    gTestFromMenu = -1;
    Header("t");
    EXPECT_FALSE(pr.fraNav.Visible());
    gTestFromMenu = 0;
}

// In mode 9 the strip shows one box per screen and moves Continue to 6480. The worked modes keep
// Continue at 5805.
TEST_F(ActivityTest, ConceptStripHighlightsTheCurrentScreen) {
    FrmPR& pr = *frmPR;
    gLessonMode = 9;
    gScreenCount = 4;
    gScreenNumber = 2;
    DisplayScreenNumbers();
    EXPECT_TRUE(pr.picScreenBox.Visible());
    EXPECT_EQ(pr.cmdNavigate[kNavContinue].Left(), 6480);
    EXPECT_TRUE(pr.cmdNavigate[kNavContinue].Visible());
    // Index 0 is unused. With 4 screens the boxes start at 27 and step 40, and the box widths in
    // the loop are 26 or 27. With 9 screens the boxes start at 13 and step 30.
    const int lefts[] = {0, 27, 67, 107, 147};
    for (int i = 1; i <= 4; ++i) {
        auto& box = pr.picScreenNum[i];
        SCOPED_TRACE(i);
        EXPECT_TRUE(box.Visible());
        EXPECT_EQ(box.Left(), lefts[i]);
        ASSERT_EQ(box.transcript().size(), 1u);
        const auto& digit = box.transcript()[0];
        EXPECT_EQ(digit.text, std::to_string(i));
        // Each box holds exactly one transcript run, its screen number, printed at pixel 7,2
        // inside the box.
        EXPECT_EQ(digit.x, 7);
        EXPECT_EQ(digit.y, 2);
        // The current screen's box is one pixel narrower and filled red with a white digit. The
        // other boxes are white at the corner pixel, red one pixel in at both corners, white
        // inside, and carry a red digit.
        if (i == 2) {
            EXPECT_EQ(box.Width(), 26);
            EXPECT_EQ(pixel(box, 1, 1), platform::vbRed);
            EXPECT_EQ(digit.color, platform::vbWhite);
        } else {
            EXPECT_EQ(box.Width(), 27);
            EXPECT_EQ(pixel(box, 1, 1), platform::vbRed);
            EXPECT_EQ(pixel(box, 26, 26), platform::vbRed);
            EXPECT_EQ(pixel(box, 3, 20), platform::vbWhite);
            EXPECT_EQ(pixel(box, 0, 0), platform::vbWhite);
            EXPECT_EQ(digit.color, platform::vbRed);
        }
    }
    for (int i = 5; i <= 9; ++i)
        EXPECT_FALSE(pr.picScreenNum[i].Visible()) << i;

    gScreenCount = 9;
    DisplayScreenNumbers();
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(pr.picScreenNum[i].Left(), 13 + 30 * (i - 1)) << i;
}

// The example, explain-problem and both test-explanation modes each show Return to Menu, Continue
// and their own End and Begin pair. Lesson and unit test explanations share the second explanation
// pair. New-problem mode, marked with -1, shows only Return to Menu.
TEST_F(ActivityTest, WorkedModesShowTheirOwnEndAndBeginButtons) {
    FrmPR& pr = *frmPR;
    struct Case {
        int16_t mode;
        int endButton, beginButton;
    };
    for (const Case& c : {Case{kModeExample, kNavEndExample, kNavBeginExample},
                          Case{kModeExplainProblem, kNavEndExplanation, kNavBeginExplanation},
                          Case{kModeLessonTestExplain, kNavEndExplanation2, kNavBeginExplanation2},
                          Case{kModeUnitTestExplain, kNavEndExplanation2, kNavBeginExplanation2},
                          Case{kModeNewProblem, -1, -1}}) {
        gLessonMode = c.mode;
        Header("t");
        DisplayScreenNumbers();
        EXPECT_FALSE(pr.picScreenBox.Visible());
        EXPECT_EQ(pr.cmdNavigate[kNavContinue].Left(), 5805);
        for (int i = kNavPreviousScreen; i <= kNavBeginExplanation2; ++i) {
            const bool shown =
                i == kNavReturnToMenu ||
                (c.endButton > 0 && (i == kNavContinue || i == c.endButton || i == c.beginButton));
            EXPECT_EQ(pr.cmdNavigate[i].Visible(), shown) << "mode " << c.mode << " button " << i;
        }
    }
}

TEST_F(ActivityTest, ProblemHeadingIsBlueInALightCyanBoxAsWideAsItsText) {
    FrmPR& pr = *frmPR;
    gLessonMode = 6;
    gLessonTestProbNum = 3;
    // The heading box moves down 25 pixels, one text row, for each unit of offset, so the same
    // checks run at the top and three rows lower.
    for (int offset : {0, 3}) {
        Header("t");
        PrintProblemHeading(offset);
        const auto& runs = pr.pnlLesson.transcript();
        ASSERT_FALSE(runs.empty());
        // Mode 6 numbers the heading with gLessonTestProbNum, and the printed text carries one
        // space of padding on each side.
        EXPECT_EQ(textOf(pr.pnlLesson), " Lesson Test Problem 3 ");
        EXPECT_EQ(runs[0].color, platform::vbBlue);
        EXPECT_EQ(runs[0].font.name, "Times New Roman");
        EXPECT_EQ(runs[0].font.size, 18);
        // w is the unpadded text width in 16-pixel columns and may be fractional. The box ends at
        // (w + 2) × 16 + 16. For example, a 21-column text ends at 23 × 16 + 16 = 384.
        const double w =
            pr.picTextWidth.widthToPixels(pr.picTextWidth.TextWidth("Lesson Test Problem 3")) / 16;
        const int rightEdge = int((w + 2) * 16 + 16);
        const int midY = 16 + 25 * offset;
        // Pixel x 4 lies in the margin left of the box, while x 18 is already inside the light
        // cyan fill.
        EXPECT_EQ(pixel(pr.pnlLesson, 4, midY), platform::vbBlue) << "left margin";
        EXPECT_EQ(pixel(pr.pnlLesson, 18, midY), kLightCyan);
        EXPECT_EQ(pixel(pr.pnlLesson, rightEdge - 3, midY), kLightCyan);
        EXPECT_EQ(pixel(pr.pnlLesson, rightEdge + 3, midY), platform::vbBlue);
        EXPECT_EQ(pixel(pr.pnlLesson, 18, midY + 26), kLightCyan) << "1.3 rows high";
        EXPECT_EQ(pixel(pr.pnlLesson, 18, midY + 33), platform::vbBlue) << "1.3 rows high";
    }
}

// Modes 7 and 8 number the heading with gLessonTestReviewProb (4), not gLessonTestProbNum (2).
// Mode 10 uses gChapterTestProbNum, mode 12 uses gChapterTestReviewProb and mode 13 uses
// gDiagQuestionNum. Only modes 1, 3 and 4 add a colon to the plain form.
TEST_F(ActivityTest, HeadingTextsFollowTheMode) {
    struct Case {
        int16_t mode;
        const char* boxed;
        const char* plain;
    };
    gLessonTestProbNum = 2;
    gLessonTestReviewProb = 4;
    gChapterTestProbNum = 12;
    gChapterTestReviewProb = 9;
    gDiagQuestionNum = 30;
    const Case cases[] = {{1, "Try the following problem", "Try the following problem:"},
                          {3, "Explanation of previous problem", "Explanation of previous problem:"},
                          {4, "Here's an example", "Here's an example:"},
                          {7, "Lesson Test Problem 4", "Lesson Test Problem 4"},
                          {8, "Explanation: Lesson Test Problem 4", "Explanation: Lesson Test Problem 4"},
                          {10, "Unit Test Problem 12", "Unit Test Problem 12"},
                          {12, "Explanation: Unit Test Problem 9", "Explanation: Unit Test Problem 9"},
                          {13, "Diagnostic Test Problem 30", "Diagnostic Test Problem 30"}};
    auto& panel = frmPR->pnlLesson;
    for (const Case& c : cases) {
        gLessonMode = c.mode;
        Header("t");
        PrintProblemHeading();
        EXPECT_EQ(textOf(panel), std::string(" ") + c.boxed + " ");
        // Header runs again so the panel holds only the plain heading when its transcript is read.
        Header("t");
        PrintProblemHeadingPlain(platform::vbCyan);
        EXPECT_EQ(textOf(panel), c.plain);
        // The plain heading is printed in the colour passed, but the panel's own fore colour stays
        // white.
        EXPECT_EQ(panel.transcript()[0].color, platform::vbCyan);
        EXPECT_EQ(panel.ForeColor(), platform::vbWhite);
    }
    // Mode 9 has no problem heading, so the call ends the program.
    gLessonMode = 9;
    EXPECT_THROW(PrintProblemHeading(), platform::ProgramEnded);
}

} // namespace
