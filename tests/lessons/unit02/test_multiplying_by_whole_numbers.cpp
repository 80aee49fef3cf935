// The problem generator, choices and worked-example plan of the lesson on multiplying by whole
// numbers, checked against plain integer arithmetic.
#include "lessons/unit02/Multiplying_By_Whole_Numbers.h"

#include "engine/draw/activity.h"
#include "engine/math/mathutil.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "platform/random.h"
#include "support/cells.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace mw = multiplying_by_whole_numbers;

namespace {

// The number right-aligned so that its last digit stands in panel column lastCol, in the
// columns 15 to 20 that the plan's rows describe.
std::string Aligned(long value, int lastCol) {
    // The six characters stand for panel columns 15 to 20, so a character's index is its column
    // minus 15.
    std::string row(6, ' ');
    const std::string digits = std::to_string(value);
    // The first digit's column follows from the last. Aligned(282, 20) starts at 18 and gives "
    // 282"; Aligned(141, 19) starts at 17 and gives "  141 ". The number must fit, so first may
    // not fall below 15.
    const int first = lastCol - int(digits.size()) + 1;
    for (size_t i = 0; i < digits.size(); ++i)
        row[size_t(first - 15) + i] = digits[i];
    return row;
}

// Sets both factors as digit strings straight into the lesson's globals, bypassing the generator.
void SetFactors(const std::string& top, const std::string& bottom) {
    mw::gTopNumber = top;
    mw::gBottomNumber = bottom;
}

void ExpectFigureMatchesArithmetic() {
    const long top = std::stol(mw::gTopNumber);
    // The lower factor is read as exactly two digit characters: tens at index 0 and ones at index
    // 1.
    const long ones = mw::gBottomNumber[1] - '0';
    const long tens = mw::gBottomNumber[0] - '0';
    const auto steps = mw::PlanDigitSteps();
    // The ones partial product ends in column 20 and the tens partial product one column to the
    // left, in 19, as long multiplication shifts it. The sum from the plan's addition ends in
    // column 20 again.
    EXPECT_EQ(mw::PartialProductRow(steps, 13), Aligned(top * ones, 20)) << top << " x " << mw::gBottomNumber;
    EXPECT_EQ(mw::PartialProductRow(steps, 14), Aligned(top * tens, 19)) << top << " x " << mw::gBottomNumber;
    EXPECT_EQ(mw::SumRow(mw::PlanAddition()), Aligned(top * (10 * tens + ones), 20))
        << top << " x " << mw::gBottomNumber;
}

} // namespace

TEST(MultiplyingByWholeNumbersModel, GeneratorKeepsItsRangesOverManySeeds) {
    std::set<size_t> topLengths;
    bool sawLeadingOneFromZero = false;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SeedRandom(seed);
        mw::GenerateProblem();
        const long top = std::stol(mw::gTopNumber);
        // Lengths are collected so the test can require both two-digit and three-digit upper
        // factors to turn up over the 1000 seeds.
        topLengths.insert(mw::gTopNumber.size());
        ASSERT_TRUE(top >= 10 && top <= 999) << seed;
        ASSERT_NE(mw::gTopNumber[0], '0') << seed;
        ASSERT_EQ(mw::gBottomNumber.size(), 2u);
        for (char d : mw::gBottomNumber)
            ASSERT_TRUE(d >= '1' && d <= '9') << seed;
        // Set when the upper factor begins with 1 and has a 0 somewhere, such as 10 or 105. At
        // least one seed must give such a number.
        sawLeadingOneFromZero |= mw::gTopNumber[0] == '1' && mw::gTopNumber.find('0') != std::string::npos;

        const ChoiceTexts choices = mw::BuildChoices();
        const long product = top * std::stol(mw::gBottomNumber);
        // Choice 1 must hold the exact product as text.
        ASSERT_EQ(choices[1], std::to_string(product));
        std::vector<std::string> list(choices.begin(), choices.end());
        ASSERT_EQ(AllStringsDifferent(5, list), -1) << seed;
        // Choices 2 to 5 are the distractors. Each must be positive and lie between 51 below and
        // 50 above the product.
        for (int i = 2; i <= 5; ++i) {
            const long c = std::stol(choices[size_t(i)]);
            ASSERT_TRUE(c >= product - 51 && c <= product + 50 && c > 0) << seed;
        }
    }
    EXPECT_EQ(topLengths, (std::set<size_t>{2, 3}));
    EXPECT_TRUE(sawLeadingOneFromZero);
}

