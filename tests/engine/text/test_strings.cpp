// The string helpers, as tables.
#include "engine/text/strings.h"

#include <gtest/gtest.h>

// CountChar counts whole matches of the pattern, so "^^" finds nothing in "a^b^c" and an empty
// pattern counts 0. PluralS gives "s" for every count but 1. DropLastChars stops at the empty
// string when asked to drop more characters than there are.
TEST(StringHelpers, QuoteCountPluralDrop) {
    EXPECT_EQ(QuoteText(""), "\"\"");
    EXPECT_EQ(QuoteText("cat"), "\"cat\"");
    EXPECT_EQ(CountChar("a^b^c", "^"), 2);
    EXPECT_EQ(CountChar("a^b^c", "^^"), 0);
    EXPECT_EQ(CountChar("a^b^c", ""), 0);
    EXPECT_EQ(PluralS(1), "");
    EXPECT_EQ(PluralS(0), "s");
    EXPECT_EQ(PluralS(2), "s");
    EXPECT_EQ(DropLastChars("x > 5", 2), "x >");
    EXPECT_EQ(DropLastChars("x > 5", 0), "x > 5");
    EXPECT_EQ(DropLastChars("x > 5", 5), "");
    EXPECT_EQ(DropLastChars("x > 5", 9), "");
}

// True comes back as -1 and false as 0. Element 0 takes no part in the check; the first n strings
// from index 1 are compared. In the second list, indices 1 to 3 are "A", "a", "A": "A" and "a"
// differ exactly, but the third repeats the first.
TEST(StringHelpers, RepeatsAreExactComparisons) {
    const std::vector<std::string> items = {"", "12", "15", "12 ", "21", "51"};
    EXPECT_EQ(AnyStringsEqual(5, items), 0);
    EXPECT_EQ(AllStringsDifferent(5, items), -1);
    const std::vector<std::string> cases = {"", "A", "a", "A"};
    EXPECT_EQ(AnyStringsEqual(2, cases), 0);
    EXPECT_EQ(AnyStringsEqual(3, cases), -1);
    EXPECT_EQ(AllStringsDifferent(3, cases), 0);
    EXPECT_EQ(AnyStringsEqual(1, cases), 0);
    EXPECT_EQ(AllStringsDifferent(0, cases), -1);
}

// A from and to of different lengths leave the text unchanged. A repeated source letter takes its
// first partner, and the swap case shows each character is translated once, not in sequence.
TEST(StringHelpers, TranslateChars) {
    struct Case {
        const char *s, *from, *to, *expected;
    };
    const Case cases[] = {
        {"b-a", "ab", "xy", "y-x"}, {"b-a", "ab", "x", "b-a"}, {"a-a", "aa", "xy", "x-x"},
        {"", "ab", "xy", ""},       {"ab", "ab", "ba", "ba"},  {"abc", "", "", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TranslateChars(c.s, c.from, c.to), c.expected) << c.s;
}

// Digits are grouped in threes from the right and padded on the left to the width. A width smaller
// than the result, as with 1234 in 3, adds no padding and cuts nothing.
TEST(StringHelpers, FormatWithCommas) {
    struct Case {
        const char* digits;
        double width;
        const char* expected;
    };
    const Case cases[] = {{"123", 10, "       123"},       {"1234567", 0, "1,234,567"},
                          {"123456789", 0, "123,456,789"}, {"1234", 3, "1,234"},
                          {"12345678", 10, "12,345,678"},  {"1000", 6, " 1,000"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatWithCommas(c.digits, c.width), c.expected) << c.digits;
}

// Runs of spaces collapse to one, while single leading and trailing spaces stay.
// UnscramblePassword moves each letter back, k to a, and drops the trailing padding.
TEST(StringHelpers, SpacesAndPasswords) {
    EXPECT_EQ(RemoveDoubleSpaces("a     b  c"), "a b c");
    EXPECT_EQ(RemoveDoubleSpaces(" a "), " a ");
    EXPECT_EQ(UnscramblePassword("klm   "), "abc");
    EXPECT_EQ(UnscramblePassword("      "), "");
    EXPECT_EQ(UnscramblePassword("k*m"), "a c"); // an inner space of the plain text is stored as *
}
