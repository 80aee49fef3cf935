#include "lessons/unit04/Subtracting_Fractions.h"

#include "engine/draw/mathutil.h"
#include "engine/globals.h"
#include "engine/math/arith.h"
#include "engine/math/fraction.h"
#include "engine/text/panel.h"
#include "engine/text/wrap.h"
#include "lessons/frame/frame.h"
#include "lessons/reset.h"
#include "lessons/unit04/Fraction_Denominators.h"
#include "platform/clock.h"
#include "platform/random.h"

#include <cmath>

namespace subtracting_fractions {

std::array<numbers::Fraction, 5> gSlots{};
std::string gCorrectAnswer;

namespace {

using numbers::Fraction;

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

Fraction Reduced(double num, double den) {
    Fraction f{num, den};
    numbers::ReduceByTable(f);
    return f;
}

// A random fraction over 2 to 30 in lowest terms: above 1 (numerator drawn first) or proper.
Fraction RandomImproper() {
    const double num = IntRnd(29) + 2;
    const double den = IntRnd(num - 1) + 1;
    return Reduced(num, den);
}

Fraction RandomProper() {
    const double den = IntRnd(29) + 2;
    const double num = IntRnd(den - 1) + 1;
    return Reduced(num, den);
}

double SignedNumerator(const Problem& p, int16_t sign) {
    return p.N1 * p.D2 + sign * p.N2 * p.D1;
}

bool AnySlotTextsEqual() {
    for (int16_t a = 1; a <= 4; ++a)
        for (int16_t b = a + 1; b <= 4; ++b)
            if (SlotText(a) == SlotText(b)) return true;
    return false;
}

bool CorrectAnswerShown() {
    for (int16_t a = 1; a <= 4; ++a)
        if (SlotText(a) == gCorrectAnswer) return true;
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
            gSlots[size_t(m)] = RandomImproper();
            bool duplicate = false;
            for (int16_t k = 1; k < m; ++k)
                duplicate = duplicate || gSlots[size_t(k)] == gSlots[size_t(m)];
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

std::string SlotText(int16_t m) {
    return numbers::FractionText(gSlots.at(size_t(m)));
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
        const Fraction right = Reduced(SignedNumerator(p, setup.SignFactor), p.D1 * p.D2);
        gSlots[1] = right;
        gCorrectAnswer = SlotText(1);

        double nearNum = SignedNumerator(p, setup.SignFactor) + NearMissOffset();
        while (nearNum <= 0)
            nearNum = SignedNumerator(p, setup.SignFactor) + NearMissOffset();
        const Fraction nearMiss = Reduced(nearNum, p.D1 * p.D2);
        if (platform::Rnd() > 0.1f && nearMiss.den != right.den) {
            p = GenerateProblem(setup);
            continue;
        }
        gSlots[2] = nearMiss;
        if (!FillRandomSlots(t0)) {
            p = GenerateProblem(setup);
            continue;
        }
        c.CorrectChoice = 1;
        if (platform::Rnd() <= setup.NoneChance) {
            c.CorrectChoice = 5;
            gSlots[1] = RandomProper();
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
    Fraction r{double(w.Result), double(w.Lcd)};
    w.Reduces = !numbers::ReduceByTable(r).empty();
    w.ReducedNum = static_cast<int32_t>(r.num);
    w.ReducedDen = static_cast<int32_t>(r.den);
    return w;
}

} // namespace subtracting_fractions

// Puts this lesson's globals back to their values at start-up.
void ResetSubtractingFractionsState() {
    subtracting_fractions::gSlots = {};
    subtracting_fractions::gCorrectAnswer.clear();
}
