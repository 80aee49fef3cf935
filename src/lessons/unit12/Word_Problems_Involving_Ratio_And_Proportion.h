#pragma once
// Splitting a farm's acres between two crops in a given ratio with a proportion: a / (a + b) =
// n / total, cross-multiplied and solved for n, the rest by subtraction. One concept screen,
// worked examples and four choices with "None of the above", right in one problem in ten.
#include "engine/draw/choices.h"

#include <cstdint>
#include <string>

// The lesson procedure: one pass.
void WordProblemsInvolvingRatioAndProportionLesson();

namespace ratio_words {

struct CropProblem {
    std::string crop1, crop2;
    int32_t a = 0, b = 0; // the ratio crop1 : crop2, 2 to 9
    int32_t total = 0;    // the farm's acres, 110 to 180
    int32_t x = 0;        // the acres of crop1, a x total / (a + b), a whole number
};

extern CropProblem& gCrops;

// Draws the problem from the seeded generator.
void NewCropProblem();
// The five entries "crop1=x" (the number padded to 8 characters) "crop2=total - x", the right
// one at 1 unless it moved to 5, and the right index.
void BuildCropChoices(const CropProblem& p, ChoiceTexts& choices, int16_t& correct);
std::string CropQuestion(const CropProblem& p);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace ratio_words
