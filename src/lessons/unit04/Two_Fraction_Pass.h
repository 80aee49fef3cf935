#pragma once
// The problem logic that adding and subtracting two proper fractions with unlike denominators
// share: the generator, five answer boxes (the last "None of the above"), and the worked solution
// through the least common denominator. A lesson sets it up with its sign and texts.
#include "lessons/frame/frame.h"
#include "lessons/unit04/Fraction_Denominators.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace two_fractions {

// What makes one lesson of the pair: its title, concept screens, operation and texts.
struct TwoFractionSetup {
    std::string title;
    std::vector<LessonStep> screens;
    int16_t SignFactor = 1;    // +1 adds, -1 subtracts
    std::string Sign;          // the operator between the fractions
    std::string OpWord;        // " add " or " subtract ", spliced into the comments
    float NoneChance = 0.1f;   // how often "None of the above" is the right choice
    std::string FirstComment;  // whether the denominators are equal
    std::string SecondComment; // they are not: a common denominator first
};

// The lesson script of a setup; the setup must outlive it.
LessonScript TwoFractionScript(const TwoFractionSetup& setup);

// The setup the functions below work for; the lesson's entry selects it.
void Use(const TwoFractionSetup& setup);

// The module tables: the prime table, factor rows and the numbers of the problem and choices.
extern fraction_denominators::DenominatorTables& gTables;
extern std::string& gCorrectAnswer;
// The problem N1/D1 (sign) N2/D2, both in lowest terms.
extern double& N1;
extern double& D1;
extern double& N2;
extern double& D2;

// Two proper fractions in lowest terms whose combination by the sign is positive, with unequal
// denominators of which neither divides the other.
void GenerateProblem();
// Fills choice slots 1 to 4 (gTables.ProbVal 11 to 18), CorrectChoice and Order; may draw a new
// problem.
void BuildChoices();
// The text of choice slot m (1 to 4).
std::string SlotText(int16_t m);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace two_fractions
