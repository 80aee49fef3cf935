// Adding Fractions and Mixed Numbers: posed sums and their choices over many seeds, checked
// against std::gcd and std::lcm, and worked sums from a table.
#include "lessons/unit04/Adding_Fractions_and_Mixed_Numbers.h"

#include "engine/draw/activity.h"
#include "engine/globals.h"
#include "lessons/fraction_run.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"

#include <gtest/gtest.h>
#include <numeric>
#include <set>

namespace am = adding_mixed;

namespace {

am::Candidate Lowest(int32_t num, int32_t den) {
    const int32_t g = std::gcd(num, den);
    return {num / g, den / g};
}

int PrimeFactorCount(int n) {
    int c = 0;
    for (int p = 2; n > 1; ++p)
        while (n % p == 0) {
            n /= p;
            ++c;
        }
    return c;
}

} // namespace

TEST(AddingMixedWorked, SumsOverTheLeastCommonDenominator) {
    struct Case {
        am::MixedProblem p;
        int lcd, new1, new2, sum;
        bool reduces;
        int rn, rd, whole;
    };
    const Case cases[] = {
        {{1, 4, 2, 1, 6, 1}, 12, 3, 2, 5, false, 5, 12, 3},
        {{1, 6, 1, 1, 10, 2}, 30, 5, 3, 8, true, 4, 15, 3},
        {{2, 9, 3, 1, 6, 3}, 18, 4, 3, 7, false, 7, 18, 6},
    };
    for (const auto& c : cases) {
        const auto w = am::WorkSum(c.p);
        EXPECT_EQ(w.LCD, std::lcm(c.p.D1, c.p.D2));
        EXPECT_EQ(w.LCD, c.lcd);
        EXPECT_EQ(w.NewNum1, c.new1);
        EXPECT_EQ(w.NewNum2, c.new2);
        EXPECT_EQ(w.Sum, c.sum);
        EXPECT_EQ(w.showsReduction, c.reduces);
        EXPECT_EQ(w.reduced.num, c.rn);
        EXPECT_EQ(w.reduced.den, c.rd);
        EXPECT_EQ(w.Whole, c.whole);
    }
}

// Every seed poses a sum the lesson allows and offers four distinct plausible choices of which
// exactly the box showing candidate 1 is right; "None of the above" is never right.
TEST(AddingMixedChoices, AThousandSeedsPoseValidProblemsWithOneRightBox) {
    for (int16_t seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        const auto p = am::GenerateProblem();
        const auto a = am::BuildChoices(p);
        ASSERT_TRUE(p.Whole1 >= 1 && p.Whole1 <= 4 && p.Whole2 >= 1 && p.Whole2 <= 4);
        ASSERT_LE(p.Whole1 * p.Whole2, 9);
        ASSERT_EQ(std::gcd(p.N1, p.D1), 1);
        ASSERT_EQ(std::gcd(p.N2, p.D2), 1);
        ASSERT_NE(p.D1, p.D2);
        const int l = std::lcm(p.D1, p.D2);
        ASSERT_TRUE(l > p.D1 && l > p.D2);
        ASSERT_TRUE(PrimeFactorCount(p.D1) >= 2 || PrimeFactorCount(p.D2) >= 2);
        ASSERT_LE(double(p.N1) / p.D1 + double(p.N2) / p.D2, 0.99);

        const auto frac = Lowest(p.N1 * p.D2 + p.N2 * p.D1, p.D1 * p.D2);
        const am::Candidate right{frac.num + frac.den * (p.Whole1 + p.Whole2), frac.den};
        EXPECT_EQ(a.candidates[1], right);
        std::set<std::pair<int, int>> shown;
        int rightBoxes = 0;
        for (int box = 1; box <= 4; ++box) {
            const auto& c = a.candidates[a.order[box]];
            shown.insert({c.num, c.den});
            EXPECT_EQ(std::gcd(c.num, c.den), 1);
            EXPECT_LT(double(c.num) / c.den, 10);
            rightBoxes += c == right;
        }
        EXPECT_EQ(shown.size(), 4u);
        EXPECT_EQ(rightBoxes, 1);
        EXPECT_EQ(a.order[5], 5);
    }
}

TEST(AddingMixedChoices, ASeedRebuildsTheSameProblemAndBoxes) {
    for (int16_t seed : {11, 2024, 32000}) {
        SeedRandom(seed);
        const auto p1 = am::GenerateProblem();
        const auto a1 = am::BuildChoices(p1);
        SeedRandom(seed);
        const auto p2 = am::GenerateProblem();
        const auto a2 = am::BuildChoices(p2);
        EXPECT_EQ(p1.N1, p2.N1);
        EXPECT_EQ(p1.D2, p2.D2);
        EXPECT_EQ(p1.Whole1, p2.Whole1);
        EXPECT_EQ(a1.candidates, a2.candidates);
        EXPECT_EQ(a1.order, a2.order);
    }
}

