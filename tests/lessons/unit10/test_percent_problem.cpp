// The percent problem that two lessons share: each way of telling two decimals keeps the
// problems its seeds pose.
#include "lessons/unit10/percent_problem.h"

#include "engine/draw/activity.h"

#include <gtest/gtest.h>

namespace {

using percent::TwoDecimals;

// A pair such as 21 and 80 (26.25%) passes the exact test but misses the single-precision one
// by a rounding error, so from seed 6 on the two tests pose different problems.
TEST(PercentProblemModel, EachTwoDecimalTestPosesItsSeedsProblem) {
    struct Case {
        int16_t seed;
        TwoDecimals test;
        float a, b, p;
        int16_t k;
    };
    const Case cases[] = {
        {6, TwoDecimals::Exact, 21, 80, 26.25f, 1},  {6, TwoDecimals::SinglePrecision, 10, 32, 31.25f, 2},
        {27, TwoDecimals::Exact, 14, 35, 40, 3},     {27, TwoDecimals::SinglePrecision, 27, 40, 67.5f, 1},
        {39, TwoDecimals::Exact, 11, 16, 68.75f, 2}, {39, TwoDecimals::SinglePrecision, 26, 50, 52, 3},
    };
    for (const Case& c : cases) {
        SeedRandom(c.seed);
        const percent::PercentProblem pr = percent::DrawPercentProblem(c.test);
        SCOPED_TRACE(c.seed);
        EXPECT_EQ(pr.a, c.a);
        EXPECT_EQ(pr.b, c.b);
        EXPECT_EQ(pr.p, c.p);
        EXPECT_EQ(pr.k, c.k);
    }
}

} // namespace
