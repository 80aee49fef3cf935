// Percent Problems Using Proportions: the generator and its choices over many seeds against
// whole-number arithmetic, the lesson's own cases, and a student who reads the screens,
// watches the examples of each kind, practises and takes the lesson test.
#include "lessons/unit10/Percent_Problems_Using_Proportions.h"
#include "lessons/unit10/percent_lessons.h"

#include "engine/math/percent.h"
#include "engine/text/glyphs.h"

#include <gtest/gtest.h>
#include <set>

using namespace unit10test;
using namespace percent_proportions;
using percent::PercentChoices;
using percent::PercentQuestion;

namespace {

// Builds one pass the way the lesson does. NewProportionProblem fills gProportion, PercentChoices
// turns it into four texts with the right one first, and the lambda calls HideRightAnswer with
// true as its third argument.
Built<ProportionProblem> BuildFromSeed(int16_t seed) {
    return BuildPassFromSeed(
        seed, NewProportionProblem, gProportion, PercentChoices,
        [](ChoiceTexts& choices, int16_t& correct) { percent::HideRightAnswer(choices, correct, true); });
}

// Sweeps 1000 seeds for three things: the problem's bounds, four distinct texts with exactly one
// right box, and an identical rebuild from the same seed.
TEST(ProportionsModel, AThousandSeedsGiveDistinctBoxesOneRightAnswerAndTheSameReplay) {
    int hidden = 0;
    std::set<int> kinds;
    bool twoDecimals = false;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        const Built built = BuildFromSeed(seed);
        const ProportionProblem& pr = built.problem;
        const int a = int(pr.a), b = int(pr.b);
        ASSERT_GE(a, 10);
        ASSERT_LT(a, b);
        ASSERT_LE(b, 99);
        // The percent must be whole in hundredths. For a = 11 and b = 16, 110000 / 16 = 6875 with
        // no remainder, so the percent is 68.75.
        ASSERT_EQ(10000 * a % b, 0);
        ASSERT_EQ(StrNoBlank(pr.p), PercentText(a, b));
        // This is set once some seed gives a nonzero hundredths digit, such as the 5 in 6875, so
        // at least one percent has two decimals.
        twoDecimals = twoDecimals || 10000 * a / b % 10 != 0;
        kinds.insert(pr.k);

        const ChoiceTexts fresh = PercentChoices(pr);
        // Index 0 is unused because kinds count from 1. Kind 1 asks for the amount a, kind 2 for
        // the percent, and kind 3 for the base b.
        const std::string right[4] = {"", std::to_string(a), PercentText(a, b), std::to_string(b)};
        ASSERT_EQ(fresh[1], right[pr.k]);
        std::set<std::string> shown{"None of the above"};
        for (int k = 1; k <= 4; ++k) {
            ASSERT_EQ(built.choices[size_t(k)].find('E'), std::string::npos);
            shown.insert(built.choices[size_t(k)]);
        }
        // "None of the above" is already in the set, so a size of 5 means the four box texts
        // differ from each other and from it.
        ASSERT_EQ(shown.size(), 5u);
        hidden += built.correct == 5;
        // Hiding is recognised by its effect. The first text no longer matches the freshly built
        // right answer, and the correct index becomes 5, the "None of the above" box.
        ASSERT_EQ(built.correct == 5, built.choices[1] != fresh[1]);
        int rightBoxes = 0;
        // RandomPermutation(4, 4, …) only shuffles boxes 1 to 4, so box 5 keeps index 5. Exactly
        // one of the five boxes must hold the correct index, whether that is 1 or 5.
        for (int k = 1; k <= 5; ++k)
            rightBoxes += built.order[size_t(k)] == built.correct;
        ASSERT_EQ(rightBoxes, 1);

        // A retry, explanation or review rebuilds from the saved seed, so the rebuilt texts and
        // box order must match exactly.
        const Built again = BuildFromSeed(seed);
        ASSERT_EQ(again.choices, built.choices);
        ASSERT_EQ(again.order, built.order);
    }
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_TRUE(twoDecimals);
    // Out of 1000 seeds, the right answer should be hidden roughly 12% to 28% of the time, neither
    // never nor almost always.
    EXPECT_GT(hidden, 120);
    EXPECT_LT(hidden, 280);
}

