// The long-division arithmetic of the two division lessons and their problem generators, checked
// against plain integer arithmetic.
#include "lessons/unit02/Dividing_Whole_Numbers.h"
#include "lessons/unit02/Long_Division.h"

#include "engine/draw/activity.h"
#include "engine/text/strings.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace dv = dividing_whole_numbers;
// Short names for the two lessons, matching the lesson tests.
constexpr dv::Lesson k12 = dv::Lesson::By1And2Digits, kWhole = dv::Lesson::ByWholeNumbers;

namespace {

// Expected values for one round. lastColumn is the column of the partial's last digit. broughtDown
// is the dividend digit copied next, or 0 in the final round.
struct RoundCase {
    int32_t partial, digit, product, difference;
    int16_t lastColumn;
    char broughtDown;
};

// tooSmall holds the leading digits the divisor cannot divide into, and is empty when the first
// digit already suffices (84 / 3, 91 / 7).
struct PlanCase {
    const char* dividend;
    int32_t divisor;
    const char* firstPartial;
    const char* tooSmall;
    std::vector<RoundCase> rounds;
};

// Checks a plan against schoolbook division done digit by digit with / and %.
void ExpectPlanMatchesArithmetic(const std::string& dividend, int32_t divisor) {
    SCOPED_TRACE(dividend + " / " + std::to_string(divisor));
    const LongDivisionPlan plan = PlanLongDivision(dividend, divisor);
    const long value = std::stol(dividend);
    // There is one round per quotient digit. Example: 357 / 7 = 51 gives two rounds and a first
    // partial of 3-2+1 = 2 digits, "35".
    const std::string quotient = std::to_string(value / divisor);
    ASSERT_EQ(plan.rounds.size(), quotient.size());
    ASSERT_EQ(plan.firstPartial.size(), dividend.size() - quotient.size() + 1);
    long carried = std::stol(plan.firstPartial);
    for (size_t i = 0; i < plan.rounds.size(); ++i) {
        const DivisionRound& r = plan.rounds[i];
        EXPECT_EQ(r.partial, carried);
        EXPECT_EQ(r.digit, quotient[i] - '0');
        EXPECT_EQ(r.product, r.digit * divisor);
        EXPECT_EQ(r.difference, carried % divisor);
        // The partial's last digit sits at 19 plus its position in the dividend. For "35" that is
        // 21, and the next round ends at 22.
        EXPECT_EQ(r.lastColumn, 19 + static_cast<int>(plan.firstPartial.size() + i));
        const size_t next = plan.firstPartial.size() + i;
        if (i + 1 < plan.rounds.size()) {
            ASSERT_EQ(r.broughtDown, dividend[next]);
            // The next partial is this round's remainder with the next dividend digit appended.
            // Example: 84 / 3 gives 8 % 3 = 2, then 2*10 + 4 = 24.
            carried = (carried % divisor) * 10 + (dividend[next] - '0');
        } else {
            EXPECT_EQ(r.broughtDown, 0);
        }
    }
    // The last difference is the remainder of the whole division, which is nonzero for cases such
    // as 100 / 7.
    EXPECT_EQ(plan.rounds.back().difference, value % divisor);
}

} // namespace

TEST(LongDivisionPlan, TaughtCasesRoundByRound) {
    const PlanCase cases[] = {
        {"84", 3, "8", "", {{8, 2, 6, 2, 20, '4'}, {24, 8, 24, 0, 21, 0}}},
        {"357", 7, "35", "3", {{35, 5, 35, 0, 21, '7'}, {7, 1, 7, 0, 22, 0}}},
        {"91", 7, "9", "", {{9, 1, 7, 2, 20, '1'}, {21, 3, 21, 0, 21, 0}}},
        {"4851", 49, "485", "48", {{485, 9, 441, 44, 22, '1'}, {441, 9, 441, 0, 23, 0}}},
        {"9752", 23, "97", "9", {{97, 4, 92, 5, 21, '5'}, {55, 2, 46, 9, 22, '2'}, {92, 4, 92, 0, 23, 0}}},
        {"85728",
         456,
         "857",
         "85",
         {{857, 1, 456, 401, 22, '2'}, {4012, 8, 3648, 364, 23, '8'}, {3648, 8, 3648, 0, 24, 0}}},
        {"98802", 998, "9880", "988", {{9880, 9, 8982, 898, 23, '2'}, {8982, 9, 8982, 0, 24, 0}}},
        {"156", 12, "15", "1", {{15, 1, 12, 3, 21, '6'}, {36, 3, 36, 0, 22, 0}}},
    };
    // Example: 4851 / 49 has tooSmall "48" and first partial "485". 485 = 9*49 + 44, then 44*10 +
    // 1 = 441 = 9*49.
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.dividend);
        const LongDivisionPlan plan = PlanLongDivision(c.dividend, c.divisor);
        EXPECT_EQ(plan.firstPartial, c.firstPartial);
        EXPECT_EQ(plan.tooSmall, c.tooSmall);
        ASSERT_EQ(plan.rounds.size(), c.rounds.size());
        for (size_t i = 0; i < c.rounds.size(); ++i) {
            const DivisionRound& got = plan.rounds[i];
            const RoundCase& want = c.rounds[i];
            EXPECT_EQ(got.partial, want.partial) << i;
            EXPECT_EQ(got.digit, want.digit) << i;
            EXPECT_EQ(got.product, want.product) << i;
            EXPECT_EQ(got.difference, want.difference) << i;
            EXPECT_EQ(got.lastColumn, want.lastColumn) << i;
            EXPECT_EQ(got.broughtDown, want.broughtDown) << i;
        }
    }
}

