#pragma once
// The pass that adding and subtracting two mixed numbers share: the problem line, the five answer
// boxes, and the worked solution that finds the least common denominator, combines the fraction
// parts, reduces them and then combines the whole parts. A lesson sets it up with its sign, texts,
// generator and choices.
#include "lessons/frame/frame.h"
#include "lessons/unit04/Subtracting_Fractions_and_Mixed_Numbers.h"

#include <cstdint>
#include <string>

namespace mixed_numbers {

using subtracting_mixed::AnswerChoices;
using subtracting_mixed::MixedProblem;

struct MixedSetup {
    std::string title;
    std::string conceptText;  // the one concept screen's sentence
    int16_t SignFactor = 1;   // +1 adds, -1 subtracts
    std::string Sign;         // the operator between the mixed numbers
    std::string OpWord;       // " add " or " subtract ", spliced into the comments
    std::string FirstComment; // whether the denominators are equal
    MixedProblem (*generate)() = nullptr;
    AnswerChoices (*buildChoices)(const MixedProblem&) = nullptr;
};

// The lesson script of a setup; the setup must outlive it.
LessonScript MixedScript(const MixedSetup& setup);

// The problem and choices of the pass under way.
extern MixedProblem& gProblem;
extern AnswerChoices& gChoices;

// The problem line "Whole1 N1/D1 (sign) Whole2 N2/D2 = ?" on rows 5 to 7; returns PrintCol after
// it (where " ?" was printed).
double PrintProblem(const MixedProblem& p, const std::string& sign);

// Puts the module's own variables back to their start values.
void ResetState();
// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

} // namespace mixed_numbers
