// A sample lesson screen drawn with the whole text engine. Set CALVEXA_RENDER_DIR to keep the
// picture for a look.
#include "engine/draw/fractions.h"
#include "engine/text/glyphs.h"
#include "text_fixture.h"

#include <QDir>
#include <cstdlib>

namespace {

std::string chr(unsigned char code) {
    return std::string(1, char(code));
}

} // namespace

TEST_F(LessonPanelTest, SampleScreenRenders) {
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
    const char* dir = std::getenv("CALVEXA_RENDER_DIR");
    if (dir) panel().image().save(QDir(dir).filePath("text_panel.png"));
    EXPECT_EQ(n, 5);
    EXPECT_EQ(d, 3);
    EXPECT_EQ(panel().ForeColor(), platform::vbWhite);
}
