// The concept screens of each lesson of the positive-and-negative-numbers unit: as many as the
// lesson has, each met on the way, leading into an example, and the example into practice. The
// lessons are their rows of the lesson registry.
#include "engine/draw/activity.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"
#include "lessons/registry_rows.h"

#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>

using namespace frametest;
using namespace lessontest;

namespace {

struct Unit7Lesson {
    const char* module;
    int16_t screens;
};

const Unit7Lesson kLessons[] = {
    {"The_Number_Line", 3},     {"Addition", 2}, {"Subtraction", 1},
    {"Multiplication", 2},      {"Division", 2}, {"Positive_and_Negative_Exponents", 4},
    {"Scientific_Notation", 3},
};

void PrintTo(const Unit7Lesson& l, std::ostream* os) {
    *os << l.module;
}

class Unit7ConceptScreens : public LessonRun, public testing::WithParamInterface<Unit7Lesson> {};

TEST_P(Unit7ConceptScreens, ConceptScreensLeadToAnExampleAndAnExampleToPractice) {
    const Unit7Lesson& l = GetParam();
    std::set<int16_t> screensSeen;
    testsupport::ScriptedStudent student;
    student.then(ContinueUntil([] { return gLessonMode != kModeConcept; },
                               [&] {
                                   screensSeen.insert(gScreenNumber);
                                   SaveWindow("unit7_" + ModuleName(l.module) + "_screen" +
                                              std::to_string(gScreenNumber));
                               }));
    student.then(ContinueUntil([] { return platform::openBox().has_value(); })).answer(platform::vbNo);
    student.then(LeaveAtAnswerWait());
    RunPassesFrom(RowOf(l.module).procedure);
    EXPECT_TRUE(student.done());
    EXPECT_EQ(gScreenCount, l.screens);
    EXPECT_EQ(int(screensSeen.size()), l.screens);
    EXPECT_EQ(gLessonTitle.empty(), false);
    EXPECT_EQ(gReturnToMenu, 1);
}

INSTANTIATE_TEST_SUITE_P(Unit7, Unit7ConceptScreens, testing::ValuesIn(kLessons),
                         [](const testing::TestParamInfo<Unit7Lesson>& info) {
                             return ModuleName(info.param.module);
                         });

} // namespace
