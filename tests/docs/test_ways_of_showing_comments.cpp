// The documentation item comparing note labels, stored pictures and comment boxes, run on its
// own, read at its pauses.
#include "docs/WaysOfShowingComments.h"
#include "docs_item_run.h"
#include "engine/globals.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "support/seams.h"

#include <QDir>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

using namespace lessontest;
using namespace platform;
using docstest::Cell;
using docstest::OnPanel;
using docstest::RunOf;

namespace {

// Each test drives the whole item through runReading. A reader pairs a screen, matched by title
// and text, with a callback that runs while that screen is paused. Values are copied out inside
// the callbacks and checked only after the run ends.
class WaysOfShowingComments : public LessonRun {
  protected:
    // Runs the item to its end, calling each reader at its screen; the number of pauses seen.
    int runReading(docstest::Readers readers) {
        // The item's entry point and the name "docs_ways" are passed through unchanged. The
        // readers are moved in because the run owns them until it finishes.
        return docstest::RunItemReading(DocsWaysOfShowingComments, "docs_ways", std::move(readers));
    }
};

// White pixels of column x in the rows of the given grid row.
int WhiteIn(const QImage& panel, int x, double row) {
    // Only the y of Cell(row, 1) is used, so any column x can be probed. The scan covers the 25
    // pixel rows from the top of that grid row, and the callers compare the count against the
    // thickness they expect of a white rule there.
    int n = 0;
    for (int y = Cell(row, 1).y(); y < Cell(row, 1).y() + 25; ++y)
        n += panel.pixelColor(x, y) == toQColor(vbWhite);
    return n;
}

// The item keeps its title on every screen; its screens are told apart by what they show.
docstest::Screen Showing(const std::string& text, int nth = 1) {
    // Every screen carries the same title, so the text picks the screen. Every caller here leaves
    // nth at 1.
    return {"Comparing Ways of Showing Comments", text, nth};
}

} // namespace

// Only two of the item's screens get readers: the first and the one holding the conclusion. The
// other screens run through untouched, and only their pauses are counted.
TEST_F(WaysOfShowingComments, ShowsSixScreensAndReturnsAfterItsLastPause) {
    std::string screen1, screen6;
    std::optional<TextRun> conclusion;
    const int pauses = runReading({
        {Showing("Rather, i'll display examples"), [&] { screen1 = Runs(frmPR->pnlLesson); }},
        {Showing("The key thing is that i have 3 different methods"),
         [&] {
             // Words gives the panel text with the spacing dropped, which is why the sentence
             // checked at the end is written without spaces.
             screen6 = Words(frmPR->pnlLesson);
             // RunOf keeps the run itself, so its colour can be checked and not just its text.
             conclusion = RunOf(frmPR->pnlLesson, "Conclusion:");
         }},
    });
    // The pause count is larger than the screen count, so some screens pause more than once on the
    // way to the end.
    EXPECT_EQ(pauses, 22);
    EXPECT_TRUE(Has(screen1, At(3, 1, "Comparing Ways of Showing Comments")));
    EXPECT_TRUE(Has(screen1, At(5, 1, "i have 3 different ways to show")));
    // The dash and the entry are separate runs on the same row, so the expected text joins two At
    // pieces.
    EXPECT_TRUE(Has(screen1, At(8, 1, "- ") + At(8, 3, "lblNotes()")));
    EXPECT_TRUE(Has(screen1, At(9, 3, "picGalleryImage()")));
    // The continuation of the indented entry starts at column 3.
    EXPECT_TRUE(Has(screen1, At(10, 3, "displays prestored images")));
    // ASSERT rather than EXPECT, so that a missing run ends the test before conclusion is
    // dereferenced.
    ASSERT_TRUE(conclusion.has_value());
    EXPECT_EQ(conclusion->color, vbYellow);
    EXPECT_TRUE(Has(screen6, "It'seasytochangefromonetoanother."));
}

