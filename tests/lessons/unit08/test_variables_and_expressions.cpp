// Variables and expressions: the generator and its value choices over many seeds, checked by
// evaluating the printed expression with the printed values, and the lesson run by a scripted
// student: the seven concept screens, the worked evaluation, practice and a lesson test.
#include "expr_eval.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/unit08/Variables_and_Expressions.h"

#include "engine/draw/activity.h"
#include "engine/text/glyphs.h"
#include "platform/random.h"
#include "support/cells.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace frametest;
using namespace lessontest;
namespace ve = variables_and_expressions;

namespace {

// The values of the printed value lines ("x =  5", "k = -3").
exprtest::Values ValuesOf(const ve::VarProblem& p) {
    ve::Var = p;
    exprtest::Values values;
    for (int j = 1; j <= 3; ++j) {
        const std::string line = ve::ValueLine(j);
        values[line[0]] = std::stol(line.substr(4));
    }
    return values;
}

long ValueOfText(const std::string& text, const ve::VarProblem& p) {
    bool ok = false;
    const long v = exprtest::Evaluate(text, ValuesOf(p), &ok);
    EXPECT_TRUE(ok) << text;
    return v;
}

struct Drawn {
    ve::VarProblem problem;
    ChoiceTexts choices;
    int16_t correct = 0;
};

Drawn DrawSeed(int16_t seed, bool problem = true) {
    SeedRandom(seed);
    ve::GenerateExpression(problem);
    Drawn d;
    if (problem) ve::MakeValueChoices(d.choices, d.correct);
    d.problem = ve::Var;
    return d;
}

TEST(VariablesAndExpressionsModel, TermsWriteTheirCoefficientsSignsAndLetters) {
    bool bareLetter = false, constantOne = false, negativeFirst = false, twoLetters = false;
    for (int16_t seed = 1; seed <= 1000; ++seed) {
        const ve::VarProblem p = DrawSeed(seed).problem;
        const std::string& t = p.text;
        ASSERT_EQ(t.back(), ' ');
        for (int i = 1; i <= 3; ++i) {
            ASSERT_NE(p.mask[size_t(i)], 7);
            ASSERT_TRUE(p.coef[size_t(i)] != 0 && std::abs(p.coef[size_t(i)]) <= 9);
        }
        // No "1" before a letter; a lone 1 is a constant.
        for (size_t k = 0; k + 1 < t.size(); ++k)
            if (t[k] == '1' && (k == 0 || t[k - 1] == ' ')) {
                ASSERT_EQ(t[k + 1], ' ') << t;
            }
        negativeFirst = negativeFirst || t.rfind("- ", 0) == 0;
        bareLetter = bareLetter || t.find("+ x") != std::string::npos || t.find("- k") != std::string::npos;
        constantOne =
            constantOne || t.find("+ 1 ") != std::string::npos || t.find("- 1 ") != std::string::npos;
        // The higher-numbered variable comes first in a term of two letters.
        for (int i = 1; i <= 3; ++i)
            if (p.mask[size_t(i)] == 3) {
                twoLetters = true;
                const std::string pair{p.letter[2], p.letter[1]};
                ASSERT_NE(t.find(pair), std::string::npos) << t;
            }
    }
    EXPECT_TRUE(bareLetter && constantOne && negativeFirst && twoLetters);
}

TEST(VariablesAndExpressionsModel, ThousandSeedsGiveDistinctValuesWithOneRightBox) {
    int none = 0;
    for (int16_t seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE(seed);
        const Drawn d = DrawSeed(seed);
        const ve::VarProblem& p = d.problem;
        const std::set<char> letters(p.letter.begin() + 1, p.letter.end());
        ASSERT_EQ(letters.size(), 3u);
        const long S = ValueOfText(p.text, p);
        ASSERT_EQ(S, p.Sum()) << p.text;
        ASSERT_GE(std::abs(S), 10);
        std::set<long> shown;
        int right = 0;
        for (int k = 1; k <= 4; ++k) {
            const std::string& c = d.choices[size_t(k)];
            ASSERT_EQ(c.size() >= 3, true);
            ASSERT_TRUE(c.rfind("- ", 0) == 0 || c.rfind("  ", 0) == 0) << c;
            const long v = (c[0] == '-' ? -1 : 1) * std::stol(c.substr(2));
            ASSERT_LE(std::abs(v), 2 * std::abs(S));
            shown.insert(v);
            right += v == S;
            ASSERT_EQ(v == S, k == d.correct);
        }
        ASSERT_EQ(shown.size(), 4u);
        ASSERT_EQ(right, d.correct == 5 ? 0 : 1);
        none += d.correct == 5;
        const Drawn again = DrawSeed(seed);
        ASSERT_EQ(again.problem.text, p.text);
        ASSERT_EQ(again.problem.value, p.value);
        ASSERT_EQ(again.choices, d.choices);
        ASSERT_EQ(again.correct, d.correct);
    }
    EXPECT_GT(none, 120);
    EXPECT_LT(none, 280);
}

TEST(VariablesAndExpressionsModel, AWorkedExampleTakesTheFirstDrawEvenWhenSmall) {
    int small = 0;
    for (int16_t seed = 1; seed <= 300; ++seed) {
        const ve::VarProblem example = DrawSeed(seed, false).problem;
        small += std::abs(example.Sum()) < 10;
        const ve::VarProblem problem = DrawSeed(seed, true).problem;
        if (std::abs(example.Sum()) >= 10) {
            ASSERT_EQ(problem.text, example.text);
        }
    }
    EXPECT_GT(small, 0);
}

// ---- The lesson in the window ------------------------------------------------------------------

using VariablesAndExpressionsRun = LessonRun;

TEST_F(VariablesAndExpressionsRun, SevenConceptScreensEndWithTermsAndTheDefinitionOfAnExpression) {
    std::map<int, std::string> lastRuns;
    std::string termsShown;
    testsupport::ScriptedStudent student;
    student.then([&] {
        if (!AtPause()) return false;
        lastRuns[gScreenNumber] = Runs(frmPR->pnlLesson);
        if (gScreenNumber == 7 && Has(lastRuns[7], "22j") && termsShown.empty()) termsShown = lastRuns[7];
        SaveWindow("ve_screen" + std::to_string(gScreenNumber));
        const bool last = gScreenNumber == 7 && Has(lastRuns[7], "Let's look at some examples.");
        frmPR->cmdNavigate[kNavContinue].click();
        return last;
    });
    RunOnePass(VariablesAndExpressionsLesson);
    EXPECT_EQ(gScreenCount, 7);
    EXPECT_EQ(gActivity, kActivityExamples);
    const std::string times(1, char(glyph::Times));
    EXPECT_TRUE(Has(lastRuns[1], At(3, 1, "Now let's learn about variables, one of"))) << lastRuns[1];
    EXPECT_TRUE(Has(NoBlanks(Words(frmPR->pnlLesson)), "Let'slookatsomeexamples."));
    EXPECT_TRUE(Has(lastRuns[2], "x + y")) << lastRuns[2];
    EXPECT_TRUE(Has(lastRuns[5], "4r")) << lastRuns[5];
    // The five rows of terms stand on rows 10 to 18; the definition of an expression then starts
    // on row 7 under the definition of a term.
    EXPECT_TRUE(Has(termsShown, At(10, 1, "     2x      8    -5z     ab    12c"))) << termsShown;
    EXPECT_TRUE(Has(termsShown, At(18, 1, "    22j     -x    7bc    -18     bk"))) << termsShown;
    EXPECT_TRUE(Has(lastRuns[7], At(7, 1, "An algebraic "))) << lastRuns[7];
    EXPECT_TRUE(Has(lastRuns[7], At(3, 1, "An algebraic "))) << lastRuns[7];
}

TEST_F(VariablesAndExpressionsRun, JumpingToScreenSixShowsScreensSixAndSeven) {
    gScreenNumber = 6;
    gActivity = kActivityConcept;
    std::set<int> screens;
    testsupport::ScriptedStudent student;
    student.then(
        ContinueUntil([] { return gActivity == kActivityExamples; }, [&] { screens.insert(gScreenNumber); }));
    RunOnePass(VariablesAndExpressionsLesson);
    EXPECT_EQ(screens, (std::set<int>{6, 7}));
}

// The first seed whose worked example satisfies want.
int16_t SeedWhere(const std::function<bool(const ve::VarProblem&)>& want) {
    for (int16_t seed = 1; seed < 5000; ++seed)
        if (want(DrawSeed(seed, false).problem)) return seed;
    ADD_FAILURE() << "no such seed";
    return 1;
}

TEST_F(VariablesAndExpressionsRun, WorkedExampleKeepsTheValueAtEveryRewriteAndEndsOnIt) {
    const auto masks = [](const ve::VarProblem& p) { return p.mask[1] * 100 + p.mask[2] * 10 + p.mask[3]; };
    const int16_t seeds[] = {
        SeedWhere([](const ve::VarProblem& p) { return p.coef[1] < 0 && p.Sum() < 0 && p.mask[1] > 0; }),
        SeedWhere([](const ve::VarProblem& p) {
            return p.mask[2] == 0 && (p.mask[3] == 3 || p.mask[3] == 5 || p.mask[3] == 6) &&
                   std::abs(p.coef[3]) > 1;
        }),
        SeedWhere([&](const ve::VarProblem& p) { return masks(p) == 0; }),
        SeedWhere([](const ve::VarProblem& p) {
            return std::abs(p.coef[1]) == 1 && p.mask[1] == 1 && p.Sum() > 0;
        })};
    for (const int16_t seed : seeds) {
        SCOPED_TRACE(seed);
        const ve::VarProblem p = DrawSeed(seed, false).problem;
        std::string log;
        std::vector<std::string> rewrites;
        gActivity = kActivityExamples;
        gRepeatExample = 1;
        gProblemSeed = seed;
        testsupport::ScriptedStudent student;
        int step = 0;
        student
            .then(ContinueLogging(
                [] { return platform::openBox().has_value(); }, log,
                [&] { SaveWindow("ve_example_" + std::to_string(seed) + "_" + std::to_string(++step)); }))
            .answer(platform::vbNo);
        RunOnePass(VariablesAndExpressionsLesson);
        SaveWindow("ve_example_" + std::to_string(seed));
        for (const auto& run : frmPR->pnlLesson.transcript())
            if (run.y == testsupport::cellTop(7)) rewrites.push_back(run.text);
        // Each rewrite of row 7 (a term replaced by its value, or two values by their sum) has
        // the value of the expression; the last one is the value alone.
        int constants = 0;
        for (int i = 1; i <= 3; ++i)
            constants += p.mask[size_t(i)] == 0;
        ASSERT_EQ(rewrites.size(), size_t(3 - constants + 2)) << log;
        for (const std::string& r : rewrites)
            EXPECT_EQ(ValueOfText(r, p), p.Sum()) << r;
        EXPECT_EQ(ValueOfText(rewrites.back(), p), p.Sum());
        EXPECT_EQ(rewrites.back().find_first_of("+abcdekmnxz"), std::string::npos) << rewrites.back();
        size_t constantMessages = 0;
        for (size_t at = log.find("This term is a constant"); at != std::string::npos;
             at = log.find("This term is a constant", at + 1))
            ++constantMessages;
        EXPECT_EQ(constantMessages, size_t(constants)) << log;
        EXPECT_TRUE(frmPR->picNotes(1).Visible());
        EXPECT_EQ(gActivity, kActivityPractice);
    }
}

// The expression centred on row 6 and the three value lines on rows 8 to 10.
TEST_F(VariablesAndExpressionsRun, TheProblemShowsTheExpressionAndTheValuesOfItsVariables) {
    gActivity = kActivityPractice;
    std::string asked, runs;
    testsupport::ScriptedStudent student;
    student
        .then(ClickBox([&] {
            asked = ve::Var.text;
            runs = Runs(frmPR->pnlLesson);
            SaveWindow("ve_problem");
            return CorrectBox();
        }))
        .then(ChooseMode(5));
    RunOnePass(VariablesAndExpressionsLesson);
    EXPECT_TRUE(Has(runs, At(3.8, 1, "Find the value of this expression:"))) << runs;
    EXPECT_TRUE(Has(runs, At(6, int(22 - asked.size() / 2.0), asked))) << runs;
    for (int j = 1; j <= 3; ++j)
        EXPECT_TRUE(Has(runs, At(7 + j, 3, ve::ValueLine(j)))) << runs;
    EXPECT_EQ(Words(frmPR->picAnswer[5]), "Noneoftheabove");
}

} // namespace

