/*
 * Runs the exponent lesson. It first shows six concept screens, then problems that ask for the
 * value of a power such as 3^4. The problem is drawn from the base-dependent limits in
 * gExponentLimit. BuildChoices then draws a neighbouring exponent to make the wrong answers, and
 * WorkedPower rewrites the power as a product of factors before giving its value. Every variable
 * sits in one State that ResetState replaces. The exported names are references into it, so SetUp
 * must refill the limits before the next problem is drawn.
 */
#include "lessons/unit03/Using_Exponents.h"

#include "engine/draw/cells.h"
#include "engine/draw/pictures.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/mathutil.h"
#include "engine/text/commentbox.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/strings.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/power_boxes.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/random.h"
#include "shell/frmPR.h"

#include <cmath>

namespace using_exponents {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // All zero until FillExponentLimits runs. Bases are drawn from 2 to 9, so indexes 0 and 1 are
    // never read by GenerateProblem.
    std::array<int16_t, 10> gExponentLimit{};
    int16_t gBase = 2;
    int16_t gExponent = 2;
    // The other exponent shown in the choices; BuildChoices sets it to one less or one more than
    // gExponent.
    int16_t gNeighbourExponent = 1;
};
State state;

} // namespace

std::array<int16_t, 10>& gExponentLimit = state.gExponentLimit;
int16_t& gBase = state.gBase;
int16_t& gExponent = state.gExponent;

namespace {
// Bound inside an anonymous namespace, so only this file reads or writes the neighbouring
// exponent.
auto& gNeighbourExponent = using_exponents::state.gNeighbourExponent;
} // namespace

void FillExponentLimits() {
    // Higher bases get lower limits. Example: base 2 allows up to 2^7 = 128, base 4 up to 4^5 =
    // 1024, and base 9 up to 9^3 = 729.
    gExponentLimit = {7, 7, 7, 6, 5, 4, 3, 3, 3, 3};
}

void GenerateProblem() {
    // A draw whose value goes unused: the problem of a stored seed depends on it.
    platform::Rnd();
    gBase = int16_t(Rand(2, 9));
    // The exponent starts at 2 and is capped by the limit for the drawn base. If the limits still
    // hold their zero start values, the upper bound passed to Rand is 0, so FillExponentLimits
    // must run before the first draw.
    gExponent = int16_t(Rand(2, gExponentLimit[size_t(gBase)]));
}

std::string PowerText(int16_t base, int16_t exponent) {
    // Repeated multiplication in 32-bit integers. Example: base 3, exponent 4 gives 81. Exponent 0
    // skips the loop and gives "1".
    int32_t p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= base;
    return StrNoBlank(p);
}

ChoiceTexts BuildChoices() {
    // k runs from 1 to 10 when Rnd returns a value below 1. Odd k takes the exponent below and
    // even k the one above. Because gExponent is at least 2, the neighbour is never below 1.
    const int k = int(std::floor(10 * platform::Rnd())) + 1;
    gNeighbourExponent = int16_t(k % 2 ? gExponent - 1 : gExponent + 1);
    const std::string power = PowerText(gBase, gExponent);
    const std::string neighbour = PowerText(gBase, gNeighbourExponent);
    // Example: 3^4 with odd k gives {"", "81", "27", "1/81", "1/27", ""}. Slots 0 and 5 stay
    // empty.
    return {"", power, neighbour, "1/" + power, "1/" + neighbour, ""};
}

std::string ProblemText() {
    // Each caret pair marks the raised exponent, as in "3^4^".
    return StrNoBlank(gBase) + "^" + StrNoBlank(gExponent) + "^";
}

int16_t EqualsColumn() {
    // The two carets are not printed, so they are subtracted before adding 4. Example: "3^4^" has
    // size 4 and gives column 6. Every base and exponent drawn is one digit long, so this is the
    // same for every problem.
    return int16_t(ProblemText().size() - 2 + 4);
}

} // namespace using_exponents

// ---- The lesson ----------------------------------------------------------------------------

