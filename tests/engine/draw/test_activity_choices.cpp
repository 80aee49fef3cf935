// The multiple-choice cycle: choices in the boxes, the wait, the verdict and the count in
// practice, and the letters filed in each test's table.
#include "engine/draw/header.h"
#include "platform/msgbox.h"
#include "shell/frmCorrect.h"
#include "test_activity_fixture.h"

#include <algorithm>

using namespace platform::colors;

namespace {

// Entry 0 is left empty so that choice n sits at index n, matching the 1-based box numbers.
const ChoiceTexts kChoices = {"", "12", "15", "27", "31", "40"};

// Every test starts in practice mode (2) with a header and the two-column boxes set. Choices
// cannot be shown until the box parameters are set. order is filled by picAnswerShowChoices and
// maps each box to the choice it shows.
class ChoiceCycleTest : public ActivityTest {
  protected:
    void SetUp() override {
        ActivityTest::SetUp();
        gLessonMode = 2;
        Header("Adding Whole Numbers");
        picAnswerSetParameters(kTwoColumnBoxes);
    }
    static std::string boxText(int b) { return textOf(frmPR->picAnswer[b]); }
    ChoiceOrder order{};
};

// how selects a box click or a letter-button click. lessonMode is forced before the choices are
// shown. The last three fields are what the feedback dialog and the score label must show.
struct PracticeCase {
    const char* how;
    int16_t lessonMode;
    int16_t correct;
    const char* verdict;
    platform::Color verdictColour;
    const char* score;
};

// The student clicks box C (or its letter button), reads the verdict and asks for another
// problem.
TEST_F(ChoiceCycleTest, PracticeAnswerIsJudgedCountedAndAnsweredInTheFeedbackDialog) {
    // The second case answers C while A is correct, so it is judged wrong. The third runs in mode
    // 1, a retry of the same problem: its verdict is given but the score stays at 0 and 0.
    const PracticeCase cases[] = {
        {"box", 2, 3, "Correct", vbBlue, " Practice Probs Attempted: 1  Correct: 1 "},
        {"button", 2, 1, "Incorrect", vbRed, " Practice Probs Attempted: 1  Correct: 0 "},
        {"box", 1, 3, "Correct", vbBlue, " Practice Probs Attempted: 0  Correct: 0 "},
    };
    for (const PracticeCase& c : cases) {
        SCOPED_TRACE(c.how);
        gActivity = kActivityPractice;
        gPrevActivity = "";
        gPracticeAttempted = gPracticeCorrect = 0;
        SetActivityMode();
        gLessonMode = c.lessonMode;
        Header("Adding Whole Numbers");
        // Each case sets the header and box parameters again after SetActivityMode, following the
        // order the fixture's SetUp uses.
        picAnswerSetParameters(kTwoColumnBoxes);
        picAnswerShowChoices(kFourInOrder, kChoices, order, c.correct);
        std::string verdict;
        platform::Color colour = 0;
        bool pictureShown = false;
        testsupport::ScriptedStudent student;
        student
            .then([&] {
                if (std::string(c.how) == "box")
                    frmPR->picAnswer(3).click();
                else
                    frmPR->cmdAnswer(2).click();
                return true;
            })
            .then([&] {
                // Returning false keeps this step pending while the feedback dialog is not yet up.
                if (!frmCorrect.isLoaded() || !frmCorrect->Visible()) return false;
                verdict = frmCorrect->lblInfo2.Caption();
                colour = frmCorrect->lblInfo2.ForeColor();
                pictureShown = frmCorrect->picResult.Visible() && frmCorrect->lblInfo1.Visible();
                // Option 1 asks for a different problem, which is why the mode ends at 2 even
                // after the retry case.
                frmCorrect->cmdOption(1).click();
                return true;
            });
        int16_t choice = -1;
        WaitForAnswerChoice(kChoices, kFourInOrder, order, c.correct, choice);
        EXPECT_EQ(choice, 3);
        EXPECT_TRUE(frmPR->lblSelect.Visible());
        // ProcessAnswer judges the choice, shows the dialog the scripted student answers, updates
        // the score and clears gChoiceCount and the Select prompt.
        ProcessAnswer(choice, c.correct, order);
        EXPECT_TRUE(student.done());
        EXPECT_EQ(verdict, c.verdict);
        EXPECT_EQ(colour, c.verdictColour);
        EXPECT_TRUE(pictureShown);
        EXPECT_EQ(gLessonMode, 2) << "Try a Different Problem";
        EXPECT_EQ(gChoiceCount, 0);
        EXPECT_FALSE(frmPR->lblSelect.Visible());
        EXPECT_EQ(frmPR->lblPracticeResults.Caption(), c.score);
        // Only the retry case sets gSameProblemRetry.
        EXPECT_EQ(gSameProblemRetry, c.lessonMode == 1 ? 1 : 0);
    }
}

TEST_F(ChoiceCycleTest, ChoicesKeepTheLessonsOrderOrAreShuffled) {
    // kFiveInOrder shows the choices in the lesson's own order: order[b] is b.
    picAnswerShowChoices(kFiveInOrder, kChoices, order, 1);
    EXPECT_EQ(gChoiceCount, 5);
    for (int b = 1; b <= 5; ++b) {
        EXPECT_EQ(order[size_t(b)], b);
        EXPECT_EQ(boxText(b), kChoices[size_t(b)]) << b;
        EXPECT_TRUE(frmPR->picAnswer[b].Visible());
    }

    bool lastMoved = false;
    // Twenty rounds check that each shuffle is a permutation of 1 to 5 and that box b shows choice
    // order[b]. At least one round must move the fifth choice.
    for (int round = 0; round < 20; ++round) {
        picAnswerShowChoices(kFiveShuffled, kChoices, order, 1);
        std::vector<int16_t> seen(order.begin() + 1, order.end());
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, (std::vector<int16_t>{1, 2, 3, 4, 5}));
        for (int b = 1; b <= 5; ++b)
            EXPECT_EQ(boxText(b), kChoices[size_t(order[size_t(b)])]);
        lastMoved = lastMoved || order[5] != 5;
    }
    EXPECT_TRUE(lastMoved) << "kFiveShuffled shuffles the fifth choice too";