// A negative value substituted after a multiplication dot stands clear of it: once the values
// are in, each dot of the factors' row that has ink in the cell after it stands at least 12 clear
// pixels before that ink, as far as a dot stands from a factor before it.
TEST_F(VariablesAndExpressionsRun, ASubstitutedNegativeStandsClearOfTheDotBeforeIt) {
    // A term of a number and a letter, or of two letters, whose last factor (its first variable)
    // is negative.
    const int16_t seed = SeedWhere([](const ve::VarProblem& p) {
        for (int i = 1; i <= 3; ++i) {
            const int m = p.mask[size_t(i)];
            const bool twoLetters = m == 3 || m == 5 || m == 6;
            const int last = m & 1 ? 1 : m & 2 ? 2 : 3;
            if (m != 0 && (std::abs(p.coef[size_t(i)]) > 1 || twoLetters) && p.value[size_t(last)] < 0)
                return true;
        }
        return false;
    });
    gActivity = kActivityExamples;
    gRepeatExample = 1;
    gProblemSeed = seed;
    std::string log;
    int dotsBeforeInk = 0;
    const auto checkDots = [&] {
        if (!Has(Flat(frmPR->picWiperBox), "Multiply to determine")) return;
        const QImage shown = frmPR->pnlLesson.image();
        frametest::SavePanel("ve_dot_before_values_" + std::to_string(dotsBeforeInk));
        for (const auto& run : frmPR->pnlLesson.transcript()) {
            // The dot glyph is a middle dot drawn two pixels below its cell's top.
            if (run.y != testsupport::cellTop(9) + 2 || run.text != "\xB7") continue;
            const double col = (run.x - 16 + 8) / 16 + 1;
            if (testsupport::InkLeft(shown, testsupport::CellBand(9, col + 1), kPanelBlue) < 0) continue;
            EXPECT_GE(GapOnLine(shown, 9, col, 1, col + 1), 12) << "column " << col;
            ++dotsBeforeInk;
        }
    };
    testsupport::ScriptedStudent student;
    student.then(ContinueLogging([] { return platform::openBox().has_value(); }, log, checkDots))
        .answer(platform::vbNo);
    RunOnePass(VariablesAndExpressionsLesson);
    EXPECT_GT(dotsBeforeInk, 0) << log;
}
