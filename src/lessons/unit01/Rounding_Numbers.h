#pragma once
// Rounding a whole number of three to eight digits to a place from the tens to the
// ten-millions: one concept screen, a worked example and four-choice problems.
#include <array>
#include <cstdint>
#include <string>

// The lesson procedure: one pass.
void RoundingNumbersLesson();

namespace rounding_numbers {

// Place names 1 "ten" .. 7 "ten-million" (entry 0 unused).
extern std::array<std::string, 8>& gRoundPlaceName;
extern std::string& gRoundNumber;
extern int32_t& gRoundValue;
extern int16_t& gRoundPlace;
// Choices 1 to 4 with commas (0 and 5 stay empty); choice 1 is the correct one.
extern std::array<std::string, 6>& gRoundChoice;
extern int16_t& gRoundCorrectChoice;

void FillPlaceNames();
// Draws the number and the place from the seeded generator.
void MakeWholeRoundingProblem();
// Builds four pairwise different choices; draws only to move equal ones apart.
void MakeWholeRoundingChoices();

// N rounded to the nearest 10^k, cut down to 10^k, and the next multiple of 10^k above.
double RoundedTo(double N, int16_t k);
double CutTo(double N, int16_t k);
double NextAbove(double N, int16_t k);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace rounding_numbers
