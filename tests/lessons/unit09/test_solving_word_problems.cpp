// Solving Word Problems: every drawn age problem checked against its own arithmetic over a
// thousand seeds (the right box and only it shows the answer), and the lesson run by a scripted
// student through its screen and the derivation for each relation. The shared scenarios run
// from the lesson scenario table.
#include "lessons/unit09/Solving_Word_Problems.h"

#include "engine/draw/activity.h"
#include "engine/draw/header.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "platform/random.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace frametest;
using namespace lessontest;
namespace wp = Solving_Word_Problems;

namespace {

// The answer to the problem, worked out here: the first age from the second.
std::string Answer(const wp::AgeProblem& p) {
    // Types 0 to 3 write the first age as a letter expression of the second. Types 4 to 7 give a
    // number; type 4 with age 30 and multiplier 3 gives "10".
    const std::string a = std::to_string(p.age), l(1, p.letter);
    const long m = p.multiplier;
    switch (p.type) {
    case 0:
        return a + " / " + l;
    case 1:
        return a + l;
    case 2:
        return a + " - " + l;
    case 3:
        return a + " + " + l;
    case 4:
        return std::to_string(p.age / m);
    case 5:
        return std::to_string(p.age * m);
    case 6:
        return std::to_string(p.age - m);
    default:
        return std::to_string(p.age + m);
    }
}

TEST(SolvingWordProblemsModel, AThousandSeedsShowTheAnswerInTheRightBoxOnly) {
    wp::FillAgeNames();
    std::map<std::string, int> reached;
    for (int16_t seed = 1; seed <= 1000; ++seed) {
        SeedRandom(seed);
        const wp::AgeProblem p = wp::GenerateAgeProblem();
        SeedRandom(seed);
        ASSERT_EQ(wp::GenerateAgeProblem().choices, p.choices) << "replay of seed " << seed;
        ASSERT_NE(p.firstName, p.secondName);
        // Neither name may start with any of the listed letters.
        ASSERT_EQ(std::string("ACEFGHKLNRUVWYZ").find(p.firstName[0]), std::string::npos);
        ASSERT_EQ(std::string("ACEFGHKLNRUVWYZ").find(p.secondName[0]), std::string::npos);
        const long a = p.age, m = p.multiplier;
        switch (p.type) {
        case 4:
            // Type 4 needs the age to be a multiple of m with a quotient from 5 to 10. Age 30 with
            // m = 3 passes.
            ASSERT_TRUE(a % m == 0 && a / m >= 5 && a / m <= 10 && a >= 10 && a <= 60) << a;
            break;
        case 5:
            ASSERT_TRUE(a >= 5 && a <= 10 && a * m >= 10 && a * m <= 60) << a;
            break;
        case 6:
            ASSERT_TRUE(a - m >= 2 && a - m <= 9) << a;
            break;
        case 7:
            ASSERT_TRUE(a >= 1 && a <= 9 && a + m >= 3 && a + m <= 18) << a;
            break;
        default:
            ASSERT_TRUE(a >= 3 && a <= 9) << a;
        }
        const std::string answer = Answer(p);
        // Box 5 always holds the answer. Among boxes 1 to 4, only the box at the index correct
        // matches, and none matches when correct is 5.
        ASSERT_EQ(p.choices[5], answer) << "seed " << seed;
        ASSERT_EQ(std::set<std::string>(p.choices.begin() + 1, p.choices.begin() + 5).size(), 4u);
        for (size_t i = 1; i <= 4; ++i)
            ASSERT_EQ(p.choices[i] == answer, int(i) == p.correct) << "seed " << seed << " box " << i;
        ASSERT_EQ(
            p.question.find(p.firstName + " is " + p.quantity + " " + p.kindWord + " " + p.relationWord), 1u);
        ++reached["type " + std::to_string(p.type)];
        if (p.correct == 5) ++reached["none of the above"];
        // This counts numeric problems whose box 1 shows a decimal point.
        if (p.type >= 4 && p.choices[1].find('.') != std::string::npos) ++reached["cut decimals"];
    }
    for (int t = 0; t < 8; ++t)
        EXPECT_GT(reached["type " + std::to_string(t)], 0) << t;
    EXPECT_GT(reached["none of the above"], 0);
    EXPECT_GT(reached["cut decimals"], 0);
}

// The shown quotient is cut, not rounded: it lies in (exact - 0.001, exact] with at most three
// decimals, so 10/3 appears as 3.333.
TEST(SolvingWordProblemsModel, NumericDivisionIsCutToThreeDecimals) {
    // A distractor may stand in box 1; the division shows a decimal point only when it is kept.
    wp::FillAgeNames();
    int cut = 0;
    for (int16_t seed = 1; seed <= 3000; ++seed) {
        SeedRandom(seed);
        const wp::AgeProblem p = wp::GenerateAgeProblem();
        const std::string shown = p.choices[1];
        if (p.type < 4 || shown.find('.') == std::string::npos) continue;
        ++cut;
        const double exact = double(p.age) / p.multiplier;
        const double value = std::stod(shown);
        EXPECT_LE(value, exact);
        EXPECT_GT(value, exact - 0.001);
        EXPECT_LE(shown.size() - shown.find('.') - 1, 3u) << shown;
    }
    EXPECT_GT(cut, 0);
}

using SolvingWordProblemsRun = LessonRunWithoutRules;

TEST_F(SolvingWordProblemsRun, ConceptScreenLeadsIntoTheExamples) {
    int pauses = 0;
    testsupport::ScriptedStudent student;
    student.then(
        ContinueUntil([&] { return gActivity == kActivityExamples && pauses == 3; }, [&] { ++pauses; }));
    RunOnePass(SolvingWordProblemsLesson);
    EXPECT_EQ(gScreenCount, 1);
    EXPECT_EQ(pauses, 3);
    EXPECT_TRUE(Has(Words(frmPR->pnlLesson), "Let'slookatsomeexamples."));
}

// Returns 0 if no seed below 5000 draws the given type.
int16_t SeedOfType(int16_t type) {
    wp::FillAgeNames();
    for (int16_t seed = 1; seed < 5000; ++seed) {
        SeedRandom(seed);
        if (wp::GenerateAgeProblem().type == type) return seed;
    }
    return 0;
}

TEST_F(SolvingWordProblemsRun, DerivationEndsWithTheAnswerForEveryRelation) {
    for (int16_t type : {0, 1, 6, 7}) {
        const int16_t seed = SeedOfType(type);
        ASSERT_NE(seed, 0);
        SeedRandom(seed);
        const wp::AgeProblem p = wp::GenerateAgeProblem();
        // These globals start the run at the examples with the chosen seed as its problem.
        gActivity = kActivityExamples;
        gRepeatExample = 1;
        gProblemSeed = seed;
        std::string all;
        testsupport::ScriptedStudent student;
        // The student continues until a message box opens, capturing the panel's words there, then
        // answers No.
        student
            .then(ContinueUntil([] { return platform::openBox().has_value(); },
                                [&] { all = Words(frmPR->pnlLesson); }))
            .answer(platform::vbNo);
        RunOnePass(SolvingWordProblemsLesson);
        SaveWindow("word_problems_type" + std::to_string(type));
        // The rule over the work area (the top edge of row 16) is still drawn at the end.
        const QImage panel = frmPR->pnlLesson.image();
        bool rule = false;
        // The column at x = 300 is scanned over y = 352..358 for any light pixel (gray above 200),
        // which marks the rule.
        for (int y = 352; y <= 358; ++y)
            rule = rule || qGray(panel.pixel(300, y)) > 200;
        EXPECT_TRUE(rule);
        // The derivation must end with the first initial equal to the answer, blanks removed.
        EXPECT_TRUE(Has(all, std::string(1, p.firstName[0]) + "=" + NoBlanks(Answer(p)))) << all;
        EXPECT_FALSE(Has(all, "raruror"));
        if (type == 1) {
            EXPECT_TRUE(Has(all, "algebramultiplicationcanbeshownas")) << all;
        }
        EXPECT_EQ(gActivity, kActivityPractice);
    }
}

} // namespace
