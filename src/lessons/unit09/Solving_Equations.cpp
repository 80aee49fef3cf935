/*
 * Draws a one-step equation, builds its five answer choices, and runs the lesson that explains
 * solving it through the shared lesson frame. GenerateEquation fills the module State (letter,
 * kind, a, b, d), and BuildChoices, ShowEquation, Talk and DescribeProblem all read those values.
 * kScript hands the screens and callbacks to RunLessonPass, which SolvingEquationsLesson calls
 * once per pass. For a worked example, ShowEquation copies the State into the SolvingLine gLine.
 * WorkedSolution then moves that line to row 2 and runs the frame's step functions on it.
 */
#include "lessons/unit09/Solving_Equations.h"

#include "engine/draw/activity.h"
#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/solving_line.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/random.h"

#include <cmath>
#include <cstdlib>
#include <set>

namespace solving_equations {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // The start values stand for x + 0 = 1 (a 1, b 0, d 1), so the readers of these fields have
    // values before the first draw.
    char VarLetter = 'x';
    int16_t EqKind = 1;
    int32_t EqA = 1;
    int32_t EqB = 0;
    int32_t EqD = 1;
    // The working line of a worked example: ShowEquation rebuilds it from the drawn values, and
    // WorkedSolution sets its row and passes it to the frame's solving steps.
    SolvingLine gLine{};
};
State state;

} // namespace

// References into state let other files read and set the drawn values, while ResetState can still
// replace the whole State in one assignment.
char& VarLetter = state.VarLetter;
int16_t& EqKind = state.EqKind;
int32_t& EqA = state.EqA;
int32_t& EqB = state.EqB;
int32_t& EqD = state.EqD;

namespace {

// Adds low to IntRndSingle's draw over count values; the letter, the coefficient and the two
// constants all come through here, while the kind uses Rand and the wrong choices use Rnd.
int32_t DrawFrom(int32_t count, int32_t low) {
    return int32_t(IntRndSingle(float(count))) + low;
}

// Each try is counted on a DrawLimit named for this draw, and a zero is drawn again.
int32_t DrawNonZero15() {
    int32_t v = 0;
    numbers::DrawLimit limit("number apart from zero");
    do {
        limit.count();
        v = DrawFrom(31, -15);
    } while (v == 0);
    return v;
}

} // namespace

void GenerateEquation() {
    // Indexes the six-character string "mnrtxy" with a draw over 6.
    VarLetter = "mnrtxy"[DrawFrom(6, 0)];
    numbers::DrawLimit limit("coefficients of an equation");
    // Each pass draws the kind afresh, so any rejection below restarts the whole equation, not
    // only the value that failed.
    for (;;) {
        limit.count();
        // Kind 1 keeps a at 1 and needs b and d both non-zero; kind 2 redraws a until its
        // magnitude is not 1.
        EqKind = int16_t(Rand(1, 2));
        EqA = 1;
        if (EqKind == 2) {
            do {
                limit.count();
                EqA = DrawFrom(19, -9);
            } while (std::abs(EqA) == 1);
        }
        // Only kind 2 can reach this: its draw can give a = 0, which would make the equation
        // unsolvable.
        if (EqA == 0) continue;
        if (EqA == 1) {
            do {
                limit.count();
                EqB = DrawFrom(31, -15);
                EqD = DrawFrom(31, -15);
            } while (EqB == 0 || EqD == 0);
        } else {
            // Kind 2 has no constant on the left, so the equation is a·v = d with d non-zero.
            EqB = 0;
            EqD = DrawNonZero15();
        }
        // For kind 1 this rejects b = d, whose solution would be 0, and also b = -d, e.g. v + 5 =
        // -5. For kind 2, b is 0 and d is not, so it never fires.
        if (std::abs(EqB) == std::abs(EqD)) continue;
        // Keeps the solution (d - b)/a whole. Kind 1 always passes because a is 1. Kind 2 with a =
        // 3, d = 7 leaves 7 % 3 = 1 and redraws; a = -4, d = 12 passes with solution -3.
        if ((EqD - EqB) % EqA != 0) continue;
        return;
    }
}

SideText BuildSideText(int32_t k, int32_t n) {
    return SolvingSideText(VarLetter, k, n);
}

void BuildChoices(ChoiceTexts& choices, int16_t& correct, ChoiceOrder& order) {
    correct = 1;
    // Exact integer division, because GenerateEquation keeps only equations whose d - b is a
    // multiple of a.
    choices[1] = StrNoBlank((EqD - EqB) / EqA);
    numbers::DrawLimit limit("distinct wrong solutions of an equation");
    // The four wrong numbers are redrawn together until the texts from element 1 on are all
    // different. That also keeps every wrong number apart from the solution.
    for (;;) {
        limit.count();
        for (size_t i = 2; i <= 5; ++i)
            choices[i] = StrNoBlank(int32_t(std::floor(platform::Rnd() * 77 - 38)));
        if (std::set<std::string>(choices.begin() + 1, choices.end()).size() == 5) break;
    }
    // After the swap, the wrong number that was drawn for element 5 sits in element 1.
    if (platform::Rnd() < 0.2) {
        correct = 5;
        std::swap(choices[1], choices[5]);
    }
    // Element 5 of order is set directly to 5 before RandomPermutation(4, 4, order) is called.
    order[5] = 5;
    RandomPermutation(4, 4, order);
}

} // namespace solving_equations

// ---- The lesson ----------------------------------------------------------------------------

