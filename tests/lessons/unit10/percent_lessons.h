#pragma once
// What the percent equation and the proportion lessons share in their tests: the percent worked
// out in whole numbers, a problem pass built from a seed as the lesson builds it, and a student
// who reads the concept screens, then answers a practice problem wrong, tries it again, answers
// it right and asks for its explanation.
#include "engine/draw/activity.h"
#include "engine/draw/choices.h"
#include "engine/math/mathutil.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"

#include <string>

namespace unit10test {

using namespace frametest;
using namespace lessontest;

// 100 a / b written from whole-number hundredths: "43.75", "55", "62.5".
inline std::string PercentText(int a, int b) {
    const int hundredths = 10000 * a / b;
    std::string s = std::to_string(hundredths / 100);
    const int fraction = hundredths % 100;
    if (fraction != 0) {
        s += "." + std::to_string(fraction / 10);
        if (fraction % 10 != 0) s += std::to_string(fraction % 10);
    }
    return s;
}

// The choices of a problem pass as the lesson builds them, and the boxes they go to.
template <class Problem> struct Built {
    Problem problem;
    ChoiceTexts choices;
    int16_t correct = 0;
    ChoiceOrder order{};
};

// Seeds the generator, draws the problem into drawn, makes its choices, lets hide put "None of
// the above" right, and shuffles the boxes.
template <class Problem>
Built<Problem> BuildPassFromSeed(int16_t seed, void (*generate)(), const Problem& drawn,
                                 ChoiceTexts (*choicesOf)(const Problem&),
                                 void (*hide)(ChoiceTexts&, int16_t&)) {
    SeedRandom(seed);
    generate();
    Built<Problem> built{drawn, choicesOf(drawn), 1, {}};
    hide(built.choices, built.correct);
    for (int16_t k = 1; k <= 5; ++k)
        built.order[size_t(k)] = k;
    RandomPermutation(4, 4, built.order);
    return built;
}

// Continues through the concept screens, collecting each screen's text at its pauses (and
// saving its panel as name + the screen number), until the examples start.
inline Step ReadConceptScreens(std::string (&screens)[3], const std::string& name) {
    return ContinueUntil([&screens, name] {
        if (gLessonMode == 9 && AtPause()) {
            screens[gScreenNumber] += Flat(frmPR->pnlLesson);
            SavePanel(name + std::to_string(gScreenNumber));
        }
        return gLessonMode == 4;
    });
}

// What the student saw of the practice problem: as answered and as tried again, and the panel
// when the explanation ended.
template <class Problem> struct PracticeSeen {
    Problem answered{}, retried{};
    ChoiceOrder answeredOrder{}, retriedOrder{};
    std::string explainedPanel;
};

// The practice problem (posed is the lesson's problem) answered wrong, its window saved as
// name; tried again and answered right; then its explanation, and back to the menu.
template <class Problem>
void AnswerWrongRetryRightExplain(testsupport::ScriptedStudent& student, PracticeSeen<Problem>& seen,
                                  const Problem& posed, const std::string& name) {
    student
        .then(ClickBox([&seen, &posed, name] {
            seen.answered = posed;
            seen.answeredOrder = Order;
            SaveWindow(name);
            return WrongBox();
        }))
        .then(ChooseMode(1))
        .then(ClickBox([&seen, &posed] {
            seen.retried = posed;
            seen.retriedOrder = Order;
            return CorrectBox();
        }))
        .then(ChooseMode(3))
        .then(ContinueUntil([&seen] {
            if (!Showing(frmCorrect)) return false;
            seen.explainedPanel = Flat(frmPR->pnlLesson);
            return true;
        }))
        .then(ChooseMode(5));
}

} // namespace unit10test
