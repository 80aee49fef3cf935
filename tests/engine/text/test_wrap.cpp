// Colour markup and word wrap on the lesson panel.
#include "engine/text/glyphs.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "support/cells.h"
#include "text_fixture.h"

using platform::vbBlue;
using platform::vbRed;
using platform::vbWhite;

namespace {

std::string chr(unsigned char code) {
    return std::string(1, char(code));
}

// The inked text of one row, joined.
std::string rowText(double row) {
    std::string out;
    for (const auto& r : frmPR->pnlLesson.transcript())
        if (r.y == testsupport::cellTop(row) && r.font.size == 20) out += r.text;
    return out;
}

// Runs the call, answering the message box it shows, and returns the box's text.
template <class F> std::string endingMessage(F call) {
    testsupport::ScriptedStudent student;
    student.answer(platform::vbOK);
    EXPECT_THROW(call(), platform::ProgramEnded);
    return student.boxesSeen().empty() ? "" : student.boxesSeen()[0];
}

const std::string kExponentMessage =
    "An incorrect number of ^ or Chr$(250) characters appears in the string \r\n"
    "supplied to SUB isPrintExponentExpression";

} // namespace

// After Locate(3, 5), empty text through WordWraps leaves the cursor where it was, while WordWrap
// still ends the line: the cursor moves to x 16 on the next row.
TEST_F(LessonPanelTest, EmptyTextOnlyEndsTheLine) {
    Locate(3, 5);
    WordWraps("");
    EXPECT_EQ(gCurX, testsupport::cellLeft(5));
    WordWrap("");
    EXPECT_EQ(gCurX, 16);
    EXPECT_EQ(gCurY, testsupport::cellTop(4));
}

// Forty 'a's exactly fill the line, leaving the cursor at cell 41. A space after the fortieth cell
// prints nothing, so "next" goes to row 3 only because the cursor is past the limit.
TEST_F(LessonPanelTest, FortyCellsFitAndATrailingSpaceIsDropped) {
    WordWraps(std::string(40, 'a'));
    EXPECT_EQ(rowText(2), std::string(40, 'a'));
    EXPECT_EQ(gCurX, testsupport::cellLeft(41));

    panel().Cls();
    Locate(2, 1);
    WordWraps(std::string(40, 'b') + " ");
    EXPECT_EQ(rowText(2), std::string(40, 'b'));
    EXPECT_EQ(gCurX, testsupport::cellLeft(41));
    WordWraps("next");
    EXPECT_EQ(rowText(3), "next");
}

// Upper- and lower-case r both select red, and \z returns to the colour in force before. The
// panel's ForeColor and gWrapSegmentLevel must be restored after every call.
TEST_F(LessonPanelTest, ColourCodesColourTheirSegments) {
    for (const char* code : {"\\r", "\\R"}) {
        panel().Cls();
        Locate(2, 1);
        WordWrap(std::string(code) + "red\\z normal");
        const auto r = inked();
        ASSERT_EQ(r.size(), 2u) << code;
        EXPECT_EQ(r[0].text, "red");
        EXPECT_EQ(r[0].color, vbRed);
        EXPECT_EQ(r[1].text, " normal");
        EXPECT_EQ(r[1].color, vbWhite);
        EXPECT_EQ(panel().ForeColor(), gForeColor);
        EXPECT_EQ(gWrapSegmentLevel, 0);
    }
}

// "sunshine" is 8 cells, and from column 35 it would end at 42, past 40. The whole word therefore
// moves to row 3 (y 30). "shine" follows "sun" at cell 4 although it is a separate coloured
// segment.
TEST_F(LessonPanelTest, AWordAcrossAColourChangeIsNotSplit) {
    Locate(2, 35);
    WordWrap("\\rsun\\bshine");
    const auto r = inked();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].text, "sun");
    EXPECT_EQ(r[0].x, 16);
    EXPECT_EQ(r[0].y, 30);
    EXPECT_EQ(r[0].color, vbRed);
    EXPECT_EQ(r[1].text, "shine");
    EXPECT_EQ(r[1].x, testsupport::cellLeft(4));
    EXPECT_EQ(r[1].color, vbBlue);
}

// "x^2^ + y^2^" prints 7 cells (x, 2, space, +, space, y, 2), so the cursor ends at cell 8. In the
// second part, "word " fills 33 to 37, and "x^a b^" would need cells 38 to 41. The x and its whole
// exponent, space included, therefore move to row 3. rowText there shows only "x" because the
// raised 14-point text is skipped.
TEST_F(LessonPanelTest, ExponentsTakeOneCellEachAndAreNeverBroken) {
    WordWraps("x^2^ + y^2^");
    EXPECT_EQ(gCurX, testsupport::cellLeft(8));
    EXPECT_EQ(inked()[1].font.size, 14);

    panel().Cls();
    Locate(2, 33);
    WordWrap("word x^a b^");
    EXPECT_EQ(rowText(2), "word");
    EXPECT_EQ(rowText(3), "x");
    std::string raised;
    for (const auto& r : inked())
        if (r.font.size == 14) raised += r.text;
    EXPECT_EQ(raised, "a b");
}