// 1 1/6 + 2 1/5 has the right denominator 30, so the third candidate is over 30 as well, with
// the whole part 3; the second adds numerators and denominators: 3 2/11.
TEST(AddingMixedChoices, ALargeDenominatorKeepsTheThirdChoiceOverIt) {
    for (int16_t seed = 1; seed <= 50; ++seed) {
        SeedRandom(seed);
        const auto a = am::BuildChoices({1, 6, 1, 1, 5, 2});
        EXPECT_EQ(a.candidates[1], (am::Candidate{101, 30}));
        EXPECT_EQ(a.candidates[2], (am::Candidate{35, 11}));
        EXPECT_EQ(a.candidates[3].den, 30);
        EXPECT_EQ(a.candidates[3].num / 30, 3);
    }
}

class AddingMixedScreen : public lessontest::LessonRun {};

// 2 1/4 + 1 1/6 = ?: numerators on row 5, whole parts, operators and the question on row 6; each
// operator stands half a column early, midway between a fraction and the whole part after it.
TEST_F(AddingMixedScreen, TheProblemLineStandsOnRowsFiveToSeven) {
    const am::MixedProblem p{1, 4, 2, 1, 6, 1};
    frmPR->pnlLesson.Cls();
    EXPECT_EQ(mixed_numbers::PrintProblem(p, "+"), 10);
    frametest::SavePanel("adding_mixed_problem");
    EXPECT_EQ(lessontest::PanelRow(5).substr(0, 8), "  1   1 ");
    EXPECT_EQ(lessontest::PanelRow(6).substr(0, 12), " 2 + 1 =  ? ");
    EXPECT_EQ(lessontest::ExpectWholeNumbersClear(frmPR->pnlLesson.image(), 6), 2);
    EXPECT_EQ(lessontest::PanelRow(7).substr(0, 8), "  4   6 ");
}

// The concept screen, the comments of a worked sum, box E, and the explanation's problem line as
// practice posed it.
TEST_F(AddingMixedScreen, ConceptScreenExampleCommentsBoxesAndExplainedProblem) {
    const fractionrun::TaughtSeen seen =
        fractionrun::RunTaught(AddingFractionsAndMixedNumbersLesson, "adding_mixed");
    ASSERT_TRUE(seen.finished);
    ASSERT_EQ(seen.conceptPauses.size(), 1u);
    EXPECT_EQ(seen.conceptPauses[0], "Now let's practice adding fractions and\nmixed numbers.\n");
    EXPECT_EQ(seen.exampleMessages.substr(0, 62),
              "Our first step in adding mixed numbers is to determine if the ");
    EXPECT_NE(seen.exampleMessages.find("before we can add the fractions.|"), std::string::npos);
    EXPECT_NE(seen.exampleMessages.find(
                  "Now all we have to do is add the whole number part of each mixed number.|"),
              std::string::npos);
    EXPECT_NE(seen.exampleMessages.find(
                  "This is our final answer.  We should always put our answers in simplest form.|"),
              std::string::npos);
    EXPECT_EQ(seen.boxes[5], "None of|the above|");
    ASSERT_NE(seen.posedLine.find_first_not_of(" \n"), std::string::npos);
    EXPECT_EQ(seen.explainedLine, seen.posedLine);
}

// The worked line ends in the sum as a mixed number in lowest terms: "?" and the unreduced sum,
// "=" and the reduced one when it reduces, then the whole part in front of the last fraction.
TEST_F(AddingMixedScreen, WorkedSumsEndInTheMixedNumberInLowestTerms) {
    std::vector<am::MixedProblem> problems;
    const auto lines =
        fractionrun::WorkedLines(AddingFractionsAndMixedNumbersLesson, {5, 77, 1234, 20000}, [&] {
            problems.push_back(mixed_numbers::gProblem);
            // The converted terms, the unknown whole parts and the answer on the worked line.
            EXPECT_GE(lessontest::ExpectWholeNumbersClear(frmPR->pnlLesson.image(), 10), 3);
        });
    ASSERT_EQ(lines.size(), 4u);
    for (size_t i = 0; i < lines.size(); ++i) {
        const am::MixedProblem& p = problems[i];
        const int lcd = std::lcm(p.D1, p.D2);
        const int sum = p.N1 * (lcd / p.D1) + p.N2 * (lcd / p.D2);
        const am::Candidate low = Lowest(sum, lcd);
        std::string tail = std::to_string(sum) + "|?|" + std::to_string(lcd) + "|";
        if (low.den != lcd) tail += "=|" + std::to_string(low.num) + "|?|" + std::to_string(low.den) + "|";
        tail += std::to_string(low.num) + "|" + std::to_string(p.Whole1 + p.Whole2) + "|" +
                std::to_string(low.den) + "|";
        EXPECT_NE(lines[i].find(tail), std::string::npos) << tail << " in " << lines[i];
    }
}
