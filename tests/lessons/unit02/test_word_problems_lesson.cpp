// The unit 2 word-problem lesson run by a scripted student: its concept screen, worked examples
// of a multiply and a divide story, practice with a retry and an explanation, and a lesson test.
#include "lessons/unit02/Word_Problems_2.h"

#include "engine/draw/activity.h"
#include "engine/draw/shapes.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "support/cells.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wp = word_problems_2;

namespace {

using namespace frametest;
using namespace lessontest;
using testsupport::ScriptedStudent;

// The story a seed poses, drawn as the lesson draws it.
wp::Story StoryOf(int16_t seed) {
    // FillTables runs before seeding, so any draws it might make cannot shift the seeded sequence
    // the story is drawn from.
    wp::FillTables();
    SeedRandom(seed);
    return wp::GenerateStory();
}

int16_t SeedFor(int kind, int operation) {
    // Tries seeds in order up to the int16_t maximum and returns the first whose story has the
    // wanted kind and operation. The value -1 means none did, which the tests reject with
    // ASSERT_GE.
    for (int16_t seed = 0; seed < 32767; ++seed) {
        const wp::Story s = StoryOf(seed);
        if (s.kind == kind && s.operation == operation) return seed;
    }
    return -1;
}

class WordProblems2Run : public LessonRun {
  protected:
    // The worked example of the seed's story: the wiper box's words at every pause once it is
    // shown, and the panel at the last pause.
    void WalkExample(int16_t seed) {
        ScriptedStudent student;
        // After ExampleOfSeed, the student continues to mode 4 and records every pause until the
        // message box. It then answers No and leaves at the answer wait.
        student.then(ExampleOfSeed(seed))
            .then(ContinueUntil([] { return gLessonMode == 4; }))
            .then(ContinueUntil([] { return platform::openBox().has_value(); },
                                [this] {
                                    // Panel and image are overwritten at each pause, so after the
                                    // run they hold the last pause before the message box. copy()
                                    // keeps the image apart from later drawing.
                                    panel = Runs(frmPR->pnlLesson);
                                    image = frmPR->pnlLesson.image().copy();
                                    // Pauses before the wiper box appears add no message, so
                                    // messages lines up with the solution messages one for one.
                                    if (!frmPR->picWiperBox.Visible()) return;
                                    messages.push_back(Words(frmPR->picWiperBox));
                                    SaveWindow("wp2_example_" + std::to_string(messages.size()));
                                }))
            .answer(platform::vbNo)
            .then(LeaveAtAnswerWait());
        RunPassesFrom(WordProblems2Lesson);
        EXPECT_TRUE(student.done());
    }

