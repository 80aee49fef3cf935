/*
 * Builds the unit-test results window and fills it from gChapterTestProbs. The constructor lays
 * out the title, two white panels with their column headings, and one row of labels and a review
 * button for every problem up to kUnitTestMaxProblems. Rows past kUnitTestRowsPerPanel go in
 * picRight. Form_Load centres the window, hides every row, then fills and shows the first
 * gChapterTestNumProbs rows, counting the correct answers for the score line. Either button sets
 * globals and unloads the window: Review passes on the problem number, and Continue clears the
 * test state and returns to kActivityStart.
 */
#include "records/frmChapterTestResults.h"

#include "engine/dispatch.h"
#include "engine/globals.h"
#include "engine/surfaces.h"
#include "platform/events.h"
#include "platform/screen.h"
#include "platform/stop.h"
#include "records/testwindows.h"
#include "records/unittest.h"

using namespace platform;
using namespace testwindows;
using namespace platform::colors;

platform::FormRef<FrmChapterTestResults> frmChapterTestResults;

namespace {

const FontSpec kBold825{"MS Sans Serif", 8.25, true};
const FontSpec kBold12{"MS Sans Serif", 12, true};
// Rows inside a panel, in pixels.
constexpr double kRowStep = 40;
constexpr double kLabelTop = 15;
constexpr double kButtonTop = 10;
// A long menu title takes two lines in the lesson-name column and sits higher in its row.
constexpr size_t kOneLineTitle = 16;
constexpr double kOneLineNameTop = 18;
constexpr double kTwoLineNameTop = 14;

struct Column {
    double left;  // pixels in the panel
    double width; // pixels
    const char* heading;
};
// The lefts and widths are in panel pixels, so the same numbers place the row labels inside a
// panel. designPanel converts them to twips for the headings, which sit on the form.
constexpr Column kColumns[] = {{2, 28, "Prob #"},
                               {32, 113, "Lesson Name"},
                               {152, 30, "Corr Ans"},
                               {184, 30, "Your Ans"},
                               {216, 28, "Corr- ect?"}};

// Gives a problem's 1-based row within its own panel. If kUnitTestRowsPerPanel is 10, problem 13
// gives row 3 and problem 10 gives row 10.
int PanelRow(int i) {
    return i > kUnitTestRowsPerPanel ? i - kUnitTestRowsPerPanel : i;
}

// The window stands over the lesson panel, its client area centred on it: the panel is only a
// little larger, and the window must not reach past it onto the buttons around.
void CentreOverLessonPanel(Form& results) {
    LessonSurfaces& pr = surfaces();
    const QRect panel = pr.window.screenRectPx(pr.pnlLesson);
    const QRect client = results.clientRectPx();
    // Subtracting half the client size from the panel's centre gives the client area's top-left
    // corner on the screen.
    const QPoint clientTopLeft = panel.center() - QPoint(client.width() / 2, client.height() / 2);
    // Move places the outer window, so the offset from the outer frame to the client area (border
    // and title bar) is taken off.
    const QPoint outerTopLeft = clientTopLeft - (client.topLeft() - results.outerRectPx().topLeft());
    // The points are in pixels and Move takes twips, so each axis is scaled by its own factor.
    results.Move(outerTopLeft.x() * screen().twipsPerPixelX, outerTopLeft.y() * screen().twipsPerPixelY);
}

} // namespace

FrmChapterTestResults::FrmChapterTestResults() {
    setClientSize(9885, 8625);
    setCaption("");
    setControlBox(false);
    // Continue is both default and cancel, so Enter and Esc each leave the window the same way.
    cmdContinue.setDefault(true);
    cmdContinue.setCancel(true);
    setBackColor(kPaleCyan);
    DesignLabel(lblTitle, {{"Times New Roman", 18, true}, vbBlue, kPaleCyan, vbCenter}, 1440, 120, 3135, 450,
                "Unit Test Results");
    DesignLabel(lblChapterName, {kBold12, vbRed, kPaleCyan, vbLeftJustify, true}, 4800, 120, 4215, 735);
    designPanel(picLeft, lblHdgLeft, 75);
    designPanel(picRight, lblHdgRight, 4995);
    // Every possible row is built once here; Form_Load only fills rows and shows or hides them.
    for (int i = 1; i <= kUnitTestMaxProblems; ++i)
        designRow(i);
    DesignLabel(lblPercent, {kBold12, vbBlue, kPaleYellow}, 120, 7950, 5000, 345);
    // The score line stands in the middle of its yellow strip, clear of its top edge.
    CentreLinesVertically(lblPercent);
    DesignButton(cmdContinue, kBold825, kGrey224, 8040, 7920, 1335, 495, "Continue");
    // A button's array index is the problem number, because designRow loads it at index i.
    cmdReview.onClick = [this](int i) { cmdReview_Click(int16_t(i)); };
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
}

