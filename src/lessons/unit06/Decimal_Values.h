#pragma once
// Exact decimal numbers for the decimal lessons: a whole number of units of 10^-places. Sums,
// differences, products, roundings and their texts are worked in integers, so a value such as
// 1.15 or 2.675, whose binary floating-point form is inexact, rounds and prints as written.
#include <cstdint>
#include <string>

namespace decimals {

struct Decimal {
    int64_t units = 0;  // the value times 10^places
    int16_t places = 0; // digits after the point, 0 to 15
};

// The digit text read as a whole number with `places` of its last digits after the point.
Decimal FromDigits(const std::string& digits, int places);
// A number text such as "123.45", ".07", "-2.5", "12" or "1.5E-07"; anything after the number is
// ignored.
Decimal Parse(const std::string& text);
// The decimal the number-to-text conversion writes for x (15 significant digits).
Decimal FromDouble(double x);
double ToDouble(Decimal d);

// The same value with `places` digits after the point (more digits only: no rounding).
Decimal WithPlaces(Decimal d, int places);
Decimal Add(Decimal a, Decimal b);
Decimal Subtract(Decimal a, Decimal b);
Decimal Multiply(Decimal a, Decimal b);
// Compares the values: negative, 0 or positive.
int Compare(Decimal a, Decimal b);

// Rounding to `places` digits after the point: a half goes up to the higher value, also for
// negative values (-2.25 gives -2.2).
Decimal RoundHalfUp(Decimal d, int places);
// Cutting off after `places` digits, towards the lower value.
Decimal Floor(Decimal d, int places);

// The text of the value as the lessons print numbers: no blank in front, trailing zeros after
// the point dropped, no 0 before the point of a value below 1 (".45", "-.6", "3", "0").
std::string Text(Decimal d);
// The text with all `places` digits after the point, trailing zeros kept ("4.800"); a value
// below 1 still has no 0 before its point.
std::string ColumnText(Decimal d);

} // namespace decimals
