// The documentation item on print cells, run on its own, read at its pauses.
#include "docs/PrintCells.h"
#include "docs_item_run.h"
#include "engine/globals.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "support/cells.h"
#include "support/seams.h"

#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace lessontest;
using namespace platform;

namespace {

class PrintCells : public LessonRun {
  protected:
    // Runs the item to its end, calling each reader at its screen; the number of pauses seen.
    int runReading(docstest::Readers readers) {
        return docstest::RunItemReading(DocsPrintCells, "docs_print_cells", std::move(readers));
    }
};

// The top of the cells of a panel row: glyphs stand 4 pixels below the row's print position.
int CellTop(double row) {
    return testsupport::cellTop(row) + 4;
}

// The colour of the text printed last at the start of a panel row.
Color LastColourAt(double row) {
    Color colour = vbBlack;
    for (const TextRun& run : frmPR->pnlLesson.transcript())
        if (run.y == testsupport::cellTop(row) && run.x == 16) colour = run.color;
    return colour;
}

// The texts of the panel from a row down as one line of words.
std::string FlatFrom(double row) {
    std::string all;
    for (const TextRun& run : frmPR->pnlLesson.transcript())
        if (run.y >= testsupport::cellTop(row)) all += run.text + " ";
    return RemoveDoubleSpaces(all);
}

// Whether every pixel of the panel from pixel row y0 up to y1 (not included) is blue.
bool BlueBetween(const QImage& panel, int y0, int y1) {
    for (int y = y0; y < std::min(y1, panel.height()); ++y)
        for (int x = 0; x < panel.width(); ++x)
            if (panel.pixelColor(x, y) != QColor(0, 0, 255)) return false;
    return true;
}

// The part of the lesson window that the print cell box covers, as the student sees it.
QRect TableOnWindow() {
    QWidget* box = frmPR->picPrintCellBox.widget();
    return QRect(box->mapTo(frmPR->window(), QPoint(0, 0)), box->size());
}

// The item keeps its title on every screen; its screens are told apart by what they show.
docstest::Screen Showing(const std::string& text, int nth = 1) {
    return {"Using Print Cells", text, nth};
}

} // namespace

TEST_F(PrintCells, ShowsFourScreensAndReturnsAfterItsLastPause) {
    std::string screen1, screen2;
    bool tableShown = false;
    double tableTop = 0;
    QImage title;
    const int pauses = runReading({
        {Showing("Below you see the table i used"),
         [&] {
             screen1 = Runs(frmPR->pnlLesson);
             tableShown = frmPR->picPrintCellBox.Visible();
             tableTop = frmPR->picPrintCellBox.Top() - frmPR->pnlLesson.Top();
             title = frmPR->pnlLesson.image().copy();
         }},
        {Showing("a control array to display the labels"), [&] { screen2 = Flat(frmPR->pnlLesson); }},
    });
    EXPECT_EQ(pauses, 13);
    EXPECT_TRUE(Has(screen1, At(3, 1, "Using Print Cells")));
    EXPECT_TRUE(Has(screen1, At(5, 1, "In some types of problems, it helps to")));
    EXPECT_TRUE(Has(screen1, At(11, 1, "Below you see the table i used in the")));
    EXPECT_TRUE(tableShown);
    EXPECT_EQ(tableTop, testsupport::cellTop(14) * 15);
    // Exactly the 17 cells of the title are inverted: white behind column 17, blue at column 18.
    EXPECT_EQ(title.pixelColor(testsupport::cellLeft(17) + 1, testsupport::cellTop(3) + 6),
              QColor(Qt::white));
    EXPECT_EQ(title.pixelColor(testsupport::cellLeft(18) + 1, testsupport::cellTop(3) + 6),
              QColor(0, 0, 255));
    EXPECT_TRUE(Has(
        screen2, "* a picture control that displays the outer box everything appears in: picPrintCellBox"));
    EXPECT_TRUE(Has(screen2,
                    "* a control array for the print cells that we display the data in: picPrintCell(1-12)"));
    EXPECT_TRUE(
        Has(screen2, "* a control array to display the labels that appear in the margin: lblPrintCell(1-6)"));
}

