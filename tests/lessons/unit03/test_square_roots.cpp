// Square Roots of Perfect Squares: the generator and its choices over many seeds, the lesson's
// own cases, the two concept screens, and the closing lines of a worked example and of an
// explanation.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/scripted_passes.h"
#include "lessons/unit03/Square_Roots_Of_Perfect_Squares.h"

#include "engine/math/mathutil.h"
#include "engine/text/glyphs.h"
#include "engine/text/strings.h"

#include <QPixmap>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

using namespace frametest;
using namespace lessontest;
using namespace square_roots;

namespace {

TEST(SquareRootsModel, AThousandSeedsGiveTwoDigitRootsAndFourDistinctChoices) {
    std::set<int32_t> roots;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SeedRandom(seed);
        NewSquareRootProblem();
        const SquareRootProblem p = gSquareRoot;
        // Roots run from 11 to 69 and skip multiples of ten, so 54 values are possible.
        ASSERT_GE(p.root, 11);
        ASSERT_LE(p.root, 69);
        ASSERT_NE(p.root % 10, 0) << seed;
        roots.insert(p.root);
        // Independent arithmetic: the square's integer root, the tens around it.
        ASSERT_EQ(int32_t(std::lround(std::sqrt(double(p.square)))), p.root);
        ASSERT_LT(p.lowerTen * p.lowerTen, p.square);
        ASSERT_GT(p.upperTen * p.upperTen, p.square);
        // The two tens lie 10 apart, one on each side of the root, as 60 and 70 for 69.
        ASSERT_EQ(p.upperTen - p.lowerTen, 10);
        // Every candidate's square ends in the square's last digit, and exactly one candidate is
        // the root. For 16 the candidates are 14 and 16, whose squares 196 and 256 both end in 6,
        // while 15 gives only 15.
        const std::vector<int32_t> candidates = RootCandidates(p);
        ASSERT_TRUE(candidates.size() == 1 || candidates.size() == 2) << seed;
        int matches = 0;
        for (int32_t c : candidates) {
            ASSERT_EQ(c * c % 10, p.lastDigit);
            matches += c == p.root;
        }
        ASSERT_EQ(matches, 1) << seed;

        const ChoiceTexts choices = SquareRootChoices(p.root);
        // Slot 1 holds the root itself, and the four slots must differ.
        ASSERT_EQ(choices[1], std::to_string(p.root));
        ASSERT_EQ(std::set<std::string>(choices.begin() + 1, choices.begin() + 5).size(), 4u) << seed;
        // The box shuffle follows the generator, so a retry shows the same boxes.
        ChoiceOrder first{}, again{};
        // Both shuffles are taken right after NewSquareRootProblem from the same seed, so equal
        // orders show the shuffle depends only on that seed.
        RandomPermutation(4, 4, first);
        SeedRandom(seed);
        NewSquareRootProblem();
        RandomPermutation(4, 4, again);
        ASSERT_EQ(gSquareRoot.root, p.root);
        ASSERT_EQ(first, again);
        int right = 0;
        // Exactly one box shows choice 1, the root.
        for (int k = 1; k <= 4; ++k)
            right += first[size_t(k)] == 1;
        ASSERT_EQ(right, 1);
    }
    // More than 40 of the 54 possible roots must appear.
    EXPECT_GT(roots.size(), 40u);
}

TEST(SquareRootsModel, TheLessonsOwnCases) {
    struct Case {
        int32_t root;
        std::vector<int32_t> candidates;
        std::vector<std::string> choices;
    };
    // Candidates come in ascending order. In these cases the choices count up from 11 and 15, and
    // down from 19, 16 and 69.
    const Case cases[] = {
        {11, {11, 19}, {"11", "12", "13", "14"}}, {19, {11, 19}, {"19", "18", "17", "16"}},
        {15, {15}, {"15", "16", "17", "18"}},     {16, {14, 16}, {"16", "15", "14", "13"}},
        {69, {61, 69}, {"69", "68", "67", "66"}},
    };
    for (const Case& c : cases) {
        const SquareRootProblem p = SquareRootProblemFor(c.root);
        EXPECT_EQ(RootCandidates(p), c.candidates) << c.root;
        const ChoiceTexts texts = SquareRootChoices(c.root);
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.begin() + 5), c.choices) << c.root;
    }
    const SquareRootProblem p = SquareRootProblemFor(69);
    EXPECT_EQ(p.square, 4761);
    EXPECT_EQ(p.lowerTen, 60);
    EXPECT_EQ(p.upperTen, 70);
    // For 69 the square is 4761. firstDigit is the root's tens digit 6, and lastDigit is the
    // square's final 1.
    EXPECT_EQ(p.firstDigit, 6);
    EXPECT_EQ(p.lastDigit, 1);
}

// Each test starts from a reset world and closes it afterwards.
class SquareRootsRun : public testing::Test {
  protected:
    void SetUp() override { ResetWorld(); }
    void TearDown() override { CloseWorld(); }
};

