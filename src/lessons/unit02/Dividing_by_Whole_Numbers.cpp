/*
 * Poses long divisions by a two- or three-digit divisor that come out even, using the same
 * arrangement as the one-and-two-digit module with int32_t numbers. GenerateProblem fills the
 * module's globals. Question, Choose and WorkedSolution read those globals. ResetState assigns a
 * fresh State into the storage the exported references point at.
 */
#include "lessons/unit02/Dividing_by_Whole_Numbers.h"

#include "engine/math/mathutil.h"
#include "engine/globals.h"
#include "engine/text/strings.h"
#include "lessons/frame/frame.h"
#include "lessons/unit02/Long_Division.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace dividing_by_whole_numbers {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    int32_t gDivisor{};
    int32_t gDividend{};
    std::string gDivisorText{};
    std::string gDividendText{};
    ChoiceTexts gChoices{};
};
State state;

} // namespace

// Bound once to members of state; they stay valid after ResetState's assignment.
int32_t& gDivisor = state.gDivisor;
int32_t& gDividend = state.gDividend;
std::string& gDivisorText = state.gDivisorText;
std::string& gDividendText = state.gDividendText;
ChoiceTexts& gChoices = state.gChoices;

namespace {

int32_t Quotient() {
    return gDividend / gDivisor;
}

// A distractor within 51 below to 50 above the quotient, drawn again until it is positive.
std::string Distractor() {
    int32_t value;
    do
        value = Quotient() + 50 - int32_t(IntRndSingle(102));
    while (value <= 0);
    return StrNoBlank(value);
}

constexpr DivisionWalkStyle kWalkStyle{8, 7.65, true, "We'll multiply ", 26};
const std::string kQuestion = "What is the result when we perform the division below?";

void ConceptScreen() {
    WrapAt(3, 1, "In this lesson we will practice more difficult division problems.");
    StepPause();
    gFirstParagraph = 0;
}

void Question() {
    ShowDivisionProblem(kQuestion, gDivisorText, gDividendText, 9, 8.65);
}

void Choose() {
    BuildChoices();
    PoseQuotientChoices(gChoices);
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Dividing by Whole Numbers";
    s.screens = {ConceptScreen};
    s.generate = GenerateProblem;
    s.buildChoices = Choose;
    s.question = Question;
    s.boxLayout = DivisionBoxLayout;
    s.workedSolution = WorkedSolution;
    return s;
}();

} // namespace

void WorkedSolution() {
    WorkDivision(kQuestion, gDivisorText, gDividendText, kWalkStyle);
}

void GenerateProblem() {
    do {
        const float x = platform::Rnd();
        // Half the draws take a divisor of 10 to 99 and the rest 100 to 999.
        gDivisor = x < 0.5f ? (int32_t(IntRndSingle(90)) + 10) : (int32_t(IntRndSingle(900)) + 100);
        // The quotient is drawn from 10 to 999 and is exact by construction.
        gDividend = (int32_t(IntRndSingle(990)) + 10) * gDivisor;
    } while (StrNoBlank(Quotient()).find('0') != std::string::npos || gDividend > 99999);
    gDivisorText = StrNoBlank(gDivisor);
    gDividendText = StrNoBlank(gDividend);
}

void BuildChoices() {
    FillQuotientChoices(gChoices, StrNoBlank(Quotient()), Distractor);
}

} // namespace dividing_by_whole_numbers

void DividingByWholeNumbersLesson() {
    RunLessonPass(dividing_by_whole_numbers::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void dividing_by_whole_numbers::ResetState() {
    // Assigns a fresh State in place, so the references above still refer to it.
    state = State();
}

std::string dividing_by_whole_numbers::DescribeProblem() {
    return std::to_string(gDividend) + " " + std::to_string(gDivisor);
}
