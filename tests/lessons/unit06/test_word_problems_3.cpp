// Word problems with decimals: stories, amounts and choices over many seeds checked against
// integer arithmetic in tenths, the texts of the stories, and a student taking the lesson.
#include "lessons/unit06/Word_Problems_3.h"

#include "decimal_lessons.h"

namespace wp = word_problems_3;
using namespace unit06test;

namespace {

// The answer in tenths, worked from the amounts.
int64_t AnswerTenths(const wp::Problem& p) {
    // Story 2 amounts are both in tenths: the total is a + b, and the difference is b - a because
    // the later year produced more. In story 3, a is miles per gallon in tenths and b is whole
    // gallons, so 29.7 over 13 gallons is 297 * 13 = 3861 tenths, or 386.1 miles. Asking for the
    // rate just returns a.
    const int64_t a = p.a.units, b = p.story == 2 ? p.b.units : p.b.units * 10;
    if (p.story == 2) return p.question == 1 ? a + b : b - a;
    return p.question == 1 ? a * p.b.units : a;
}

} // namespace

TEST(WordProblems3Model, StoriesAmountsAndChoicesOverAThousandSeeds) {
    // The story tables must be filled before any problem is drawn or its text is built.
    wp::FillTables();
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        const wp::Problem p = wp::MakeProblem();
        ASSERT_TRUE(p.question == 1 || p.question == 2);
        if (p.story == 2) {
            ASSERT_EQ(p.a.places, 1);
            ASSERT_EQ(p.b.places, 1);
            // Together with a < b, these bounds hold both amounts between 500.1 and 999.9.
            ASSERT_TRUE(p.a.units >= 5001 && p.b.units <= 9999);
            ASSERT_LT(p.a.units, p.b.units); // the later year produced more
            // A last unit digit other than 0 keeps a tenths digit visible in each printed amount.
            ASSERT_NE(p.a.units % 10, 0);
            ASSERT_NE(p.b.units % 10, 0);
            ASSERT_TRUE(p.years >= 1 && p.years <= 3 && p.company >= 1 && p.company <= 4);
        } else {
            ASSERT_EQ(p.story, 3);
            // Story 3 rates run from 20.1 to 39.9 miles per gallon, with 7 to 19 gallons,
            // excluding 10.
            ASSERT_TRUE(p.a.units >= 201 && p.a.units <= 399 && p.a.units % 10 != 0);
            ASSERT_TRUE(p.b.units >= 7 && p.b.units <= 19 && p.b.units != 10);
            ASSERT_FALSE(p.family.empty());
        }
        const int64_t v = AnswerTenths(p);
        ChoiceTexts choices{};
        wp::MakeChoices(p, choices);
        // Boxes 1 to 4 are fixed: the answer, then the answer minus 2, minus 1 and plus 1, each 10
        // tenths apart; box 5 is not checked here.
        ASSERT_EQ(choices[1], Plain(v, 1));
        ASSERT_EQ(choices[2], Plain(v - 20, 1));
        ASSERT_EQ(choices[3], Plain(v - 10, 1));
        ASSERT_EQ(choices[4], Plain(v + 10, 1));
        // The story text must show the amount the student starts from: the earlier year's tons, or
        // the gallons used.
        ASSERT_TRUE(Has(wp::ProblemText(p), p.story == 2 ? Plain(p.a.units, 1) : Plain(p.b.units, 0)));
        SeedRandom(seed);
        const wp::Problem again = wp::MakeProblem();
        ASSERT_EQ(wp::ProblemText(again), wp::ProblemText(p));
    }
}

TEST(WordProblems3Model, StoryTexts) {
    wp::FillTables();
    wp::Problem p;
    p.story = 2;
    p.question = 2;
    p.a = decimals::Parse("600.5");
    p.b = decimals::Parse("700.5");
    p.years = 2;
    // Years 2 names 2004 and 2005, the years 2002 + years and 2003 + years used again by the
    // small-difference test.
    p.company = 3;
    EXPECT_EQ(wp::ProblemText(p),
              "The Green Paper Company produced 600.5 tons of recycled paper in 2004 and 700.5 "
              "tons in 2005.  How many more tons were produced in 2005 than in 2004?");
    p.question = 1;
    // 6005 + 7005 = 13010 tenths, printed without a point because its tenths digit is 0.
    EXPECT_EQ(decimals::Text(wp::Answer(p)), "1301");
    p.story = 3;
    p.question = 2;
    p.family = "Wong";
    p.a = decimals::Parse("29.7");
    p.b = decimals::Parse("13");
    EXPECT_EQ(wp::ProblemText(p),
              "The Wong family took a trip in their car and drove 386.1 miles.  If they used 13 "
              "gallons of gas, how many miles per gallon did their car get?");
    // A small difference gives choices below 0, with their minus sign and no 0 before the point.
    p.story = 2;
    p.a = decimals::Parse("700.1");
    p.b = decimals::Parse("700.5");
    ChoiceTexts choices{};
    wp::MakeChoices(p, choices);
    // .4 minus 2 gives -1.6, .4 minus 1 gives -.6, and .4 plus 1 gives 1.4, while boxes 0 and 5
    // stay empty.
    EXPECT_EQ(choices, (ChoiceTexts{"", ".4", "-1.6", "-.6", "1.4", ""}));
}

