#pragma once
// Subtracting two proper fractions with unlike denominators, the first the larger: one concept
// screen, then the problem logic shared with adding, set up to subtract.
#include "lessons/unit04/Two_Fraction_Pass.h"

// The lesson procedure: one pass.
void SubtractingFractionsLesson();

namespace subtracting_fractions {

// The sign, texts and screen of the lesson.
extern const two_fractions::TwoFractionSetup kSetup;

} // namespace subtracting_fractions
