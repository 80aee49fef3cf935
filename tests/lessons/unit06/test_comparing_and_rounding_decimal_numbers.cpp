// Comparing and rounding decimal numbers: pairs, rounding numbers and choices over many seeds
// checked against integer arithmetic on the digits, the worked examples of both kinds, and a
// student taking the lesson.
#include "lessons/unit06/Comparing_And_Rounding_Decimal_Numbers.h"

#include "decimal_lessons.h"

namespace cr = comparing_and_rounding_decimal_numbers;
using namespace unit06test;

namespace {

// True when each character but the point lies between lo and hi; an empty text passes.
bool AllDigitsIn(const std::string& s, char lo, char hi) {
    for (char c : s)
        if (c != '.' && (c < lo || c > hi)) return false;
    return true;
}

// The digits of a number text without its point, as one integer.
int64_t Digits(const std::string& s) {
    // "12.34" gives 1234, so two texts compare by this only when their places are equal.
    int64_t v = 0;
    for (char c : s)
        if (c != '.') v = v * 10 + (c - '0');
    return v;
}

// Example: Pow10(3) is 1000; n must not be negative.
int64_t Pow10(int n) {
    return n == 0 ? 1 : 10 * Pow10(n - 1);
}

// Units of 10^-q written as a number text with q places.
std::string Written(int64_t units, int q) {
    // Written(234568, 2): whole part 2345, fraction 68 padded to q digits, giving "2345.68";
    // callers here pass q of at least 1.
    std::string frac = std::to_string(units % Pow10(q));
    frac.insert(0, size_t(q) - frac.size(), '0');
    return std::to_string(units / Pow10(q)) + "." + frac;
}

} // namespace

TEST(ComparingAndRoundingDecimalNumbersModel, PairsNumbersAndChoicesOverAThousandSeeds) {
    // trueInA counts the comparison problems whose true statement is in box 1.
    int comparisons = 0, trueInA = 0;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        const cr::Problem p = cr::MakeProblem();
        ChoiceTexts choices{};
        int16_t correct = 1;
        if (p.k == 1) {
            const size_t a = p.A.find('.'), b = p.B.find('.');
            // The point's index is the count of whole digits, so both numbers have 3 to 5 of them.
            ASSERT_TRUE(a >= 3 && a <= 5 && b >= 3 && b <= 5);
            ASSERT_EQ(p.A.size() - a, p.B.size() - b); // same number of places, 1 to 3
            // The text from the point on is one longer than the places, so 2 to 4 here means 1 to
            // 3 places.
            ASSERT_TRUE(p.A.size() - a >= 2 && p.A.size() - a <= 4);
            ASSERT_NE(p.A[0], '0');
            ASSERT_NE(p.B[0], '0');
            ASSERT_NE(p.A, p.B);
            correct = cr::MakeCompareChoices(p, choices);
            ++comparisons;
            trueInA += correct == 1;
            // With equal places the larger number has the larger digits.
            const bool aLarger = Digits(p.A) > Digits(p.B);
            const std::string truth = aLarger ? p.A + " > " + p.B : p.B + " > " + p.A;
            const std::string lie = aLarger ? p.B + " > " + p.A : p.A + " > " + p.B;
            // 3 - correct names the other box, which must hold the statement reversed.
            ASSERT_TRUE(correct == 1 || correct == 2);
            ASSERT_EQ(choices[size_t(correct)], truth);
            ASSERT_EQ(choices[size_t(3 - correct)], lie);
        } else {
            const size_t point = p.A.find('.');
            ASSERT_EQ(int(p.A.size() - point - 1), p.P);
            ASSERT_TRUE(point >= 3 && point <= 5);
            ASSERT_TRUE(AllDigitsIn(p.A, '1', '8')) << p.A;
            // place below P means rounding drops at least one digit, and q + 1 still fits for
            // boxes 3 and 4.
            ASSERT_TRUE(p.place >= 1 && p.place < p.P);
            cr::MakeRoundingChoices(p, choices);
            ASSERT_TRUE(Distinct(choices, 4));
            // Rounding half up in units of the place, worked on the digits.
            const int64_t N = Digits(p.A);
            // Adds half a unit of place q, then cuts: "2345.675" at q 2 gives (2345675 + 5) / 10 =
            // 234568. At q equal to P nothing is dropped and N is returned unchanged.
            auto rounded = [&](int q) {
                return q == p.P ? N : (N + 5 * Pow10(p.P - q - 1)) / Pow10(p.P - q);
            };
            // The other neighbour: 2345675 at q 2 rounded up to 234568, so this gives the cut
            // 234567; at q equal to P it gives N + 1.
            auto otherWay = [&](int q) {
                const int64_t cut = N / Pow10(p.P - q);
                return rounded(q) * Pow10(p.P - q) > N ? cut : cut + 1;
            };
            const int q = p.place;
            // Box 1 holds the right rounding, box 2 the other direction, boxes 3 and 4 the same
            // pair one place further right.
            ASSERT_EQ(choices[1], Written(rounded(q), q));
            ASSERT_EQ(choices[2], Written(otherWay(q), q));
            ASSERT_EQ(choices[3], Written(rounded(q + 1), q + 1));
            ASSERT_EQ(choices[4], Written(otherWay(q + 1), q + 1));
        }
        SeedRandom(seed);
        const cr::Problem again = cr::MakeProblem();
        ChoiceTexts againChoices{};
        const int16_t againCorrect = again.k == 1 ? cr::MakeCompareChoices(again, againChoices)
                                                  : (cr::MakeRoundingChoices(again, againChoices), 1);
        ASSERT_EQ(again.A, p.A);
        ASSERT_EQ(again.B, p.B);
        ASSERT_EQ(againChoices, choices);
        ASSERT_EQ(againCorrect, correct);
    }
    // The true statement stands in box A about as often as in box B.
    EXPECT_GT(trueInA, comparisons * 4 / 10);
    // Integer division: with 500 comparisons the count must lie strictly between 200 and 300.
    EXPECT_LT(trueInA, comparisons * 6 / 10);
}

