// Text in comment boxes: each box prints on its own grid from its row of the print table, draws
// only four special characters itself (by its font size), and its wrap gives a piece glued to the
// next colour segment one column less. Also the box routines around that text whose results the
// student sees.
#include "engine/text/commentbox.h"
#include "engine/text/commentboxtext.h"
#include "engine/text/glyphs.h"
#include "engine/text/wiperbox.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "support/screens.h"
#include "text_fixture.h"

namespace {
using namespace platform::colors;
class CommentBoxTextTest : public LessonPanelTest {
  protected:
    static platform::PictureBox& cbox(int i) { return frmPR->picCommentBox[i]; }
    static double& field(int16_t index, int16_t f) { return gpicCommentBoxPrintInfo(index, f); }
    static std::vector<platform::TextRun> inkedIn(int i) {
        std::vector<platform::TextRun> out;
        for (const auto& r : cbox(i).transcript())
            if (!r.text.empty()) out.push_back(r);
        return out;
    }
    static std::string textOf(const std::vector<platform::TextRun>& runs) {
        std::string all;
        for (const auto& r : runs)
            all += r.text;
        return all;
    }
    // Box 1, 15 cells wide, in size 12: 10 x 14 pixel characters, 22 on a line.
    static void prepareNarrow(int16_t size = 12, double wd = 15) {
        picCommentBoxPrepare2(1, 7, 1, wd, 6, kLightCyan, platform::vbBlue, size, 0);
    }
};

// The panel draws pi in the Symbol font and comes back white; a comment box draws it with lines
// in its own colour, prints Chr(255) as a blank and Chr(129) as the font's own character, in one
// run, and paints nothing behind the text.
TEST_F(CommentBoxTextTest, WriterDrawsFiveCodesByLinesAndKeepsItsColour) {
    const std::string s =
        std::string("2") + char(glyph::Pi) + "r" + char(glyph::BlankCell) + char(glyph::Theta) + " ";
    isTextOut(s);
    bool panelUsedSymbol = false;
    for (const auto& r : inked())
        panelUsedSymbol |= r.font.name == "Symbol";
    EXPECT_TRUE(panelUsedSymbol);

    picCommentBoxPrepare2(1, 7, -1, 36, 6.2, kLightCyan, platform::vbRed, 15, 0);
    picCommentBoxisTextOut(1, s);
    const auto runs = inkedIn(1);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(std::make_tuple(runs[0].text, runs[0].x, runs[0].y), std::make_tuple(std::string("2"), 4, 2));
    EXPECT_EQ(runs[1].text, std::string("r ") + char(glyph::Theta) + " ");
    EXPECT_EQ(runs[1].x, 4 + 2 * 12);
    for (const auto& r : runs) {
        EXPECT_EQ(r.color, platform::vbRed);
        EXPECT_EQ(r.font.name, "Courier New");
        EXPECT_EQ(r.font.size, 15);
    }
    const int piX = 16, y = 2;
    EXPECT_EQ(cbox(1).Point(piX + 5, y + 7), platform::vbRed);  // the bar
    EXPECT_EQ(cbox(1).Point(piX + 8, y + 12), platform::vbRed); // a leg
    EXPECT_EQ(cbox(1).Point(piX + 5, y + 14), kLightCyan);      // between the legs
    EXPECT_EQ(cbox(1).ForeColor(), platform::vbRed);
    // The cursor stays; the extent counts five cells, not the final blank.
    EXPECT_EQ(field(1, 6), 4);
    EXPECT_EQ(field(1, 9), 4 + 5 * 12);
    EXPECT_EQ(field(1, 10), 2 + 18);

    cbox(1).setDrawWidth(3);
    picCommentBoxisTextOut(1, std::string(1, char(glyph::Times)));
    EXPECT_EQ(cbox(1).DrawWidth(), 1);
    EXPECT_EQ(cbox(1).Point(4 + 5, y + 11), platform::vbRed);
    // The division sign is drawn: its bar and its dots, nothing between them.
    cbox(1).Cls();
    picCommentBoxisTextOut(1, std::string(1, char(glyph::Division)));
    EXPECT_EQ(cbox(1).Point(4 + 5, y + 12), platform::vbRed);
    EXPECT_EQ(cbox(1).Point(4 + 4, y + 7), platform::vbRed);
    EXPECT_EQ(cbox(1).Point(4 + 4, y + 15), platform::vbRed);
    EXPECT_EQ(cbox(1).Point(4 + 4, y + 10), kLightCyan);

    picCommentBoxPrepare2(2, 7, 1, 15, 3, kLightCyan, platform::vbRed, 14, 0);
    picCommentBoxisTextOut(2, std::string(1, char(glyph::Theta)));
    EXPECT_THROW(picCommentBoxisTextOut(2, std::string(1, char(glyph::Times))), platform::ProgramEnded);
}

TEST_F(CommentBoxTextTest, LinePrinterAndExponents) {
    prepareNarrow();
    picCommentBoxisPrint(1, "The quick brown fox jumps over");
    auto runs = inkedIn(1);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "The quick brown fox ju");
    EXPECT_EQ(std::make_tuple(runs[1].x, runs[1].y), std::make_tuple(4, 16));
    EXPECT_EQ(field(1, 7), 30);
    picCommentBoxisPrint(1);
    EXPECT_EQ(std::make_tuple(field(1, 6), field(1, 7)), std::make_tuple(4.0, 44.0));

