// Subtracting decimal numbers: the drawn numbers, the difference and the choices over many seeds
// checked against integer arithmetic on the digits, and a student taking the lesson.
#include "lessons/unit06/Subtracting_Decimal_Numbers.h"

#include "decimal_lessons.h"
#include "platform/fonts.h"
#include "platform/raster.h"
#include "support/cells.h"

#include <map>

namespace sub = subtracting_decimal_numbers;
using namespace unit06test;

namespace {

// Ten to the power n, built by recursion down to n of 0; Difference only passes the count of
// places one number is short of the other, so Pow10(1) is 10 * 1 = 10.
int64_t Pow10(int n) {
    return n == 0 ? 1 : 10 * Pow10(n - 1);
}

// The true difference in units of its smallest place, and that place.
std::pair<int64_t, int> Difference() {
    // A point position k stands before digit k, so it leaves n - k + 1 digits after the point. Top
    // "723" at 2 is 7.23 with 2 places, and bottom "406" at 1 is .406 with 3 places. Both are
    // scaled to 3 places, 7230 - 406 = 6824, and that is read as 6.824.
    const int n = int(sub::gTopDigits.size());
    const int topPlaces = n - sub::gTopPointPos + 1, bottomPlaces = n - sub::gBottomPointPos + 1;
    const int places = std::max(topPlaces, bottomPlaces);
    // Scaling the number with fewer places by ten per missing place puts both in the same smallest
    // unit, so plain integer subtraction gives the true difference.
    const int64_t top = std::stoll(sub::gTopDigits) * Pow10(places - topPlaces);
    const int64_t bottom = std::stoll(sub::gBottomDigits) * Pow10(places - bottomPlaces);
    return {top - bottom, places};
}

// The points differ only when the bottom number has one more place, which the model test allows;
// the lesson then slides the bottom number right and fills the top with a zero.
bool Slides() {
    return sub::gTopPointPos != sub::gBottomPointPos;
}

} // namespace

TEST(SubtractingDecimalNumbersModel, NumbersDifferenceAndChoicesOverAThousandSeeds) {
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        sub::MakeProblem();
        // The digits are copied before the reseeded run, so the check at the end can compare the
        // second draw against the first.
        const std::string top = sub::gTopDigits, bottom = sub::gBottomDigits;
        const size_t n = top.size();
        ASSERT_TRUE(n == 2 || n == 3);
        ASSERT_EQ(bottom.size(), n);
        for (const std::string& s : {top, bottom}) {
            ASSERT_NE(s.front(), '0');
            ASSERT_NE(s.back(), '0');
        }
        ASSERT_GE(top[0] - bottom[0], 2);
        if (n == 3) {
            ASSERT_GE(top[1] - bottom[1], 2);
        }
        // The bottom point stands either where the top's does or one digit earlier, so the bottom
        // number never has more than one extra decimal place.
        ASSERT_TRUE(sub::gBottomPointPos == sub::gTopPointPos ||
                    sub::gBottomPointPos == sub::gTopPointPos - 1);
        const auto [difference, places] = Difference();
        // A difference below zero would mean the drawn numbers broke the lesson's rule that the
        // top number is the larger.
        ASSERT_GT(difference, 0);
        ASSERT_EQ(sub::DifferenceText(), Plain(difference, places));
        ChoiceTexts choices{};
        sub::MakeChoices(choices);
        // In this lesson the right answer always stands in box 1.
        ASSERT_EQ(choices[1], Plain(difference, places));
        ASSERT_TRUE(Distinct(choices, 5));
        // No wrong choice may carry a minus sign, so no choice is a value below zero.
        for (int i = 2; i <= 5; ++i)
            ASSERT_EQ(choices[size_t(i)].find('-'), std::string::npos) << choices[size_t(i)];
        // Drawing again from the same seed must give the same numbers and choices, so problem and
        // choices depend on nothing but the seed.
        SeedRandom(seed);
        sub::MakeProblem();
        ChoiceTexts again{};
        sub::MakeChoices(again);
        ASSERT_EQ(sub::gTopDigits, top);
        ASSERT_EQ(again, choices);
    }
}

