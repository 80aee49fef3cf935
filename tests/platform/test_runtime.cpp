/*
 * Pins the runtime's number, string and formatting functions to exact expected results. Str and
 * Val turn numbers into text and back. Int, Fix and the C-conversions round and clamp. The string
 * functions count positions from one. Format handles numbers, sections and dates. Each test is a
 * table of inputs and exact outputs, and no test shares state with another.
 */
#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

// The blank stands where a minus sign would go, so " 12" and "-12" take the same width.
TEST(RuntimeStr, LeadingBlankAndNoLeadingZero) {
    EXPECT_EQ(Str(0.5), " .5");
    EXPECT_EQ(Str(-0.25), "-.25");
    EXPECT_EQ(Str(-7), "-7");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(12), " 12");
    EXPECT_EQ(Str(int16_t(3)), " 3");
    EXPECT_EQ(Str(0.0001), " .0001");
}

// A double prints in fixed form from 0.0001 up to fifteen integer digits; 0.00001 and 1E+16 go to
// exponent form. 1234567890123456 has sixteen digits, so it is rounded to fifteen significant
// digits as 1.23456789012346E+15. The exponent shows a sign and at least two digits, as in E-07.
TEST(RuntimeStr, ExponentFormAtTheEdges) {
    EXPECT_EQ(Str(1e16), " 1E+16");
    EXPECT_EQ(Str(1.5e-7), " 1.5E-07");
    EXPECT_EQ(Str(0.00001), " 1E-05");
    EXPECT_EQ(Str(123456789012345.0), " 123456789012345");
    EXPECT_EQ(Str(1234567890123456.0), " 1.23456789012346E+15");
    EXPECT_EQ(Str(-1e20), "-1E+20");
}

// A float prints with seven significant digits and a double with fifteen, so one third gives seven
// threes from a float and fifteen from a double. StrSingle forces the seven-digit form, so
// 12345678 has one digit too many and becomes 1.234568E+07.
TEST(RuntimeStr, SingleHasSevenDigits) {
    EXPECT_EQ(Str(0.1f), " .1");
    EXPECT_EQ(Str(1.0f / 3.0f), " .3333333");
    EXPECT_EQ(Str(1.0 / 3.0), " .333333333333333");
    EXPECT_EQ(StrSingle(12345678.0f), " 1.234568E+07");
    EXPECT_EQ(Str(-2.5f), "-2.5");
}

// Val skips blanks, tabs and newlines anywhere in the number, so "\t4\n2" reads 42. It stops at
// the first character that cannot continue the number, so "3.14.15" gives 3.14, "1,000" gives 1
// and "--3" gives 0. An E or D with no digits after it is dropped, so "2E+" gives 2. &H reads
// hexadecimal and &O octal. Four hex digits read as a signed 16-bit value, so &HFFFF gives -1
// while &H10000 gives 65536.
TEST(RuntimeVal, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"12abc", 12},  {"  1 2 ", 12}, {"abc", 0},   {"-.5", -0.5}, {"", 0},        {"3.14.15", 3.14},
        {"1e3", 1000},  {"1.5D2", 150}, {"2E", 2},    {"2E+", 2},    {"+7", 7},      {"--3", 0},
        {"\t4\n2", 42}, {"- 5", -5},    {"1,000", 1}, {"&H10", 16},  {"&HFFFF", -1}, {"&H10000", 65536},
        {"&O17", 15},   {"&o777", 511}, {"&HZZ", 0},  {".", 0},      {"0036", 36},
    };
    // Streaming the text makes a failing row name its input.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

// Int rounds towards minus infinity and Fix towards zero. CInt and CLng send a half to the even
// neighbour: 2.5 gives 2, 3.5 gives 4 and 0.5 gives 0. roundHalfEven(-0.5) may give a negative
// zero, and that compares equal to 0.
TEST(RuntimeRounding, IntFixAndBankers) {
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Int(2.5), 2);
    EXPECT_EQ(Int(-2.5f), -3.0f);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Fix(2.7), 2);
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    EXPECT_EQ(CInt(-3.5), -4);
    EXPECT_EQ(CInt(2.51), 3);
    EXPECT_EQ(CInt(0.5), 0);
    EXPECT_EQ(CLng(1.5), 2);
    EXPECT_EQ(CLng(100000.5), 100000);
    EXPECT_EQ(roundHalfEven(-0.5), 0);
    EXPECT_EQ(roundHalfEven(1.5), 2);
    EXPECT_EQ(CSng(0.1), 0.1f);
    EXPECT_EQ(Sgn(-3.0), -1);
    EXPECT_EQ(Sgn(0.0), 0);
}

// Out-of-range values clamp to the type's bounds and NaN gives 0. CInt(32767.5) rounds to the even
// 32768, which is then clamped to 32767. The lower long bound is written as -2147483647 - 1
// because 2147483648 does not fit in an int.
TEST(RuntimeRounding, OverflowSaturates) {
    EXPECT_EQ(CInt(32767.5), 32767);
    EXPECT_EQ(CInt(1e9), 32767);
    EXPECT_EQ(CInt(-1e9), -32768);
    EXPECT_EQ(CInt(std::nan("")), 0);
    EXPECT_EQ(CLng(1e12), 2147483647);
    EXPECT_EQ(CLng(-1e12), -2147483647 - 1);
}

