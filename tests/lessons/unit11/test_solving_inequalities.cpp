// Solving Inequalities: every kept problem over a thousand seeds checked by substituting values
// at and beside the solution into the drawn inequality with arithmetic of its own (so the
// reversal of the relation is checked too), the boxes' exact and distinct values also after the
// whole-number rule is dropped, the side texts for a table of cases, and the lesson run by a
// scripted student through its screens, examples and explanations. The shared scenarios run
// from the lesson scenario table.
#include "lessons/unit11/Solving_Inequalities.h"

#include "engine/draw/activity.h"
#include "engine/draw/header.h"
#include "engine/text/glyphs.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/scripted_passes.h"
#include "platform/random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace frametest;
using namespace lessontest;
namespace sq = solving_inequalities;

namespace {

bool Compare(double left, char rel, double right) {
    switch (static_cast<unsigned char>(rel)) {
    case glyph::GreaterOrEqual:
        return left >= right - 1e-9;
    case glyph::LessOrEqual:
        return left <= right + 1e-9;
    case '<':
        return left < right - 1e-9;
    default:
        return left > right + 1e-9;
    }
}

// Whether the drawn inequality holds at v.
bool DrawnHolds(const sq::Inequality& q, double v) {
    return Compare(q.a * v + q.b, sq::RelGlyph(q.relIndex), q.c * v + q.d);
}

// The value a text such as "-2 1/3", "-1/3" or "7" stands for.
double ValueOf(const std::string& text) {
    const size_t slash = text.find('/');
    if (slash == std::string::npos) return std::stod(text);
    const size_t blank = text.find_first_of(std::string(" ") + char(glyph::BlankCell));
    const double den = std::stod(text.substr(slash + 1));
    if (blank == std::string::npos) return std::stod(text.substr(0, slash)) / den;
    const double whole = std::stod(text.substr(0, blank));
    const double frac = std::stod(text.substr(blank + 1, slash - blank - 1)) / den;
    return whole < 0 ? whole - frac : whole + frac;
}

// Checks one kept problem; returns whether any shown value is not whole.
bool CheckProblem(const sq::Inequality& q, const sq::Choices5& ch, int seed) {
    const double s = double(q.d - q.b) / (q.a - q.c);
    // The answer "v REL s" holds exactly where the inequality does: at s and beside it.
    const size_t right = size_t(ch.correct);
    EXPECT_NEAR(ch.value[right], s, 1e-9) << "seed " << seed;
    for (double dv : {-3.0, -0.5, 0.0, 0.5, 3.0})
        EXPECT_EQ(Compare(s + dv, ch.rel[right], s), DrawnHolds(q, s + dv))
            << "seed " << seed << " at " << dv;
    // The reversal: the answer's relation is the drawn one reversed exactly when a - c < 0.
    EXPECT_EQ(ch.rel[right], q.a - q.c < 0 ? sq::RevRelGlyph(q.relIndex) : sq::RelGlyph(q.relIndex));
    bool fractional = false;
    std::set<std::string> shown;
    for (size_t i = 1; i <= 5; ++i) {
        const std::string text = sq::ExactText(ch.value[i]);
        EXPECT_NEAR(ValueOf(text), ch.value[i], 1e-9) << text;
        shown.insert(text);
        if (i <= 4) {
            EXPECT_NE(ch.value[i], 0.0) << "seed " << seed;
            fractional = fractional || text.find('/') != std::string::npos;
        }
        // Only the right choice stands for the solution set.
        if (i != right && i <= 4) {
            EXPECT_FALSE(std::fabs(ch.value[i] - s) < 1e-9 && ch.rel[i] == ch.rel[right]);
        }
    }
    EXPECT_EQ(shown.size(), 5u) << "seed " << seed;
    EXPECT_EQ(ch.order[5], 5);
    EXPECT_EQ(std::set<int16_t>(ch.order.begin() + 1, ch.order.begin() + 5), (std::set<int16_t>{1, 2, 3, 4}));
    return fractional;
}

TEST(SolvingInequalitiesModel, AThousandSeedsKeepProblemsSolvedBySubstitution) {
    std::map<std::string, int> reached;
    for (int16_t seed = 1; seed <= 1000; ++seed) {
        SeedRandom(seed);
        sq::DrawCount = -1;
        sq::Choices5 ch;
        const sq::Inequality q = sq::DrawKeptProblem(ch);
        const int draws = sq::DrawCount;
        SeedRandom(seed);
        sq::DrawCount = -1;
        sq::Choices5 again;
        const sq::Inequality q2 = sq::DrawKeptProblem(again);
        ASSERT_TRUE(q2.a == q.a && q2.b == q.b && q2.c == q.c && q2.d == q.d && q2.relIndex == q.relIndex)
            << "replay of seed " << seed;
        ASSERT_EQ(again.value, ch.value);
        ASSERT_EQ(again.order, ch.order);
        if (draws == 0) {
            ASSERT_TRUE(q.b == 0 && q.c == 0);
        }
        ASSERT_NE(std::abs(q.a - q.c), 1);
        CheckProblem(q, ch, seed);
        ++reached[ch.correct == 5 ? "none of the above" : "shown"];
        if (q.a - q.c < 0) ++reached["reversed"];
        if (draws > 0) ++reached["redrawn"];
    }
    for (const char* what : {"none of the above", "shown", "reversed", "redrawn"})
        EXPECT_GT(reached[what], 0) << what;
}

TEST(SolvingInequalitiesModel, LateDrawsShowExactDistinctFractions) {
    int fractional = 0;
    for (int16_t seed = 1; seed <= 1000; ++seed) {
        SeedRandom(seed);
        sq::DrawCount = 7; // the eighth draw of a pass and later: no whole-number rule
        const sq::Inequality q = sq::GenerateInequality();
        const sq::Choices5 ch = sq::BuildChoices(q);
        if (ch.reject) continue;
        fractional += CheckProblem(q, ch, seed);
    }
    EXPECT_GT(fractional, 100);
}

TEST(SolvingInequalitiesModel, SideTextsAndExactNumbers) {
    struct Case {
        int32_t k;
        double n;
        const char* text;
    };
    static constexpr Case kCases[] = {{3, 5, "3x + 5"},     {-1, -4, "-x - 4"}, {0, 7, "7"},
                                      {0, -7, "-7"},        {0, 0, "0"},        {1, -7.0 / 3, "x - 2 1/3"},
                                      {0, -1.0 / 3, "-1/3"}};
    for (const Case& c : kCases)
        EXPECT_EQ(sq::BuildSideText('x', c.k, c.n).text, c.text);
    EXPECT_EQ(sq::ExactText(-7.0 / 3), "-2 1/3");
    EXPECT_EQ(sq::ExactText(5.0 / 18), "5/18");
    EXPECT_EQ(sq::ExactText(-12), "-12");
}

using SolvingInequalitiesRun = LessonRunWithoutRules;

TEST_F(SolvingInequalitiesRun, ConceptScreensRunInOrderIntoTheExamples) {
    const ConceptScreensSeen seen =
        RunConceptScreens(SolvingInequalitiesLesson, 3, 2, [](int screen, int pause) {
            if (screen == 2 && pause == 3) SaveWindow("solving_inequalities_screen2");
        });
    EXPECT_TRUE(seen.finished);
    const std::map<int, int> expected = {{1, 6}, {2, 3}, {3, 2}};
    EXPECT_EQ(seen.pauses, expected);
    EXPECT_TRUE(Has(seen.words.at(1), "x+3-3>5-3orx>2."));
    EXPECT_TRUE(Has(seen.words.at(2), "Ifcisnegativeanda<bthenac>bc"));
    EXPECT_TRUE(Has(seen.words.at(3), "Ifcisnegativeanda>bthena/c<b/c"));
}

TEST_F(SolvingInequalitiesRun, WorkedExampleReversesTheRelationForANegativeCoefficient) {
    // A worked example draws once: a·v REL d. Take a negative a and the relation "<".
    int16_t seed = 1;
    sq::Inequality q;
    for (; seed < 5000; ++seed) {
        SeedRandom(seed);
        sq::DrawCount = -1;
        q = sq::GenerateInequality();
        if (q.a < 0 && q.relIndex == 3) break;
    }
    ASSERT_LT(seed, 5000);
    std::string messages;
    RunWorkedExample(SolvingInequalitiesLesson, seed, [&] {
        messages += Message() + "\n";
        if (Has(Message(), "negative number reverses")) SaveWindow("solving_inequalities_reversal");
    });
    SaveWindow("solving_inequalities_example");
    EXPECT_TRUE(Has(messages, "Remember when multiplying by a negative, we reverse")) << messages;
    // The form promised before multiplying is the reversed one that the line ends in.
    EXPECT_TRUE(Has(messages, "by a negative number reverses the direction of the inequality.")) << messages;
    EXPECT_TRUE(Has(messages, std::string("the form: ") + q.letter + ">b,")) << messages;
    EXPECT_FALSE(Has(messages, std::string("the form: ") + q.letter + "<b")) << messages;
    EXPECT_FALSE(Has(messages, "isolate the constant"));
    // The solved line on row 6: the letter in column 17, ">" in 19, the solution from 21.
    const std::string solution = std::to_string(q.d / q.a);
    const std::string row = PanelRow(6);
    EXPECT_EQ(row.substr(16, 4 + solution.size()), std::string(1, q.letter) + " > " + solution) << row;
    EXPECT_TRUE(Has(row, "SOLUTION"));
    EXPECT_EQ(gActivity, kActivityPractice);
}

TEST_F(SolvingInequalitiesRun, ExplanationOfARedrawnProblemGathersTermsThenConstants) {
    // A problem kept after redraws, with a variable term and a constant on both sides.
    int16_t seed = 1;
    sq::Inequality q;
    sq::Choices5 ch;
    for (; seed < 20000; ++seed) {
        SeedRandom(seed);
        sq::DrawCount = -1;
        q = sq::DrawKeptProblem(ch);
        if (q.c != 0 && q.b != 0 && q.d != 0 && q.relIndex >= 3) break;
    }
    ASSERT_LT(seed, 20000);
    gActivity = kActivityPractice;
    gExplainPrevProblem = 1;
    gProblemSeed = seed;
    std::string messages;
    testsupport::ScriptedStudent student;
    student.then(ContinueUntil([] { return Showing(frmCorrect); }, [&] { messages += Message() + "\n"; }))
        .then(ChooseMode(5));
    RunOnePass(SolvingInequalitiesLesson);
    SaveWindow("solving_inequalities_explanation");
    EXPECT_EQ(SeenMode, 3);
    EXPECT_TRUE(Has(messages, "Our first step is to isolate the variable")) << messages;
    EXPECT_TRUE(Has(messages, "isolate the constant")) << messages;
    EXPECT_EQ(Has(messages, "we reverse the direction"), q.a - q.c < 0) << messages;
    // Gathering, moving the constant and multiplying leave the solved line on row 14: the
    // letter in column 17 and the relation, reversed for a negative coefficient, in column 19.
    const char rel = q.a - q.c < 0 ? sq::RevRelGlyph(q.relIndex) : sq::RelGlyph(q.relIndex);
    const std::string row = PanelRow(14);
    EXPECT_EQ(row.substr(16, 4), std::string(1, q.letter) + " " + rel + " ") << row;
    EXPECT_TRUE(Has(row, "SOLUTION")) << row;
}

TEST_F(SolvingInequalitiesRun, PracticeRetryAndExplanationKeepTheProblem) {
    ChoiceTexts seen{};
    ChoiceOrder order{};
    std::string last;
    RunPracticeRetryExplanation(SolvingInequalitiesLesson,
                                {.atProblem =
                                     [&] {
                                         seen = Choices;
                                         order = Order;
                                         SaveWindow("solving_inequalities_problem");
                                         // The relation stands in column 19 of row 7 (column 1 of that
                                         // row is blank).
                                         const QImage shown = frmPR->pnlLesson.image();
                                         EXPECT_NE(PanelCell(shown, 7, 19), PanelCell(shown, 7, 1));
                                         EXPECT_EQ(PanelRow(7)[17], ' ');
                                         EXPECT_EQ(PanelRow(7)[19], ' ');
                                     },
                                 .retryBox =
                                     [&] {
                                         EXPECT_EQ(Choices, seen);
                                         EXPECT_EQ(Order, order);
                                         return CorrectBox();
                                     },
                                 .atExplanationPause = [&] { last = Message(); }});
    EXPECT_EQ(Choices, seen);
    EXPECT_TRUE(Has(last, "We are done now")) << last;
}

} // namespace
