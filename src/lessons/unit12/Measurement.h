#pragma once
// Converting a measurement between neighbouring units of one system (millimeters and
// centimeters, inches, feet and yards, grams and kilograms, ounces, pounds and tons) with a
// proportion. Five concept screens with the charts of length, volume and weight, worked examples
// and four choices.
#include "engine/draw/choices.h"

#include <cstdint>
#include <string>

// The lesson procedure: one pass.
void MeasurementLesson();

namespace measurement {

struct MeasureProblem {
    int16_t r = 1; // the row of the conversion table
    int32_t q = 0; // the quantity converted
    std::string from, to, fromAbbr, toAbbr, same, isTo;
    int32_t f = 0, t = 0; // the fact's from-count and to-count
    int32_t answer = 0;   // q x t / f
};

extern MeasureProblem& gMeasure;

// Draws the problem from the seeded generator.
void NewMeasureProblem();
// The problem of a table row and a quantity.
MeasureProblem MeasureProblemFor(int16_t row, int32_t q);
// The right answer at entry 1 and three distractors (draws one number per distractor that
// needs a side).
ChoiceTexts MeasureChoices(const MeasureProblem& p);
std::string MeasureQuestion(const MeasureProblem& p);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace measurement
