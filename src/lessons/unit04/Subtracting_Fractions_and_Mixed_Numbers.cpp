/*
 * Generates subtraction problems on two mixed numbers with their answer choices, and lays out the
 * mixed-number terms that the shared pass prints. GenerateProblem retries Draw until both the
 * fraction and the whole part of the first number exceed the second, then reduces both fractions
 * and requires unequal denominators. BuildChoices makes the right difference as an improper
 * fraction, adds a typical slip and two random fractions, and shuffles them. LayoutTerm computes
 * the columns of one term and PrintTerm draws it. kSetup hands GenerateProblem and BuildChoices to
 * MixedScript.
 */
#include "lessons/unit04/Subtracting_Fractions_and_Mixed_Numbers.h"

#include "lessons/unit04/Mixed_Number_Pass.h"

#include "engine/draw/cells.h"
#include "engine/draw/fractions.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/fraction.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "engine/text/panel.h"
#include "lessons/frame/steps.h"
#include "lessons/unit04/Fraction_Denominators.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace subtracting_mixed {

namespace {

// A proper fraction with denominator 2 to 20, drawn denominator first.
Reduction RandomFraction() {
    const int32_t den = int32_t(IntRndSingle(19)) + 2;
    const int32_t num = int32_t(IntRndSingle(float(den - 1))) + 1;
    return ReduceByTable(num, den);
}

// The fraction with the whole part added to its numerator.
bool Draw(MixedProblem& p) {
    // Denominators run from 2 to 20 and numerators from 1 to one less than the denominator.
    p.D1 = int32_t(IntRndSingle(19)) + 2;
    p.N1 = int32_t(IntRndSingle(float(p.D1 - 1))) + 1;
    p.D2 = int32_t(IntRndSingle(19)) + 2;
    // A third of the time the denominators start equal, and GenerateProblem keeps such a draw only
    // when the reductions make them differ, e.g. 2/4 and 1/4 become 1/2 and 1/4.
    if (platform::Rnd() < 1.0f / 3.0f) p.D2 = p.D1;
    p.N2 = int32_t(IntRndSingle(float(p.D2 - 1))) + 1;
    p.Whole1 = int32_t(IntRndSingle(4)) + 1;
    p.Whole2 = int32_t(IntRndSingle(4)) + 1;
    // The cross products compare the fractions, so N1/D1 must exceed N2/D2 and Whole1 must exceed
    // Whole2, e.g. 3 3/4 minus 1 1/2.
    return p.N1 * p.D2 - p.N2 * p.D1 > 0 && p.Whole1 - p.Whole2 >= 1;
}

// Compares entries 1 to 4 pairwise; entry 0 is unused.
bool HasRepeat(const std::array<Candidate, 5>& c) {
    for (size_t i = 1; i <= 4; ++i)
        for (size_t j = i + 1; j <= 4; ++j)
            if (c[i] == c[j]) return true;
    return false;
}

} // namespace

// E.g. whole 2 with 1/4 gives 9/4.
Candidate WithWhole(int32_t num, int32_t den, int32_t whole) {
    const numbers::Fraction f = numbers::ToImproper({double(whole), {double(num), double(den)}});
    return {int32_t(f.num), int32_t(f.den)};
}

Reduction ReduceByTable(int32_t num, int32_t den) {
    numbers::Fraction f{double(num), double(den)};
    Reduction r;
    // The list of cancelled factors is kept; an empty list means nothing cancelled.
    r.cancelled = numbers::ReduceByTable(f);
    r.num = int32_t(f.num);
    r.den = int32_t(f.den);
    return r;
}

