// Solving Equations: every drawn equation checked by substituting its solution (and the values
// beside it) over a thousand seeds, the side texts for a table of cases, the choices, and the
// lesson run by a scripted student through its screens, both kinds of worked solution, and what
// its practice and explanation show. The shared scenarios run from the lesson scenario table.
#include "lessons/unit09/Solving_Equations.h"

#include "engine/draw/activity.h"
#include "engine/draw/header.h"
#include "engine/text/glyphs.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/scripted_passes.h"
#include "platform/random.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace frametest;
using namespace lessontest;
namespace se = solving_equations;

namespace {

// The table fixes how k·x + n is written: a coefficient of 1 drops its digit, -1 keeps only the
// sign, a zero coefficient leaves the constant alone, and a zero constant is dropped. coefLen and
// restLen measure the two parts; for "-x + 4" they are 2 ("-x") and 3 ("+ 4").
TEST(SolvingEquationsModel, SideTextsForATableOfCases) {
    struct Case {
        int32_t k, n;
        const char* text;
        int coefLen, restLen;
    };
    static constexpr Case kCases[] = {
        {1, 5, "x + 5", 1, 3}, {1, -5, "x - 5", 1, 3}, {-3, 0, "-3x", 3, 0},    {0, 7, "7", 0, 0},
        {0, -12, "-12", 0, 2}, {1, 0, "x", 1, 0},      {-1, 4, "-x + 4", 2, 3}, {0, 0, "0", 0, 0},
    };
    // BuildSideText reads the shared VarLetter, so the letter is set before any case is built.
    se::VarLetter = 'x';
    for (const Case& c : kCases) {
        const se::SideText s = se::BuildSideText(c.k, c.n);
        EXPECT_EQ(s.text, c.text);
        EXPECT_EQ(s.coefLen, c.coefLen) << c.text;
        EXPECT_EQ(s.restLen, c.restLen) << c.text;
    }
}

// Each seed draws an equation and its five choices. The test checks the bounds for the equation's
// kind, solves it by trying every value, and replays the same seed to compare the results.
TEST(SolvingEquationsModel, AThousandSeedsGiveWholeSolutionsAndOneRightBox) {
    std::map<std::string, int> reached;
    for (int16_t seed = 1; seed <= 1000; ++seed) {
        SeedRandom(seed);
        se::GenerateEquation();
        ChoiceTexts choices{};
        int16_t correct = 0;
        ChoiceOrder order{};
        se::BuildChoices(choices, correct, order);
        const long a = se::EqA, b = se::EqB, d = se::EqD;
        ASSERT_NE(std::string("mnrtxy").find(se::VarLetter), std::string::npos);
        // Kind 1 is x + b = d with b nonzero in -15..15. Kind 2 is a·x = d with |a| from 2 to 9
        // and no constant.
        if (se::EqKind == 1) {
            ASSERT_EQ(a, 1);
            ASSERT_TRUE(b >= -15 && b <= 15 && b != 0) << b;
        } else {
            ASSERT_TRUE(a >= -9 && a <= 9 && std::abs(a) > 1) << a;
            ASSERT_EQ(b, 0);
        }
        ASSERT_TRUE(d >= -15 && d <= 15 && d != 0) << d;
        // In kind 1 this rules out b = d, which would make the solution 0, and b = -d.
        ASSERT_NE(std::abs(b), std::abs(d));
        // The one solution, found by trying every candidate.
        long solution = 0;
        int solutions = 0;
        // The widest solution is 30 (kind 1, d - b = 15 - (-15)), so -40..40 covers every case.
        // Finding exactly one value also proves that a divides d in kind 2.
        for (long v = -40; v <= 40; ++v)
            if (a * v + b == d) {
                solution = v;
                ++solutions;
            }
        ASSERT_EQ(solutions, 1) << "seed " << seed;
        ASSERT_NE(solution, 0);
        // Distinct texts, the right one where the correct index says.
        ASSERT_EQ(std::set<std::string>(choices.begin() + 1, choices.end()).size(), 5u);
        for (size_t i = 1; i <= 5; ++i) {
            const long v = std::stol(choices[i]);
            ASSERT_TRUE(v >= -38 && v <= 38);
            // The solution's value stands in box 5 when correct is 5, and in box 1 otherwise.
            // Every other box holds a different number.
            ASSERT_EQ(v == solution, i == size_t(correct == 5 ? 5 : 1)) << "seed " << seed;
        }
        ASSERT_TRUE(correct == 1 || correct == 5);
        // Box 5 keeps its place, while boxes 1 to 4 are only permuted.
        ASSERT_EQ(order[5], 5);
        ASSERT_EQ(std::set<int16_t>(order.begin() + 1, order.begin() + 5), (std::set<int16_t>{1, 2, 3, 4}));
        // Identical replay.
        SeedRandom(seed);
        se::GenerateEquation();
        ChoiceTexts again{};
        int16_t correctAgain = 0;
        ChoiceOrder orderAgain{};
        se::BuildChoices(again, correctAgain, orderAgain);
        ASSERT_EQ(again, choices);
        ASSERT_EQ(orderAgain, order);
        ++reached[correct == 5 ? "none of the above" : "shown"];
        ++reached[se::EqKind == 1 ? "kind 1" : "kind 2"];
        if (a < 0) ++reached["negative coefficient"];
    }
    // Each branch must be reached at least once over the thousand seeds. "None of the above" must
    // stay under 300 of them, below 30%.
    for (const char* what : {"none of the above", "shown", "kind 1", "kind 2", "negative coefficient"})
        EXPECT_GT(reached[what], 0) << what;
    EXPECT_LT(reached["none of the above"], 300);
}

using SolvingEquationsRun = LessonRunWithoutRules;

TEST_F(SolvingEquationsRun, ConceptScreensRunInOrderIntoTheExamples) {
    std::string otherWords;
    const ConceptScreensSeen seen =
        RunConceptScreens(SolvingEquationsLesson, 3, 15, [&](int screen, int pause) {
            if (screen == 3 && pause == 7) otherWords = Words(frmPR->pnlLesson);
            if (screen == 3 && pause == 11) SaveWindow("solving_screen3_inverse");
            if (screen == 3 && pause == 15) SaveWindow("solving_screen3_summary");
            // At pause 2 of screen 2, rows 12 and 13 both carry "=" at index 18 (column 19), so
            // the two lines are aligned.
            if (screen == 2 && pause == 2) {
                for (double row : {12, 13})
                    EXPECT_EQ(PanelRow(row)[18], '=') << PanelRow(row);
            }
        });
    EXPECT_TRUE(seen.finished);
    // Pauses seen on each screen: five, five and fifteen.
    const std::map<int, int> expected = {{1, 5}, {2, 5}, {3, 15}};
    EXPECT_EQ(seen.pauses, expected);
    EXPECT_EQ(gActivity, kActivityExamples);
    // Words drops the blanks, so phrases are matched without spaces.
    EXPECT_TRUE(Has(seen.words.at(1), "3x+4=7"));
    EXPECT_TRUE(Has(seen.words.at(2), "TheequationaboveisNOTsolved"));
    EXPECT_TRUE(Has(seen.words.at(3), "MultiplicativeInverseProperty"));
    // Multiplying both sides by zero would not keep the solutions: the value is nonzero.
    EXPECT_TRUE(Has(otherWords, "multiplybothsidesbythesamenonzerovalue")) << otherWords;
    EXPECT_TRUE(Has(seen.words.at(3), "equationbythesamenonzerovalue.Thisvalue")) << seen.words.at(3);
}

// The first seed whose equation is of the given kind and coefficient.
int16_t SeedOf(int16_t kind, int32_t a, int32_t b) {
    // A b of 0 matches any constant, which is how kind 2 is found, since its b is always 0. The
    // function returns 0 if no seed below 20000 fits.
    for (int16_t seed = 1; seed < 20000; ++seed) {
        SeedRandom(seed);
        se::GenerateEquation();
        if (se::EqKind == kind && se::EqA == a && (b == 0 || se::EqB == b)) return seed;
    }
    return 0;
}

// The callback overwrites finalRow and shown at every pause, so they hold the last pause's state,
// while messages keeps every pause.
struct Worked {
    std::string finalRow;
    std::vector<std::string> messages;
    QImage shown;
};

Worked RunExample(int16_t seed, const std::string& grab) {
    Worked w;
    RunWorkedExample(SolvingEquationsLesson, seed, [&] {
        w.messages.push_back(Message());
        w.shown = frmPR->pnlLesson.image().copy();
        w.finalRow = PanelRow(6);
    });
    SaveWindow(grab);
    return w;
}

TEST_F(SolvingEquationsRun, WorkedSolutionsEndOnTheSolvedLine) {
    struct Case {
        int16_t kind;
        int32_t a, b;
        bool constantStep;
    };
    // The constant step is checked with b = 5 and b = -5, and the inverse step with a = -3.
    for (const Case& c : {Case{1, 1, 5, true}, Case{1, 1, -5, true}, Case{2, -3, 0, false}}) {
        const int16_t seed = SeedOf(c.kind, c.a, c.b);
        ASSERT_NE(seed, 0);
        // SeedOf leaves the found seed's equation in the globals, so the solution is read from
        // them. For a = -3 and d = 9 it is (9 - 0) / -3 = -3.
        const long solution = (se::EqD - se::EqB) / se::EqA;
        const char letter = se::VarLetter;
        const Worked w = RunExample(seed, "solving_example_kind" + std::to_string(c.kind));
        std::string all;
        for (const std::string& m : w.messages)
            all += m + "\n";
        EXPECT_EQ(Has(all, "addition law of equality"), c.constantStep) << all;
        EXPECT_EQ(Has(all, "multiplicative inverse"), !c.constantStep) << all;
        if (c.a == -3) {
            EXPECT_TRUE(Has(all, "equal to -1/3.")) << all;
        }
        // The opposite of the constant is added: b = -5 gives "add 5" and b = 5 gives "add -5".
        if (c.b == -5) {
            EXPECT_TRUE(Has(all, "let's add 5 to both sides")) << all;
        }
        if (c.b == 5) {
            EXPECT_TRUE(Has(all, "let's add -5 to both sides")) << all;
        }
        // The solved line on row 6: the letter in column 17, "=" in 19, the solution from 21.
        const std::string value = std::to_string(solution);
        // This compares the letter, " = " and the value starting at index 16. For x and -3 it is
        // "x = -3", six characters.
        EXPECT_EQ(w.finalRow.substr(16, 4 + value.size()), std::string(1, letter) + " = " + value)
            << w.finalRow;
        EXPECT_TRUE(Has(w.finalRow, "SOLUTION")) << w.finalRow;
        // Every line keeps its "=" in column 19.
        for (double row : {2, 4})
            EXPECT_TRUE(SameCell(w.shown, row, 6, 19)) << "row " << row;
        EXPECT_EQ(gActivity, kActivityPractice);
    }
}

TEST_F(SolvingEquationsRun, PracticeRetryAndExplanationKeepTheProblem) {
    ChoiceTexts seen{};
    int32_t d = 0;
    std::vector<std::string> messages;
    RunPracticeRetryExplanation(SolvingEquationsLesson,
                                {.atProblem =
                                     [&] {
                                         seen = Choices;
                                         d = se::EqD;
                                         SaveWindow("solving_problem");
                                         // Row 7 shows the right side "= d", with its "=" at index
                                         // 18 like the worked lines.
                                         EXPECT_TRUE(Has(PanelRow(7), "= " + std::to_string(se::EqD)));
                                         EXPECT_EQ(PanelRow(7)[18], '=');
                                     },
                                 .retryBox =
                                     [&] {
                                         EXPECT_EQ(Choices, seen);
                                         // The retry answers with the right box and expects the
                                         // same choices as the first try.
                                         return CorrectBox();
                                     },
                                 .atExplanationPause = [&] { messages.push_back(Message()); }});
    // An unchanged d shows that the retry and explanation drew no new equation.
    EXPECT_EQ(se::EqD, d);
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(Has(messages.back(), "We are done now"));
}

} // namespace