namespace {

using namespace solving_equations;
using namespace platform::colors;

// A one-character string of the blank-cell glyph, placed between the words of the addition law in
// SayAdditionLaw instead of spaces.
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
    isColorPrint(heading, vbCyan);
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
    // Wipe(9, 2) clears rows 10 and 11 (the first equation), and Wipe(17, 3) clears rows 18 to 20
    // (its sentence). The second example is then written in the same places.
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
    // Clears the example list on rows 8 to 13 and the paragraph on rows 18 to 21, so the single
    // solved equation can stand alone on row 9.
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
    isColorPrints("NOT", vbCyan);
    isPrint(" solved");
    isPrint("because x is not by itself and does not");
    isPrint("have a coefficient of 1.");
    StepPause();
}

void InverseFractions() {
    // The three rows write a/b times b/a on the left and b/a times a/b on the right, with the
    // letters in columns 5, 8, 22 and 25. Each bracket pair at col and col + 2 encloses one
    // fraction, so the products read as (a/b)(b/a).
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
    LinesPause(13, {" " + kBullet + " We can multiply both sides by the", "   same nonzero value"});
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
                    "   equation by the same nonzero value.", "   This value will be the",
                    "   multiplicative inverse of the", "   coefficient to the variable."});
    LinesPause(21, {"Let's look at some examples."});
}

// ---- The working equation ------------------------------------------------------------------

auto& gLine = solving_equations::state.gLine;

void ShowEquation() {
    // The passes that pose a problem (the diagnostic test, which never reaches this lesson, aside).
    static constexpr int16_t kProblemModes[] = {kModeSameProblem,      kModeNewProblem, kModeLessonTest,
                                                kModeLessonTestReview, kModeUnitTest,   kModeUnitTestReview};
    // Passes that pose a problem print the equation on row 7, below the question on row 4.3; every
    // other pass prints it on row 5.
    PassRow =
        std::find(std::begin(kProblemModes), std::end(kProblemModes), gLessonMode) != std::end(kProblemModes)
            ? 7
            : 5;
    // gLine is rebuilt on every call, so whatever an earlier solving run left in it is discarded.
    gLine = {.letter = VarLetter, .a = EqA, .b = EqB, .d = double(EqD)};
    PrintSolvingLine(gLine, PassRow);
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
    choiceMode = kNoneOfTheAboveShuffled;
    // PassRow here places the answer boxes on row 15, below the equation.
    PassRow = 15;
    picAnswerSetParameters({.width = 17.5, .font = "Times New Roman", .size = 18});
}

// ---- Worked example and explanation ----------------------------------------------------------

void SayAdditionLaw(const std::string& opposite) {
    wbWipe();
    wbWordWrap("To isolate the variable, let's add " + opposite +
               " to both sides.  We can do this because of the addition law of equality which states:");
    wbWordWrap("\\rIf a = b," + kJoin + "then" + kJoin + "a + c = b + c\\z");
    StepPause();
}

void SayMultiplier(const std::string& recip) {
    WipeAndSay("Since we want the left side to equal \"" + std::string(1, VarLetter) + "\"" +
               ", we can multiply both sides by the multiplicative inverse of the coefficient of " +
               VarLetter + ".");
    WipeAndSay("The multiplicative inverse is equal to " + recip +
               ". After multiplying we should have our equation in the form: " + VarLetter + "=b, where " +
               "\"b\" is a constant.");
}

// Built fresh on each call, so bracketExtra and oneLetterRemark follow the current EqA and
// VarLetter.
SolvingTalk Talk() {
    return {.noun = "equation",
            .quote = '"',
            .slideSpeed = 150,
            .simplifySpeed = 250,
            // Brackets of a coefficient step end short of the next cell so they do not touch the letter.
            .bracketExtra = EqA == 1 ? 1.0f : 0.7f,
            .constantOpening = "Let's isolate the variable on the left side of our equation.",
            .sayAdditionLaw = SayAdditionLaw,
            .sayMultiplier = SayMultiplier,
            .oneLetterRemark =
                std::string(" We know that 1") + VarLetter + " is equal to just " + VarLetter + ".",
            .doneEnding = " on one side of the equation."};
}

void WorkedSolution() {
    const SolvingTalk talk = Talk();
    PrintAt(3.2, 1, std::string("Solve the following equation for ") + VarLetter + ".");
    isDrawHorizLineWithColor(4.1f, 1, 40, 2, vbWhite);
    ShowEquation();
    StepPause();
    wbPrepare(18, 39, 6, vbWhite, vbBlack);
    wbShow();
    wbWordWrap("Let's try to solve our equation for " + QuotedLetter(gLine, talk) +
               " by replacing the equation with equivalent equations until we reach a solution.");
    StepPause();
    // Row 5 slides up three rows to row 2; gLine.row is set to match, so the steps that follow
    // redraw the line where the slide left it.
    Anim(5, 1, 40, 1, kUp, 3, 100, kErase);
    gLine.row = 2;
    WipeAndSay("Now let's try to solve our equation for " + QuotedLetter(gLine, talk) + ".");
    // A kind-1 equation (a = 1, b non-zero) takes only the constant step, and a kind-2 one (b = 0,
    // a not ±1) takes only the multiply step. So each drawn equation is solved in exactly one
    // step.
    if (gLine.b != 0) MoveConstantRight(gLine, talk);
    if (gLine.a != 1) MultiplyByInverse(gLine, talk);
    MarkSolvedLine(gLine, talk);
}

// Built once during static initialization by an immediately invoked lambda; RunLessonPass reads it
// on every pass.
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

std::string solving_equations::DescribeProblem() {
    // For 3x = 12 this describes the values 3, 0 and 12, followed by x.
    return DescribeValues({double(EqA), double(EqB), double(EqD)}) + VarLetter;
}

void solving_equations::ResetState() {
    // Assigning a fresh State also resets gLine, and the references above stay bound to state.
    state = State();
}
