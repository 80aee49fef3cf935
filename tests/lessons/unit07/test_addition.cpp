// Addition of signed numbers: sums and their distractors over a thousand seeds against integer
// arithmetic, and the worked column of one example.
#include "lessons/unit07/Addition.h"

#include "engine/draw/activity.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/scripted_passes.h"
#include "signed_text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace frametest;
using namespace lessontest;
using unit7test::SignedValue;

namespace {

TEST(AdditionModel, SumsAndDistractorsMatchIntegerArithmetic) {
    int combos[3] = {};
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        addition::GenerateProblem();
        addition::BuildChoices();
        const long a = long(addition::A), b = long(addition::B);
        ASSERT_TRUE(a != 0 && b != 0 && std::abs(a) <= 20 && std::abs(b) <= 20);
        ASSERT_FALSE(a > 0 && b > 0);
        ASSERT_NE(std::abs(a), std::abs(b));
        ++combos[a < 0 && b < 0 ? 0 : a < 0 ? 1 : 2];
        const long expected[5] = {0, a + b, -(a + b), a - b, b - a};
        for (int i = 1; i <= 4; ++i)
            ASSERT_EQ(SignedValue(Choices[size_t(i)]), expected[i]) << i;
        ASSERT_EQ(choiceMode, kFourShuffled);
        ASSERT_EQ(CorrectChoice, 1);
    }
    for (int n : combos)
        EXPECT_TRUE(n > 250 && n < 420) << n;
}

TEST(AdditionModel, TheProblemWritesOnlyTheMinusSignRaised) {
    addition::A = -5;
    addition::B = 12;
    EXPECT_EQ(addition::Expression(), std::string(1, char(glyph::RaisedMinus)) + "5 + 12");
    addition::BuildChoices();
    using unit7test::Raised;
    EXPECT_EQ(Choices,
              (ChoiceTexts{"", Raised('+', 7), Raised('-', 7), Raised('-', 17), Raised('+', 17), ""}));
}

class AdditionRun : public LessonRun {};

TEST_F(AdditionRun, TheExampleAddsTheSizesInAColumnAndSignsTheSum) {
    int16_t seed = 1;
    for (;; ++seed) {
        SeedRandom(seed);
        addition::GenerateProblem();
        if (addition::A < 0 && addition::B > 0 && addition::B > -addition::A &&
            addition::A + addition::B >= 10)
            break;
    }
    const long a = long(addition::A), b = long(addition::B), sum = a + b;
    gActivity = kActivityExamples;
    gRepeatExample = 1;
    gProblemSeed = seed;
    std::string message;
    testsupport::ScriptedStudent student;
    student.then(ContinueUntil([] { return platform::openBox().has_value(); }, [&] { message = Message(); }));
    student.answer(platform::vbNo);
    RunOnePass(AdditionLesson);
    SaveWindow("addition_example");
    const QImage shown = frmPR->pnlLesson.image();
    // Row 9 holds the larger size, row 10 the smaller after its operation sign, both ending in
    // column 8; the sum rises to row 8 with its raised plus sign before it.
    const std::string bigger = std::to_string(b), smaller = std::to_string(-a);
    EXPECT_TRUE(CellsShow(shown, 9, 9 - double(bigger.size()), bigger));
    EXPECT_TRUE(CellsShow(shown, 10, 5, "-" + std::string(3 - smaller.size(), ' ') + smaller));
    EXPECT_TRUE(CellsShow(shown, 8, 18, std::string(1, char(glyph::RaisedPlus)) + std::to_string(sum)));
    EXPECT_TRUE(Has(message, "in this case a \"+\"."));
    EXPECT_EQ(gActivity, kActivityPractice);
}

} // namespace

namespace {

// The ink of an answer box's text, by column: the rows inked in each column from the text's
// first cell on (the circled letter at the left edge left out).
struct BoxInk {
    std::vector<std::vector<int>> rows; // rows[x - kTextLeft]
    static constexpr int kTextLeft = 55, kCell = 16;
    explicit BoxInk(const QImage& box) {
        const QRgb ground = box.pixel(box.width() - 2, box.height() / 2);
        for (int x = kTextLeft; x < box.width() - 2; ++x) {
            rows.emplace_back();
            for (int y = 0; y < box.height(); ++y)
                if (box.pixel(x, y) != ground) rows.back().push_back(y);
        }
    }
    // The columns of the sign's cell that hold a row of ink, and the first inked column after it.
    std::vector<int> signColumnsAt(int row) const {
        std::vector<int> xs;
        for (int x = 0; x < kCell; ++x)
            if (std::find(rows[size_t(x)].begin(), rows[size_t(x)].end(), row) != rows[size_t(x)].end())
                xs.push_back(x);
        return xs;
    }
    int firstDigitColumn() const {
        for (int x = kCell; x < int(rows.size()); ++x)
            if (!rows[size_t(x)].empty()) return x;
        return -1;
    }
    // The rows where the sign's cell is inked across the most columns: its bar.
    std::vector<int> barRows() const {
        std::map<int, int> width;
        for (int x = 0; x < kCell; ++x)
            for (int y : rows[size_t(x)])
                ++width[y];
        int widest = 0;
        for (auto [y, w] : width)
            widest = std::max(widest, w);
        std::vector<int> bar;
        for (auto [y, w] : width)
            if (w == widest) bar.push_back(y);
        return bar;
    }
};

} // namespace

// In the answer boxes a raised minus is the raised plus's bar: as long, as thick, at the same
// height and as near the digits as the plus's, and nothing else is inked in its cell.
TEST_F(AdditionRun, AnswerBoxesDrawTheRaisedMinusAsThePlusBar) {
    int16_t seed = 1;
    for (;; ++seed) {
        SeedRandom(seed);
        addition::GenerateProblem();
        if (std::abs(addition::A + addition::B) >= 10) break;
    }
    // Choices 1 and 2 are the sum and its opposite: the same digits, one with each sign.
    std::map<char, BoxInk> signs;
    ASSERT_TRUE(RunPracticeProblem(AdditionLesson, seed, [&] {
        SaveWindow("addition_answer_boxes");
        for (int16_t choice : {1, 2}) {
            const long value = SignedValue(Choices[size_t(choice)]);
            signs.emplace(value < 0 ? '-' : '+',
                          BoxInk(frmPR->picAnswer[BoxOfChoice(Order, choice)].image()));
        }
    }));
    ASSERT_EQ(signs.size(), 2u);
    const BoxInk &minus = signs.at('-'), &plus = signs.at('+');
    const std::vector<int> bar = plus.barRows();
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(minus.barRows(), bar);
    EXPECT_GE(plus.signColumnsAt(bar[0]).size(), 8u);
    for (int row : bar)
        EXPECT_EQ(minus.signColumnsAt(row), plus.signColumnsAt(row)) << row;
    ASSERT_FALSE(minus.signColumnsAt(bar[0]).empty());
    int minusInk = 0;
    for (int x = 0; x < BoxInk::kCell; ++x)
        minusInk += int(minus.rows[size_t(x)].size());
    EXPECT_EQ(minusInk, 2 * int(minus.signColumnsAt(bar[0]).size()));
    const int gap = minus.firstDigitColumn() - minus.signColumnsAt(bar[0]).back();
    EXPECT_EQ(gap, plus.firstDigitColumn() - plus.signColumnsAt(bar[0]).back());
    EXPECT_LE(gap, 6);
}