// The trailing \r leaves row 4 empty, and WordWrap's own line end puts "abc" on row 5. A colour
// code with no text after it is dropped, so "abc" stays white.
TEST_F(LessonPanelTest, ReturnsBreakLinesAndTrailingCodesAreDropped) {
    WordWrap("one\rtwo\r");
    WordWrap("abc\\r");
    EXPECT_EQ(rowText(2), "one");
    EXPECT_EQ(rowText(3), "two");
    EXPECT_EQ(rowText(4), "");
    EXPECT_EQ(rowText(5), "abc");
    EXPECT_EQ(inked().back().color, vbWhite);
}

// The expansion is 7 cells: a quote, s, i, n, a space, the theta glyph and a quote. The cursor
// therefore stops at cell 8. A backtick becomes the lowering character 250.
TEST_F(LessonPanelTest, SymbolTokensExpand) {
    WordWraps("\\TST\\");
    EXPECT_EQ(gCurX, testsupport::cellLeft(8));
    EXPECT_EQ(ExpandSymbolCodes("\\TST\\"), "\"sin " + chr(glyph::Theta) + "\"");
    EXPECT_EQ(ExpandSymbolCodes("\\249\\r"), chr(glyph::Pi) + "r");
    EXPECT_EQ(ExpandSymbolCodes("\\TS2TPC2T\\"),
              "\"sin^2^" + chr(glyph::Theta) + " + cos^2^" + chr(glyph::Theta) + "\"");
    EXPECT_EQ(ExpandSymbolCodes("a`2`"), "a" + chr(250) + "2" + chr(250));
    EXPECT_EQ(ExponentCharsToCarets(chr(glyph::RaisedMinus) + chr(144) + chr(145)), "^-12^");
    EXPECT_EQ(ExponentCharsToCarets("x" + chr(143) + " y" + chr(220)), "x^0^ y^x^");
    // The sign of a signed number stays the sign's own glyph; an exponent's sign, or a sign with
    // nothing after it, is raised exponent text.
    EXPECT_EQ(ExponentCharsToCarets(chr(glyph::RaisedMinus) + "11"), chr(glyph::RaisedMinus) + "11");
    EXPECT_EQ(ExponentCharsToCarets(chr(glyph::RaisedPlus) + "7"), chr(glyph::RaisedPlus) + "7");
    EXPECT_EQ(ExponentCharsToCarets("10" + chr(glyph::RaisedPlus) + chr(144)), "10^+1^");
    EXPECT_EQ(ExponentCharsToCarets("a" + chr(glyph::RaisedMinus)), "a^-^");
}

TEST_F(LessonPanelTest, NarrowLimitBelowTenEndsWithMessage) {
    EXPECT_EQ(endingMessage([] { WordWrapNarrow("abc", 9); }), "The value of wid is too small");
}

// The check assumes 16 pixels per character. Every run must end by the left edge of cell 11, which
// is a 10-cell column.
TEST_F(LessonPanelTest, NarrowLimitKeepsTextWithinItsColumn) {
    WordWrapNarrow("the quick brown fox jumps over", 10);
    for (const auto& r : inked())
        EXPECT_LE(r.x + 16 * int(r.text.size()), testsupport::cellLeft(11)) << r.text;
    EXPECT_EQ(rowText(2), "the quick");
    EXPECT_EQ(gNarrowOn, 0);
}

// Two 30-character words and a space need 61 cells, more than 40, so each word gets its own row.
// Rows after the first start at cell 4. The indent flag is cleared and the cursor returns to x 16
// afterwards.
TEST_F(LessonPanelTest, IndentStartsContinuationLinesAtItsColumn) {
    Locate(2, 1);
    WordWrapIndent(std::string(30, 'a') + " " + std::string(30, 'b') + " " + std::string(30, 'c'), 4);
    const auto r = inked();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].x, 16);
    EXPECT_EQ(r[1].x, testsupport::cellLeft(4));
    EXPECT_EQ(r[2].x, testsupport::cellLeft(4));
    EXPECT_EQ(gCurX, 16);
    EXPECT_EQ(gIndentOn, 0);
}

// A cursor at column 41 is already past the 40-cell limit, so printing starts on the next row and
// the leading space is not inked.
TEST_F(LessonPanelTest, CursorBeyondTheLimitStartsOnTheNextLine) {
    Locate(2, 41);
    WordWraps(" abc");
    ASSERT_EQ(inked().size(), 1u);
    EXPECT_EQ(inked()[0].text, "abc");
    EXPECT_EQ(inked()[0].x, 16);
    EXPECT_EQ(inked()[0].y, 30);
}