namespace {

using namespace using_exponents;

using namespace platform::colors;

// The row of the problem. WorkedPower writes its factors on this row and the value two rows below
// it.
constexpr double kProblemRow = 6;

const std::string kTimes(1, char(glyph::Times));
const std::string kDot(1, char(glyph::Dot));

void SetUp() {
    // Called through the script's setUp, which fills the limits that GenerateProblem reads.
    FillExponentLimits();
}

// ---- Concept screens -----------------------------------------------------------------------

void ScreenIntroduction() {
    LocateRC(3, 1);
    WordWrapNarrow38("In mathematics, you will soon come across many long ways of doing things and many "
                     "shortcuts that accomplish the same thing.");
    StepPause();
    LocateRC(8, 1);
    WordWrapNarrow38(
        "In this lesson we will see how to simplify how we write an expression by using something "
        "called an \\yEXPONENT\\z.");
    StepPause();
}

void ScreenMultiplicationSymbol() {
    // A yellow heading in the main panel (box 0) before the note about the dot symbol.
    PrintNiceHeading(0, "By the way...", 4, 1, "", 1, 0, 24, vbYellow, vbYellow, 0, 0);
    StepPause();
    const std::string x = QuoteText("x");
    LocateRC(7, 1);
    WordWrapNarrow38("You're probably used to seeing " + x +
                     " to indicate multiplication.  But we'll try to "
                     "avoid using " +
                     x + " as a multiplication symbol, and we'll generally use the symbol " +
                     QuoteText(kDot) + " instead.");
    StepPause();
    LocateRC(13, 1);
    WordWrapNarrow38("The reason we avoid using " + x + " is that " + x +
                     " and other letters of the alphabet are used to represent variables in algebra.");
    StepPause();
}

// "s" with the raised s, then s written s times with dots between, as in 3 = 3 . 3 . 3.
void ExampleLine(int s) {
    const std::string digit = StrNoBlank(s);
    // Rows start at 14 for s = 1 and step 1.1 apart, reaching 22.8 for s = 9, below the heading on
    // row 12.
    LocateRC(13 + s + (s - 1) * 0.1, 2);
    isPrints(digit);
    isPrintExponent1(digit, 14);
    isPrints(" = ");
    // Prints s - 1 copies of the digit each followed by a dot, then the last copy ending the line.
    // Example: s = 3 gives "3 = 3 · 3 · 3". For s = 1 the loop is skipped, giving "1 = 1".
    for (int i = 1; i < s; ++i)
        isPrints(digit + " " + kDot + " ");
    isPrint(digit);
    StepPause();
}

void ScreenSummingUp() {
    PrintAt(3, 1, "  Summing up the usage of exponents:");
    isPrint();
    StepPause();
    // The double space after the first r leaves room for the raised n printed at row 5, column 4.
    // The loop then adds dots to give "r · r · r · r · ... · r".
    std::string factors = "  r  = r ";
    for (const char* piece : {" r ", " r ", " r ", " ... ", " r"})
        factors += kDot + piece;
    isPrint(factors);
    LocateRC(5, 4);
    isPrintExponent1("n", 14);
    // The bracket sits under the factors, with its caption on the row below it.
    Bracket(6, 7.5, 23.6f, 2);
    LocateRC(6.9, 9);
    isColorPrint("r is a factor n times", vbYellow);
    StepPause();
    WrapAt(9, 1,
           "  The " + QuoteText("r") + " is called the \\cBASE\\z,  while the " + QuoteText("n") +
               " is called the \\cEXPONENT\\z.");
    StepPause();
    PrintAt(12, 1, "  Here are some more examples:");
    // Shows one example for each base from 1 to 9, pausing after each.
    for (int s = 1; s <= 9; ++s)
        ExampleLine(s);
}

// One fact in its comment box: a heading, the rule and its condition.
void FactBox(int16_t box, double row, const std::string& heading, const std::string& rule,
             const std::string& condition) {
    // The box is prepared and shown first, so the three headings that follow are drawn inside box
    // number box rather than the main panel.
    picCommentBoxPrepare2(box, row, -1, 30, 6.2, kLightYellow, vbRed, 15, 0);
    picCommentBoxShow(box);
    PrintNiceHeading(box, heading, 1, -1, "", 1, 0, 20, vbBlack, vbWhite, 2, 1);
    PrintNiceHeading(box, rule, 3, -1, "", 1, 0, 24, vbRed, vbWhite, 0, 1);
    PrintNiceHeading(box, condition, 5.3, -1, "", 1, 0, 14, vbBlack, vbWhite, 0, 1);
    StepPause();
}

void ScreenTwoFacts() {
    LocateRC(3, 1);
    WordWrapNarrow38("Here are two other important facts about exponents that you should know.");
    StepPause();
    // The two boxes, at rows 7 and 14, are stacked with one row to spare below the 6.2-row height
    // of the first.
    FactBox(1, 7, "Exponent of 1", "a^1^ = a", "where " + QuoteText("a") + " is any whole number");
    FactBox(2, 14, "Zero Exponent", "a^0^ = 1", "where " + QuoteText("a") + " is any number other than 0");
}

void ReadingLine(const std::string& base, const std::string& exponent, const std::string& reading) {
    isPrints(base);
    isPrintExponent1(exponent, 14);
    isPrint(" is read \"" + reading + "\"");
}

void ScreenReadingPowers() {
    PrintAt(3, 1, "  Now we shall talk about notation:");
    StepPause();
    struct Reading {
        double row;
        const char *base, *exponent, *reading;
    };
    static constexpr Reading kReadings[] = {{5, "  2", "6", "2 to the sixth power"},
                                            {7, "  5", "1", "5 to the first power"},
                                            {9, "  3", "5", "3 to the fifth power"},
                                            {11, "  8", "4", "8 to the fourth power"}};
    // Each reading is printed at its row and paused on before the next one appears.
    for (const Reading& r : kReadings) {
        LocateRC(r.row, 1);
        ReadingLine(r.base, r.exponent, r.reading);
        StepPause();
    }
    WrapAt(14, 1,
           "  Exponents of positive two and three have special names:  \\cSQUARES\\z and \\cCUBES\\z, "
           "respectively.");
    StepPause();
    LocateRC(18, 1);
    // The empty isPrint between the two lines leaves a blank row between the squared and cubed
    // examples.
    ReadingLine("  9", "2", "9 squared");
    isPrint("");
    ReadingLine("  5", "3", "5 cubed");
    StepPause();
    PrintAt(22.5, 1, "Let's look at some examples.");
    StepPause();
}

// ---- Problems ------------------------------------------------------------------------------

void DisplayProblem() {
    ShowPowerQuestion(kProblemRow, ProblemText());
}

void BuildProblemChoices() {
    Choices = BuildChoices();
    CorrectChoice = 1;
}

void BoxLayout() {
    choiceMode = kNoneOfTheAboveShuffled;
    PowerBoxLayout();
}

// ---- Worked example and explanation ----------------------------------------------------------

void WorkedPower() {
    // The question is drawn before the message box opens, because the factors and the value are
    // placed relative to its row and EqualsColumn.
    DisplayProblem();
    OpenMessageBox(20, 36, 4);
    wbWipe();
    wbLocate(1, 1);
    wbWordWrap("Let's evaluate the expression above.");
    StepPause();
    // Places the cursor two columns past the "=" on the problem row, so the factor product lands
    // after "= ". WipeAndSay is given only the text, and the isPrint of the factors below writes
    // at this cursor.
    LocateRC(kProblemRow, EqualsColumn() + 2);
    WipeAndSay("Let's rewrite this expression and show it as the product of factors.");
    std::string factors = StrNoBlank(gBase);
    // Example: 3^4 gives "3·3·3·3" with no spaces, and then "= 81" two rows lower, under the "=".
    for (int i = 1; i < gExponent; ++i)
        factors += kDot + StrNoBlank(gBase);
    isPrint(factors);
    StepPause();
    WipeAndSay("Let's simplify the expression.");
    PrintAt(kProblemRow + 2, EqualsColumn(), "= " + PowerText(gBase, gExponent));
    StepPause();
    WipeAndSay("And this is our final answer.");
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Using Exponents";
    // ScreenBaseExponentPower is listed by its full name because it is defined later, in the named
    // namespace, for reuse by another lesson.
    s.screens = {ScreenIntroduction,
                 using_exponents::ScreenBaseExponentPower,
                 ScreenMultiplicationSymbol,
                 ScreenSummingUp,
                 ScreenTwoFacts,
                 ScreenReadingPowers};
    s.smallArrowHeads = -1;
    s.setUp = SetUp;
    s.generate = GenerateProblem;
    s.buildChoices = BuildProblemChoices;
    s.question = DisplayProblem;
    s.boxLayout = BoxLayout;
    s.fillOwnBoxes = FillPowerBoxes;
    s.workedSolution = WorkedPower;
    return s;
}();

} // namespace

