/*
 * Builds the five-choice sets that the Unit 5 fraction lessons share. A lesson fills slot 1 with
 * the right value and the other slots with slips, MakeDistinct redraws any repeats, and
 * WithholdAndOrder may hide the right value before shuffling boxes 1 to 4. SetAnswerState hands a
 * finished set to the frame's answer globals, and ShowFiveBoxes also draws it.
 */
#include "lessons/unit05/Fraction_Choices.h"

#include "engine/draw/fractions.h"
#include "engine/globals.h"
#include "engine/math/drawlimit.h"
#include "engine/math/mathutil.h"
#include "engine/text/answers.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/steps.h"
#include "platform/random.h"

#include <cmath>

namespace fraction_choices {

namespace {

// Truncates toward minus infinity. With Rnd below 1, a scale of 29 gives 0 to 28.
int32_t IntRnd(double scale) {
    return int32_t(std::floor(scale * platform::Rnd()));
}

bool SameValue(const Frac& a, const Frac& b) {
    return numbers::Compare(a.Value(), b.Value()) == 0;
}

} // namespace

Frac Reduced(int64_t num, int64_t den) {
    const numbers::Fraction f = numbers::Reduced({double(num), double(den)});
    return {int32_t(f.num), int32_t(f.den)};
}

Frac RandomProperFraction() {
    // Example: den 6, then num Int(Rnd * 5) + 1 = 4 gives 4/6, which is returned as 2/3.
    const int32_t den = IntRnd(29) + 2;
    const int32_t num = IntRnd(den - 1) + 1;
    return Reduced(num, den);
}

std::string MixedText(const Frac& f) {
    return numbers::MixedNumberText(f.Value());
}

void MakeDistinct(FiveChoices& c) {
    numbers::DrawLimit limit("fraction choices of distinct values");
    for (size_t i = 1; i <= 4; ++i)
        for (size_t j = i + 1; j <= 5; ++j) {
            // An empty slot is filled on its first visit, before the value check.
            if (c.slot[j].den == 0) c.slot[j] = RandomProperFraction();
            for (;;) {
                bool repeats = false;
                for (size_t k = 1; k <= i; ++k)
                    repeats = repeats || SameValue(c.slot[j], c.slot[k]);
                if (!repeats) break;
                limit.count();
                c.slot[j] = RandomProperFraction();
            }
        }
}

void WithholdAndOrder(FiveChoices& c, float withholdChance) {
    c.CorrectChoice = 1;
    // Slot 1 held the right value and MakeDistinct made slot 5 differ from it. After the copy, no
    // shown box holds the right value, so box 5's "None of the above" becomes correct.
    if (platform::Rnd() <= withholdChance) {
        c.slot[1] = c.slot[5];
        c.CorrectChoice = 5;
    }
    RandomPermutation(4, 4, c.order);
    // Box 5 stays last, so "None of the above" is never shuffled in among the fractions.
    c.order[5] = 5;
}

FiveChoices ChoicesWithSlips(numbers::Fraction a, numbers::Fraction b, Operation op) {
    auto lowest = [](numbers::Fraction f) { return Reduced(int64_t(f.num), int64_t(f.den)); };
    const numbers::Fraction product = a * b, quotient = a / b;
    FiveChoices c;
    c.slot[1] = lowest(op == Operation::Multiply ? product : quotient);
    // The added-terms slip: 1/2 and 1/3 give (1 + 1)/(2 + 3) = 2/5.
    c.slot[2] = lowest({a.num + b.num, a.den + b.den});
    c.slot[3] = lowest(op == Operation::Multiply ? quotient : product);
    MakeDistinct(c);
    WithholdAndOrder(c);
    return c;
}

MixedPair DrawMixedPair() {
    MixedPair p;
    numbers::DrawLimit limit("pair of mixed numbers large enough");
    do {
        limit.count();
        p.Den1 = IntRnd(19) + 2;
        p.Num1 = IntRnd(p.Den1 - 1) + 1;
        p.Whole1 = IntRnd(3) + 1;
        p.Den2 = IntRnd(19) + 2;
        p.Num2 = IntRnd(p.Den2 - 1) + 1;
        p.Whole2 = IntRnd(3) + 1;
    } while (p.Den1 * p.Whole1 < 10 || p.Num2 * p.Whole2 < 10);
    const Frac a = Reduced(p.Num1, p.Den1), b = Reduced(p.Num2, p.Den2);
    p.Num1 = a.num, p.Den1 = a.den, p.Num2 = b.num, p.Den2 = b.den;
    return p;
}

numbers::Fraction Improper(int32_t whole, int32_t n, int32_t d) {
    return numbers::ToImproper({double(whole), {double(n), double(d)}});
}

void SetAnswerState(const FiveChoices& c) {
    Order = c.order;
    CorrectChoice = c.CorrectChoice;
    choiceMode = kNoneOfTheAboveShuffled;
    PassRow = 14;
}

void ShowFiveBoxes(const FiveChoices& c, double col) {
    SetAnswerState(c);
    gChoiceCount = 5;
    picAnswerSetParameters(kFractionBoxes);
    picAnswerPrepare();
    for (int16_t k = 1; k <= 4; ++k) {
        const Frac& f = c.slot[size_t(c.order[size_t(k)])];
        picAnswerLocate(k, 2.2, col);
        picAnswerisPrintMixedNumber(k, std::to_string(f.num), std::to_string(f.den), 0.3, 2);
    }
    PrintNoneOfTheAbove();
}

} // namespace fraction_choices
