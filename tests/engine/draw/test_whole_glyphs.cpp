// The check of the lesson tests that every character showing is drawn whole
// (support/whole_glyphs.h): what it takes for a cut, and what it leaves alone.
#include "draw_fixture.h"
#include "engine/draw/anim.h"
#include "engine/text/panel.h"
#include "support/cells.h"
#include "support/whole_glyphs.h"

#include <functional>

namespace {

using testsupport::cellLeft;
using testsupport::cellTop;
using namespace platform::colors;

// A 7 printed in row 10 column 6, and a block of the panel around it slid up 1.4 rows, which
// brings the 7's bar over the last rows of a character of row 8 column 6.
void SlideSevenUp(double row, double col, double width, double height) {
    Locate(10, 6);
    isPrint("7");
    Anim2(row, col, width, height, kUp, 1.4, 100, kErase);
}

// "63" printed in columns 5 and 6 of row 8, then something done to it: which characters the
// check reports cut.
TEST_F(DrawTest, WholeGlyphCheckReportsWhatAnEraseCutAndNothingElse) {
    const auto fill = [](int x1, int y1, int x2, int y2, platform::Color c) {
        panel().Line(x1, y1, x2, y2, c, platform::LineKind::FilledBox);
    };
    const int x = cellLeft(5), y = cellTop(8);
    const struct {
        const char* what;
        std::function<void()> done;
        std::string cut;
    } cases[] = {
        {"nothing", [] {}, ""},
        {"the 6's right four columns erased", [&] { fill(x + 11, y + 4, x + 15, y + 28, vbBlue); }, "6"},
        {"the 3's lower half erased", [&] { fill(x + 16, y + 17, x + 31, y + 28, vbBlue); }, "3"},
        {"the 6 erased whole", [&] { fill(x, y + 3, x + 15, y + 28, vbBlue); }, ""},
        {"a 4 printed over the 6", [] { Locate(8, 5), isPrint("4"); }, ""},
        {"a red stroke across both", [&] { fill(x, y + 14, x + 31, y + 16, vbRed); }, ""},
        {"both slid a row down", [] { Anim(8, 5, 2, 1, kDown, 1, 100, kErase); }, ""},
        {"the 3 slid onto the 6", [] { Anim(8, 6, 1, 1, kLeft, 1, 100, kErase); }, ""},
        // The transcript keeps a run where it was printed, not where a slide took it: a 7 slid in
        // under a character's place, its bar over the character's last rows, is not the character.
        {"both slid away, then a 7 slid up under the 3's place",
         [] { Anim(8, 5, 2, 1, kLeft, 3, 100, kErase), SlideSevenUp(10, 6, 1, 1); }, ""},
        {"the 3's lower half slid away, then the same 7",
         [] { Anim2(8.5, 6, 1, 1, kRight, 3, 100, kErase), SlideSevenUp(10, 6, 1, 1); }, "3"},
        {"both erased, then the same 7",
         [&] { fill(x, y + 3, x + 31, y + 28, vbBlue), SlideSevenUp(10, 6, 1, 1); }, ""},
        {"the 3's lower half erased, then the same 7",
         [&] { fill(x + 16, y + 17, x + 31, y + 28, vbBlue), SlideSevenUp(10, 6, 1, 1); }, "3"},
        {"a line slid up onto both, its 7 under the 3", [] { SlideSevenUp(9.4, 5, 2, 1.4); }, ""},
        {"a line slid up onto the 3's lower half, its 7 under the 3", [] { SlideSevenUp(9.76, 6, 1, 1.4); },
         "3"},
    };
    for (const auto& c : cases) {
        panel().Cls();
        Locate(8, 5);
        isPrint("63");
        c.done();
        std::string cut;
        for (const testsupport::CutGlyph& g : testsupport::CutGlyphs(panel()))
            cut += g.run.text[g.index];
        EXPECT_EQ(cut, c.cut) << c.what;
    }
}

} // namespace
