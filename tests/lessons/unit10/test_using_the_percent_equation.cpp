// Using the Percent Equation: the generator, its choices and the "None of the above"
// replacement over many seeds against whole-number arithmetic, the lesson's own cases, and a
// student who reads the screens, watches an example, practises and takes the lesson test.
#include "lessons/unit10/Using_the_Percent_Equation.h"
#include "lessons/unit10/percent_lessons.h"

#include <gtest/gtest.h>
#include <set>

using namespace unit10test;
using namespace percent_equation;

namespace {

// Hands this lesson's generator, its global problem gEquation, its choice builder and its "None of
// the above" replacement to BuildPassFromSeed, so each test builds a problem the same way from one
// seed.
Built<PercentEquationProblem> BuildFromSeed(int16_t seed) {
    return BuildPassFromSeed(seed, NewPercentEquationProblem, gEquation, PercentEquationChoices,
                             ReplaceWithNoneOfTheAbove);
}

TEST(PercentEquationModel, AThousandSeedsGiveDistinctBoxesOneRightAnswerAndTheSameReplay) {
    int noneRight = 0;
    std::set<int> kinds;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        const Built built = BuildFromSeed(seed);
        const PercentEquationProblem& p = built.problem;
        // The sides must be whole numbers held in floats: converting to int and back has to give
        // the same float.
        const int a = int(p.a), b = int(p.b);
        ASSERT_EQ(float(a), p.a);
        ASSERT_EQ(float(b), p.b);
        ASSERT_GE(a, 10);
        ASSERT_LT(a, b);
        ASSERT_LE(b, 99);
        // 10000·a divisible by b keeps the percent to at most two decimals: 35/80 gives 350000 /
        // 80 = 4375, so P = 43.75.
        ASSERT_EQ(10000 * a % b, 0) << a << "/" << b;
        ASSERT_EQ(StrNoBlank(p.P), PercentText(a, b));
        kinds.insert(p.kind);

        // Choices as built before any replacement: entry 1 is the right answer, chosen by kind (1
        // the amount a, 2 the percent, 3 the base b); slot 0 of right[] is unused.
        const ChoiceTexts fresh = PercentEquationChoices(p);
        const std::string right[4] = {"", std::to_string(a), PercentText(a, b), std::to_string(b)};
        ASSERT_EQ(fresh[1], right[p.kind]);
        // No distractor may be written in exponent form.
        for (int k = 2; k <= 4; ++k)
            ASSERT_EQ(fresh[size_t(k)].find('E'), std::string::npos) << fresh[size_t(k)];

        // Seeding the set with "None of the above" makes size 5 prove that the four shown texts
        // differ from each other and from that phrase.
        std::set<std::string> shown{"None of the above"};
        for (int k = 1; k <= 4; ++k)
            shown.insert(built.choices[size_t(k)]);
        ASSERT_EQ(shown.size(), 5u);
        // Correct index 5 means the replacement hid the right answer, so entry 1 no longer holds
        // it.
        if (built.correct == 5) {
            ++noneRight;
            ASSERT_NE(built.choices[1], fresh[1]);
        } else {
            ASSERT_EQ(built.correct, 1);
            ASSERT_EQ(built.choices[1], fresh[1]);
        }
        // Exactly one of the five boxes must lead to the correct entry.
        int rightBoxes = 0;
        for (int k = 1; k <= 5; ++k)
            rightBoxes += built.order[size_t(k)] == built.correct;
        ASSERT_EQ(rightBoxes, 1);

        // Rebuilding from the same seed must give the same texts, correct index and box order.
        const Built again = BuildFromSeed(seed);
        ASSERT_EQ(again.choices, built.choices);
        ASSERT_EQ(again.correct, built.correct);
        ASSERT_EQ(again.order, built.order);
    }
    EXPECT_EQ(kinds.size(), 3u);
    // About one problem in five.
    EXPECT_GT(noneRight, 120);
    EXPECT_LT(noneRight, 280);
}