TEST(ProportionsModel, TheLessonsOwnCases) {
    const std::string dot(1, char(glyph::Dot));
    struct Case {
        float a, b, p;
        int16_t k;
        const char* question;
        std::vector<std::string> choices;
        std::string cross;
    };
    // The first choice is the right answer. For 62.5% of 16 it is 62.5 · 16 / 100 = 10, while the
    // wrong ones are 62.5 · 16 = 1000, 16 / (62.5 · 100) = .00256 and 16 · 100 / 62.5 = 25.6.
    const Case cases[] = {
        {10,
         16,
         62.5f,
         1,
         "What number is 62.5% of 16?",
         {"10", "1000", ".00256", "25.6"},
         "AMOUNT # 100 = 16 # 62.5"},
        {11,
         16,
         68.75f,
         2,
         "11 is what percent of 16?",
         {"68.75", ".6875", "1.76", "17600"},
         "11 # 100 = 16 # PERCENT"},
        {11,
         16,
         68.75f,
         3,
         "68.75% of what number is 11?",
         {"16", ".16", "756.25", "7.5625"},
         "11 # 100 = BASE # 68.75"},
        {17,
         20,
         85,
         1,
         "What number is 85% of 20?",
         {"17", "1700", ".002352941", "23.52941"},
         "AMOUNT # 100 = 20 # 85"},
    };
    for (const Case& c : cases) {
        const ProportionProblem pr{c.a, c.b, c.p, c.k};
        EXPECT_EQ(PercentQuestion(pr), c.question);
        const ChoiceTexts texts = PercentChoices(pr);
        // Slot 0 of ChoiceTexts is skipped, so only boxes 1 to 4 are compared.
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.begin() + 5), c.choices) << c.question;
        std::string cross = c.cross;
        // The expected equations write '#' where the lesson draws its dot glyph, so it is swapped
        // in before comparing.
        std::replace(cross.begin(), cross.end(), '#', char(glyph::Dot));
        EXPECT_EQ(CrossMultiplied(pr), cross);
    }
}

class ProportionsRun : public LessonRun {};

TEST_F(ProportionsRun, ScreensExamplePracticeExplanationAndTest) {
    std::string screens[3];
    PracticeSeen<ProportionProblem> seen;
    testsupport::ScriptedStudent student;
    // After the screens, the student keeps going until the first message box and answers No there;
    // the practice steps take over from that point.
    student.then(ReadConceptScreens(screens, "proportion_screen"))
        .then(ContinueUntil([] { return platform::openBox().has_value(); }))
        .answer(platform::vbNo);
    AnswerWrongRetryRightExplain(student, seen, gProportion, "proportion_problem");
    // The run allows up to 40 passes, and student.done() confirms that every scripted step was
    // reached within them.
    RunPasses(PercentProblemsUsingProportionsLesson, 40);
    ASSERT_TRUE(student.done());

    EXPECT_TRUE(Has(screens[1], "the following proportion:")) << screens[1];
    EXPECT_TRUE(Has(screens[1], "Amount Percent")) << screens[1];
    EXPECT_TRUE(Has(screens[2], "Now let's look at some examples!"));
    // The retry must pose the same numbers, kind and box order as the wrong first answer.
    EXPECT_EQ(seen.retried.a, seen.answered.a);
    EXPECT_EQ(seen.retried.b, seen.answered.b);
    EXPECT_EQ(seen.retried.k, seen.answered.k);
    EXPECT_EQ(seen.retriedOrder, seen.answeredOrder);
    EXPECT_TRUE(Has(seen.explainedPanel, PercentQuestion(seen.answered))) << seen.explainedPanel;
    // The transcript writes the multiplication dot as the middle dot.
    std::string cross = CrossMultiplied(seen.answered);
    std::replace(cross.begin(), cross.end(), char(glyph::Dot), '\xB7');
    EXPECT_TRUE(Has(seen.explainedPanel, cross)) << seen.explainedPanel;
    // Only the first, wrong answer is counted. The retry that comes after choosing mode 1 does not
    // raise either count.
    EXPECT_EQ(gPracticeAttempted, 1);
    EXPECT_EQ(gPracticeCorrect, 0);
}

