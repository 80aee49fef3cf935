#pragma once
// Checks the Unit 5 fraction lessons' tests share: an answer in lowest terms by std::gcd, posed
// fractions proper and in lowest terms, five sound answer boxes, a thousand seeds that each pose
// their problem and choices again, and a practice problem kept through retry and explanation,
// with the notes of its example and explanation shown whole.
#include "engine/draw/activity.h"
#include "engine/globals.h"
#include "lessons/fraction_run.h"
#include "lessons/unit05/Fraction_Choices.h"

#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <string>
#include <type_traits>

namespace unit05test {

namespace fc = fraction_choices;

inline fc::Frac Lowest(long n, long d) {
    const long g = std::gcd(n, d);
    return {int32_t(n / g), int32_t(d / g)};
}

// Num1/Den1 and Num2/Den2 proper, in lowest terms, with denominators up to maxDen.
template <class Problem> void ExpectProperInLowestTerms(const Problem& p, int32_t maxDen) {
    for (auto [n, d] : {std::pair{p.Num1, p.Den1}, std::pair{p.Num2, p.Den2}}) {
        ASSERT_TRUE(n >= 1 && n < d && d <= maxDen) << n << "/" << d;
        ASSERT_EQ(std::gcd(n, d), 1) << n << "/" << d;
    }
}

// The shown boxes of a choice set: four distinct texts in lowest terms, slots 1 to 4 in boxes 1
// to 4 and "None of the above" in box 5, one right box, and the right box shows the answer (or
// none does when box 5 is right).
inline void ExpectSoundChoices(const fc::FiveChoices& c, const fc::Frac& answer) {
    std::set<std::string> shown;
    std::set<int16_t> shownSlots;
    int right = 0;
    for (int k = 1; k <= 5; ++k) {
        right += c.order[size_t(k)] == c.CorrectChoice;
        if (k == 5) continue;
        const fc::Frac& f = c.slot[size_t(c.order[size_t(k)])];
        ASSERT_EQ(std::gcd(f.num, f.den), 1);
        shown.insert(fc::MixedText(f));
        shownSlots.insert(c.order[size_t(k)]);
        ASSERT_EQ(f == answer, c.order[size_t(k)] == c.CorrectChoice) << fc::MixedText(f);
    }
    ASSERT_EQ(shown.size(), 4u);
    ASSERT_EQ(shownSlots, (std::set<int16_t>{1, 2, 3, 4}));
    ASSERT_EQ(c.order[5], 5);
    ASSERT_EQ(right, 1);
}

// For seeds 0 to 999: the problem drawn and its choices pass check, and the same seed draws the
// same slots in the same order again; the answer is withheld ("None of the above" right) about
// one time in five.
template <class Problem>
void SweepSeeds(
    Problem (*generate)(), fc::FiveChoices (*build)(const Problem&),
    const std::function<void(const std::type_identity_t<Problem>&, const fc::FiveChoices&)>& check) {
    int withheld = 0;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        const Problem p = generate();
        const fc::FiveChoices c = build(p);
        ASSERT_NO_FATAL_FAILURE(check(p, c));
        withheld += c.CorrectChoice == 5;
        SeedRandom(seed);
        const fc::FiveChoices again = build(generate());
        ASSERT_EQ(again.slot, c.slot);
        ASSERT_EQ(again.order, c.order);
    }
    EXPECT_GT(withheld, 140);
    EXPECT_LT(withheld, 260);
}

// The practice problem answered wrong is posed again on the retry in the same box order, and the
// explanation starts from the same problem line (its first lineChars characters); two attempts,
// one right.
inline void ExpectPracticeKeptTheProblem(const fractionrun::PracticeSeen& seen,
                                         size_t lineChars = std::string::npos) {
    EXPECT_EQ(seen.boxes[5], "None of|the above|");
    EXPECT_EQ(seen.retried, seen.answered);
    EXPECT_EQ(seen.retriedOrder, seen.answeredOrder);
    EXPECT_EQ(seen.explainedLine.substr(0, lineChars), seen.answeredLine.substr(0, lineChars));
    EXPECT_EQ(gPracticeAttempted, 2);
    EXPECT_EQ(gPracticeCorrect, 1);
    // The explanation follows a worked example in the same window: its notes show whole.
    for (const std::string& c : seen.captionFaults)
        ADD_FAILURE() << c;
}

} // namespace unit05test