MixedProblem GenerateProblem() {
    MixedProblem p;
    numbers::DrawLimit limit("two fractions of different denominators to subtract");
    for (;;) {
        limit.count();
        if (!Draw(p)) continue;
        const Reduction a = ReduceByTable(p.N1, p.D1);
        const Reduction b = ReduceByTable(p.N2, p.D2);
        p.N1 = a.num, p.D1 = a.den, p.N2 = b.num, p.D2 = b.den;
        const double gap = double(p.N1) / p.D1 - double(p.N2) / p.D2;
        // Fractions nearly equal in value are redrawn, and so are denominators that are equal
        // after reduction.
        if (std::fabs(gap) >= 0.01 && p.D1 != p.D2) return p;
    }
}

WorkedDifference WorkDifference(const MixedProblem& p) {
    WorkedDifference w;
    const fraction_denominators::LcdResult lcd = fraction_denominators::ComputeLcd(p.N1, p.D1, p.N2, p.D2);
    w.LCD = int32_t(lcd.lcd);
    w.NewNum1 = int32_t(lcd.newN1);
    w.NewNum2 = int32_t(lcd.newN2);
    w.Difference = w.NewNum1 - w.NewNum2;
    w.reduced = ReduceByTable(w.Difference, w.LCD);
    // showsReduction is true only when the table cancelled at least one factor.
    w.showsReduction = !w.reduced.cancelled.empty();
    w.Whole = p.Whole1 - p.Whole2;
    return w;
}

AnswerChoices BuildChoices(const MixedProblem& p) {
    AnswerChoices a;
    auto& c = a.candidates;
    const int32_t whole = p.Whole1 - p.Whole2;
    numbers::DrawLimit limit("distinct plausible choices for a difference of mixed numbers");
    do {
        limit.count();
        // Cross-multiplied difference over the product of the denominators, then reduced, e.g. 3/4
        // minus 1/2 gives 2/8, reduced to 1/4, and with whole 2 becomes 9/4.
        const Reduction right = ReduceByTable(p.N1 * p.D2 - p.D1 * p.N2, p.D1 * p.D2);
        c[1] = WithWhole(right.num, right.den, whole);

        // The slip of subtracting numerators and adding denominators.
        Reduction slip = ReduceByTable(std::abs(p.N1 - p.N2), p.D1 + p.D2);
        // c[1].num % c[1].den is the right fraction part, so a slip that is zero or equals it
        // becomes 1/11. E.g. 3/4 minus 1/2 slips to 2/6, which reduces to 1/3.
        if (slip.num == 0 || (slip.num == c[1].num % c[1].den && slip.den == c[1].den)) slip = {1, 11, {}};
        c[2] = WithWhole(slip.num, slip.den, whole);

        Reduction third;
        if (c[1].den < 30) {
            third = RandomFraction();
        } else {
            // A large correct denominator is matched so that the wrong answer looks as plausible.
            do {
                limit.count();
                // Numerators are redrawn until the reduction keeps the denominator, so this choice
                // shows the same large denominator as the answer.
                third = ReduceByTable(int32_t(IntRndSingle(float(c[1].den - 1))) + 1, c[1].den);
            } while (third.den != c[1].den);
        }
        const Reduction fourth = RandomFraction();
        // The whole part is either the right one or one more, each by a coin flip.
        c[3] = WithWhole(third.num, third.den, platform::Rnd() > 0.5f ? whole : whole + 1);
        c[4] = WithWhole(fourth.num, fourth.den, platform::Rnd() > 0.5f ? whole : whole + 1);
    } while (HasRepeat(c));
    RandomPermutation(4, 4, a.order);
    // Boxes 1 to 4 show the shuffled candidates and box 5 is None of the above.
    a.order[5] = 5;
    return a;
}

