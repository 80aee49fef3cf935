/*
 * Runs both even-division lessons from one table. kRows holds each lesson's texts, draw ranges,
 * figure rows and distractor spread, indexed by Lesson. Script turns a row into a LessonScript
 * whose callbacks capture the lesson and a reference to its row. Each lesson keeps its own Problem
 * in gProblems: GenerateProblem writes it, BuildChoices adds its choices, and the question and
 * worked solution read it.
 */
#include "lessons/unit02/Dividing_Whole_Numbers.h"

#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "lessons/frame/frame.h"
#include "lessons/unit02/Long_Division.h"
#include "platform/random.h"
#include "platform/runtime.h"

#include <array>

namespace dividing_whole_numbers {

namespace {

// Int(Rnd * count) + first.
struct Draw {
    float count;
    int32_t first;
    // Draw{40, 10} gives 10 to 49, and Draw{900, 100} gives 100 to 999.
    int32_t operator()() const { return int32_t(IntRndSingle(count)) + first; }
};

struct Row {
    const char* title;
    void (*conceptScreen)();
    const char* question;       // over the problem
    const char* workedQuestion; // over the worked example
    double questionBracketRow;  // where the problem's bracket curves
    int16_t smallArrowHeads;
    DivisionWalkStyle walkStyle;
    Draw divisorBelowHalf, divisorFromHalf; // as a first draw falls below one half or not
    Draw quotient;
    // A value of 10 draws from 22 offsets, quotient + 10 down to quotient - 11.
    int32_t distractorAbove; // distractors within distractorAbove + 1 below to distractorAbove above
    bool positiveDistractors;
};

constexpr int32_t kLargestDividend = 99999;
const char* const kQuestion = "What is the result when we perform the division below?";

// The order must match the Lesson enum, since RowOf indexes by its value. The table must also be
// defined above the scripts, which read it during static initialization.
const std::array<Row, 2> kRows = {{
    {"Dividing by 1 and 2 Digit Whole Numbers",
     [] {
         PrintAt(3, 1, "In this lesson we will practice");
         isPrint("simple division problems.");
     },
     kQuestion, "What is the result of the division problem below?", 8.7, -1,
     DivisionWalkStyle{11, 10.7, false, "We multiply ", 25}, Draw{40, 10}, Draw{8, 2}, Draw{90, 10}, 10,
     false},
    {"Dividing by Whole Numbers",
     [] { WrapAt(3, 1, "In this lesson we will practice more difficult division problems."); }, kQuestion,
     kQuestion, 8.65, 0, DivisionWalkStyle{8, 7.65, true, "We'll multiply ", 26}, Draw{90, 10},
     Draw{900, 100}, Draw{990, 10}, 50, true},
}};

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // The problem each lesson posed, by Lesson.
    std::array<Problem, 2> gProblems{};
};
State state;

// Bound to the member of state, so it survives ResetState's assignment.
auto& gProblems = state.gProblems;

const Row& RowOf(Lesson lesson) {
    return kRows[size_t(lesson)];
}

int32_t Quotient(const Problem& p) {
    return p.dividend / p.divisor;
}

std::string Distractor(const Row& row, const Problem& p) {
    int32_t value;
    numbers::DrawLimit limit("wrong quotient above zero");
    do {
        limit.count();
        // With distractorAbove 50, IntRndSingle(102) gives 0 to 101, so a quotient of 300 yields
        // 350 down to 249.
        value = Quotient(p) + row.distractorAbove - int32_t(IntRndSingle(float(2 * row.distractorAbove + 2)));
    } while (row.positiveDistractors && value <= 0);
    return StrNoBlank(value);
}

LessonScript Script(Lesson lesson) {
    const Row& row = RowOf(lesson);
    LessonScript s;
    s.title = row.title;
    // Captures row by reference, which stays valid because it points into the namespace-scope
    // kRows.
    s.screens = {[&row] {
        row.conceptScreen();
        StepPause();
        gFirstParagraph = 0;
    }};
    s.smallArrowHeads = row.smallArrowHeads;
    s.generate = [lesson] { GenerateProblem(lesson); };
    s.buildChoices = [lesson] {
        BuildChoices(lesson);
        // Choices are built fresh on each pass before they are posed, with choice 1 the quotient.
        PoseQuotientChoices(CurrentProblem(lesson).choices);
    };
    s.question = [lesson, &row] {
        const Problem& p = CurrentProblem(lesson);
        ShowDivisionProblem(row.question, p.divisorText, p.dividendText, 9, row.questionBracketRow);
    };
    s.boxLayout = DivisionBoxLayout;
    s.workedSolution = [lesson] { WorkedSolution(lesson); };
    return s;
}

// Built during static initialization, after kRows in this file, because Script reads the row.
const LessonScript kBy1And2DigitsScript = Script(Lesson::By1And2Digits);
const LessonScript kByWholeNumbersScript = Script(Lesson::ByWholeNumbers);

} // namespace

Problem& CurrentProblem(Lesson lesson) {
    return gProblems[size_t(lesson)];
}

void WorkedSolution(Lesson lesson) {
    const Row& row = RowOf(lesson);
    const Problem& p = CurrentProblem(lesson);
    WorkDivision(row.workedQuestion, p.divisorText, p.dividendText, row.walkStyle);
}

void GenerateProblem(Lesson lesson) {
    const Row& row = RowOf(lesson);
    Problem& p = CurrentProblem(lesson);
    numbers::DrawLimit limit("division whose quotient has no zero digit");
    do {
        limit.count();
        const float x = platform::Rnd();
        // By 1 and 2 digits: 10 to 49 or 2 to 9. By whole numbers: 10 to 99 or 100 to 999.
        p.divisor = x < 0.5f ? row.divisorBelowHalf() : row.divisorFromHalf();
        // By whole numbers, the quotient 10 to 999 times the divisor can exceed 99999, for example
        // 500 x 300 = 150000. The condition below rejects such draws.
        p.dividend = row.quotient() * p.divisor;
    } while (StrNoBlank(Quotient(p)).find('0') != std::string::npos || p.dividend > kLargestDividend);
    p.divisorText = StrNoBlank(p.divisor);
    p.dividendText = StrNoBlank(p.dividend);
}

void BuildChoices(Lesson lesson) {
    const Row& row = RowOf(lesson);
    Problem& p = CurrentProblem(lesson);
    // The lambda captures row and p by reference and is used only within FillQuotientChoices.
    FillQuotientChoices(p.choices, StrNoBlank(Quotient(p)), [&] { return Distractor(row, p); });
}

} // namespace dividing_whole_numbers

void DividingBy1And2DigitNumbersLesson() {
    RunLessonPass(dividing_whole_numbers::kBy1And2DigitsScript);
}

void DividingByWholeNumbersLesson() {
    RunLessonPass(dividing_whole_numbers::kByWholeNumbersScript);
}

void dividing_whole_numbers::ResetState() {
    state = State();
}

namespace {

std::string Describe(dividing_whole_numbers::Lesson lesson) {
    const auto& p = dividing_whole_numbers::CurrentProblem(lesson);
    // Dividend first, then divisor, for example "7254 93".
    return std::to_string(p.dividend) + " " + std::to_string(p.divisor);
}

} // namespace

std::string dividing_whole_numbers::DescribeBy1And2DigitsProblem() {
    return Describe(Lesson::By1And2Digits);
}

std::string dividing_whole_numbers::DescribeByWholeNumbersProblem() {
    return Describe(Lesson::ByWholeNumbers);
}
