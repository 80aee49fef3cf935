// Simplifying expressions: the generator and its choices over many seeds, checked by evaluating
// the printed texts, and the lesson run by a scripted student: concept screens, the worked
// simplification on the panel, practice with a retry and an explanation, and a lesson test.
#include "expr_eval.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/unit08/Simplifying_Expressions.h"
#include "row_shows.h"

#include "engine/draw/activity.h"
#include "platform/random.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace frametest;
using namespace lessontest;
namespace se = simplifying_expressions;

namespace {

// The problem and its choice texts of a seed, drawn as the problem pass draws them.
struct Drawn {
    se::SimpProblem problem;
    ChoiceTexts choices;
    int16_t correct = 0;
};

// Reseeding first makes each draw repeat for a seed, which the replay check below relies on. The
// problem is copied out of se::Simp before the choices are built, and Drawn keeps both together.
Drawn DrawSeed(int16_t seed) {
    SeedRandom(seed);
    Drawn d;
    se::MakeSimpProblem();
    d.problem = se::Simp;
    se::BuildSimpChoices(d.choices, d.correct);
    return d;
}

// Whether two texts in the letter agree at several values of it.
bool SameValues(const std::string& a, const std::string& b, char letter) {
    // The values take in negatives, zero and one. Two texts that are linear in one letter and
    // agree at two distinct values agree everywhere, so six values are more than enough.
    for (long v : {-7L, -2L, 0L, 1L, 3L, 10L}) {
        bool okA = false, okB = false;
        const long x = exprtest::Evaluate(a, {{letter, v}}, &okA),
                   y = exprtest::Evaluate(b, {{letter, v}}, &okB);
        // A text that fails to evaluate counts as a mismatch, so an unreadable choice can never
        // pass as the right one.
        if (!okA || !okB || x != y) return false;
    }
    return true;
}

TEST(SimplifyingExpressionsModel, SimplifiedTextsWriteCoefficientsAndSigns) {
    struct Case {
        int coef, constant;
        const char* text;
    };
    // These cases cover coefficients of 1 and -1, which drop their digit; a coefficient of 0,
    // which leaves the constant alone; a constant of 0, which is dropped; both zero, which prints
    // "0"; and a negative constant, which is written with " - ".
    const Case cases[] = {
        {9, 4, "9x + 4"},    {1, 4, "x + 4"},        {-1, 10, "-x + 10"}, {-9, 10, "-9x + 10"},
        {12, -3, "12x - 3"}, {-9, 0, "-9x"},         {0, 4, "4"},         {0, -4, "-4"},
        {0, 0, "0"},         {-18, -18, "-18x - 18"}};
    for (const Case& c : cases)
        EXPECT_EQ(se::BuildSimplified(c.coef, c.constant, 'x'), c.text) << c.coef << " " << c.constant;
}

TEST(SimplifyingExpressionsModel, ExpressionTextAndOffsetsOfAKnownProblem) {
    // Find a drawn problem 5x - 3 + 4x + 7 shape by its parts: the text follows c1, c3, c2, c4.
    for (int16_t seed = 1; seed <= 200; ++seed) {
        const Drawn d = DrawSeed(seed);
        const se::SimpProblem& p = d.problem;
        const auto op = [](int v) { return v < 0 ? std::string(" - ") : std::string(" + "); };
        // The first term keeps its own sign through to_string, while each later term gets a spaced
        // operator and its absolute value. For example, c1=5, c3=-3, c2=4, c4=7 gives "5x - 3 + 4x
        // + 7".
        const std::string want = std::to_string(p.c1) + p.letter + op(p.c3) + std::to_string(std::abs(p.c3)) +
                                 op(p.c2) + std::to_string(std::abs(p.c2)) + p.letter + op(p.c4) +
                                 std::to_string(std::abs(p.c4));
        ASSERT_EQ(p.expr, want);
        // Offset 0 is the start of the first term, and offsets 1 to 3 must land on the operator
        // before each later term. The worked example below uses them to place columns.
        ASSERT_EQ(p.offset[0], 0);
        for (int k = 1; k <= 3; ++k)
            ASSERT_TRUE(p.expr[size_t(p.offset[size_t(k)])] == '+' ||
                        p.expr[size_t(p.offset[size_t(k)])] == '-')
                << p.expr << " " << k;
    }
}

TEST(SimplifyingExpressionsModel, ThousandSeedsGiveSoundProblemsAndDistinctChoicesWithOneRightBox) {
    std::set<char> letters;
    int noneRight = 0, bareLetter = 0, constantAlone = 0;
    for (int16_t seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE(seed);
        const Drawn d = DrawSeed(seed);
        const se::SimpProblem& p = d.problem;
        for (int c : {p.c1, p.c2, p.c3}) {
            ASSERT_GE(std::abs(c), 2);
            ASSERT_LE(std::abs(c), 9);
        }
        ASSERT_GE(std::abs(p.c4), 1);
        ASSERT_LE(std::abs(p.c4), 9);
        // A combined coefficient of at least 2 in size means the answer always keeps a digit
        // before its letter. A nonzero combined constant means the answer always has a constant.
        ASSERT_GE(std::abs(p.c1 + p.c2), 2);
        ASSERT_NE(p.c3 + p.c4, 0);
        ASSERT_NE(std::string("defxrzmn").find(p.letter), std::string::npos);
        letters.insert(p.letter);

        // The right simplification is the expression's own value at every value of the letter.
        const std::string right = se::BuildSimplified(p.c1 + p.c2, p.c3 + p.c4, p.letter);
        ASSERT_TRUE(SameValues(p.expr, right, p.letter)) << p.expr << " = " << right;

        // Boxes A to D: four different texts, the right one among them exactly when it is the
        // answer; otherwise E "None of the above" is right.
        std::set<std::string> shown;
        int rightShown = 0;
        for (int k = 1; k <= 4; ++k) {
            const std::string& t = d.choices[size_t(k)];
            shown.insert(t);
            // The boxes hold distinct texts, yet two of them could still be equal in value.
            // Counting by value therefore catches a disguised second right answer.
            rightShown += SameValues(t, p.expr, p.letter);
            // This counts choices whose letter stands first with no digit, as x or -x, to show
            // that coefficients of 1 and -1 do get drawn among the wrong choices.
            bareLetter += t.find(p.letter) != std::string::npos &&
                          (t[0] == p.letter || t.rfind(std::string("-") + p.letter, 0) == 0);
            constantAlone += t.find(p.letter) == std::string::npos;
            ASSERT_EQ(t.find(std::string(" ") + p.letter), std::string::npos)
                << t; // no letter without its number
        }
        ASSERT_EQ(shown.size(), 4u);
        // Box 5 is E, "None of the above". In every other case the right text must sit in box A,
        // because the correct box is then always 1.
        if (d.correct == 5) {
            ++noneRight;
            ASSERT_EQ(rightShown, 0);
        } else {
            ASSERT_EQ(d.correct, 1);
            ASSERT_EQ(d.choices[1], right);
            ASSERT_EQ(rightShown, 1);
        }

        // The same seed draws the same problem and the same choices again.
        const Drawn again = DrawSeed(seed);
        ASSERT_EQ(again.problem.expr, p.expr);
        ASSERT_EQ(again.choices, d.choices);
        ASSERT_EQ(again.correct, d.correct);
    }
    EXPECT_EQ(letters.size(), 8u);
    // Between 12% and 28% of the thousand seeds must leave E as the answer.
    EXPECT_GT(noneRight, 120);
    EXPECT_LT(noneRight, 280);
    EXPECT_GT(bareLetter, 0);
    EXPECT_GT(constantAlone, 0);
}

// ---- The lesson in the window ------------------------------------------------------------------

using SimplifyingExpressionsRun = LessonRun;

TEST_F(SimplifyingExpressionsRun, ConceptScreensShowBothExpressionsTheNotesAndTheRulesPicture) {
    std::map<int, std::string> lastRuns;
    bool notesShown = false, rulesShown = false;
    testsupport::ScriptedStudent student;
    // At each pause this records the panel runs per screen and presses Continue. It ends the
    // script once screen 2 shows "examples".
    student.then([&] {
        if (!AtPause()) return false;
        lastRuns[gScreenNumber] = Runs(frmPR->pnlLesson);
        if (gScreenNumber == 1) notesShown = frmPR->picNotes(1).Visible() && frmPR->picNotes(2).Visible();
        if (gScreenNumber == 2) rulesShown = frmPR->picGalleryImage(1).Visible();
        SaveWindow("simp_screen" + std::to_string(gScreenNumber));
        // This is decided before the click, because Continue moves the lesson on.
        const bool last = gScreenNumber == 2 && Has(lastRuns[2], "examples");
        frmPR->cmdNavigate[kNavContinue].click();
        return last;
    });
    RunOnePass(SimplifyingExpressionsLesson);
    EXPECT_EQ(gScreenCount, 2);
    EXPECT_EQ(gActivity, kActivityExamples);
    // 2x + 4x gives 6x, and 5 - 2 gives 3.
    EXPECT_TRUE(Has(lastRuns[1], At(9, 10, "2x + 5 + 4x - 2"))) << lastRuns[1];
    EXPECT_TRUE(Has(lastRuns[1], At(12, 10, "     6x + 3"))) << lastRuns[1];
    EXPECT_TRUE(Has(lastRuns[1], At(18, 1, "To simplify an expression we combine")));
    EXPECT_TRUE(Has(lastRuns[2], At(19, 1, "Let's look at some examples.")));
    EXPECT_TRUE(notesShown);
    EXPECT_TRUE(rulesShown);
}

// The first seed whose problem satisfies want.
int16_t SeedWhere(const std::function<bool(const se::SimpProblem&)>& want) {
    // On failure it reports and still returns a usable seed, so the test goes on instead of
    // looping.
    for (int16_t seed = 1; seed < 5000; ++seed)
        if (want(DrawSeed(seed).problem)) return seed;
    ADD_FAILURE() << "no such seed";
    return 1;
}

TEST_F(SimplifyingExpressionsRun, WorkedExampleEndsOnTheSimplifiedExpression) {
    // The three seeds vary the widths: a positive first term before a negative constant, a
    // negative first term with a two-digit combined coefficient, and a two-digit combined
    // constant. Each of these shifts the columns checked below.
    const int16_t seeds[] = {
        SeedWhere([](const se::SimpProblem& p) { return p.c1 > 0 && p.c3 < 0; }),
        SeedWhere([](const se::SimpProblem& p) { return p.c1 < 0 && std::abs(p.c1 + p.c2) >= 10; }),
        SeedWhere([](const se::SimpProblem& p) { return std::abs(p.c3 + p.c4) >= 10; })};
    for (const int16_t seed : seeds) {
        SCOPED_TRACE(seed);
        const se::SimpProblem p = DrawSeed(seed).problem;
        std::string log;
        QImage rearranged, finalPanel;
        // These globals make the lesson open straight on the worked example drawn from this seed.
        gActivity = kActivityExamples;
        gRepeatExample = 1;
        gProblemSeed = seed;
        testsupport::ScriptedStudent student;
        student
            .then(ContinueLogging([] { return platform::openBox().has_value(); }, log,
                                  [&] {
                                      const std::string m = Message();
                                      if (Has(m, "bring down our expression again") && rearranged.isNull())
                                          rearranged = frmPR->pnlLesson.image();
                                      if (Has(m, "This is our final answer"))
                                          finalPanel = frmPR->pnlLesson.image();
                                  }))
            .answer(platform::vbNo);
        RunOnePass(SimplifyingExpressionsLesson);
        SaveWindow("simp_example_" + std::to_string(seed));
        EXPECT_EQ(gActivity, kActivityPractice);
        EXPECT_TRUE(Has(log, "Commutative Property of Addition")) << log;
        EXPECT_TRUE(Has(log, std::string("variable \"") + p.letter + "\"")) << log;
        EXPECT_TRUE(Has(log, "no parentheses")) << log;

        // The expression is centred in a 40-column row, so "5x - 3 + 4x + 7" (15 characters)
        // starts at column 13.
        const int s = 20 - int(p.expr.size()) / 2;
        const auto op = [](int v) { return v < 0 ? std::string(" - ") : std::string(" + "); };
        // Row 7: the variable terms side by side, then the constants.
        const std::string swapped =
            std::to_string(p.c1) + p.letter + op(p.c2) + std::to_string(std::abs(p.c2)) + p.letter +
            op(p.c3) + std::to_string(std::abs(p.c3)) + op(p.c4) + std::to_string(std::abs(p.c4));
        ASSERT_FALSE(rearranged.isNull());
        EXPECT_TRUE(exprtest::RowShows(rearranged, 7, s, swapped, std::string(1, p.letter)))
            << swapped << " read "
            << exprtest::ReadRow(rearranged, 7, s, int(swapped.size()), std::string(1, p.letter));
        EXPECT_TRUE(SameValues(swapped, p.expr, p.letter));
        // Row 11 ends on the simplified expression, after the letter of the combined term.
        const std::string answer = se::BuildSimplified(p.c1 + p.c2, p.c3 + p.c4, p.letter);
        // For "5x - 3 + 4x + 7" the offsets are 3, 7 and 12, so letterCol is s + 3 + 5 - 2 = s +
        // 6. That is the letter of 4x in the rearranged "5x + 4x - 3 + 7". The combined 9x then
        // starts one column left, at s + 5.
        const int letterCol = s + p.offset[1] + (p.offset[3] - p.offset[2]) - 2;
        const int start = letterCol - int(std::to_string(p.c1 + p.c2).size());
        ASSERT_FALSE(finalPanel.isNull());
        EXPECT_TRUE(
            exprtest::RowShows(finalPanel, 11, start - 2, "  " + answer + "  ", std::string(1, p.letter)))
            << answer << " read "
            << exprtest::ReadRow(finalPanel, 11, start - 2, int(answer.size()) + 4, std::string(1, p.letter));
        EXPECT_TRUE(SameValues(answer, p.expr, p.letter));
    }
}

// The question and the expression centred on row 5.5; box E is "None of the above".
TEST_F(SimplifyingExpressionsRun, TheProblemCentresTheExpressionUnderTheQuestion) {
    gActivity = kActivityPractice;
    std::string asked, runs;
    testsupport::ScriptedStudent student;
    student
        .then(ClickBox([&] {
            // The expression is read while the problem waits for an answer, before the run can
            // draw another.
            asked = se::Simp.expr;
            runs = Runs(frmPR->pnlLesson);
            SaveWindow("simp_problem");
            return CorrectBox();
        }))
        .then(ChooseMode(5));
    RunOnePass(SimplifyingExpressionsLesson);
    EXPECT_TRUE(Has(runs, At(3.7, 1, "Simplify the following expression:"))) << runs;
    // The centring uses the same 20 - length/2 rule as the worked example.
    EXPECT_TRUE(Has(runs, At(5.5, 20 - int(asked.size()) / 2, asked))) << runs;
    // Words drops the blanks between words.
    EXPECT_EQ(Words(frmPR->picAnswer[5]), "Noneoftheabove");
}

} // namespace
