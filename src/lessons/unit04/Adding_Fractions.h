#pragma once
// Adding two proper fractions with unlike denominators: three concept screens, then the problem
// logic shared with subtracting, set up to add.
#include "lessons/unit04/Two_Fraction_Pass.h"

// The lesson procedure: one pass.
void AddingFractionsLesson();

namespace adding_fractions {

// The sign, texts and screens of the lesson.
extern const two_fractions::TwoFractionSetup kSetup;

} // namespace adding_fractions
