// Dividing Fractions and Mixed Numbers: posed quotients and their choices over many seeds
// against std::gcd, the worked quotients on screen, and the lesson taught to a scripted student.
#include "lessons/unit05/Dividing_Fractions_and_Mixed_Nos.h"

#include "engine/draw/activity.h"
#include "lessons/fraction_run.h"
#include "lessons/registry.h"

#include <gtest/gtest.h>
#include <numeric>
#include <set>

namespace dm = dividing_mixed;
namespace fc = fraction_choices;
using namespace frametest;

namespace {

fc::Frac Quotient(const dm::Problem& p) {
    const long n = long(p.Den2) * (p.Whole1 * p.Den1 + p.Num1),
               d = long(p.Den1) * (p.Whole2 * p.Den2 + p.Num2);
    const long g = std::gcd(n, d);
    return {int32_t(n / g), int32_t(d / g)};
}

} // namespace

TEST(DividingMixedSweep, AThousandSeedsPoseSoundProblemsAndChoices) {
    int withheld = 0;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        const dm::Problem p = dm::GenerateProblem();
        for (auto [n, d] : {std::pair{p.Num1, p.Den1}, std::pair{p.Num2, p.Den2}}) {
            ASSERT_TRUE(n >= 1 && n < d && d <= 20);
            ASSERT_EQ(std::gcd(n, d), 1);
        }
        const fc::FiveChoices c = dm::BuildChoices(p);
        const fc::Frac q = Quotient(p);
        std::set<std::string> shown;
        int right = 0;
        for (int k = 1; k <= 5; ++k) {
            const bool isRight = c.order[size_t(k)] == c.CorrectChoice;
            right += isRight;
            if (k == 5) continue;
            const fc::Frac& f = c.slot[size_t(c.order[size_t(k)])];
            shown.insert(fc::MixedText(f));
            ASSERT_EQ(f == q, isRight);
        }
        ASSERT_EQ(shown.size(), 4u);
        ASSERT_EQ(right, 1);
        withheld += c.CorrectChoice == 5;
        SeedRandom(seed);
        const fc::FiveChoices again = dm::BuildChoices(dm::GenerateProblem());
        ASSERT_EQ(again.slot, c.slot);
        ASSERT_EQ(again.order, c.order);
    }
    EXPECT_GT(withheld, 140);
    EXPECT_LT(withheld, 260);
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
    EXPECT_EQ(seen.boxes[5], "None of|the above|");
    EXPECT_EQ(seen.retried, seen.answered);
    EXPECT_EQ(seen.retriedOrder, seen.answeredOrder);
    EXPECT_EQ(seen.explainedLine, seen.answeredLine);
    EXPECT_EQ(gPracticeAttempted, 2);
    EXPECT_EQ(gPracticeCorrect, 1);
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
