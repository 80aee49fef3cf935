#pragma once
// Fractions and Mixed Numbers: three concept screens (parts of a pie, numerator and
// denominator; common fractions; proper, improper and mixed), and a story problem about the
// eaten pieces of a pie, pizza or cake with the pie drawn beside it.
#include "engine/math/fraction.h"

#include <array>
#include <cstdint>
#include <string>

// The lesson procedure: one pass.
void FractionsAndMixedNumbersLesson();

// The denominator of the last new pie story (0 before the first), kept across lessons so that
// two new stories in a row never share it.
extern double& gLastPieDenominator;

namespace fractions_and_mixed_numbers {

// Eaters 1 to 6 (boys 1 to 3, girls 4 to 6) and foods 7 to 9; entry 0 empty.
extern std::array<std::string, 10>& gStoryWords;
// The eater, the food and the pronoun in entries 20, 21 and 22.
extern std::array<std::string, 31>& gProbText;
// Choices 1 to 4 with their terms as drawn (entry 0 unused).
extern std::array<numbers::Fraction, 5>& gChoices;
// The story: D equal pieces, N of them eaten.
extern int16_t& D;
extern int16_t& N;

void InitPieStoryWords();
// Draws D, N, the eater and the food from the seeded generator; a new problem (modes 2, 4
// and 6) never repeats the last denominator.
void MakePieStory();
// The four fractions of the choices into gChoices, order into order(1..5) and the index of the
// right one (1, or 5 for "None of the above") into correct.
void MakePieChoices(std::array<int16_t, 6>& order, int16_t& correct);
// Choice k reduced, as the lesson writes reduced fractions ("3/4", "3").
std::string ChoiceText(int16_t k);

// Pie figure on the lesson panel: its centre and radius in pixels, and the pixel inside part k
// of a pie of p parts from which the part is shaded (y, x); {0, 0} where there is none.
struct PiePixel {
    int16_t y, x;
};
int16_t PieCentreX();
int16_t PieCentreY();
int16_t PieRadius();
PiePixel PieShadingSeed(int16_t p, int16_t k);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace fractions_and_mixed_numbers
