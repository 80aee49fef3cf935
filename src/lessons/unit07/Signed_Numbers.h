#pragma once
// What the lessons on signed-number arithmetic share: drawing a signed whole number and writing
// signed numbers with the raised signs of the lesson font.
#include <string>

namespace signed_numbers {

// One draw for the sign (below a half negative), one for the size 1 to 20, in that order.
double DrawSigned20();
// A raised minus sign before a negative number's digits, nothing before a positive one, as the
// terms of a problem are written.
std::string Term(double value);
// The raised plus or minus sign, then the digits; a zero has no sign.
std::string SignedAnswer(double value);
// The expression's first column when it is centred on the 40 columns.
double CentredColumn(const std::string& expression);
// Digits of the size of a number.
std::string Digits(double value);

} // namespace signed_numbers
