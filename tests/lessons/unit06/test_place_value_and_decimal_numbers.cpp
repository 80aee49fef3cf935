// Place value of decimal numbers: the drawn numbers and choices over many seeds, checked against
// the number built from its digits in integers, and a student taking the lesson.
#include "lessons/unit06/Place_Value_and_Decimal_Numbers.h"

#include "decimal_lessons.h"

namespace pv = place_value_and_decimal_numbers;
using namespace unit06test;

namespace {

// The number in thousandths, from the digits of its places.
int64_t Thousandths(const pv::Problem& p) {
    int64_t v = 0;
    for (int place = 1; place <= 7; ++place)
        v = v * 10 + p.digit[size_t(place)];
    return v;
}

} // namespace

TEST(PlaceValueAndDecimalNumbersModel, NumbersQuestionsAndChoicesOverAThousandSeeds) {
    pv::InitPlaceNames();
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        const pv::Problem p = pv::MakeProblem();
        ChoiceTexts choices{};
        const int16_t correct = pv::MakeChoices(p, choices);
        ASSERT_GE(p.w + p.f, 5);
        ASSERT_TRUE(p.w >= 1 && p.w <= 4 && p.f >= 1 && p.f <= 3);
        // The text is the value of the digits: no leading 0, no trailing 0 after the point.
        ASSERT_EQ(decimals::Parse(p.N).units * decimals::WithPlaces({1, 0}, 3 - p.f).units, Thousandths(p));
        ASSERT_NE(p.N.front(), '0');
        ASSERT_NE(p.N.back(), '0');
        ASSERT_EQ(p.N.size(), size_t(p.w + p.f + 1));
        std::set<char> digits(p.N.begin(), p.N.end());
        ASSERT_EQ(digits.size(), p.N.size()); // distinct digits and one point
        // The leading digit's place is never asked.
        ASSERT_TRUE(p.q >= 6 - p.w && p.q <= 4 + p.f);
        ASSERT_TRUE(Distinct(choices, 5));
        const std::string right = p.T == 1 ? std::to_string(p.digit[size_t(p.q)]) : pv::gPlaceName[p.q];
        int matches = 0;
        for (int i = 1; i <= 5; ++i) {
            matches += choices[size_t(i)] == right;
            if (p.T == 2) {
                bool used = false;
                for (int place = 5 - p.w; place <= 4 + p.f; ++place)
                    used = used || choices[size_t(i)] == pv::gPlaceName[place];
                ASSERT_TRUE(used) << choices[size_t(i)];
            } else {
                ASSERT_NE(p.N.find(choices[size_t(i)]), std::string::npos);
            }
        }
        ASSERT_EQ(matches, 1);
        ASSERT_EQ(choices[size_t(correct)], right);

        SeedRandom(seed);
        const pv::Problem again = pv::MakeProblem();
        ChoiceTexts againChoices{};
        ASSERT_EQ(pv::MakeChoices(again, againChoices), correct);
        ASSERT_EQ(again.N, p.N);
        ASSERT_EQ(again.q, p.q);
        ASSERT_EQ(againChoices, choices);
    }
}

TEST(PlaceValueAndDecimalNumbersModel, QuestionsAndDigitColumns) {
    pv::InitPlaceNames();
    pv::Problem p;
    p.digit = {0, 0, 9, 5, 4, 2, 7, 0};
    p.q = 6;
    p.T = 1;
    EXPECT_EQ(pv::QuestionText(p), "What is the digit in the hundredths place?");
    p.T = 2;
    EXPECT_EQ(pv::QuestionText(p), "In what place is the digit '7'?");
    // Ones digit in column 10, the point in 11, tenths in 12.
    EXPECT_EQ(pv::DigitColumn(1), 7);
    EXPECT_EQ(pv::DigitColumn(4), 10);
    EXPECT_EQ(pv::DigitColumn(5), 12);
    EXPECT_EQ(pv::DigitColumn(7), 14);
}

namespace {

class PlaceValueAndDecimalNumbersRun : public LessonRun {};

TEST_F(PlaceValueAndDecimalNumbersRun, ScreensExamplePracticeRetryAndExplanation) {
    pv::InitPlaceNames();
    const int16_t seed = SeedWhere(pv::MakeProblem, [](const pv::Problem& p) { return p.T == 1; });
    SeedRandom(seed);
    const pv::Problem example = pv::MakeProblem();
    const StudentRun run = TakeLesson(PlaceValueAndDecimalNumbersLesson, seed, "decimal_place_value");
    ExpectCommonRun(run, 4);

    EXPECT_TRUE(Has(run.screenText[1], "31.765"));
    // Screen 3: the values of 954.27 with their points in column 38, and their sum under the line.
    const QImage screen3 = run.screenImage[3];
    EXPECT_TRUE(CellsShow(screen3, 9, 35, "900."));
    EXPECT_TRUE(CellsShow(screen3, 10, 36, "50."));
    EXPECT_TRUE(CellsShow(screen3, 11, 37, "4."));
    EXPECT_TRUE(CellsShow(screen3, 12, 38, ".2"));
    EXPECT_TRUE(CellsShow(screen3, 13, 35, "+  .07"));
    EXPECT_TRUE(CellsShow(screen3, 15, 35, "954.27", 8));
    // Each value is the digit times the place value, the product kept on one line.
    const std::string log = NoBlanks(run.conceptLog);
    EXPECT_TRUE(Has(log, "Since7isinthehundredthsplace,thevalueofthatplaceis7"));
    EXPECT_TRUE(Has(log, ".01=.07./"));
    EXPECT_TRUE(Has(log, "Since9isinthehundredsplace,thevalueofthatplaceis9"));
    EXPECT_TRUE(Has(log, "100=900./"));

    // The example's number stands with its ones digit in column 10, and the answer is its digit.
    EXPECT_TRUE(CellsShow(run.exampleImage, example.w + example.f + 10, 11 - example.w, example.N, 12));
    EXPECT_EQ(run.exampleLog.back(), "The digit in the " + pv::gPlaceName[example.q] +
                                         " place is, therefore, " +
                                         std::to_string(example.digit[size_t(example.q)]) + ".");
    // The explanation names the right choice of the problem answered.
    EXPECT_TRUE(Has(run.explanationLog.back(), run.choices[size_t(run.correct)]));
}

} // namespace
