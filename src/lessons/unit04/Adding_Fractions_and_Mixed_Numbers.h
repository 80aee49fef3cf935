#pragma once
// Adding Fractions and Mixed Numbers: the sum of two mixed numbers whose fractions have unlike
// denominators and add up to less than a whole. The arithmetic (problem generator, worked sum and
// answer candidates) as plain functions over the program-wide random generator, so that a seed
// always rebuilds the same problem and the same choices. The problem and candidate types are
// those of the subtracting lesson.
#include "lessons/unit04/Mixed_Number_Pass.h"

// The lesson procedure: one pass.
void AddingFractionsAndMixedNumbersLesson();

namespace adding_mixed {

using subtracting_mixed::AnswerChoices;
using subtracting_mixed::Candidate;
using subtracting_mixed::MixedProblem;
using subtracting_mixed::Reduction;

// Draws until the problem is one the lesson poses: whole parts 1 to 4 with a product of at most
// 9, fractions in lowest terms with unlike denominators neither dividing the other, at least one
// with two prime factors, adding up to at most 0.99.
MixedProblem GenerateProblem();

// The worked solution's numbers.
struct WorkedSum {
    int32_t LCD = 1;
    int32_t NewNum1 = 0, NewNum2 = 0;
    int32_t Sum = 0;             // NewNum1 + NewNum2, over LCD
    Reduction reduced;           // Sum / LCD in lowest terms
    bool showsReduction = false; // the unreduced sum is followed by "=" and the reduced one
    int32_t Whole = 0;           // Whole1 + Whole2
};
WorkedSum WorkSum(const MixedProblem& p);

// Candidate 1 the right sum, 2 numerators and denominators added, 3 and 4 random mixed numbers
// with plausible whole parts; all distinct, below 10, with no fraction part within 0.01 of 1.
AnswerChoices BuildChoices(const MixedProblem& p);

// The sign, texts, generator and choices of the lesson.
extern const mixed_numbers::MixedSetup kSetup;

} // namespace adding_mixed
