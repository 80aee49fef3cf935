#include "lessons/unit09/Solving_Equations.h"

#include "engine/draw/activity.h"
#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/mathutil.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/random.h"

#include <cmath>
#include <cstdlib>
#include <set>

namespace Solving_Equations {

char VarLetter = 'x';
int16_t EqKind = 1;
int32_t EqA = 1, EqB = 0, EqD = 1;

namespace {

int32_t DrawFrom(int32_t count, int32_t low) {
    return int32_t(IntRndSingle(float(count))) + low;
}

int32_t DrawNonZero15() {
    int32_t v = 0;
    do
        v = DrawFrom(31, -15);
    while (v == 0);
    return v;
}

} // namespace

void GenerateEquation() {
    VarLetter = "mnrtxy"[DrawFrom(6, 0)];
    for (;;) {
        EqKind = int16_t(Rand(1, 2));
        EqA = 1;
        if (EqKind == 2) {
            do
                EqA = DrawFrom(19, -9);
            while (std::abs(EqA) == 1);
        }
        if (EqA == 0) continue;
        if (EqA == 1) {
            do {
                EqB = DrawFrom(31, -15);
                EqD = DrawFrom(31, -15);
            } while (EqB == 0 || EqD == 0);
        } else {
            EqB = 0;
            EqD = DrawNonZero15();
        }
        if (std::abs(EqB) == std::abs(EqD)) continue;
        if ((EqD - EqB) % EqA != 0) continue;
        return;
    }
}

SideText BuildSideText(int32_t k, int32_t n) {
    return EquationSideText(VarLetter, k, (n > 0) - (n < 0), StrNoBlank(std::abs(n)));
}

void BuildChoices(ChoiceTexts& choices, int16_t& correct, ChoiceOrder& order) {
    correct = 1;
    choices[1] = StrNoBlank((EqD - EqB) / EqA);
    for (;;) {
        for (size_t i = 2; i <= 5; ++i)
            choices[i] = StrNoBlank(int32_t(std::floor(platform::Rnd() * 77 - 38)));
        if (std::set<std::string>(choices.begin() + 1, choices.end()).size() == 5) break;
    }
    if (platform::Rnd() < 0.2) {
        correct = 5;
        std::swap(choices[1], choices[5]);
    }
    order[5] = 5;
    RandomPermutation(4, 4, order);
}

} // namespace Solving_Equations

// ---- The lesson ----------------------------------------------------------------------------

