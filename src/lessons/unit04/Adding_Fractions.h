#pragma once
// Adding two proper fractions with unlike denominators: three concept screens, a worked solution
// through the least common denominator, and five answer boxes (the last "None of the above").
#include "lessons/unit04/Fraction_Denominators.h"

#include <array>
#include <cstdint>
#include <string>

// The lesson procedure: one pass.
void AddingFractionsLesson();

namespace adding_fractions {

// The module tables: the prime table, factor rows and the numbers of the problem and choices.
extern fraction_denominators::DenominatorTables gTables;
extern std::string gCorrectAnswer;
// The problem N1/D1 + N2/D2, both in lowest terms.
extern double N1, D1, N2, D2;

void GenerateProblem();
// Fills choice slots 1 to 4 (gTables.ProbVal 11 to 18), CorrectChoice and Order; may draw a new
// problem.
void BuildChoices();
// Reduces ProbVal(4)/ProbVal(5) in place over the prime table; ProbVal(3) ends as the number
// of primes divided out minus 1.
void ReduceByTable();
// The text of choice slot m (1 to 4).
std::string SlotText(int16_t m);

} // namespace adding_fractions