TermLayout LayoutTerm(double c, int32_t whole, int32_t num, int32_t den, const std::string& trailing,
                      bool noBar) {
    TermLayout t;
    t.num = std::to_string(num);
    t.den = std::to_string(den);
    // A negative whole part prints "?" and zero prints nothing.
    t.whole = whole < 0 ? "?" : whole > 0 ? std::to_string(whole) : "";
    // The fraction cell is as wide as the longer of numerator and denominator, and the shorter is
    // centred in it, e.g. "3" over "12" gives numCol c+1.5 and denCol c+1.
    const double fw = double(std::max(t.num.size(), t.den.size()));
    t.numCol = c + 1 + (fw - double(t.num.size())) / 2;
    t.wholeCol = c;
    t.denCol = c + 1 + (fw - double(t.den.size())) / 2;
    const double after = c + fw + 1;
    t.barFrom = BarStartAfterWhole(c + 1);
    t.barTo = c + fw;
    // Without a bar the converted term is written over an old one: the blank clears its cell.
    t.text = noBar ? " " + trailing : trailing;
    // The sign stands half a column early, midway between this fraction and the next whole part,
    // which follows its cell without a blank: so it reads as an operator, not as that number's sign.
    constexpr double kSignLead = 0.5;
    t.textCol = (noBar ? after : after + 1) - kSignLead;
    // E.g. c = 2, fw = 2 and trailing "-" give after = 5 and nextCol = 7.
    t.nextCol = after + double(trailing.size()) + 1;
    return t;
}

void PrintTerm(double r, const TermLayout& t, bool noBar) {
    Locate(r, t.numCol);
    isPrint(t.num);
    Locate(r + 1, t.wholeCol);
    isPrint(t.whole);
    Locate(r + 2, t.denCol);
    isPrint(t.den);
    if (!noBar) isDrawHorizLine(float(r + 1.1), float(t.barFrom), float(t.barTo), 3);
    // A converted fraction slides in beside its whole part with a bar across whole cells: its
    // start is cut back to where the bar of a mixed number starts.
    if (noBar && !t.whole.empty())
        isDrawBoxFilled(float(r + 1.3), float(t.wholeCol + 1), float(r + 0.8), float(t.barFrom - 1),
                        platform::vbBlue);
    Locate(r + 1, t.textCol);
    isPrint(t.text);
}

void MixedChoiceBoxLayout() {
    picAnswerSetParameters(kFractionBoxes);
}

// Box k shows candidate order[k] from its improper numerator and denominator; the fifth box is
// None of the above.
void FillMixedChoiceBoxes(const AnswerChoices& a) {
    gChoiceCount = 5;
    picAnswerPrepare();
    for (int16_t k = 1; k <= 4; ++k) {
        const Candidate& c = a.candidates[size_t(a.order[size_t(k)])];
        picAnswerLocate(k, 2.2, 5.5);
        picAnswerisPrintMixedNumber(k, std::to_string(c.num), std::to_string(c.den), 0.3, 2);
    }
    PrintNoneOfTheAbove();
}

// The improper candidate split into whole part and remainder, e.g. 9/4 gives "2 1/4".
std::string MixedText(const Candidate& c) {
    return std::to_string(c.num / c.den) + " " + std::to_string(c.num % c.den) + "/" + std::to_string(c.den);
}

namespace {

const mixed_numbers::MixedSetup kSetup = [] {
    mixed_numbers::MixedSetup s;
    s.title = "Subtracting Fractions and Mixed Numbers";
    s.conceptText = "Now let's practice subtracting fractions and mixed numbers.";
    s.SignFactor = -1;
    s.Sign = "-";
    s.OpWord = " subtract ";
    s.FirstComment = std::string("When subtracting mixed numbers we must first determine if the ") +
                     "denominators of the fractions are equal.";
    s.generate = GenerateProblem;
    s.buildChoices = BuildChoices;
    return s;
}();

} // namespace

} // namespace subtracting_mixed

void SubtractingFractionsAndMixedNumbersLesson() {
    // Built on the first call and reused; kSetup is at namespace scope, so it outlives the script,
    // as MixedScript requires.
    static const LessonScript script = mixed_numbers::MixedScript(subtracting_mixed::kSetup);
    RunLessonPass(script);
}
