// Multiplying decimal numbers: the factors, the product and the choices over many seeds checked
// against integer products of the digits, and a student taking the lesson.
#include "lessons/unit06/Multiplying_Decimal_Numbers.h"

#include "decimal_lessons.h"
#include "lessons/scripted_passes.h"

namespace mul = multiplying_decimal_numbers;
using namespace unit06test;

namespace {

int64_t DigitProduct(const mul::Problem& p) {
    return std::stoll(p.t) * std::stoll(p.b);
}

// The digit product with its point before the last `places` digits, trailing zeros kept.
std::string WithPoint(int64_t digits, int places) {
    std::string s = std::to_string(digits);
    s.insert(s.size() - size_t(places), ".");
    return s;
}

} // namespace

TEST(MultiplyingDecimalNumbersModel, FactorsProductAndChoicesOverAThousandSeeds) {
    int noneOfTheAbove = 0;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        const mul::Problem p = mul::MakeProblem();
        ASSERT_EQ(p.t.size(), 3u);
        ASSERT_EQ(p.b.size(), 2u);
        ASSERT_NE(p.t[0], '0');
        ASSERT_NE(p.b[0], '0');
        ASSERT_TRUE(p.dt == 1 || p.dt == 2);
        ASSERT_TRUE(p.db == 0 || p.db == 1);
        const int64_t product = DigitProduct(p);
        const int places = p.dt + p.db;
        ASSERT_EQ(mul::ProductInColumns(p), WithPoint(product, places));
        ASSERT_EQ(mul::ProductText(p), Plain(product, places));
        ChoiceTexts choices{};
        const int16_t correct = mul::MakeChoices(p, choices);
        ASSERT_TRUE(correct == 1 || correct == 5);
        noneOfTheAbove += correct == 5;
        // Boxes A to D: different values above 0, the product among them only when it is the answer.
        int right = 0;
        for (int i = 1; i <= 4; ++i) {
            const decimals::Decimal v = Value(choices[size_t(i)]);
            ASSERT_GT(v.units, 0) << choices[size_t(i)];
            right += decimals::Compare(v, decimals::Decimal{product, int16_t(places)}) == 0;
            for (int j = 1; j < i; ++j)
                ASSERT_NE(decimals::Compare(v, Value(choices[size_t(j)])), 0) << choices[size_t(i)];
        }
        ASSERT_EQ(right, correct == 1 ? 1 : 0);
        if (correct == 1) {
            ASSERT_EQ(choices[1], WithPoint(product, places));
        }
        SeedRandom(seed);
        const mul::Problem again = mul::MakeProblem();
        ChoiceTexts againChoices{};
        ASSERT_EQ(mul::MakeChoices(again, againChoices), correct);
        ASSERT_EQ(again.t + again.b, p.t + p.b);
        ASSERT_EQ(againChoices, choices);
    }
    // About one problem in five has "None of the above" right.
    EXPECT_GT(noneOfTheAbove, 120);
    EXPECT_LT(noneOfTheAbove, 280);
}

TEST(MultiplyingDecimalNumbersModel, DigitsWithPoint) {
    struct Case {
        const char* s;
        int16_t places, gap;
        const char* out;
    } cases[] = {
        {"123", 1, 0, "12.3"}, {"123", 2, 0, "1.23"},   {"123", 0, 0, "123"},
        {"23", 2, 0, ".23"},   {"123", 1, 1, " 1 2.3"}, {"123", 2, 1, " 1.2 3"},
        {"45", 0, 1, " 4 5"},  {"45", 1, 1, " 4.5"},    {"45", 3, 0, "45"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mul::DigitsWithPoint(c.s, c.places, c.gap), c.out)
            << c.s << " " << c.places << " " << c.gap;
}

namespace {

class MultiplyingDecimalNumbersRun : public LessonRun {};

// The sum row 18 from column 11 to 20: the product's digits every other column ending in 20, a
// leading carry out of the last column one column left of its neighbour, the point between.
std::string SumRow(const mul::Problem& p) {
    const std::string product = std::to_string(DigitProduct(p));
    const std::string second = std::to_string(std::stoll(p.t) * (p.b[0] - '0') * 10);
    std::string row(10, ' ');
    const size_t extra = product.size() - second.size();
    for (size_t k = extra; k < product.size(); ++k)
        row[size_t(20 - 2 * int(product.size() - 1 - k) - 11)] = product[k];
    if (extra == 1) row[size_t(20 - 2 * int(second.size() - 1) - 1 - 11)] = product[0];
    row[size_t(21 - 2 * (p.dt + p.db) - 11)] = '.';
    return row;
}

TEST_F(MultiplyingDecimalNumbersRun, ConceptExamplePracticeRetryAndExplanation) {
    // A whole bottom factor and carries in every multiplication of the first row.
    const int16_t seed = SeedWhere(mul::MakeProblem, [](const mul::Problem& p) {
        const int y = p.b[1] - '0';
        return p.db == 0 && (p.t[2] - '0') * y > 9 && (p.t[1] - '0') * y > 9;
    });
    ASSERT_GE(seed, 0);
    SeedRandom(seed);
    const mul::Problem p = mul::MakeProblem();
    const StudentRun run = TakeLesson(MultiplyingDecimalNumbersLesson, seed, "decimal_multiplying");
    ExpectCommonRun(run, 1);
    const std::string top = mul::DigitsWithPoint(p.t, p.dt, 0);
    const std::string dt = std::to_string(p.dt), sum = std::to_string(p.dt + p.db);
    const std::vector<std::string> tail = {
        top + " has " + dt + " decimal place" + (p.dt == 1 ? "" : "s") + " and " + p.b +
            " has 0 decimal places.",
        dt + " + 0 = " + sum + ", so in our answer we count off " + sum + " decimal place" +
            (p.dt == 1 ? "" : "s") + " from the far right, moving left.",
        "So our final answer is " + Plain(DigitProduct(p), p.dt + p.db) + "."};
    ASSERT_GE(run.exampleLog.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(run.exampleLog.end() - 3, run.exampleLog.end()), tail);
    EXPECT_NE(std::find(run.exampleLog.begin(), run.exampleLog.end(),
                        "Since this value is greater than 9, we have to carry."),
              run.exampleLog.end());
    EXPECT_TRUE(CellsShow(run.exampleImage, 18, 11, SumRow(p), 6)) << SumRow(p);
    if (run.correct == 1) {
        EXPECT_EQ(run.explanationLog.back(),
                  "So our final answer is " + decimals::Text(Value(run.choices[1])) + ".");
    }
}

// A bottom factor ending in 0 under a top factor whose tens row has five digits: the ones row of
// zeros is padded to the tens row's length, and the worked example adds the rows to the product.
TEST_F(MultiplyingDecimalNumbersRun, AZeroOnesRowAddsUpUnderAFiveDigitTensRow) {
    const int16_t seed = SeedWhere(mul::MakeProblem, [](const mul::Problem& p) {
        return p.b[1] == '0' && std::stoll(p.t) * (p.b[0] - '0') * 10 >= 10000;
    });
    ASSERT_GE(seed, 0);
    SeedRandom(seed);
    const mul::Problem p = mul::MakeProblem();
    QImage finished;
    EXPECT_TRUE(RunWorkedExample(
        MultiplyingDecimalNumbersLesson, seed, [] {}, [&] { finished = frmPR->pnlLesson.image().copy(); }));
    EXPECT_TRUE(CellsShow(finished, 18, 11, SumRow(p), 6)) << SumRow(p);
}

} // namespace
