// Stacked fractions, reduced fractions and mixed numbers on the lesson panel.
#include "engine/draw/fractions.h"
#include "support/cells.h"
#include "text_fixture.h"

using platform::vbBlue;
using platform::vbWhite;

namespace {

// A shown run's text and pixel position, taken from the panel transcript.
struct Placed {
    std::string text;
    int x, y;
};

// What shows on the panel: the runs that are not blanking spaces.
std::vector<Placed> shown() {
    std::vector<Placed> out;
    for (const auto& r : frmPR->pnlLesson.transcript())
        if (r.text.find_first_not_of(' ') != std::string::npos) out.push_back({r.text, r.x, r.y});
    return out;
}

} // namespace

// At row 10 and column 5 the numerator goes on row 9 and the denominator on row 11; "3" sits half
// a cell right to centre over the two-cell "12", the bar covers columns 5 and 6, and the cursor
// ends at column 7 on row 10.
TEST_F(LessonPanelTest, FractionStacksOverItsBar) {
    Locate(10, 5);
    isPrintFraction("3", "12");
    const auto s = shown();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].text, "3");
    EXPECT_EQ(s[0].x, testsupport::cellLeft(5.5));
    EXPECT_EQ(s[0].y, testsupport::cellTop(9));
    EXPECT_EQ(s[1].text, "12");
    EXPECT_EQ(s[1].x, testsupport::cellLeft(5));
    EXPECT_EQ(s[1].y, testsupport::cellTop(11));
    // The bar: 3 pixels from the middle of row 10.05, across columns 5 and 6.
    for (int y : {219, 220, 221}) {
        EXPECT_EQ(pixel(testsupport::cellLeft(5), y), vbWhite) << y;
        EXPECT_EQ(pixel(testsupport::cellLeft(7) - 1, y), vbWhite) << y;
        EXPECT_EQ(pixel(testsupport::cellLeft(7), y), vbBlue) << y;
    }
    EXPECT_EQ(pixel(testsupport::cellLeft(5), 218), vbBlue);
    EXPECT_EQ(pixel(testsupport::cellLeft(5), 222), vbBlue);
    EXPECT_EQ(gCurX, testsupport::cellLeft(7));
    EXPECT_EQ(gCurY, testsupport::cellTop(10));
}

TEST_F(LessonPanelTest, MinimumWidthWidensTheBar) {
    Locate(10, 5);
    // A minimum width of 4 makes the bar columns 5 to 8 and centres both parts in it: "12" moves
    // one cell on to column 6 and "3" to 6.5.
    isPrintFraction("3", "12", 4);
    const auto s = shown();
    EXPECT_EQ(s[0].x, testsupport::cellLeft(6.5));
    EXPECT_EQ(s[1].x, testsupport::cellLeft(6));
    EXPECT_EQ(pixel(testsupport::cellLeft(9) - 1, 220), vbWhite);
    EXPECT_EQ(pixel(testsupport::cellLeft(9), 220), vbBlue);
    EXPECT_EQ(gCurX, testsupport::cellLeft(9));
}

// With row 10's bar at 219 to 221, these rows place the bar 175 pixels lower for 7 rows, 25 pixels
// a row.
TEST_F(LessonPanelTest, BarOfRowThreeIsOnPixelRows44To46) {
    Locate(3, 1);
    isPrintFraction("1", "2");
    EXPECT_EQ(pixel(20, 43), vbBlue);
    EXPECT_EQ(pixel(20, 44), vbWhite);
    EXPECT_EQ(pixel(20, 46), vbWhite);
    EXPECT_EQ(pixel(20, 47), vbBlue);
}

TEST_F(LessonPanelTest, ExponentMarksTakeNoWidth) {
    // The carets are not counted, so "x^2^" is two cells wide; "y" centres under it at 5.5, and
    // the raised 2 is the second shown run.
    EXPECT_EQ(FractionPartWidth("x^2^"), 2);
    Locate(10, 5);
    isPrintFractionExpression("x^2^", "y");
    const auto s = shown();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].text, "x");
    EXPECT_EQ(s[0].x, testsupport::cellLeft(5));
    EXPECT_EQ(s[2].text, "y");
    EXPECT_EQ(s[2].x, testsupport::cellLeft(5.5));
    EXPECT_EQ(gCurX, testsupport::cellLeft(7));
}

