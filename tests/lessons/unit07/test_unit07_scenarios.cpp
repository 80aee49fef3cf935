// What the lessons of the positive-and-negative-numbers unit share beyond the scenarios of every
// lesson: a thousand seeds each pose a problem whose shown choices differ, whose right choice is
// one of them, and which replays alike; the concept screens lead into an example and the example
// into practice.
#include "lessons/unit07/Addition.h"
#include "lessons/unit07/Division.h"
#include "lessons/unit07/Multiplication.h"
#include "lessons/unit07/Positive_and_Negative_Exponents.h"
#include "lessons/unit07/Scientific_Notation.h"
#include "lessons/unit07/Subtraction.h"
#include "lessons/unit07/The_Number_Line.h"

#include "engine/draw/activity.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"

#include <gtest/gtest.h>
#include <set>

using namespace frametest;
using namespace lessontest;

namespace {

struct Unit7Lesson {
    const char* name;
    void (*lesson)();
    int16_t screens;
    // Draws the problem of the current seed and builds its choices, as the problem pass does.
    void (*pose)();
    // The problem's numbers as text, to tell one problem from another.
    std::string (*problem)();
};

std::string Numbers(std::initializer_list<double> values) {
    std::string s;
    for (double v : values)
        s += std::to_string(v) + " ";
    return s;
}

const Unit7Lesson kLessons[] = {
    {"TheNumberLine", TheNumberLineLesson, 3,
     [] {
         the_number_line::GenerateProblem();
         the_number_line::BuildChoices();
     },
     [] {
         const auto& p = the_number_line::gProblem;
         return p.letters[1] +
                Numbers({p.scale, p.values[1], p.values[2], p.values[3], p.values[4], p.values[5]});
     }},
    {"Addition", AdditionLesson, 2,
     [] {
         addition::GenerateProblem();
         addition::BuildChoices();
     },
     [] {
         return Numbers({addition::A, addition::B});
     }},
    {"Subtraction", SubtractionLesson, 1,
     [] {
         subtraction::GenerateProblem();
         subtraction::BuildChoices();
     },
     [] {
         return Numbers({subtraction::A, subtraction::B});
     }},
    {"Multiplication", MultiplicationLesson, 2,
     [] {
         multiplication::GenerateProblem();
         multiplication::BuildChoices();
     },
     [] {
         return Numbers({multiplication::A, multiplication::B});
     }},
    {"Division", DivisionLesson, 2,
     [] {
         division::GenerateProblem();
         division::BuildChoices();
     },
     [] {
         return Numbers({division::D, division::Q});
     }},
    {"PositiveAndNegativeExponents", PositiveAndNegativeExponentsLesson, 4,
     [] {
         positive_and_negative_exponents::GenerateProblem();
         positive_and_negative_exponents::BuildChoices();
     },
     [] {
         return Numbers({double(positive_and_negative_exponents::gBase),
                         double(positive_and_negative_exponents::gExponent)});
     }},
    {"ScientificNotation", ScientificNotationLesson, 3,
     [] {
         scientific_notation::GenerateProblem();
         scientific_notation::BuildChoices();
     },
     [] { return scientific_notation::gProblem.question; }},
};

class Unit7Scenario : public LessonRun, public testing::WithParamInterface<Unit7Lesson> {};

// The texts the boxes A to E show: the first four, and the fifth unless E is "None of the
// above" or there are only four boxes.
std::vector<std::string> ShownChoices() {
    const bool four =
        std::abs(choiceMode) == 1 || std::abs(choiceMode) == 2 || (choiceMode == 0 && Choices[5].empty());
    const int shown = four ? 4 : 5;
    return std::vector<std::string>(Choices.begin() + 1, Choices.begin() + 1 + shown);
}

TEST_P(Unit7Scenario, AThousandSeedsPoseDistinctChoicesThatReplayAlike) {
    const Unit7Lesson& l = GetParam();
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        l.pose();
        const std::string problem = l.problem();
        const ChoiceTexts choices = Choices;
        const std::vector<std::string> shown = ShownChoices();
        ASSERT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), shown.size());
        ASSERT_TRUE(CorrectChoice >= 1 && CorrectChoice <= int(shown.size()) + (std::abs(choiceMode) == 2))
            << CorrectChoice;
        SeedRandom(seed);
        l.pose();
        ASSERT_EQ(l.problem(), problem);
        ASSERT_EQ(Choices, choices);
    }
}

TEST_P(Unit7Scenario, ConceptScreensLeadToAnExampleAndAnExampleToPractice) {
    const Unit7Lesson& l = GetParam();
    std::set<int16_t> screensSeen;
    testsupport::ScriptedStudent student;
    student.then(ContinueUntil([] { return gLessonMode != kModeConcept; },
                               [&] {
                                   screensSeen.insert(gScreenNumber);
                                   SaveWindow(std::string("unit7_") + l.name + "_screen" +
                                              std::to_string(gScreenNumber));
                               }));
    student.then(ContinueUntil([] { return platform::openBox().has_value(); })).answer(platform::vbNo);
    student.then(LeaveAtAnswerWait());
    RunPassesFrom(l.lesson);
    EXPECT_TRUE(student.done());
    EXPECT_EQ(gScreenCount, l.screens);
    EXPECT_EQ(int(screensSeen.size()), l.screens);
    EXPECT_EQ(gLessonTitle.empty(), false);
    EXPECT_EQ(gReturnToMenu, 1);
}

INSTANTIATE_TEST_SUITE_P(Unit7, Unit7Scenario, testing::ValuesIn(kLessons),
                         [](const testing::TestParamInfo<Unit7Lesson>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
