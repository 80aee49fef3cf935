/*
 * Teaches equivalent equations through seven concept screens, then poses problems that give one
 * equation and five choices made from it by adding to, multiplying or dividing both sides.
 * MakeEquationProblem draws the numbers into the shared State. BuildEquationChoices turns five
 * variants of the given into choice texts, and the question and worked solution later rebuild the
 * same equations from those numbers. Every equation is built by BuildEquationText into
 * gEquationCode in the form (a+b)x + c = ax + (bs + c), whose one solution is s because b is never
 * 0. An equivalent variant keeps the given's s, while the others take another candidate, so only
 * their right-hand constant differs. FillEquationCodes must run before ProveBox reads the sentence
 * parts.
 */
#include "lessons/unit09/Properties_of_Equations.h"

#include "engine/draw/activity.h"
#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/commentbox.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/random.h"
#include "shell/frmPR.h"

#include <cmath>
#include <cstdlib>

namespace properties_of_equations {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // No brace initializer (the strings start empty all the same): Clang 14 crashes on one here.
    std::array<std::array<std::string, 2>, 5> gEquationCodes;
    // Holds the text of the last equation built, so every Build call overwrites it.
    std::string gEquationCode{};
    // Holds candidate solutions in places 1 to 5, all different; place 1 is the given equation's
    // true solution.
    std::array<int32_t, 6> EqCandSolution{};
    // Holds each variant's operand and, in place 3 of EqOpKind, its divisor.
    std::array<int32_t, 6> EqOpValue{};
    // Holds each variant's operation: 1 adds, 2 multiplies, 3 divides.
    std::array<int16_t, 6> EqOpKind{};
    // Maps variant k to the answer box (1 to 5) its text goes to.
    std::array<int16_t, 6> EqChoiceBox{};
    // Its sign picks the question: 0 or more asks for the one equivalent choice (variant 1), below
    // 0 for the one that is not (variant 5).
    int32_t EqSelector = 0;
    // The given equation's c, a and b, already multiplied by the product of the dividing operands.
    int32_t EqGivenConst = 0;
    int32_t EqGivenRightCoef = 0;
    int32_t EqGivenCoefDiff = 1;
    char EqLetter = 'x';
    // The working copies that BuildEquationText reads; each Build call loads them first.
    int32_t EqSolution = 0;
    int32_t EqConst = 0;
    int32_t EqRightCoef = 0;
    int32_t EqCoefDiff = 1;
};
State state;

} // namespace

// These references are bound once to members of state; ResetState assigns a fresh State into the
// same object, so they stay valid.
std::array<std::array<std::string, 2>, 5>& gEquationCodes = state.gEquationCodes;
std::string& gEquationCode = state.gEquationCode;
std::array<int32_t, 6>& EqCandSolution = state.EqCandSolution;
std::array<int32_t, 6>& EqOpValue = state.EqOpValue;
std::array<int16_t, 6>& EqOpKind = state.EqOpKind;
std::array<int16_t, 6>& EqChoiceBox = state.EqChoiceBox;
int32_t& EqSelector = state.EqSelector;
int32_t& EqGivenConst = state.EqGivenConst;
int32_t& EqGivenRightCoef = state.EqGivenRightCoef;
int32_t& EqGivenCoefDiff = state.EqGivenCoefDiff;
char& EqLetter = state.EqLetter;
int32_t& EqSolution = state.EqSolution;
int32_t& EqConst = state.EqConst;
int32_t& EqRightCoef = state.EqRightCoef;
int32_t& EqCoefDiff = state.EqCoefDiff;

