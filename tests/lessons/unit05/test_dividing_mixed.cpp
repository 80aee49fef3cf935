// Dividing Fractions and Mixed Numbers: posed quotients and their choices over many seeds
// against std::gcd, the worked quotients on screen, and the lesson taught to a scripted student.
#include "lessons/unit05/Dividing_Fractions_and_Mixed_Nos.h"

#include "engine/text/commentbox.h"
#include "lessons/registry.h"
#include "lessons/unit05/fraction_lesson_checks.h"
#include "platform/raster.h"

#include <gtest/gtest.h>

namespace dm = dividing_mixed;
namespace fc = fraction_choices;
using namespace frametest;
using namespace unit05test;

namespace {

fc::Frac Quotient(const dm::Problem& p) {
    return Lowest(long(p.Den2) * (p.Whole1 * p.Den1 + p.Num1), long(p.Den1) * (p.Whole2 * p.Den2 + p.Num2));
}

} // namespace

TEST(DividingMixedSweep, AThousandSeedsPoseSoundProblemsAndChoices) {
    SweepSeeds(dm::GenerateProblem, dm::BuildChoices, [](const dm::Problem& p, const fc::FiveChoices& c) {
        ASSERT_NO_FATAL_FAILURE(ExpectProperInLowestTerms(p, 20));
        ExpectSoundChoices(c, Quotient(p));
    });
}

TEST(DividingMixedSweep, TheDispatcherKnowsTheLessonByItsFullTitle) {
    EXPECT_EQ(FindLessonProcedure("DIVIDING FRACTIONS AND MIXED NUMBERS"),
              &DividingFractionsAndMixedNosLesson);
}

class DividingMixedRun : public lessontest::LessonRun {};

TEST_F(DividingMixedRun, ConceptExamplePracticeRetryAndExplanation) {
    const fractionrun::PracticeSeen seen =
        fractionrun::RunPractice(DividingFractionsAndMixedNosLesson, "dividing_mixed");
    ASSERT_TRUE(seen.finished);
    ASSERT_EQ(seen.conceptPauses.size(), 5u);
    EXPECT_NE(
        seen.conceptPauses[3].find("   TO DIVIDE TWO MIXED NUMBERS\n1. Change the mixed numbers to\n   "
                                   "improper fractions.\n2. Proceed as in division of\n   fractions.\n"),
        std::string::npos)
        << seen.conceptPauses[3];
    EXPECT_NE(seen.exampleMessages.find("The box above shows the general rule for dividing fractions.|"),
              std::string::npos);
    ExpectPracticeKeptTheProblem(seen);
}

// The worked line ends in the quotient in lowest terms, as a mixed number when it exceeds 1.
TEST_F(DividingMixedRun, WorkedQuotientsEndInLowestTerms) {
    std::vector<dm::Problem> problems;
    const auto lines = fractionrun::WorkedLines(DividingFractionsAndMixedNosLesson, {3, 17, 256, 999, 31000},
                                                [&] { problems.push_back(dm::gProblem); });
    ASSERT_EQ(lines.size(), 5u);
    for (size_t i = 0; i < lines.size(); ++i) {
        const fc::Frac q = Quotient(problems[i]);
        std::vector<std::string> tokens;
        std::string token;
        for (char ch : lines[i]) {
            if (ch == '|') {
                if (token != "<") tokens.push_back(token);
                token.clear();
            } else if (ch != ' ') {
                token += ch;
            }
        }
        std::vector<std::string> want;
        if (q.num / q.den) want.push_back(std::to_string(q.num / q.den));
        if (q.num % q.den) want.insert(want.end(), {std::to_string(q.num % q.den), std::to_string(q.den)});
        ASSERT_GE(tokens.size(), want.size());
        EXPECT_EQ(std::vector<std::string>(tokens.end() - long(want.size()), tokens.end()), want) << lines[i];
    }
}

namespace {

const platform::TextRun* RunStartingWith(const platform::PictureBox& box, const std::string& start) {
    for (const auto& run : box.transcript())
        if (run.text.starts_with(start)) return &run;
    return nullptr;
}

bool Inked(const QImage& image, int x, int y) {
    return platform::raster::pixel(image, x, y) == platform::vbBlack;
}

} // namespace

// The rule box prints in a smaller font than the panel: the bar of ad/bc stands under "ad", on
// the rows of the dashes that are the other fractions' bars, and nothing is drawn beside "bc".
TEST_F(DividingMixedRun, TheRuleBoxDrawsTheBarOfAdOverBcUnderAd) {
    QImage image;
    const platform::PictureBox& box = frmPR->picCommentBox[1];
    testsupport::ScriptedStudent student;
    student.then(ExampleOfSeed(3))
        .then(ContinueUntil([&] {
            if (!AtPause() ||
                lessontest::Message() != "The box above shows the general rule for dividing fractions.")
                return false;
            image = box.image().copy();
            SaveWindow("dividing_mixed_rule_box");
            return true;
        }))
        .then(LeaveAtPause());
    RunPasses(DividingFractionsAndMixedNosLesson, 5);
    ASSERT_TRUE(student.done());

    const platform::TextRun* tops = RunStartingWith(box, "a   c");
    const platform::TextRun* bottoms = RunStartingWith(box, "b   d");
    const platform::TextRun* dashes = RunStartingWith(box, "- ");
    ASSERT_TRUE(tops && bottoms && dashes);
    const int cell = int(gpicCommentBoxPrintInfo(1, printfield::kCharWidth));
    ASSERT_LT(cell, gCellWidth);
    // The rows the first dash inks, between the letters above and below it.
    std::vector<int> dashRows;
    for (int y = dashes->y + 1; y < bottoms->y; ++y)
        for (int x = dashes->x; x < dashes->x + cell; ++x)
            if (Inked(image, x, y)) {
                dashRows.push_back(y);
                break;
            }
    ASSERT_FALSE(dashRows.empty());
    const int adLeft = tops->x + 16 * cell, adRight = tops->x + 18 * cell - 1;
    for (int y : dashRows)
        for (int x = adLeft; x <= adRight; ++x)
            ASSERT_TRUE(Inked(image, x, y)) << x << "," << y;
    // Right of "ad" and "bc" the box is empty.
    for (int y = tops->y; y < image.height(); ++y)
        for (int x = adRight + 2; x < image.width(); ++x)
            ASSERT_FALSE(Inked(image, x, y)) << x << "," << y;
}

// The problem line's whole numbers stand clear of their bars and of the sign before the second one,
// and so does the worked quotient's whole part.
TEST_F(DividingMixedRun, WholeNumbersStandClearOfTheirBarsAndSigns) {
    const auto seen =
        fractionrun::CheckWorkedWholeNumbers(DividingFractionsAndMixedNosLesson, 6, "dividing_mixed");
    EXPECT_TRUE(seen.finished);
    EXPECT_EQ(seen.line, 2);
    EXPECT_EQ(seen.answer, 1);
}
