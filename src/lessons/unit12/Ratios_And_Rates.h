#pragma once
// Ratios in their three written forms and unit rates written with "per": the price per ounce of
// a grocery item, a furniture company's pieces per day, a family's miles per day. Four concept
// screens, worked examples that divide the fraction down to a denominator of 1, four choices.
#include "engine/draw/choices.h"

#include <cstdint>
#include <string>

// The lesson procedure: one pass.
void RatiosAndRatesLesson();

namespace ratios_rates {

struct RateProblem {
    int16_t k = 1; // 1 price per ounce, 2 pieces per day, 3 miles per day
    std::string item, piece, family, verb, participle;
    int32_t n = 0; // ounces or days: 5, 6, 7 or 9
    double r = 0;  // the unit rate: dollars (kind 1) or a whole number
    double t = 0;  // the total, n x r
    std::string u; // the unit word of the worked steps
};

extern RateProblem& gRate;

// Draws the problem from the seeded generator.
void NewRateProblem();
// The right answer at entry 1 and the three distractors.
ChoiceTexts RateChoices(const RateProblem& p);
std::string RateQuestion(const RateProblem& p);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace ratios_rates
