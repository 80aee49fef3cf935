#pragma once
// Discount word problems: the price paid after a percent discount, and the percent saved when
// the regular and the sale price are known. Four concept screens, worked examples that write the
// reasoning into the wiper box and the arithmetic onto the panel, and four choices with "None of
// the above", which is right in one problem in ten.
#include "engine/draw/choices.h"

#include <cstdint>
#include <string>

// The lesson procedure: one pass.
void WordProblemsInvolvingPercentLesson();

namespace percent_words {

struct DiscountProblem {
    int16_t story = 0; // 0 the price paid (clothing), 1 the percent saved (electronics)
    std::string item, name;
    int32_t priceCents = 0; // the regular price
    int32_t discount = 0;   // percent: 5, 10, ..., 50
    int32_t savedCents = 0; // price x discount / 100, a whole number of cents
    int32_t saleCents = 0;  // price - saved
};

extern DiscountProblem& gDiscount;

// An amount as dollars: "$" and the number as the lessons write it, with two decimals when it
// has any or none ($40.00, $40.50, $40.25, $.50).
std::string FormatDollars(double x);

// Draws the problem from the seeded generator.
void NewDiscountProblem();
// The five entries (the right answer at 1 unless it moved to 5) and the right index.
void BuildDiscountChoices(const DiscountProblem& p, ChoiceTexts& choices, int16_t& correct);
std::string DiscountQuestion(const DiscountProblem& p);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace percent_words
