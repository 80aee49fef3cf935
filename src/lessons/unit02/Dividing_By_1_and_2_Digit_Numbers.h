#pragma once
// Long division that comes out even, by a one- or two-digit divisor. Besides the lesson itself
// this module holds the long-division walk-through (figure, arithmetic and narration) that its
// twin lesson Dividing_by_Whole_Numbers runs with larger numbers and its own rows.
#include "engine/draw/choices.h"

#include <cstdint>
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

// ---- The figure and the narrated walk-through, shared with Dividing_by_Whole_Numbers ----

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

// ---- The lesson ----

namespace Dividing_By_1_and_2_Digit_Numbers {
// The current problem, rewritten by every pass.
extern int16_t gDivisor;
extern int16_t gDividend;
extern std::string gDivisorText;
extern std::string gDividendText;
// Choice 1 is the quotient; 2 to 5 are distractors, all different as text.
extern ChoiceTexts gChoices;

// Divisor 2 to 49, a two-digit quotient without a zero digit, no remainder; three draws a try.
void GenerateProblem();
void BuildChoices();
// The worked example or explanation of the current problem, after its heading.
void WorkedSolution();
} // namespace Dividing_By_1_and_2_Digit_Numbers

void DividingBy1And2DigitNumbersLesson();