// BuildChoices draws from the same sequence after the factors, so reseeding must give the same
// factors and then the same choices.
TEST(MultiplyingByWholeNumbersModel, SameSeedGivesSameFactorsWhateverFollows) {
    SeedRandom(4321);
    mw::GenerateProblem();
    const std::string top = mw::gTopNumber, bottom = mw::gBottomNumber;
    const ChoiceTexts choices = mw::BuildChoices();
    SeedRandom(4321);
    mw::GenerateProblem();
    EXPECT_EQ(mw::gTopNumber, top);
    EXPECT_EQ(mw::gBottomNumber, bottom);
    EXPECT_EQ(mw::BuildChoices(), choices);
}

TEST(MultiplyingByWholeNumbersModel, PartialProductsAndSumStandInTheirColumnsForSeeds) {
    // A few fixed seeds, up to near the int16_t maximum, are checked first. The sweep then stops
    // at its first failing seed, so one fault does not fill the log.
    for (int16_t seed : {0, 7, 99, 1234, 20000, 32766}) {
        SeedRandom(seed);
        mw::GenerateProblem();
        ExpectFigureMatchesArithmetic();
    }
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SeedRandom(seed);
        mw::GenerateProblem();
        ExpectFigureMatchesArithmetic();
        if (HasFailure()) break;
    }
}

// 47 x 36 by hand: 6 x 7 = 42 carries 4, and 6 x 4 + 4 = 28; 3 x 7 = 21 carries 2, and 3 x 4 + 2 =
// 14. The partial rows are 282 and 141, and 282 + 1410 = 1692.
TEST(MultiplyingByWholeNumbersModel, FortySevenTimesThirtySixCarriesAsTaught) {
    SetFactors("47", "36");
    const auto steps = mw::PlanDigitSteps();
    // Two digits times two digits gives one step per digit pair, four in all, with the ones-row
    // steps first.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].product, "42");
    EXPECT_EQ(steps[0].carryOut, "4");
    EXPECT_EQ(steps[1].product, "24");
    EXPECT_EQ(steps[1].carryIn, "4");
    EXPECT_EQ(steps[1].sum, "28");
    EXPECT_EQ(steps[1].startColumn, 24);
    EXPECT_EQ(steps[1].carryOut, ""); // two-digit upper factor: 28 stays whole
    EXPECT_EQ(steps[2].product, "21");
    EXPECT_EQ(steps[2].carryIn, ""); // the tens row starts without a carry
    EXPECT_EQ(steps[2].carryOut, "2");
    EXPECT_EQ(steps[3].sum, "14");
    EXPECT_EQ(mw::PartialProductRow(steps, 13), "   282");
    EXPECT_EQ(mw::PartialProductRow(steps, 14), "  141 ");
    EXPECT_EQ(mw::SumRow(mw::PlanAddition()), "  1692");
}

// 358 x 47 by hand: 7 x 8 = 56 carries 5, 7 x 5 + 5 = 40 carries 4, and 7 x 3 + 4 = 25 is written
// whole. Then 4 x 8 = 32 carries 3, 4 x 5 + 3 = 23 carries 2, and 4 x 3 + 2 = 14.
TEST(MultiplyingByWholeNumbersModel, ThreeDigitFactorCarriesInEveryRow) {
    SetFactors("358", "47");
    const auto steps = mw::PlanDigitSteps();
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0].carryOut, "5");
    EXPECT_EQ(steps[1].carryOut, "4");
    EXPECT_EQ(steps[2].carryOut, "");
    EXPECT_EQ(steps[3].carryOut, "3");
    EXPECT_EQ(steps[4].carryOut, "2");
    EXPECT_EQ(mw::PartialProductRow(steps, 13), "  2506");
    EXPECT_EQ(mw::PartialProductRow(steps, 14), " 1432 ");
    // Adding 2506 and 14320 gives column sums 6, 2, 8, 6 and 1, none reaching 10, so every
    // addition column carries '0'. The plan marks "no carry" with the character '0', where the
    // digit steps use an empty string.
    const auto addition = mw::PlanAddition();
    EXPECT_EQ(mw::SumRow(addition), " 16826");
    for (const auto& col : addition)
        EXPECT_EQ(col.carryOut, '0');
}

