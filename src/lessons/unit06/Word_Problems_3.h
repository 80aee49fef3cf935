#pragma once
// Unit 6, lesson 7: word problems with decimal amounts: a company's production in two years
// (add, subtract) and a family's car trip (multiply, divide).
#include "engine/draw/choices.h"
#include "lessons/unit06/Decimal_Values.h"

#include <cstdint>
#include <string>

// One pass of the lesson (called by the lesson dispatcher).
void WordProblems3Lesson();

namespace word_problems_3 {

extern std::string (&gFamilyNames)[11];
extern std::string (&gCompanyNames)[5];
extern std::string (&gProductNames)[5];
extern std::string (&gEventNames)[5];
extern std::string (&gPeriodNames)[3];
void FillTables();

struct Problem {
    int16_t story = 2;    // 2 production, 3 car trip
    int16_t question = 1; // production: 1 total, 2 how many more; car trip: 1 miles, 2 miles per gallon
    decimals::Decimal a, b;
    int16_t years = 1;   // production: the pair of years, 1 to 3
    int16_t company = 1; // production: company and product, 1 to 4
    std::string family;  // car trip
};

// The problem of the pass under way, drawn by its generator.
extern Problem& gProblem;

Problem MakeProblem();
// The story and its question as one text; a production story sets gPeriodNames.
std::string ProblemText(const Problem& p);
// The value the question asks for.
decimals::Decimal Answer(const Problem& p);
// Entry 1 the answer, then the answer - 2, - 1 and + 1.
void MakeChoices(const Problem& p, ChoiceTexts& choices);

// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

// Puts the module's own variables back to their start values.
void ResetState();

} // namespace word_problems_3
