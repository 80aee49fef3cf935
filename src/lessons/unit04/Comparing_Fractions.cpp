/*
 * Runs the comparing-fractions lesson: six concept screens, then problems whose answer is one of
 * three fixed statements. MakeFractionPair draws the pair into the module state and sets
 * AnswerLetter, and BuildFractionChoices turns that letter into the correct choice. The worked
 * solution must run in order. factorBoth stores both packed factorizations and a column in
 * WorkCell. assembleLcd then has BuildLcd read them and leave the LCD in WorkCell 0. Finally
 * convertBoth scales both fractions to it and points at the larger. All variables live in one
 * State object that ResetState replaces.
 */
#include "lessons/unit04/Comparing_Fractions.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/fractions.h"
#include "engine/draw/shapes.h"
#include "engine/globals.h"
#include "engine/math/arith.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/math/primes.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/color.h"
#include "platform/random.h"
#include "platform/runtime.h"

#include <cmath>

namespace comparing_fractions {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    // Both table rows start at 0. The prime list reaches cell 0 of the strings only when
    // FillPrimeList runs as the lesson's set-up.
    fraction_denominators::DenominatorTables gTables = [] {
        fraction_denominators::DenominatorTables t;
        t.PrimeRow = 0;
        t.FactorRow = 0;
        return t;
    }();
    // The pair starts as 1/2 against 1/2, with answer 'C' (equal).
    float Num1 = 1;
    float Den1 = 2;
    float Num2 = 1;
    float Den2 = 2;
    char AnswerLetter = 'C';
};
State state;

} // namespace

// The exported names are references into state, so assigning a fresh State in ResetState resets
// what they read without rebinding them. gFactorTable, gFactorRow and WorkCell alias parts of
// gTables.
fraction_denominators::DenominatorTables& gTables = state.gTables;
std::array<std::string, 31>& gFactorTable = gTables.ProbStr;
double& gFactorRow = gTables.FactorRow;
float& Num1 = state.Num1;
float& Den1 = state.Den1;
float& Num2 = state.Num2;
float& Den2 = state.Den2;
char& AnswerLetter = state.AnswerLetter;
std::array<double, 31>& WorkCell = gTables.ProbVal;

