#pragma once
// Runtime helpers of the program's language, on single-byte strings (Windows-1252 bytes in
// std::string). Positions are 1-based.
//
// Numbers: Single (7 significant digits) and Double (15) stay apart when turning numbers into
// text, so the float overloads write 7 digits and the double ones 15.
// Whole-number arguments go through the double overloads.
#include "platform/clock.h"

#include <concepts>
#include <cstdint>
#include <string>

namespace platform {

// ---- Numbers to text and back ----

// The number with a leading blank when it is not negative, no leading zero before the
// decimal point, and exponent form (" 1E+16", " 1.5E-07") when it is very large or small.
std::string Str(double x);
std::string Str(float x);
template <std::integral T> std::string Str(T x) {
    return Str(static_cast<double>(x));
}
std::string StrSingle(float x);

// The leading number of the text: blanks, tabs and line feeds are skipped anywhere; a sign,
// digits, one decimal point and an exponent (E or D) are read, or &H hex / &O octal digits
// (up to 4 hex or 6 octal digits read as a 16-bit integer, so &HFFFF is -1; up to 8 hex or
// 11 octal digits as a 32-bit integer). Reading stops at the first character that does not
// fit; no number at all gives 0.
double Val(const std::string& s);

// ---- Rounding and conversion ----

double Int(double x); // largest whole number not above x: Int(-2.5) is -3
float Int(float x);
template <std::integral T> T Int(T x) {
    return x;
}
double Fix(double x); // toward zero: Fix(-2.5) is -2
float Fix(float x);
template <std::integral T> T Fix(T x) {
    return x;
}
double roundHalfEven(double x); // nearest whole number, halves to the even one

// Banker's rounding to 16 and 32 bits. Out of range, these saturate at the type's limits (a NaN gives 0): the
// program never stops on a conversion.
int16_t CInt(double x);
int32_t CLng(double x);
float CSng(double x);
int Sgn(double x); // -1, 0 or 1

// ---- Strings ----

int Len(const std::string& s);
// From position start (1-based), len characters or the rest. A start past the end gives "";
// a start below 1 is taken as 1 and a negative len as 0, rather than stopping the program.
std::string Mid(const std::string& s, int start);
std::string Mid(const std::string& s, int start, int len);
std::string Left(const std::string& s, int n);  // n < 0 taken as 0
std::string Right(const std::string& s, int n); // n < 0 taken as 0
// Position (1-based) of find in s from start, 0 when absent. An empty find gives start
// (when start is within s or just after it); an empty s gives 0.
int InStr(const std::string& s, const std::string& find);
int InStr(int start, const std::string& s, const std::string& find);
std::string Chr(int code);     // one byte: the low 8 bits of code
int Asc(const std::string& s); // the first byte as 0..255; 0 for an empty text
// Upper and lower case of ASCII and Windows-1252 letters (a-z, à-þ except ÷, š, œ, ž, ÿ).
std::string UCase(const std::string& s);
std::string LCase(const std::string& s);
std::string Trim(const std::string& s); // blanks (code 32) only
std::string LTrim(const std::string& s);
std::string RTrim(const std::string& s);
std::string Space(int n); // n < 0 gives ""
std::string String(int n, char ch);
std::string String(int n, int code);
std::string String(int n, const std::string& s); // the first character of s repeated
// Every occurrence of find replaced, scanning left to right; an empty find changes nothing.
std::string Replace(const std::string& s, const std::string& find, const std::string& with);

// ---- Format ----

// Format for numbers. Without a format string: the general number form,
// like Str but without the leading blank and with a zero before the decimal point
// (Format(0.5) is "0.5", Format(-36) is "-36", Format(1981.204) is "1981.204").
// With a format string: sections for positive;negative;zero, digit placeholders 0 and #,
// decimal point, thousands separator (",") and scaling (a comma before the point), %,
// E+/E- exponents, quoted or backslash-escaped literals and other literal characters.
// Rounding is half away from zero on the decimal digits (Format(2.5, "0") is "3").
// Named formats: "General Number", "Fixed", "Standard", "Percent", "Scientific".
// A section without digit placeholders writes only its literals; an empty format string
// gives the general number form. A result whose digits are all zero has no minus sign.
std::string Format(double x);
std::string Format(float x);
template <std::integral T> std::string Format(T x) {
    return Format(static_cast<double>(x));
}
std::string Format(double x, const std::string& fmt);
std::string Format(float x, const std::string& fmt);
template <std::integral T> std::string Format(T x, const std::string& fmt) {
    return Format(static_cast<double>(x), fmt);
}

// Format for dates, on the clock's DateTime (seconds cut to whole ones):
// d, dd, ddd, dddd, m, mm, mmm, mmmm, yy, yyyy, h, hh,
// n, nn, s, ss, AM/PM, am/pm, A/P, a/p, "/" and ":" and quoted or escaped literals
// (m or mm right after h/hh, or right before s/ss, is minutes). An empty format gives
// "m/d/yyyy h:nn:ss AM/PM", without the time when it is midnight.
std::string Format(const DateTime& t, const std::string& fmt);

} // namespace platform
