// The documentation item on shadowed headings, run on its own, read at its pauses.
#include "docs/ShadowedHeadings.h"
#include "docs_item_run.h"
#include "engine/globals.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "support/seams.h"

#include <gtest/gtest.h>

#include <string>

using namespace lessontest;
using namespace platform;

namespace {

// Fixture whose runReading runs DocsShadowedHeadings to its end under the name
// "docs_shadowed_headings", calls each reader when its screen is reached and returns how many
// pauses were seen.
class ShadowedHeadings : public LessonRun {
  protected:
    // Runs the item to its end, calling each reader at its screen; the number of pauses seen.
    int runReading(docstest::Readers readers) {
        return docstest::RunItemReading(DocsShadowedHeadings, "docs_shadowed_headings", std::move(readers));
    }
};

// The runs of a text on a surface.
std::vector<TextRun> RunsOf(const PictureBox& box, const std::string& text) {
    // Keeps transcript order, so callers can tell which copy of a heading was printed first; only
    // exact, whole-run matches count, and an absent text gives an empty vector.
    std::vector<TextRun> found;
    for (const TextRun& run : box.transcript())
        if (run.text == text) found.push_back(run);
    return found;
}

// The item keeps its title on every screen; its screens are told apart by what they show.
docstest::Screen Showing(const std::string& text, int nth = 1) {
    // Since the title never changes, two screens showing the same text are separated by nth, the
    // count of pauses showing it.
    return {"Printing a shadowed heading", text, nth};
}

} // namespace

TEST_F(ShadowedHeadings, ShowsEveryScreenAndReturnsAfterItsLastPause) {
    std::string heads, screen1;
    bool boxShown = false;
    // Both readers run during a single pass, so screen1 and heads come from different pauses of
    // the same run.
    const int pauses = runReading({
        {Showing("There are 2 ways."),
         [&] {
             screen1 = Runs(frmPR->pnlLesson);
             boxShown = frmPR->picCommentBox[1].Visible();
         }},
        {Showing("We're using one of the elements of control array"),
         [&] { heads = NoBlanks(Flat(frmPR->pnlLesson)); }},
    });
    EXPECT_EQ(pauses, 16);
    EXPECT_TRUE(Has(screen1, At(3, 1, "Printing a shadowed heading")));
    EXPECT_TRUE(Has(screen1, At(5, 1, "There are 2 ways.")));
    EXPECT_TRUE(Has(screen1, At(7, 1, "Inside a comment box:")));
    EXPECT_TRUE(boxShown);
    // NoBlanks removes every blank, so the sentence matches however the panel splits it into runs
    // or lines.
    EXPECT_TRUE(
        Has(heads, "We'reusingoneoftheelementsofcontrolarraypicCommentBox(1-5)todisplaythisheading."));
}

TEST_F(ShadowedHeadings, ShadowOfThicknessTwoLiesUnderTheFrontText) {
    std::vector<TextRun> runs;
    runReading({{Showing("With no box:"), [&] { runs = RunsOf(frmPR->pnlLesson, "Solving Equations"); }}});
    // The shadow in red first, then the white text over it.
    ASSERT_GE(runs.size(), 2u);
    // The white front text must be printed last so it covers the shadow; the red copies are
    // searched only among the earlier runs, because the loop stops before the last one.
    EXPECT_EQ(runs.back().color, vbWhite);
    bool red = false;
    for (size_t k = 0; k + 1 < runs.size(); ++k)
        red |= runs[k].color == vbRed;
    EXPECT_TRUE(red);
}

TEST_F(ShadowedHeadings, NoThicknessAndOneColourPrintsPlainYellowText) {
    std::vector<TextRun> screen7, screen9;
    runReading({{Showing("Here are sample uses of the second kind"),
                 [&] { screen7 = RunsOf(frmPR->pnlLesson, "Solving Equations"); }},
                {Showing("We now have the ability to print several"),
                 [&] { screen9 = RunsOf(frmPR->pnlLesson, "Extra! Extra!"); }}});
    ASSERT_FALSE(screen7.empty());
    ASSERT_FALSE(screen9.empty());
    // The same checks run on both screens by looping over pointers to the two vectors.
    for (const auto* runs : {&screen7, &screen9}) {
        const TextRun& first = runs->front();
        for (const TextRun& run : *runs) {
            // Only runs on the first run's row are checked; copies on other rows are ignored.
            // Every run on that row being yellow at one x means no offset shadow copy was printed.
            if (run.y != first.y) continue;
            EXPECT_EQ(run.color, vbYellow);
            EXPECT_EQ(run.x, first.x);
        }
    }
}

