// Word wrap in an ordinary font, measured in pixels: pen, exponents in a smaller size at the
// line's top, and a word wider than the line that must not stall the wrap.
#include "engine/text/nonmivra.h"
#include "engine/text/wiperbox.h"
#include "platform/program.h"
#include "text_fixture.h"

namespace {

// Each test starts with an Arial wrap set up and the cursor at row 3, column 1; TearDown clears
// gNonMivraWordWrapSet so that the next test must run the setup again.
class NonMivraTest : public LessonPanelTest {
  protected:
    void SetUp() override {
        LessonPanelTest::SetUp();
        NonMivraWordWrapSetup("Arial", -1, 20, 16, 656, 0);
        Locate(3, 1);
    }
    void TearDown() override {
        gNonMivraWordWrapSet = 0;
        LessonPanelTest::TearDown();
    }
};

TEST_F(NonMivraTest, WrapsByPixelsWithExponents) {
    EXPECT_EQ(gNonMivraFontSizes[1], 13);
    EXPECT_EQ(gNonMivraFontSizes[2], 16);
    // For size 16 the exponent size is 13. The red "Area" and the raised 2 share one top y, the
    // wrap leaves x back at 16 one line below y 30, and the panel gets gForeColor back.
    NonMivraWordWrap("\\rArea\\z is x^2^ now");
    const auto runs = inked();
    ASSERT_GE(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "Area");
    EXPECT_EQ(runs[0].color, platform::vbRed);
    EXPECT_EQ(runs[0].font.name, "Arial");
    const auto two = std::find_if(runs.begin(), runs.end(), [](const auto& r) { return r.text == "2"; });
    ASSERT_NE(two, runs.end());
    EXPECT_EQ(two->font.size, 13);
    EXPECT_EQ(two->y, runs[0].y);
    EXPECT_EQ(gNonMivraX, 16);
    EXPECT_EQ(gNonMivraY, 30 + gNonMivraLineHeight);
    EXPECT_EQ(panel().ForeColor(), gForeColor);
}

TEST_F(NonMivraTest, OverlongWordTakesALineOfItsOwn) {
    // Eighty W's are wider than the line, so "end" must still reach x 16 on a lower line instead
    // of the wrap stalling.
    NonMivraWordWrap(std::string(80, 'W') + " end");
    const auto runs = inked();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].text, "end");
    EXPECT_EQ(runs[1].x, 16);
    EXPECT_GT(runs[1].y, runs[0].y);
}

// With the set flag cleared, a wrap ends the program.
TEST_F(NonMivraTest, SetupIsRequired) {
    gNonMivraWordWrapSet = 0;
    EXPECT_THROW(NonMivraWordWrap("x"), platform::ProgramEnded);
}

TEST_F(NonMivraTest, PictureBoxWrapContinuesAtTheWiperCursor) {
    wbPrepare(20, 38, 4, platform::vbWhite, platform::vbBlack);
    wbRestoreMivraFont();
    auto& wb = frmPR->picWiperBox;
    wbLocate(2, 3);
    // The wrap starts at the wiper cursor set by wbLocate, (48, 30). The "\r" moves it to x 16 and
    // adds the 24 passed as line height, giving y 54, which is also written back to gwbCurY. The
    // box's Courier New font comes back afterwards.
    ctrlWordWrap(wb, "one\rtwo", -1, -1, 32, 16, 24, 0, 0, 0, "Arial", -1, 16);
    std::vector<platform::TextRun> runs;
    for (const auto& r : wb.transcript())
        if (!r.text.empty()) runs.push_back(r);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(std::make_pair(runs[0].x, runs[0].y), std::make_pair(48, 30));
    EXPECT_EQ(std::make_pair(runs[1].x, runs[1].y), std::make_pair(16, 54));
    EXPECT_EQ(gwbCurY, 54);
    EXPECT_EQ(wb.FontName(), "Courier New");
}

} // namespace