    // An exponent in a size-15 box: size 10, a tenth of a line higher and of a cell further right.
    picCommentBoxPrepare2(1, 7, -1, 36, 6.2, kLightCyan, platform::vbRed, 15, 0);
    picCommentBoxWordWraps(1, "x^2^");
    runs = inkedIn(1);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(std::make_tuple(runs[0].x, runs[0].y, runs[0].font.size), std::make_tuple(4, 2, 15.0));
    EXPECT_EQ(std::make_tuple(runs[1].x, runs[1].y, runs[1].font.size), std::make_tuple(17, 0, 10.0));
    EXPECT_EQ(field(1, 6), 4 + 2 * 12);
    EXPECT_EQ(cbox(1).FontSize(), 15);

    picCommentBoxisPrintExponent1(1, "3", 12);
    EXPECT_THROW(picCommentBoxisPrintExponent1(1, "3", 15), platform::ProgramEnded);
}

TEST_F(CommentBoxTextTest, WrapBreaksLinesAndColours) {
    prepareNarrow();
    picCommentBoxWordWrap(1, "The quick brown fox jumps over");
    auto runs = inkedIn(1);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "The quick brown fox");
    EXPECT_EQ(std::make_tuple(runs[1].text, runs[1].x, runs[1].y),
              std::make_tuple(std::string("jumps over"), 4, 16));

    ClearPrintTarget(1);
    picCommentBoxWordWrap(1, "The line is \\rwhite\\z.\rNext");
    runs = inkedIn(1);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].color, platform::vbBlue);
    EXPECT_EQ(std::make_tuple(runs[1].text, runs[1].color),
              std::make_tuple(std::string("white"), platform::vbRed));
    EXPECT_EQ(std::make_tuple(runs[2].text, runs[2].color),
              std::make_tuple(std::string("."), platform::vbBlue));
    EXPECT_EQ(std::make_tuple(runs[3].text, runs[3].y), std::make_tuple(std::string("Next"), 16));
    EXPECT_EQ(cbox(1).ForeColor(), platform::vbBlue);
    EXPECT_EQ(field(1, 7), 30);

    // "~" is the only token replaced; a symbol token's backslash starts a colour code.
    ClearPrintTarget(1);
    picCommentBoxWordWrap(1, "say ~hi~");
    EXPECT_EQ(textOf(inkedIn(1)), "say \"hi\"");
    EXPECT_THROW(picCommentBoxWordWrap(1, "pi is \\249\\ here"), platform::ProgramEnded);
}