TEST_F(ShadowedHeadings, ListingCommentsStandInYellowBesideTheirLines) {
    std::string panel;
    std::vector<TextRun> thickness;
    runReading({{Showing("horiz, vert padding"), [&] {
                     panel = Runs(frmPR->pnlLesson);
                     thickness = RunsOf(frmPR->pnlLesson, "horiz, vert padding");
                 }}});
    // At takes a row and a column, so each listing comment stands at column 22, beside the
    // half-row of its code line.
    EXPECT_TRUE(Has(panel, At(12.5, 22, "picCommentBox(?)")));
    EXPECT_TRUE(Has(panel, At(16.5, 22, "font; \"\" = Times NR")));
    EXPECT_TRUE(Has(panel, At(22.5, 22, "horiz, vert padding")));
    EXPECT_TRUE(Has(panel, "\"Exponents\","));
    // Exactly one run of this text, so the comment was printed once, with no shadow copy.
    ASSERT_EQ(thickness.size(), 1u);
    EXPECT_EQ(thickness[0].color, vbYellow);
}

TEST_F(ShadowedHeadings, CodeBoxListsTheCallsWithAtSignsAndARuleUnderThem) {
    std::string box1, box2;
    int box1Top = 0, box1TopBefore = 0;
    QImage box2Pixels;
    // Box 1's top is read at an earlier pause so the later reading can show that it moved.
    runReading({{Showing("Here's an example:"), [&] { box1TopBefore = frmPR->picCommentBox[1].Top(); }},
                {Showing("Here's the code that produced it:"), [&] {
                     box1 = Flat(frmPR->picCommentBox[1]);
                     box2 = Flat(frmPR->picCommentBox[2]);
                     box1Top = frmPR->picCommentBox[1].Top();
                     box2Pixels = frmPR->picCommentBox[2].image().copy();
                 }}});
    EXPECT_TRUE(Has(box1, "Rule For Multiplying Powers"));
    EXPECT_TRUE(Has(box1, "for all positive integers m and n"));
    // The code shows other numbers than the calls that drew box 1; "@" stands for the mark.
    const std::string code = NoBlanks(box2);
    // Blanks are stripped from the code box, so these lines match regardless of the listing's
    // spacing.
    EXPECT_TRUE(Has(code, "picCommentBoxPrepare21,15,-1,36,6.7,RGB(128,255,255),vbRed,15,0"));
    EXPECT_TRUE(Has(code, "\"a@m@\"+Chr$(248)+\"a@n@=a@m+n@\",12'@isreallycarat"));
    EXPECT_TRUE(Has(code, "\"RuleForMultiplyingPowers\",1.7,-1,\"\",True,False,24,vbBlack,vbWhite,2"));
    EXPECT_TRUE(Has(box2, "If 1-5, it prints in a picCommentBox() element."));
    // A smaller Top is higher on the window.
    EXPECT_LT(box1Top, box1TopBefore); // the box glided up
    // A black rule runs across the code box.
    int blackRows = 0;
    // A pixel row counts as the rule only if every eighth pixel across it is black; for a box 400
    // pixels wide that is 50 samples. One such row is enough.
    for (int y = 0; y < box2Pixels.height(); ++y) {
        bool across = true;
        for (int x = 0; x < box2Pixels.width() && across; x += 8)
            across = box2Pixels.pixelColor(x, y) == QColor(Qt::black);
        blackRows += across;
    }
    EXPECT_GE(blackRows, 1);
}

TEST_F(ShadowedHeadings, LeavingAtAPauseEndsTheItem) {
    gLessonMode = 9;
    testsupport::ScriptedStudent student;
    // The scripted student leaves at the pause, so the item ends by throwing PassEnd instead of
    // returning.
    student.then(frametest::LeaveAtPause());
    EXPECT_THROW(DocsShadowedHeadings(), PassEnd);
    EXPECT_EQ(gReturnToMenu, 1);
    // The screen with "With no box:" is never reached.
    EXPECT_FALSE(Has(Runs(frmPR->pnlLesson), "With no box:"));
}