// For "2345.675" at place 2: half up gives 2345.68, the other way 2345.67, and at place 3, equal
// to P, the number itself and one unit more.
TEST(ComparingAndRoundingDecimalNumbersModel, RoundingChoicesOfWorkedCases) {
    struct Case {
        const char* number;
        int16_t place;
        std::array<const char*, 4> choices;
    } cases[] = {
        {"2345.675", 2, {"2345.68", "2345.67", "2345.675", "2345.676"}},
        {"123.4562", 1, {"123.5", "123.4", "123.46", "123.45"}},
        {"811.1148", 3, {"811.115", "811.114", "811.1148", "811.1149"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        cr::Problem p;
        p.k = 2;
        p.A = c.number;
        p.value = decimals::Parse(c.number);
        // "123.4562" has 8 characters and its point at index 3, so P = 8 - 3 - 1 = 4.
        p.P = int16_t(p.A.size() - p.A.find('.') - 1);
        p.place = c.place;
        ChoiceTexts choices{};
        cr::MakeRoundingChoices(p, choices);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(choices[size_t(i + 1)], c.choices[size_t(i)]);
    }
}

TEST(ComparingAndRoundingDecimalNumbersModel, ThousandsCommas) {
    int16_t w = 10;
    EXPECT_EQ(cr::InsertThousandsCommas("2345.678", w), "     2,345.678");
    // Width 0 leaves out the commas; a negative width comes back as its size and pads "7" to five
    // characters.
    EXPECT_EQ(cr::InsertThousandsCommas("2345.678", 0), "2345.678");
    w = -5;
    EXPECT_EQ(cr::InsertThousandsCommas("7", w), "    7");
    EXPECT_EQ(w, 5);
    EXPECT_EQ(cr::InsertThousandsCommas("1234567.5", 1), "1,234,567.5");
}

namespace {

class ComparingAndRoundingDecimalNumbersRun : public LessonRun {};

// The first comparison seed whose whole parts match in length, or differ when equalWholeParts is
// false, with A over five characters.
int16_t CompareSeed(bool equalWholeParts) {
    return SeedWhere(cr::MakeProblem, [equalWholeParts](const cr::Problem& p) {
        return p.k == 1 && (p.A.find('.') == p.B.find('.')) == equalWholeParts && p.A.size() > 5;
    });
}

TEST_F(ComparingAndRoundingDecimalNumbersRun, ScreensComparisonExamplePracticeRetryAndExplanation) {
    const int16_t seed = CompareSeed(true);
    SeedRandom(seed);
    const cr::Problem example = cr::MakeProblem();
    const StudentRun run = TakeLesson(ComparingAndRoundingDecimalNumbersLesson, seed, "decimal_comparing");
    ExpectCommonRun(run, 3);
    EXPECT_TRUE(Has(run.screenText[2], "  \"<\" means \"less than\""));
    EXPECT_TRUE(Has(run.screenText[2], "  3.7 < 7.1     3.7 is less than 7.1"));
    // Comparison problems have equal places, so the digit values order the two numbers.
    const bool aLarger = Digits(example.A) > Digits(example.B);
    const std::string larger = aLarger ? example.A : example.B, smaller = aLarger ? example.B : example.A;
    EXPECT_EQ(run.exampleLog.back(), "So " + larger + " is greater than " + smaller + ".");
    // After the moves both numbers end in column 26, the top one the second number.
    EXPECT_TRUE(CellsShow(run.exampleImage, 10, 27 - double(example.B.size()), example.B, 10));
    // A 6-character text starts at column 21 and ends in 26.
    EXPECT_TRUE(CellsShow(run.exampleImage, 12, 27 - double(example.A.size()), example.A, 10));
}

// Whole parts of different lengths decide at once; the statement stands in cyan at row 17.
TEST_F(ComparingAndRoundingDecimalNumbersRun, LongerWholePartDecidesAtOnce) {
    const int16_t seed = CompareSeed(false);
    SeedRandom(seed);
    const cr::Problem p = cr::MakeProblem();
    const ExampleRun run = WatchExample(ComparingAndRoundingDecimalNumbersLesson, seed);
    EXPECT_TRUE(run.done);
    // No number starts with 0, so more whole digits means the larger number.
    const bool aLonger = p.A.find('.') > p.B.find('.');
    const std::string larger = aLonger ? p.A : p.B, smaller = aLonger ? p.B : p.A;
    // The deciding sentence is the third wiper message from the end.
    ASSERT_GE(run.log.size(), 4u);
    EXPECT_TRUE(Has(run.log[run.log.size() - 3], aLonger ? "we know that the bottom number is greater."
                                                         : "we know that the top number is greater."));
    const std::string s = larger + " > " + smaller;
    bool cyan = false;
    for (const auto& r : run.runs)
        cyan = cyan || (r.text == s && r.color == platform::vbCyan);
    EXPECT_TRUE(cyan) << s;
}

// Rounding: the number with its comma, the rounded copy in row 15 with the digits right of the
// place cleared.
TEST_F(ComparingAndRoundingDecimalNumbersRun, RoundingExample) {
    // Fills gPlaceStem, read below for the question text.
    cr::FillPlaceStems();
    // Four whole digits so a comma is drawn, and the digit right of the place at least 5 so the
    // example rounds up: "2345.675" at place 2 reads index 7, which holds 5.
    const int16_t seed = SeedWhere(cr::MakeProblem, [](const cr::Problem& p) {
        return p.k == 2 && p.A.find('.') == 4 && p.A[p.A.find('.') + size_t(p.place) + 1] >= '5';
    });
    SeedRandom(seed);
    const cr::Problem p = cr::MakeProblem();
    const ExampleRun run =
        WatchExample(ComparingAndRoundingDecimalNumbersLesson, seed, "decimal_rounding_example");
    EXPECT_TRUE(run.done);
    EXPECT_TRUE(Has(Squeezed(run.panel),
                    Squeezed("Round the number below to the nearest " + cr::gPlaceStem[p.place] + "th.")));
    EXPECT_TRUE(CellsShow(run.image, 10, 4, cr::InsertThousandsCommas(p.A, 10)));
    const std::string rounded = decimals::ColumnText(decimals::RoundHalfUp(p.value, p.place));
    // One blank follows for each of the P - place digits the rounding cleared.
    EXPECT_TRUE(CellsShow(run.image, 15, 4,
                          cr::InsertThousandsCommas(rounded, 10) + std::string(size_t(p.P - p.place), ' '),
                          8));
    const std::vector<std::string> tail(run.log.end() - 2, run.log.end());
    EXPECT_EQ(tail[0], "If it is 5 or greater, then we will round up.  If it is less than 5, we round down.");
    EXPECT_EQ(tail[1], "The digit is greater than or equal to 5, so round up.");
}

} // namespace
