#pragma once
// The unit test: the pass the dispatcher runs for the title "UNIT TEST" (the start window
// before the plan exists, the results window after the last answer), and the rules that the
// start and results windows share. The dispatcher builds the plan and runs each planned
// problem through its lesson's own problem pass.
#include "engine/dispatch.h"

#include <cstdint>
#include <string>

inline constexpr int kUnitTestMaxProblems = 20;
inline constexpr int kUnitTestRowsPerPanel = 10;

// The largest number of problems per lesson (2, 3 or 4) the start window offers for a unit
// covering that many lessons.
int16_t MostProblemsPerLesson(int16_t lessons);

// " Percent Correct: 67% (10 out of 15)", with its leading blank.
std::string UnitTestScoreLine(int16_t correct, int16_t problems);

// The full title of the unit, as the shell's curriculum gives it (empty before it does).
std::string unitMenuTitle(int16_t unit);

namespace records {
void ChapterTestLesson();
} // namespace records