namespace {

class WordProblems3Run : public LessonRun {};

TEST_F(WordProblems3Run, ConceptProductionExamplePracticeRetryAndExplanation) {
    wp::FillTables();
    // A total whose tenths make a whole number: printed without a point.
    const int16_t seed = SeedWhere(wp::MakeProblem, [](const wp::Problem& p) {
        return p.story == 2 && p.question == 1 && AnswerTenths(p) % 10 == 0;
    });
    ASSERT_GE(seed, 0);
    SeedRandom(seed);
    const wp::Problem p = wp::MakeProblem();
    const std::string S = Plain(AnswerTenths(p), 1);
    const StudentRun run = TakeLesson(WordProblems3Lesson, seed, "decimal_word_problems");
    ExpectCommonRun(run, 1);
    EXPECT_EQ(run.exampleLog.front(),
              "We want to find the total production of " + wp::gProductNames[p.company] + " for both years.");
    EXPECT_EQ(run.exampleLog.back(), "The total production for both years was " + S + " tons.");
    EXPECT_EQ(S.find('.'), std::string::npos);
    // The amounts are right-aligned in the sum: a at offset 5, the plus sign two places before b,
    // and the total starting at offset 4.
    EXPECT_EQ(RowText(run.exampleRuns, 12).substr(5, 5), Plain(p.a.units, 1));
    EXPECT_EQ(RowText(run.exampleRuns, 13).substr(3, 7), "+ " + Plain(p.b.units, 1));
    EXPECT_EQ(RowText(run.exampleRuns, 15).substr(4, 4), S);
    EXPECT_EQ(frmPR->lblNotes[3].Caption(), " Total Production ");
    EXPECT_TRUE(Has(run.explanationLog.back(), run.choices[1]));
}

TEST_F(WordProblems3Run, CarTripDivision) {
    wp::FillTables();
    const int16_t seed =
        SeedWhere(wp::MakeProblem, [](const wp::Problem& p) { return p.story == 3 && p.question == 2; });
    SeedRandom(seed);
    const wp::Problem p = wp::MakeProblem();
    // The miles are rebuilt as rate times gallons in tenths, the same value the story prints.
    const std::string a = Plain(p.a.units, 1), b = Plain(p.b.units, 0), M = Plain(p.a.units * p.b.units, 1);
    const ExampleRun run = WatchExample(WordProblems3Lesson, seed, "decimal_word_problems_trip");
    EXPECT_TRUE(run.done);
    const std::vector<std::string> expected = {
        "We want to find how many miles per gallon the " + p.family + " family's car got.",
        "We know that they drove " + M + " miles and that they used " + b + " gallons of gas.",
        "To find the miles per gallon we should divide " + M + " by " + b + ".",
        "The " + p.family + " family's car got " + a + " miles per gallon."};
    EXPECT_EQ(run.log, expected);
    // Spacing is ignored so that only the order of dividend, divisor, equals sign and quotient in
    // row 12 is compared.
    EXPECT_EQ(Squeezed(RowText(run.runs, 12)), Squeezed(M + b + "=" + a));
}

// A difference below 10 starts two columns right of the amounts.
TEST_F(WordProblems3Run, SmallDifferenceKeepsItsDigitsInTheirColumns) {
    wp::FillTables();
    const int16_t seed = SeedWhere(wp::MakeProblem, [](const wp::Problem& p) {
        return p.story == 2 && p.question == 2 && AnswerTenths(p) < 100;
    });
    ASSERT_GE(seed, 0);
    SeedRandom(seed);
    const wp::Problem p = wp::MakeProblem();
    const std::string D = Plain(AnswerTenths(p), 1);
    const ExampleRun run = WatchExample(WordProblems3Lesson, seed);
    EXPECT_TRUE(run.done);
    EXPECT_EQ(RowText(run.runs, 12).substr(5, 5), Plain(p.b.units, 1));
    EXPECT_EQ(RowText(run.runs, 13).substr(3, 7), "- " + Plain(p.a.units, 1));
    // The difference is under 10 tons, so it starts at offset 7, two columns right of where the
    // amounts start.
    EXPECT_EQ(RowText(run.runs, 15).substr(7, D.size()), D);
    const std::string later = std::to_string(2003 + p.years), earlier = std::to_string(2002 + p.years);
    EXPECT_EQ(run.log.back(), D + " more tons were produced in " + later + " than in " + earlier + ".");
}

} // namespace
