// Multiplying Fractions: posed products and their choices over many seeds against std::gcd, the
// shared five-slot choices, the worked products on screen, and the lesson taught to a scripted
// student.
#include "lessons/unit05/Multiplying_Fractions.h"

#include "engine/draw/finegrid.h"
#include "lessons/unit05/fraction_lesson_checks.h"

#include <gtest/gtest.h>
#include <set>

namespace mf = multiplying_fractions;
namespace fc = fraction_choices;
using namespace frametest;
using namespace unit05test;

TEST(MultiplyingFractionsSweep, AThousandSeedsPoseProperFactorsAndSoundChoices) {
    SweepSeeds(mf::GenerateProblem, mf::BuildChoices, [](const mf::Problem& p, const fc::FiveChoices& c) {
        ASSERT_NO_FATAL_FAILURE(ExpectProperInLowestTerms(p, 30));
        ExpectSoundChoices(c, Lowest(long(p.Num1) * p.Num2, long(p.Den1) * p.Den2));
    });
}

TEST(MultiplyingFractionsSweep, SlotsKeepTheirMistakesUnlessTheyRepeatAValue) {
    SeedRandom(5);
    const fc::FiveChoices c = mf::BuildChoices({1, 2, 1, 2});
    if (c.CorrectChoice == 1) {
        EXPECT_EQ(c.slot[1], (fc::Frac{1, 4}));
    }
    EXPECT_EQ(c.slot[2], (fc::Frac{1, 2}));
    EXPECT_EQ(c.slot[3], (fc::Frac{1, 1}));
    EXPECT_EQ(fc::MixedText(c.slot[3]), "1");
    // 1/3 . 1/2: the added slot 2/5 differs, but 2/3 . 1/2 adds to 3/5 and multiplies to 1/3.
    fc::FiveChoices dup;
    dup.slot[1] = {1, 3};
    dup.slot[2] = {1, 3};
    dup.slot[3] = {2, 6};
    fc::MakeDistinct(dup);
    std::set<double> values;
    for (int k = 1; k <= 5; ++k)
        values.insert(double(dup.slot[size_t(k)].num) / dup.slot[size_t(k)].den);
    EXPECT_EQ(values.size(), 5u);
    EXPECT_EQ(dup.slot[1], (fc::Frac{1, 3}));
}

class MultiplyingFractionsRun : public lessontest::LessonRun {};

TEST_F(MultiplyingFractionsRun, ConceptExamplePracticeRetryAndExplanation) {
    const fractionrun::PracticeSeen seen =
        fractionrun::RunPractice(MultiplyingFractionsLesson, "multiplying");
    ASSERT_TRUE(seen.finished);
    ASSERT_EQ(seen.conceptPauses.size(), 12u);
    const std::string& last = seen.conceptPauses.back();
    // The rule's three texts break between words at column 40.
    EXPECT_NE(
        last.find(
            "  In fractional multiplication, the     \nnumerator of the product is the product \nof the "
            "numerators of the factors."),
        std::string::npos)
        << last;
    EXPECT_NE(last.find("  Of course, after multiplying, reduce  \nthe product to lowest terms."),
              std::string::npos);
    EXPECT_NE(seen.exampleMessages.find("Now let's carry out the multiplication.|"), std::string::npos);
    EXPECT_NE(seen.exampleMessages.find("Is it reduced to lowest terms?|"), std::string::npos);
    ExpectPracticeKeptTheProblem(seen);
}

namespace {

// The lesson panel at each of the concept's first `count` pauses, then the lesson is left.
std::vector<QImage> panelsAtFirstPauses(size_t count) {
    std::vector<QImage> atPause;
    testsupport::ScriptedStudent student;
    student
        .then(ContinueUntil([&] { return atPause.size() == count; },
                            [&] { atPause.push_back(frmPR->pnlLesson.image().copy()); }))
        .then(LeaveAtPause());
    RunPasses(MultiplyingFractionsLesson, 2);
    return atPause;
}

} // namespace

