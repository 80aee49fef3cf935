#pragma once
// Adding two proper fractions with unlike denominators: three concept screens, a worked solution
// through the least common denominator, and five answer boxes (the last "None of the above").
#include "engine/math/fraction.h"
#include "lessons/unit04/Fraction_Denominators.h"

#include <array>
#include <cstdint>
#include <string>

// The lesson procedure: one pass.
void AddingFractionsLesson();

namespace adding_fractions {

// The module tables: the prime table, the factor rows and the numbers of the LCD walk-through.
extern fraction_denominators::DenominatorTables gTables;
extern std::string gCorrectAnswer;
// The problem N1/D1 + N2/D2, both in lowest terms.
extern double N1, D1, N2, D2;
// Choice slots 1 to 4, each in lowest terms (entry 0 unused).
extern std::array<numbers::Fraction, 5> gSlots;

void GenerateProblem();
// Fills choice slots 1 to 4, CorrectChoice and Order; may draw a new problem.
void BuildChoices();
// The text of choice slot m (1 to 4).
std::string SlotText(int16_t m);

} // namespace adding_fractions
