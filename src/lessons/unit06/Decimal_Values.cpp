/*
 * Implements the exact decimal arithmetic declared in the header. Sums, differences and
 * comparisons first bring both operands to the larger count of places with WithPlaces and then
 * work on the int64 units. Rounding and cutting off use floor division, so negative values go
 * towards the lower value.
 */
#include "lessons/unit06/Decimal_Values.h"

#include "platform/runtime.h"

#include <cstdlib>

namespace decimals {

namespace {

int64_t Pow10(int n) {
    int64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// Floor division, for negative values too.
int64_t FloorDiv(int64_t a, int64_t b) {
    // C++ division truncates towards zero. With a nonzero remainder and operands of opposite sign
    // the quotient is one too high, e.g. -7 / 2 gives -3, which is corrected to -4.
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

} // namespace

Decimal FromDigits(const std::string& digits, int places) {
    Decimal d;
    // Characters other than digits are skipped, so "1,234" with places 2 gives 12.34.
    for (char c : digits)
        if (c >= '0' && c <= '9') d.units = d.units * 10 + (c - '0');
    d.places = int16_t(places);
    return d;
}

Decimal Parse(const std::string& text) {
    Decimal d;
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    bool point = false;
    // Only the first point counts; a second point or any other character ends the number.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            d.units = d.units * 10 + (c - '0');
            if (point) ++d.places;
        } else {
            break;
        }
    }
    // An exponent, as the number-to-text conversion writes very large and very small values.
    if (i + 1 < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        const int exponent = std::atoi(text.c_str() + i + 1);
        // The exponent shifts the point. "1.5E-07" has units 15 and places 1, so places become 8.
        // "1.5E+10" gives places -9, so units become 15 times 10^9 with no places.
        const int places = d.places - exponent;
        if (places >= 0) {
            d.places = int16_t(places);
        } else {
            d.units *= Pow10(-places);
            d.places = 0;
        }
    }
    if (negative) d.units = -d.units;
    return d;
}

Decimal FromDouble(double x) {
    return Parse(platform::Str(x));
}

double ToDouble(Decimal d) {
    return std::strtod(ColumnText(d).c_str(), nullptr);
}

Decimal WithPlaces(Decimal d, int places) {
    // Fewer places return d unchanged, since dropping digits would need rounding.
    if (places <= d.places) return d;
    return {d.units * Pow10(places - d.places), int16_t(places)};
}

namespace {

void Align(Decimal& a, Decimal& b) {
    const int places = a.places > b.places ? a.places : b.places;
    a = WithPlaces(a, places);
    b = WithPlaces(b, places);
}

} // namespace

Decimal Add(Decimal a, Decimal b) {
    Align(a, b);
    return {a.units + b.units, a.places};
}

Decimal Subtract(Decimal a, Decimal b) {
    Align(a, b);
    return {a.units - b.units, a.places};
}

Decimal Multiply(Decimal a, Decimal b) {
    // No alignment is needed: the places of a product are the sum of the operands' places.
    return {a.units * b.units, int16_t(a.places + b.places)};
}

int Compare(Decimal a, Decimal b) {
    Align(a, b);
    return a.units < b.units ? -1 : a.units > b.units ? 1 : 0;
}

Decimal RoundHalfUp(Decimal d, int places) {
    if (places >= d.places) return d;
    const int64_t unit = Pow10(d.places - places);
    // This is the floor of units / unit + 1/2, done in integers as (2u + unit) / 2unit. E.g. 2.675
    // to 2 places gives (5350 + 10) / 20 = 268, so 2.68; -2.25 to 1 place gives -440 / 20 = -22,
    // so -2.2.
    return {FloorDiv(2 * d.units + unit, 2 * unit), int16_t(places)};
}

Decimal Floor(Decimal d, int places) {
    if (places >= d.places) return d;
    return {FloorDiv(d.units, Pow10(d.places - places)), int16_t(places)};
}

std::string ColumnText(Decimal d) {
    const bool negative = d.units < 0;
    std::string digits = std::to_string(negative ? -d.units : d.units);
    std::string text;
    if (d.places == 0) {
        text = digits;
    } else {
        // Leading zeros ensure at least one whole digit, e.g. units 45 with 3 places become
        // "0045". A whole part of "0" is then dropped, giving ".045".
        if (digits.size() <= size_t(d.places)) digits.insert(0, size_t(d.places) + 1 - digits.size(), '0');
        std::string whole = digits.substr(0, digits.size() - size_t(d.places));
        if (whole == "0") whole.clear();
        text = whole + "." + digits.substr(digits.size() - size_t(d.places));
    }
    return negative ? "-" + text : text;
}

std::string Text(Decimal d) {
    // Strips trailing zeros, stopping at zero places, so a zero value prints "0".
    while (d.places > 0 && d.units % 10 == 0) {
        d.units /= 10;
        --d.places;
    }
    return ColumnText(d);
}

} // namespace decimals
