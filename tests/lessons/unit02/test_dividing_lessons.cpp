// The two long-division lessons run by a scripted student: the concept screen, the narrated
// walk-through with its bring-downs, practice with a retry and an explanation, and a lesson test.
#include "lessons/unit02/Dividing_Whole_Numbers.h"
#include "lessons/unit02/Long_Division.h"

#include "engine/draw/activity.h"
#include "engine/draw/shapes.h"
#include "engine/text/panel.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace dv = dividing_whole_numbers;
// Short names for the two lessons. Problem state is reached through CurrentProblem, keyed by
// lesson, so each lesson keeps its own problem.
constexpr dv::Lesson k12 = dv::Lesson::By1And2Digits, kWhole = dv::Lesson::ByWholeNumbers;

namespace {

using namespace frametest;
using namespace lessontest;
using testsupport::ScriptedStudent;

// The first seed whose problem is dividend / divisor.
int16_t SeedFor(int dividend, int divisor) {
    // Tries every non-negative int16 seed below 32767, regenerating the problem each time. -1
    // means no seed poses that problem, and callers assert against it.
    for (int16_t seed = 0; seed < 32767; ++seed) {
        SeedRandom(seed);
        dv::GenerateProblem(k12);
        if (dv::CurrentProblem(k12).dividend == dividend && dv::CurrentProblem(k12).divisor == divisor)
            return seed;
    }
    return -1;
}

// Record fills messages, panel and image. Each test reads them after the walk-through has
// finished.
class DividingRun : public LessonRun {
  protected:
    // At every pause of a worked solution after the question: the wiper box's words, and the
    // panel as the last pause leaves it.
    std::function<void()> Record() {
        return [this] {
            // Pauses before the wiper box appears are skipped, so the question screen adds
            // nothing. Panel and image are overwritten at each pause, so they hold the last one.
            if (!frmPR->picWiperBox.Visible()) return;
            messages.push_back(Words(frmPR->picWiperBox));
            panel = Runs(frmPR->pnlLesson);
            // The image is copied because the panel keeps drawing after this pause.
            image = frmPR->pnlLesson.image().copy();
        };
    }

    // The worked example of the seed's problem, in a whole pass of the lesson.
    void WalkExample(void (*lesson)(), int16_t seed) {
        // The seed's problem is shown as the example. The student continues to mode 4, records
        // every pause up to the first message box, answers No and leaves at the wait for an
        // answer.
        ScriptedStudent student;
        student.then(ExampleOfSeed(seed))
            .then(ContinueUntil([] { return gLessonMode == 4; }))
            .then(ContinueUntil([] { return platform::openBox().has_value(); }, Record()))
            .answer(platform::vbNo)
            .then(LeaveAtAnswerWait());
        RunPassesFrom(lesson);
        EXPECT_TRUE(student.done());
    }

    // The worked solution of any problem, which the seeds may never pose, run as an example.
    void WalkProblem(void (*workedSolution)()) {
        // Sets up the screen the lesson would have before a worked solution. The predicate never
        // holds, so the student keeps continuing and recording at every pause until workedSolution
        // returns.
        frmPR->Show();
        gLessonMode = 4;
        NewScreen();
        ScriptedStudent student;
        student.then(ContinueUntil([] { return false; }, Record()));
        workedSolution();
    }

    void ExpectMessages(const std::vector<std::string>& expected) {
        // Expected messages pass through NoBlanks so they compare in the same form as the recorded
        // ones. Both count and order must match.
        std::vector<std::string> want;
        for (const std::string& m : expected)
            want.push_back(NoBlanks(m));
        EXPECT_EQ(messages, want);
    }

    void ExpectOnPanel(const std::vector<std::string>& runs) {
        // Each run only has to occur somewhere in the panel; their order is not checked.
        for (const std::string& run : runs)
            EXPECT_NE(panel.find(run), std::string::npos) << run << " not in " << panel;
    }