TEST(MultiplyingByWholeNumbersModel, AdditionCarriesAndWritesALeftmostTwoDigitSumWhole) {
    SetFactors("99", "19");
    auto addition = mw::PlanAddition();
    ASSERT_EQ(addition.size(), 3u);         // 990 has three digits
    EXPECT_EQ(addition[1].panelColumn, 19); // the tens column: 9 + 9 = 18, a 1 carried over column 18
    EXPECT_EQ(addition[1].sum, 18);
    EXPECT_EQ(addition[1].carryOut, '1');
    // The hundreds column adds 8 + 9 and the carried 1 to get 18. As the leftmost column it is
    // written whole, so the row reads 18 followed by 8 and 1.
    EXPECT_EQ(addition[2].sum, 18);
    EXPECT_EQ(mw::SumRow(addition), "  1881");

    // For 891 + 8910, the tens give 9 + 1 = 10 and the hundreds 8 + 9 + 1 = 18, each carrying 1.
    // The thousands column, 8 + 1 = 9, stays a single digit, so the sum is 9801.
    SetFactors("99", "99");
    addition = mw::PlanAddition();
    EXPECT_EQ(addition[1].carryOut, '1');
    EXPECT_EQ(addition[2].carryOut, '1');
    EXPECT_EQ(mw::SumRow(addition), "  9801");
}

TEST(MultiplyingByWholeNumbersModel, ZeroDigitProductIsWorkedLikeAnyOther) {
    // In 305 x 12 the middle digit gives 2 x 0 = 0. With the 1 carried from 2 x 5 = 10, the step's
    // sum is 1.
    SetFactors("305", "12");
    const auto steps = mw::PlanDigitSteps();
    EXPECT_EQ(steps[0].product, "10");
    EXPECT_EQ(steps[0].carryOut, "1");
    EXPECT_EQ(steps[1].product, "0");
    EXPECT_EQ(steps[1].sum, "1");
    EXPECT_EQ(steps[1].startColumn, 23);
    ExpectFigureMatchesArithmetic();
}

TEST(MultiplyingByWholeNumbersModel, LeadingZeroBecomesOne) {
    // Seeds whose first upper digit was drawn as 0 show a leading 1 with the other digits kept.
    int found = 0;
    // Stops after three matching seeds; all three must turn up among the first 300.
    for (int16_t seed = 0; seed < 300 && found < 3; ++seed) {
        SeedRandom(seed);
        mw::GenerateProblem();
        // Reseeding replays the generator's draws. The first draw is skipped, and the second,
        // scaled to 0..9, is taken as the upper factor's first digit as drawn, so a 0 here marks a
        // seed whose number must start with 1.
        SeedRandom(seed);
        platform::Rnd();
        if (int(platform::Rnd() * 10) == 0) {
            EXPECT_EQ(mw::gTopNumber[0], '1') << seed;
            ++found;
        }
    }
    EXPECT_EQ(found, 3);
}

TEST(MultiplyingByWholeNumbersModel, SameSeedShowsSameBoxOrderWithExactlyOneRightBox) {
    for (int16_t seed = 0; seed < 1000; ++seed) {
        ChoiceOrder first{}, again{};
        SeedRandom(seed);
        mw::GenerateProblem();
        const ChoiceTexts choices = mw::BuildChoices();
        RandomPermutation(4, 4, first);
        SeedRandom(seed);
        mw::GenerateProblem();
        ASSERT_EQ(mw::BuildChoices(), choices);
        RandomPermutation(4, 4, again);
        ASSERT_EQ(first, again) << seed;
        int right = 0;
        for (int k = 1; k <= 4; ++k)
            right += choices[size_t(first[size_t(k)])] == std::to_string(mw::Product());
        ASSERT_EQ(right, 1) << seed;
    }
}