namespace {

// The value each place of a permutation stands for: candidate solutions and operation values
// are -3, -2, -1, 2 and 3 in a random order.
constexpr int32_t kSignedValue[6] = {0, -1, -2, -3, 2, 3};

int32_t DrawSmall() {
    return int32_t(IntRndSingle(13)) - 6;
}

// The coefficient of a term: the bare letter for 1, "-" and the letter for -1.
std::string Term(int32_t coef) {
    // Never called with 0: a + b is kept nonzero and Term(a) is only used when a != 0; Term(3)
    // gives "3x ", Term(1) "x ", Term(-1) "-x ".
    std::string t;
    if (std::abs(coef) != 1)
        t = StrNoBlank(coef);
    else if (coef == -1)
        t = "-";
    return t + EqLetter + " ";
}

} // namespace

void FillEquationCodes() {
    // Rows are indexed by operation kind; row 4 (subtracting) is only reached when ProveBox turns
    // an addition of a negative value into a subtraction, and row 0 stays empty.
    gEquationCodes = {{{"", ""},
                       {"Adding", " to both sides of the given,"},
                       {"Multiplying both sides of the given by", ","},
                       {"Dividing the two sides of the given by ", ","},
                       {"Subtracting", " from both sides of the given,"}}};
}

void MakeEquationProblem() {
    ChoiceOrder perm{};
    // Each variant gets a different operand from -3, -2, -1, 2 and 3, none of them 0, so
    // multiplying and dividing never lose the solution.
    RandomPermutation(5, 5, perm);
    for (int k = 1; k <= 5; ++k)
        EqOpValue[size_t(k)] = kSignedValue[perm[size_t(k)]];
    // Distinct candidates guarantee that a variant given EqCandSolution[k] for k > 1 has a
    // different solution from the given.
    RandomPermutation(5, 5, perm);
    for (int k = 1; k <= 5; ++k)
        EqCandSolution[size_t(k)] = kSignedValue[perm[size_t(k)]];
    int32_t c = 0, a = 0, b = 0;
    numbers::DrawLimit limit("numbers and steps of an equation");
    // b != 0 leaves bx = bs with s as its only root, and a + b != 0 keeps the left coefficient
    // from vanishing; the selector is drawn in the same pass.
    do {
        limit.count();
        c = DrawSmall();
        a = DrawSmall();
        b = DrawSmall();
        EqSelector = DrawSmall();
    } while (b == 0 || a + b == 0);
    // The dividing variants' values multiply to at most 4 in size, so every number of the
    // given equation (the drawn ones times that product) divides exactly by each of them.
    int32_t product = 1;
    // Redraws all kinds until the product of the dividing operands is at most 4 in size; for
    // example dividing by -1 and 2 gives -2, but 2 and 3 give 6 and force another draw.
    do {
        limit.count();
        product = 1;
        for (int k = 1; k <= 5; ++k) {
            // With Rnd in [0, 1), floor(Rnd() * 3) + 1 is 1, 2 or 3.
            EqOpKind[size_t(k)] = int16_t(std::floor(platform::Rnd() * 3) + 1);
            if (EqOpKind[size_t(k)] == 3) product *= EqOpValue[size_t(k)];
        }
    } while (std::abs(product) > 4);
    // For example c = 2, a = -1, b = 3 with product -2 gives the given numbers -4, 2 and -6.
    EqGivenConst = c * product;
    EqGivenRightCoef = a * product;
    EqGivenCoefDiff = b * product;
    // ASCII 112 is 'p', so with Rnd below 1 the letter is one of p to y.
    EqLetter = char(112 + int(std::floor(platform::Rnd() * 10)));
    RandomPermutation(5, 5, perm);
    for (int k = 1; k <= 5; ++k)
        EqChoiceBox[size_t(k)] = perm[size_t(k)];
}