TEST(PercentEquationModel, TheLessonsOwnCases) {
    struct Case {
        float a, b;
        int16_t kind;
        const char* question;
        std::vector<std::string> choices;
    };
    const Case cases[] = {
        {35, 80, 2, "35 is what percent of 80?", {"43.75", ".4375", "28", "280000"}},
        {35, 80, 1, "What number is 43.75% of 80?", {"35", "3500", ".01828571", "182.8571"}},
        {35, 80, 3, "43.75% of what number is 35?", {"80", ".8", "1531.25", "15.3125"}},
        // The smallest third entries of this range still have the fixed form.
        {10, 16, 1, "What number is 62.5% of 16?", {"10", "1000", ".00256", "25.6"}},
    };
    for (const Case& c : cases) {
        // P is derived as the generator's problems are, a / b · 100 in float: 35 / 80 · 100 =
        // 43.75.
        const PercentEquationProblem p{c.a, c.b, c.a / c.b * 100, c.kind};
        EXPECT_EQ(QuestionText(p), c.question);
        const ChoiceTexts texts = PercentEquationChoices(p);
        // Entries 1 to 4, right answer first, before any replacement.
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.begin() + 5), c.choices) << c.question;
    }
    // A replacement equal to a distractor is drawn again: entry 4 "13" is never shown twice.
    for (int16_t seed = 0; seed < 300; ++seed) {
        // Each seed makes the replacement's random draws repeatable.
        SeedRandom(seed);
        ChoiceTexts texts{"", "50", "13", "7", "21"};
        int16_t correct = 0;
        // correct starts at 0, so after the call it reads 5 only if the replacement took place.
        ReplaceWithNoneOfTheAbove(texts, correct);
        // Whatever is drawn into entry 1, the four entries stay distinct.
        EXPECT_EQ(std::set<std::string>(texts.begin() + 1, texts.begin() + 5).size(), 4u) << seed;
        // correct becomes 5 exactly when entry 1 no longer holds the right answer "50".
        EXPECT_EQ(correct == 5, texts[1] != "50");
    }
}

class PercentEquationRun : public LessonRun {};

TEST_F(PercentEquationRun, ScreensExamplePracticeExplanationAndTest) {
    std::string screens[3];
    PercentEquationProblem example{};
    std::string exampleEnd;
    PracticeSeen<PercentEquationProblem> seen;
    bool noteShown = false;
    testsupport::ScriptedStudent student;
    // Script order: read the concept screens, continue through the example until its message box
    // opens, record the example there, answer No, then practise.
    student.then(ReadConceptScreens(screens, "equation_screen"))
        .then(ContinueUntil([&] {
            // Returning false keeps the student continuing until a box is open.
            if (!platform::openBox().has_value()) return false;
            // gEquation is copied now because the practice that follows writes its own problem
            // into the same global.
            example = gEquation;
            exampleEnd = Flat(frmPR->pnlLesson);
            noteShown = frmPR->picNotes(1).Visible() && frmPR->lblNotes(1).Caption() == " Our Answer ";
            SaveWindow("equation_example");
            return true;
        }))
        .answer(platform::vbNo);
    AnswerWrongRetryRightExplain(student, seen, gEquation, "equation_problem");
    // Up to 40 passes; student.done() then shows that every scripted step was reached.
    RunPasses(UsingThePercentEquationLesson, 40);
    ASSERT_TRUE(student.done());

    EXPECT_TRUE(Has(screens[1], "The PERCENT part is indicated")) << screens[1];
    EXPECT_TRUE(Has(screens[1], "by the % sign or the word \"percent\".")) << screens[1];
    EXPECT_TRUE(Has(screens[1], "You have to find the BASE.")) << screens[1];
    EXPECT_TRUE(Has(screens[2], "Now let's look at some examples!"));
    EXPECT_TRUE(noteShown);
    // The label the example must name follows its kind: 1 AMOUNT, 2 PERCENT, 3 BASE.
    const std::string label = example.kind == 1 ? "AMOUNT" : example.kind == 2 ? "PERCENT" : "BASE";
    EXPECT_TRUE(Has(exampleEnd, "So, we are solving for " + label + ".")) << exampleEnd;
    EXPECT_TRUE(Has(exampleEnd, QuestionText(example))) << exampleEnd;
    // For a percent the answer is written as a decimal, P / 100, so 43.75 is shown as 0.4375 in
    // StrNoBlank's form.
    const std::string answer = example.kind == 1   ? StrNoBlank(example.a)
                               : example.kind == 2 ? StrNoBlank(example.P / 100) + " (as a decimal)"
                                                   : StrNoBlank(example.b);
    EXPECT_TRUE(Has(exampleEnd, label + " = " + answer)) << exampleEnd;
    // The retry must show the same problem in the same box order.
    EXPECT_EQ(seen.retried.a, seen.answered.a);
    EXPECT_EQ(seen.retried.b, seen.answered.b);
    EXPECT_EQ(seen.retried.kind, seen.answered.kind);
    EXPECT_EQ(seen.retriedOrder, seen.answeredOrder);
    EXPECT_TRUE(Has(seen.explainedPanel, QuestionText(seen.answered))) << seen.explainedPanel;
    // One practice attempt is counted and none is correct, since the first answer given was wrong.
    EXPECT_EQ(gPracticeAttempted, 1);
    EXPECT_EQ(gPracticeCorrect, 0);
}

