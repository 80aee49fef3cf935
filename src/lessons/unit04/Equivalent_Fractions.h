#pragma once
// Equivalent fractions: three concept screens with a pie in fourths and eighths, and problems
// that ask which of three fractions I, II and III equal a given fraction, explained fraction by
// fraction in the wiper box.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The lesson procedure: one pass.
void EquivalentFractionsLesson();

namespace equivalent_fractions {

// Indexed by the answer code: bit 1 fraction I, bit 2 II, bit 4 III equivalent.
extern std::array<std::string, 8>& gAnswerText;

struct Fraction {
    double num = 1;
    double den = 2;
};
// The given fraction, fractions I to III (index 0 unused), their equivalence flags and the code.
extern Fraction& gGiven;
extern std::array<Fraction, 4>& gFraction;
extern std::array<int16_t, 4>& gEquivalent;
extern int16_t& gAnswerCode;
// Common factors of the given terms above 1, largest first.
extern std::vector<double>& gCommonFactors;

void FillAnswerTexts();
void ListCommonFactors();
// Draws the given fraction and the three others from the seeded generator.
void MakeEquivalenceProblem();
// The correct text first, then four other texts drawn at random, all different.
void MakeEquivalenceChoices();

// How an equivalent fraction turns into the given one: the factor and whether to multiply.
struct Conversion {
    double factor;
    bool multiply;
};
Conversion ConversionOf(const Fraction& f);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace equivalent_fractions
