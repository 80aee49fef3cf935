// Stacked fractions in the wiper box and the answer boxes: no blanking, their own bars and the
// answer box's minus sign one column left of the cursor.
#include "engine/draw/fractions.h"
#include "engine/globals.h"
#include "engine/text/answers.h"
#include "engine/text/wiperbox.h"
#include "platform/program.h"
#include "text_fixture.h"

namespace {

// gChoiceCount is set by the tests to size the answer boxes; TearDown sets it back to 0 so that no
// later test starts with answer boxes.
class BoxFractionTest : public LessonPanelTest {
  protected:
    void TearDown() override {
        gChoiceCount = 0;
        LessonPanelTest::TearDown();
    }
    static std::vector<platform::TextRun> inkedIn(platform::PictureBox& p) {
        std::vector<platform::TextRun> out;
        for (const auto& r : p.transcript())
            if (!r.text.empty()) out.push_back(r);
        return out;
    }
};

TEST_F(BoxFractionTest, AnswerBoxMixedNumberAndString) {
    gChoiceCount = 2;
    picAnswerSetParameters(kFractionBoxes);
    picAnswerPrepare();
    auto& box = frmPR->picAnswer[1];
    picAnswerLocate(1, 2, 3);
    // "-6" over "8" is printed as 3 over 4, with the minus as a separate run at x 14 and the
    // numerator and denominator both at x 32, at y 0 and y 50. The bar lies between them, and
    // gpicAnswerX moves on to 48.
    picAnswerisPrintMixedNumber(1, "-6", "8", 0.5);
    const auto runs = inkedIn(box);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "-");
    EXPECT_EQ(runs[0].x, 14); // column 1.9
    EXPECT_EQ(std::make_tuple(runs[1].text, runs[1].x, runs[1].y), std::make_tuple(std::string("3"), 32, 0));
    EXPECT_EQ(std::make_tuple(runs[2].text, runs[2].x, runs[2].y), std::make_tuple(std::string("4"), 32, 50));
    EXPECT_EQ(box.Point(40, 40), platform::vbBlack); // the bar, from y 39
    EXPECT_EQ(gpicAnswerX[1], 48);

    // A fraction string with no numerator, or with no bar, ends the program.
    EXPECT_THROW(picAnswerisPrintFractionString(1, "/4"), platform::ProgramEnded);
    EXPECT_THROW(picAnswerisPrintFractionString(1, "3"), platform::ProgramEnded);
}

TEST_F(BoxFractionTest, WiperBoxFractionAt) {
    wbRestoreMivraFont();
    wbPrepare(18, 38, 5, platform::vbWhite, platform::vbBlack);
    wbLocate(2, 3);
    // Rows are 25 pixels here, so the numerator sits 0.1 of a row and the denominator 1.9 rows
    // below y 5; afterwards the wiper cursor x is 64.
    wbisPrintFractionAt("1", "2", 0.9, 0);
    const auto runs = inkedIn(frmPR->picWiperBox);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].y, PixelRound(5 + 0.1 * 25));
    EXPECT_EQ(runs[1].y, PixelRound(5 + 1.9 * 25));
    EXPECT_EQ(frmPR->picWiperBox.Point(50, 46), platform::vbBlack);
    EXPECT_EQ(gwbCurX, 64);
}

} // namespace
