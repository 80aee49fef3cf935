// Exact decimal values: sums, differences, products, roundings and texts checked against
// hand-worked cases, values whose binary floating-point form is inexact among them.
#include "lessons/unit06/Adding_Decimal_Numbers.h"
#include "lessons/unit06/Decimal_Values.h"

#include <gtest/gtest.h>

using namespace decimals;

// Text drops trailing zeros and the 0 before the point; ColumnText keeps the places as written but
// also drops that 0.
TEST(DecimalValues, TextsDropTrailingZerosAndTheZeroBeforeThePoint) {
    struct Case {
        const char* in;
        const char* text;
        const char* column;
    } cases[] = {
        {"5.000", "5", "5.000"}, {"0.45", ".45", ".45"}, {"-0.6", "-.6", "-.6"}, {"1301.0", "1301", "1301.0"},
        {".070", ".07", ".070"}, {"0", "0", "0"},        {"12", "12", "12"},     {"-1.60", "-1.6", "-1.60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Text(Parse(c.in)), c.text);
        EXPECT_EQ(ColumnText(Parse(c.in)), c.column);
    }
    // FromDigits reads the digits with the given count of places: "4800" with 3 is 4.8, kept as
    // 4.800 in column form.
    EXPECT_EQ(ColumnText(FromDigits("4800", 3)), "4.800");
    // Exponent forms parse to their exact digits.
    EXPECT_EQ(Text(Parse("1.5E-07")), ".00000015");
    EXPECT_EQ(Text(Parse("2.5E+16")), "25000000000000000");
    EXPECT_EQ(Text(FromDigits("456", 3)), ".456");
}

// .1 + .2 comes out exactly .3 here, unlike with binary doubles.
TEST(DecimalValues, ArithmeticIsExact) {
    struct Case {
        const char *a, *b, *sum, *difference, *product;
    } cases[] = {
        {".1", ".2", ".3", "-.1", ".02"},
        {"0.37", "5.13", "5.5", "-4.76", "1.8981"},
        {"600.5", "700.5", "1301", "-100", "420650.25"},
        {"1.15", "2.675", "3.825", "-1.525", "3.07625"},
        {"4.5", "1.5", "6", "3", "6.75"},
        {"29.7", "13", "42.7", "16.7", "386.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b);
        EXPECT_EQ(Text(Add(Parse(c.a), Parse(c.b))), c.sum);
        EXPECT_EQ(Text(Subtract(Parse(c.a), Parse(c.b))), c.difference);
        EXPECT_EQ(Text(Multiply(Parse(c.a), Parse(c.b))), c.product);
    }
    // Equal values compare as 0 whatever their trailing zeros, and a shorter whole part is less.
    EXPECT_EQ(Compare(Parse("431.20"), Parse("431.2")), 0);
    EXPECT_LT(Compare(Parse("987.65"), Parse("1234.56")), 0);
}

// A half goes to the higher value, for negative values too; values whose binary form lies just
// below the half (1.15, 2.675, 1.005) round as written.
TEST(DecimalValues, RoundingHelpers) {
    // Each double with its expected rounding to tenths and to hundredths.
    struct Case {
        double x;
        double tenths, hundredths;
    } cases[] = {
        {2.25, 2.3, 2.25},   {-2.25, -2.2, -2.25}, {-2.35, -2.3, -2.35},  {1.15, 1.2, 1.15},
        {2.675, 2.7, 2.68},  {1.005, 1.0, 1.01},   {-1.005, -1.0, -1.0},  {0.05, 0.1, 0.05},
        {-0.05, 0.0, -0.05}, {1301.0, 1301, 1301}, {-0.449, -0.4, -0.45}, {99.95, 100.0, 99.95},
        {1.5e-7, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(adding_decimal_numbers::RoundTenths(c.x), c.tenths);
        EXPECT_EQ(adding_decimal_numbers::RoundHundredths(c.x), c.hundredths);
    }
    // RoundHalfUp and Floor work on exact values: 2345.675 to two places goes up to 2345.68 or
    // down to 2345.67.
    EXPECT_EQ(Text(RoundHalfUp(Parse("2345.675"), 2)), "2345.68");
    EXPECT_EQ(Text(Floor(Parse("2345.675"), 2)), "2345.67");
    // Floor moves toward the lower value, so -1.25 becomes -1.3, not -1.2.
    EXPECT_EQ(Text(Floor(Parse("-1.25"), 1)), "-1.3");
}
