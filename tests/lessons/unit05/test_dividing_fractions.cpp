// Dividing Fractions: posed quotients and their choices over many seeds against std::gcd, the
// concept screens from any screen, the worked quotients on screen, and the lesson taught to a
// scripted student.
#include "lessons/unit05/Dividing_Fractions.h"

#include "lessons/unit05/fraction_lesson_checks.h"
#include "support/cells.h"

#include <gtest/gtest.h>

namespace dv = dividing_fractions;
namespace fc = fraction_choices;
using namespace frametest;
using namespace unit05test;

namespace {

// Dividing Num1/Den1 by Num2/Den2 multiplies by the reciprocal, giving Num1·Den2 over Den1·Num2,
// then reduces it; for example, 2/3 divided by 1/4 gives 8/3. The products are formed in long
// before Lowest divides by their gcd.
fc::Frac Quotient(const dv::Problem& p) {
    return Lowest(long(p.Num1) * p.Den2, long(p.Den1) * p.Num2);
}

} // namespace

TEST(DividingFractionsSweep, AThousandSeedsPoseMixedQuotientsAndSoundChoices) {
    SweepSeeds(dv::GenerateProblem, dv::BuildChoices, [](const dv::Problem& p, const fc::FiveChoices& c) {
        ASSERT_NO_FATAL_FAILURE(ExpectProperInLowestTerms(p, 30));
        ASSERT_NE(p.Den1, p.Den2);
        const fc::Frac q = Quotient(p);
        // The quotient must be above 1 and not a whole number, so it always reads as a mixed
        // number with a fractional part.
        ASSERT_GT(q.num, q.den);
        ASSERT_NE(q.den, 1);
        ASSERT_NO_FATAL_FAILURE(ExpectSoundChoices(c, q));
        // Only boxes 1 to 4 show a fraction; box 5 is "None of the above". When it is the right
        // box, all four shown fractions are wrong and must lie below 1, so the one box at or above
        // 1 can only be the answer.
        for (int k = 1; k <= 4; ++k) {
            const fc::Frac& f = c.slot[size_t(c.order[size_t(k)])];
            if (c.order[size_t(k)] != c.CorrectChoice) {
                ASSERT_LT(f.num, f.den); // the wrong choices are all below 1
            }
        }
    });
}

class DividingFractionsRun : public lessontest::LessonRun {};

TEST_F(DividingFractionsRun, ConceptExamplePracticeRetryAndExplanation) {
    const fractionrun::PracticeSeen seen = fractionrun::RunPractice(DividingFractionsLesson, "dividing");
    ASSERT_TRUE(seen.finished);
    ASSERT_EQ(seen.conceptPauses.size(), 14u);
    EXPECT_NE(
        seen.exampleMessages.find("So let's multiply the first fraction by the reciprocal of the second "
                                  "fraction.|"),
        std::string::npos)
        << seen.exampleMessages;
    EXPECT_NE(seen.exampleMessages.find("This is our final answer.|"), std::string::npos);
    // Only the first 60 characters of the explanation line have to match the answered problem
    // line.
    ExpectPracticeKeptTheProblem(seen, 60);
}