// Positions count from one. A start past the end or a length of zero gives an empty string, and a
// length past the end is cut to what is there.
TEST(RuntimeStrings, MidLeftRight) {
    EXPECT_EQ(Mid("Hello", 2, 3), "ell");
    EXPECT_EQ(Mid("Hello", 2), "ello");
    EXPECT_EQ(Mid("Hello", 6), "");
    EXPECT_EQ(Mid("Hello", 9, 2), "");
    EXPECT_EQ(Mid("Hello", 4, 10), "lo");
    EXPECT_EQ(Mid("Hello", 1, 0), "");
    EXPECT_EQ(Left("Hello", 2), "He");
    EXPECT_EQ(Left("Hello", 9), "Hello");
    EXPECT_EQ(Right("Hello", 2), "lo");
    EXPECT_EQ(Right("Hello", 9), "Hello");
    EXPECT_EQ(Right("Hello", 0), "");
    EXPECT_EQ(Len("Hello"), 5);
}

// InStr returns a position counted from one, or 0 when the text is absent. The three-argument form
// starts searching at its first argument. An empty search string matches at the start position
// itself, so InStr(3, "Hello", "") gives 3.
TEST(RuntimeStrings, InStr) {
    EXPECT_EQ(InStr("Hello", "l"), 3);
    EXPECT_EQ(InStr(4, "Hello", "l"), 4);
    EXPECT_EQ(InStr(5, "Hello", "l"), 0);
    EXPECT_EQ(InStr("Hello", "z"), 0);
    EXPECT_EQ(InStr("Hello", ""), 1);
    EXPECT_EQ(InStr(3, "Hello", ""), 3);
    EXPECT_EQ(InStr("", "a"), 0);
    EXPECT_EQ(InStr(9, "Hello", "o"), 0);
}

// Asc of an empty string gives 0. UCase and LCase also map bytes above 0x7F, in both directions,
// and the bytes 0xF7, 0xDF and 0xD7 come back unchanged.
TEST(RuntimeStrings, CharactersAndCase) {
    EXPECT_EQ(Chr(65), "A");
    EXPECT_EQ(Chr(146), std::string(1, char(146)));
    EXPECT_EQ(Asc("A"), 65);
    EXPECT_EQ(Asc(std::string(1, char(233))), 233);
    EXPECT_EQ(Asc(""), 0);
    EXPECT_EQ(UCase("tnr"), "TNR");
    EXPECT_EQ(UCase("caf\xE9 \xFF\x9A"), "CAF\xC9 \x9F\x8A");
    EXPECT_EQ(UCase("\xF7\xDF"), "\xF7\xDF");
    EXPECT_EQ(LCase("CAF\xC9 \x9F\x8A"), "caf\xE9 \xFF\x9A");
    EXPECT_EQ(LCase("\xD7"), "\xD7");
}

// Trim removes spaces only, not tabs. String repeats a character, a character code, or the first
// character of a string. Replace scans left to right without overlaps, so "aaa" gives "ba", and an
// empty search string leaves the text as it was.
TEST(RuntimeStrings, TrimSpaceStringReplace) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(LTrim("  a "), "a ");
    EXPECT_EQ(RTrim("  a "), "  a");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(Space(-1), "");
    EXPECT_EQ(String(3, '='), "===");
    EXPECT_EQ(String(2, 45), "--");
    EXPECT_EQ(String(2, std::string("xy")), "xx");
    EXPECT_EQ(Replace("a-b-c", "-", "+"), "a+b+c");
    EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

// Format without a pattern, or with an empty one, drops the blank that Str puts first and writes
// the zero before the point, as "0.5" shows.
TEST(RuntimeFormat, GeneralNumber) {
    EXPECT_EQ(Format(-36), "-36");
    EXPECT_EQ(Format(0.5), "0.5");
    EXPECT_EQ(Format(12), "12");
    EXPECT_EQ(Format(10028.5), "10028.5");
    EXPECT_EQ(Format(10000 + 28), "10028");
    EXPECT_EQ(Format(0.1f), "0.1");
    EXPECT_EQ(Format(1000.0), "1000");
    // Rounded to thousandths the way the measurement lessons do it.
    EXPECT_EQ(Format(std::floor(1981.2039624 / 0.001 + 0.5000001) * 0.001), "1981.204");
    // Adding 0.5000001 rather than 0.5 before the floor rounds 2.5 thousandths up to 3, giving
    // 0.003.
    EXPECT_EQ(Format(std::floor(0.0025 / 0.001 + 0.5000001) * 0.001), "0.003");
    EXPECT_EQ(Format(1e16), "1E+16");
    EXPECT_EQ(Format(5, ""), "5");
}