TEST_F(WaysOfShowingComments, SecondScreenShowsOneOfEachKindInBandsUnderCyanCaptions) {
    std::map<std::string, QRect> placed;
    std::map<std::string, bool> shown;
    std::string captions, hello, menu, boxText;
    FontSpec helloFont;
    QImage panel;
    runReading({{Showing("picCommentBox() example"), [&] {
                     // Only the second note box, the first picture slot and the second comment box
                     // are sampled, one of each kind plus a second note.
                     placed = {{"hello", OnPanel(frmPR->picNotes[1])},
                               {"menu", OnPanel(frmPR->picNotes[2])},
                               {"picture", OnPanel(frmPR->picGalleryImage[1])},
                               {"box", OnPanel(frmPR->picCommentBox[2])}};
                     shown = {{"hello", frmPR->picNotes[1].Visible()},
                              {"menu", frmPR->picNotes[2].Visible()},
                              {"picture", frmPR->picGalleryImage[1].Visible()},
                              {"box", frmPR->picCommentBox[2].Visible()}};
                     hello = frmPR->lblNotes[1].Caption();
                     helloFont = frmPR->lblNotes[1].Font();
                     menu = frmPR->lblNotes[2].Caption();
                     boxText = Words(frmPR->picCommentBox[2]);
                     // Each cyan run is encoded as y:x:text| so that the captions compare as one
                     // string, in order, against the concatenated At pieces.
                     for (const TextRun& run : frmPR->pnlLesson.transcript())
                         if (run.color == vbCyan)
                             captions +=
                                 std::to_string(run.y) + ":" + std::to_string(run.x) + ":" + run.text + "|";
                     // copy() freezes the pixels as they stand at this pause; the item goes on
                     // drawing on the panel after the callback returns.
                     panel = frmPR->pnlLesson.image().copy();
                 }}});
    // Streaming the name shows which control was hidden when the check fails.
    for (const auto& [name, visible] : shown)
        EXPECT_TRUE(visible) << name;
    EXPECT_EQ(captions, At(5, 1, "lblNotes()") + At(6, 1, "examples") + At(11, 1, "picGalleryImage()") +
                            At(12, 1, "example") + At(18, 1, "picCommentBox()") + At(19, 1, "example"));
    // Note boxes and picture slots stand one cell right of their column; comment boxes on it.
    EXPECT_EQ(placed["hello"].topLeft(), Cell(5, 19));
    EXPECT_EQ(placed["menu"].topLeft(), Cell(5, 26));
    EXPECT_EQ(placed["picture"].topLeft(), Cell(11, 21));
    EXPECT_EQ(placed["box"].topLeft(), Cell(18, 20));
    // The box must come out narrower than this bound. That proves it was sized to its text rather
    // than left at a fixed width.
    EXPECT_LT(placed["box"].width(), 15 * 16); // shrunk to the theorem
    EXPECT_EQ(hello, " Hello ");
    EXPECT_EQ(helloFont.name, "Times New Roman");
    EXPECT_EQ(helloFont.size, 14);
    // Lines are separated by single \r characters, so \r\r leaves a blank line under the heading.
    EXPECT_EQ(menu,
              " Select a section to see\r\r  1. Use of lblNotes\r  2. Displaying images\r  3. Leave lesson");
    EXPECT_TRUE(Has(boxText, "ThePythagoreanTheoremstatesthefollowing:a2+b2=c2"));
    // Two white rules across the panel separate the bands.
    for (double row : {10.0, 17.0})
        for (int x : {Cell(row, 1).x(), Cell(row, 20).x(), Cell(row, 40).x() + 15})
            EXPECT_EQ(WhiteIn(panel, x, row), 2) << "row " << row << " x " << x;
}

