#pragma once
// What the Unit 5 fraction lessons share: five fraction slots made distinct in value, the right
// one withheld now and then so that "None of the above" is right, the five answer boxes that show
// slots as mixed numbers, the choices that stand for the slips of multiplying and dividing, and
// the problem of two mixed numbers.
#include "engine/draw/choices.h"
#include "engine/math/fraction.h"

#include <array>
#include <cstdint>
#include <string>

namespace fraction_choices {

// A choice slot: the terms of a fraction as the boxes print them; den 0 marks an empty slot.
struct Frac {
    int32_t num = 0;
    int32_t den = 0;
    bool operator==(const Frac&) const = default;
    numbers::Fraction Value() const { return {double(num), double(den)}; }
};

// num/den in lowest terms (a zero numerator gives 0/1).
Frac Reduced(int64_t num, int64_t den);
// Denominator Int(Rnd * 29) + 2, numerator Int(Rnd * (den - 1)) + 1, in lowest terms.
Frac RandomProperFraction();
// Whole part, then the proper fraction: "2 1/10", "3", "5/7".
std::string MixedText(const Frac& f);

// Slots 1 to 5 (index 0 unused), the right slot and the order of the boxes.
struct FiveChoices {
    std::array<Frac, 6> slot{};
    int16_t CorrectChoice = 1;
    ChoiceOrder order{};
};

// For i = 1 to 4 and j = i + 1 to 5: an empty slot j is filled with a random proper fraction,
// and slot j is drawn again while its value equals that of slot i or of any slot before it.
// Afterwards no two slots have the same value.
void MakeDistinct(FiveChoices& c);
// One draw: at most withholdChance and slot 1 takes slot 5's fraction, "None of the above"
// being right; then the order of boxes 1 to 4 (box 5 shows "None of the above").
void WithholdAndOrder(FiveChoices& c, float withholdChance = 0.2f);

enum class Operation { Multiply, Divide };
// Slot 1 a times or divided by b, slot 2 the numerators and the denominators added, slot 3 the
// other operation, all in lowest terms; slots 4 and 5 random; then MakeDistinct and
// WithholdAndOrder.
FiveChoices ChoicesWithSlips(numbers::Fraction a, numbers::Fraction b, Operation op);

// Whole1 Num1/Den1 and Whole2 Num2/Den2, fraction parts in lowest terms.
struct MixedPair {
    int32_t Whole1 = 1, Num1 = 1, Den1 = 2, Whole2 = 1, Num2 = 1, Den2 = 2;
};
// Denominators 2 to 20, whole parts 1 to 3, drawn again while Den1 * Whole1 or Num2 * Whole2 is
// below 10 (tested before the fractions are reduced).
MixedPair DrawMixedPair();
// Whole n/d as the improper fraction (whole * d + n)/d: 2 3/4 is 11/4.
numbers::Fraction Improper(int32_t whole, int32_t n, int32_t d);

// The five answer boxes (three over two): boxes 1 to 4 show slot order[k] as a mixed number
// from column col, box 5 "None of the above". Sets the frame's answer state for the wait.
void ShowFiveBoxes(const FiveChoices& c, double col);
// The same answer state without drawing (a lesson that prints its own boxes).
void SetAnswerState(const FiveChoices& c);

} // namespace fraction_choices
