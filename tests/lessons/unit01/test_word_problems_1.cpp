// The word problems of unit 1: the stories, questions, choices and worked solutions checked
// against the amounts they state, and a student taking the lesson through the lesson window.
#include "lessons/unit01/Word_Problems_1.h"

#include "engine/draw/activity.h"
#include "engine/draw/shapes.h"
#include "engine/math/mathutil.h"
#include "engine/text/strings.h"
// The scripted student of the unit 2 lessons serves this lesson as well.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "support/cells.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wp = word_problems_1;

namespace {

// True when part occurs anywhere in text. An empty part always matches, because find of an empty
// string returns 0.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Builds a story with fixed names so the expected texts below can be written out in full. The
// tables are filled first because the period names are globals that FillStoryTables may overwrite;
// the two day names are set after it for that reason.
wp::Story MakeStory(int16_t kind, int16_t operation, int32_t a, int32_t b) {
    wp::FillStoryTables();
    wp::Story s;
    s.kind = kind;
    s.operation = operation;
    s.a = a;
    s.b = b;
    s.day = 2;
    s.yearPair = 1;
    s.event = "trial";
    s.company = "Acme Music";
    s.product = "trumpets";
    s.family = "Wong";
    wp::gPeriodName[1] = "Tuesday";
    wp::gPeriodName[2] = "Wednesday";
    return s;
}

} // namespace

// For each of the first 1000 seeds: the drawn story stays in range, its period names fit its kind,
// its question states both amounts, and the answer sits in choice 1. Amounts are 200..499 and
// distinct, so a total runs from 200+201=401 to 498+499=997 and a difference from 1 to
// 499-200=299.
TEST(WordProblems1Model, GeneratedStoriesOverManySeeds) {
    wp::FillStoryTables();
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SeedRandom(seed);
        wp::Story s = wp::GenerateStory();
        const std::string q = wp::QuestionText(s);
        ASSERT_TRUE(s.kind >= 1 && s.kind <= 3 && (s.operation == 1 || s.operation == 2));
        ASSERT_TRUE(s.a >= 200 && s.a <= 499 && s.b >= 200 && s.b <= 499 && s.a != s.b) << seed;
        if (s.kind == wp::kProduction) {
            ASSERT_TRUE(s.yearPair >= 1 && s.yearPair <= 3);
            // Production periods are consecutive years held as text: the second name must parse to
            // one more than the first, as with 2003 and 2004.
            ASSERT_EQ(wp::gPeriodName[2], std::to_string(std::stoi(wp::gPeriodName[1]) + 1));
            // Looks for the company among table rows 1..5. If none matches, row stays 0 and the
            // product is compared with entry 0.
            int row = 0;
            for (int r = 1; r <= 5; ++r)
                if (wp::gCompanyName[r] == s.company) row = r;
            // Company and product are drawn as a pair from the same row of the two tables.
            ASSERT_EQ(wp::gProductName[row], s.product);
        } else {
            // Days run 1..7 and the second period reads gDayName[day + 1], so the table needs an
            // entry 8. The Sunday test below shows day 7 followed by Monday.
            ASSERT_TRUE(s.day >= 1 && s.day <= 7);
            ASSERT_EQ(wp::gPeriodName[1], wp::gDayName[s.day]);
            ASSERT_EQ(wp::gPeriodName[2], wp::gDayName[s.day + 1]);
        }
        ASSERT_TRUE(Contains(q, std::to_string(s.a)) && Contains(q, std::to_string(s.b))) << q;
        // The question is two sentences joined by two spaces, as in the exact texts checked
        // further down.
        ASSERT_TRUE(Contains(q, ".  ")) << q;

        const int32_t answer = wp::StoryAnswer(s);
        // The kind of answer follows the story's operation, not the wording of the question.
        if (s.operation == wp::kTotal) {
            ASSERT_EQ(answer, s.a + s.b);
            ASSERT_TRUE(answer >= 401 && answer <= 997);
        } else {
            ASSERT_EQ(answer, s.a > s.b ? s.a - s.b : s.b - s.a);
            ASSERT_TRUE(answer >= 1 && answer <= 299);
            // The period of the larger amount is named first, whichever of the two it is.
            const std::string& larger = wp::gPeriodName[s.a > s.b ? 1 : 2];
            // Example: a=345 and b=412 give the question "... in 2004 than in 2003?". Production
            // names years with "in", while days take "on".
            const std::string& smaller = wp::gPeriodName[s.a > s.b ? 2 : 1];
            ASSERT_TRUE(
                Contains(q, larger + " than " + (s.kind == wp::kProduction ? "in " : "on ") + smaller + "?"))
                << q;
        }
        // The choices are built from the story without shuffling. The right answer is fixed in
        // slot 1, and the box order is drawn separately by RandomPermutation.
        ChoiceTexts choices;
        wp::BuildStoryChoices(s, choices);
        std::vector<std::string> list(choices.begin(), choices.end());
        ASSERT_EQ(AllStringsDifferent(4, list), -1);
        ASSERT_EQ(choices[1], std::to_string(answer));
    }
}

