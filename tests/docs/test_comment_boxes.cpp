// The documentation item on comment boxes, run on its own, read at its pauses.
#include "docs/CommentBoxes.h"
#include "docs_item_run.h"
#include "engine/globals.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "support/seams.h"

#include <QDir>
#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace lessontest;
using namespace platform;
using docstest::Cell;
using docstest::OnPanel;
using docstest::RunOf;

namespace {

// Each test hands this item, under the name "docs_comment_boxes", to docstest::RunItemReading
// together with readers keyed by screen, and reads the panel and the comment boxes from inside
// those readers while the item waits at a pause.
class CommentBoxes : public LessonRun {
  protected:
    // Runs the item to its end, calling each reader at its screen; the number of pauses seen.
    int runReading(docstest::Readers readers) {
        return docstest::RunItemReading(DocsCommentBoxes, "docs_comment_boxes", std::move(readers));
    }
};

// Whether the last line of a theorem box shows a, b and c each with a smaller 2 set higher
// just after it.
::testing::AssertionResult RaisesItsTwos(const PictureBox& box) {
    const auto& runs = box.transcript();
    // The run that starts "following: " is the anchor: the a, b and c must lie below it. A box
    // without it fails at once and is never scanned.
    const std::optional<TextRun> following = RunOf(box, "following: ");
    if (!following) return ::testing::AssertionFailure() << "no \"following: \"";
    int raised = 0;
    // The loop looks at pairs of neighbouring runs, and k + 1 < runs.size() keeps the second run
    // of each pair in range. An empty or one-run transcript never enters the loop, ends with 0
    // raised and fails below.
    for (size_t k = 0; k + 1 < runs.size(); ++k) {
        const TextRun &base = runs[k], &two = runs[k + 1];
        // Only runs whose whole text is a, b or c count as bases, so a letter printed inside a
        // longer run is not checked and not counted.
        if (base.text != "a" && base.text != "b" && base.text != "c") continue;
        // Pixel y grows downward, so a base on the following line must have a y greater than that
        // of "following: ".
        if (base.y <= following->y)
            return ::testing::AssertionFailure() << base.text << " is not on the next line";
        // The raised 2 must be the very next run. It must be exactly "2", stand higher (smaller
        // y), use a smaller font size and start to the right of its base. One base that misses any
        // of these fails the whole box.
        if (two.text != "2" || two.y >= base.y || two.font.size >= base.font.size || two.x <= base.x)
            return ::testing::AssertionFailure() << base.text << " is not followed by a raised 2";
        ++raised;
    }
    // Exactly three bases are needed. A box with two theorem letters fails here even though each
    // found letter had its raised 2.
    if (raised != 3) return ::testing::AssertionFailure() << raised << " raised 2s";
    return ::testing::AssertionSuccess();
}

// The item keeps its title on every screen; its screens are told apart by what they show.
docstest::Screen Showing(const std::string& text, int nth = 1) {
    // The fields are the item's title, a text the screen must show, and which of the pauses
    // showing that text is meant, counted from 1.
    return {"Using picCommentBox() - to show comments", text, nth};
}

} // namespace

