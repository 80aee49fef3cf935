#pragma once
// Passes that many lesson tests run with the scripted student: the concept screens to their
// end, one worked example, and a practice problem answered wrong, retried and explained. Each
// takes hooks for what a test reads on the way, so the test keeps only what is its own.
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace lessontest {

// What the student met in the concept screens: the pauses of each screen and its words at its
// last pause; finished once the student reached the last pause asked for.
struct ConceptScreensSeen {
    std::map<int, int> pauses;
    std::map<int, std::string> words;
    bool finished = false;
};

// One pass with CONTINUE at every pause up to pause lastPause of screen lastScreen; atPause gets
// the screen and the number of its pause first, at every pause.
inline ConceptScreensSeen RunConceptScreens(void (*lesson)(), int lastScreen, int lastPause,
                                            std::function<void(int screen, int pause)> atPause = {}) {
    ConceptScreensSeen seen;
    testsupport::ScriptedStudent student;
    student.then([&] {
        if (!frametest::AtPause()) return false;
        const int pause = ++seen.pauses[gScreenNumber];
        seen.words[gScreenNumber] = Words(frmPR->pnlLesson);
        if (atPause) atPause(gScreenNumber, pause);
        const bool last = gScreenNumber == lastScreen && pause == lastPause;
        frmPR->cmdNavigate[kNavContinue].click();
        return last;
    });
    frametest::RunOnePass(lesson);
    seen.finished = student.done();
    return seen;
}

// The example pass of the given problem seed, with CONTINUE at every pause (atPause first) until
// the example asks whether to see another (atQuestion then reads the finished example), which is
// answered No. Whether the student got there.
inline bool RunWorkedExample(void (*lesson)(), int16_t seed, std::function<void()> atPause,
                             std::function<void()> atQuestion = {}) {
    gActivity = kActivityExamples;
    gRepeatExample = 1;
    gProblemSeed = seed;
    testsupport::ScriptedStudent student;
    student
        .then(frametest::ContinueUntil(
            [atQuestion] {
                if (!platform::openBox().has_value()) return false;
                if (atQuestion) atQuestion();
                return true;
            },
            std::move(atPause)))
        .answer(platform::vbNo);
    frametest::RunOnePass(lesson);
    return student.done();
}

// The concept screens from the start of the lesson, CONTINUE at every pause (atPause first) until
// the examples begin, where the student leaves for the menu at the first pause. Whether the
// student got there.
inline bool RunConceptScreensIntoTheExamples(void (*lesson)(), std::function<void()> atPause) {
    testsupport::ScriptedStudent student;
    student.then(frametest::ContinueUntil([] { return gLessonMode == kModeExample; }, std::move(atPause)))
        .then(frametest::LeaveAtPause());
    frametest::RunPassesFrom(lesson);
    return student.done();
}

// The practice problem of the given seed, posed as it is posed again after an answer: atProblem
// reads it at the answer wait, then the student leaves for the menu. Whether the student got
// there.
inline bool RunPracticeProblem(void (*lesson)(), int16_t seed, std::function<void()> atProblem) {
    gActivity = kActivityPractice;
    gRepeatProblem = 1;
    gProblemSeed = seed;
    testsupport::ScriptedStudent student;
    student.then([&] {
        if (!frametest::AtAnswerWait()) return false;
        atProblem();
        frmPR->cmdNavigate[kNavReturnToMenu].click();
        return true;
    });
    frametest::RunOnePass(lesson);
    return student.done();
}

// The explanation of the practice problem of the given seed, as the student asks for it after an
// answer: CONTINUE at every pause (atPause first) until the options at its end, where the student
// leaves for the menu. Whether the student got there.
inline bool RunExplanation(void (*lesson)(), int16_t seed, std::function<void()> atPause) {
    gActivity = kActivityPractice;
    gExplainPrevProblem = 1;
    gProblemSeed = seed;
    testsupport::ScriptedStudent student;
    student.then(frametest::ContinueUntil([] { return frametest::Showing(frmCorrect); }, std::move(atPause)))
        .then(frametest::ChooseMode(kModeLeave));
    frametest::RunOnePass(lesson);
    return student.done();
}

// What a test reads during RunPracticeRetryExplanation.
struct PracticeHooks {
    // At the first answer wait, before a wrong box is picked.
    std::function<void()> atProblem;
    // On the retry: checks what is shown again and returns the box to pick (a right one).
    std::function<int16_t()> retryBox = frametest::CorrectBox;
    // At every pause of the explanation.
    std::function<void()> atExplanationPause;
};

// Practice: a wrong box, then the same problem again; the retry answered right, then the
// explanation of that problem, read to its end, then back to the menu. A wrong answer counts as
// one attempt, the retry of that problem adds none, and the explanation is a pass of its own.
inline void RunPracticeRetryExplanation(void (*lesson)(), const PracticeHooks& hooks) {
    using namespace frametest;
    gActivity = kActivityPractice;
    testsupport::ScriptedStudent student;
    student.then([&] {
        if (!AtAnswerWait()) return false;
        if (hooks.atProblem) hooks.atProblem();
        frmPR->picAnswer[WrongBox()].click();
        return true;
    });
    student.then(ChooseMode(1));
    RunOnePass(lesson);
    EXPECT_EQ(gPracticeAttempted, 1);
    EXPECT_EQ(gPracticeCorrect, 0);

    student.then(ClickBox(hooks.retryBox));
    student.then(ChooseMode(3));
    RunOnePass(lesson);
    EXPECT_EQ(gPracticeAttempted, 1);

    student.then(ContinueUntil([] { return Showing(frmCorrect); }, hooks.atExplanationPause))
        .then(ChooseMode(5));
    RunOnePass(lesson);
    EXPECT_EQ(SeenMode, 3);
    EXPECT_EQ(gReturnToMenu, 1);
}

} // namespace lessontest
