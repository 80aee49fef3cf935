#pragma once
// Subtracting Fractions: the difference of two proper fractions with unlike denominators. The
// problem logic is that of adding two fractions, run with the operation sign -1; it is written
// here for any sign so that one copy can serve both lessons.
#include "engine/math/fraction.h"

#include <array>
#include <cstdint>
#include <string>

namespace subtracting_fractions {

// Constants that set the two-fraction problem logic up for one lesson.
struct TwoFractionSetup {
    int16_t SignFactor; // +1 adds, -1 subtracts
    double NoneChance;  // how often "None of the above" is the right choice
};
inline constexpr TwoFractionSetup kSubtracting{-1, 0.2};

// The one concept screen: three paragraphs, a pause after each.
void ConceptScreen();

// Choice slots 1 to 4, each in lowest terms (entry 0 unused).
extern std::array<numbers::Fraction, 5> gSlots;
// The right difference in lowest terms as SlotText writes it.
extern std::string gCorrectAnswer;

struct Problem {
    double N1 = 0, D1 = 0, N2 = 0, D2 = 0;
};

struct ChoiceSet {
    std::array<int16_t, 6> ChoiceOrder{}; // box i shows slot ChoiceOrder[i]; [5] is always 5
    int16_t CorrectChoice = 1;            // 1, or 5 for "None of the above"
};

// The text of choice slot m without blanks: "7/12".
std::string SlotText(int16_t m);

// Draws two proper fractions in lowest terms whose combination by the sign is positive, with
// unequal denominators of which neither divides the other.
Problem GenerateProblem(const TwoFractionSetup& setup);

// Fills slots 1 to 4 and the box order; may replace the problem (a near miss over another
// denominator, or no choices found within 0.2 seconds).
ChoiceSet BuildChoices(Problem& p, const TwoFractionSetup& setup);

// The arithmetic of the worked solution.
struct WorkedSolution {
    int32_t Lcd, NewNum1, NewNum2; // both fractions over the least common denominator
    int32_t Result;                // NewNum1 + sign * NewNum2, over Lcd
    bool Reduces;                  // Result/Lcd is not in lowest terms
    int32_t ReducedNum, ReducedDen;
};
WorkedSolution WorkSolution(const Problem& p, const TwoFractionSetup& setup);

} // namespace subtracting_fractions