// A problem whose right answer is "None of the above": box E is right, and its explanation
// still works out the true answer, here a percent rewritten from its decimal.
TEST_F(PercentEquationRun, NoneOfTheAboveIsRightAndTheExplanationShowsTheTrueAnswer) {
    // Searches upward for the first seed whose problem asks for a percent and hides the answer
    // behind box E.
    int16_t seed = 0;
    for (;; ++seed) {
        const Built built = BuildFromSeed(seed);
        if (built.correct == 5 && built.problem.kind == 2) break;
    }
    // Practice with gRepeatProblem set and gProblemSeed set to the seed found; judgedRight checks
    // that the problem shown is that hidden-answer case.
    gActivity = kActivityPractice;
    gRepeatProblem = 1;
    gProblemSeed = seed;
    std::string panel;
    bool judgedRight = false;
    testsupport::ScriptedStudent student;
    student
        .then(ClickBox([&] {
            // Box 5 must be the correct one and read "None of the above", and no box from 1 to 4
            // may show the true percent.
            judgedRight = CorrectBox() == 5 && Has(Flat(frmPR->picAnswer[5]), "None of the above");
            for (int k = 1; k <= 4; ++k)
                judgedRight = judgedRight && Flat(frmPR->picAnswer[k]) != StrNoBlank(gEquation.P) + " ";
            return int16_t(5);
        }))
        .then(ChooseMode(3))
        .then(ContinueUntil([&] {
            if (!Showing(frmCorrect)) return false;
            panel = Flat(frmPR->pnlLesson);
            SaveWindow("equation_explained_none");
            return true;
        }))
        .then(ChooseMode(5));
    RunPasses(UsingThePercentEquationLesson, 10);
    ASSERT_TRUE(student.done());
    EXPECT_TRUE(judgedRight);
    const PercentEquationProblem& p = gEquation;
    // Both forms of the answer appear, e.g. for 35 of 80 the decimal .4375 and then the percent
    // 43.75%.
    EXPECT_TRUE(Has(panel, "PERCENT = " + StrNoBlank(p.P / 100) + " (as a decimal)")) << panel;
    EXPECT_TRUE(Has(panel, "PERCENT = " + PercentText(int(p.a), int(p.b)) + "%")) << panel;
    // The explanation asks about a first, then b, whether each is the AMOUNT.
    EXPECT_TRUE(Has(panel, "First, is " + StrNoBlank(p.a) + " the AMOUNT or")) << panel;
    EXPECT_TRUE(Has(panel, "Next, is " + StrNoBlank(p.b) + " the AMOUNT or")) << panel;
}

} // namespace
