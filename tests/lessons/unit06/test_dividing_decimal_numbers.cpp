// Dividing decimal numbers: the divisions, the quotient and the choices over many seeds checked
// against integer division of the digits, and a student taking the lesson.
#include "lessons/unit06/Dividing_Decimal_Numbers.h"

#include "decimal_lessons.h"

namespace dv = dividing_decimal_numbers;
using namespace unit06test;

namespace {

// The quotient in units of its smallest place, and that place, from the digits and the points.
std::pair<int64_t, int> Quotient() {
    const int divisorPlaces = int(dv::gDivisorDigits.size()) - dv::gDivisorIntDigits;
    const int dividendPlaces = int(dv::gDividendDigits.size()) - dv::gDividendIntDigits;
    return {std::stoll(dv::gDividendDigits) / std::stoll(dv::gDivisorDigits), dividendPlaces - divisorPlaces};
}

} // namespace

TEST(DividingDecimalNumbersModel, DivisionsQuotientsAndChoicesOverAThousandSeeds) {
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        dv::MakeProblem();
        const int64_t divisor = std::stoll(dv::gDivisorDigits), dividend = std::stoll(dv::gDividendDigits);
        ASSERT_TRUE(divisor >= 10 && divisor <= 999);
        ASSERT_LE(dividend, 99999);
        ASSERT_EQ(dividend % divisor, 0);
        const std::string q = std::to_string(dividend / divisor);
        ASSERT_EQ(q.find('0'), std::string::npos);
        const int L = int(dv::gDivisorDigits.size());
        ASSERT_TRUE(dv::gDivisorIntDigits >= 0 && dv::gDivisorIntDigits < L);
        ASSERT_TRUE(dv::gDividendIntDigits >= 0 && dv::gDividendIntDigits < L);
        ASSERT_FALSE(L - dv::gDivisorIntDigits == 1 && dv::gDividendIntDigits == 0);
        const auto [units, places] = Quotient();
        ASSERT_GE(places, 0);
        // The quotient's point never stands left of its first digit.
        ASSERT_GE(int(q.size()), places);
        ChoiceTexts choices{};
        dv::MakeChoices(choices);
        ASSERT_EQ(choices[1], Plain(units, places));
        ASSERT_EQ(dv::QuotientText(), choices[1]);
        ASSERT_TRUE(Distinct(choices, 5));
        int right = 0;
        for (int i = 1; i <= 5; ++i) {
            const decimals::Decimal v = Value(choices[size_t(i)]);
            ASSERT_GT(v.units, 0) << choices[size_t(i)];
            right += decimals::Compare(v, decimals::Decimal{units, int16_t(places)}) == 0;
            for (int j = 1; j < i; ++j)
                ASSERT_NE(decimals::Compare(v, Value(choices[size_t(j)])), 0) << choices[size_t(i)];
        }
        ASSERT_EQ(right, 1);
        SeedRandom(seed);
        dv::MakeProblem();
        ChoiceTexts again{};
        dv::MakeChoices(again);
        ASSERT_EQ(again, choices);
    }
}

TEST(DividingDecimalNumbersModel, InsertDecimalPoint) {
    EXPECT_EQ(dv::InsertDecimalPoint("4", 0), ".4");
    EXPECT_EQ(dv::InsertDecimalPoint("924", 1), "9.24");
    EXPECT_EQ(dv::InsertDecimalPoint("924", 3), "924");
    EXPECT_EQ(dv::InsertDecimalPoint("123", 0), ".123");
}

namespace {

class DividingDecimalNumbersRun : public LessonRun {};

TEST_F(DividingDecimalNumbersRun, ConceptExamplePracticeRetryAndExplanation) {
    // A divisor of two places and a quotient whose point stands between its digits.
    const int16_t seed = SeedWhere(dv::MakeProblem, [] {
        return dv::gDivisorDigits.size() == 3 && dv::gDivisorIntDigits == 1 && dv::QuotientIntDigits() > 0 &&
               dv::QuotientIntDigits() < int(std::to_string(dv::gDividendValue / dv::gDivisorValue).size());
    });
    ASSERT_GE(seed, 0);
    SeedRandom(seed);
    dv::MakeProblem();
    const std::string quotient = dv::QuotientText();
    const int pointCol = dv::gDividendIntDigits + 2 + 20;
    const StudentRun run = TakeLesson(DividingDecimalNumbersLesson, seed, "decimal_dividing");
    ExpectCommonRun(run, 2);
    EXPECT_TRUE(Has(run.screenText[2], "3. Proceed to divide in the normal way."));
    EXPECT_TRUE(Has(run.screenText[2], "23.1"));
    EXPECT_NE(
        std::find(run.exampleLog.begin(), run.exampleLog.end(),
                  "Since we moved the decimal point of the divisor 2 places, we must also move the decimal "
                  "point of the dividend 2 places to the right."),
        run.exampleLog.end());
    EXPECT_EQ(run.exampleLog.back(), "So the final answer is " + quotient + ".");
    // The quotient over the dividend, its point in the column the dividend's point moved to; no
    // digit of the working below stands in that column.
    const std::string top = RowText(run.exampleRuns, 6.5);
    EXPECT_EQ(top[size_t(pointCol)], '.') << top;
    EXPECT_EQ(top.substr(size_t(pointCol) - quotient.find('.'), quotient.size()), quotient) << top;
    for (double row = 9; row <= 18; ++row)
        EXPECT_EQ(RowText(run.exampleRuns, row)[size_t(pointCol)], ' ') << row;
    EXPECT_EQ(run.explanationLog.back(), "So the final answer is " + run.choices[1] + ".");
}

// The bracket of every division the lesson draws stands the gap the whole-number lessons leave
// before the dividend's first digit, and leaves the divisor that ends in the column before it whole:
// 8 and 17.6 of screen 1, .4 and 9.24 of screen 2 (its points moved by the end), the worked example
// (the divisor's point moved behind its digits) and the practice problem.
TEST_F(DividingDecimalNumbersRun, EveryDivisionBracketStandsClearOfDivisorAndDividend) {
    const int16_t seed = SeedWhere(dv::MakeProblem, [] { return dv::gDividendIntDigits > 0; });
    ASSERT_GE(seed, 0);
    const auto divisorOf = [](int16_t problem) {
        SeedRandom(problem);
        dv::MakeProblem();
        return std::pair(dv::gDivisorDigits,
                         dv::InsertDecimalPoint(dv::gDivisorDigits, dv::gDivisorIntDigits));
    };
    const StudentRun run = TakeLesson(DividingDecimalNumbersLesson, seed, "decimal_dividing_brackets");
    ASSERT_TRUE(run.done);
    const std::string digits = divisorOf(seed).first, posed = divisorOf(run.seed).second;
    ExpectDivisionCurveGap(run.screenImage[1], 13, 17);
    ExpectDivisionCurveGap(run.screenImage[2], 21, 17);
    ExpectDivisionCurveGap(run.exampleImage, 8, 20);
    ExpectDivisionCurveGap(run.problemImage, 8, 20);
    EXPECT_TRUE(CellsShow(run.screenImage[1], 13, 15, "8"));
    EXPECT_TRUE(CellsShow(run.screenImage[2], 21, 14, "4."));
    EXPECT_TRUE(CellsShow(run.exampleImage, 8, 18 - double(digits.size()), digits + ".")) << digits;
    EXPECT_TRUE(CellsShow(run.problemImage, 8, 19 - double(posed.size()), posed)) << posed;
}

} // namespace