TEST_F(PrintCells, ListHighlightsTheRoutinesExplainedAtEachStep) {
    // The list entries of rows 9 to 15 at the list screen and the five step screens: c cyan, w
    // white.
    const std::vector<std::pair<docstest::Screen, std::string>> expected = {
        {Showing("Here are the SUBs i have for working"), "wwwwwww"},
        {Showing("SUB picPrintCellBoxPrepare1 was custom coded"), "cwwwwww"},
        {Showing("SUB picPrintCellBoxPrepare2 and SUB picPrintCellBoxPrepare3"), "wccwwww"},
        {Showing("SUB picPrintCellBoxShow makes the print"), "wwwccww"},
        {Showing("SUB picPrintCellBoxPrint makes it easy"), "wwwwwcw"},
        {Showing("SUB picPrintCellBoxMove lets you animate"), "wwwwwwc"}};
    std::vector<std::string> seen(expected.size()), explanations(expected.size()),
        flatExplanations(expected.size());
    std::string list;
    docstest::Readers readers;
    for (size_t k = 0; k < expected.size(); ++k)
        readers[expected[k].first] = [&, k] {
            for (double row = 9; row <= 15; ++row)
                seen[k] += LastColourAt(row) == vbCyan ? 'c' : LastColourAt(row) == vbWhite ? 'w' : '?';
            explanations[k] = Runs(frmPR->pnlLesson, 17);
            flatExplanations[k] = FlatFrom(17);
            if (k == 0) list = Runs(frmPR->pnlLesson);
        };
    runReading(readers);
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(seen[k], expected[k].second) << expected[k].first;
    EXPECT_TRUE(Has(list, At(9, 1, "- picPrintCellBoxPrepare1")));
    EXPECT_TRUE(Has(list, At(14, 1, "- picPrintCellBoxPrint")));
    EXPECT_TRUE(Has(list, At(15, 1, "- picPrintCellBoxMove")));
    EXPECT_TRUE(Has(explanations[1], At(17, 1, "SUB picPrintCellBoxPrepare1")));
    EXPECT_TRUE(Has(flatExplanations[1], "for the table in the \"mixture problems\" lesson."));
    // The blank that keeps "SUB" and the routine's name together is no break point.
    EXPECT_TRUE(Has(explanations[2], At(18, 1, "SUB")));
    EXPECT_TRUE(Has(explanations[3], At(20, 1, "SUB picPrintCellBoxHide")));
    EXPECT_TRUE(Has(explanations[5], At(17, 1, "SUB picPrintCellBoxMove")));
}

TEST_F(PrintCells, WipesClearTheExplanationAreaBelowTheRuleOnly) {
    const std::string line = "picPrintCellPrint 1, wstring$, vbBlack";
    QImage beforeWipe, afterWipe;
    std::string usage;
    bool yellow = false;
    runReading({{Showing("SUB picPrintCellBoxPrint makes it easy"),
                 [&] {
                     beforeWipe = frmPR->pnlLesson.image().copy();
                     usage = Runs(frmPR->pnlLesson, 22);
                     for (const TextRun& run : frmPR->pnlLesson.transcript())
                         if (run.text == line) yellow = run.color == vbYellow;
                 }},
                {Showing("SUB picPrintCellBoxMove lets you animate"),
                 [&] { afterWipe = frmPR->pnlLesson.image().copy(); }}});
    EXPECT_TRUE(Has(usage, At(22.5, 1.5, line)));
    EXPECT_TRUE(yellow);
    // The strip took the explanation and the usage line away; the last explanation stands on
    // rows 17 to 20, and nothing below it.
    EXPECT_FALSE(BlueBetween(beforeWipe, CellTop(22.5), CellTop(23.5)));
    EXPECT_TRUE(BlueBetween(afterWipe, CellTop(21), afterWipe.height()));
    // The list above the two entries re-printed since, and the rule under it, are as they were.
    EXPECT_EQ(beforeWipe.copy(0, 0, beforeWipe.width(), testsupport::cellTop(14)),
              afterWipe.copy(0, 0, afterWipe.width(), testsupport::cellTop(14)));
    // Row 16's last pixel row holds the tops of the tall letters of whatever stands on row 17.
    EXPECT_EQ(beforeWipe.copy(0, CellTop(16), beforeWipe.width(), 24),
              afterWipe.copy(0, CellTop(16), afterWipe.width(), 24));
    EXPECT_EQ(afterWipe.pixelColor(200, testsupport::cellTop(16) + 13), QColor(Qt::white));
}