// Seeds step by 7, which covers 143 of them. The permutation is drawn right after the story, so
// equal orders also show that GenerateStory takes the same number of random draws whenever it
// starts from the same seed.
TEST(WordProblems1Model, SameSeedGivesSameStoryAndBoxOrder) {
    wp::FillStoryTables();
    for (int16_t seed = 0; seed < 1000; seed = int16_t(seed + 7)) {
        ChoiceOrder order1{}, order2{};
        SeedRandom(seed);
        wp::Story s1 = wp::GenerateStory();
        RandomPermutation(4, 4, order1);
        SeedRandom(seed);
        wp::Story s2 = wp::GenerateStory();
        RandomPermutation(4, 4, order2);
        ASSERT_EQ(wp::QuestionText(s1), wp::QuestionText(s2));
        ASSERT_EQ(order1, order2);
    }
}

// Exact question wording for each kind. The event's article follows its word ("an exhibit", "a
// trial"). Production prints the years of yearPair 1 even though MakeStory set the period names to
// days.
TEST(WordProblems1Model, QuestionTexts) {
    wp::Story production = MakeStory(wp::kProduction, wp::kHowManyMore, 345, 412);
    EXPECT_EQ(wp::QuestionText(production),
              "Acme Music produced 345 trumpets in 2003 and 412 trumpets in 2004.  How many "
              "more trumpets were produced in 2004 than in 2003?");
    wp::Story exhibit = MakeStory(wp::kAttendance, wp::kTotal, 250, 300);
    exhibit.event = "exhibit";
    EXPECT_EQ(wp::QuestionText(exhibit),
              "250 people attended an exhibit on Tuesday and 300 attended on Wednesday.  "
              "What was the total attendance for both days?");
    wp::Story trial = MakeStory(wp::kAttendance, wp::kHowManyMore, 250, 300);
    EXPECT_EQ(wp::QuestionText(trial),
              "250 people attended a trial on Tuesday and 300 attended on Wednesday.  How "
              "many more attended on Wednesday than on Tuesday?");
    wp::Story driving = MakeStory(wp::kDriving, wp::kTotal, 210, 333);
    EXPECT_EQ(wp::QuestionText(driving),
              "The Wong family drove 210 miles on Tuesday and 333 miles on Wednesday.  How "
              "many miles did they drive all together?");
}

// Stops at the first non-production story on day 7. The final check makes the test fail if no such
// seed turns up, instead of passing without testing anything.
TEST(WordProblems1Model, SundayIsFollowedByMonday) {
    wp::FillStoryTables();
    bool seen = false;
    for (int16_t seed = 0; seed < 2000 && !seen; ++seed) {
        SeedRandom(seed);
        const wp::Story s = wp::GenerateStory();
        if (s.kind == wp::kProduction || s.day != 7) continue;
        seen = true;
        EXPECT_EQ(wp::gPeriodName[1], "Sunday");
        EXPECT_EQ(wp::gPeriodName[2], "Monday");
    }
    EXPECT_TRUE(seen);
}

// Choices 1..4 in the expected lists run answer, answer-2, answer-1, answer+1. Answer 1 gives 1,
// -1, 0, 2 and answer 2 gives 2, 0, 1, 3, so a negative or zero choice is kept as it is.
TEST(WordProblems1Model, SmallDifferencesKeepTheirSigns) {
    ChoiceTexts choices;
    wp::BuildStoryChoices(MakeStory(wp::kDriving, wp::kHowManyMore, 301, 300), choices);
    EXPECT_EQ(std::vector<std::string>(choices.begin() + 1, choices.begin() + 5),
              (std::vector<std::string>{"1", "-1", "0", "2"}));
    wp::BuildStoryChoices(MakeStory(wp::kDriving, wp::kHowManyMore, 300, 302), choices);
    EXPECT_EQ(std::vector<std::string>(choices.begin() + 1, choices.begin() + 5),
              (std::vector<std::string>{"2", "0", "1", "3"}));
}

