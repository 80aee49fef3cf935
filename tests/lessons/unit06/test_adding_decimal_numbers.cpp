// Adding decimal numbers: the drawn addends and the choices over many seeds checked against sums
// of hundredths in integers, and a student taking the lesson.
#include "lessons/unit06/Adding_Decimal_Numbers.h"

#include "decimal_lessons.h"

namespace add = adding_decimal_numbers;
using namespace unit06test;

namespace {

// An addend in hundredths, from its digit table.
int64_t Hundredths(int i) {
    return 100 * std::stoi(add::DigitText[i][1]) + 10 * std::stoi(add::DigitText[i][2]) +
           std::stoi(add::DigitText[i][3]);
}

int ColumnSum(int j) {
    return std::stoi(add::DigitText[1][j]) + std::stoi(add::DigitText[2][j]);
}

} // namespace

TEST(AddingDecimalNumbersModel, AddendsAndChoicesOverAThousandSeeds) {
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        const add::Problem p = add::MakeProblem();
        const int64_t a = Hundredths(1), b = Hundredths(2);
        ASSERT_EQ(add::AddendText(p.a), Plain(a, 2)[0] == '.' ? "0" + Plain(a, 2) : Plain(a, 2));
        ASSERT_EQ(add::AddendText(p.b), Plain(b, 2)[0] == '.' ? "0" + Plain(b, 2) : Plain(b, 2));
        // Digits 1 to 9 only; at least one whole digit and one addend with two places; the shapes differ.
        for (const std::string& t : {add::AddendText(p.a), add::AddendText(p.b)})
            for (size_t k = t[0] == '0' ? 1 : 0; k < t.size(); ++k)
                ASSERT_TRUE(t[k] == '.' || (t[k] >= '1' && t[k] <= '9')) << t;
        ASSERT_TRUE(a >= 100 || b >= 100);
        ASSERT_TRUE(a % 10 != 0 || b % 10 != 0);
        ASSERT_FALSE(p.wa == p.wb && p.da == p.db);
        ASSERT_GE(a + b, 200);
        ChoiceTexts choices{};
        add::MakeChoices(p, choices);
        const int64_t S = a + b;
        ASSERT_EQ(choices[1], Plain(S, 2));
        ASSERT_EQ(choices[2], Plain(S - 200, 2));
        ASSERT_EQ(choices[3], Plain(S - 100, 2));
        ASSERT_EQ(choices[4], Plain(S + 100, 2));
        SeedRandom(seed);
        const add::Problem again = add::MakeProblem();
        ASSERT_EQ(decimals::Compare(again.a, p.a), 0);
        ASSERT_EQ(decimals::Compare(again.b, p.b), 0);
    }
}

namespace {

class AddingDecimalNumbersRun : public LessonRun {};

// A hundredths column of exactly 10 and a ones column that carries out: the columns show the 0 and
// the 1 moved left, the final sentence drops the 0.
TEST_F(AddingDecimalNumbersRun, ConceptExampleWithCarriesPracticeRetryAndExplanation) {
    const int16_t seed = SeedWhere(add::MakeProblem, [](const add::Problem&) {
        return ColumnSum(3) == 10 && ColumnSum(1) + (ColumnSum(2) + 1 > 9) > 9;
    });
    ASSERT_GE(seed, 0);
    SeedRandom(seed);
    add::MakeProblem();
    const int64_t S = Hundredths(1) + Hundredths(2);
    const std::string a = add::DigitText[1][1] + "." + add::DigitText[1][2] + " " + add::DigitText[1][3];
    const StudentRun run = TakeLesson(AddingDecimalNumbersLesson, seed, "decimal_adding");
    ExpectCommonRun(run, 1);
    EXPECT_TRUE(Has(Squeezed(run.screenText[1]),
                    Squeezed("Now let's practice addition problems involving decimal numbers.")));
    EXPECT_EQ(run.exampleLog.back(), "The final answer is " + Plain(S, 2) + ".");
    EXPECT_NE(Plain(S, 2).back(), '0');
    const std::vector<std::string> carried = {
        "Since the sum is greater than 9, we will have to carry.",
        "The sum is greater than 9.  But since there are no more columns to the left we will not carry.",
        "We will move the 1 over to the next column."};
    for (const std::string& m : carried)
        EXPECT_NE(std::find(run.exampleLog.begin(), run.exampleLog.end(), m), run.exampleLog.end()) << m;
    // The vertical form, and the sum with every column in the answer row.
    const std::string s = std::to_string(S);
    EXPECT_TRUE(CellsShow(run.exampleImage, 9, 19, a, 6));
    EXPECT_TRUE(CellsShow(run.exampleImage, 13, 17, std::string{s[0], ' ', s[1], '.', s[2], ' ', s[3]}, 6))
        << s;
    EXPECT_EQ(s[3], '0');
    EXPECT_TRUE(Has(run.explanationLog.back(), "The final answer is " + run.choices[1] + "."));
}

} // namespace
