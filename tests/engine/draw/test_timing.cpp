// Delay on the virtual clock, the busy flag it raises and the wait per animation step.
#include "draw_fixture.h"
#include "engine/timing.h"
#include "platform/clock.h"

#include <cmath>

namespace {

// Only the virtual clock is read, so the result is how far Delay advanced it.
double elapsedOf(double seconds) {
    const double t0 = platform::clockSeconds();
    Delay(seconds);
    return platform::clockSeconds() - t0;
}

TEST_F(DrawTest, DelayWaitsItsTimeAndNeverLessThanTwoMilliseconds) {
    EXPECT_NEAR(elapsedOf(0.5), 0.5, 1e-6);
    // Zero, negative, sub-2-millisecond and NaN waits all take exactly 2 milliseconds.
    for (double s : {0.0, -1.0, 0.001, std::nan("")})
        EXPECT_NEAR(elapsedOf(s), 0.002, 1e-6) << s;
    EXPECT_EQ(gDelayBusy, 0);
}

TEST_F(DrawTest, DelayIsBusyWhileItWaitsAndASpeedClickThenChangesNothing) {
    std::vector<int16_t> seen;
    testsupport::ScriptedStudent student;
    // The handler runs once, during the wait. It sees the busy flag up and clicks speed 3, and the
    // step delay stays at 0.005.
    student.then([&] {
        seen.push_back(gDelayBusy);
        frmPR->optAnimSpeed(3).click();
        return true;
    });
    Delay(0.3);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(gDelayBusy, 0);
    EXPECT_DOUBLE_EQ(gAnimStepDelay, 0.005);
}

TEST_F(DrawTest, AHandlerThatOutlastsTheWaitEndsItAtTheNextTest) {
    testsupport::ScriptedStudent student;
    student.then([] {
        // The handler moves the clock a full second. Delay returns after it and does not cut the
        // wait back to 0.5.
        platform::advanceClock(1.0);
        return true;
    });
    EXPECT_NEAR(elapsedOf(0.5), 1.0, 1e-6);
}

TEST(AnimStepWait, FactorGrowsByOnePerFiftyOfTheSpeedNumber) {
    struct Case {
        double base, sp, wait;
    };
    // The wait is base * (1 + floor(sp / 50)). For example, 300 gives 1 + 6 = 7, so 7 * 0.005 =
    // 0.035. Also, -51 gives floor(-1.02) = -2, so the factor is -1.
    const Case cases[] = {{0.005, 0, 0.005},   {0.005, 49, 0.005},  {0.005, 50, 0.010},  {0.005, 100, 0.015},
                          {0.005, 149, 0.015}, {0.005, 300, 0.035}, {0.002, 100, 0.006}, {0, 300, 0},
                          {0.005, -1, 0},      {0.005, -50, 0},     {0.005, -51, -0.005}};
    for (const Case& c : cases) {
        gAnimStepDelay = c.base;
        EXPECT_NEAR(AnimStepWait(c.sp), c.wait, 1e-12) << c.base << " " << c.sp;
    }
    // The step delay is put back to 0.005 so that later tests see it.
    gAnimStepDelay = 0.005;
}

} // namespace