    bool firstMoved = false;
    for (int round = 0; round < 10; ++round) {
        // With no mode set, box E always keeps choice 5 ("40"), and only the first four choices
        // are shuffled.
        picAnswerShowChoices(kChoiceModeNotSet, kChoices, order, 1);
        EXPECT_EQ(order[5], 5);
        EXPECT_EQ(boxText(5), "40");
        firstMoved = firstMoved || boxText(1) != kChoices[1];
    }
    EXPECT_TRUE(firstMoved) << "a mode left unset shuffles the first four choices";
}

TEST_F(ChoiceCycleTest, NoneOfTheAboveFillsBoxEAndAnswersAFifthCorrectChoice) {
    // Box E keeps choice 5 and is drawn as the text "None of the above", while A to D are shuffled
    // among themselves.
    picAnswerShowChoices(kNoneOfTheAboveShuffled, kChoices, order, 5);
    EXPECT_EQ(gChoiceCount, 5);
    EXPECT_EQ(order[5], 5);
    std::vector<int16_t> firstFour(order.begin() + 1, order.begin() + 5);
    std::sort(firstFour.begin(), firstFour.end());
    EXPECT_EQ(firstFour, (std::vector<int16_t>{1, 2, 3, 4}));
    const auto& runs = frmPR->picAnswer[5].transcript();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "None of the above");
    // The text is drawn in Times New Roman 18 bold, while the box itself keeps its Courier New 20
    // bold font.
    EXPECT_EQ(runs[0].font, (platform::FontSpec{"Times New Roman", 18, true}));
    EXPECT_EQ(frmPR->picAnswer[5].Font(), (platform::FontSpec{"Courier New", 20, true}));

    gLessonTest = 1;
    gLessonTestProbNum = 1;
    // Choosing box E when choice 5 is correct files E in both the correct and the chosen column.
    ProcessAnswer(5, 5, order);
    EXPECT_EQ(gLessonTestAnswers[1][1], "E");
    EXPECT_EQ(gLessonTestAnswers[1][2], "E");
}

TEST_F(ChoiceCycleTest, FourChoicesUseFourBoxes) {
    // Box 5 is hidden first, so a four-choice call that wrongly showed it would be caught.
    frmPR->picAnswer[5].setVisible(false);
    picAnswerShowChoices(kFourShuffled, kChoices, order, 2);
    EXPECT_EQ(gChoiceCount, 4);
    EXPECT_FALSE(frmPR->picAnswer[5].Visible());
    for (int b = 1; b <= 4; ++b)
        EXPECT_TRUE(frmPR->picAnswer[b].Visible());
}