void UsingExponentsLesson() {
    RunLessonPass(kScript);
}

// Puts this lesson's globals back to their values at start-up.
void using_exponents::ResetState() {
    // After a reset the limits are all zero again, so FillExponentLimits must run before the next
    // GenerateProblem. Base and exponent return to 2 and the neighbour to 1.
    state = State();
}

namespace using_exponents {

using namespace platform::colors;

// A label of a name, with an arrow from it along row r to column to.
static void NameLabel(int16_t i, double labelRow, double labelCol, const std::string& text,
                      platform::Color colr, double arrowRow, double arrowTo) {
    lblNotesPrepare(i, float(labelRow), float(labelCol), text, colr, vbBlack, std::string(), 1, 0, 12);
    lblNotesShow(i);
    // Fills gCenterRowCol with the centre of notes label i. Entry 2 is then used as the arrow's
    // starting column, so the arrow runs from the label along arrowRow to column arrowTo.
    ctrlGetCenterRowCol(frmPR->picNotes(i));
    isDrawArrow1Segment(arrowRow, gCenterRowCol[2], arrowRow, arrowTo, colr, "NA", "A");
}

void ScreenBaseExponentPower() {
    LocateRC(2.5, 1);
    WordWrapNarrow38("Look at this multiplication:");
    isPrintBlankLines();
    // The grey box is drawn first, and printing with the background left alone keeps the fill
    // behind the black product text. The erase mode is switched back straight after.
    isDrawBoxFilled(4, 10, 4.7f, 30, kGrey224);
    SetDontEraseBackground();
    isColorPrint("             7 " + kTimes + " 7 " + kTimes + " 7 " + kTimes + " 7", vbBlack);
    SetEraseBackground();
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38("There are 4 factors.  Each factor has the value 7.");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38("Here's how we can write the same expression using an \\yexponent\\z:");
    StepPause();
    // A large base and a smaller, higher exponent, drawn as headings to show 7 with a raised 4.
    PrintNiceHeading(0, "7", 13, 17.6, "", 1, 0, 48, vbWhite, vbRed, 1, 0);
    PrintNiceHeading(0, "4", 12.5, 20, "", 1, 0, 36, vbWhite, vbRed, 1, 0);
    StepPause();
    WrapAt(17.5, 1, "The " + QuoteText("7") + " is called the \\cBASE\\z.");
    StepPause();
    // The BASE label is on the left, with its arrow ending at column 16.2 just before the large 7.
    // The EXPONENT label below is on the right, with its arrow ending at column 22 past the raised
    // 4.
    NameLabel(1, 14.22, 7, " BASE ", vbCyan, 14, 16.2);
    StepPause();
    LocateRC(19, 1);
    WordWrapNarrow38("The " + QuoteText("4") +
                     " is called the \\yEXPONENT\\z.  It tells how many times the base "
                     "is used as a factor.");
    StepPause();
    NameLabel(2, 13.12, 26, " EXPONENT ", vbYellow, 12.92, 22);
    StepPause();
    LocateRC(22.5, 1);
    isPrints("The expression \"7");
    isPrintExponent1("4", 15);
    WordWrap("\" is called a \\gPOWER\\z.");
    StepPause();
}

} // namespace using_exponents

std::string using_exponents::DescribeProblem() {
    // Uses a single caret, as in "3^4", unlike the caret pairs of ProblemText.
    return std::to_string(gBase) + "^" + std::to_string(gExponent);
}
