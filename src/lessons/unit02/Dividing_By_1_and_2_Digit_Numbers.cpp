/*
 * Poses long divisions by a one- or two-digit divisor that come out even, with multiple-choice
 * answers, through a LessonScript that RunLessonPass drives. GenerateProblem writes the module's
 * state, and Question, Choose and WorkedSolution read it. The state lives in one State object.
 * ResetState assigns a fresh State into that object, so the exported references below still refer
 * to live storage.
 */
#include "lessons/unit02/Dividing_By_1_and_2_Digit_Numbers.h"

#include "engine/math/mathutil.h"
#include "engine/globals.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "lessons/frame/frame.h"
#include "lessons/unit02/Long_Division.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace dividing_by_1_and_2_digit_numbers {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    int16_t gDivisor{};
    int16_t gDividend{};
    std::string gDivisorText{};
    std::string gDividendText{};
    ChoiceTexts gChoices{};
};
State state;

} // namespace

// These bind once to the members of state; ResetState assigns into state rather than replacing it,
// so they stay valid.
int16_t& gDivisor = state.gDivisor;
int16_t& gDividend = state.gDividend;
std::string& gDivisorText = state.gDivisorText;
std::string& gDividendText = state.gDividendText;
ChoiceTexts& gChoices = state.gChoices;

namespace {

int16_t Quotient() {
    // Exact, since GenerateProblem builds the dividend as a multiple of the divisor.
    return static_cast<int16_t>(gDividend / gDivisor);
}

// A distractor within 11 below to 10 above the quotient.
std::string Distractor() {
    // IntRndSingle(22) gives 0 to 21, so a quotient of 25 yields 35 down to 14.
    return StrNoBlank(Quotient() + 10 - int16_t(IntRndSingle(22)));
}

constexpr DivisionWalkStyle kWalkStyle{11, 10.7, false, "We multiply ", 25};

void ConceptScreen() {
    PrintAt(3, 1, "In this lesson we will practice");
    isPrint("simple division problems.");
    StepPause();
    gFirstParagraph = 0;
}

void Question() {
    ShowDivisionProblem("What is the result when we perform the division below?", gDivisorText, gDividendText,
                        9, 8.7);
}

void Choose() {
    BuildChoices();
    PoseQuotientChoices(gChoices);
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Dividing by 1 and 2 Digit Whole Numbers";
    s.screens = {ConceptScreen};
    s.smallArrowHeads = -1;
    s.generate = GenerateProblem;
    s.buildChoices = Choose;
    s.question = Question;
    s.boxLayout = DivisionBoxLayout;
    s.workedSolution = WorkedSolution;
    return s;
}();

} // namespace

void WorkedSolution() {
    WorkDivision("What is the result of the division problem below?", gDivisorText, gDividendText,
                 kWalkStyle);
}

void GenerateProblem() {
    do {
        const float x = platform::Rnd();
        // Half the draws take a divisor of 10 to 49 and the rest 2 to 9.
        gDivisor = x < 0.5f ? int16_t(IntRndSingle(40) + 10) : int16_t(IntRndSingle(8) + 2);
        // The quotient is 10 to 99, so the largest dividend is 99 x 49 = 4851, which fits in
        // int16_t.
        gDividend = static_cast<int16_t>(int16_t(IntRndSingle(90) + 10) * gDivisor);
    } while (StrNoBlank(Quotient()).find('0') != std::string::npos);
    gDivisorText = StrNoBlank(gDivisor);
    gDividendText = StrNoBlank(gDividend);
}

void BuildChoices() {
    FillQuotientChoices(gChoices, StrNoBlank(Quotient()), Distractor);
}

} // namespace dividing_by_1_and_2_digit_numbers

void DividingBy1And2DigitNumbersLesson() {
    RunLessonPass(dividing_by_1_and_2_digit_numbers::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void dividing_by_1_and_2_digit_numbers::ResetState() {
    // Assigns a fresh State, which keeps the same address the references refer to.
    state = State();
}

std::string dividing_by_1_and_2_digit_numbers::DescribeProblem() {
    // Dividend first, then divisor, for example "672 8".
    return std::to_string(gDividend) + " " + std::to_string(gDivisor);
}
