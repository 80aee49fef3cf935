/*
 * Runs one pass of the solving proportions lesson: four concept screens on proportions, means and
 * extremes, then a problem a/b = c/d with one letter. NewProportionTerms draws the letter, three
 * numbers and the letter's position, keeps only draws whose answer is whole and not 1, and stores
 * them in gTerms. question shows the proportion at row 6; workedSolution copies it five rows down,
 * cross multiplies, divides both sides by the letter's factor and reduces. ProportionChoices
 * offers the answer and the other pairings of the numbers, reduced with reduceTerms, with random
 * fractions replacing repeats.
 */
#include "lessons/unit12/Solving_Proportions.h"

#include "engine/draw/anim.h"
#include "engine/draw/cells.h"
#include "engine/draw/fractions.h"
#include "engine/draw/pictures.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "engine/text/wiperbox.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "lessons/unit12/Ratio_Answer_Boxes.h"
#include "platform/color.h"

#include <set>

namespace solving_proportions {

namespace {

// The module's variables with their start values; its reset puts back a fresh State.
struct State {
    ProportionTerms gTerms{};
};
State state;

} // namespace

ProportionTerms& gTerms = state.gTerms;

namespace {

const std::string kDot(1, char(glyph::Dot));
// The letter is picked from these six by position.
const char* const kLetters = "rstxyz";

std::string num(int32_t n) {
    return StrNoBlank(n);
}

// ---- Concept screens --------------------------------------------------------------------------

void fractionAt(double row, double col, const std::string& n, const std::string& d, int16_t width = 0) {
    LocateRC(row, col);
    isPrintFraction(n, d, width);
}

void screenRatios() {
    LocateRC(3, 1);
    WordWrapNarrow38("In the previous lesson we learned about ratios.");
    StepPause();
    gFirstParagraph = 0;
    isPrintBlankLines();
    WordWrapNarrow38("In this lesson we will learn about proportions.");
    StepPause();
}

void screenProportions() {
    LocateRC(3, 1);
    WordWrapNarrow38("An equation stating that two ratios are equal is called a \\yPROPORTION\\z.");
    StepPause();
    gFirstParagraph = 0;
    isPrintBlankLines();
    WordWrapNarrow38("Here are some examples of proportions:");
    StepPause();
    fractionAt(9, 2, "2", "10");
    PrintAt(9, 5, "=");
    fractionAt(9, 7, "1", "5", 2);
    StepPause();
    fractionAt(9, 12, "4a", "8b");
    PrintAt(9, 15, "=");
    fractionAt(9, 17, "a", "2b", 2);
    StepPause();
    PrintAt(9, 25, "6:4 = 3:2");
    StepPause();
    LocateRC(13, 1);
    WordWrapNarrow38("We can use proportions to solve many types of math problems.");
    StepPause();
}

void screenMeansAndExtremes() {
    LocateRC(3, 1);
    WordWrapNarrow38(
        "In the proportion a:b = c:d, b and c are called the \\yMEANS\\z, while a and d are called the "
        "\\yEXTREMES\\z.");
    StepPause();
    gFirstParagraph = 0;
    WrapAt(7, 1, "The same proportion can be written:");
    isPrintBlankLines();
    fractionAt(10, 16, "a", "b", 2);
    PrintAt(10, 19, "=");
    fractionAt(10, 21, "c", "d", 2);
    StepPause();
    WrapAt(13, 1, "Here, too, b and c are the \\yMEANS\\z and a and d are the \\yEXTREMES\\z.");
    StepPause();
    isPrintBlankLines();
    WordWrapNarrow38(
        "In any proportion, the product of the means is equal to the product of the extremes.  In "
        "other words:");
    isPrintBlankLines();
    isPrint("           a " + kDot + " d = b " + kDot + " c");
    StepPause();
}

void screenExamples() {
    WrapAt(3, 1, "Let's look at some examples of how to solve proportions.");
    StepPause();
    gFirstParagraph = 0;
}

// ---- Problem ----------------------------------------------------------------------------------

void question() {
    const ProportionTerms& t = gTerms;
    const std::string cr(1, '\r');
    // The embedded '\r' characters break the label text into lines.
    lblNotesPrepare(1, 5, 1,
                    " Find the value" + cr + "  of \"" + t.v + "\"  that will" + cr + "  make the" + cr +
                        "  proportion true.",
                    platform::vbWhite, platform::vbBlue, "", -1, 0, 14);
    lblNotesShow(1);
    // Both fractions are 3 cells wide, at columns 15 and 23 with "=" at column 20; the worked
    // example's moves rely on these columns in the copy five rows lower.
    fractionAt(6, 15, t.a, t.b, 3);
    LocateRC(6, 20);
    isPrints("=");
    fractionAt(6, 23, t.c, t.d, 3);
}

void buildChoices() {
    PoseFourChoices(ProportionChoices(gTerms));
}

void boxLayout() {
    FourChoiceBoxes(17.5);
}

// ---- Worked example ---------------------------------------------------------------------------

void move(double row, double col, double wd, double ht, MoveDirection dr, double ds, MoveErase er = kErase) {
    Anim(row, col, wd, ht, dr, ds, 100, er);
}

void crossMultiply() {
    BoxSay("Now let's cross multiply.  The product of the means equals the product of the extremes.");
    // The left denominator b walks right five, up to row 10 and beside c, which shifts one cell so
    // a dot fits between them, giving "b · c" at columns 23 to 25.
    move(12, 16, 1, 1, kRight, 5);
    move(12, 21, 1, 1, kUp, 2);
    move(10, 24, 1, 1, kRight, 1);
    PrintAt(10, 24, kDot);
    move(10, 21, 1, 1, kRight, 2);
    StepPause();
    // Likewise d walks to row 10 beside a, giving "a · d" at columns 15 to 17; the "=" rises from
    // row 11, the bar row is blanked and row 12 labels the two products.
    move(12, 24, 1, 1, kLeft, 5);
    move(12, 19, 1, 1, kUp, 2);
    move(10, 16, 1, 1, kLeft, 1);
    PrintAt(10, 16, kDot);
    move(10, 19, 1, 1, kLeft, 2);
    move(11, 20, 1, 1, kUp, 1);
    PrintAt(11, 15, std::string(11, ' '));
    PrintAt(12, 12, "EXTREMES  MEANS");
    StepPause();
}

void solveForTheLetter(const ProportionTerms& t, int32_t k, const std::string& left,
                       const std::string& right) {
    BoxSay("Now let's solve for " + t.v + ".");
    PrintAt(12, 12, std::string(15, ' '));
    Bracket(11.2f, 15, 3.5f, 2);
    PrintAt(12, 16, left);
    StepPause();
    move(12, 14, 5, 1, kUp, 2);
    StepPause();
    Bracket(11.2f, 23, 3.5f, 2);
    PrintAt(12, 24, right);
    StepPause();
    move(12, 22, 5, 1, kUp, 2);
    StepPause();
    isDrawHorizLineWithColor(11, 16, 17.5f, 2, platform::vbWhite);
    isDrawHorizLineWithColor(11, 24, 25.5f, 2, platform::vbWhite);
    // k is printed under each bar, so both sides are divided by the letter's factor.
    PrintAt(12, 15 + double(left.size()), num(k));
    PrintAt(12, 23 + double(right.size()), num(k));
    StepPause();
}

void reduce(const ProportionTerms& t) {
    BoxSay("Reduce the fractions to their lowest terms.");
    PrintAt(14, 16, "1" + t.v);
    StepPause();
    move(14, 15, 4, 1, kUp, 4);
    StepPause();
    PrintAt(14, 24, num(t.answer));
    StepPause();
    move(14, 23, 4, 1, kUp, 4);
    StepPause();
    BoxSay("We know that 1" + t.v + " is equal to just " + t.v + ".");
    // The 1 slides three cells left out of the 1 and letter on row 10 and is then blanked, leaving
    // the letter alone.
    move(10, 16, 1, 1, kLeft, 3);
    PrintAt(10, 13, " ");
    StepPause();
    BoxSay("And this is our final answer.");
}

void workedSolution() {
    const ProportionTerms& t = gTerms;
    question();
    StepPause();
    OpenMessageBox(19.5f, 38, 5.5f);
    BoxSay("Let's make a copy of the proportion that we can work with.");
    move(5, 15, 11, 3, kDown, 5, kCopy);
    StepPause();
    crossMultiply();
    // k is the number that multiplies the letter among the extremes: q3 (in d) when the letter is
    // a, q1 (in a) otherwise; bc is the product of the two means. For x/3 = 4/6: k 6, bc 12, so 6x
    // = 12 and x = 2.
    const int32_t k = t.p == 4 ? t.q1 : t.q3;
    const int32_t bc = t.p == 1 ? t.q1 * t.q2 : t.q2 * t.q3;
    solveForTheLetter(t, k, num(k) + t.v, num(bc));
    reduce(t);
}

const LessonScript kScript = [] {
    LessonScript s;
    s.title = "Solving Proportions";
    s.screens = {screenRatios, screenProportions, screenMeansAndExtremes, screenExamples};
    s.generate = NewProportionTerms;
    s.buildChoices = buildChoices;
    s.question = question;
    s.boxLayout = boxLayout;
    s.workedSolution = workedSolution;
    return s;
}();

// Numerator and denominator divided by each common factor from the denominator down.
void reduceTerms(int32_t& n, int32_t& d) {
    // 12 over 8: m 8 divides neither, m 4 divides both to give 3/2, and no smaller m divides both,
    // so the result is 3/2. A denominator of 0 or 1 is returned as it is.
    if (d <= 1) return;
    for (int32_t m = d; m >= 2; --m) {
        if (n % m == 0 && d % m == 0) {
            n /= m;
            d /= m;
        }
    }
}

} // namespace

ProportionTerms TermsFor(const std::string& v, int16_t p, int32_t q1, int32_t q2, int32_t q3) {
    ProportionTerms t;
    t.v = v;
    t.p = p;
    t.q1 = q1;
    t.q2 = q2;
    t.q3 = q3;
    if (p == 1) {
        t.a = v;
        t.b = num(q1);
        t.c = num(q2);
        t.d = num(q3);
        // answer stays 0 when the division is not whole, and NewProportionTerms rejects that. For
        // x/3 = 4/6, 3 × 4 = 12 is divisible by 6 and answer is 2.
        t.answer = q1 * q2 % q3 == 0 ? q1 * q2 / q3 : 0;
    } else {
        t.a = num(q1);
        t.b = num(q2);
        t.c = num(q3);
        t.d = v;
        // With the letter as d, d = b × c / a: 2/4 = 3/x gives 4 × 3 / 2 = 6.
        t.answer = q2 * q3 % q1 == 0 ? q2 * q3 / q1 : 0;
    }
    return t;
}

void NewProportionTerms() {
    numbers::DrawLimit limit("terms of a proportion");
    for (;;) {
        limit.count();
        ChoiceOrder drawn{};
        // drawn[1] of this call picks the letter, drawn[1..3] of the next plus one give q1, q2 and
        // q3, and drawn[1] of the last gives the position p.
        RandomPermutation(6, 1, drawn);
        const std::string v(1, kLetters[drawn[1] - 1]);
        RandomPermutation(8, 3, drawn);
        const int32_t q1 = drawn[1] + 1, q2 = drawn[2] + 1, q3 = drawn[3] + 1;
        RandomPermutation(4, 1, drawn);
        const int16_t p = drawn[1];
        // Only positions 1 (letter as a) and 4 (letter as d) are posed; any other draw repeats the
        // whole draw.
        if (p != 1 && p != 4) continue;
        const ProportionTerms t = TermsFor(v, p, q1, q2, q3);
        // An answer of 1 is redrawn as well as the non-whole ones marked 0.
        if (t.answer == 0 || t.answer == 1) continue;
        gTerms = t;
        return;
    }
}

std::string FractionText(int32_t numerator, int32_t denominator) {
    reduceTerms(numerator, denominator);
    // 12 over 8 gives "3/2"; 12 over 6 gives "2".
    return denominator == 1 ? num(numerator) : num(numerator) + "/" + num(denominator);
}

ChoiceTexts ProportionChoices(const ProportionTerms& t) {
    ChoiceTexts base;
    base[1] = num(t.answer);
    // The three ways of multiplying two numbers and dividing by the third; one of them equals the
    // answer, base[2] when the letter is a and base[3] otherwise, and the loop below replaces it.
    base[2] = FractionText(t.q1 * t.q2, t.q3);
    base[3] = FractionText(t.q2 * t.q3, t.q1);
    base[4] = FractionText(t.q1 * t.q3, t.q2);
    numbers::DrawLimit limit("distinct wrong answers to a proportion");
    for (;;) {
        limit.count();
        ChoiceOrder drawn{};
        RandomPermutation(8, 3, drawn);
        // One random fraction per try, used for every entry that repeats an earlier one.
        const std::string R = FractionText(drawn[1] * drawn[2], drawn[3]);
        ChoiceTexts c = base;
        // c starts again from base on each try and choice 1 is never replaced. For x/3 = 4/6 the
        // base is 2, 2, 8, 9/2, so choice 2 takes R.
        for (size_t i = 2; i <= 4; ++i)
            for (size_t j = 1; j < i; ++j)
                if (c[i] == c[j]) c[i] = R;
        // Returns only when the four texts all differ; otherwise a new R is drawn.
        if (std::set<std::string>(c.begin() + 1, c.begin() + 5).size() == 4) return c;
    }
}

} // namespace solving_proportions

void SolvingProportionsLesson() {
    RunLessonPass(solving_proportions::kScript);
}

// Puts this lesson's globals back to their values at start-up.
void solving_proportions::ResetState() {
    state = State();
}

std::string solving_proportions::DescribeProblem() {
    return gTerms.a + "/" + gTerms.b + "=" + gTerms.c + "/" + gTerms.d;
}
