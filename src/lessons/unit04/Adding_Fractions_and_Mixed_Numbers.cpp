/*
 * Generates sums of two mixed numbers and their answer choices, and hands them to the shared
 * mixed-number lesson. GenerateProblem redraws denominators, numerators and whole parts until
 * Acceptable passes. WorkSum derives the worked solution's numbers from the chosen problem.
 * BuildChoices builds the right sum, the add-across error and two random mixed numbers, and
 * redraws until Rejected finds nothing to object to. kSetup bundles both functions with the
 * lesson's texts, and the lesson procedure turns it into a script once and runs one pass.
 */
#include "lessons/unit04/Adding_Fractions_and_Mixed_Numbers.h"

#include "engine/globals.h"
#include "engine/math/arith.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "platform/random.h"

#include <cmath>
#include <cstdlib>

namespace adding_mixed {

namespace {

// A denominator of 2 to 20 and a numerator below it, in lowest terms.
Candidate RandomProper() {
    const int32_t d = int32_t(IntRnd(19)) + 2;
    const int32_t n = int32_t(IntRnd(d - 1)) + 1;
    const auto r = subtracting_mixed::ReduceByTable(n, d);
    return {r.num, r.den};
}

// A random fraction over exactly den (at least 30) in lowest terms, so that it looks like the
// right answer's.
Candidate RandomOver(int32_t den) {
    // This is only called with den of at least 30. A draw is kept only when reduction leaves the
    // denominator unchanged, that is, when the numerator shares no factor with den. Each try
    // counts against the draw limit.
    numbers::DrawLimit limit("wrong fraction in lowest terms over the right answer's denominator");
    for (;;) {
        limit.count();
        const auto r = subtracting_mixed::ReduceByTable(int32_t(IntRnd(den - 1)) + 1, den);
        if (r.den == den) return {r.num, r.den};
    }
}

// A choice is implausible when its fraction part, num % den over den, lies within 0.01 of 1, or
// when its whole value num / den reaches 10.
bool Implausible(const Candidate& c) {
    const double part = double(c.num % c.den) / c.den;
    return std::abs(1 - part) < 0.01 || double(c.num) / c.den >= 10;
}

// Candidates sit in slots 1 to 4. Any implausible candidate, or any equal pair, rejects the whole
// set.
bool Rejected(const AnswerChoices& a) {
    for (int i = 1; i <= 4; ++i) {
        if (Implausible(a.candidates[i])) return true;
        for (int j = i + 1; j <= 4; ++j)
            if (a.candidates[i] == a.candidates[j]) return true;
    }
    return false;
}

int16_t PrimeCount(int32_t d) {
    const auto n = static_cast<int16_t>(d);
    return CountCommonPrimeFactors(n, n);
}

// The sum test refuses fractions that nearly make a whole. Pairs with the same denominator are
// refused, and at least one denominator must reach a count of 2 from PrimeCount.
bool Acceptable(const MixedProblem& p) {
    const double sum = double(p.N1) / p.D1 + double(p.N2) / p.D2;
    if (std::abs(sum - 1) < 0.01) return false;
    if (p.D1 == p.D2) return false;
    if (PrimeCount(p.D1) < 2 && PrimeCount(p.D2) < 2) return false;
    return LCMGreaterThanBoth(static_cast<int16_t>(p.D1), static_cast<int16_t>(p.D2)) != 0;
}

} // namespace

// Each pass redraws everything. D2 copies D1 a third of the time. Such a pair is still refused by
// Acceptable unless reducing one fraction makes the denominators differ: 2/6 and 1/6 become 1/3
// and 1/6.
MixedProblem GenerateProblem() {
    MixedProblem p;
    numbers::DrawLimit limit("fractions and whole parts of a sum of mixed numbers");
    for (;;) {
        limit.count();
        p.D1 = int32_t(IntRnd(19)) + 2;
        p.N1 = int32_t(IntRnd(p.D1 - 1)) + 1;
        p.D2 = int32_t(IntRnd(19)) + 2;
        if (platform::Rnd() < 1.0 / 3) p.D2 = p.D1;
        p.N2 = int32_t(IntRnd(p.D2 - 1)) + 1;
        // Whole parts 1 to 4 are redrawn until their product is at most 9, so 4 and 3 (product 12)
        // is refused while 3 and 3 passes.
        do {
            limit.count();
            p.Whole1 = int32_t(IntRnd(4)) + 1;
            p.Whole2 = int32_t(IntRnd(4)) + 1;
        } while (p.Whole1 * p.Whole2 > 9);
        // The value test uses the unreduced terms, which reduction does not change.
        if (double(p.N1) / p.D1 + double(p.N2) / p.D2 >= 1) continue;
        const auto r1 = subtracting_mixed::ReduceByTable(p.N1, p.D1);
        const auto r2 = subtracting_mixed::ReduceByTable(p.N2, p.D2);
        p.N1 = r1.num, p.D1 = r1.den, p.N2 = r2.num, p.D2 = r2.den;
        if (Acceptable(p)) return p;
    }
}

// The fractions are raised to the LCD and added. For example, 1/6 + 1/10 gives LCD 30 and 5 + 3 =
// 8, and 8/30 reduces to 4/15, so showsReduction is set. Whole parts add separately because the
// fractions stay below a whole.
WorkedSum WorkSum(const MixedProblem& p) {
    WorkedSum w;
    w.LCD = static_cast<int32_t>(LCM(p.D1, p.D2));
    w.NewNum1 = p.N1 * (w.LCD / p.D1);
    w.NewNum2 = p.N2 * (w.LCD / p.D2);
    w.Sum = w.NewNum1 + w.NewNum2;
    w.reduced = subtracting_mixed::ReduceByTable(w.Sum, w.LCD);
    w.showsReduction = !w.reduced.cancelled.empty();
    w.Whole = p.Whole1 + p.Whole2;
    return w;
}

AnswerChoices BuildChoices(const MixedProblem& p) {
    const int32_t w = p.Whole1 + p.Whole2;
    AnswerChoices a;
    numbers::DrawLimit limit("distinct plausible choices for a sum of mixed numbers");
    do {
        limit.count();
        // The right fraction is found by cross-multiplying over D1 times D2 and reducing, which
        // agrees with WorkSum: 1/6 + 1/10 is 16/60, reduced to 4/15.
        const auto right = subtracting_mixed::ReduceByTable(p.N1 * p.D2 + p.N2 * p.D1, p.D1 * p.D2);
        a.candidates[1] = subtracting_mixed::WithWhole(right.num, right.den, w);
        // This is the add-across error, (N1 + N2)/(D1 + D2), here 2/16 = 1/8, shown with the
        // correct whole part.
        const auto naive = subtracting_mixed::ReduceByTable(std::abs(p.N1 + p.N2), p.D1 + p.D2);
        a.candidates[2] = subtracting_mixed::WithWhole(naive.num, naive.den, w);
        // A right denominator below 30 gets a random proper fraction as a decoy. From 30 up, the
        // decoy shares the right answer's denominator.
        const Candidate third = right.den < 30 ? RandomProper() : RandomOver(right.den);
        const Candidate fourth = RandomProper();
        const int32_t product = p.Whole1 * p.Whole2;
        // Half the time this is the true whole; otherwise it is the larger of the whole parts'
        // product and their sum. Parts 3 and 3 give 9 instead of 6.
        const int32_t whole3 = platform::Rnd() > 0.5f ? w : (product >= w ? product : w);
        a.candidates[3] = subtracting_mixed::WithWhole(third.num, third.den, whole3);
        // whole4 is the true whole or one more.
        const int32_t whole4 = platform::Rnd() > 0.5f ? w : w + 1;
        a.candidates[4] = subtracting_mixed::WithWhole(fourth.num, fourth.den, whole4);
    } while (Rejected(a));
    // The display order of the four comes from RandomPermutation, and slot 5 maps to itself.
    RandomPermutation(4, 4, a.order);
    a.order[5] = 5;
    return a;
}

const mixed_numbers::MixedSetup kSetup = [] {
    mixed_numbers::MixedSetup s;
    s.title = "Adding Fractions and Mixed Numbers";
    s.conceptText = "Now let's practice adding fractions and mixed numbers.";
    s.SignFactor = 1;
    s.Sign = "+";
    s.OpWord = " add ";
    s.FirstComment = std::string("Our first step in adding mixed numbers is to determine if the ") +
                     "denominators of the fractions are equal.";
    s.generate = GenerateProblem;
    s.buildChoices = BuildChoices;
    return s;
}();

} // namespace adding_mixed

// The script is built from kSetup on the first call only and reused after that.
void AddingFractionsAndMixedNumbersLesson() {
    static const LessonScript script = mixed_numbers::MixedScript(adding_mixed::kSetup);
    RunLessonPass(script);
}