// The headings stand over their panel's columns, which are laid out in the panel's pixels.
void FrmChapterTestResults::designPanel(PictureBox& panel, ControlArray<Label>& headings, double left) {
    panel.Move(left, 1620, 4845, 6165);
    panel.setBackColor(vbWhite);
    // Set after Move: the panel's own size stays in twips, and its children are then placed in
    // pixels.
    panel.setScaleMode(vbPixels);
    const double twipsPerPixel = screen().twipsPerPixelX;
    for (int c = 1; c <= 5; ++c) {
        const Column& col = kColumns[c - 1];
        // The heading's left is the panel's left plus the column offset in twips. Its top (1080)
        // and height (435) end above the panel's top at 1620.
        DesignLabel(headings[c], {kBold825, vbBlue, kPaleCyan, vbCenter, true},
                    left + col.left * twipsPerPixel, 1080, col.width * twipsPerPixel, 435, col.heading);
    }
}

void FrmChapterTestResults::designRow(int i) {
    PictureBox& panel = i > kUnitTestRowsPerPanel ? picRight : picLeft;
    // Row 1 starts at 15 pixels and row 2 at 55; each row is kRowStep lower.
    const double top = kLabelTop + kRowStep * (PanelRow(i) - 1);
    const LabelLook look{kBold12, vbBlack, vbWhite, vbCenter};
    DesignLabel(lblTestProbNo.Load(i, &panel), look, kColumns[0].left, top, kColumns[0].width, 20);
    DesignLabel(lblLessonDesc.Load(i, &panel), {kBold825, vbBlack, vbWhite, vbLeftJustify, true},
                kColumns[1].left, top, kColumns[1].width, 33);
    DesignLabel(lblCorrectAns.Load(i, &panel), look, kColumns[2].left, top, kColumns[2].width, 20);
    DesignLabel(lblYourAns.Load(i, &panel), look, kColumns[3].left, top, kColumns[3].width, 20);
    DesignLabel(lblIsCorrect.Load(i, &panel), look, kColumns[4].left, top, kColumns[4].width, 20);
    // The button starts at 245 pixels, just past the last column, which ends at 216 + 28 = 244.
    DesignButton(cmdReview.Load(i, &panel), kBold825, kGrey224, 245,
                 kButtonTop + kRowStep * (PanelRow(i) - 1), 66, 33, "Review Problem");
}

void FrmChapterTestResults::showRow(int i, bool visible) {
    for (ControlArray<Label>* column :
         {&lblTestProbNo, &lblLessonDesc, &lblCorrectAns, &lblYourAns, &lblIsCorrect})
        (*column)[i].setVisible(visible);
    cmdReview[i].setVisible(visible);
}

void FrmChapterTestResults::fillRow(int i) {
    const auto& plan = gChapterTestProbs[i];
    lblTestProbNo[i].setCaption(std::to_string(i));
    lblLessonDesc[i].setCaption(plan[5]);
    lblCorrectAns[i].setCaption(plan[3]);
    lblYourAns[i].setCaption(plan[4]);
    lblIsCorrect[i].setCaption(plan[4] == plan[3] ? "Y" : "N");
    // The length is taken from field 1 of the problem's entry, while the caption shows field 5.
    const double nameTop = plan[1].size() <= kOneLineTitle ? kOneLineNameTop : kTwoLineNameTop;
    // Replaces the top that designRow gave: in row 2, a short title sits at 40 + 18 = 58 and a
    // long one at 54.
    lblLessonDesc[i].setTop(kRowStep * (PanelRow(i) - 1) + nameTop);
}

void FrmChapterTestResults::Form_Load() {
    CentreOverLessonPanel(*this);
    lblChapterName.setCaption(unitMenuTitle(gUnit));
    // No problem is chosen for review and no explanation is pending until a Review button sets
    // one.
    gChapterTestReviewProb = 0;
    gChapterTestShowExplanation = 0;
    const int16_t problems = gChapterTestNumProbs;
    // Counts outside 1..kUnitTestMaxProblems stop the program, since only that many rows exist.
    if (problems < 1 || problems > kUnitTestMaxProblems) platform::stopProgram();
    int16_t correct = 0;
    // Every row is hidden first, so only the first `problems` rows end up visible.
    for (int i = 1; i <= kUnitTestMaxProblems; ++i)
        showRow(i, false);
    for (int i = 1; i <= problems; ++i) {
        fillRow(i);
        // The comparison adds 1 for each problem whose given answer equals the correct one.
        correct += gChapterTestProbs[i][4] == gChapterTestProbs[i][3];
        showRow(i, true);
    }
    lblPercent.setCaption(UnitTestScoreLine(correct, problems));
}

void FrmChapterTestResults::cmdReview_Click(int16_t Index) {
    // Asks for navigation to the chosen problem; gChapterTestReviewProb tells which one.
    gNavRequest = 1;
    gChapterTestReviewProb = Index;
    frmChapterTestResults.Unload();
    // Lets pending events run after the unload, before control goes back to the caller.
    DoEvents();
}

void FrmChapterTestResults::cmdContinue_Click() {
    // Clears the test flags and the review state so the next activity starts outside the test.
    gChapterTest = 0;
    gChapterTestProbNum = 0;
    gChapterTestReviewProb = 0;
    gChapterTestShowExplanation = 0;
    gActivity = kActivityStart;
    frmChapterTestResults.Unload();
    DoEvents();
}