// "x^2 more" has a single caret. gWrapSegmentLevel must still be back at 0 after the program ends.
// The second call opens a caret span and a character-250 span that cross each other.
TEST_F(LessonPanelTest, OddCaretsEndAfterTheEarlierPieces) {
    EXPECT_EQ(endingMessage([] { WordWrap("first piece then x^2 more"); }), kExponentMessage);
    EXPECT_EQ(gWrapSegmentLevel, 0);
    EXPECT_EQ(endingMessage([] { isPrintExponentExpression("a^b" + chr(250) + "c^" + chr(250), 14); }),
              kExponentMessage);
}

TEST_F(LessonPanelTest, EmptyCaretPairEndsWithAClearMessage) {
    const std::string message = endingMessage([] { WordWrap("a^^b"); });
    EXPECT_NE(message.find("empty pair of ^"), std::string::npos) << message;
}

// A 50-character word is cut after 40 cells, and its last 10 characters share row 3 with " end". A
// 45-digit exponent is likewise printed in full across rows instead of ending the program.
TEST_F(LessonPanelTest, WordWiderThanTheLineIsBrokenAtTheEdge) {
    WordWrap(std::string(50, 'w') + " end");
    EXPECT_EQ(rowText(2), std::string(40, 'w'));
    EXPECT_EQ(rowText(3), std::string(10, 'w') + " end");

    panel().Cls();
    Locate(2, 1);
    WordWrapIndent("x^" + std::string(45, '1') + "^", 4);
    std::string raised;
    for (const auto& r : inked())
        if (r.font.size == 14) raised += r.text;
    EXPECT_EQ(raised, std::string(45, '1'));
    EXPECT_EQ(gCurY, testsupport::cellTop(4));
}

// The lowered "2" is drawn 0.7 of a row below row 5 and takes one cell, so "O" starts at cell 3.
TEST_F(LessonPanelTest, LoweredSpansPrintBelowTheLine) {
    Locate(5, 1);
    WordWraps("H`2`O");
    const auto r = inked();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1].text, "2");
    EXPECT_EQ(r[1].y, testsupport::cellTop(5.7));
    EXPECT_EQ(r[2].x, testsupport::cellLeft(3));
}

// C is the starting column and R the last column allowed. lookAhead is copied into gWrapLookAhead
// as the text that follows.
struct BreakCase {
    int16_t C, R;
    const char* text;
    const char* lookAhead;
    int16_t expected;
};

// "hello" plus lookahead "world" is 10 cells and fits in columns 1 to 10, giving -1. With "world!"
// it becomes 11 cells and gives -2. From column 8, "hello" would end at 12, which also gives -2.
TEST(FindWordBreak, Table) {
    const BreakCase cases[] = {
        {1, 10, "hello world", "", 5},     {1, 10, "hello", "", -1}, {1, 10, "hello", "world", -1},
        {1, 10, "hello", "world!", -2},    {8, 10, "hello", "", -2}, {1, 10, "0123456789 ", "", -3},
        {1, 10, " abc def ghijkl", "", 8}, {11, 10, "a", "", -2},    {1, 10, "x^a b^ cdefghij", "", 6},
        {5, 10, " abcdefghijk", "", 0},
    };
    for (const auto& c : cases) {
        gWrapLookAhead = c.lookAhead;
        EXPECT_EQ(FindWordBreak(c.C, c.R, c.text), c.expected) << c.text << " / " << c.lookAhead;
    }
    // gWrapLookAhead is global, so it is cleared to keep later calls from seeing the last case's
    // text.
    gWrapLookAhead.clear();
}

TEST(ColorMarkup, SegmentsAndLetters) {
    // The trailing \c has no text after it and makes no segment, so four codes give three
    // segments.
    const auto segs = CutColorSegments("\\gone\\ytwo\\Mthree\\c", platform::vbWhite);
    ASSERT_EQ(segs.size(), 3u);
    EXPECT_EQ(segs[0].color, platform::vbGreen);
    EXPECT_EQ(segs[1].text, "two");
    EXPECT_EQ(segs[2].color, platform::vbMagenta);
    EXPECT_EQ(segs[2].text, "three");
    const std::string low = chr(250);
    // Spaces inside caret pairs and character-250 pairs become X, while spaces outside them are
    // kept. An unknown code such as \q ends the program.
    EXPECT_EQ(ProtectExponentSpaces("a ^b c^ d" + low + "e f" + low), "a ^bXc^ d" + low + "eXf" + low);
    EXPECT_THROW(CutColorSegments("a\\qb", platform::vbWhite), platform::ProgramEnded);
}
