#pragma once
// Adding and subtracting amounts of two units of one measure (hours and minutes, yards and
// feet, gallons and quarts), regrouping the small units into or out of one large unit: one
// concept screen, story problems with four choices and "None of the above", and the column
// work with the regrouping slid into place.
#include "engine/draw/choices.h"

#include <array>
#include <cstdint>
#include <string>

// The lesson procedure: one pass.
void DenominateNumbersLesson();

namespace denominate_numbers {

// Family names 1 to 11 and buildings 1 to 4; entry 0 stays empty.
extern std::array<std::string, 12>& DenomFamilyName;
extern std::array<std::string, 5>& DenomBuildingName;

struct DenomProblem {
    int16_t MeasureKind = 0;      // 1 hours and minutes, 2 yards and feet, 3 gallons and quarts
    int16_t DenomOperation = 0;   // 1 addition, 2 subtraction
    int16_t Big1 = 0, Small1 = 0; // the upper amount
    int16_t Big2 = 0, Small2 = 0; // the lower amount
    std::string StoryName;
    std::string Pronoun;
    std::string Building;
};

extern DenomProblem& gDenom;

void LoadDenomTables();
// Draws the problem from the seeded generator.
void NewDenomProblem();
// The story and its question.
std::string DenomStoryText(const DenomProblem& p);
// Four different answers, the correct one first.
ChoiceTexts BuildDenomChoices(const DenomProblem& p);
// Small units in one large unit: 60, 3 or 4.
int16_t SmallPerLarge(int16_t measureKind);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace denominate_numbers