TEST_F(PrintCells, CodeBoxListsTheCallsAndTheFilledTableSlidesDown) {
    std::string code;
    std::vector<TextRun> cell1, cell2;
    QImage cellImage, before, after;
    QRect table;
    double topBefore = 0, topAfter = 0;
    runReading({{Showing("Here's the code that produced the print cell box"),
                 [&] {
                     code = Flat(frmPR->picCommentBox[1]);
                     cell1 = frmPR->picPrintCell(1).transcript();
                     cell2 = frmPR->picPrintCell(2).transcript();
                     cellImage = frmPR->picPrintCell(1).image().copy();
                     topBefore = frmPR->picPrintCellBox.Top();
                     table = TableOnWindow();
                     before = frmPR->window()->grab().toImage();
                 }},
                {Showing("Here's the code that produced the print cell box", 2), [&] {
                     topAfter = frmPR->picPrintCellBox.Top();
                     after = frmPR->window()->grab().toImage();
                 }}});
    EXPECT_TRUE(Has(code,
                    "picPrintCellBoxPrepare1 14 picPrintCellBoxShow picPrintCellPrint 1, \"3.45\", vbBlack "
                    "picPrintCellPrint 2, \"4.56\", vbBlack GoSub 1900 "
                    "picPrintCellBoxMove 2.5, 0, \"\", 100 GoSub 1900"));
    ASSERT_EQ(cell1.size(), 1u);
    ASSERT_EQ(cell2.size(), 1u);
    EXPECT_EQ(cell1[0].text, "3.45");
    EXPECT_EQ(cell2[0].text, "4.56");
    EXPECT_EQ(cell1[0].color, vbBlack);
    // The value's ink is centred in its cell.
    int left = cellImage.width(), right = -1, top = cellImage.height(), bottom = -1;
    for (int y = 0; y < cellImage.height(); ++y)
        for (int x = 0; x < cellImage.width(); ++x)
            if (cellImage.pixelColor(x, y).lightness() < 80) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0);
    EXPECT_NEAR(left + right, cellImage.width() - 1, 4);
    EXPECT_NEAR(top + bottom, cellImage.height() - 1, 4);
    // 2.5 rows are 62 pixels; the table with its values stands that much lower.
    EXPECT_EQ(topAfter - topBefore, 62 * 15);
    ASSERT_LE(table.bottom() + 62, after.height());
    EXPECT_EQ(before.copy(table), after.copy(table.translated(0, 62)));
}

TEST_F(PrintCells, RunningAgainShowsAnEmptyTableBackAtRow14) {
    runReading({});
    size_t values = 1;
    double tableTop = 0;
    runReading({{Showing("Below you see the table i used"), [&] {
                     values = frmPR->picPrintCell(1).transcript().size() +
                              frmPR->picPrintCell(2).transcript().size();
                     tableTop = frmPR->picPrintCellBox.Top() - frmPR->pnlLesson.Top();
                 }}});
    EXPECT_EQ(values, 0u);
    EXPECT_EQ(tableTop, testsupport::cellTop(14) * 15);
}

TEST_F(PrintCells, LeavingAtAMiddlePauseEndsTheItem) {
    const docstest::LeaveOutcome left = docstest::LeaveAtScreen(
        DocsPrintCells, Showing("SUB picPrintCellBoxPrepare2 and SUB picPrintCellBoxPrepare3"));
    EXPECT_TRUE(left.reached);
    EXPECT_TRUE(left.endedByLeave);
    EXPECT_EQ(gReturnToMenu, 1);
    EXPECT_TRUE(Has(Flat(frmPR->pnlLesson), "SUB picPrintCellBoxPrepare2"));
    EXPECT_FALSE(Has(Flat(frmPR->pnlLesson), "SUB picPrintCellBoxShow"));
}