TEST_F(SquareRootsRun, ConceptScreensWorkFromTheTensDigit) {
    // Indexed by gScreenNumber. Only screens 1 and 2 are checked, so slot 0 stays empty.
    std::string screens[3];
    ASSERT_TRUE(lessontest::RunConceptScreensIntoTheExamples(SquareRootsOfPerfectSquaresLesson, [&] {
        screens[gScreenNumber] = Flat(frmPR->pnlLesson);
        SavePanel("sqrt_screen" + std::to_string(gScreenNumber));
    }));
    EXPECT_NE(screens[1].find("The square root of 256 is 16."), std::string::npos) << screens[1];
    EXPECT_NE(screens[2].find("\"tens\""), std::string::npos) << screens[2];
    EXPECT_NE(screens[2].find("Let's look at some examples."), std::string::npos);
}

TEST_F(SquareRootsRun, TheExampleEndsInTheRoot) {
    std::string exampleWiper;
    // Runs worked example 1. The callback keeps the wiper box's text as it stands when the
    // callback is called.
    ASSERT_TRUE(lessontest::RunWorkedExample(SquareRootsOfPerfectSquaresLesson, 1, {}, [&] {
        exampleWiper = Flat(frmPR->picWiperBox);
        SaveWindow("sqrt_example");
    }));
    // The closing sentence names the square and root held in gSquareRoot once the example has run.
    EXPECT_NE(exampleWiper.find("We can see that the square root of " + std::to_string(gSquareRoot.square) +
                                " is " + std::to_string(gSquareRoot.root) + "."),
              std::string::npos)
        << exampleWiper;
}

TEST_F(SquareRootsRun, TheExplanationAsksForTheRootOfTheSquarePosed) {
    std::string explained;
    // Runs the explanation for seed 1234. The check searches the lesson panel and wiper box text
    // joined together.
    ASSERT_TRUE(lessontest::RunExplanation(SquareRootsOfPerfectSquaresLesson, 1234, [&] {
        explained = Flat(frmPR->pnlLesson) + Flat(frmPR->picWiperBox);
    }));
    EXPECT_NE(explained.find("Find the square root of " + std::to_string(gSquareRoot.square) + "."),
              std::string::npos)
        << explained;
}

// The worked solution of roots 19 and 15: which line gets "<-- Yes", and the single check.
TEST_F(SquareRootsRun, TheTestProductsMarkTheRightCandidate) {
    // For each root, the seeds from 0 upward are tried until one yields it.
    for (int32_t wanted : {19, 11, 15}) {
        int16_t seed = 0;
        for (;; ++seed) {
            SeedRandom(seed);
            NewSquareRootProblem();
            if (gSquareRoot.root == wanted) break;
        }
        // The fixture resets only once per test, so each root gets its own ResetWorld here and its
        // own CloseWorld at the end of the pass.
        ResetWorld();
        gActivity = kActivityExamples;
        gRepeatExample = 1;
        gProblemSeed = seed;
        std::string said;
        // A value of -1 means no such mark was drawn.
        int yesY = -1, noY = -1;
        testsupport::ScriptedStudent student;
        auto findMarks = [&] {
            for (const auto& run : frmPR->picWiperBox.transcript()) {
                if (run.text == "<-- Yes") yesY = run.y;
                if (run.text == "<-- No") noY = run.y;
            }
            if (Has(Flat(frmPR->picWiperBox), " = ")) SaveWindow("sqrt_products_" + std::to_string(wanted));
        };
        // The student logs what is said until a message box opens, checking the wiper box for
        // marks on the way, and then answers No.
        student.then(ContinueLogging([] { return platform::openBox().has_value(); }, said, findMarks))
            .answer(platform::vbNo);
        RunOnePass(SquareRootsOfPerfectSquaresLesson);
        SaveWindow("sqrt_example_" + std::to_string(wanted));
        // The square of 15 ends in 5, so there is one candidate: no "<-- Yes" mark appears and a
        // single check is said.
        if (wanted == 15) {
            EXPECT_EQ(yesY, -1);
            EXPECT_TRUE(Has(said, "15 15 = 225")) << said;
            EXPECT_TRUE(Has(said, "Let's check to be sure we have found the right answer."));
            EXPECT_TRUE(Has(said, "and no other digit has a square ending in 5.")) << said;
        } else {
            // Roots 11 and 19 share the candidates 11 and 19, and both products are worked. The
            // "<-- Yes" mark sits above "<-- No" exactly when 11, on the first product line, is
            // the root.
            EXPECT_TRUE(Has(said, "11 11 = 121 19 19 = 361")) << said;
            EXPECT_TRUE(Has(said, "The last digit of " + std::to_string(wanted * wanted) +
                                      " is 1. So the last digit of the square root must be 1 or 9."));
            ASSERT_NE(yesY, -1);
            ASSERT_NE(noY, -1);
            EXPECT_EQ(yesY < noY, wanted == 11) << wanted;
        }
        CloseWorld();
    }
}

} // namespace
