// Waits, the virtual clock and the scripted student.
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/form.h"
#include "platform/screen.h"
#include "support/seams.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Fixture with no setup of its own; its tests rely on the virtual clock, which the first one
// checks by a two-second wait that returns with the clock moved by exactly 2 seconds.
class PumpTest : public testing::Test {
  protected:
};

TEST_F(PumpTest, TwoSecondWaitFinishesAtOnceOnTheVirtualClock) {
    const float before = Timer();
    const int64_t c0 = QueryPerformanceCounter();
    pumpFor(2.0);
    EXPECT_NEAR(Timer() - before, 2.0f, 1e-3);
    // Counter ticks divided by the counter frequency give seconds, so both clocks must advance by
    // the same 2 seconds.
    EXPECT_NEAR(double(QueryPerformanceCounter() - c0) / QueryPerformanceFrequency(), 2.0, 1e-6);
}

TEST_F(PumpTest, VirtualClockStartsAtTheInjectedMomentAndRunsIntoTheNextDay) {
    useVirtualClock({2009, 10, 14, 23, 59, 59});
    // 23:59:59 is 86399 seconds after midnight; two more seconds cross midnight, so the date moves
    // to the 15th, hour 0, and Timer starts again from 0, reading 1.
    EXPECT_FLOAT_EQ(Timer(), 86399.0f);
    advanceClock(2);
    const DateTime t = Now();
    EXPECT_EQ(t.day, 15);
    EXPECT_EQ(t.hour, 0);
    EXPECT_NEAR(Timer(), 1.0f, 1e-3);
}

TEST_F(PumpTest, ScriptedStudentEndsAPauseThroughARealButton) {
    struct Window : Form {
        Window() : next(*this) {
            next.onClick = [this] { pressed = true; };
        }
        CommandButton next;
        bool pressed = false;
    } window;
    testsupport::ScriptedStudent student;
    float clickedAt = -1;
    // A step returns false to be asked again later and true once it has acted. Its condition takes
    // Timer() to read 9 × 3600 = 32400 at the start, so it clicks after 32400.1 and the test
    // expects that before 32400.2.
    student.then([&] {
        // The student waits until a tenth of a second has passed, then clicks.
        if (Timer() < 9 * 3600 + 0.1f) return false;
        clickedAt = Timer();
        window.next.click();
        return true;
    });
    // Pumps, letting the student act and the virtual clock run, until the button's handler has set
    // pressed.
    pumpUntil([&] { return window.pressed; });
    EXPECT_TRUE(student.done());
    EXPECT_GE(clickedAt, 9 * 3600 + 0.1f);
    EXPECT_LT(clickedAt, 9 * 3600 + 0.2f);
}

TEST_F(PumpTest, AConditionThatHoldsReturnsWithoutWaiting) {
    const float before = Timer();
    // A condition that already holds returns before the virtual clock advances, so Timer is
    // unchanged.
    pumpUntil([] { return true; });
    EXPECT_EQ(Timer(), before);
}

} // namespace

namespace {

TEST(MousePointerTest, HourglassIsShownUntilTheDefaultIsRestored) {
    // vbHourglass installs a Qt wait-cursor override; vbDefault removes it, leaving no override at
    // all.
    setMousePointer(vbHourglass);
    EXPECT_EQ(MousePointer(), vbHourglass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    setMousePointer(vbDefault);
    EXPECT_EQ(MousePointer(), vbDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