// Each 0 is a digit that always shows, and extra digits are all kept, so 123 with "00" gives
// "123". The minus sign comes before the padding, so -5 gives "-05".
TEST(RuntimeFormat, LeadingZeros) {
    EXPECT_EQ(Format(7, "00"), "07");
    EXPECT_EQ(Format(12, "00"), "12");
    EXPECT_EQ(Format(123, "00"), "123");
    EXPECT_EQ(Format(0, "00"), "00");
    EXPECT_EQ(Format(-5, "00"), "-05");
    EXPECT_EQ(Format(5, "000"), "005");
    EXPECT_EQ(Format(42, "0000"), "0042");
    EXPECT_EQ(Format(32399, "00000"), "32399");
    EXPECT_EQ(Format(599, "00000"), "00599");
    EXPECT_EQ(Format(int16_t(3), "00"), "03");
}

// Placeholders round halves away from zero, unlike CInt, so -2.5 with "0" gives -3. A value that
// rounds to zero loses its sign. A comma between digits groups thousands, and a comma before the
// point divides by a thousand, so 1234567 gives 1,235. A % multiplies by 100.
TEST(RuntimeFormat, PlaceholdersAndRounding) {
    EXPECT_EQ(Format(2.5, "0"), "3");
    EXPECT_EQ(Format(-2.5, "0"), "-3");
    EXPECT_EQ(Format(0.125, "0.00"), "0.13");
    EXPECT_EQ(Format(12.345, "0.0"), "12.3");
    EXPECT_EQ(Format(0.05, "0.0"), "0.1");
    EXPECT_EQ(Format(9.96, "0.0"), "10.0");
    EXPECT_EQ(Format(1234567.891, "#,##0"), "1,234,568");
    EXPECT_EQ(Format(999, "#,##0"), "999");
    EXPECT_EQ(Format(0, "#,##0"), "0");
    EXPECT_EQ(Format(1234.5, "#,##0.00"), "1,234.50");
    EXPECT_EQ(Format(0.5, "#.##"), ".5");
    EXPECT_EQ(Format(1.5, "0.0#"), "1.5");
    EXPECT_EQ(Format(1.25, "0.0#"), "1.25");
    EXPECT_EQ(Format(0.875, "0%"), "88%");
    EXPECT_EQ(Format(0.5, ".00"), ".50");
    EXPECT_EQ(Format(1234567, "#,##0,"), "1,235");
    EXPECT_EQ(Format(-0.004, "0.00"), "0.00");
    EXPECT_EQ(Format(1234.5, "0.00E+00"), "1.23E+03");
    EXPECT_EQ(Format(0.00015, "0.0E-00"), "1.5E-04");
}

// Semicolons split the pattern into positive, negative and zero sections. The negative section
// gets the value without its sign, so -5 gives "(5)". Quoted and backslash-escaped characters are
// copied as they stand.
TEST(RuntimeFormat, SectionsAndLiterals) {
    EXPECT_EQ(Format(-5, "0;(0)"), "(5)");
    EXPECT_EQ(Format(0, "0;(0);\"none\""), "none");
    EXPECT_EQ(Format(0, R"(0;-0;\Z\e\r\o)"), "Zero");
    EXPECT_EQ(Format(5, "\"$\"0.00"), "$5.00");
    EXPECT_EQ(Format(5551234567.0, "(###) ###-####"), "(555) 123-4567");
    EXPECT_EQ(Format(1234.5, "Standard"), "1,234.50");
    EXPECT_EQ(Format(3.14159, "Fixed"), "3.14");
    EXPECT_EQ(Format(0.25, "Percent"), "25.00%");
}

// In these patterns n means minutes, and mm after an h also means minutes. The empty pattern
// leaves out a midnight time. Hour 0 shows as 12 under am/pm, and the marker takes the case of the
// pattern.
TEST(RuntimeFormat, Dates) {
    // The seconds hold 9.75, and ss prints 09, so the fraction is cut off, not rounded.
    const DateTime t{2009, 10, 4, 14, 5, 9.75};
    EXPECT_EQ(Format(t, "mmddyy"), "100409");
    EXPECT_EQ(Format(t, "mm/dd/yy"), "10/04/09");
    EXPECT_EQ(Format(t, "m/d/yyyy"), "10/4/2009");
    EXPECT_EQ(Format(t, "hh:mm:ss"), "14:05:09");
    EXPECT_EQ(Format(t, "h:nn AM/PM"), "2:05 PM");
    EXPECT_EQ(Format(t, "dddd, mmmm d, yyyy"), "Sunday, October 4, 2009");
    EXPECT_EQ(Format(t, "ddd mmm"), "Sun Oct");
    EXPECT_EQ(Format(t, ""), "10/4/2009 2:05:09 PM");
    EXPECT_EQ(Format(DateTime{2000, 1, 2, 0, 0, 0}, ""), "1/2/2000");
    EXPECT_EQ(Format(DateTime{2000, 1, 2, 0, 30, 0}, "h:nn am/pm"), "12:30 am");
    EXPECT_EQ(Format(t, "yy\\-mm"), "09-10");
}
