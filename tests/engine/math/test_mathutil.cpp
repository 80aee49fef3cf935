// Random helpers (how many values they draw and their ranges) and the text helpers.
#include "engine/math/mathutil.h"
#include "platform/msgbox.h"
#include "platform/program.h"
#include "platform/random.h"
#include "support/seams.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

class MathUtil : public testing::Test {
  protected:
    // Each test starts from the same generator state, reset by Rnd(-1) and then seeded by
    // Randomize(17), the same order TheSameSeedGivesTheSameProblem uses.
    void SetUp() override {
        platform::Rnd(-1);
        platform::Randomize(17);
    }
    // How many values a call drew, measured by replaying the generator.
    template <class F> static int drawsOf(F call) {
        // The count is found by saving the state, running the call, then rewinding to the start
        // and stepping Rnd until the state equals the one the call left; -1 means no match within
        // 1000 steps.
        const uint32_t start = platform::rndState();
        call();
        const uint32_t end = platform::rndState();
        platform::setRndState(start);
        // The replay ends exactly at the state the call reached, so the draws that follow are the
        // same as if drawsOf had not been used.
        for (int n = 0; n < 1000; ++n) {
            if (platform::rndState() == end) return n;
            platform::Rnd();
        }
        return -1;
    }
};

TEST_F(MathUtil, RandDrawsOnceAndStaysInItsInclusiveRange) {
    std::set<double> seen;
    for (int i = 0; i < 400; ++i) {
        double v = 0;
        // The ends are given high first, and the values still lie in 3 to 9; 400 draws reach all 7
        // of them.
        EXPECT_EQ(drawsOf([&] { v = Rand(9, 3); }), 1);
        EXPECT_GE(v, 3);
        EXPECT_LE(v, 9);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u);
    // Equal ends give that end, negative ends included.
    EXPECT_EQ(Rand(5, 5), 5);
    EXPECT_EQ(Rand(-3, -3), -3);
}

TEST_F(MathUtil, IntRndDrawsOnceAndStaysBelowItsScale) {
    std::set<double> seen;
    for (int i = 0; i < 300; ++i) {
        double v = 0;
        float s = 0;
        // Both forms draw once and return a whole number from 0 to 4; 300 draws reach all 5.
        EXPECT_EQ(drawsOf([&] { v = IntRnd(5); }), 1);
        EXPECT_EQ(drawsOf([&] { s = IntRndSingle(5); }), 1);
        for (double x : {v, double(s)}) {
            EXPECT_EQ(x, std::floor(x));
            EXPECT_GE(x, 0);
            EXPECT_LT(x, 5);
        }
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(MathUtil, RandWithAFractionalEndShowsItsMessageAndEnds) {
    testsupport::ScriptedStudent student;
    student.answer(platform::vbOK);
    // A non-integer end shows its message, waits for the student's OK and then ends the program.
    EXPECT_THROW(Rand(1, 2.5), platform::ProgramEnded);
    ASSERT_EQ(student.boxesSeen().size(), 1u);
    EXPECT_EQ(student.boxesSeen()[0], "Parameters for Rand() are not integers");
}

TEST_F(MathUtil, TheSameSeedGivesTheSameProblem) {
    auto sequence = [] {
        platform::Rnd(-1);
        platform::Randomize(4242);
        std::vector<double> v;
        for (int i = 0; i < 5; ++i)
            v.push_back(Rand(1, 100));
        return v;
    };
    EXPECT_EQ(sequence(), sequence());
}

TEST_F(MathUtil, RandDistinctGivesDifferentValuesAndSkipsTheExcludedOne) {
    for (int round = 0; round < 50; ++round) {
        // The drawn values land in gDistinctRand from index 1 on, which is why the set is read
        // from gDistinctRand + 1 to gDistinctRand + 4.
        RandDistinct(3, -3, 3, 0);
        std::set<int16_t> values(gDistinctRand + 1, gDistinctRand + 4);
        EXPECT_EQ(values.size(), 3u);
        for (int16_t v : values) {
            EXPECT_NE(v, 0);
            EXPECT_GE(v, -3);
            EXPECT_LE(v, 3);
        }
    }
    // Without an excluded value in range every value costs exactly one draw.
    EXPECT_EQ(drawsOf([] { RandDistinct(5, 1, 10, 0); }), 5);
}

TEST_F(MathUtil, RandDistinctAskingMoreThanTheRangeHoldsShowsInvalidParms) {
    // Four distinct values cannot come from the three integers 1 to 3.
    for (auto args : {std::array<double, 3>{4, 1, 3}, std::array<double, 3>{3, 1, 3}}) {
        testsupport::ScriptedStudent student;
        student.answer(platform::vbOK);
        // (3, 1, 3) excluding 2 could never finish: refused the same way.
        EXPECT_THROW(RandDistinct(args[0], args[1], args[2], 2), platform::ProgramEnded);
        ASSERT_EQ(student.boxesSeen().size(), 1u);
        EXPECT_EQ(student.boxesSeen()[0], "Invalid parms");
    }
}

TEST_F(MathUtil, RandomPermutationDrawsOncePerValue) {
    int16_t arr[6] = {};
    // With the default base the permutation fills arr[1] to arr[4] with 1 to 4 in some order, one
    // draw each; with base 0 it fills zeroBased[0] to zeroBased[2].
    EXPECT_EQ(drawsOf([&] { RandomPermutation(4, 4, arr); }), 4);
    std::vector<int16_t> got(arr + 1, arr + 5);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<int16_t>{1, 2, 3, 4}));
    std::vector<int> zeroBased(3);
    EXPECT_EQ(drawsOf([&] { RandomPermutation(10, 3, zeroBased, 0); }), 3);
    EXPECT_EQ(std::set<int>(zeroBased.begin(), zeroBased.end()).size(), 3u);
    // Asking for 4 values out of 3 ends the program.
    EXPECT_THROW(RandomPermutation(3, 4, arr), platform::ProgramEnded);
}

TEST(MathHelpers, TextOfNumbers) {
    EXPECT_EQ(StrNoBlank(7), "7");
    EXPECT_EQ(StrNoBlank(-7), "-7");
    EXPECT_EQ(StrNoBlank(0), "0");
    // The leading zero of a fraction is dropped (".5"), and positive numbers get no leading blank.
    EXPECT_EQ(StrNoBlank(0.5), ".5");
    EXPECT_EQ(StrNoBlank(-0.25), "-.25");
    EXPECT_EQ(AddCommas("999"), "999");
    // Commas go every three digits from the right; a tenth digit ends the program, so nine digits
    // is the most.
    EXPECT_EQ(AddCommas("1000"), "1,000");
    EXPECT_EQ(AddCommas("1234567"), "1,234,567");
    EXPECT_EQ(AddCommas("123456789"), "123,456,789");
    EXPECT_THROW(AddCommas("1234567890"), platform::ProgramEnded);
    // Every character in the second string is removed wherever it appears; an empty set leaves the
    // text as it is.
    EXPECT_EQ(RemoveChars("x^2^ + y^3^", "^"), "x2 + y3");
    EXPECT_EQ(RemoveChars("abc", ""), "abc");
    EXPECT_EQ(RemoveChars("", "^"), "");
}

TEST(MathHelpers, SwapExchanges) {
    double a = 1, b = 2;
    Swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    std::string s = "x", t = "y";
    SwapStr(s, t);
    EXPECT_EQ(s, "y");
}

} // namespace
