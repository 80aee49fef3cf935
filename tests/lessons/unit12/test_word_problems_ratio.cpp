// Word Problems Involving Ratio and Proportion: the generator and its choices over many seeds
// against whole-number arithmetic, and a student who reads the screen and follows an example to
// the two acreages.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/unit12/Word_Problems_Involving_Ratio_And_Proportion.h"

#include "engine/math/mathutil.h"

#include <gtest/gtest.h>
#include <set>

using namespace frametest;
using namespace lessontest;
using namespace ratio_words;

namespace {

// "crop1=x" with the number padded to 8 characters, then "crop2=rest".
std::string Pair(const CropProblem& p, int x) {
    // The number is padded to 8 characters so the second crop starts in the same column in every
    // choice; for beets, peas, a total of 150 and x = 60 this gives "beets=60" followed by six
    // spaces and then "peas=90".
    std::string n = std::to_string(x);
    n.resize(8, ' ');
    return p.crop1 + "=" + n + p.crop2 + "=" + std::to_string(p.total - x);
}

// Over a thousand seeds, every problem divides its farm into whole acres in the ratio a:b, every
// distractor is a plausible whole split, and the shuffled order keeps exactly one box that holds
// the correct answer.
TEST(RatioWordsModel, AThousandSeedsGiveWholeAcresPositiveDistractorsAndOneRightBox) {
    int hidden = 0, equalTerms = 0;
    const std::set<std::string> crops{"peas", "beets", "lettuce", "okra"};
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        NewCropProblem();
        const CropProblem p = gCrops;
        ChoiceTexts c{};
        int16_t correct = 0;
        BuildCropChoices(p, c, correct);
        ChoiceOrder order{};
        // Each box starts out holding its own number, so after the shuffle the count at the end
        // shows whether the correct box still appears exactly once.
        for (int16_t k = 1; k <= 5; ++k)
            order[size_t(k)] = k;
        RandomPermutation(4, 4, order);

        ASSERT_TRUE(crops.count(p.crop1) && crops.count(p.crop2));
        ASSERT_NE(p.crop1, p.crop2);
        ASSERT_GE(p.a, 2);
        ASSERT_LE(p.b, 9);
        ASSERT_EQ(p.total % 10, 0);
        ASSERT_GE(p.total, 110);
        ASSERT_LE(p.total, 180);
        // The acreages are in the ratio a:b and add up to the farm.
        ASSERT_EQ(p.x * p.b, (p.total - p.x) * p.a);
        equalTerms += p.a == p.b;

        const std::string right = Pair(p, p.x);
        // The right pair is written only into box 1, and only when correct is 1; when correct is
        // 5, box 5 must not hold it.
        ASSERT_EQ(c[size_t(correct == 5 ? 5 : 1)] == right, correct == 1);
        std::set<std::string> shown{"None of the above"};
        for (int k = 1; k <= 4; ++k) {
            const std::string& t = c[size_t(k)];
            shown.insert(t);
            // The number is read back from the 8 columns after "crop1=", and rebuilding the whole
            // text with Pair then proves that the second acreage is the total minus that number.
            const int v = std::stoi(t.substr(p.crop1.size() + 1, 8));
            ASSERT_EQ(t, Pair(p, v));
            ASSERT_GT(v, 0) << t;
            ASSERT_GT(p.total - v, 0) << t;
            ASSERT_LE(std::abs(v - p.x), 25) << t;
        }
        // Four different texts plus "None of the above" give five entries, so no two boxes repeat
        // and none of them copies the fifth.
        ASSERT_EQ(shown.size(), 5u);
        int rightBoxes = 0;
        for (int k = 1; k <= 5; ++k)
            rightBoxes += order[size_t(k)] == correct;
        ASSERT_EQ(rightBoxes, 1);
        // Counts the seeds whose answer is "None of the above"; over 1000 seeds this count must
        // lie between 51 and 159.
        hidden += correct == 5;

        // Seeding again and rebuilding must give the same texts, so the choices depend on the seed
        // alone.
        SeedRandom(seed);
        NewCropProblem();
        ChoiceTexts again{};
        int16_t againCorrect = 0;
        BuildCropChoices(gCrops, again, againCorrect);
        ASSERT_EQ(again, c);
    }
    EXPECT_GT(hidden, 50);
    EXPECT_LT(hidden, 160);
    // At least one seed must draw a ratio whose two terms are equal.
    EXPECT_GT(equalTerms, 0);
}

TEST(RatioWordsModel, TheQuestionAndAChoice) {
    // With a ratio of 2:3 and 150 acres, x = 150·2/5 = 60, and 60·3 = 90·2 satisfies the ratio
    // check.
    const CropProblem p{"beets", "peas", 2, 3, 150, 60};
    EXPECT_EQ(CropQuestion(p),
              "A farmer plants beets and peas in the ratio 2:3.  How many acres of his 150-acre farm "
              "are planted with beets and how many acres with peas?");
    EXPECT_EQ(Pair(p, 60), "beets=60      peas=90");
}

class RatioWordsRun : public LessonRun {};

// The student keeps going, grabbing the screen at the mode 9 pause, until the lesson reaches mode
// 4. It then logs speech until the example's message box opens, answers No to it, and leaves at
// the next answer wait.
TEST_F(RatioWordsRun, TheScreenAndAnExampleToTheTwoAcreages) {
    std::string screen, said, row16, row12, finalBox;
    CropProblem p{};
    testsupport::ScriptedStudent student;
    student
        .then(ContinueUntil([&] {
            if (gLessonMode == 9 && AtPause()) {
                screen = Flat(frmPR->pnlLesson);
                SavePanel("ratio_words_screen");
            }
            return gLessonMode == 4;
        }))
        .then(ContinueLogging(
            [&] {
                // Until a box opens, Continue keeps running and the speech is added to said; the
                // first box that opens holds both acreages.
                if (!platform::openBox().has_value()) return false;
                p = gCrops;
                row16 = PanelRow(16);
                row12 = PanelRow(12);
                finalBox = Message();
                SaveWindow("ratio_words_example");
                return true;
            },
            said))
        .answer(platform::vbNo)
        .then(LeaveAtAnswerWait());
    RunPasses(WordProblemsInvolvingRatioAndProportionLesson, 10);
    ASSERT_TRUE(student.done());
    const std::string x = std::to_string(p.x), rest = std::to_string(p.total - p.x),
                      T = std::to_string(p.total);

    EXPECT_TRUE(Has(screen, "Let's look at some examples.")) << screen;
    EXPECT_EQ(gLessonTitle, "Word Problems");
    EXPECT_TRUE(Has(said, "Thus, there are " + x + " acres of " + p.crop1 + ".")) << said;
    // The line is printed on row 16 and then slides up to row 10.
    EXPECT_TRUE(Has(row16, "n = " + x + " acres of " + p.crop1)) << row16;
    // Row 12 shows the subtraction that gives the second crop's acreage from the total.
    EXPECT_TRUE(Has(row12, T + " - " + x + " = " + rest + " acres of " + p.crop2)) << row12;
    EXPECT_TRUE(Has(finalBox, x + " acres of " + p.crop1)) << finalBox;
    EXPECT_TRUE(Has(finalBox, rest + " acres of " + p.crop2)) << finalBox;
}

} // namespace
