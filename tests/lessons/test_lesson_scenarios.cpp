// The scenarios every lesson shares, run through the lesson window for each lesson of the
// registry: practice answered right, the same problem again answered wrong, its explanation; a
// lesson test with a review and the explanation of a problem; and a sweep of problem seeds, each
// posed in practice and explained. A new lesson gets them all by its row in the registry; its own
// file tests what is particular to it.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/registry.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace frametest;
using namespace lessontest;
using testsupport::ScriptedStudent;

// A lesson of the registry with what its screens need told apart.
struct LessonRow {
    const LessonEntry* entry;
    // The explanation pass prints the heading "Explanation of previous problem" (a lesson whose
    // example pass prints its own question line prints none).
    bool headedExplanation = true;
    // The boxes hold drawn signs (a dot, a division sign, a relation with a bar) that the text
    // runs do not carry, so boxes are told apart by their pixels too.
    bool boxesByInk = false;

    std::string problem() const { return entry->problem(); }
    LessonProcedure lesson() const { return entry->procedure; }
};

bool Listed(std::initializer_list<std::string_view> modules, std::string_view module) {
    return std::find(modules.begin(), modules.end(), module) != modules.end();
}

// Every lesson of the registry that poses problems.
std::vector<LessonRow> ScenarioRows() {
    std::vector<LessonRow> rows;
    for (const LessonEntry& entry : LessonRegistry()) {
        if (!entry.problem) continue;
        const std::string_view m = entry.module;
        rows.push_back(
            {&entry, !Listed({"Solving_Equations", "Simple_Inequalities", "Solving_Inequalities"}, m),
             // Mixed numbers and proper fractions in the boxes may share their digits
             // (7 1/8 and 7/18).
             Listed({"Multiplying_Fractions", "Multiplying_Fractions_and_Mixed_Numbers", "Dividing_Fractions",
                     "Dividing_Fractions_and_Mixed_Nos", "Translating_Words_Into_Expressions",
                     "Simple_Inequalities", "Solving_Inequalities"},
                    m)});
    }
    return rows;
}

// What each answer box shows, as its words, and with byInk its pixels as well.
std::vector<std::string> BoxWords(bool byInk = false) {
    std::vector<std::string> words;
    for (int16_t k = 1; k <= gChoiceCount; ++k) {
        std::string w = Words(frmPR->picAnswer[k]);
        if (byInk) {
            // The text area only: the box's letter badge sits left of it.
            const QImage whole = frmPR->picAnswer[k].image();
            const QImage image = whole.copy(45, 0, whole.width() - 45, whole.height());
            w += "#" + std::to_string(qHashBits(image.constBits(), size_t(image.sizeInBytes())));
        }
        words.push_back(w);
    }
    return words;
}

// The boxes show different, non-empty texts, and one of them is the right answer.
void ExpectSoundBoxes(const std::vector<std::string>& boxes, int16_t correctBox, const std::string& problem) {
    EXPECT_GE(boxes.size(), 2u) << problem;
    EXPECT_EQ(std::set<std::string>(boxes.begin(), boxes.end()).size(), boxes.size()) << problem;
    EXPECT_TRUE(std::none_of(boxes.begin(), boxes.end(), [](const std::string& b) { return b.empty(); }))
        << problem;
    EXPECT_GE(correctBox, 1) << problem;
    EXPECT_LE(correctBox, int16_t(boxes.size())) << problem;
}

bool Seen(const std::vector<std::string>& seen, const std::string& wanted) {
    return std::find(seen.begin(), seen.end(), wanted) != seen.end();
}

void PrintTo(const LessonRow& row, std::ostream* os) {
    *os << row.entry->module;
}

class LessonScenario : public testing::TestWithParam<LessonRow> {
  protected:
    void SetUp() override { ResetWorld(); }
    void TearDown() override { CloseWorld(); }
};

TEST_P(LessonScenario, PracticeRetryAndExplanationKeepTheProblem) {
    const LessonRow& row = GetParam();
    std::string answered, retried, verdict;
    std::vector<std::string> boxes, explained;
    int16_t correctBox = 0;
    ChoiceOrder answeredOrder{}, retriedOrder{};
    ChoiceTexts answeredChoices{}, retriedChoices{};
    int16_t answeredMode = 0, retriedMode = 0;
    bool explanationHeading = false;
    ScriptedStudent student;
    student
        .then(ClickBox([&] {
            answered = row.problem();
            answeredOrder = Order;
            answeredChoices = Choices;
            answeredMode = gLessonMode;
            boxes = BoxWords(row.boxesByInk);
            correctBox = CorrectBox();
            return correctBox;
        }))
        .then([&] {
            if (!Showing(frmCorrect)) return false;
            verdict = frmCorrect->lblInfo2.Caption();
            frmCorrect->cmdOption[0].click();
            return true;
        })
        .then(ClickBox([&] {
            retried = row.problem();
            retriedOrder = Order;
            retriedChoices = Choices;
            retriedMode = gLessonMode;
            return WrongBox();
        }))
        .then(ChooseMode(3))
        .then(ContinueUntil([] { return Showing(frmCorrect); },
                            [&] {
                                explained.push_back(row.problem());
                                explanationHeading =
                                    explanationHeading || Has(PanelText(), "Explanation of previous problem");
                            }))
        .then(ChooseMode(5));
    RunPassesFrom(row.lesson(), 3);

    EXPECT_TRUE(student.done());
    EXPECT_EQ(gReturnToMenu, 1);
    ASSERT_FALSE(answered.empty());
    EXPECT_EQ(answeredMode, 2);
    ExpectSoundBoxes(boxes, correctBox, answered);
    EXPECT_EQ(verdict, "Correct");
    EXPECT_EQ(retriedMode, 1);
    EXPECT_EQ(retried, answered);
    EXPECT_EQ(retriedOrder, answeredOrder);
    EXPECT_EQ(retriedChoices, answeredChoices);
    EXPECT_TRUE(Seen(explained, answered)) << answered;
    EXPECT_EQ(explanationHeading, row.headedExplanation);
    // The retry is not counted.
    EXPECT_EQ(gPracticeAttempted, 1);
    EXPECT_EQ(gPracticeCorrect, 1);
}

