// Answer-choice boxes: placement by layout, the moved letter circle, the box cursor and the
// box writer, which leaves its cursor after the text instead of ending the line.
#include "engine/globals.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "text_fixture.h"

#include "platform/program.h"
#include "support/screens.h"

using namespace platform::colors;

namespace {

// Sets five choices and no Y offset before each test, and sets the count back to 0 after, because
// these globals outlive the test.
class AnswerBoxTest : public LessonPanelTest {
  protected:
    void SetUp() override {
        LessonPanelTest::SetUp();
        gChoiceCount = 5;
        gpicAnswerYOffset = 0;
    }
    void TearDown() override {
        gChoiceCount = 0;
        LessonPanelTest::TearDown();
    }
    // The tests use boxes 1 to 5.
    static platform::PictureBox& box(int i) { return frmPR->picAnswer[i]; }
    // Box corner in pixels from the lesson panel's outer corner.
    static std::pair<double, double> cornerPx(int i) {
        // Box positions are in twips, 15 to the pixel. The width 3840 is 256 pixels and the height
        // 750 is 50 pixels.
        return {(box(i).Left() - panel().Left()) / 15.0, (box(i).Top() - panel().Top()) / 15.0};
    }
};

// Columns stand 320 pixels apart (x 16 and 336) and rows 77 pixels apart. The fifth box sits alone
// in the left column.
TEST_F(AnswerBoxTest, TwoColumnLayoutPlacesFiveBoxes) {
    picAnswerSetParameters(kTwoColumnBoxes);
    picAnswerPrepare();
    const std::pair<double, double> expected[] = {{16, 305}, {336, 305}, {16, 382}, {336, 382}, {16, 459}};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(cornerPx(i), expected[i - 1]) << "box " << i;
        EXPECT_DOUBLE_EQ(box(i).Width(), 3840);
        EXPECT_DOUBLE_EQ(box(i).Height(), 750);
        EXPECT_TRUE(box(i).Visible());
    }
}

// The fraction layout puts three boxes to a row, 208 pixels apart, with the second row 110 pixels
// lower. A one-column layout at row 10 starts at the row's text top of 205 and steps 77 pixels per
// box.
TEST_F(AnswerBoxTest, OtherLayouts) {
    picAnswerSetParameters(kFractionBoxes);
    picAnswerPrepare();
    const std::pair<double, double> three[] = {
        {48, 367.5}, {256, 367.5}, {464, 367.5}, {48, 477.5}, {256, 477.5}};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(cornerPx(i), three[i - 1]) << "box " << i;

    picAnswerSetParameters({.arrangement = kTwoColumnsCentred, .width = 15});
    picAnswerPrepare();
    EXPECT_DOUBLE_EQ(cornerPx(5).first, 216);

    picAnswerSetParameters({.arrangement = kOneColumn, .row = 10, .width = 32.7});
    picAnswerPrepare();
    for (int i = 1; i <= 5; ++i)
        EXPECT_DOUBLE_EQ(cornerPx(i).second, 205 + 77 * (i - 1));
}

// With four choices, box 5's visibility stays as it was. The 34-pixel circle starts at y 28
// because (90 − 34) / 2 = 28.
TEST_F(AnswerBoxTest, LetterCircleMovesToTheLeftEdge) {
    picAnswerSetParameters({.height = 90});
    gChoiceCount = 4;
    const auto before = box(5).Visible();
    picAnswerPrepare();
    auto& b = box(3);
    // The white circle with its black letter now stands at the left edge, centred in the 90
    // pixels; its old place at the right end is light cyan.
    auto count = [&b](int x0, int y0, platform::Color c) {
        int n = 0;
        for (int y = y0; y < y0 + 34; ++y)
            for (int x = x0; x < x0 + 34; ++x)
                n += b.Point(x, y) == c;
        return n;
    };
    EXPECT_GT(count(5, 28, platform::vbWhite), 100);
    EXPECT_GT(count(5, 28, platform::vbBlack), 20);
    EXPECT_EQ(count(100, 0, kLightCyan), 34 * 34);
    EXPECT_EQ(count(5, 0, platform::vbWhite) + count(5, 62, platform::vbWhite), 0);
    EXPECT_EQ(box(5).Visible(), before);
    testsupport::saveScreen(b.image(), "answer3.png");
}