// Screen 2 started from the strip draws its figure afresh; after the first factor is simplified
// the 9 stands on the bar row (8) of column 18, and rows 7 and 9 of that column are blank.
TEST_F(DividingFractionsRun, ScreenTwoFromTheStripSimplifiesTheFirstFactor) {
    std::vector<QImage> atPause;
    testsupport::ScriptedStudent student;
    // At the first pause the student jumps to screen 2 from the strip. It then copies the panel at
    // each pause until it has seven copies, and leaves.
    student.then(AtNextPause([] { frmPR->picScreenNum[2].click(); }));
    student
        .then(ContinueUntil([&] { return atPause.size() == 7; },
                            [&] { atPause.push_back(frmPR->pnlLesson.image().copy()); }))
        .then(LeaveAtPause());
    RunPasses(DividingFractionsLesson, 3);
    ASSERT_TRUE(student.done());
    ASSERT_EQ(atPause.size(), 7u);
    // 13 spaces plus the 14 characters of "9 divided by 4" make up the 27 characters compared.
    EXPECT_EQ(lessontest::PanelRow(5).substr(0, 27), std::string(13, ' ') + "9 divided by 4");
    // Counts the white pixels in one text cell, which is 16 pixels wide and bounded by the cell
    // tops of this row and the next. Any white pixel counts as ink.
    auto ink = [&](const QImage& img, int row, int col) {
        int n = 0;
        for (int y = testsupport::cellTop(row); y < testsupport::cellTop(row + 1); ++y)
            for (int x = 16 * col; x < 16 * (col + 1); ++x)
                n += (img.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
        return n;
    };
    // The sixth and seventh pauses frame the step that simplifies the first factor.
    const QImage& before = atPause[5];
    const QImage& after = atPause[6];
    EXPECT_GT(ink(before, 7, 18), 0);
    EXPECT_GT(ink(before, 9, 18), 0);
    EXPECT_EQ(ink(after, 7, 18), 0);
    EXPECT_EQ(ink(after, 9, 18), 0);
    EXPECT_GT(ink(after, 8, 18), 0);
    EXPECT_EQ(ink(after, 8, 14), ink(before, 8, 14)); // the bar of 9 over 4 stays
}

TEST_F(DividingFractionsRun, ScreenFiveFromTheStripLeadsToTheExamples) {
    std::string atPause;
    testsupport::ScriptedStudent student;
    // The student jumps to screen 5 and records the panel text at the following pause. It then
    // continues and returns to the menu at the pause after that.
    student.then(AtNextPause([] { frmPR->picScreenNum[5].click(); }))
        .then(AtNextPause([&] {
            atPause = PanelText();
            frmPR->cmdNavigate[kNavContinue].click();
        }))
        .then(AtNextPause([] { frmPR->cmdNavigate[kNavReturnToMenu].click(); }));
    RunPasses(DividingFractionsLesson, 4);
    ASSERT_TRUE(student.done());
    EXPECT_EQ(atPause, "Now let's look at some examples.\n");
    EXPECT_EQ(SeenMode, 4);
}

// The worked line multiplies by the reciprocal and ends in the quotient as a mixed number.
TEST_F(DividingFractionsRun, WorkedQuotientsEndInTheMixedNumber) {
    std::vector<dv::Problem> problems;
    // The callback stores gProblem once for each seed, so problems[i] pairs with lines[i].
    const auto lines = fractionrun::WorkedLines(DividingFractionsLesson, {3, 17, 256, 999},
                                                [&] { problems.push_back(dv::gProblem); });
    ASSERT_EQ(lines.size(), 4u);
    // The multiplication dot is stored as the single character 183 in the transcript.
    const std::string dot(1, char(183));
    for (size_t i = 0; i < lines.size(); ++i) {
        const dv::Problem& p = problems[i];
        const fc::Frac q = Quotient(p);
        // The reciprocal product runs numerators then denominators; for 2/3 divided by 1/4 it
        // reads "2|·|4|3|·|1|".
        const std::string times = std::to_string(p.Num1) + "|" + dot + "|" + std::to_string(p.Den2) + "|" +
                                  std::to_string(p.Den1) + "|" + dot + "|" + std::to_string(p.Num2) + "|";
        EXPECT_NE(lines[i].find(times), std::string::npos) << times << " in " << lines[i];
        // The tail is the whole part, the remainder and the denominator; for 8/3 it is "2|2|3|".
        const std::string tail = std::to_string(q.num / q.den) + "|" + std::to_string(q.num % q.den) + "|" +
                                 std::to_string(q.den) + "|";
        EXPECT_EQ(lines[i].substr(lines[i].size() - tail.size()), tail) << lines[i];
    }
}