// The example of each kind: which questions it asks in which order, that every kind reaches
// "So, we are solving for" at row 23, and the answer line with its note.
TEST_F(ProportionsRun, TheExampleOfEachKindAsksItsQuestionsAndEndsOnRow23) {
    // For each kind, the search uses the first seed whose problem has that kind, then replays that
    // seed as a single example.
    for (int16_t kind = 1; kind <= 3; ++kind) {
        int16_t seed = 0;
        for (;; ++seed) {
            SeedRandom(seed);
            NewProportionProblem();
            if (gProportion.k == kind) break;
        }
        ResetWorld();
        gActivity = kActivityExamples;
        gRepeatExample = 1;
        gProblemSeed = seed;
        std::string solvingRow, answerRow, beforeWipe;
        bool noteShown = false;
        testsupport::ScriptedStudent student;
        student
            .then(ContinueUntil([&] {
                // The panel is captured the first time row 23 shows the solving line. The
                // beforeWipe.empty() guard keeps that first capture, taken before the example
                // clears the panel.
                if (PanelRow(23).find("So, we are solving for") != std::string::npos && beforeWipe.empty()) {
                    solvingRow = PanelRow(23);
                    beforeWipe = Flat(frmPR->pnlLesson);
                }
                // The answer row and the note's visibility are read only once the message box is
                // open, when the example has finished.
                if (!platform::openBox().has_value()) return false;
                answerRow = PanelRow(22);
                noteShown = frmPR->picNotes(1).Visible();
                SaveWindow("proportion_example_" + std::to_string(kind));
                return true;
            }))
            .answer(platform::vbNo);
        RunOnePass(PercentProblemsUsingProportionsLesson);
        ASSERT_TRUE(student.done());
        const ProportionProblem& pr = gProportion;
        const std::string a = StrNoBlank(pr.a), b = StrNoBlank(pr.b), p = StrNoBlank(pr.p);
        const char* name[4] = {"", "AMOUNT", "PERCENT", "BASE"};
        SCOPED_TRACE(kind);
        const std::string solving = "So, we are solving for " + std::string(name[kind]) + ".";
        EXPECT_EQ(solvingRow.substr(0, solving.size()), solving);
        EXPECT_TRUE(noteShown);
        if (kind == 1) {
            EXPECT_TRUE(Has(beforeWipe, "First, is " + b + " the AMOUNT or the BASE?")) << beforeWipe;
            EXPECT_TRUE(Has(beforeWipe, "Next, we know that the percent is " + p + "%.")) << beforeWipe;
            // substr's second argument is a length, and 9 + a.size() is exactly the length of
            // "AMOUNT = " plus a, starting at column 9.
            EXPECT_EQ(answerRow.substr(9, 9 + a.size()), "AMOUNT = " + a);
        } else if (kind == 2) {
            EXPECT_TRUE(Has(beforeWipe, "First, is " + a + " the AMOUNT or the BASE?")) << beforeWipe;
            EXPECT_TRUE(Has(beforeWipe, "Next, is " + b + " the AMOUNT or the BASE?")) << beforeWipe;
            // The percent ends in column 17, "= PERCENT" starts in column 19.
            EXPECT_EQ(answerRow.substr(17 - p.size(), p.size() + 10), p + " = PERCENT");
        } else {
            EXPECT_TRUE(Has(beforeWipe, "First, is " + a + " the AMOUNT or the BASE?")) << beforeWipe;
            EXPECT_TRUE(Has(beforeWipe, "Next, we know that the percent is " + p + "%.")) << beforeWipe;
            // As for kind 2, the base is right-aligned to end in column 17, with " = BASE"
            // following it.
            EXPECT_EQ(answerRow.substr(17 - b.size(), b.size() + 7), b + " = BASE");
        }
        CloseWorld();
    }
}

} // namespace