// Writes the left side (a+b)x, then c with its sign, then "= ", then ax and the right constant.
// For example s = 2, c = 3, a = -1, b = 2 gives "x + 3 = -x + 7", true only at x = 2.
void BuildEquationText() {
    const int32_t s = EqSolution, c = EqConst, a = EqRightCoef, b = EqCoefDiff;
    std::string t = Term(a + b);
    if (c != 0) t += std::string(c > 0 ? "+" : "-") + " " + StrNoBlank(std::abs(c)) + " ";
    t += "= ";
    if (a != 0) t += Term(a);
    // The right constant makes the equation (a+b)x + c = ax + bs + c, which reduces to bx = bs.
    const int32_t k = b * s + c;
    if (k != 0) {
        // After a term the sign is joined by a blank; with no x term on the right only a minus is
        // written, as in "= - 5", and a zero right side prints "0". When a != 0 and k == 0 the
        // text keeps Term's trailing blank.
        if (a != 0)
            t += std::string(k > 0 ? "+" : "-") + " ";
        else if (k < 0)
            t += "- ";
        t += StrNoBlank(std::abs(k));
    } else if (a == 0) {
        t += "0";
    }
    gEquationCode = t;
}

bool VariantIsEquivalent(int k) {
    // True for variant 1 when asking for the equivalent one, and for variants 1 to 4 when asking
    // for the one that is not.
    return !((k > 1 && EqSelector >= 0) || (k == 5 && EqSelector < 0));
}

void BuildGivenEquation() {
    // Loads the given numbers with the true solution; needed before showing the given, since
    // building choices leaves variant 5's numbers in the working copies.
    EqSolution = EqCandSolution[1];
    EqConst = EqGivenConst;
    EqRightCoef = EqGivenRightCoef;
    EqCoefDiff = EqGivenCoefDiff;
    BuildEquationText();
}

// Applies variant k's operation to the given numbers. With keepSolution the result is what the
// operation truly yields, which ProveBox compares with the choice text built without it.
void BuildEquationVariant(int k, bool keepSolution) {
    const int32_t m = EqOpValue[size_t(k)];
    EqConst = EqGivenConst;
    EqRightCoef = EqGivenRightCoef;
    EqCoefDiff = EqGivenCoefDiff;
    switch (EqOpKind[size_t(k)]) {
    case 1:
        // Adding m to c adds m to both sides, since the right constant bs + c contains c.
        EqConst += m;
        break;
    case 2:
        EqConst *= m;
        EqRightCoef *= m;
        EqCoefDiff *= m;
        break;
    default:
        // Integer division is exact: each given number is a multiple of the product of all
        // dividing operands, and so of each one.
        EqConst /= m;
        EqRightCoef /= m;
        EqCoefDiff /= m;
        break;
    }
    // A non-equivalent variant keeps the same left side and operation but takes its own candidate,
    // so only its right constant differs from what the operation yields.
    EqSolution = !keepSolution && !VariantIsEquivalent(k) ? EqCandSolution[size_t(k)] : EqCandSolution[1];
    BuildEquationText();
}

// Returns 0 when no variant holds box b.
int FindVariantAtBox(int16_t b) {
    for (int k = 1; k <= 5; ++k)
        if (EqChoiceBox[size_t(k)] == b) return k;
    return 0;
}

// Fills all five boxes with variant texts, then points correct at the box of the single odd
// variant. Outside the worked example box 5 always reads "None of the above"; if the odd variant
// sat there it is moved to box 2, and the variant at box 2 drops out with its box noted as 5.
void BuildEquationChoices(ChoiceTexts& choices, int16_t& correct, bool workedExample) {
    for (int k = 1; k <= 5; ++k) {
        BuildEquationVariant(k, false);
        choices[size_t(EqChoiceBox[size_t(k)])] = gEquationCode;
    }
    // Resets the solution only; the working coefficients still hold variant 5's numbers.
    EqSolution = EqCandSolution[1];
    correct = EqChoiceBox[EqSelector < 0 ? 5 : 1];
    if (workedExample) return;
    if (correct == 5) {
        const int k5 = FindVariantAtBox(5), k2 = FindVariantAtBox(2);
        choices[2] = choices[5];
        // EqChoiceBox is updated along with the texts so that FindVariantAtBox in ProveBox still
        // finds the right variant for each box.
        EqChoiceBox[size_t(k5)] = 2;
        EqChoiceBox[size_t(k2)] = 5;
        correct = 2;
    }
    choices[5] = "None of the above";
}

} // namespace properties_of_equations