// One worked-solution case: the story's inputs, the texts expected, the two numbers shown in the
// column (larger first when subtracting) and the column where the result starts.
struct SolutionCase {
    int16_t kind, operation;
    int32_t a, b;
    const char *goal, *top, *bottom, *result, *closing;
    int32_t shownTop, shownBottom, answer;
    int16_t resultCol;
};

// In these cases resultCol moves right as the result gets shorter: a three-digit result (550, 757,
// 543) starts at 5, a two-digit one (50, 67) at 6 and the one-digit 5 at 7.
TEST(WordProblems1Model, WorkedSolutionTexts) {
    const SolutionCase cases[] = {
        {wp::kAttendance, wp::kTotal, 250, 300, "We want to find the total attendance for both days.",
         " Attendance on Tuesday ", " Attendance on Wednesday ", " Total Attendance ",
         "The total attendance for both days was 550.", 250, 300, 550, 5},
        {wp::kAttendance, wp::kHowManyMore, 250, 300,
         "We want to find how many more attended on Wednesday than on Tuesday.", " Attendance on Wednesday ",
         " Attendance on Tuesday ", " Difference ", "50 more people attended on Wednesday than on Tuesday.",
         300, 250, 50, 6},
        {wp::kProduction, wp::kTotal, 345, 412,
         "We want to find the total production of trumpets for both years.", " Production in 2003 ",
         " Production in 2004 ", " Total Production ",
         "The total production of trumpets for both years was 757.", 345, 412, 757, 5},
        {wp::kProduction, wp::kHowManyMore, 412, 345,
         "We want to find how many more trumpets were produced in 2003 than in 2004.", " production in 2003 ",
         " production in 2004 ", " Difference ", "67 more trumpets were produced in 2003 than in 2004.", 412,
         345, 67, 6},
        {wp::kDriving, wp::kTotal, 210, 333, "We want to find how many miles they drove all together.",
         " Miles driven on Tuesday ", " Miles driven on Wednesday ", " Total miles driven ",
         "All together they drove 543 miles.", 210, 333, 543, 5},
        {wp::kDriving, wp::kHowManyMore, 400, 395,
         "We want to find how many more miles they drove on Tuesday than on Wednesday.",
         " Miles driven on Tuesday ", " Miles driven on Wednesday ", " Difference ",
         "They drove 5 more miles on Tuesday than on Wednesday.", 400, 395, 5, 7},
    };
    for (const SolutionCase& c : cases) {
        wp::Story s = MakeStory(c.kind, c.operation, c.a, c.b);
        // The question is built and its text dropped before the worked solution is taken. The call
        // is kept for its order, not for its result.
        wp::QuestionText(s);
        const wp::SolutionTexts t = wp::WorkedSolution(s);
        EXPECT_EQ(t.goal, c.goal);
        EXPECT_EQ(t.method, c.operation == wp::kTotal ? "To do this we should add the two numbers."
                                                      : "To do this we should subtract.");
        EXPECT_EQ(t.topLabel, c.top);
        EXPECT_EQ(t.bottomLabel, c.bottom);
        EXPECT_EQ(t.resultLabel, c.result);
        EXPECT_EQ(t.closing, c.closing);
        EXPECT_EQ(t.top, c.shownTop);
        EXPECT_EQ(t.bottom, c.shownBottom);
        EXPECT_EQ(t.result, c.answer);
        EXPECT_EQ(t.sign, c.operation == wp::kTotal ? "+" : "-");
        EXPECT_EQ(t.resultCol, c.resultCol);
    }
}

namespace {

using namespace frametest;
using namespace lessontest;
using testsupport::ScriptedStudent;

// The question as the panel shows it: the text runs of rows 5 to 10.
std::string ShownQuestion() {
    // Runs are joined in transcript order, each followed by a space. The text therefore ends in a
    // space, and a run split across rows still reads as words.
    std::string q;
    for (const auto& run : frmPR->pnlLesson.transcript())
        if (run.y >= testsupport::cellTop(5) && run.y <= testsupport::cellTop(10)) q += run.text + " ";
    return q;
}

// The answer to the shown question, worked out from its own two amounts (the three-digit
// numbers; the years have four).
int AnswerOfShownQuestion() {
    const std::string q = ShownQuestion();
    std::vector<int> amounts;
    // Scans maximal runs of digits. Only runs of exactly three digits count as amounts, so
    // four-digit years and longer numbers are skipped.
    for (size_t i = 0; i < q.size();) {
        if (!std::isdigit(static_cast<unsigned char>(q[i]))) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < q.size() && std::isdigit(static_cast<unsigned char>(q[j])))
            ++j;
        if (j - i == 3) amounts.push_back(std::stoi(q.substr(i, 3)));
        i = j;
    }
    // -1 when the question does not show exactly two amounts; the test's ASSERT_GT then reports
    // the question. Example: "345 ... 2003 and 412 ... How many more" gives |345-412| = 67.
    if (amounts.size() != 2) return -1;
    return Contains(q, "How many more") ? std::abs(amounts[0] - amounts[1]) : amounts[0] + amounts[1];
}