// A red segment of 21 characters, one short of the edge: glued to the next segment it breaks at
// its space (its limit drops to 21 and may not be reached); followed by a space it stays whole.
TEST_F(CommentBoxTextTest, GluedSegmentGetsOneColumnLess) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"\\rabcdefghij klmnopqrst\\bs ok", {"abcdefghij", "klmnopqrst", "s ok"}},
        {"\\rabcdefghij klmnopqrst\\b ok", {"abcdefghij klmnopqrst", "ok"}},
    };
    for (const auto& c : cases) {
        prepareNarrow();
        picCommentBoxWordWrap(1, c.text);
        const auto runs = inkedIn(1);
        ASSERT_EQ(runs.size(), c.lines.size()) << c.text;
        for (size_t i = 0; i < runs.size(); ++i)
            EXPECT_EQ(runs[i].text, c.lines[i]) << c.text;
        EXPECT_EQ(runs[0].y, 2);
        EXPECT_EQ(runs[1].y, 16) << c.text;
    }
}

// A word wider than the box, or a box too narrow for a single character, is cut rather than
// starting new lines for ever.
TEST_F(CommentBoxTextTest, OverlongWordsAreCut) {
    const std::string word(30, 'w');
    prepareNarrow();
    picCommentBoxWordWrap(1, word);
    auto runs = inkedIn(1);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text.size(), 22u);
    EXPECT_EQ(runs[1].text.size(), 8u);

    prepareNarrow();
    picCommentBoxWordWrapIndent(1, "x " + word, 4);
    EXPECT_EQ(textOf(inkedIn(1)), "x" + word);

    prepareNarrow(12, 1); // no room at all: one character a line
    picCommentBoxWordWrap(1, "ab");
    picCommentBoxisPrint(1, "cd");
    runs = inkedIn(1);
    EXPECT_EQ(textOf(runs), "abcd");
    for (const auto& r : runs)
        EXPECT_EQ(r.x, 4);
}

TEST_F(CommentBoxTextTest, IndentAndFittingTheBox) {
    prepareNarrow();
    picCommentBoxWordWrapIndent(1, "for each line", 4);
    EXPECT_EQ(std::make_tuple(field(1, 6), field(1, 7)), std::make_tuple(4.0 + 3 * 10, 16.0));
    picCommentBoxWordWrapIndent(1, "next", 4);
    EXPECT_EQ(inkedIn(1).back().x, 34);
    EXPECT_DOUBLE_EQ(cbox(1).Width() / 15, 15 * 16); // a plain wrap leaves the box as it was

    picCommentBoxLocate(1, 1, 1);
    picCommentBoxWordWrap0(1, "Hello there");
    EXPECT_DOUBLE_EQ(cbox(1).Width() / 15, 4 + 11 * 10 + 9);
    EXPECT_DOUBLE_EQ(cbox(1).Height() / 15, 2 + 14 + 11);
    EXPECT_THROW(picCommentBoxWordWrap0(0, "x"), platform::ProgramEnded);
    field(4, 2) = 0; // a row never prepared has no character width
    EXPECT_THROW(picCommentBoxWordWrap(4, "never prepared"), platform::ProgramEnded);
}