    std::vector<std::string> messages;
    std::string panel;
    QImage image;
};

TEST_F(DividingRun, WalkThroughOf357By7BringsDownTheSeven) {
    // 357 / 7 = 51. The first partial is 35, because 3 is too small. The 5 sits over the 35's last
    // column, 21, and the 1 over the brought-down 7 in column 22.
    const int16_t seed = SeedFor(357, 7);
    ASSERT_GE(seed, 0);
    WalkExample(DividingBy1And2DigitNumbersLesson, seed);
    // The wiper box keeps a message through the pause that shows its result.
    ExpectMessages({"7 cannot divide into 3.  So let's divide 7 into 35.", "7 divides into 35\r5 times.",
                    "We multiply 7 by 5 and subtract the result from 35.",
                    "We multiply 7 by 5 and subtract the result from 35.", "Now let's bring down the 7.",
                    "Now let's bring down the 7.", "Now let's divide 7 into 7.", "Now let's subtract.",
                    "Now let's subtract.", "Since the remainder is zero, we are done.",
                    "The final answer is 51."});
    // At takes a row and a column, either of which may be fractional, then the text. The divisor 7
    // sits left of the ')' and the dividend at column 20.
    ExpectOnPanel({At(4, 1, "What is the result of the division"), At(11, 17.7, "7"), At(11, 20, "357"),
                   At(10.7, 18.7, ")"), At(9.5, 21, "5"), At(12, 20, "35"), At(14, 21, "0"), At(9.5, 22, "1"),
                   At(15, 22, "7"), At(17, 22, "0")});
    // The 7 was copied down beside the difference; the dividend keeps it.
    EXPECT_TRUE(SameCell(image, 11, 14, 22));
    ExpectDivisionCurveGap(image, 11, 20);
    EXPECT_EQ(frmPR->lblNotes[1].Caption(), " Final Answer ");
    EXPECT_EQ(gSmallArrowHeads, -1);
}

TEST_F(DividingRun, WalkThroughsOfTheEdgeCases) {
    struct Case {
        bool whole; // Dividing by Whole Numbers, else by 1 and 2 digit numbers
        long dividend, divisor;
        std::vector<std::string> someMessages; // in order, not necessarily adjacent
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {false,
         84,
         3,
         {"Let's divide 3 into 8.", "3 divides into 8\r2 times.", "Now let's divide 3 into 24."},
         {At(9.5, 20, "2"), At(9.5, 21, "8"), At(12, 20, "6"), At(14, 20, "2"), At(15, 20, "24")}},
        {false, 91, 7, {"7 divides into 9\r1 time."}, {At(9.5, 20, "1")}},
        {false,
         4851,
         49,
         {"49 cannot divide into 48.  So let's divide 49 into 485.", "Now let's divide 49 into 441."},
         {At(9.5, 22, "9"), At(9.5, 23, "9"), At(12, 20, "441"), At(14, 21, "44"), At(15, 21, "441")}},
        {true,
         9752,
         23,
         {"23 cannot divide into 9.  So let's divide 23 into 97.",
          "We'll multiply 23 by 4 and subtract the result from 97.", "Now let's bring down the 5.",
          "Now let's divide 23 into 55.", "Now let's bring down the 2.", "Now let's divide 23 into 92.",
          "The final answer is 424."},
         {At(8, 20, "9752"), At(7.65, 18.7, ")"), At(6.5, 21, "4"), At(9, 20, "92"), At(11, 21, "5"),
          At(6.5, 22, "2"), At(12, 21, "46"), At(14, 22, "9"), At(6.5, 23, "4"), At(15, 22, "92"),
          At(17, 23, "0")}},
        {true,
         156,
         12,
         {"12 cannot divide into 1.  So let's divide 12 into 15.", "12 divides into 15\r1 time.",
          "Now let's divide 12 into 36."},
         {At(12, 21, "36"), At(14, 22, "0")}},
    };
    // Only the two text fields are set, so each walk-through is of the listed problem rather than
    // one from a seed.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dividend) + " / " + std::to_string(c.divisor));
        messages.clear();
        if (c.whole) {
            dv::CurrentProblem(kWhole).divisorText = std::to_string(c.divisor);
            dv::CurrentProblem(kWhole).dividendText = std::to_string(c.dividend);
            WalkProblem([] { dv::WorkedSolution(kWhole); });
        } else {
            dv::CurrentProblem(k12).divisorText = std::to_string(c.divisor);
            dv::CurrentProblem(k12).dividendText = std::to_string(c.dividend);
            WalkProblem([] { dv::WorkedSolution(k12); });
        }
        // at never moves back, so the listed messages must be recorded in this order. Because at
        // does not step past a match, two equal listed messages in a row would match the same
        // recorded one.
        size_t at = 0;
        for (const std::string& m : c.someMessages) {
            while (at < messages.size() && messages[at] != NoBlanks(m))
                ++at;
            EXPECT_LT(at, messages.size()) << m;
        }
        ExpectOnPanel(c.runs);
        // The world is closed and reset between cases so each walk-through starts from a fresh
        // window and a fresh message list state.
        CloseWorld();
        ResetWorld();
    }
}