namespace {

using namespace Solving_Equations;

constexpr platform::Color kCyan = 0xFFFF00;
constexpr platform::Color kWhite = 0xFFFFFF;
constexpr platform::Color kBlack = 0;

const std::string kDot(1, char(glyph::Dot));
const std::string kBullet(1, char(glyph::FilledBox));
const std::string kJoin(1, char(glyph::BlankCell));

// A wipe of row r by n rows: the empty row r slides down over the next n rows.
void Wipe(double r, double n) {
    WipeAndErase("D", r, n, 100);
}

// Lines one per row from (row, 1).
void Lines(double row, std::initializer_list<std::string> lines) {
    for (const std::string& line : lines)
        PrintAt(row++, 1, line);
}

void LinesPause(double row, std::initializer_list<std::string> lines) {
    Lines(row, lines);
    StepPause();
}

// A bullet, then a cyan heading on the same line.
void BulletHeading(double row, const std::string& heading) {
    LocateRC(row, 1);
    isPrints(" " + kBullet + " ");
    isColorPrint(heading, kCyan);
}

// ---- Concept screens -----------------------------------------------------------------------

void ScreenWhatSolvingMeans() {
    WrapAt(3, 1,
           "To \\cSOLVE\\z an equation is to find the values of the equation's variables for which the "
           "equation is a true statement or, in other words, to find its solution.");
    StepPause();
    PrintAt(10, 16, "2x - 6 = 0");
    StepPause();
    LinesPause(18, {"This is true when x = 3. So the solution", "of this equation is 3."});
    Wipe(9, 2);
    Wipe(17, 3);
    PrintAt(10, 16, "3x + 4 = 7");
    StepPause();
    LinesPause(18, {"This is true when x = 1. So the solution", "of this equation is 1."});
}

void ScreenWhenSolved() {
    LinesPause(3, {"The equations we will solve now contain", "variables only in the first power.  So",
                   "you won't see any equations involving", "squares or cubes."});
    const std::string indent(11, ' ');
    LinesPause(8, {"Here are some examples of equations we", "will be able to solve:", "",
                   indent + " y + 2 = -7", indent + "    3x = 6", indent + "4r - 3 = 9"});
    LinesPause(18, {"Equations such as those above are", "considered solved when the variable we",
                    "are solving for appears by itself on", "one side of the equal sign."});
    Wipe(7, 6);
    Wipe(17, 4);
    PrintAt(9, 1, indent + "     x = 6");
    LinesPause(18, {"The equation above is solved because x", "appears by itself (with a coefficient",
                    "of 1) on one side of the equal sign."});
    Wipe(8, 2);
    Wipe(17, 3);
    PrintAt(9, 1, indent + "2x - 3 = 2");
    LocateRC(18, 1);
    isPrints("The equation above is ");
    isColorPrints("NOT", kCyan);
    isPrint(" solved");
    isPrint("because x is not by itself and does not");
    isPrint("have a coefficient of 1.");
    StepPause();
}

void InverseFractions() {
    Lines(19, {"    a  b             b  a", "    -  -  = 1  and   -  -  = 1", "    b  a             a  b"});
    for (double col : {4.0, 7.0, 21.0, 24.0}) {
        Bracket2(20, float(col), 3.1f, 0.4f, "L");
        Bracket2(20, float(col + 2), 3.1f, 0.4f, "R");
    }
}

void ScreenEquivalentEquations() {
    LinesPause(3, {"To solve an equation, keep replacing it", "with equivalent equations until the",
                   "variable is isolated on one side."});
    LinesPause(7, {"To obtain equivalent equations we can", "use:"});
    BulletHeading(10, "Addition Principle of Equality");
    LinesPause(11, {"   For real numbers a, b, and c,", "   If a = b, then a + c = b + c."});
    BulletHeading(14, "Multiplication Principle of Equality");
    LinesPause(15, {"   For real numbers a, b, and c,", "   If a = b, then ca = cb."});
    Wipe(6, 12);
    LinesPause(7, {"In other words, to obtain equivalent", "equations:"});
    LinesPause(10, {" " + kBullet + " We can add the same value to both", "   sides"});
    LinesPause(13, {" " + kBullet + " We can multiply both sides by the", "   same value"});
    LinesPause(16, {"The values that we use will depend on", "the equation that we are solving."});
    Wipe(6, 11);
    LinesPause(7, {"Remember these two properties:"});
    BulletHeading(9, "Additive Inverse Property");
    LinesPause(
        10, {"   For real numbers a and its", "   opposite -a,", "", "   a + (-a) = 0  and  (-a) + a = 0"});
    BulletHeading(15, "Multiplicative Inverse Property");
    Lines(16, {"   For non-zero real numbers a/b and", "   b/a,", ""});
    InverseFractions();
    StepPause();
    Wipe(6, 15);
    LinesPause(7, {"In summary, to obtain equivalent", "equations:"});
    LinesPause(10,
               {" " + kBullet + " We can add the same value to both", "   sides of the equation. This value",
                "   will be the additive inverse of a", "   given constant in the equation."});
    LinesPause(15, {" " + kBullet + " We can multiply both sides of the",
                    "   equation by the same value.  This", "   value will be the multiplicative",
                    "   inverse of the coefficient to the", "   variable."});
    LinesPause(21, {"Let's look at some examples."});
}

// ---- The working equation ------------------------------------------------------------------

int32_t WorkA = 1, WorkB = 0, WorkD = 0;
double LineRow = 2;
int LeftStart = 0, LeftCoefLen = 0, LeftRestLen = 0, RightRestLen = 0, LeftTermEnd = 0;

// The working equation on row PassRow: the left side ends in column 17, "=" stands in column
// 19 and the right side starts in column 21.
void PrintEquationLine() {
    const SideText left = BuildSideText(WorkA, WorkB), right = BuildSideText(0, WorkD);
    LeftCoefLen = left.coefLen;
    LeftRestLen = left.restLen;
    RightRestLen = right.restLen;
    LeftStart = 18 - int(left.text.size());
    PrintAt(PassRow, LeftStart, left.text + " = " + right.text);
    LeftTermEnd = LeftStart + LeftCoefLen;
}

void ShowEquation() {
    // The passes that pose a problem (the diagnostic test, which never reaches this lesson, aside).
    static constexpr int16_t kProblemModes[] = {kModeSameProblem,      kModeNewProblem, kModeLessonTest,
                                                kModeLessonTestReview, kModeUnitTest,   kModeUnitTestReview};
    PassRow =
        std::find(std::begin(kProblemModes), std::end(kProblemModes), gLessonMode) != std::end(kProblemModes)
            ? 7
            : 5;
    WorkA = EqA;
    WorkB = EqB;
    WorkD = EqD;
    PrintEquationLine();
}

// ---- Problems ------------------------------------------------------------------------------

void ProblemQuestion() {
    PrintAt(4.3, 1, std::string("Solve the following equation for ") + VarLetter + ":");
    ShowEquation();
}

void ProblemChoices() {
    BuildChoices(Choices, CorrectChoice, Order);
}

void BoxLayout() {
    choiceMode = 2;
    PassRow = 15;
    picAnswerSetParameters({.width = 17.5, .font = "Times New Roman", .size = 18});
}

// ---- Worked example and explanation ----------------------------------------------------------

std::string QuotedLetter() {
    return std::string("\"") + VarLetter + "\"";
}

void CopyLineDown() {
    ::CopyLineDown(LineRow, 150);
}

// Brackets and simplifies part of the current line; brackets of a coefficient step end short of
// the next cell so they do not touch the letter.
void SimplifyUnderBracket(int col, int span, const std::string& result, int target) {
    ::SimplifyUnderBracket(LineRow, col, span, result, target, float(span) + (EqA == 1 ? 1.0f : 0.7f), 250);
}

void ConstantStep() {
    WipeAndSay("Let's isolate the variable on the left side of our equation.");
    CopyLineDown();
    const std::string opposite = StrNoBlank(-WorkB);
    const std::string addTerm = " + " + opposite;
    const int addLen = int(addTerm.size());
    wbWipe();
    wbWordWrap("To isolate the variable, let's add " + opposite +
               " to both sides.  We can do this because of the addition law of equality which states:");
    wbWordWrap("\\rIf a = b," + kJoin + "then" + kJoin + "a + c = b + c\\z");
    StepPause();
    Anim(LineRow, LeftStart, 18 - LeftStart, 2, 3, addLen, 150, 0);
    PrintAt(LineRow, 21 + RightRestLen + 1, addTerm);
    PrintAt(LineRow, 18 - addLen, addTerm);
    StepPause();
    WipeAndSay("Let's simplify both sides of the equation:");
    CopyLineDown();
    BulletRemark(3, " " + StrNoBlank(WorkB) + addTerm + " = Zero.");
    SimplifyUnderBracket(LeftTermEnd - addLen + 1, LeftRestLen + addLen - 1, " + 0", 0);
    BulletRemark(4, std::string(" The left side simplifies to ") + VarLetter + ".");
    const int leftCol = LeftStart - addLen;
    SimplifyUnderBracket(leftCol, 17 - leftCol, std::string(1, VarLetter), 18);
    const std::string sum = StrNoBlank(WorkD - WorkB);
    BulletRemark(5, " " + StrNoBlank(WorkD) + addTerm + " = " + sum + ".");
    SimplifyUnderBracket(21, RightRestLen + addLen, sum, 21);
    WorkD -= WorkB;
    WorkB = 0;
    PassRow = LineRow;
    PrintEquationLine();
}

void CoefficientStep() {
    const std::string recip = StrNoBlank(WorkA > 0 ? 1 : -1) + "/" + StrNoBlank(std::abs(WorkA));
    const int recipLen = int(recip.size());
    WipeAndSay("Since we want the left side to equal " + QuotedLetter() +
               ", we can multiply both sides by the multiplicative inverse of the coefficient of " +
               VarLetter + ".");
    WipeAndSay("The multiplicative inverse is equal to " + recip +
               ". After multiplying we should have our equation in the form: " + VarLetter + "=b, where " +
               "\"b\" is a constant.");
    CopyLineDown();
    PrintMultiplierBothSides(LineRow, LeftStart, RightRestLen, recip);
    StepPause();
    WipeAndSay("Now simplify both sides of our equation.");
    CopyLineDown();
    StepPause();
    ParenthesizeBothSides(LineRow, LeftStart, RightRestLen, recipLen, 150);
    StepPause();
    BulletRemark(3, " " + recip + kDot + StrNoBlank(WorkA) + " = 1.");
    const int leftCol = LeftStart - recipLen - 3;
    SimplifyUnderBracket(leftCol, 16 - leftCol, "1", 17);
    const std::string quotient = StrNoBlank(WorkD / WorkA);
    BulletRemark(4, " " + StrNoBlank(WorkD) + kDot + recip + " = " + quotient + ".");
    SimplifyUnderBracket(21, 3 + RightRestLen + recipLen, quotient, 21);
    BulletRemark(5, std::string(" We know that 1") + VarLetter + " is equal to just " + VarLetter + ".");
    StepPause();
    PrintAt(LineRow, 16, " ");
    WorkD /= WorkA;
    WorkA = 1;
    PassRow = LineRow;
    PrintEquationLine();
    StepPause();
}

void MarkSolution() {
    MarkSolutionLine(LineRow, RightRestLen);
    WipeAndSay("We are done now since we have isolated the variable " + QuotedLetter() +
               " on one side of the equation.");
}

void WorkedSolution() {
    PrintAt(3.2, 1, std::string("Solve the following equation for ") + VarLetter + ".");
    isDrawHorizLineWithColor(4.1f, 1, 40, 2, kWhite);
    ShowEquation();
    StepPause();
    wbPrepare(18, 39, 6, kWhite, kBlack);
    wbShow();
    wbWordWrap("Let's try to solve our equation for " + QuotedLetter() +
               " by replacing the equation with equivalent equations until we reach a solution.");
    StepPause();
    Anim(5, 1, 40, 1, 1, 3, 100, 1);
    LineRow = 2;
    WipeAndSay("Now let's try to solve our equation for " + QuotedLetter() + ".");
    if (WorkB != 0) ConstantStep();
    if (WorkA != 1) CoefficientStep();
    MarkSolution();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Solving Equations";
    s.screens = {ScreenWhatSolvingMeans, ScreenWhenSolved, ScreenEquivalentEquations};
    s.generate = GenerateEquation;
    s.buildChoices = ProblemChoices;
    s.question = ProblemQuestion;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedSolution;
    s.problemHeadingRow = 2.5;
    s.exampleHeading = HeadingStyle::Own;
    return s;
}();

} // namespace

void SolvingEquationsLesson() {
    RunLessonPass(kScript);
}