// ---- The lesson ----------------------------------------------------------------------------

namespace {

using namespace properties_of_equations;
using namespace platform::colors;

// One-character strings of the glyphs for the multiplication dot and the not-equal sign.
const std::string kDot(1, char(glyph::Dot));
const std::string kNotEqual(1, char(glyph::NotEqual));

// Lines one per row from (row, col).
void Lines(double row, double col, std::initializer_list<const char*> lines) {
    // Each line prints one row below the last, since row is incremented per line.
    for (const char* line : lines)
        PrintAt(row++, col, line);
}

void LinesPause(double row, double col, std::initializer_list<const char*> lines) {
    Lines(row, col, lines);
    StepPause();
}

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// ---- Concept screens -----------------------------------------------------------------------

void ScreenWhatIsAnEquation() {
    WrapAt(3, 1, "An \\cEQUATION\\z is a statement which shows that two quantities are equal.");
    StepPause();
    LinesPause(6, 1, {"Here are some examples of equations:"});
    LinesPause(8, 17, {"2 = 7 - 5"});
    LocateRC(10, 16);
    isPrintExponentExpression("3x = 9x^2^ - 22 + 3", 15);
    StepPause();
    LinesPause(12, 6, {"25 + 7g + 12 = 9h + 13y"});
    LinesPause(15, 1,
               {"Although equations may contain only", "constants, we are mainly interested in",
                "those that contain variables (such as", "the second and third equations above)."});
}

// The note "= means is not equal to" in comment box 1, drawn in the box's own pixels, with a
// cyan arrow from it to the not-equal sign.
void NotEqualNote(platform::Color arrow) {
    // Fills gCenterRowCol with the centre of comment box 1, where the arrow starts; the arrow ends
    // near row 12, column 19, below the not-equal sign printed at row 11.
    ctrlGetCenterRowCol(frmPR->picCommentBox(1));
    isDrawArrow3Segment(gCenterRowCol[1], gCenterRowCol[2], 14, gCenterRowCol[2], 14, 19, 12, 19, arrow, "NA",
                        "A");
}

void ShowNotEqualNote() {
    picCommentBoxPrepare1(1, 10, 27, 10, 3, vbWhite, vbBlack, "MS Sans Serif", 1, 0, 12);
    platform::PictureBox& box = frmPR->picCommentBox(1);
    // gCtrl points at the box only while drawing in its pixels, and is cleared before the arrow is
    // drawn on the panel.
    gCtrl = &box;
    // Two filled bars make an equals sign, and the slanted stroke drawn two pixels wide crosses
    // it.
    box.Line(20, 10, 35, 11, vbRed, platform::LineKind::FilledBox);
    box.Line(20, 14, 35, 15, vbRed, platform::LineKind::FilledBox);
    box.setDrawWidth(2);
    box.Line(20, 20, 35, 6, vbRed);
    box.setDrawWidth(1);
    box.setCurrentX(45);
    box.setCurrentY(5);
    box.Print("means");
    // The quoted words keep a margin a reader sees from the box's left edge.
    box.setCurrentX(5);
    box.setCurrentY(30);
    box.Print("\"is not equal to\"");
    gCtrl = nullptr;
    NotEqualNote(vbCyan);
    picCommentBoxShow(1);
    StepPause();
}

// One trial value of x in 2x = 8: brought down, x replaced, the product compared with 8.
void TrialValue(int x) {
    const std::string v = StrNoBlank(x);
    // The second trial first clears what the first trial left on screen.
    if (x == 4) WipeAndErase("D", 10, 4, 100);
    PrintAt(9, 16, "2x =");
    BoxSay("Let's try x = " + v + ".");
    // Row 12 + x keeps the two trials apart; moving the value up x + 1 rows lands it on row 11,
    // where the equation was copied.
    PrintAt(12 + x, 1, "x = " + v);
    StepPause();
    BoxSay("We'll bring down the equation so we can work with it.");
    Anim(9, 1, 40, 1, kDown, 2, 100, kCopy);
    Anim(11, 16, 1, 1, kLeft, 1, 100, kErase);
    LocateRC(11, 16);
    isPrints(kDot);
    StepPause();
    BoxSay("Let's replace " + Quoted("x") + " with the value " + v + ".");
    Anim(12 + x, 5, 1, 1, kRight, 12, 100, kCopy);
    Anim(12 + x, 17, 1, 1, kUp, x + 1, 100, kErase);
    StepPause();
    Bracket(12, 15, 3, 2);
    // Bracket under "2·v" with the product printed below it; it then rises two rows into the
    // equation and shifts right one column, next to "=".
    PrintAt(13, 16, StrNoBlank(2 * x));
    StepPause();
    Anim(13, 15, 3, 1, kUp, 2, 100, kErase);
    Anim(11, 16, 1, 1, kRight, 1, 100, kErase);
    StepPause();
}

void ScreenSolving() {
    LocateRC(3, 1);
    isPrints("To ");
    isColorPrints("SOLVE", vbCyan);
    isPrint(" an equation is to find all the");
    isPrint("values of the variables for which the");
    isPrint("equation is TRUE.");
    StepPause();
    PrintAt(9, 16, "2x = 8");
    OpenMessageBox(18, 36, 5);
    BoxSay("Look at the equation above.  The equation will be true for certain values of x but false for "
           "other values of x.");
    BoxSay("Let's try some values for x.  We'll see if they make the equation true or false.");
    TrialValue(3);
    BoxSay("Is 6 equal to 8?  \\rNO!");
    PrintAt(11, 19, kNotEqual);
    StepPause();
    ShowNotEqualNote();
    BoxSay("Because 6 does not equal 8, the equation is false when the variable equals 3.  So, 3 "
           "\\rIS NOT\\k a solution of 2x = 8.");
    // Redraws the arrow in blue before the comment box is hidden.
    NotEqualNote(vbBlue);
    picCommentBoxHide(1);
    TrialValue(4);
    BoxSay("Since 8 equals 8, the equation is true when the variable " + Quoted("x") +
           " equals 4.  So, 4 \\rIS\\k a solution of 2x = 8.");
    wbHide();
    WipeAndErase("D", 6, 13, 100);
    LinesPause(8, 1,
               {"All of the values for which an equation", "is true are known collectively as the",
                "equation's solution set.  A solution", "set is usually enclosed in brackets.",
                "For example, the solution set of 2x = 8", "would be written as  { 4 }."});
}

void ScreenEquivalent() {
    PrintAt(3, 1, "Equations which have the same solution");
    LocateRC(4, 1);
    isPrints("set are considered ");
    SetColor(vbCyan);
    isPrints("equivalent");
    SetColor(vbWhite);
    isPrint(".  It is");
    isPrint("not always easy to decide whether or");
    isPrint("not two equations are equivalent.");
    StepPause();
    LinesPause(8, 1, {"However, by manipulating the equations,", "we can always determine equivalence."});
    LinesPause(11, 1,
               {"The basic rules for manipulating", "equations correspond to the fundamental",
                "arithmetic operations:  addition,", "subtraction, multiplication, division."});
    LinesPause(16, 1,
               {"All of the rules stem from a single ", "concept:  Every time an arithmetic",
                "operation is performed on one side of", "the equation, the same operation should",
                "be performed on the other side."});
}

void Rule(double row, const std::string& first, const char* second, const char* third) {
    PrintAt(row, 1, kBullet + first);
    Lines(row + 1, 1, {second, third});
    StepPause();
}

void ScreenRules() {
    LinesPause(3, 1, {"Here are the basic rules:"});
    Rule(5, " The same value can be added to both", "  sides of an equation without altering",
         "  its solution set.");
    Rule(9, " The same value can be subtracted from", "  both sides of an equation without",
         "  altering its solution set.");
    Rule(13, " Both sides of the equation can be", "  multiplied by the same nonzero value",
         "  without altering its solution set.");
    Rule(17, " Both sides of the equation can be", "  divided by the same nonzero value",
         "  without altering its solution set.");
}

void ScreenUsingTheRules() {
    LinesPause(3, 1, {"We can use these rules to determine if", "two equations are equivalent."});
    LinesPause(6, 1,
               {"To do this, use the basic rules for", "altering equations to change one of the",
                "equations into an equivalent equation."});
    LinesPause(10, 1,
               {"If an equivalent equation for one", "equation can be obtained that is",
                "identical to the other equation, the", "equations are equivalent.  If, however,",
                "such an equivalent equation cannot be", "obtained, the equations are not", "equivalent."});
}

void LookAtTwoEquations(const char* first, const char* second) {
    BoxMessage("Look at the two equations above.  We will try to determine if they are equivalent.");
    LinesPause(8, 1, {first, second});
    BoxSay("Let's alter equation #2 using the basic rules to obtain an equivalent equation.");
}

void ConcludeEquivalent() {
    BoxSay("We were able to alter equation #2 and arrive at a new equation identical to equation #1.");
    BoxSay("We can conclude, then, that the original two equations were equivalent.");
}

// The cells of equation #2 from col, width cells wide, are bracketed and what they make is shown
// below from textCol; after a pause it rises into their place.
void ResultOverBracket(float col, float width, double textCol, const std::string& result) {
    Bracket(10, col, width, 2);
    PrintAt(11, textCol, result);
    StepPause();
    Anim(11, col, width, 1, kUp, 2, 100, kErase);
}

void ScreenTwoComparisons() {
    LinesPause(3, 1,
               {"Let's use what we have learned to try", "to determine if two equations are", "equivalent."});
    OpenMessageBox(17, 36, 4);
    LookAtTwoEquations("#1:         a + 9 = 11", "#2:         a + 5 = 7");
    BoxSay("Let's add 4 to each side of equation #2.");
    Anim(9, 13, 5, 1, kLeft, 4, 0, kErase);
    SetColor(vbYellow);
    PrintAt(9, 15, "+ 4");
    PrintAt(9, 23, "+ 4");
    SetColor(vbWhite);
    StepPause();
    ResultOverBracket(13, 5, 15, "9");
    Anim(9, 9, 3, 1, kRight, 2, 100, kErase);
    Anim(9, 11, 5, 1, kRight, 2, 100, kErase);
    StepPause();
    ResultOverBracket(21, 5, 23, "11");
    Anim(9, 23, 2, 1, kLeft, 2, 100, kErase);
    StepPause();
    // Small arrowheads are switched on only for this arrow and switched back off after it.
    gSmallArrowHeads = -1;
    isDrawArrow3Segment(8, 24, 8, 28, 9, 28, 9, 24, vbYellow, "A", "A");
    LocateRC(8.5, 30);
    isColorPrint("IDENTICAL", vbYellow);
    gSmallArrowHeads = 0;
    StepPause();
    ConcludeEquivalent();
    BoxSay("Let's try another one.");

    wbHide();
    WipeAndErase("D", 6, 6, 100);
    wbShow();
    LookAtTwoEquations("#1:            35w = 70", "#2:            7w = 14");
    BoxSay("Let's multiply each side of equation #2 by 5.");
    SetColor(vbYellow);
    PrintAt(9, 12, "5 " + kDot);
    PrintAt(9, 24, kDot + " 5");
    SetColor(vbWhite);
    StepPause();
    ResultOverBracket(12, 6, 13, "35w");
    Anim(9, 13, 3, 1, kRight, 2, 100, kErase);
    StepPause();
    ResultOverBracket(21, 6, 23, "70");
    Anim(9, 23, 2, 1, kLeft, 2, 100, kErase);
    Anim(9, 15, 8, 1, kRight, 1, 100, kErase);
    StepPause();
    isDrawArrowPointingLeftWithColor(8, 25, vbCyan, 4);
    isDrawArrowPointingLeftWithColor(9, 25, vbCyan, 4);
    isDrawVertLineWithColor(27.9f, 8.7f, 8.9f, 3, vbCyan);
    LocateRC(8.5, 29.5);
    isColorPrint("IDENTICAL", vbCyan);
    StepPause();
    ConcludeEquivalent();
    wbHide();
}

void ScreenManyOperations() {
    LinesPause(3, 1,
               {"Any number of different operations may", "be performed on a single equation, as",
                "long as each operation is performed", "on both sides."});
    LinesPause(8, 1,
               {"If no number of such operations will", "yield the desired equation then the",
                "two equations are not equivalent."});
    LinesPause(12, 1,
               {"If only one, but not both, sides of", "the manipulated equation are identical",
                "to those of the other equation, the", "two equations are not equivalent."});
    // The examples clear the panel next: the last line waits for the student so it is read.
    LinesPause(17, 1, {"Next we'll look at some more examples."});
}

// ---- Problems ------------------------------------------------------------------------------

std::string QuestionFirstLine() {
    // Adds " not" exactly when VariantIsEquivalent makes variant 5 the odd one.
    return std::string("Decide which equation below is") + (EqSelector < 0 ? " not" : "");
}

void Generate() {
    MakeEquationProblem();
    // The worked example keeps all five variant texts; other modes get "None of the above" in box
    // 5.
    BuildEquationChoices(Choices, CorrectChoice, gLessonMode == kModeExample);
}

void ProblemQuestion() {
    // Rebuilds the given equation, because generating the choices left gEquationCode holding
    // variant 5.
    BuildGivenEquation();
    LocateRC(4, 1);
    isPrint(QuestionFirstLine());
    isPrint("equivalent to:");
    isPrintBlankLines();
    // Centred on the 40 columns; the length counts a trailing blank, halves go to the even one.
    const int lead = int(std::nearbyint((40.0 - double(gEquationCode.size())) / 2));
    isPrint(std::string(size_t(lead), ' ') + gEquationCode);
}

void BoxLayout() {
    // Boxes keep their natural order, so box b shows choices[b].
    for (int16_t b = 1; b <= 5; ++b)
        Order[size_t(b)] = b;
    choiceMode = kFiveInOrder;
    PassRow = 8;
    picAnswerSetParameters({.arrangement = kOneColumn, .row = 11, .width = 27, .gap = 20});
}

// ---- Worked example and explanation ----------------------------------------------------------

void HighlightLine(int16_t box) {
    // Covers the row of choice box on rows 8 to 12; the width counts the three-character label "A)
    // " plus one more column.
    isDrawBoxInverse(7 + box, 1, 7 + box, double(Choices[size_t(box)].size()) + 4);
}

// Drops trailing blanks so the question can end the equation with a full stop.
std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

void ProveBox(int16_t p) {
    // Box 1 gives 'A', box 5 gives 'E'.
    const std::string letter(1, char(64 + p));
    if (p > 1) wbWipe();
    HighlightLine(p);
    wbWordWrap("Using the given equation, we can attempt to obtain an equation that is equivalent to answer "
               "choice " +
               letter + ".");
    StepPause();
    const int k = FindVariantAtBox(p);
    int32_t m = EqOpValue[size_t(k)];
    int kind = EqOpKind[size_t(k)];
    // Adding a negative value is told as subtracting its size, via row 4 of gEquationCodes.
    if (kind == 1 && m < 0) {
        kind = 4;
        m = -m;
    }
    // Builds what the operation truly yields from the given, using the true solution, so a
    // non-equivalent choice differs from it only on the right side.
    BuildEquationVariant(k, true);
    const std::string sentence = gEquationCodes[size_t(kind)][0] + " " + StrNoBlank(m) +
                                 gEquationCodes[size_t(kind)][1] + " we obtain " + gEquationCode + ".";
    wbWipe();
    wbWordWrap(sentence);
    if (VariantIsEquivalent(k))
        wbWordWrap("This is identical to choice " + letter + ".  So, choice " + letter +
                   " is equivalent to the given.");
    else
        wbWordWrap("One side of the new equation is the same as that of choice " + letter +
                   ", but the other  side is not.  So, choice " + letter +
                   " is not equivalent to the given.");
    StepPause();
    wbWordWrap(" ");
    // CorrectChoice is the box set by BuildEquationChoices, moved to 2 if it had been 5.
    if (p == CorrectChoice)
        wbWordWrap("Choice " + letter + " is the correct answer.");
    else
        wbWordWrap("Choice " + letter + " is \\rnot\\k the correct answer.");
    StepPause();
    HighlightLine(p);
}

void WorkedEquivalence() {
    BuildGivenEquation();
    LocateRC(4, 1);
    isPrint(QuestionFirstLine());
    isPrint("equivalent to " + TrimRight(gEquationCode) + ".");
    for (int16_t row = 8; row <= 12; ++row) {
        LocateRC(row, 1);
        // char(57 + row) labels rows 8 to 12 as A to E, matching boxes 1 to 5.
        isPrint(std::string(1, char(57 + row)) + ") " + Choices[size_t(row - 7)]);
    }
    StepPause();
    wbPrepare(14.3f, 38, 9, vbWhite, vbBlack);
    wbShow();
    const bool worked = gLessonMode == kModeExample;
    // The worked example proves all five boxes; otherwise box 5 is "None of the above" and is
    // answered after the loop instead.
    for (int16_t p = 1; p <= (worked ? 5 : 4); ++p)
        ProveBox(p);
    if (!worked) {
        // Row 12 is box 5; its highlight covers the label and the "None of the above" text.
        isDrawBoxInverse(12, 1, 12, 21);
        wbWipe();
        wbWordWrap("Because we have already found a correct answer, this is not the right choice.");
        StepPause();
        isDrawBoxInverse(12, 1, 12, 21);
    }
    wbWipe();
    wbWordWrap("The correct answer is choice " + std::string(1, char(64 + CorrectChoice)) + ".");
    HighlightLine(CorrectChoice);
    StepPause();
}

// Built once; setUp fills the sentence parts before any problem, generate runs before question,
// boxLayout and workedSolution, which read the state it sets.
const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Properties of Equations";
    s.screens = {ScreenWhatIsAnEquation, ScreenSolving,        ScreenEquivalent,    ScreenRules,
                 ScreenUsingTheRules,    ScreenTwoComparisons, ScreenManyOperations};
    s.setUp = FillEquationCodes;
    s.generate = Generate;
    s.question = ProblemQuestion;
    s.boxLayout = BoxLayout;
    s.workedSolution = WorkedEquivalence;
    return s;
}();

} // namespace

void PropertiesOfEquationsLesson() {
    RunLessonPass(kScript);
}

std::string properties_of_equations::DescribeProblem() {
    // Joins the given numbers, the true solution and the selector, followed by the letter.
    return DescribeValues({double(EqGivenConst), double(EqGivenRightCoef), double(EqGivenCoefDiff),
                           double(EqCandSolution[1]), double(EqSelector)}) +
           EqLetter;
}

void properties_of_equations::ResetState() {
    // Assigns a fresh State in place, so the references bound to its members remain valid.
    state = State();
}