namespace {

using platform::Int;
using platform::Rnd;

using namespace platform::colors;

// Index 0 is blank so that choice numbers 1 to 3 index their text directly. The order matches
// AnswerLetter 'A', 'B' and 'C'.
const std::array<const char*, 4> kChoiceTexts = {"", "I is greater.", "II is greater.",
                                                 "I and II are equal."};

std::string chr(unsigned char c) {
    return std::string(1, char(c));
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Returns the printed width of v, used to centre numbers over bars.
double digits(double v) {
    return double(StrNoBlank(v).size());
}

// Moves of the concept screens: speed 150, the uncovered strip erased.
void slide(double row, double col, double wd, double ht, MoveDirection dir, double dist) {
    Anim(row, col, wd, ht, dir, dist, 150, kErase);
}

// A horizontal move towards a column; none when it is already there.
void slideAlong(double row, double col, double wd, double toCol, double speed) {
    if (toCol > col) Anim(row, col, wd, 1, kRight, toCol - col, speed, kErase);
    if (toCol < col) Anim(row, col, wd, 1, kLeft, col - toCol, speed, kErase);
}

// ---- Concept screens --------------------------------------------------------------------------

void screenNotEquivalent() {
    WrapAt(3, 1,
           "We've learned that some fractions are equivalent.  When two fractions are \\ynot equivalent\\z, "
           "one is larger than the other.");
    StepPause();
    WrapAt(8, 1, "How can we tell which is larger?");
    StepPause();
    WrapAt(10, 1, "In this lesson we will learn how to tell, given two fractions, which is the larger.");
    StepPause();
}

void screenSymbols() {
    static const std::array<std::pair<double, const char*>, 4> kExamples = {{
        {9, "Here are some examples:"},
        {11, "  8 > 5         8 is greater than 5"},
        {13, "  3 < 7         3 is less than 7"},
        {15, "  x > y         x is greater than y"},
    }};
    WrapAt(3, 1, "Let's first learn two new symbols.");
    StepPause();
    WrapAt(5, 1, "  " + quoted(">") + " means " + quoted("greater than"));
    StepPause();
    WrapAt(7, 1, "  " + quoted("<") + " means " + quoted("less than"));
    StepPause();
    for (const auto& [row, text] : kExamples) {
        WrapAt(row, 1, text);
        StepPause();
    }
    WrapAt(17, 1, "  " + quoted(">") + " and " + quoted("<") + " are symbols of \\yinequality\\z.");
    StepPause();
}

void screenSameDenominator() {
    const std::string times = chr(glyph::Times);
    WrapAt(3, 1, "You already know how to compare two integers:");
    PrintAt(6, 18, "9   7");
    StepPause();
    WrapAt(10, 1, "  9 is \\ygreater\\z than 7.");
    PrintAt(6, 20, ">");
    StepPause();
    WrapAt(12, 1, "Let's multiply each side by some unknown a, which is positive.");
    StepPause();
    PrintAt(6, 14, "a " + times);
    PrintAt(6, 24, times + " a");
    StepPause();
    WrapAt(16, 1, "Suppose that a = 1/b.");
    StepPause();
    PrintAt(6, 26, "1");
    PrintAt(6, 14, "1");
    PrintAt(7, 14, "-           -");
    PrintAt(8, 14, "b           b");
    StepPause();
    WrapAt(18, 1, "Multiplying by 1/b is the same as dividing by b.");
    StepPause();
    PrintAt(6, 24, "   ");
    PrintAt(6, 14, "   ");
    // With the labels blanked, the bars at columns 14 and 26 slide inward 4 columns to 18 and 22,
    // and the '>' drops from row 6 to row 7 between them, so the line reads 9/b > 7/b.
    slide(7, 14, 1, 2, kRight, 4);
    slide(7, 26, 1, 2, kLeft, 4);
    slide(6, 20, 1, 1, kDown, 1);
    StepPause();
    WrapAt(21, 1,
           "As you can see, if two fractions have the same denominator, compare the "
           "numerators to determine which is larger.");
    StepPause();
}

void printThreeLines(double row, const std::array<const char*, 3>& lines) {
    for (int i = 0; i < 3; ++i)
        PrintAt(row + i, 1, lines[i]);
}

void screenSameNumerator() {
    WrapAt(3, 1,
           "Here are a few examples of fractions having the same denominator but different numerators:");
    StepPause();
    printThreeLines(7, {"  7   2", "  - > -", "  6   6"});
    StepPause();
    printThreeLines(11, {"  3   8", "  - < -", "  2   2"});
    StepPause();
    printThreeLines(15, {"  6   5", "  - > -", "  7   7"});
    StepPause();
    printThreeLines(19, {"  3   6", "  - < -", "  4   4"});
    StepPause();
    // Rows 3 to 5 are blanked so the last example, at rows 19 to 21 from column 3, can slide up 16
    // rows into their place.
    for (double row = 3; row <= 5; ++row)
        PrintAt(row, 1, std::string(40, ' '));
    // The tall letters of the bold font reach above the top of their row, out of the blanks' reach.
    isDrawBoxFilled(2.6, 0.5, 5, 40, vbBlue);
    slide(19, 3, 5, 3, kUp, 16);
    WrapAt(7, 1, "Let's reduce the second fraction to lowest terms.");
    StepPause();
    PrintAt(3, 9, chr(glyph::Division) + " 2");
    PrintAt(5, 9, chr(glyph::Division) + " 2");
    StepPause();
    // Dividing 6/4 by 2: the new numerator 3, printed at column 15, slides left 8 onto the 6 at
    // column 7. The 2 likewise slides onto the 4, leaving 3/4 < 3/2.
    PrintAt(3, 13, "= 3");
    StepPause();
    slide(3, 15, 1, 1, kLeft, 8);
    StepPause();
    PrintAt(5, 13, "= 2");
    StepPause();
    slide(5, 15, 1, 1, kLeft, 8);
    StepPause();
    WrapAt(10, 1, "Notice that the two fractions now have the same numerators but different denominators.");
    StepPause();
    WrapAt(14, 1,
           "This leads us to a general rule: If two fractions have the same numerator, then the fraction "
           "with the smaller denominator is the larger fraction.");
    StepPause();
}

void screenNeither() {
    WrapAt(3, 1,
           "Unfortunately, the two fractions you are comparing do not always have the same numerators or "
           "the same denominators.  Now what do you do?");
    StepPause();
    WrapAt(8, 1,
           "It's really quite simple.  Multiply or divide the numerator and denominator of one fraction by "
           "a number so that either the denominators or numerators of the fractions are the same.  You can "
           "then compare.");
    StepPause();
    WrapAt(15, 1,
           "The convention is to make the \\yDENOMINATORS\\z the same.  Unfortunately, you cannot always "
           "alter one fraction by whole numbers to produce an equivalent fraction having the same "
           "denominator as the other fraction.  What do we do in this case?");
    StepPause();
}

void screenLcd() {
    WrapAt(3, 1,
           "In this case, why can convert \\yBOTH\\z fractions so that their denominators    are the same");
    StepPause();
    WrapAt(7, 1,
           "The smallest denominator that would work is the LCM of the two denominators.  In this case, the "
           "LCM of the denominators is called the \\yLEAST COMMON DENOMINATOR\\z or \\yLCD\\z.");
    StepPause();
    WrapAt(13, 1,
           "Once you have determined the LCD, you can convert both fractions so that they have this "
           "denominator.  Comparing them is then quite easy.");
    StepPause();
}

// ---- Problem ----------------------------------------------------------------------------------

void showFractionPair() {
    PrintAt(5, 1, "Which fraction is greater?");
    PrintAt(8, 10, "I.");
    PrintAt(8, 20, "II.");
    LocateRC(8, 13);
    isPrintFraction(StrNoBlank(Num1), StrNoBlank(Den1), 2);
    LocateRC(8, 24);
    isPrintFraction(StrNoBlank(Num2), StrNoBlank(Den2), 2);
}

void boxLayout() {
    // Three answer boxes, from row 16.
    PassRow = 8;
    gChoiceCount = 3;
    picAnswerSetParameters({.row = 16, .width = 18, .font = "Times New Roman", .size = 18});
}

// The three answers in their fixed order, in bold.
void fillOwnBoxes() {
    gChoiceCount = 3;
    picAnswerPrepare();
    // A font is set on each box only when the chosen one is not Courier New at size 20, and it is
    // restored after printing.
    const bool ownFont = !(gpicAnswerFontName == "Courier New" && gpicAnswerFontSize == 20);
    for (int16_t k = 1; k <= 3; ++k) {
        if (ownFont) picAnswerSetFont(k, gpicAnswerFontName, 1, int16_t(gpicAnswerFontSize));
        picAnswerSetXY(k, 12, 55);
        // Order is the identity here, as BuildFractionChoices sets it, so the boxes show the texts
        // in their fixed order.
        picAnswerisPrint(k, Choices[Order[k]]);
        if (ownFont) picAnswerRestoreFont(k);
    }
}

// ---- Worked solution --------------------------------------------------------------------------

void showFactored(double row, float num, float den, int16_t cell) {
    // The packed factorization goes into cell 1 or 2 of gFactorTable, where BuildLcd later reads
    // it. Both denominators must therefore be factored before assembleLcd runs.
    const Factorization f = FactorDenominator(den);
    gFactorTable[cell] = f.packed;
    LocateRC(row, 8);
    isPrints("= ");
    isPrintFractionExpression(StrNoBlank(num), ExponentMarkup(f.display));
    // For fraction II, the display's length plus 7 is kept in WorkCell 8. assembleLcd slides
    // fraction I's chosen factors to that column before lowering them to fraction II's row.
    if (cell == 2) WorkCell[8] = double(f.display.size()) + 7;
    StepPause();
}

void introducePanel() {
    // The pale yellow panel from row 11.5 holds the worked steps, and the erase colour is set to
    // match it.
    isDrawBox3D(11.5, 0.5, 23.5, 40, kPaleYellow);
    SetEraseColor(kPaleYellow);
    SetDontEraseBackground();
    SetColor(vbBlack);
    LocateRC(12, 3);
    WordWrapIndentNarrow("The first step in finding which fraction is greater is to convert "
                         "the two fractions so that they have the same denominator.\r\r"
                         "We will first determine the least common denominator.",
                         2, 38);
    StepPause();
}

void factorBoth() {
    isDrawFilledBar(11.5, 2, 38.5, 12, 3, vbBlack, kPaleYellow);
    wbPrepare2(12.5, 22.5, 16, 8.5, kPaleCyan, vbBlack);
    wbShow();
    wbWordWrap("Let's examine fraction" + chr(glyph::BlankCell) + "I.");
    StepPause();
    LocateRC(15, 5);
    isPrintFraction(StrNoBlank(Num1), StrNoBlank(Den1));
    StepPause();
    WipeAndSay("Let's factor the denominator.");
    showFactored(15, Num1, Den1, 1);
    WipeAndSay("Now let's examine fraction" + chr(glyph::BlankCell) + "II.");
    LocateRC(19, 5);
    isPrintFraction(StrNoBlank(Num2), StrNoBlank(Den2));
    StepPause();
    WipeAndSay("Let's factor the denominator.");
    showFactored(19, Num2, Den2, 2);
    AnimInTarget(14, 5, 15, 7, kLeft, 4, 100, kErase, kPaleYellow, kLessonPanel, 0);
    StepPause();
}

// Each chosen prime power is copied out of its denominator and carried to the LCD line.
void assembleLcd() {
    WipeAndSay("Now, let's find the least common denominator (LCD). ");
    WipeAndSay("To find the LCD we multiply the highest power of each of the factors.");
    PrintAt(22, 1, "LCD = ");
    // Column 7 is where the first factor lands, right after "LCD = ". BuildLcd leaves the column
    // after the last factor here.
    WorkCell[1] = 7;
    StepPause();
    for (const LcdFactor& f : BuildLcd()) {
        // k 1 takes a factor from fraction I's denominator line, row 16, and k 2 takes one from
        // fraction II's, row 20. Each copy first drops one row below its source.
        const double from = 16 + 4 * (f.k - 1);
        Anim(from, f.fromCol, f.width, 1, kDown, 1, 150, kCopy);
        double col = f.fromCol;
        if (f.k == 1) {
            slideAlong(17, col, f.width, WorkCell[8], 150);
            col = WorkCell[8];
            Anim(17, col, f.width, 1, kDown, 4, 150, kErase);
        }
        // The factor moves along row 21 to its place, then down onto the LCD line, row 22.
        slideAlong(21, col, f.width, f.toCol, 150);
        Anim(21, f.toCol, f.width, 1, kDown, 1, 150, kErase);
        // Every factor after the first gets a multiplication dot in the column before it.
        if (f.toCol != 7) PrintAt(22, f.toCol - 1, chr(glyph::Dot));
    }
    StepPause();
    // BuildLcd left the LCD's value in WorkCell 0 and the next free column in WorkCell 1.
    PrintAt(22, WorkCell[1], "= " + StrNoBlank(WorkCell[0]));
    StepPause();
}

// The multiplier bars and the converted bars, and the LCD carried under both converted bars.
void layOutConversion(double L) {
    WipeAndSay(
        "Now we can convert each fraction to an equivalent fraction with this new denominator - the LCD.");
    // The factoring work, rows 14 to 20 from column 3, moves 15 columns right to free the left
    // side for the conversion.
    Anim(14, 3, 1, 7, kRight, 15, 100, kErase);
    for (double row : {15.0, 19.0}) {
        PrintAt(row, 4, chr(glyph::Times));
        isDrawHorizLineWithColor(float(row + 0.1), 6, 8, 3, vbBlack);
        PrintAt(row, 10, "=");
        // The second bar spans L columns from column 12, L being the LCD's printed width.
        isDrawHorizLineWithColor(float(row + 0.1), 12, float(11 + L), 3, vbBlack);
    }
    const double lcdCol = WorkCell[1] + 2;
    Anim(22, lcdCol, L, 1, kUp, 1, 100, kCopy);
    slideAlong(21, lcdCol, L, 16, 100);
    Anim(21, 16, L, 1, kUp, 1, 100, kErase);
    Anim(20, 16, L, 1, kUp, 4, 100, kCopy);
    Anim(20, 16, L, 1, kLeft, 4, 100, kErase);
    Anim(16, 16, L, 1, kLeft, 4, 100, kErase);
    StepPause();
}

// The multipliers centred over their 3-column bars, then the new numerators over the LCD.
void fillInConversion(double lcd, double L) {
    WipeAndSay(
        "We'll fill in the values that the numerator and denominator of each fraction will be multiplied "
        "by.");
    for (const auto& [row, m] : {std::pair{14.0, Int(lcd / Den1)}, std::pair{18.0, Int(lcd / Den2)}}) {
        // Each multiplier is centred over its 3-column bar: 5 lands at column 7 and 12 at column
        // 6.5. It is printed on the numerator row and again two rows below, on the denominator
        // row.
        const double col = 6 + (3 - digits(m)) / 2;
        PrintAt(row, col, StrNoBlank(m));
        PrintAt(row + 2, col, StrNoBlank(m));
    }
    StepPause();
    WipeAndSay("Notice that we're multiplying each fraction by 1, so we're not changing its value.");
    // The new numerators, lcd / Den times Num, are centred over the L-wide bars at column 12.
    for (const auto& [row, c] : {std::pair{14.0, lcd / Den1 * Num1}, std::pair{18.0, lcd / Den2 * Num2}})
        PrintAt(row, 12 + (L - digits(c)) / 2, StrNoBlank(c));
    StepPause();
}

void verdict(double c1, double c2) {
    WipeAndSay("When fractions have the same denominator, the one with the larger numerator is the larger "
               "fraction.");
    // Equal numerators end the explanation without an arrow or box.
    if (c1 == c2) {
        WipeAndSay("Since the numerators are the same the fractions are equal.");
        return;
    }
    wbWipe(50);
    wbWordWrap("The arrow points to the larger fraction.");
    const bool first = c1 > c2;
    // The arrow points at fraction I's row 15 or fraction II's row 19, and a yellow box frames the
    // same fraction in the question.
    isDrawArrowPointingLeftWithColor(first ? 15 : 19, 17, vbRed, 5);
    if (first)
        isDrawBox(6.5, 9, 10, 16, vbYellow, 2);
    else
        isDrawBox(6.5, 19, 10, 26, vbYellow, 2);
    StepPause();
}

void convertBoth() {
    // WorkCell 0 holds the LCD only after assembleLcd has run BuildLcd.
    const double lcd = WorkCell[0];
    const double L = digits(lcd);
    layOutConversion(L);
    fillInConversion(lcd, L);
    verdict(lcd / Den1 * Num1, lcd / Den2 * Num2);
}

void workedSolution() {
    showFractionPair();
    StepPause();
    introducePanel();
    factorBoth();
    assembleLcd();
    convertBoth();
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Comparing Fractions";
    s.setUp = FillPrimeList;
    s.screens = {screenNotEquivalent, screenSymbols, screenSameDenominator,
                 screenSameNumerator, screenNeither, screenLcd};
    s.generate = MakeFractionPair;
    s.buildChoices = BuildFractionChoices;
    s.question = showFractionPair;
    s.boxLayout = boxLayout;
    s.fillOwnBoxes = fillOwnBoxes;
    s.workedSolution = workedSolution;
    return s;
}();

// One drawing of steps 1 to 5 of the pair; false when it must be drawn again.
bool drawPairOnce() {
    // With Rnd below 1, Den1 and Den2 come from 2 to 99 and Num1 from 1 to Den1 minus 1.
    Den1 = float(Int(Rnd() * 98) + 2);
    Num1 = float(Int((Den1 - 1) * Rnd()) + 1);
    Den2 = float(Int(Rnd() * 98) + 2);
    numbers::DrawLimit limit("second fraction above zero near the first");
    do {
        limit.count();
        const float k = float(Int(Rnd() * 3) - 1);
        const float q = Den2 / Den1;
        Num2 = float(Int(q * Num1)) + k;
    } while (Num2 <= 0);
    // About three tenths of the time, Den2 is replaced by Num2/Num1 times Den1 when that is whole,
    // which makes II equal to I. For 2/6 with Num2 3 this gives Den2 9, and 3/9 equals 2/6.
    if (Rnd() > 0.7f) {
        const float ratio = Num2 / Num1;
        const float q = ratio * Den1;
        if (q == float(Int(q))) Den2 = q;
    }
    // A pair with equal denominators, or with no common divisor above 1, makes the caller draw
    // again.
    if (Den2 == Den1) return false;
    ListCommonDivisors();
    return WorkCell[20] != 0;
}

bool isComposite(float d) {
    return CountCommonPrimeFactors(int16_t(d), int16_t(d)) >= 2;
}

} // namespace

void FillPrimeList() {
    // The primes below 50 are packed two characters each into cell 0, where FactorDenominator
    // reads them.
    gFactorTable[0] = primes::PackedPrimeTable(primes::kPrimesBelow50, 2);
}

void MakeFractionPair() {
    numbers::DrawLimit limit("two fractions to compare with composite denominators");
    for (;;) {
        limit.count();
        if (!drawPairOnce()) continue;
        const float diff = Num2 / Den2 - Num1 / Den1;
        AnswerLetter = "ACB"[(diff > 0) - (diff < 0) + 1];
        // Both denominators must reach a count of 2 in isComposite; otherwise the whole pair is
        // redrawn, along with its letter.
        if (isComposite(Den1) && isComposite(Den2)) return;
    }
}

// Only the count matters to the generator; divisors beyond the tenth are counted, not stored.
void ListCommonDivisors() {
    // Trial divisors run from the larger denominator down to 2, so the largest common divisor is
    // stored first. For example, 12 and 18 give 6, 3 and 2, with a count of 3.
    gFactorRow = Den1 < Den2 ? Den2 : Den1;
    WorkCell[20] = 0;
    for (double j = gFactorRow; j >= 2; --j) {
        if (Den1 / j == Int(Den1 / j) && Den2 / j == Int(Den2 / j)) {
            const int cell = int(WorkCell[20]) + 21;
            // Only cells 21 to 30 hold divisors.
            if (cell <= 30) WorkCell[cell] = j;
            WorkCell[20] += 1;
        }
    }
}

void BuildFractionChoices() {
    for (int16_t k = 1; k <= 3; ++k) {
        Order[k] = k;
        Choices[k] = kChoiceTexts[k];
    }
    Choices[4].clear();
    Choices[5].clear();
    Order[4] = 4;
    Order[5] = 5;
    // 'A', 'B' and 'C' minus 64 give choices 1, 2 and 3.
    CorrectChoice = int16_t(AnswerLetter - 64);
}

double FactorPrimeAt(double j) {
    return gTables.FactorPrimeAt(j);
}

double FactorPowerAt(double j) {
    return gTables.FactorPowerAt(j);
}

Factorization FactorDenominator(double n) {
    return fraction_denominators::FactorDenominator(gFactorTable[0], n);
}

std::vector<LcdFactor> BuildLcd() {
    return fraction_denominators::BuildLcd(gTables, Den1, Den2);
}

} // namespace comparing_fractions

void ComparingFractionsLesson() {
    RunLessonPass(comparing_fractions::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void comparing_fractions::ResetState() {
    state = State();
}

std::string comparing_fractions::DescribeProblem() {
    // The four terms identify the pair.
    return DescribeValues({Num1, Den1, Num2, Den2});
}