TEST_F(ChoiceCycleTest, ChoicesWithoutBoxParametersEndTheProgramWithAMessage) {
    // A new Header drops the box parameters set in SetUp, so showing choices stops with a message
    // box.
    Header("t");
    testsupport::ScriptedStudent student;
    student.answer(platform::vbOK);
    EXPECT_THROW(picAnswerShowChoices(kFourInOrder, kChoices, order, 1), platform::ProgramEnded);
    ASSERT_EQ(student.boxesSeen().size(), 1u);
    EXPECT_EQ(student.boxesSeen()[0], "SUB picAnswerSetParameters was not called");
}

struct TableCase {
    const char* test;
    std::string* correctCell;
    std::string* chosenCell;
};

// Box B chosen while the correct choice stands in box D.
TEST_F(ChoiceCycleTest, TestAnswersAreFiledInTheirTablesColumns) {
    // Choice 4 is correct and stands in box D; each case answers box B.
    picAnswerShowChoices(kFourInOrder, kChoices, order, 4);
    gLessonTestProbNum = 2;
    gChapterTestProbNum = 7;
    gChapterTestNumProbs = 12;
    gDiagQuestionNum = 9;
    gDiagNumQuestions = 30;
    // Lesson and unit tables store the correct letter first, then the chosen one (columns 1 and 2,
    // then 3 and 4). The diagnostic table stores them the other way round (4, then 3).
    const TableCase cases[] = {{"lesson", &gLessonTestAnswers[2][1], &gLessonTestAnswers[2][2]},
                               {"unit", &gChapterTestProbs[7][3], &gChapterTestProbs[7][4]},
                               {"diagnostic", &gDiagTest[9][4], &gDiagTest[9][3]}};
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.test);
        const std::string which = c.test;
        gLessonTest = which == "lesson";
        gChapterTest = which == "unit";
        gDiagnosticTest = which == "diagnostic";
        // ProcessAnswer zeroes the count, so it is restored before each case.
        gChoiceCount = 4;
        ProcessAnswer(2, 4, order);
        EXPECT_EQ(*c.correctCell, "D");
        EXPECT_EQ(*c.chosenCell, "B");
        EXPECT_EQ(gChoiceCount, 0);
        EXPECT_EQ(gPracticeAttempted, 0);
        // No feedback dialog is loaded in tests, and the practice count stays at 0.
        EXPECT_FALSE(frmCorrect.isLoaded());
    }
    // Each test's problem number advanced exactly once.
    EXPECT_EQ(gLessonTestProbNum, 3);
    EXPECT_EQ(gChapterTestProbNum, 8);
    EXPECT_EQ(gDiagQuestionNum, 10);
    gDiagnosticTest = 0;
}

TEST_F(ChoiceCycleTest, TheFifthLessonTestAnswerWritesTheRecordOnce) {
    gLessonTest = 1;
    gLessonTestProbNum = 1;
    // Problems 3 and 4 pick the correct box, so the record counts 5 problems and 2 correct.
    const int16_t picks[] = {0, 1, 2, 3, 3, 1}; // problems 1 to 5; correct is always box 3
    for (int n = 1; n <= 5; ++n) {
        picAnswerShowChoices(kFourInOrder, kChoices, order, 3);
        ProcessAnswer(picks[n], 3, order);
        // Only the fifth answer writes the record.
        EXPECT_EQ(gSessionRecordCount, n == 5 ? 1 : 0) << n;
    }
    EXPECT_EQ(gLessonTestProbNum, 6);
    // The lesson-test record uses gLesson + 50.
    EXPECT_NE(gSessionRecords[1].find(
                  BuildActivityRecord(gUnit, gLesson + 50, 5, 2, ElapsedMinutes(platform::Timer()))),
              std::string::npos)
        << gSessionRecords[1];
}