TEST(LongDivisionPlan, ZeroDigitsAndRemaindersFollowTheArithmetic) {
    // Not posed by the lessons, but the plan must stay sound: quotient digits of 0 and a
    // remainder left in the last difference.
    for (auto [dividend, divisor] : std::vector<std::pair<std::string, int32_t>>{
             {"1005", 5}, {"120", 12}, {"100", 7}, {"99999", 999}, {"7", 7}, {"5", 9}})
        ExpectPlanMatchesArithmetic(dividend, divisor);
}

// Divisors run 2..49 and quotients 11..99 without a last digit of 0, so the largest dividend is
// 49*99 = 4851, one of the taught cases.
TEST(DividingBy1And2DigitModel, GeneratorAndChoicesOverManySeeds) {
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SeedRandom(seed);
        dv::GenerateProblem(k12);
        const int divisor = dv::CurrentProblem(k12).divisor, dividend = dv::CurrentProblem(k12).dividend;
        ASSERT_TRUE(divisor >= 2 && divisor <= 49) << seed;
        ASSERT_EQ(dividend % divisor, 0) << seed;
        const int q = dividend / divisor;
        ASSERT_TRUE(q >= 11 && q <= 99 && q % 10 != 0) << seed;
        ASSERT_LE(dividend, 4851);
        ASSERT_EQ(dv::CurrentProblem(k12).divisorText, std::to_string(divisor));
        ASSERT_EQ(dv::CurrentProblem(k12).dividendText, std::to_string(dividend));
        ExpectPlanMatchesArithmetic(dv::CurrentProblem(k12).dividendText, divisor);

        dv::BuildChoices(k12);
        // The right answer is choice 1. The four other choices lie within q-11..q+10, are never
        // negative, and all five differ.
        ASSERT_EQ(dv::CurrentProblem(k12).choices[1], std::to_string(q));
        std::vector<std::string> list(dv::CurrentProblem(k12).choices.begin(),
                                      dv::CurrentProblem(k12).choices.end());
        ASSERT_EQ(AllStringsDifferent(5, list), -1) << seed;
        for (int i = 2; i <= 5; ++i) {
            const int v = std::stoi(dv::CurrentProblem(k12).choices[i]);
            ASSERT_TRUE(v >= q - 11 && v <= q + 10 && v >= 0) << seed;
        }
    }
}

// Divisors run 10..999 and quotients 11..999 with no zero digit, and the dividend stays at most
// 99999. The flags require three-digit divisors and quotients to appear among the first 1000
// seeds.
TEST(DividingByWholeNumbersModel, GeneratorAndChoicesOverManySeeds) {
    bool sawThreeDigitDivisor = false, sawThreeDigitQuotient = false;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SeedRandom(seed);
        dv::GenerateProblem(kWhole);
        const long divisor = dv::CurrentProblem(kWhole).divisor,
                   dividend = dv::CurrentProblem(kWhole).dividend;
        ASSERT_TRUE(divisor >= 10 && divisor <= 999) << seed;
        ASSERT_EQ(dividend % divisor, 0) << seed;
        ASSERT_LE(dividend, 99999) << seed;
        const long q = dividend / divisor;
        ASSERT_TRUE(q >= 11 && q <= 999) << seed;
        ASSERT_EQ(std::to_string(q).find('0'), std::string::npos) << seed;
        sawThreeDigitDivisor = sawThreeDigitDivisor || divisor >= 100;
        sawThreeDigitQuotient = sawThreeDigitQuotient || q >= 100;
        ExpectPlanMatchesArithmetic(dv::CurrentProblem(kWhole).dividendText, divisor);

        dv::BuildChoices(kWhole);
        ASSERT_EQ(dv::CurrentProblem(kWhole).choices[1], std::to_string(q));
        std::vector<std::string> list(dv::CurrentProblem(kWhole).choices.begin(),
                                      dv::CurrentProblem(kWhole).choices.end());
        ASSERT_EQ(AllStringsDifferent(5, list), -1) << seed;
        for (int i = 2; i <= 5; ++i) {
            const long v = std::stol(dv::CurrentProblem(kWhole).choices[i]);
            ASSERT_TRUE(v > 0 && v >= q - 51 && v <= q + 50) << seed;
        }
    }
    EXPECT_TRUE(sawThreeDigitDivisor);
    EXPECT_TRUE(sawThreeDigitQuotient);
}

// Reseeding with the same value repeats the problem and its choices for each lesson. The two
// lessons are drawn one after the other from separate reseeds.
TEST(DividingModels, SameSeedGivesSameProblemAndChoices) {
    SeedRandom(4242);
    dv::GenerateProblem(k12);
    dv::BuildChoices(k12);
    const auto first = dv::CurrentProblem(k12).choices;
    const auto dividend = dv::CurrentProblem(k12).dividend;
    SeedRandom(4242);
    dv::GenerateProblem(k12);
    dv::BuildChoices(k12);
    EXPECT_EQ(dv::CurrentProblem(k12).dividend, dividend);
    EXPECT_EQ(dv::CurrentProblem(k12).choices, first);

    SeedRandom(4242);
    dv::GenerateProblem(kWhole);
    dv::BuildChoices(kWhole);
    const auto wholeFirst = dv::CurrentProblem(kWhole).choices;
    SeedRandom(4242);
    dv::GenerateProblem(kWhole);
    dv::BuildChoices(kWhole);
    EXPECT_EQ(dv::CurrentProblem(kWhole).choices, wholeFirst);
}
