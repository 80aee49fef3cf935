// The documentation items on moving controls, special characters and exponents, each run on
// its own and read at its pauses.
#include "docs/MovingControlsAndSpecials.h"
#include "docs_item_run.h"
#include "engine/globals.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "platform/screen.h"
#include "support/cells.h"
#include "support/seams.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPoint>
#include <algorithm>
#include <climits>
#include <string>

using namespace lessontest;
using namespace platform;

namespace {

class MovingAndSpecials : public LessonRun {
  protected:
    // Runs an item to its end, calling each reader at its screen; the number of pauses seen.
    // Saved screens are named after `screens`.
    int runReading(void (*item)(), const std::string& screens, docstest::Readers readers) {
        return docstest::RunItemReading(item, screens, std::move(readers));
    }
};

std::string Ch(int code) {
    return std::string(1, char(code));
}

// The four codes the glyph writers draw themselves, separated by blanks.
const std::string kFour = Ch(130) + " " + Ch(141) + " " + Ch(248) + " " + Ch(249);

// The last run printed at a cell of the panel: what the student sees there now.
TextRun LastRunAt(double row, double col) {
    TextRun found;
    for (const TextRun& run : frmPR->pnlLesson.transcript())
        if (run.y == testsupport::cellTop(row) && run.x == testsupport::cellLeft(col)) found = run;
    return found;
}

// Pixel offset of comment box 1 from the panel's outer top-left corner.
QPoint BoxOffset() {
    const auto& box = frmPR->picCommentBox[1];
    return {int(box.Left() - frmPR->pnlLesson.Left()) / screen().twipsPerPixelX,
            int(box.Top() - frmPR->pnlLesson.Top()) / screen().twipsPerPixelY};
}

// Whether every pixel of the panel's rows from row1 to row2 (whole cells, columns 1 to 40) is
// the panel's blue.
bool RowsBlank(const QImage& panel, int row1, int row2) {
    for (int y = testsupport::cellTop(row1) + 4; y < testsupport::cellTop(row2 + 1); ++y)
        for (int x = 16; x < 16 + 40 * 16; ++x)
            if (panel.pixelColor(x, y) != QColor(0, 0, 255)) return false;
    return true;
}

// The top and bottom pixel rows of white ink in the cells from column col1 to col2 of the
// panel, from the row above the given row to the row below it.
std::pair<int, int> InkRows(const QImage& panel, double row, int col1, int col2) {
    int top = INT_MAX, bottom = -1;
    const int y0 = testsupport::cellTop(row - 1);
    for (int y = y0; y < y0 + 75; ++y)
        for (int x = testsupport::cellLeft(col1); x < testsupport::cellLeft(col2 + 1); ++x)
            if (panel.pixelColor(x, y) == QColor(Qt::white)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {top, bottom};
}

// Whether any white pixel lies in the band of the cells from column col1 to col2 of one row.
bool HasInk(const QImage& panel, int row, int col1, int col2) {
    for (int y = testsupport::cellTop(row) + 4; y < testsupport::cellTop(row + 1) + 4; ++y)
        for (int x = testsupport::cellLeft(col1); x < testsupport::cellLeft(col2 + 1); ++x)
            if (panel.pixelColor(x, y) == QColor(Qt::white)) return true;
    return false;
}

int InkHeight(const QImage& panel, double row, int col1, int col2) {
    const auto [top, bottom] = InkRows(panel, row, col1, col2);
    return bottom < 0 ? 0 : bottom - top + 1;
}

// The titles the items keep on all their screens; the screens are told apart by what they show.
const std::string kMoving = "Moving controls smoothly", kSpecials = "How i Print 4 Special Characters",
                  kExponents = "Ways of Printing Exponents";

} // namespace

TEST_F(MovingAndSpecials, MovingControlsHighlightsEachSubAndGlidesTheCommentBox) {
    std::string list, call;
    TextRun firstCyan, firstAgain, wbCyan, ctrlCyan, graphAgain;
    QPoint shownAt, movedTo;
    bool shown = false, hiddenAfter = true, noteShown = true;
    QImage withLine, afterWipe;
    const int pauses = runReading(
        DocsMovingControls, "docs_moving_controls",
        {
            {{kMoving, "Here are the SUBs i have for moving"}, [&] { list = Runs(frmPR->pnlLesson); }},
            {{kMoving, "SUB picCommentBoxMove lets you move"},
             [&] {
                 firstCyan = LastRunAt(8, 1);
                 withLine = frmPR->pnlLesson.image().copy();
             }},
            {{kMoving, "i am a typical"},
             [&] {
                 shown = frmPR->picCommentBox[1].Visible();
                 shownAt = BoxOffset();
             }},
            {{kMoving, "i am a typical", 2}, [&] { movedTo = BoxOffset(); }},
            {{kMoving, "These three work in basically"},
             [&] {
                 hiddenAfter = frmPR->picCommentBox[1].Visible();
                 firstAgain = LastRunAt(8, 1);
                 wbCyan = LastRunAt(11, 1);
             }},
            {{kMoving, "SUB ctrlMove lets you move any control"},
             [&] {
                 graphAgain = LastRunAt(9, 1);
                 ctrlCyan = LastRunAt(12, 1);
                 afterWipe = frmPR->pnlLesson.image().copy();
             }},
            {{kMoving, "Here is how to move lblNotes(2)"},
             [&] {
                 call = Runs(frmPR->pnlLesson);
                 noteShown = frmPR->picNotes[2].Visible();
             }},
        });
    EXPECT_EQ(pauses, 11);
    EXPECT_TRUE(Has(list, At(3, 1, "Moving controls smoothly")));
    EXPECT_TRUE(Has(list, At(8, 1, "- picCommentBoxMove")));
    EXPECT_TRUE(Has(list, At(12, 1, "- ctrlMove")));

    EXPECT_EQ(firstCyan.text, "- picCommentBoxMove");
    EXPECT_EQ(firstCyan.color, vbCyan);
    // The white rule under the list: 2 pixels high from the middle of row 13.2 (y 297.5).
    std::vector<int> ruleRows;
    for (int y = 5 + 11 * 25; y < 5 + 12 * 25; ++y)
        if (withLine.pixelColor(400, y) == QColor(Qt::white)) ruleRows.push_back(y);
    ASSERT_EQ(ruleRows.size(), 2u);
    EXPECT_NEAR(ruleRows[0], 297.5, 1);
    EXPECT_EQ(ruleRows[1], ruleRows[0] + 1);

    // Shown at row 18, column 10, then 2 rows lower and 5 columns further right.
    EXPECT_TRUE(shown);
    EXPECT_EQ(shownAt, QPoint(16 + 9 * 16, 5 + 16 * 25));
    EXPECT_EQ(movedTo, shownAt + QPoint(5 * 16, 2 * 25));

    EXPECT_FALSE(hiddenAfter);
    EXPECT_EQ(firstAgain.color, vbWhite);
    EXPECT_EQ(wbCyan.text, "- wbMove");
    EXPECT_EQ(wbCyan.color, vbCyan);
    EXPECT_EQ(graphAgain.text, "- picGraph2DMove");
    EXPECT_EQ(graphAgain.color, vbWhite);
    EXPECT_EQ(ctrlCyan.text, "- ctrlMove");
    EXPECT_EQ(ctrlCyan.color, vbCyan);
    // The wipe cleared rows 14 to 21; the new text takes rows 14 and 15 only.
    EXPECT_TRUE(RowsBlank(afterWipe, 16, 21));

    // The call is only shown, in yellow; no note label appears.
    EXPECT_TRUE(Has(call, At(20, 4, "ctrlMove lblNotes(2),-3,4,\"V\",50")));
    EXPECT_EQ(LastRunAt(20, 4).color, vbYellow);
    EXPECT_FALSE(noteShown);
}

TEST_F(MovingAndSpecials, CommentBoxGlidesPixelByPixelSidewaysFirst) {
    gLessonMode = 9;
    std::vector<QPoint> path;
    testsupport::ScriptedStudent student;
    student.then(frametest::ContinueUntil([&] {
        if (frmPR->picCommentBox[1].Visible() && (path.empty() || path.back() != BoxOffset()))
            path.push_back(BoxOffset());
        return false;
    }));
    DocsMovingControls();
    ASSERT_GE(path.size(), 2u);
    const QPoint start = path.front(), end = path.back();
    EXPECT_EQ(end - start, QPoint(80, 50));
    // Each seen step is small, and the box reaches its final column before it moves down.
    size_t firstDown = path.size();
    for (size_t k = 1; k < path.size(); ++k) {
        const QPoint d = path[k] - path[k - 1];
        EXPECT_LE(std::abs(d.x()) + std::abs(d.y()), 8) << k;
        if (d.y() != 0 && firstDown == path.size()) firstDown = k;
    }
    ASSERT_LT(firstDown, path.size());
    EXPECT_EQ(path[firstDown - 1].x(), end.x());
}

// Clear pixels between the title of row 3 and the top and bottom edges of its white band, read
// down and up the band from column x, and between its ink and the band's left edge there.
struct Margins {
    int above, below, left;
};
Margins TitleMargins(const QImage& panel, int x) {
    const int right = testsupport::cellLeft(33);
    const auto white = [&](int y) { return panel.pixelColor(x, y) == QColor(Qt::white); };
    const auto inkOnRow = [&](int y) {
        for (int i = x; i < right; ++i)
            if (panel.pixelColor(i, y) != QColor(Qt::white)) return true;
        return false;
    };
    int top = testsupport::cellTop(2);
    while (!white(top))
        ++top;
    int bottom = top;
    while (white(bottom + 1))
        ++bottom;
    int above = 0, below = 0;
    while (above < bottom - top && !inkOnRow(top + above))
        ++above;
    while (below < bottom - top && !inkOnRow(bottom - below))
        ++below;
    int edge = x, left = 0;
    while (panel.pixelColor(edge - 1, top) == QColor(Qt::white))
        --edge;
    const auto inkInColumn = [&](int col) {
        for (int y = top; y <= bottom; ++y)
            if (panel.pixelColor(col, y) != QColor(Qt::white)) return true;
        return false;
    };
    while (!inkInColumn(edge + left))
        ++left;
    return {above, below, left};
}

TEST_F(MovingAndSpecials, SpecialCharactersShowTheOldWayFromTheFontAndTheNewWayDrawn) {
    std::string first, last;
    TextRun oldWay;
    QImage screen, heading;
    const int pauses = runReading(
        DocsSpecialCharacters, "docs_special_characters",
        {
            {{kSpecials, "The characters are these:"},
             [&] {
                 first = Runs(frmPR->pnlLesson);
                 heading = frmPR->pnlLesson.image().copy();
             }},
            {{kSpecials, "Old way:"},
             [&] {
                 for (const TextRun& run : frmPR->pnlLesson.transcript())
                     if (run.text == kFour) oldWay = run;
                 screen = frmPR->pnlLesson.image().copy();
             }},
            {{kSpecials, "To print the \"old way\" i used"}, [&] { last = Runs(frmPR->pnlLesson); }},
        });
    EXPECT_EQ(pauses, 9);
    EXPECT_TRUE(Has(first, At(3, 1, "How i Print 4 Special Characters")));
    // The title stands inside its inverted band with room above the dots of its i's, below
    // the tail of its p and before its first letter.
    const Margins title = TitleMargins(heading, testsupport::cellLeft(1) + 1);
    EXPECT_GE(title.above, 3);
    EXPECT_GE(title.below, 3);
    EXPECT_GE(title.left, 3);
    EXPECT_TRUE(Has(first, At(13, 1, "CHR$(130)")));
    EXPECT_TRUE(Has(first, At(14, 13, "use to print negative")));
    EXPECT_TRUE(Has(first, At(16, 1, "CHR$(141)")));
    EXPECT_TRUE(Has(first, " - multiplication \"x\""));

    // The old way: the raw codes as one run of the panel's font, just right of its label.
    EXPECT_TRUE(Has(last, At(19, 1, "Old way: ")));
    EXPECT_EQ(oldWay.x, 16 + 9 * 16);
    EXPECT_EQ(oldWay.y, 5 + 17 * 25);
    EXPECT_EQ(oldWay.font.name, "Courier New");
    // The new way, on the next row from column 10: the raised minus is two rows of pixels a
    // third of the way down its cell, the cross meets in its middle, dot and pi leave ink.
    EXPECT_TRUE(Has(last, At(20, 1, "New way: ")));
    const auto white = [&](int col, int dx, int dy) {
        return screen.pixelColor(testsupport::cellLeft(col) + dx, 5 + 18 * 25 + dy) == QColor(Qt::white);
    };
    for (int dx = 5; dx <= 12; ++dx) {
        EXPECT_TRUE(white(10, dx, 10));
        EXPECT_TRUE(white(10, dx, 11));
    }
    EXPECT_FALSE(white(10, 8, 20));
    EXPECT_TRUE(white(12, 7, 15));
    EXPECT_GT(InkHeight(screen, 20, 14, 14), 0);
    EXPECT_GT(InkHeight(screen, 20, 16, 16), 0);
    // The font's glyphs at those codes are not the drawn symbols.
    EXPECT_FALSE(SameCell(screen, 19, 20, 10));
    EXPECT_FALSE(SameCell(screen, 19, 20, 12));

    EXPECT_TRUE(Has(last, "frmPR.pnlLesson.Print"));
}

TEST_F(MovingAndSpecials, ExponentsShowEachWayAboveItsCodeOnALightCyanPanel) {
    std::vector<TextRun> exponents, fontRuns;
    QImage fontImage, sizes, codePanel, beforeWipe, afterWipe;
    std::string fontWay, panel1, panel2, panel3, examples2, examples3, last;
    TextRun code, note;
    const int pauses = runReading(
        DocsExponents, "docs_exponents",
        {
            {{kExponents, "The original way"},
             [&] {
                 fontWay = Runs(frmPR->pnlLesson);
                 fontRuns = frmPR->pnlLesson.transcript();
                 fontImage = frmPR->pnlLesson.image().copy();
             }},
            {{kExponents, "This prints a character raised up a bit"},
             [&] {
                 for (const TextRun& run : frmPR->pnlLesson.transcript())
                     if (run.text == "2" || run.text == "3") exponents.push_back(run);
                 sizes = frmPR->pnlLesson.image().copy();
             }},
            {{kExponents, "Here's the code that printed the expression on the left"},
             [&] {
                 panel1 = Runs(frmPR->pnlLesson, 13);
                 code = LastRunAt(16, 1);
                 note = LastRunAt(18.5, 1);
                 codePanel = frmPR->pnlLesson.image().copy();
             }},
            {{kExponents, "mix regular text and exponents"}, [&] { examples2 = Texts(frmPR->pnlLesson); }},
            {{kExponents, "Put a \"^\" before and after"}, [&] { panel2 = Runs(frmPR->pnlLesson, 13); }},
            {{kExponents, "doesn't have word wrap ability"}, [&] { examples3 = Runs(frmPR->pnlLesson); }},
            {{kExponents, "The exponent parts will be printed in"},
             [&] { panel3 = Runs(frmPR->pnlLesson, 13); }},
            {{kExponents, "In the case of the first two"},
             [&] { beforeWipe = frmPR->pnlLesson.image().copy(); }},
            {{kExponents, "In the case of the third"},
             [&] {
                 last = Runs(frmPR->pnlLesson);
                 afterWipe = frmPR->pnlLesson.image().copy();
             }},
        });
    EXPECT_EQ(pauses, 20);

    // After the x, code 216 is drawn (a small raised o) and the codes 144 to 152 are the raised
    // digits 1 to 9, one cell each, in the exponents' smaller size; the font never prints the
    // codes themselves.
    EXPECT_TRUE(Has(fontWay, At(14, 1, "     x")));
    for (int digit = 1; digit <= 9; ++digit) {
        EXPECT_TRUE(Has(fontWay, At(14 + 2.0 / 25, 7 + digit, std::to_string(digit)))) << digit;
        EXPECT_FALSE(Has(fontWay, Ch(143 + digit))) << digit;
    }
    int raised = 0;
    for (const TextRun& run : fontRuns)
        if (run.y == testsupport::cellTop(14) + 2) raised += run.font.size == 14;
    EXPECT_EQ(raised, 9);
    EXPECT_LT(InkRows(fontImage, 14, 8, 16).second, InkRows(fontImage, 14, 6, 6).second - 3);

    // isPrintExponent1: "23" raised twice on one line, the left pair larger than the right.
    ASSERT_EQ(exponents.size(), 4u);
    EXPECT_EQ(exponents[0].font.size, 12);
    EXPECT_EQ(exponents[2].font.size, 10);
    EXPECT_GT(InkHeight(sizes, 11, 7, 8), InkHeight(sizes, 11, 15, 16));
    // Both pairs end above the bottom of the x before them.
    for (int col : {6, 14})
        EXPECT_LT(InkRows(sizes, 11, col + 1, col + 2).second, InkRows(sizes, 11, col, col).second) << col;

    // The code panel: black code on light cyan over rows 13 to 23, a black rule, a red note.
    EXPECT_TRUE(Has(panel1, At(13, 1, "Here's the code that printed the")));
    EXPECT_TRUE(Has(panel1, At(16, 1, "isPrints \"     x\"")));
    EXPECT_TRUE(Has(panel1, At(17, 1, "isPrintExponent1 \"23\", 12")));
    EXPECT_EQ(code.color, vbBlack);
    EXPECT_EQ(note.text, "NOTE: The exponent on the left is");
    EXPECT_EQ(note.color, vbRed);
    EXPECT_EQ(codePanel.pixelColor(16 + 39 * 16 + 8, 5 + 21 * 25 + 20), QColor(128, 255, 255));
    // The code's text leaves the panel's colour behind it: a blank inside the quotes of row 16.
    EXPECT_EQ(codePanel.pixelColor(16 + 11 * 16 + 8, 5 + 14 * 25 + 16), QColor(128, 255, 255));
    const int ruleY = PixelRound(5 + 16 * 25 + 12.5);
    EXPECT_EQ(codePanel.pixelColor(300, ruleY), QColor(Qt::black));
    EXPECT_EQ(codePanel.pixelColor(300, ruleY + 1), QColor(Qt::black));

    // The examples raise their exponents; the code lines show the carets and markup as typed.
    EXPECT_FALSE(Has(examples2, "^"));
    EXPECT_TRUE(Has(NoBlanks(panel2), "isPrintExponentExpression\"x^a^x^b^=x^a+|"));
    EXPECT_TRUE(Has(panel2, At(17, 1, "b^\", 12")));
    EXPECT_TRUE(Has(examples3, At(11, 1, "Pythagorean Theorem:")));
    EXPECT_FALSE(Has(examples3, "^"));
    EXPECT_TRUE(Has(panel3, "WordWrap \"\\rPythagorean Theorem:\\z a^2^"));
    EXPECT_TRUE(Has(panel3, At(18.5, 1, "NOTE:")));
    EXPECT_TRUE(Has(panel3, ":16:The exponent parts will be printed in|"));

    // The last text replaces the one before it from row 17: the wipe clears the end of row 21,
    // where the earlier text was longer, and the rule of row 16 stays.
    EXPECT_TRUE(Has(last, At(17, 1, "In the case of the third, use an")));
    EXPECT_TRUE(HasInk(beforeWipe, 21, 30, 40));
    EXPECT_FALSE(HasInk(afterWipe, 21, 30, 40));
    EXPECT_EQ(afterWipe.pixelColor(300, PixelRound(5 + 14 * 25 + 12.5)), QColor(Qt::white));
}

TEST_F(MovingAndSpecials, LeavingAtAMiddlePauseEndsEachItem) {
    struct Case {
        void (*item)();
        docstest::Screen leaveAt;
        std::string notYetShown;
    };
    for (const Case& c :
         {Case{DocsMovingControls, {kMoving, "i am a typical"}, "These three work"},
          Case{DocsSpecialCharacters, {kSpecials, "The Mivra font is used for printing in"}, "Old way: "},
          Case{DocsExponents,
               {kExponents, "That completes the discussion of"},
               "When using these variations"}}) {
        frametest::ResetWorld();
        const docstest::LeaveOutcome left = docstest::LeaveAtScreen(c.item, c.leaveAt);
        EXPECT_TRUE(left.reached) << c.leaveAt;
        EXPECT_TRUE(left.endedByLeave) << c.notYetShown;
        EXPECT_EQ(gReturnToMenu, 1);
        EXPECT_FALSE(Has(Texts(frmPR->pnlLesson), c.notYetShown));
    }
}