TEST_F(DividingRun, ThreeRoundsOfTheDivisor456BringDownTwice) {
    dv::CurrentProblem(kWhole).divisorText = "456";
    // 456 * 188 = 85728. The rounds take 857, 4012 and 3648, so the 2 and then the 8 are brought
    // down, and the quotient digits go in columns 22, 23 and 24.
    dv::CurrentProblem(kWhole).dividendText = std::to_string(456 * 188);
    WalkProblem([] { dv::WorkedSolution(kWhole); });
    SaveWindow("divwhole_walk");
    ExpectOnPanel({At(6.5, 22, "1"), At(9, 20, "456"), At(11, 20, "401"), At(12, 20, "3648"),
                   At(14, 21, "364"), At(15, 21, "3648"), At(17, 24, "0")});
    EXPECT_TRUE(SameCell(image, 8, 11, 23));
    EXPECT_TRUE(SameCell(image, 8, 14, 24));
    ExpectDivisionCurveGap(image, 8, 20);
}

// The concept screen, an example, then a practice problem: its question, its divisor shown, and
// "None of the above" in box E.
TEST_F(DividingRun, ConceptExampleAndPracticeProblem) {
    std::string conceptScreen, question;
    long example = 0, answered = 0;
    std::string boxE;
    ScriptedStudent student;
    student
        .then(ContinueUntil([] { return gLessonMode == 4; },
                            [&] {
                                conceptScreen = Runs(frmPR->pnlLesson);
                                SaveWindow("div12_concept");
                            }))
        .then(ContinueUntil([] { return platform::openBox().has_value(); },
                            [&] { example = dv::CurrentProblem(k12).dividend; }))
        .answer(platform::vbNo)
        .then(ClickBox([&] {
            // Read at click time, so it is the practice problem's dividend, which the question
            // shows at row 9, column 20.
            answered = dv::CurrentProblem(k12).dividend;
            question = Runs(frmPR->pnlLesson);
            boxE = Runs(frmPR->picAnswer[5]);
            SaveWindow("div12_problem");
            return CorrectBox();
        }))
        .then(ChooseMode(5));
    RunPassesFrom(DividingBy1And2DigitNumbersLesson);

    EXPECT_TRUE(student.done());
    EXPECT_EQ(gReturnToMenu, 1);
    EXPECT_NE(conceptScreen.find(At(3, 1, "In this lesson we will practice")), std::string::npos)
        << conceptScreen;
    EXPECT_NE(conceptScreen.find(At(4, 1, "simple division problems.")), std::string::npos) << conceptScreen;
    EXPECT_GT(example, 0);
    EXPECT_NE(question.find(At(4, 1, "What is the result when we perform the")), std::string::npos)
        << question;
    EXPECT_NE(question.find(At(9, 20, std::to_string(answered))), std::string::npos) << question;
    EXPECT_NE(boxE.find("None of the above"), std::string::npos) << boxE;
}

TEST_F(DividingRun, ConceptScreenOfTheLargerDivisions) {
    std::string conceptScreen;
    ScriptedStudent student;
    // Leaves through the return-to-menu button at the first pause, so only the concept screen is
    // seen.
    student.then(AtNextPause([&] {
        conceptScreen = Runs(frmPR->pnlLesson);
        SaveWindow("divwhole_concept");
        frmPR->cmdNavigate[kNavReturnToMenu].click();
    }));
    RunPassesFrom(DividingByWholeNumbersLesson);
    EXPECT_TRUE(student.done());
    EXPECT_NE(conceptScreen.find(At(3, 1, "In this lesson we will practice more")), std::string::npos)
        << conceptScreen;
}

} // namespace