class WordProblems1Run : public LessonRun {};

// The scripted student reads the concept screen when the mode reaches 4, records the example at
// the first message box, answers No, clicks the right box of a practice problem, then chooses mode
// 5. RunPassesFrom drives the lesson until the script is used up.
TEST_F(WordProblems1Run, ConceptScreenExamplePracticeAndExplanation) {
    std::string conceptText, exampleQuestion, exampleWiper, labels[4];
    int exampleAnswer = 0, answered = 0;
    // Starts with one empty entry, so boxes 1..5 land at indices 1..5 and the full list has size
    // 6.
    std::vector<std::string> shownBoxes(1);
    ChoiceOrder answeredOrder{};
    ScriptedStudent student;
    student
        .then(ContinueUntil([] { return gLessonMode == 4; },
                            [&] {
                                conceptText = Texts(frmPR->pnlLesson);
                                SaveWindow("word_problems_screen1");
                            }))
        .then(ContinueUntil([] { return platform::openBox().has_value(); },
                            [&] {
                                exampleQuestion = ShownQuestion();
                                exampleAnswer = AnswerOfShownQuestion();
                                exampleWiper = Texts(frmPR->picWiperBox);
                                // A hidden note leaves its label empty. Index 0 of labels is not
                                // used.
                                for (int k = 1; k <= 3; ++k)
                                    labels[k] =
                                        frmPR->picNotes[k].Visible() ? frmPR->lblNotes[k].Caption() : "";
                                SaveWindow("word_problems_example");
                            }))
        .answer(platform::vbNo)
        .then(ClickBox([&] {
            answered = AnswerOfShownQuestion();
            // Order is copied when the box is clicked. The box k with answeredOrder[k] == 1 holds
            // choice 1, the right answer.
            answeredOrder = Order;
            for (int k = 1; k <= 5; ++k)
                shownBoxes.push_back(Texts(frmPR->picAnswer[k]));
            SaveWindow("word_problems_problem");
            return CorrectBox();
        }))
        .then(ChooseMode(5));
    RunPassesFrom(WordProblems1Lesson);

    EXPECT_TRUE(student.done());
    EXPECT_EQ(gReturnToMenu, 1);
    // The expected lines include trailing blanks and the '|' that Texts puts at each line end; the
    // box texts below end the same way.
    EXPECT_TRUE(Contains(conceptText, "In this lesson we will use addition     |")) << conceptText;
    EXPECT_TRUE(Contains(conceptText, "and subtraction to solve word problems. |"));
    EXPECT_TRUE(Contains(conceptText, "Let's look at some examples.|"));

    ASSERT_GT(exampleAnswer, 0) << exampleQuestion;
    EXPECT_TRUE(Contains(exampleWiper, std::to_string(exampleAnswer))) << exampleWiper;
    // The third note labels the result, so it names a total or a difference depending on the
    // operation of the example.
    EXPECT_TRUE(Contains(labels[3], "Total") || Contains(labels[3], "Difference")) << labels[3];
    EXPECT_FALSE(labels[1].empty());
    EXPECT_FALSE(labels[2].empty());

    ASSERT_EQ(shownBoxes.size(), 6u);
    EXPECT_EQ(AllStringsDifferent(5, shownBoxes), -1);
    // "None of the above" is never right here: the answer is in one of the first four boxes.
    EXPECT_TRUE(Contains(shownBoxes[5], "None of the above")) << shownBoxes[5];
    // rightBox stays 0 if choice 1 is in none of boxes 1..4. The last check then compares against
    // the empty entry at index 0 and fails.
    int16_t rightBox = 0;
    for (int16_t k = 1; k <= 4; ++k)
        if (answeredOrder[size_t(k)] == 1) rightBox = k;
    EXPECT_EQ(shownBoxes[size_t(rightBox)], std::to_string(answered) + "|");
}

} // namespace
