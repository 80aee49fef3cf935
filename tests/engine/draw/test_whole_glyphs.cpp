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