TEST_F(ChoiceCycleTest, TheLastUnitAndDiagnosticAnswersFinishTheirTests) {
    gChapterTest = 1;
    gChapterTestNumProbs = 12;
    gChapterTestProbNum = 12;
    // Rows 1 to 11 hold the same letter in both columns, so with the last answer right the test
    // scores 12 of 12. The record uses gUnit + 50.
    for (int r = 1; r <= 11; ++r) {
        const std::string letter = r % 2 ? "A" : "B";
        gChapterTestProbs[r][3] = letter;
        gChapterTestProbs[r][4] = letter;
    }
    picAnswerShowChoices(kFourInOrder, kChoices, order, 1);
    ProcessAnswer(1, 1, order);
    EXPECT_EQ(gChapterTestStatus, 3);
    EXPECT_EQ(gSessionRecordCount, 1);
    EXPECT_NE(gSessionRecords[1].find(
                  BuildActivityRecord(gUnit + 50, gLesson, 12, 12, ElapsedMinutes(platform::Timer()))),
              std::string::npos);
    gChapterTest = 0;

    gDiagnosticTest = 1;
    gDiagNumQuestions = 30;
    gDiagQuestionNum = 30;
    gDiagTestStatus = 1;
    for (int r = 1; r <= 29; ++r) {
        gDiagTest[r][3].assign(1, 'C');
        gDiagTest[r][4].assign(1, 'C');
    }
    // The last question answers B while A is correct. Column 3 gets the chosen B and column 4 the
    // correct A, and the status moves from 1 to 2.
    ProcessAnswer(2, 1, order);
    EXPECT_EQ(gDiagTestStatus, 2);
    EXPECT_EQ(gDiagTest[30][3], "B");
    EXPECT_EQ(gDiagTest[30][4], "A");
    gDiagnosticTest = 0;
}

TEST_F(ChoiceCycleTest, AnAnswerOutsideAnyKnownTestEndsTheProgramWithAMessage) {
    // Two test flags at once leave the kind of test unclear, so the program ends after its
    // message.
    gLessonTest = 1;
    gChapterTest = 1;
    testsupport::ScriptedStudent student;
    student.answer(platform::vbOK);
    EXPECT_THROW(ProcessAnswer(1, 1, order), platform::ProgramEnded);
    ASSERT_EQ(student.boxesSeen().size(), 1u);
    EXPECT_EQ(student.boxesSeen()[0], "Not clear if you are doing a test or not");
}

TEST_F(ChoiceCycleTest, ARestartRequestEndsTheWaitWithoutAnAnswer) {
    picAnswerShowChoices(kFourInOrder, kChoices, order, 1);
    testsupport::ScriptedStudent student;
    student.then([] {
        // Clicking a section picture during the wait sets a navigation request. The wait then
        // returns choice 0 without judging anything.
        frmPR->picNav_Click(kActivityExamples);
        return true;
    });
    int16_t choice = -1;
    WaitForAnswerChoice(kFourInOrder, choice);
    EXPECT_EQ(choice, 0);
    EXPECT_EQ(gNavRequest, 1);
    EXPECT_EQ(gChoiceCount, 4) << "nothing was judged";
}

TEST_F(ChoiceCycleTest, TheTestingCounterPosesTheNextPracticeProblemAfterHalfASecond) {
    // With the testing counter set, the wait answers nothing. It lets half a second pass on the
    // virtual clock, uses up one count and asks for a new practice problem. No attempt is counted.
    // The counter is reset so later tests are unaffected.
    gTestingCounter = 3;
    gActivity = kActivityExamples;
    const double start = platform::clockSeconds();
    int16_t choice = -1;
    WaitForAnswerChoice(kFourInOrder, choice);
    EXPECT_EQ(choice, 0);
    EXPECT_NEAR(platform::clockSeconds() - start, 0.5, 0.02);
    EXPECT_EQ(gTestingCounter, 2);
    EXPECT_EQ(gActivity, kActivityPractice);
    EXPECT_EQ(gNavRequest, 1);
    EXPECT_EQ(gPracticeAttempted, 0);
    gTestingCounter = 0;
}

TEST_F(ChoiceCycleTest, LessonOptionsAskTheNextStepWithoutAVerdict) {
    bool verdictHidden = false;
    testsupport::ScriptedStudent student;
    // The options dialog opens with the result picture and both info labels hidden. Option 2 sets
    // mode 3.
    student.then([&] {
        if (!frmCorrect.isLoaded() || !frmCorrect->Visible()) return false;
        verdictHidden = !frmCorrect->picResult.Visible() && !frmCorrect->lblInfo1.Visible() &&
                        !frmCorrect->lblInfo2.Visible();
        frmCorrect->cmdOption(2).click();
        return true;
    });
    ShowLessonOptions();
    EXPECT_TRUE(verdictHidden);
    EXPECT_EQ(gLessonMode, 3);
}

} // namespace