TEST_F(CommentBoxes, ShowsSevenScreensAndReturnsAfterItsLastPause) {
    std::string screen1, screen4, screen7;
    std::optional<TextRun> resize;
    QImage bullets;
    const int pauses = runReading({
        {Showing("One of the controls we can use to show"), [&] { screen1 = Runs(frmPR->pnlLesson); }},
        {Showing("Con: The SUBs are only set up"),
         [&] {
             // Words is matched below against the con sentence with every space removed, so the
             // check does not depend on how the sentence was split into runs.
             screen4 = Words(frmPR->pnlLesson);
             // copy() takes the pixels as they stand at this pause, so the bullets can be checked
             // after the item has gone on drawing.
             bullets = frmPR->pnlLesson.image().copy();
         }},
        {Showing("<-- to resize"),
         [&] {
             screen7 = Runs(frmPR->pnlLesson);
             resize = RunOf(frmPR->pnlLesson, "<-- to resize");
         }},
    });
    // The item pauses 28 times before it returns; a screen added to or dropped from the item
    // changes this count.
    EXPECT_EQ(pauses, 28);
    EXPECT_TRUE(Has(screen1, At(3, 1, "Using picCommentBox() - to show comments")));
    EXPECT_TRUE(Has(screen1, At(5, 1, "One of the controls we can use to show")));
    EXPECT_TRUE(Has(screen4, "Con:TheSUBsareonlysetuptousetheMivrafont."));
    // The three pros have cyan bullets, the con a yellow one.
    for (auto [row, colour] : {std::pair{10.0, vbCyan}, {14.5, vbCyan}, {18.0, vbCyan}, {21.5, vbYellow}}) {
        // The probe is 8 pixels right of and 14 down from the point Cell gives for column 1.
        // Fractional rows such as 14.5 and 21.5 place bullets half a row below a whole row.
        const QPoint centre = Cell(row, 1) + QPoint(8, 14);
        EXPECT_EQ(bullets.pixelColor(centre), toQColor(colour)) << "row " << row;
    }
    // The last screen stands half a row higher.
    EXPECT_TRUE(Has(screen7, At(2.5, 1, "Using picCommentBox() - to show comments")));
    EXPECT_TRUE(Has(screen7, At(14.5, 1, "- picCommentBoxWordWrap")));
    EXPECT_TRUE(Has(screen7, At(22.5, 1, "- picCommentBoxWordWrapIndentNarrows")));
    // ASSERT stops the test before resize is dereferenced when no run holds the pointer text.
    ASSERT_TRUE(resize.has_value());
    EXPECT_EQ(resize->color, vbYellow);
}

