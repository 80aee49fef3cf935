// The bound on a loop that draws until its values fit: every draw up to the limit passes, the
// next one stops the program with a fault that names what was drawn.
#include "engine/math/drawlimit.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "support/seams.h"

#include <gtest/gtest.h>

TEST(DrawLimit, PassesItsDrawsAndStopsWithAFaultOnTheNext) {
    numbers::DrawLimit limit("odd multiple of four");
    for (int i = 0; i < numbers::DrawLimit::kMaxDraws; ++i)
        limit.count();
    testsupport::ScriptedStudent student;
    student.answer(platform::vbOK);
    try {
        limit.count();
        ADD_FAILURE() << "the draw past the limit passed";
    } catch (const platform::ProgramEnded& end) {
        EXPECT_EQ(end.code, 1);
    }
    EXPECT_EQ(
        student.boxesSeen(),
        std::vector<std::string>{"Program fault: no odd multiple of four found in 100000 random draws."});
}