TEST_F(WaysOfShowingComments, NotesOnEitherSideOfThePowerPointAtIt) {
    QRect factor, times, tom;
    std::string factorText, timesText, tomText;
    std::optional<TextRun> five, four;
    // All three notes are read at the same pause. picNotes[1] still holds the earlier " Tom is t
    // years old " note while the two power notes stand beside it.
    runReading({{Showing("The repeated factor"), [&] {
                     factor = OnPanel(frmPR->picNotes[3]);
                     times = OnPanel(frmPR->picNotes[2]);
                     tom = OnPanel(frmPR->picNotes[1]);
                     factorText = frmPR->lblNotes[3].Caption();
                     timesText = frmPR->lblNotes[2].Caption();
                     tomText = frmPR->lblNotes[1].Caption();
                     five = RunOf(frmPR->pnlLesson, "5");
                     four = RunOf(frmPR->pnlLesson, "4");
                 }}});
    ASSERT_TRUE(five.has_value());
    ASSERT_TRUE(four.has_value());
    // The fractional column places the base between grid cells.
    EXPECT_EQ(QPoint(five->x, five->y), Cell(22, 15.6));
    // The exponent sits higher and in a smaller font than the base, which is what makes the "4"
    // the power.
    EXPECT_LT(four->y, five->y);
    EXPECT_LT(four->font.size, five->font.size);
    EXPECT_EQ(factorText, "The repeated factor");
    EXPECT_EQ(timesText, "The number of times the factor appears");
    EXPECT_EQ(tomText, " Tom is t years old ");
    EXPECT_LT(factor.right(), five->x);
    // The exponent's note starts more than 16 pixels right of the "4", clear of the exponent
    // glyph.
    EXPECT_GT(times.left(), four->x + 16);
    // Each note keeps its text on one line: both boxes are as high as one line of their font.
    EXPECT_EQ(times.height(), factor.height());
    // The exponent's caption has 38 characters and the factor's has 19. One-line boxes should
    // therefore be about twice as wide, with 20 pixels of slack for padding.
    EXPECT_GT(times.width(), 2 * factor.width() - 20);
}

TEST_F(WaysOfShowingComments, PicturesAndCommentBoxesStandSideBySide) {
    QRect chart, cartoon, left, right;
    bool picturesShown = false, boxesShown = false;
    std::optional<TextRun> emphasis;
    // The two readers fire on different screens, in the order the item reaches them. The picture
    // fields are filled before the comment-box fields.
    runReading({{Showing("to show an attractive summary of rules"),
                 [&] {
                     chart = OnPanel(frmPR->picGalleryImage[1]);
                     cartoon = OnPanel(frmPR->picGalleryImage[2]);
                     picturesShown =
                         frmPR->picGalleryImage[1].Visible() && frmPR->picGalleryImage[2].Visible();
                 }},
                {Showing("Don't forget: do division"), [&] {
                     left = OnPanel(frmPR->picCommentBox[1]);
                     right = OnPanel(frmPR->picCommentBox[2]);
                     boxesShown = frmPR->picCommentBox[1].Visible() && frmPR->picCommentBox[2].Visible();
                     // The search is made inside the comment box's own transcript, not on the
                     // panel, because the emphasised word is drawn in the box.
                     emphasis = RunOf(frmPR->picCommentBox[1], "multiplication");
                 }}});
    EXPECT_TRUE(picturesShown);
    EXPECT_EQ(chart.topLeft(), Cell(11, 3.5));
    EXPECT_EQ(cartoon.topLeft(), Cell(10.5, 25));
    EXPECT_LT(chart.right(), cartoon.left());
    EXPECT_TRUE(boxesShown);
    EXPECT_EQ(left.topLeft(), Cell(12.3, 1));
    EXPECT_EQ(right.topLeft(), Cell(12.3, 21));
    EXPECT_LT(left.right(), right.left());
    for (const QRect& box : {left, right})
        EXPECT_LT(box.width(), 19 * 16); // each shrunk to its text
    ASSERT_TRUE(emphasis.has_value());
    // The emphasised word must be drawn in red.
    EXPECT_EQ(emphasis->color, vbRed);
}

TEST_F(WaysOfShowingComments, LeavingAtAMiddlePauseEndsTheItem) {
    // LeaveAtScreen asks to leave as soon as the named screen pauses. reached records that the
    // screen was seen, and endedByLeave records that the leave request ended the run.
    const docstest::LeaveOutcome left =
        docstest::LeaveAtScreen(DocsWaysOfShowingComments, Showing("The repeated factor"));
    EXPECT_TRUE(left.reached);
    EXPECT_TRUE(left.endedByLeave);
    // Leaving mid-item sets the request to go back to the menu.
    EXPECT_EQ(gReturnToMenu, 1);
    // The panel still shows the first section's text, and the picGalleryImage section never drew.
    // That proves nothing ran past the pause where the student left.
    EXPECT_TRUE(Has(Words(frmPR->pnlLesson), "lblNotes()control:"));
    EXPECT_FALSE(Has(Words(frmPR->pnlLesson), "picGalleryImage()control:"));
}