namespace {

using namespace frametest;
using namespace lessontest;
using testsupport::ScriptedStudent;

class MultiplyingByWholeNumbersRun : public LessonRun {};

// Records the problem as top "x" bottom, for example "47x36"; the test splits it back at the 'x'
// to compute the product.
std::string Factors() {
    return mw::gTopNumber + "x" + mw::gBottomNumber;
}

TEST_F(MultiplyingByWholeNumbersRun, ConceptExampleAndPracticeBoxes) {
    std::string conceptText, example, exampleWiper, answeredBoxes;
    // Joins the five answer boxes' texts, each followed by '#', so box boundaries can be found
    // again in the string.
    auto boxTexts = [] {
        std::string all;
        for (int k = 1; k <= 5; ++k)
            all += Texts(frmPR->picAnswer[k]) + "#";
        return all;
    };
    ScriptedStudent student;
    student
        .then(ContinueUntil([] { return gLessonMode == 4; },
                            [&] {
                                conceptText = Texts(frmPR->pnlLesson);
                                SaveWindow("multw_concept");
                            }))
        .then(ContinueUntil([] { return platform::openBox().has_value(); },
                            [&] {
                                example = Factors();
                                exampleWiper = Texts(frmPR->picWiperBox);
                                SaveWindow("multw_example");
                            }))
        .answer(platform::vbNo)
        .then(ClickBox([&] {
            answeredBoxes = boxTexts();
            SaveWindow("multw_problem");
            // k % 4 + 1 turns box 1 into 2, 2 into 3, 3 into 4 and 4 into 1. For a correct box
            // among 1 to 4 the student therefore picks a wrong one, which the practice counts at
            // the end confirm.
            return int16_t(CorrectBox() % 4 + 1);
        }))
        .then(ChooseMode(5));
    RunPassesFrom(MultiplyingByWholeNumbersLesson);

    EXPECT_TRUE(student.done());
    EXPECT_EQ(conceptText, "In this lesson we will practice|multiplying larger numbers.|");
    const long product =
        std::stol(example.substr(0, example.find('x'))) * std::stol(example.substr(example.find('x') + 1));
    EXPECT_NE(exampleWiper.find("So our final answer is " + std::to_string(product) + "."), std::string::npos)
        << exampleWiper;
    // "None of the above" stands in the last box.
    EXPECT_NE(answeredBoxes.find("None of the above"), std::string::npos);
    // rfind starts before the final '#', so it finds the '#' closing the fourth box. "None of the
    // above" must begin right after it, as in "a#b#c#d#None of the above#".
    EXPECT_EQ(answeredBoxes.find("None of the above"),
              answeredBoxes.rfind('#', answeredBoxes.size() - 2) + 1);
    EXPECT_EQ(gPracticeAttempted, 1);
    EXPECT_EQ(gPracticeCorrect, 0);
}

// The digits the worked example prints on a row, by panel column (15 to 20).
std::string PrintedRow(int16_t row) {
    std::string cells(6, ' ');
    const int y = testsupport::cellTop(row);
    for (const auto& run : frmPR->pnlLesson.transcript()) {
        // Only runs on the row's top pixel line count. A run's column comes from its x offset
        // measured in cell widths, and each further character takes the next column.
        if (run.y != y) continue;
        for (size_t i = 0; i < run.text.size(); ++i) {
            const int col = (run.x - gLeftMargin) / gCellWidth + 1 + int(i);
            // Blanks are skipped so they never overwrite a digit that another run already placed
            // in that column.
            if (col >= 15 && col <= 20 && run.text[i] != ' ') cells[size_t(col - 15)] = run.text[i];
        }
    }
    return cells;
}

TEST_F(MultiplyingByWholeNumbersRun, ExampleOfAThreeDigitFactorPrintsItsSumAndCarries) {
    int16_t seed = 0;
    // Takes the first seed whose problem has a three-digit upper factor and a product of at least
    // 10000, so the sum row fills five of its six columns.
    for (;; ++seed) {
        SeedRandom(seed);
        mw::GenerateProblem();
        if (mw::gTopNumber.size() == 3 && mw::Product() >= 10000) break;
    }
    const long product = mw::Product();
    std::string sumRow, messages;
    int pause = 0;
    ScriptedStudent student;
    student
        .then(ContinueUntil([] { return platform::openBox().has_value(); },
                            [&] {
                                // Overwritten at every pause, so the value kept is the sum row at
                                // the last pause before the message box.
                                sumRow = PrintedRow(mw::kSumRow);
                                messages += Texts(frmPR->picWiperBox, " ") + "\n";
                                SaveWindow("multw_example3_" + std::to_string(++pause));
                            }))
        .answer(platform::vbNo)
        .then(LeaveAtAnswerWait());
    // The chosen seed is handed to the lesson before the run; the expected sum row below is
    // computed from this seed's problem.
    gProblemSeed = seed;
    gRepeatExample = 1;
    RunPassesFrom(MultiplyingByWholeNumbersLesson, kActivityExamples);
    EXPECT_TRUE(student.done());
    std::string expected = std::to_string(product);
    // The product is right-aligned in the six columns 15 to 20, so 16826 becomes " 16826".
    expected = std::string(6 - expected.size(), ' ') + expected;
    EXPECT_EQ(sumRow, expected) << seed;
    EXPECT_NE(messages.find("Let's begin multiplying in the ones column."), std::string::npos) << messages;
    EXPECT_NE(messages.find("Now let's multiply in the tens column."), std::string::npos);
    EXPECT_NE(messages.find("So our final answer is " + std::to_string(product) + "."), std::string::npos);
}

} // namespace
