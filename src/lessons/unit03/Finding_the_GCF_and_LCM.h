#pragma once
// The greatest common factor and least common multiple of two numbers through their prime
// factorizations. The problem, its answer choices and the factor strings of the worked solution
// are plain arithmetic here, checkable without a window.
#include "engine/draw/choices.h"

#include <array>
#include <cstdint>
#include <string>

// One pass of the lesson (concept screens, one example or explanation, or one problem).
void FindingTheGCFAndLCMLesson();

namespace finding_the_gcf_and_lcm {

// The problem: w0 0 an LCM problem, 1 a GCF problem; the numbers a and b; their GCF g and LCM m.
struct GcfLcmProblem {
    int16_t w0 = 0;
    int32_t a = 0, b = 0;
    int32_t g = 1, m = 1;
};
extern GcfLcmProblem& Problem;
// Cell 0 the current factor string, cell 30 the prime table.
extern std::array<std::string, 31>& Cell;

// The set-up of every pass: w0 = 0 and the prime table in cell 30.
void StorePrimeTable();
// The factor-string step: cell 0 = the prime factors of x over the table, joined by the dot;
// returns what is left of x (1 when it factors completely).
int32_t FactorStringStep(int32_t x);
// Draws the problem and computes its GCF and LCM by the common primes.
void NewGcfLcmProblem();
// The common-prime step on a and b of Problem: sets g and m.
void CommonPrimes();
// Whether a and b make a problem of type w0.
bool AcceptablePair(int16_t w0, int32_t a, int32_t b);
// The answer first, the other measure second, three distractors; "None of the above" is right
// in about one problem in five. Returns the choices and sets correct (1 or 5).
ChoiceTexts BuildGcfLcmChoices(int16_t& correct);
// The question of the problem.
std::string QuestionText(int16_t w0, int32_t a, int32_t b, bool diagnostic);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace finding_the_gcf_and_lcm
