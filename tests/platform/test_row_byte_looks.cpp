// Which bytes the rows of a list draw as a blank or as nothing, read from their drawing.
#include "platform/controls.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The no-break space draws as a blank and the soft hyphen as nothing inside a row, in a proportional,
// a bold and a fixed-pitch list font alike; letters, a letter with an accent, a middle dot, a hyphen
// and a byte the code page leaves undefined have ink.
TEST(ListRowByteLooks, BlanksAndNothingsAreReadFromTheRowsDrawing) {
    for (const FontSpec& font :
         {FontSpec{"MS Sans Serif", 9.75, true}, FontSpec{"MS Sans Serif", 8.25, false},
          FontSpec{"Courier New", 9.75, false}}) {
        SCOPED_TRACE(font.name + (font.bold ? " bold" : ""));
        const auto looks = ListRowByteLooks(font);
        for (int b : {0x20, 0xA0})
            EXPECT_EQ(looks[size_t(b)], RowByteLook::Blank) << b;
        EXPECT_EQ(looks[0xAD], RowByteLook::Nothing);
        for (int b : {int('A'), int('o'), int('-'), 0xF6, 0xB7, 0x81})
            EXPECT_EQ(looks[size_t(b)], RowByteLook::Ink) << b;
    }
}

} // namespace