// "tnr" expands to Times New Roman, and a missing size falls back to 20. Zero choices, layout 5
// and the unit "X" each end the program.
TEST_F(AnswerBoxTest, FontParametersAndFaults) {
    picAnswerSetParameters({.arrangement = kOneColumn, .width = 13, .font = "tnr"});
    EXPECT_EQ(gpicAnswerFontName, "Times New Roman");
    EXPECT_EQ(gpicAnswerFontSize, 20);
    picAnswerSetParameters({.arrangement = kOneColumn, .width = 13, .font = "Arial", .size = 18});
    EXPECT_EQ(gpicAnswerFontName, "Arial");
    picAnswerPrepare();
    EXPECT_EQ(box(1).FontName(), "Arial");
    EXPECT_EQ(box(1).FontSize(), 18);

    gChoiceCount = 0;
    EXPECT_THROW(picAnswerPrepare(), platform::ProgramEnded);
    gpicAnswerLayout = 5;
    EXPECT_THROW(picAnswerPrepare(), platform::ProgramEnded);
    EXPECT_THROW(RowOrColumnInTwips("X", 1), platform::ProgramEnded);
}

TEST_F(AnswerBoxTest, CursorAndWriter) {
    picAnswerSetParameters(kTwoColumnBoxes);
    picAnswerPrepare();
    const struct {
        double row, col;
        int x, y;
    } cells[] = {{1, 1, 0, 0}, {2.2, 5.5, 72, 30}, {1.6, 4.2, 51, 15}};
    for (const auto& c : cells) {
        picAnswerLocate(1, c.row, c.col);
        EXPECT_EQ(gpicAnswerX[1], c.x);
        EXPECT_EQ(gpicAnswerY[1], c.y);
    }
    gpicAnswerYOffset = 3;
    picAnswerSetXY(2, 12, 55);
    EXPECT_EQ(gpicAnswerY[2], 15);
    gpicAnswerYOffset = 0;

    // Each two-letter run takes 32 pixels, so from x 32 the second run is inked at 64. The cursor
    // ends at 96 with y still 0, because the box writer never ends the line.
    picAnswerLocate(1, 1, 3);
    picAnswerisPrint(1, "12");
    picAnswerisPrint(1, "34");
    EXPECT_EQ(gpicAnswerX[1], 32 + 64);
    EXPECT_EQ(gpicAnswerY[1], 0);
    const auto& runs = box(1).transcript();
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs[runs.size() - 1].text, "34");
    EXPECT_EQ(runs[runs.size() - 1].x, 64);
}

// After the base "x" at 32, the exponent "2" takes the next cell at 48 in size 14, and the cursor
// moves to 64.
TEST_F(AnswerBoxTest, ExponentsAndPi) {
    picAnswerSetParameters({.font = "TNR", .size = 18});
    picAnswerPrepare();
    picAnswerLocate(1, 1, 3);
    picAnswerisPrintExponentExpression(1, "x^2^", 14);
    EXPECT_EQ(gpicAnswerX[1], 64);
    const auto& runs = box(1).transcript();
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs.back().text, "2");
    EXPECT_EQ(runs.back().font.size, 14);
    EXPECT_EQ(runs.back().x, 48);
    EXPECT_EQ(runs.back().y, 0);

    picAnswerLocate(1, 1, 1);
    // This exponent is inked at y −7, above the box's top, while the box cursor stays at y 0.
    picAnswerisPrintExponent1(1, "a", 12);
    EXPECT_EQ(box(1).transcript().back().y, -7);
    EXPECT_EQ(gpicAnswerY[1], 0);

    picAnswerSetFont(1, "TNR", 1, 18);
    picAnswerLocate(2, 1, 3);
    picAnswerSetFont(2, "TNR", 1, 18);
    // The run after pi comes back in Courier New, not the box's Times New Roman. The three
    // characters move the cursor 48 pixels.
    picAnswerisPrint(2, std::string("2") + char(glyph::Pi) + "r");
    EXPECT_EQ(box(2).transcript().back().text, "r");
    EXPECT_EQ(box(2).transcript().back().font.name, "Courier New");
    EXPECT_EQ(gpicAnswerX[2], 32 + 48);

    // An exponent mark with no closing "^" and a size of 16 both end the program.
    EXPECT_THROW(picAnswerisPrintExponentExpression(1, "x^2", 14), platform::ProgramEnded);
    EXPECT_THROW(picAnswerisPrintExponent1(1, "a", 16), platform::ProgramEnded);
}

} // namespace