TEST_P(LessonScenario, LessonTestReviewAndExplanationShowTheProblemPosed) {
    const LessonRow& row = GetParam();
    std::string seen[6], reviewed;
    int16_t clicked[6] = {}, right[6] = {};
    bool reviewHeading = false;
    std::vector<std::string> explained;
    ScriptedStudent student;
    student.then(StartLessonTest());
    for (int n = 1; n <= 5; ++n)
        student.then(ClickBox([&, n] {
            seen[n] = row.problem();
            right[n] = CorrectBox();
            clicked[n] = n % 2 ? CorrectBox() : WrongBox();
            return clicked[n];
        }));
    student.then(ReviewProblem(4))
        .then([&] {
            if (!Showing(frmTestProbReview)) return false;
            reviewed = row.problem();
            reviewHeading = Has(PanelText(), "Lesson Test Problem 4");
            frmTestProbReview->cmdExplanation.click();
            return true;
        })
        .then(ContinueUntil([] { return Showing(frmLessonTestResults); },
                            [&] { explained.push_back(row.problem()); }))
        .then(ClickIn(frmLessonTestResults, &FrmLessonTestResults::cmdContinue))
        .then(LeaveAtPause());
    RunPassesFrom(row.lesson());

    EXPECT_TRUE(student.done());
    EXPECT_FALSE(seen[4].empty());
    EXPECT_TRUE(reviewHeading);
    EXPECT_EQ(reviewed, seen[4]);
    EXPECT_TRUE(Seen(explained, seen[4])) << seen[4];
    // Each answer is kept as the letters of the right box and of the box clicked.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(gLessonTestAnswers[n][1], std::string(1, char('A' + right[n] - 1))) << n;
        EXPECT_EQ(gLessonTestAnswers[n][2], std::string(1, char('A' + clicked[n] - 1))) << n;
    }
    EXPECT_NE(gLessonTestAnswers[4][1], gLessonTestAnswers[4][2]);
    EXPECT_EQ(gLessonTest, 0);
}

// Each seed's problem is posed in practice with sound boxes, and its explanation explains it.
TEST_P(LessonScenario, SeedSweepPosesAndExplainsEachSeedsProblem) {
    const LessonRow& row = GetParam();
    for (int16_t seed : {1, 77, 1234, 9999, 20000, 32766}) {
        std::string posed;
        std::vector<std::string> boxes, explained;
        int16_t correctBox = 0;
        {
            gActivity = 3;
            gRepeatProblem = 1;
            gProblemSeed = seed;
            ScriptedStudent student;
            student.then([&] {
                if (!AtAnswerWait()) return false;
                posed = row.problem();
                boxes = BoxWords(row.boxesByInk);
                correctBox = CorrectBox();
                frmPR->cmdNavigate[3].click();
                return true;
            });
            RunOnePass(row.lesson());
            EXPECT_TRUE(student.done()) << seed;
        }
        ResetWorld();
        {
            gActivity = 3;
            gExplainPrevProblem = 1;
            gProblemSeed = seed;
            // Continues until a pause shows the problem posed, then leaves.
            ScriptedStudent student;
            student.then([&] {
                if (gReturnToMenu == 1 || Showing(frmCorrect)) return true;
                if (!AtPause()) return false;
                explained.push_back(row.problem());
                frmPR->cmdNavigate[Seen(explained, posed) ? 3 : 2].click();
                return false;
            });
            RunOnePass(row.lesson());
        }
        ResetWorld();
        ASSERT_FALSE(posed.empty()) << seed;
        ExpectSoundBoxes(boxes, correctBox, posed);
        EXPECT_TRUE(Seen(explained, posed)) << seed << ": " << posed;
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonScenario, testing::ValuesIn(ScenarioRows()),
                         [](const testing::TestParamInfo<LessonRow>& info) {
                             return std::string(info.param.entry->module);
                         });

// Every lesson that the dispatcher runs describes the problem it poses, so the scenarios reach it.
// The documentation key opens the program's notes, not a lesson with problems.
TEST(LessonScenarioTable, EveryLessonDescribesItsProblem) {
    std::set<std::string> modules;
    for (const LessonEntry& entry : LessonRegistry()) {
        EXPECT_TRUE(modules.insert(entry.module).second) << entry.module;
        if (entry.key != "OURDOCUMENTATION") {
            EXPECT_TRUE(entry.problem) << entry.key;
        }
    }
}

} // namespace