// Box routines whose outcome the student sees: a heading box made to measure, clearing a target,
// and a centred heading with an exponent.
TEST_F(CommentBoxTextTest, HeadingBoxClearAndCentredExponentHeading) {
    picCommentBoxWithNiceHeadingPrepare(3, platform::vbCyan, "Exponents", 3, -1, "", -1, 0, 24, 0,
                                        platform::vbWhite, 2, 12, 4);
    auto& b = cbox(3);
    b.setFont({"Times New Roman", 24, true, false, false, false});
    const double w = platform::roundHalfEven(b.TextWidth("Exponents") + 24);
    EXPECT_DOUBLE_EQ(b.Width() / 15, w);
    EXPECT_DOUBLE_EQ((b.Left() - panel().Left()) / 15 + w / 2, 344);
    const auto runs = inkedIn(3);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(std::make_tuple(runs[0].x, runs[0].y, runs[0].color),
              std::make_tuple(12, -1, platform::vbWhite));
    EXPECT_EQ(std::make_tuple(runs[2].x, runs[2].y, runs[2].color),
              std::make_tuple(10, 1, platform::vbBlack));
    EXPECT_FALSE(b.Visible());
    picCommentBoxWithNiceHeadingShow(3);
    EXPECT_TRUE(b.Visible());

    prepareNarrow();
    picCommentBoxWordWrap(1, "text");
    ClearPrintTarget(1);
    EXPECT_TRUE(inkedIn(1).empty());
    EXPECT_EQ(std::make_tuple(field(1, 6), field(1, 7)), std::make_tuple(4.0, 2.0));
    picCommentBoxPrepare2(0, 2, 1, 10, 3, 0, platform::vbYellow, 14, 0);
    picCommentBoxLocate(0, 5, 3);
    ClearPrintTarget(0);
    EXPECT_EQ(field(0, 7), 2);
    PrintNiceHeading(0, " Heading ", 4, 1.5, "", -1, 0, 18, platform::vbRed, platform::vbRed, 0, 1);
    EXPECT_EQ(std::make_tuple(panel().FontName(), panel().FontSize(), panel().ForeColor()),
              std::make_tuple(std::string("Courier New"), 14.0, platform::vbYellow));

    picCommentBoxPrepare2(1, 7, -1, 36, 6.2, kLightCyan, platform::vbRed, 15, 0);
    PrintNiceHeading(1, "a^2^", 3, -1, "", -1, 0, 24, platform::vbRed, platform::vbWhite, 0, 1);
    cbox(1).setFont({"Times New Roman", 24, true, false, false, false});
    const double centred = platform::roundHalfEven((cbox(1).innerWidthPx() - cbox(1).TextWidth("a2")) / 2);
    EXPECT_EQ(inkedIn(1).front().x, centred + 16);
}

TEST_F(CommentBoxTextTest, WiperBoxShowsEmpty) {
    wbPrepare(20, 38, 4, platform::vbWhite, platform::vbBlack);
    wbisPrint("left over");
    wbShow();
    EXPECT_TRUE(frmPR->picWiperBox.transcript().empty());
    EXPECT_EQ(std::make_tuple(gwbCurX, gwbCurY), std::make_tuple(int16_t(16), int16_t(5)));
}

// What a student sees: a box with a shadowed heading, wrapped text in two colours, an exponent
// and the drawn multiplication dot, then the box fitted to a second text.
TEST_F(CommentBoxTextTest, PictureOfABox) {
    picCommentBoxPrepare2(1, 7, -1, 30, 6.2, kLightCyan, platform::vbBlue, 15, 0);
    PrintNiceHeading(1, "Zero Exponent", 1, -1, "", -1, 0, 20, 0, platform::vbWhite, 2, 1);
    picCommentBoxLocate(1, 3, 1);
    picCommentBoxWordWrap(
        1, std::string("Any number (except 0) raised to the \\rzero\\z power is 1: 5^0^ = 1 and 2") +
               char(glyph::Dot) + "3 = 6, " + char(glyph::Pi) + " " + char(glyph::Times) + " 2" +
               char(glyph::RaisedMinus) + "1");
    picCommentBoxShow(1);
    EXPECT_EQ(cbox(1).ForeColor(), platform::vbBlue);
    EXPECT_GT(field(1, 10), 3 * 18);

    picCommentBoxPrepare2(2, 16, 1, 15, 4, platform::vbWhite, platform::vbBlack, 12, 0);
    picCommentBoxWordWrap0(2, "The box fits its text.");
    picCommentBoxShow(2);
    testsupport::saveScreen(cbox(1).image(), "commentbox_text.png");
    testsupport::saveScreen(cbox(2).image(), "commentbox_fit.png");
    testsupport::saveScreen(frmPR->window()->grab().toImage(), "commentbox_form.png");
}

} // namespace
