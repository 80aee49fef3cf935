// A sample lesson screen drawn with the whole text engine: markup colours, raised text, the
// glyph writer's characters, a fraction and a mixed number, as the student sees them.
#include "engine/draw/fractions.h"
#include "engine/text/glyphs.h"
#include "support/cells.h"
#include "support/screens.h"
#include "text_fixture.h"

#include <QPoint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string chr(unsigned char code) {
    return std::string(1, char(code));
}

// The first text run of exactly this text.
std::optional<platform::TextRun> runOf(const std::vector<platform::TextRun>& runs, const std::string& text) {
    for (const platform::TextRun& run : runs)
        if (run.text == text) return run;
    return std::nullopt;
}

} // namespace

TEST_F(LessonPanelTest, SampleScreenShowsMarkupRaisedTextGlyphsAndFractions) {
    WordWrap("\\yExponents\\z tell how many times a \\rbase\\z is used as a factor: "
             "2^3^ = 2 " +
             chr(glyph::Times) + " 2 " + chr(glyph::Times) + " 2 = 8.");
    isPrintBlankLines(1);
    WordWrap("Signed numbers: " + chr(glyph::RaisedMinus) + "5 + " + chr(glyph::RaisedPlus) +
             "3 = " + chr(glyph::RaisedMinus) + "2;  " + chr(glyph::Pi) + "r^2^ " +
             chr(glyph::Approximately) + " 3.14r^2^");
    WordWrap("\\gSymbols:\\z " + chr(glyph::GreaterOrEqual) + " " + chr(glyph::LessOrEqual) + " " +
             chr(glyph::NotEqual) + " " + chr(glyph::SquareRoot) + "9 " + chr(glyph::Division) + " " +
             chr(glyph::Angle) + "A 45" + chr(glyph::Degree) + " " + chr(glyph::Delta) + " " +
             chr(glyph::Parallel) + " " + chr(glyph::Perpendicular) + " H`2`O \\TST\\");
    Locate(11, 3);
    isPrints("Add ");
    isPrintFraction("3", "4");
    isPrints(" + ");
    int n = 10, d = 6;
    isPrintMixedNumber(n, d, 0.5);
    isPrints(" = ");
    isPrintFraction("x^2^", "12");
    testsupport::saveScreen(panel().image(), "text_panel.png");

    const auto exponents = runOf(runs(), "Exponents"), base = runOf(runs(), "base");
    ASSERT_TRUE(exponents && base);
    EXPECT_EQ(exponents->color, platform::vbYellow);
    EXPECT_EQ(QPoint(exponents->x, exponents->y), QPoint(testsupport::cellLeft(1), testsupport::cellTop(2)));
    EXPECT_EQ(base->color, platform::vbRed);
    // The exponent stands in a smaller font in the cell after its base.
    const auto two = runOf(runs(), "used as a factor: 2"), three = runOf(runs(), "3");
    ASSERT_TRUE(two && three);
    EXPECT_EQ(three->x, two->x + 16 * int(two->text.size()));
    EXPECT_LT(three->font.size, two->font.size);
    // The glyph writer inks the times sign's cell after " = 2 ".
    const auto equals = runOf(runs(), " = 2 ");
    ASSERT_TRUE(equals);
    const int times = equals->x + 16 * 5;
    int ink = 0;
    for (int x = times; x < times + 16; ++x)
        for (int y = equals->y; y < equals->y + 25; ++y)
            ink += pixel(x, y) == platform::vbWhite;
    EXPECT_GT(ink, 10);
    // 3 over 4 in the column after "Add ", a row above and a row below the line it sits on.
    const auto add = runOf(runs(), "Add ");
    ASSERT_TRUE(add);
    std::vector<std::string> stacked;
    for (const platform::TextRun& run : runs())
        if (run.x == testsupport::cellLeft(7) && run.text != " " && std::abs(run.y - add->y) <= 25)
            stacked.push_back(std::to_string(run.y - add->y) + ":" + run.text);
    EXPECT_EQ(stacked, (std::vector<std::string>{"-25:3", "25:4"}));
    // The mixed number is shown and handed back in lowest terms.
    EXPECT_EQ(n, 5);
    EXPECT_EQ(d, 3);
    EXPECT_EQ(panel().ForeColor(), platform::vbWhite);
}