TEST_F(CommentBoxes, HandDrawnBoxShowsANotEqualSignAndGlidesBesideTheText) {
    QImage drawn, wiped;
    QRect before, after;
    std::optional<TextRun> means, quoted;
    std::string beside;
    bool shown = false;
    runReading({
        {Showing("Here's one of the ways i originally used"),
         [&] {
             // Box 1 is read at the first screen, before the item moves it. before holds its place
             // on the panel, to compare with where it ends up.
             PictureBox& box = frmPR->picCommentBox[1];
             drawn = box.image().copy();
             before = OnPanel(box);
             shown = box.Visible();
             means = RunOf(box, "means");
             quoted = RunOf(box, "\"is not equal to\"");
         }},
        {Showing("It took quite a bit of code"),
         [&] {
             after = OnPanel(frmPR->picCommentBox[1]);
             beside = Runs(frmPR->pnlLesson, 5);
             wiped = frmPR->pnlLesson.image().copy();
         }},
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(before, QRect(Cell(15, 2), QSize(184, 88)));
    // Two red bars with white between them, and the slanted stroke below them.
    const QColor red = toQColor(vbRed), white = toQColor(vbWhite);
    // Column 33 crosses both bars: pixel rows 10 and 15 are red and row 12 between them is white.
    // The slanted stroke is red at (23,17) but leaves (20,16) white.
    EXPECT_EQ(drawn.pixelColor(33, 10), red);
    EXPECT_EQ(drawn.pixelColor(33, 12), white);
    EXPECT_EQ(drawn.pixelColor(33, 15), red);
    EXPECT_EQ(drawn.pixelColor(23, 17), red);
    EXPECT_EQ(drawn.pixelColor(20, 16), white);
    ASSERT_TRUE(means.has_value());
    ASSERT_TRUE(quoted.has_value());
    // Inside the box, "means" is printed at (45,5), right of the drawn sign. The quoted phrase
    // starts at x 2 lower down, at y 30.
    EXPECT_EQ(QPoint(means->x, means->y), QPoint(45, 5));
    EXPECT_EQ(QPoint(quoted->x, quoted->y), QPoint(2, 30));
    EXPECT_EQ(means->font.name, "MS Sans Serif");
    // Ten rows up and 25 columns right: row 5, column 26; the text beside it ends by column 22.
    EXPECT_EQ(after.topLeft(), Cell(5, 27));
    EXPECT_TRUE(Has(beside, At(5, 1, "It took quite a bit of") + At(6, 1, "code to do it.  See") +
                                At(7, 1, "the box below.")));
    // The wipe left the rows below the new text empty.
    for (int y = Cell(8, 1).y(); y < Cell(15, 1).y(); ++y)
        for (int x = 0; x < wiped.width(); x += 4)
            ASSERT_EQ(wiped.pixelColor(x, y), toQColor(vbBlue)) << x << "," << y;
}

TEST_F(CommentBoxes, CodeBoxesListTheCallsBesideTheirResults) {
    std::string first, second, sideBySide;
    std::optional<TextRun> shrinkName;
    runReading({
        {Showing("Set gCtrl = frmPR.picCommentBox(1)"),
         [&] { first = NoBlanks(Flat(frmPR->picCommentBox[2])); }},
        {Showing("Here's the code that produced the comment box:"),
         [&] { second = NoBlanks(Flat(frmPR->picCommentBox[2])); }},
        {Showing("Here's the code for the second box:"),
         [&] {
             // Box 4 holds the code of the second box. NoBlanks lets every expected line below be
             // written with its blanks taken out.
             sideBySide = NoBlanks(Flat(frmPR->picCommentBox[4]));
             shrinkName = RunOf(frmPR->picCommentBox[4], "picCommentBoxWordWrap0");
         }},
    });
    // Each expected line is a line of listed code with its blanks removed, which is why the font
    // name reads MSSansSerif.
    for (const char* line :
         {"picCommentBoxPrepare11,15,1,11.5,3.5,vbWhite,vbBlack,\"MSSansSerif\",True,False,12",
          "SetgCtrl=frmPR.picCommentBox(1)", "gCtrl.Line(20,10)-(35,11),vbRed,BF", "gCtrl.DrawWidth=2",
          "gCtrl.Line(20,20)-(35,6),vbRed", "gCtrl.CurrentY=30", "gCtrl.PrintQT$+\"isnotequalto\"+QT$",
          "picCommentBoxShow1"})
        EXPECT_TRUE(Has(first, line)) << line;
    // The markup in the listed text is shown, not obeyed.
    const std::string theoremCode =
        "ps$=\"The/rPythagoreanTheorem/zstatesthefollowing:\"+Chr$(13)+\"a\"+Chr$(145)+"
        "\"+b\"+Chr$(145)+\"=c\"+Chr$(145)";
    EXPECT_TRUE(Has(second, "picCommentBoxPrepare21,5,25,15,6,RGB(255,255,224),vbBlue,12,0"));
    // The theorem's string assignment is followed directly by its WordWrap call, so the two are
    // matched as one stretch of text.
    EXPECT_TRUE(Has(second, theoremCode + "picCommentBoxWordWrap1,ps$"));
    EXPECT_TRUE(Has(sideBySide, theoremCode));
    ASSERT_TRUE(shrinkName.has_value());
    // Only the colour of the run holding the picCommentBoxWordWrap0 call is checked; it is red.
    EXPECT_EQ(shrinkName->color, vbRed);
}

TEST_F(CommentBoxes, TheoremBoxesRaiseTheirTwos) {
    int checked = 0;
    // check builds one reader per box. The inner lambda takes checked by reference and box by
    // value, so each reader keeps its own box number after check returns.
    auto check = [&](int16_t box) {
        return [&checked, box] {
            EXPECT_TRUE(RaisesItsTwos(frmPR->picCommentBox[box])) << "box " << box;
            ++checked;
        };
    };
    // The screen of the two boxes side by side shows no text of its own until the first code box
    // comes beside them; box 2 is read then.
    runReading({{Showing("Here's an illustration"), check(1)},
                {Showing("We can have this:"), check(1)},
                {Showing("The second one looks better"), check(2)},
                {Showing("Here's the code for the first box:"), check(2)}});
    // There are four readers and each bumps checked once. A screen that never comes leaves the
    // count below 4.
    EXPECT_EQ(checked, 4);
}

TEST_F(CommentBoxes, ShrunkBoxEndsAtItsTextWhileTheOtherKeepsItsSize) {
    QRect kept, shrunk;
    int widest = 0, lowest = 0;
    QImage panel;
    runReading({{Showing("We can have this:"), [&] {
                     kept = OnPanel(frmPR->picCommentBox[1]);
                     shrunk = OnPanel(frmPR->picCommentBox[2]);
                     for (const TextRun& run : frmPR->picCommentBox[2].transcript()) {
                         // A trailing blank does not widen the printed text, so it is not counted;
                         // "abc " counts 3.
                         const size_t n = run.text.size() - (run.text.back() == ' ' ? 1 : 0);
                         // Each character is taken as 10 pixels wide, so a run ends at x + 10n.
                         // widest is the largest such end over all runs.
                         widest = std::max(widest, run.x + 10 * int(n));
                         // A line is taken to reach 14 pixels below its y. lowest is the deepest
                         // such line.
                         lowest = std::max(lowest, run.y + 14);
                     }
                     panel = frmPR->pnlLesson.image().copy();
                 }}});
    EXPECT_EQ(kept.size(), QSize(240, 112));
    EXPECT_EQ(shrunk.topLeft(), Cell(16, 25));
    // The shrunk box is 9 pixels wider and 11 taller than its text's extent. For example, text
    // reaching x 200 and y 80 gives a 209 by 91 box.
    EXPECT_EQ(shrunk.size(), QSize(widest + 9, lowest + 11));
    EXPECT_LT(shrunk.height(), kept.height());
    // The yellow arrow along row 16.2 from column 18.5 to 23.5, its head at the box's end.
    const int top = Cell(16.2, 1).y();
    // yellowIn counts yellow pixels from column x0 up to but not including x1, over those 25 rows.
    auto yellowIn = [&](int x0, int x1) {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = top; y < top + 25; ++y)
                n += panel.pixelColor(x, y) == toQColor(vbYellow);
        return n;
    };
    // There must be no yellow before 8 pixels past column 18.5. From there to column 22 (the
    // shaft) there must be at least one yellow pixel per column, and more than 40 in the first 8
    // pixels of column 23 (the head).
    EXPECT_EQ(yellowIn(0, Cell(16.2, 18.5).x() + 8), 0);
    EXPECT_GE(yellowIn(Cell(16.2, 18.5).x() + 8, Cell(16.2, 22).x()),
              Cell(16.2, 22).x() - Cell(16.2, 18.5).x() - 8);
    EXPECT_GT(yellowIn(Cell(16.2, 23).x(), Cell(16.2, 23).x() + 8), 40);
}

TEST_F(CommentBoxes, LeavingAtAMiddlePauseEndsTheItem) {
    const docstest::LeaveOutcome left =
        docstest::LeaveAtScreen(DocsCommentBoxes, Showing("Here's the code that produced the comment box:"));
    EXPECT_TRUE(left.reached);
    EXPECT_TRUE(left.endedByLeave);
    EXPECT_EQ(gReturnToMenu, 1);
    // Leaving must stop the item where it stood: the panel still shows this screen's text, and
    // "pros/cons" is not on it.
    EXPECT_TRUE(Has(Words(frmPR->pnlLesson), "Here'sthecodethatproducedthecommentbox:"));
    EXPECT_FALSE(Has(Words(frmPR->pnlLesson), "pros/cons"));
}
