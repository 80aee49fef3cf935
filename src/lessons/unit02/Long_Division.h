#pragma once
// Long division that comes out even, as both division lessons teach it: the walk-through
// (figure, arithmetic and narration), the answer boxes and the choices. The lessons differ in
// the size of their numbers and the rows of their figure.
#include "engine/draw/choices.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// ---- Arithmetic of the walk-through (no drawing) ----

// One divide-multiply-subtract round of a long division laid out with the dividend's first
// digit in column 20 of the panel.
struct DivisionRound {
    int32_t partial = 0;    // the number divided in this round
    int32_t digit = 0;      // its quotient digit
    int32_t product = 0;    // digit x divisor, written under the partial
    int32_t difference = 0; // partial - product
    int16_t lastColumn = 0; // column of the partial's last digit: the quotient digit stands over
                            // it and product and difference end under it
    char broughtDown = 0;   // the dividend digit brought down beside the difference; 0 at the end
};

struct LongDivisionPlan {
    std::string firstPartial; // the shortest leading digits of the dividend at least the divisor
    std::string tooSmall;     // those digits without the last: the part the divisor cannot divide
    std::vector<DivisionRound> rounds;
};

constexpr int16_t kDividendColumn = 20;

// The rounds of dividend / divisor, one per quotient digit. A remainder is carried to the last
// round's difference; the dividend needs at least as many digits as the divisor and a divisor
// of 1 or more, which every generator of these lessons guarantees.
LongDivisionPlan PlanLongDivision(const std::string& dividend, int32_t divisor);

// ---- The figure and the narrated walk-through ----

// What differs between the two division lessons' walk-throughs.
struct DivisionWalkStyle {
    double numberRow;            // divisor and dividend; quotient 1.5 rows higher, products below
    double bracketRow;           // the curved side of the bracket
    bool wipeBeforeCannotDivide; // whether "... cannot divide into ..." wipes the fresh box first
    const char* multiplyOpening; // "We multiply " or "We'll multiply "
    double arrowEndColumn;       // where the Final Answer arrow ends, pointing at the quotient
};

// Divisor ending at column 18.7, dividend from column 20, bracket and bar over the dividend.
void DrawDivisionLayout(const std::string& divisor, const std::string& dividend, double numberRow,
                        double bracketRow);

// The worked solution after the question and figure: every round narrated in the wiper box,
// with a pause after each step, ending with the Final Answer note. Ends the pass early through
// the frame when the student leaves or restarts at a pause.
void WalkLongDivision(const std::string& divisor, const std::string& dividend,
                      const DivisionWalkStyle& style);

// The question at row 4 above the figure: the problem pass's display and the start of the
// worked solution.
void ShowDivisionProblem(const std::string& question, const std::string& divisor, const std::string& dividend,
                         double numberRow, double bracketRow);

// The worked solution after its heading: the question and figure at the style's rows, a pause,
// then the walk-through.
void WorkDivision(const std::string& question, const std::string& divisor, const std::string& dividend,
                  const DivisionWalkStyle& style);

// The answer boxes of both division lessons.
void DivisionBoxLayout();

// ---- The choices ----

// Choice 1 the quotient; choices 2 to 5 drawn by distractor, all four again until the five differ
// as text.
void FillQuotientChoices(ChoiceTexts& choices, const std::string& quotient,
                         const std::function<std::string()>& distractor);
// The choices posed, the quotient (choice 1) the right one.
void PoseQuotientChoices(const ChoiceTexts& choices);
