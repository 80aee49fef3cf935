#pragma once
// Scientific notation: why very large and very small numbers are written as a times a power of
// ten, then conversions either way between decimal and scientific notation. Raised digits
// (codes 143 to 152), the raised n (154) and the raised minus sign (130) stand for the exponent
// of the power of ten; the lesson draws them raised through the exponent printer.
#include <cstdint>
#include <string>

// One pass of the lesson (concept screens, one example or explanation, or one problem).
void ScientificNotationLesson();

namespace scientific_notation {

// Codes of the raised digits 0 to 9 and of the raised n.
constexpr unsigned char kRaisedZero = 143;
constexpr unsigned char kRaisedN = 154;

struct Problem {
    int16_t kind = 1;       // 1 large and -1 small into scientific notation, 2 and -2 into decimal notation
    int16_t zeros = 1;      // 1 to 7
    int16_t digits = 1;     // significant digits, 1 to 5
    int16_t exponent = 1;   // size of the exponent
    std::string decimal;    // "3700." or ".0037"
    std::string mantissa;   // "3.7", and "7." for one digit
    std::string tenPower;   // "10" and the raised exponent
    std::string scientific; // mantissa, a blank, the cross, " 10" and the raised exponent
    std::string question;
    std::string choices[6]; // entries 1 to 5, the first the right one
};
extern Problem& gProblem;

void GenerateProblem();
// Choices, CorrectChoice and choiceMode of the problem, exponents in caret markup.
void BuildChoices();
// After " x 10" the raised characters of text become plain characters between two carets,
// the markup the exponent printers raise; a text without " x 10" is returned unchanged.
std::string RaiseExponentText(const std::string& text);
// The power of ten's raised exponent: a raised minus when negative, then the raised digits.
std::string RaisedExponent(int value);

// What identifies the problem posed, read while it is shown.
std::string DescribeProblem();

// Puts the module's own variables back to their start values.
void ResetState();

} // namespace scientific_notation