// Step 4 of the screen cross-hatches exactly the two sixths between 330 and 90 degrees: a pixel
// in the middle of the sixth at 60 degrees gains the second hatch, one at 300 degrees keeps one
// and one at 120 degrees (the left half) has none.
TEST_F(MultiplyingFractionsRun, TheCircleIsHatchedHalfThenTwoSixths) {
    const std::vector<QImage> atPause = panelsAtFirstPauses(4);
    ASSERT_EQ(atPause.size(), 4u);
    const int cx = 154, cy = 293;
    // Counts the white pixels of a small square around the point at angle a, 60 px out.
    auto whiteNear = [&](const QImage& img, double degrees) {
        const double a = degrees * 3.14159265 / 180;
        const int x = cx + int(60 * std::cos(a)), y = cy - int(60 * std::sin(a));
        int n = 0;
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx)
                n += (img.pixel(x + dx, y + dy) & 0xFFFFFF) == 0xFFFFFF;
        return n;
    };
    EXPECT_GT(whiteNear(atPause[1], 0), 10);  // the right half hatched
    EXPECT_EQ(whiteNear(atPause[1], 180), 0); // the left half empty
    EXPECT_GT(whiteNear(atPause[3], 60), whiteNear(atPause[1], 60) + 5);
    EXPECT_GT(whiteNear(atPause[3], 0), whiteNear(atPause[1], 0) + 5);
    EXPECT_EQ(whiteNear(atPause[3], -60), whiteNear(atPause[1], -60));
    EXPECT_EQ(whiteNear(atPause[3], 120), 0);
    testsupport::saveScreen(atPause[3], "multiplying_circle.png");
}

// The fraction bars of 2/6 in the product (pause 7) and of a/b, c/d and ac/bd in the rule
// (pause 9) are each one solid white bar, three pixels thick, from the first column of the
// fraction to its last: not two thin lines with a gap, which read as an equals sign.
TEST_F(MultiplyingFractionsRun, TheProductAndTheRuleDrawEachFractionBarWhole) {
    const std::vector<QImage> atPause = panelsAtFirstPauses(9);
    ASSERT_EQ(atPause.size(), 9u);
    testsupport::saveScreen(atPause[8], "multiplying_rule.png");
    struct Bar {
        size_t pause;
        double x1, x2, y; // fine grid
    };
    for (const Bar& bar :
         {Bar{7, 203, 239, 76}, Bar{9, 105, 111, 92}, Bar{9, 133, 139, 92}, Bar{9, 161, 174, 92}}) {
        SCOPED_TRACE(bar.x1);
        const QImage& shown = atPause[bar.pause - 1];
        const int left = FineXToPixel(bar.x1), right = FineXToPixel(bar.x2) - 1, top = FineYToPixel(bar.y);
        for (int x = left; x <= right; ++x) {
            std::string column;
            for (int y = top - 2; y <= top + 4; ++y)
                column += (shown.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF ? '#' : '.';
            EXPECT_EQ(column, "..###..") << x;
        }
    }
}

// The worked line: the product written as factors, the product, and " = " and the reduced product
// when it reduces.
TEST_F(MultiplyingFractionsRun, WorkedProductsEndInLowestTerms) {
    std::vector<mf::Problem> problems;
    const auto lines = fractionrun::WorkedLines(MultiplyingFractionsLesson, {3, 17, 256, 999},
                                                [&] { problems.push_back(mf::gProblem); });
    ASSERT_EQ(lines.size(), 4u);
    const std::string dot(1, char(183)); // the dot as the transcript records it
    for (size_t i = 0; i < lines.size(); ++i) {
        const mf::Problem& p = problems[i];
        const long n = long(p.Num1) * p.Num2, d = long(p.Den1) * p.Den2;
        const fc::Frac low = Lowest(n, d);
        std::string tail = std::to_string(p.Num1) + "|" + dot + "|" + std::to_string(p.Num2) + "|" +
                           std::to_string(p.Den1) + "|" + dot + "|" + std::to_string(p.Den2) + "| = |" +
                           std::to_string(n) + "|" + std::to_string(d) + "|";
        if (low.den != d) tail += " = |" + std::to_string(low.num) + "|" + std::to_string(low.den) + "|";
        EXPECT_NE(lines[i].find(tail), std::string::npos) << tail << " in " << lines[i];
    }
}