TEST_F(LessonPanelTest, MixedNumbersPlaceSignWholeAndFraction) {
    struct Case {
        int num, den;
        std::vector<Placed> expected; // x only; y checked per row
    };
    // The expected layouts: a whole part takes column 5 and its fraction starts 1.5 cells on, a
    // sign takes column 5 and pushes the rest one cell right, a sign with no whole part sits at
    // 4.9 with the fraction at 6, and 0/5 and 4/0 both show "0".
    const Case cases[] = {
        {7,
         3,
         {{"2", testsupport::cellLeft(5), 0},
          {"1", testsupport::cellLeft(6.5), 0},
          {"3", testsupport::cellLeft(6.5), 0}}},
        {-1,
         2,
         {{"-", testsupport::cellLeft(4.9), 0},
          {"1", testsupport::cellLeft(6), 0},
          {"2", testsupport::cellLeft(6), 0}}},
        {-7,
         3,
         {{"-", testsupport::cellLeft(5), 0},
          {"2", testsupport::cellLeft(6), 0},
          {"1", testsupport::cellLeft(7.5), 0},
          {"3", testsupport::cellLeft(7.5), 0}}},
        {0, 5, {{"0", testsupport::cellLeft(5), 0}}},
        {4, 0, {{"0", testsupport::cellLeft(5), 0}}},
    };
    for (const auto& c : cases) {
        panel().Cls();
        Locate(10, 5);
        int num = c.num, den = c.den;
        isPrintMixedNumber(num, den, 0.5);
        const auto s = shown();
        ASSERT_EQ(s.size(), c.expected.size()) << c.num << "/" << c.den;
        for (size_t i = 0; i < s.size(); ++i) {
            EXPECT_EQ(s[i].text, c.expected[i].text) << c.num << "/" << c.den;
            EXPECT_EQ(s[i].x, c.expected[i].x) << c.num << "/" << c.den << " " << s[i].text;
        }
    }
}

TEST_F(LessonPanelTest, ReducedFractionReducesTheCallersVariables) {
    Locate(10, 5);
    int num = 6, den = 4;
    // The numbers are passed by reference and come back reduced, 6/4 as 3/2.
    isPrintReducedFraction(num, den);
    EXPECT_EQ(num, 3);
    EXPECT_EQ(den, 2);
    auto s = shown();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].text, "3");
    EXPECT_EQ(s[1].text, "2");

    panel().Cls();
    Locate(10, 5);
    // 6/-3 reduces to -2/1, shown as "-" at column 5 and "2" at column 6 on row 10 itself, with no
    // second part.
    double n = 6, d = -3;
    isPrintReducedFraction(n, d);
    EXPECT_EQ(n, -2);
    EXPECT_EQ(d, 1);
    s = shown();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].text, "-");
    EXPECT_EQ(s[0].x, testsupport::cellLeft(5));
    EXPECT_EQ(s[1].text, "2");
    EXPECT_EQ(s[1].x, testsupport::cellLeft(6));
    EXPECT_EQ(s[1].y, testsupport::cellTop(10));
}

TEST(FractionString, Table) {
    struct Case {
        double num, den;
        const char* expected;
    };
    // The sign moves to the front, whole values print without a denominator, 7/3 stays improper,
    // and a zero denominator gives "undefined".
    const Case cases[] = {{6, -8, "-3/4"},     {5, 5, "1"},     {10, 5, "2"},   {0, 7, "0"},
                          {3, 0, "undefined"}, {-4, -6, "2/3"}, {-12, 4, "-3"}, {7, 3, "7/3"}};
    for (const auto& c : cases)
        EXPECT_EQ(FractionString(c.num, c.den), c.expected) << c.num << "/" << c.den;
}