TEST(SubtractingDecimalNumbersModel, NumbersInColumns) {
    // Each digit is followed by a space, except the digit before the point position: "123" with
    // its point at 2 gives "1.2 3 ".
    EXPECT_EQ(sub::NumberInColumns("456", 1), ".4 5 6 ");
    EXPECT_EQ(sub::NumberInColumns("123", 2), "1.2 3 ");
    EXPECT_EQ(sub::NumberInColumns("123", 3), "1 2.3 ");
    EXPECT_EQ(sub::NumberInColumns("45", 2), "4.5 ");
}

namespace {

class SubtractingDecimalNumbersRun : public LessonRun {};

// The answer row: the difference's digits every other column ending at column 22 (24 after a
// slide), the point below the top number's.
std::string AnswerRow(int64_t difference, bool slid) {
    // Cell column c is index c - 14. With top "723" at 2 and a slide, 6824 puts its digits at 18,
    // 20, 22 and 24. The point goes at 2 * 2 + 18 - 3 = 19, so the row reads 6.824.
    std::string row(11, ' '); // columns 14 to 24
    const std::string d = std::to_string(difference);
    const int last = slid ? 24 : 22;
    for (size_t k = 0; k < d.size(); ++k)
        row[size_t(last - 2 * int(d.size() - 1 - k) - 14)] = d[k];
    // A two-digit top number is drawn two columns further right than a three-digit one, which is
    // also why the leading-point test looks for it at column 19 rather than 17.
    const int start = sub::gTopDigits.size() == 3 ? 18 : 20;
    row[size_t(2 * sub::gTopPointPos + start - 3 - 14)] = '.';
    return row;
}

TEST_F(SubtractingDecimalNumbersRun, ConceptSlidingExamplePracticeRetryAndExplanation) {
    // A slide with three digits leaves a filled-in 0 over the bottom's last digit, so the example
    // must borrow at once; the expected log below depends on that.
    const int16_t seed = SeedWhere(sub::MakeProblem, [] { return Slides() && sub::gTopDigits.size() == 3; });
    ASSERT_GE(seed, 0);
    SeedRandom(seed);
    sub::MakeProblem();
    const auto [difference, places] = Difference();
    const std::string row = AnswerRow(difference, true);
    const char lastBottom = sub::gBottomDigits.back();
    const StudentRun run = TakeLesson(SubtractingDecimalNumbersLesson, seed, "decimal_subtracting");
    ExpectCommonRun(run, 1);
    const std::vector<std::string> expected = {
        "First, let's make a copy of the problem.",
        "In order to subtract two decimal numbers, we must first make sure the decimal points are lined up.",
        "We need to slide the bottom number to the right until the decimal points line up.",
        "Now just fill in the empty columns of the top number with zeros.",
        "Let's begin by subtracting the digits in the rightmost column.",
        std::string("Since we can't subtract ") + lastBottom +
            " from 0 we will have to borrow from the column to the left.",
        "Now we can subtract."};
    ASSERT_GE(run.exampleLog.size(), expected.size());
    // The first seven lines of the walkthrough must match word for word and in this order.
    EXPECT_EQ(std::vector<std::string>(run.exampleLog.begin(), run.exampleLog.begin() + 7), expected);
    EXPECT_EQ(run.exampleLog.back(), "So the final answer is " + Plain(difference, places) + ".");
    EXPECT_TRUE(CellsShow(run.exampleImage, 13, 14, row, 6)) << row;
    EXPECT_TRUE(Has(run.explanationLog.back(), "So the final answer is " + run.choices[1] + "."));
}

// Both points first: the numbers and the answer start with the point.
TEST_F(SubtractingDecimalNumbersRun, LeadingPointsWithoutSlide) {
    // With both points before the first digit there is no slide, so the answer row ends at column
    // 22 and starts with the point.
    const int16_t seed =
        SeedWhere(sub::MakeProblem, [] { return sub::gTopPointPos == 1 && sub::gBottomPointPos == 1; });
    ASSERT_GE(seed, 0);
    SeedRandom(seed);
    sub::MakeProblem();
    const std::string top = sub::gTopDigits;
    const auto [difference, places] = Difference();
    const std::string row = AnswerRow(difference, false);
    const ExampleRun run =
        WatchExample(SubtractingDecimalNumbersLesson, seed, "decimal_subtracting_point_first");
    EXPECT_TRUE(run.done);
    EXPECT_EQ(run.log.back(), "So the final answer is " + Plain(difference, places) + ".");
    EXPECT_EQ(Plain(difference, places)[0], '.');
    EXPECT_TRUE(CellsShow(run.image, 10, top.size() == 3 ? 17 : 19, sub::NumberInColumns(top, 1), 6));
    EXPECT_TRUE(CellsShow(run.image, 13, 14, row, 6)) << row;
}

// The marks borrowing leaves over the top digits, by column: "1" before the digit borrowed
// into, or the lowered digit borrowed from (until its own column borrows).
std::map<int, std::string> BorrowMarks() {
    // The bottom number is padded in front and the top behind by the slide width s, so the digits
    // line up by column. The marks are then found by walking from the right. Each column whose top
    // digit is too small lowers its left neighbour's character by one and is marked "1" plus its
    // digit. For 66.20 - 1.31 this gives {20: "5", 22: "11", 24: "10"}: the "1" first written at
    // 22 is overwritten when column 22 borrows in turn.
    const size_t s = size_t(sub::gTopPointPos - sub::gBottomPointPos);
    std::string top = sub::gTopDigits + std::string(s, '0');
    const std::string bottom = std::string(s, '0') + sub::gBottomDigits;
    const int last = 22 + 2 * int(s);
    std::map<int, std::string> marks;
    // The loop stops before index 0, so the leading column never borrows; the model test keeps the
    // top's first digit at least 2 above the bottom's.
    for (int i = int(top.size()) - 1; i > 0; --i) {
        const int col = last - 2 * (int(top.size()) - 1 - i);
        if (top[size_t(i)] >= bottom[size_t(i)]) continue;
        --top[size_t(i - 1)];
        marks[col - 2] = std::string(1, top[size_t(i - 1)]);
        marks[col] = "1" + std::string(1, top[size_t(i)]);
    }
    return marks;
}

// Two-character marks two columns apart are borrows in neighbouring digit columns, the case where
// the values could run together.
bool TwoDigitMarksSideBySide() {
    const auto marks = BorrowMarks();
    for (const auto& [col, text] : marks)
        if (text.size() == 2 && marks.contains(col + 2) && marks.at(col + 2).size() == 2) return true;
    return false;
}

// Borrows in neighbouring columns (66.20 - 1.31 marks "11" over the 2 and "10" over the 0): each
// borrowed value stands in a smaller font centred over its own digit, and the blank column
// between two digits stays clear, so the values never run together.
TEST_F(SubtractingDecimalNumbersRun, BorrowedValuesStandApartOverTheirDigits) {
    const int16_t seed = SeedWhere(sub::MakeProblem, TwoDigitMarksSideBySide);
    ASSERT_GE(seed, 0);
    SeedRandom(seed);
    sub::MakeProblem();
    const std::map<int, std::string> marks = BorrowMarks();
    const ExampleRun run = WatchExample(SubtractingDecimalNumbersLesson, seed, "decimal_subtracting_borrows");
    ASSERT_TRUE(run.done);

    // Borrow marks are drawn in cell row 9, above the top number.
    const int rowTop = testsupport::cellTop(9);
    std::map<int, std::string> shown;
    for (const platform::TextRun& r : run.runs) {
        if (r.y < rowTop || r.y >= rowTop + gCellHeight || r.text.find_first_not_of(' ') == std::string::npos)
            continue;
        EXPECT_LT(r.font.size, 20) << r.text;
        const double centre = r.x + platform::textWidthPx(r.text, r.font) / 2.0;
        // The text's centre is turned back into a column by inverting cellLeft(col) + gCellWidth /
        // 2, so a mark drawn off centre still rounds to its nearest column and is then checked to
        // within one pixel.
        const int col =
            int(std::lround((centre - testsupport::cellLeft(1) - gCellWidth / 2.0) / gCellWidth)) + 1;
        EXPECT_NEAR(centre, testsupport::cellLeft(col) + gCellWidth / 2.0, 1) << r.text;
        shown[col] = r.text;
    }
    // Equality of the maps means no mark is missing, extra, or shown over the wrong digit.
    EXPECT_EQ(shown, marks);

    // The middle of every blank column between the marked digits holds no ink of the marks.
    for (int col = marks.begin()->first + 1; col < marks.rbegin()->first; col += 2)
        for (int y = rowTop; y < rowTop + gCellHeight + 4; ++y)
            for (int x = testsupport::cellLeft(col) + 5; x < testsupport::cellLeft(col) + 11; ++x)
                ASSERT_NE(platform::raster::pixel(run.image, x, y), platform::vbWhite)
                    << col << ":" << x << "," << y;
}

} // namespace