    std::vector<std::string> messages;
    std::string panel;
    QImage image;
};

// The cell of the calculation line where the piece after the given text begins.
double ColumnAfter(double col, const std::string& text) {
    // Each character takes one cell, so the next piece begins text.size() columns further on.
    return col + static_cast<double>(text.size());
}

// The calculation line at row 13: first, a blank, the sign (drawn, not printed), a blank,
// factor, " = ", result.
void ExpectCalculation(const std::string& panel, const QImage& image, long first, long factor, long result) {
    const std::string a = std::to_string(first), b = std::to_string(factor);
    // With first = 12, the sign goes one blank after the number, at 5 + 2 + 1 = 8, and the factor
    // one blank after the sign, at 10. A one-digit factor then puts " = " at 11 and the result at
    // 14.
    const double signCol = ColumnAfter(5, a) + 1, factorCol = signCol + 2;
    const double equalsCol = ColumnAfter(factorCol, b);
    for (const std::string& run : {At(13, 5, a), At(13, factorCol, b), At(13, equalsCol, " = "),
                                   At(13, equalsCol + 3, std::to_string(result))})
        EXPECT_NE(panel.find(run), std::string::npos) << run << " not in " << panel;
    const int x = testsupport::cellLeft(signCol), y = testsupport::cellTop(13);
    int inked = 0;
    // Counts the pixels in the sign's 16 x 25 cell that differ from its top-left pixel, which is
    // taken as background. More than 4 such pixels means a sign was drawn.
    for (int dy = 0; dy < 25; ++dy)
        for (int dx = 0; dx < 16; ++dx)
            inked += image.pixel(x + dx, y + dy) != image.pixel(x, y);
    EXPECT_GT(inked, 4) << "no sign drawn";
}

TEST_F(WordProblems2Run, MultiplyExampleShowsTheCalculationAndTheAnswer) {
    // Kind 3 with operation 1 is the story this test treats as multiplying; its answer is n x m
    // miles.
    const int16_t seed = SeedFor(3, 1);
    ASSERT_GE(seed, 0);
    const wp::Story story = StoryOf(seed);
    WalkExample(seed);
    EXPECT_NE(panel.find(At(4, 1, "The " + story.family + " family took a trip in their")), std::string::npos)
        << panel;
    std::vector<std::string> want;
    for (const auto& m : wp::SolutionMessages(story))
        want.push_back(NoBlanks(m.text));
    // The wiper box must show exactly the solution messages in order. They are compared without
    // blanks, so word wrapping does not matter.
    EXPECT_EQ(messages, want);
    const long miles = long(story.n) * story.m;
    EXPECT_EQ(messages.back(),
              NoBlanks("The " + story.family + " family drove " + std::to_string(miles) + " miles."));
    ExpectCalculation(panel, image, story.n, story.m, miles);
}

TEST_F(WordProblems2Run, DivideExamplesAddTheOperationBelowTheTurnedRoundFact) {
    for (int kind : {1, 3}) {
        SCOPED_TRACE(kind);
        messages.clear();
        // Operation 2 is treated as dividing: the calculation takes n x m, divides it by m and
        // gets n.
        const int16_t seed = SeedFor(kind, 2);
        ASSERT_GE(seed, 0);
        const wp::Story story = StoryOf(seed);
        wp::QuestionText(story);
        const auto texts = wp::SolutionMessages(story);
        WalkExample(seed);
        ASSERT_EQ(messages.size(), 5u);
        EXPECT_EQ(messages[2], NoBlanks(texts[2].text));
        // The fourth message is the third text followed by the fourth: the box keeps the
        // turned-round fact and adds the operation below it.
        EXPECT_EQ(messages[3], NoBlanks(texts[2].text + texts[3].text));
        EXPECT_EQ(messages[4], NoBlanks(texts[4].text));
        EXPECT_NE(messages[4].find(std::to_string(story.n)), std::string::npos);
        ExpectCalculation(panel, image, long(story.n) * story.m, story.m, story.n);
        // Closed and reset between kinds, so the second walk starts on a fresh window and cleared
        // state.
        CloseWorld();
        ResetWorld();
    }
}

TEST_F(WordProblems2Run, ConceptExampleAndPracticeProblem) {
    std::string conceptScreen, answeredQuestion, explainedQuestion;
    ScriptedStudent student;
    student
        .then(ContinueUntil([] { return gLessonMode == 4; },
                            [&] {
                                conceptScreen = Runs(frmPR->pnlLesson);
                                SaveWindow("wp2_concept");
                            }))
        .then(ContinueUntil([] { return platform::openBox().has_value(); }))
        .answer(platform::vbNo)
        .then(ClickBox([&] {
            answeredQuestion = Runs(frmPR->pnlLesson, 4);
            SaveWindow("wp2_problem");
            // The correct box is clicked, and after ChooseMode(3) the next pause is captured as
            // the explanation.
            return CorrectBox();
        }))
        .then(ChooseMode(3))
        .then(AtNextPause([&] {
            explainedQuestion = Runs(frmPR->pnlLesson, 4);
            SaveWindow("wp2_explanation");
            frmPR->cmdNavigate[kNavReturnToMenu].click();
        }));
    RunPassesFrom(WordProblems2Lesson);

    EXPECT_TRUE(student.done());
    EXPECT_EQ(gReturnToMenu, 1);
    EXPECT_NE(conceptScreen.find(At(3, 1, "In this lesson we will use")), std::string::npos) << conceptScreen;
    // The explanation's first pause shows the question alone; four boxes, no fifth.
    EXPECT_FALSE(answeredQuestion.empty());
    // Both are read from row 4 down, so the explanation's first pause must show the same question
    // text as the problem did.
    EXPECT_EQ(explainedQuestion, answeredQuestion);
    EXPECT_FALSE(frmPR->picAnswer[5].Visible());
}

} // namespace
