#pragma once
// The divisibility rules for 2, 3, 4, 5, 6, 8, 9 and 10: three concept screens, then yes/no
// problems on a three-digit number and one divisor, each explained by its rule step by step,
// with the list of rules beside practice problems on request.
#include <cstdint>
#include <string>

// The lesson procedure: one pass.
void DivisibilityRulesLesson();

namespace divisibility_rules {

struct DivisibilityProblem {
    int16_t divisor = 0;   // 2, 3, 4, 5, 9 or 10
    int16_t number = 0;    // 100 to 301
    int16_t divisible = 0; // 1 when divisor divides number
    std::string digit[3];  // first, middle and last digit
    int16_t digitSum = 0;
};

extern DivisibilityProblem& gDivisibility;

// A yellow box, then white text: the start of every rule line.
extern const std::string RuleBullet;
// Two line breaks and red: the start of the conclusion of an explanation.
extern const std::string ConclusionLead;

// Draws the divisor and the number from the seeded generator; a divisor of 4 with a tens
// digit of 0 is drawn again with another divisor.
void NewDivisibilityProblem();
// Clears and fills the rules list of the lesson window.
void FillDivisibilityRulesList();

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace divisibility_rules
