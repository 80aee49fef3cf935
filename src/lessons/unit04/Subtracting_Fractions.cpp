#include "lessons/unit04/Subtracting_Fractions.h"

#include "engine/draw/mathutil.h"
#include "engine/globals.h"
#include "engine/math/arith.h"
#include "engine/math/primes.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/reset.h"
#include "lessons/unit04/Fraction_Denominators.h"
#include "platform/clock.h"
#include "platform/random.h"

#include <cmath>

namespace subtracting_fractions {

std::array<double, 31> gProbVal{};
std::string gCorrectAnswer;

namespace {

struct Paragraph {
    double row;
    const char* text;
};
// "\\y" and "\\z" set the words in between in yellow.
const Paragraph kConcept[] = {
    {3, "In an earlier lesson we practiced adding fractions."},
    {6, "When \\ysubtracting fractions\\z we use a similar method.  If the "
        "fractions do not have the same denominator then we must first "
        "rewrite each fraction so the fractions have the same denominator."},
    {13, "Now let's practice subtracting fractions."},
};

// Longest BuildChoices may search before it gives the problem up for a new one.
constexpr float kChoiceSearchSeconds = 0.2f;

double IntRnd(double scale) {
    return std::floor(platform::Rnd() * scale);
}

bool IsWhole(double q) {
    return std::floor(q + 0.0001) == q;
}

void SetSlot(int16_t slot, double num, double den) {
    gProbVal[2 * slot + 9] = num;
    gProbVal[2 * slot + 10] = den;
}

// Reduces num/den through the working cells and returns the reduced pair.
std::array<double, 2> Reduced(double num, double den) {
    gProbVal[4] = num;
    gProbVal[5] = den;
    ReduceByTable();
    return {gProbVal[4], gProbVal[5]};
}

// A random fraction over 2 to 30 in lowest terms: above 1 (numerator drawn first) or proper.
std::array<double, 2> RandomImproper() {
    const double num = IntRnd(29) + 2;
    const double den = IntRnd(num - 1) + 1;
    return Reduced(num, den);
}

std::array<double, 2> RandomProper() {
    const double den = IntRnd(29) + 2;
    const double num = IntRnd(den - 1) + 1;
    return Reduced(num, den);
}

double SignedNumerator(const Problem& p, int16_t sign) {
    return p.N1 * p.D2 + sign * p.N2 * p.D1;
}

bool SameSlot(int16_t a, int16_t b) {
    return gProbVal[2 * a + 9] == gProbVal[2 * b + 9] && gProbVal[2 * a + 10] == gProbVal[2 * b + 10];
}

bool AnySlotTextsEqual() {
    for (int16_t a = 1; a <= 4; ++a)
        for (int16_t b = a + 1; b <= 4; ++b)
            if (FractionText(2 * a + 9, 2 * a + 10) == FractionText(2 * b + 9, 2 * b + 10)) return true;
    return false;
}

bool CorrectAnswerShown() {
    for (int16_t a = 1; a <= 4; ++a)
        if (FractionText(2 * a + 9, 2 * a + 10) == gCorrectAnswer) return true;
    return false;
}

double NearMissOffset() {
    const float r = platform::Rnd();
    return r > 0.75f ? 2 : r > 0.5f ? 1 : r > 0.25f ? -1 : -2;
}

// Slots 3 and 4: random fractions above 1, none repeating an earlier slot. False when the
// search ran past its time limit.
bool FillRandomSlots(float t0) {
    for (int16_t m = 3; m <= 4; ++m) {
        for (;;) {
            const auto c = RandomImproper();
            SetSlot(m, c[0], c[1]);
            bool duplicate = false;
            for (int16_t k = 1; k < m; ++k)
                duplicate = duplicate || SameSlot(k, m);
            if (platform::Timer() - t0 > kChoiceSearchSeconds) return false;
            if (!duplicate) break;
        }
    }
    return true;
}

} // namespace

void ConceptScreen() {
    for (const auto& p : kConcept) {
        Locate(p.row, 1);
        WordWrapNarrow38(p.text);
        StepPause();
        gFirstParagraph = 0;
    }
}

std::string FractionText(int16_t a, int16_t b) {
    return fraction_denominators::FractionText(gProbVal, a, b);
}

void ReduceByTable() {
    gProbVal[3] = 0;
    if (gProbVal[4] == 0) {
        gProbVal[5] = 1;
        gProbVal[3] = -1;
        return;
    }
    for (int i = 0; i < primes::kPrimesBelow100; ++i) {
        const double p = primes::kFirstPrimes[i];
        while (IsWhole(gProbVal[4] / p) && IsWhole(gProbVal[5] / p)) {
            gProbVal[4] /= p;
            gProbVal[5] /= p;
            gProbVal[3] += 1;
        }
    }
    gProbVal[3] -= 1;
}

Problem GenerateProblem(const TwoFractionSetup& setup) {
    Problem p;
    for (;;) {
        p.D1 = Rand(3, 15);
        p.N1 = Rand(1, p.D1 - 1);
        p.D2 = Rand(3, 15);
        if (platform::Rnd() < 0.33f) p.D2 = p.D1;
        p.N2 = Rand(1, p.D2 - 1);
        if (p.N1 / p.D1 + setup.SignFactor * p.N2 / p.D2 <= 0) continue;
        ReduceFraction(p.N1, p.D1);
        ReduceFraction(p.N2, p.D2);
        const auto d1 = static_cast<int16_t>(p.D1), d2 = static_cast<int16_t>(p.D2);
        if (!LCMGreaterThanBoth(d1, d2)) continue;
        if (platform::Rnd() < 0.97f && CountCommonPrimeFactors(d1, d2) == 0) continue;
        return p;
    }
}

ChoiceSet BuildChoices(Problem& p, const TwoFractionSetup& setup) {
    ChoiceSet c;
    for (;;) {
        const float t0 = platform::Timer();
        const auto right = Reduced(SignedNumerator(p, setup.SignFactor), p.D1 * p.D2);
        SetSlot(1, right[0], right[1]);
        gCorrectAnswer = FractionText(11, 12);

        double nearNum = SignedNumerator(p, setup.SignFactor) + NearMissOffset();
        while (nearNum <= 0)
            nearNum = SignedNumerator(p, setup.SignFactor) + NearMissOffset();
        const auto nearMiss = Reduced(nearNum, p.D1 * p.D2);
        if (platform::Rnd() > 0.1f && nearMiss[1] != right[1]) {
            p = GenerateProblem(setup);
            continue;
        }
        SetSlot(2, nearMiss[0], nearMiss[1]);
        if (!FillRandomSlots(t0)) {
            p = GenerateProblem(setup);
            continue;
        }
        c.CorrectChoice = 1;
        if (platform::Rnd() <= setup.NoneChance) {
            c.CorrectChoice = 5;
            const auto other = RandomProper();
            SetSlot(1, other[0], other[1]);
        }
        RandomPermutation(4, 4, c.ChoiceOrder);
        c.ChoiceOrder[5] = 5;
        if (AnySlotTextsEqual()) continue;
        if (c.CorrectChoice == 5 && CorrectAnswerShown()) continue;
        return c;
    }
}

WorkedSolution WorkSolution(const Problem& p, const TwoFractionSetup& setup) {
    WorkedSolution w{};
    const auto lcd = fraction_denominators::ComputeLcd(p.N1, p.D1, p.N2, p.D2);
    w.Lcd = static_cast<int32_t>(lcd.lcd);
    w.NewNum1 = static_cast<int32_t>(lcd.newN1);
    w.NewNum2 = static_cast<int32_t>(lcd.newN2);
    w.Result = w.NewNum1 + setup.SignFactor * w.NewNum2;
    const auto r = Reduced(w.Result, w.Lcd);
    w.Reduces = gProbVal[3] != -1;
    w.ReducedNum = static_cast<int32_t>(r[0]);
    w.ReducedDen = static_cast<int32_t>(r[1]);
    return w;
}

} // namespace subtracting_fractions

// Puts this lesson's globals back to their values at start-up.
void ResetSubtractingFractionsState() {
    subtracting_fractions::gProbVal = {};
    subtracting_fractions::gCorrectAnswer.clear();
}
