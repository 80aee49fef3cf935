// Comment boxes: placement, the print table, moves, and shadowed headings, which draw their
// shadow copies up and to the right of the front copy.
#include "engine/text/commentbox.h"
#include "platform/clock.h"
#include "platform/program.h"
#include "support/screens.h"
#include "text_fixture.h"

using namespace platform::colors;

namespace {

// Fixture helpers for box i of frmPR->picCommentBox; leftPx and topPx give the box's offset from
// the lesson panel divided by 15, so the checks below compare plain pixel figures.
class CommentBoxTest : public LessonPanelTest {
  protected:
    static platform::PictureBox& cbox(int i) { return frmPR->picCommentBox[i]; }
    static double leftPx(int i) { return (cbox(i).Left() - panel().Left()) / 15.0; }
    static double topPx(int i) { return (cbox(i).Top() - panel().Top()) / 15.0; }
    // Runs with empty text are dropped, so the indices used in the tests count only runs that
    // printed something.
    static std::vector<platform::TextRun> inkedIn(platform::PictureBox& p) {
        std::vector<platform::TextRun> out;
        for (const auto& r : p.transcript())
            if (!r.text.empty()) out.push_back(r);
        return out;
    }
};

// Per the struct, fields 2, 3 and 11 of a box's row hold its character width, line height and
// exponent size, and each must match the row of this table for the font size given.
TEST_F(CommentBoxTest, PrintTableFollowsTheSizeTable) {
    const struct {
        int16_t size;
        double charWidth, lineHeight, exponent;
    } sizes[] = {{9, 7, 11, 8},   {10, 8, 12, 8},   {11, 9, 13, 8},   {12, 10, 14, 10},
                 {13, 10, 15, 8}, {14, 11, 17, 10}, {15, 12, 18, 10}, {20, 16, 25, 14}};
    for (const auto& s : sizes) {
        picCommentBoxPrepare2(1, 7, -1, 36, 6.2, kLightCyan, vbRed, s.size, 0);
        EXPECT_EQ(gpicCommentBoxPrintInfo(1, 2), s.charWidth) << s.size;
        EXPECT_EQ(gpicCommentBoxPrintInfo(1, 3), s.lineHeight) << s.size;
        EXPECT_EQ(gpicCommentBoxPrintInfo(1, 11), s.exponent) << s.size;
    }
    // The loop ends on size 20, so field 5 is read for a 36-cell box at character width 16 and
    // gives 35; the later checks give 22 for 15 cells at width 10 and 46 for 36 cells at width 12.
    EXPECT_EQ(gpicCommentBoxPrintInfo(1, 5), 35 * 16 / 16);
    // With a last argument of 3, field 3 is 17, three more than the table's 14 for size 12; fields
    // 6 and 7 start the cursor at 4, 2.
    picCommentBoxPrepare2(2, 7, 1, 15, 3, kLightCyan, vbRed, 12, 3);
    EXPECT_EQ(gpicCommentBoxPrintInfo(2, 3), 17);
    EXPECT_EQ(gpicCommentBoxPrintInfo(2, 5), 22);
    EXPECT_EQ(gpicCommentBoxPrintInfo(2, 6), 4);
    EXPECT_EQ(gpicCommentBoxPrintInfo(2, 7), 2);
    EXPECT_EQ(gpicCommentBoxPrintInfo(2, 8), 255);
    picCommentBoxPrepare2(3, 7, 1, 36, 3, kLightCyan, vbRed, 15, 0);
    EXPECT_EQ(gpicCommentBoxPrintInfo(3, 5), 46);
    picCommentBoxPrepare2(2, 7, 1, 15, 3, kLightCyan, vbRed, 12, 0);
    // Locate to row 4.2, column 13 with width 10 and height 14 gives x 4 + 12 * 10 = 124 and y 2 +
    // 3.2 * 14 = 46.8.
    picCommentBoxLocate(2, 4.2, 13);
    EXPECT_DOUBLE_EQ(gpicCommentBoxPrintInfo(2, 6), 124);
    EXPECT_DOUBLE_EQ(gpicCommentBoxPrintInfo(2, 7), 46.8);

    // Index 0 works on the lesson panel itself: its cursor starts at x 16 rather than a box's 4,
    // and the panel's ForeColor takes the colour passed.
    picCommentBoxPrepare2(0, 2, 1, 10, 3, 0, platform::vbYellow, 14, 0);
    EXPECT_EQ(gpicCommentBoxPrintInfo(0, 6), 16);
    EXPECT_EQ(gpicCommentBoxPrintInfo(0, 7), 2);
    EXPECT_EQ(panel().ForeColor(), platform::vbYellow);

    // Sizes with no row in the table end the program.
    for (int16_t bad : {8, 16, 19, 21})
        EXPECT_THROW(picCommentBoxPrepare2(1, 7, -1, 36, 6.2, 0, 0, bad, 0), platform::ProgramEnded);
}

TEST_F(CommentBoxTest, PlacementAndMoves) {
    // A third argument of -1 puts the box at left 48, while 1 puts it at 16; 36 cells of width
    // make 576 pixels, 16 to a cell.
    picCommentBoxPrepare2(1, 16, -1, 36, 2, kLightCyan, vbRed, 15, 0);
    EXPECT_DOUBLE_EQ(leftPx(1), 48);
    EXPECT_DOUBLE_EQ(topPx(1), 355);
    EXPECT_DOUBLE_EQ(cbox(1).Width() / 15, 576);
    picCommentBoxPrepare2(1, 16, 1, 36, 2, kLightCyan, vbRed, 15, 0);
    EXPECT_DOUBLE_EQ(leftPx(1), 16);
    picCommentBoxPrepare1(1, 16, 1, 10, 2, kLightCyan, vbBlack, "", 1, 0, 12);
    EXPECT_DOUBLE_EQ(leftPx(1), 32);
    EXPECT_EQ(cbox(1).FontName(), "MS Sans Serif");

    // Moving 5 columns and 2 rows takes left from 32 to 112 and top from 355 to 405, 80 + 50 = 130
    // pixel steps, so the move lasts at least 130 * 0.002 s.
    const double start = platform::Timer();
    picCommentBoxMove(1, 2, 5, "h", 50);
    EXPECT_DOUBLE_EQ(leftPx(1), 112);
    EXPECT_DOUBLE_EQ(topPx(1), 405);
    EXPECT_GE(platform::Timer() - start, 130 * 0.002 - 1e-9);
    // Only a known direction letter is accepted, in either case, and a move of zero ends the
    // program.
    EXPECT_THROW(picCommentBoxMove(1, 2, 5, "X", 50), platform::ProgramEnded);
    EXPECT_THROW(picCommentBoxMove(1, 0, 0, "H", 50), platform::ProgramEnded);

    // Box 2 is centred on panel pixel (16, 5), which ctrlGetCenterRowCol reports as row 2, column
    // 1.
    cbox(2).Move(panel().Left() + 16 * 15 - cbox(2).Width() / 2,
                 panel().Top() + 5 * 15 - cbox(2).Height() / 2);
    ctrlGetCenterRowCol(cbox(2));
    EXPECT_DOUBLE_EQ(gCenterRowCol[1], 2);
    EXPECT_DOUBLE_EQ(gCenterRowCol[2], 1);
}

TEST_F(CommentBoxTest, NiceHeadingDrawsShadowThenFront) {
    picCommentBoxPrepare2(1, 7, -1, 36, 6.2, kLightCyan, vbRed, 15, 0);
    // Two shadow copies are drawn first, in the shadow colour, each one pixel down and to the left
    // of the one before; the front copy comes last, in colour 0 and Times New Roman.
    PrintNiceHeading(1, "Zero Exponent", 1, 3, "", -1, 0, 20, vbBlack, vbWhite, 2, 0);
    const auto runs = inkedIn(cbox(1));
    ASSERT_EQ(runs.size(), 3u);
    const int x = 36, y = 2;
    EXPECT_EQ(std::make_tuple(runs[0].x, runs[0].y, runs[0].color), std::make_tuple(x, y, vbWhite));
    EXPECT_EQ(std::make_tuple(runs[1].x, runs[1].y, runs[1].color), std::make_tuple(x - 1, y + 1, vbWhite));
    EXPECT_EQ(std::make_tuple(runs[2].x, runs[2].y, runs[2].color), std::make_tuple(x - 2, y + 2, 0));
    EXPECT_EQ(runs[2].font.name, "Times New Roman");
    // The box is restored from its row of the print table even with restore 0.
    EXPECT_EQ(cbox(1).FontName(), "Courier New");
    EXPECT_EQ(cbox(1).FontSize(), 15);
    EXPECT_EQ(cbox(1).ForeColor(), 255);
    testsupport::saveScreen(cbox(1).image(), "heading.png");

    // A fourth argument of 0 or an eleventh argument of 4 ends the program.
    EXPECT_THROW(PrintNiceHeading(1, "x", 1, 0, "", -1, 0, 20, 0, 0, 0, 0), platform::ProgramEnded);
    EXPECT_THROW(PrintNiceHeading(1, "x", 1, 1, "", -1, 0, 20, 0, 0, 4, 0), platform::ProgramEnded);
}

TEST_F(CommentBoxTest, NiceHeadingExponentsAndPanelRestore) {
    picCommentBoxPrepare2(1, 7, -1, 36, 6.2, kLightCyan, vbRed, 15, 0);
    // For a size-24 heading, "^2^" prints the 2 at size 16 on the same top as "a", and the "~"
    // marks come out as double quotes.
    PrintNiceHeading(1, "a^2^ = ~1~", 3, 1, "", -1, 0, 24, vbRed, vbWhite, 0, 1);
    const auto runs = inkedIn(cbox(1));
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, "2");
    EXPECT_EQ(runs[1].font.size, 16);
    EXPECT_EQ(runs[1].y, runs[0].y);
    std::string all;
    for (const auto& r : runs)
        all += r.text;
    EXPECT_EQ(all, "a2 = \"1\"");

    // Index 0 prints on the panel at x 24, y 55, and afterwards the panel's size 20 and white fore
    // colour are put back.
    PrintNiceHeading(0, " Heading ", 4, 1.5, "", -1, 0, 18, vbBlue, vbBlue, 0, 0);
    EXPECT_EQ(inked().back().x, 24);
    EXPECT_EQ(inked().back().y, 55);
    EXPECT_EQ(panel().FontSize(), 20);
    EXPECT_EQ(panel().ForeColor(), platform::vbWhite);
}

} // namespace
