// Subtracting Fractions: posed differences and their choices over many seeds, checked against
// std::gcd and std::lcm, the worked differences on screen, and the lesson taught to a scripted
// student.
#include "lessons/unit04/Subtracting_Fractions.h"

#include "engine/draw/activity.h"
#include "lessons/fraction_run.h"
#include "support/cells.h"

#include <gtest/gtest.h>
#include <numeric>
#include <set>

namespace tf = two_fractions;
using namespace frametest;

namespace {

// Long fields keep cross products such as n1 * d2 in long arithmetic.
struct Frac {
    long num, den;
};

Frac Lowest(long num, long den) {
    // A zero numerator has a gcd equal to the denominator, so it comes out as 0/1.
    const long g = std::gcd(num, den);
    return {num / g, den / g};
}

std::string Text(Frac f) {
    return std::to_string(f.num) + "/" + std::to_string(f.den);
}

Frac Slot(int k) {
    // ProbVal keeps choice k's numerator at 2k + 9 and its denominator at 2k + 10. For example,
    // choice 1 is at 11 and 12, and choice 4 is at 17 and 18.
    return {long(tf::gTables.ProbVal[size_t(2 * k + 9)]), long(tf::gTables.ProbVal[size_t(2 * k + 10)])};
}

void Pose(int16_t seed) {
    // Use selects the subtraction setup of the shared two_fractions engine. Generating and
    // building choices after seeding make the whole problem depend on the seed only.
    tf::Use(subtracting_fractions::kSetup);
    SeedRandom(seed);
    tf::GenerateProblem();
    tf::BuildChoices();
}

} // namespace

// Every seed poses first > second in lowest terms with unlike denominators neither of which
// divides the other, and offers four distinct choices of which exactly one box is right.
TEST(SubtractingFractionsSweep, AThousandSeedsPoseSoundProblemsAndChoices) {
    int noneRight = 0;
    for (int16_t seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE(seed);
        Pose(seed);
        const long n1 = long(tf::N1), d1 = long(tf::D1), n2 = long(tf::N2), d2 = long(tf::D2);
        ASSERT_EQ(std::gcd(n1, d1), 1);
        ASSERT_EQ(std::gcd(n2, d2), 1);
        ASSERT_TRUE(n1 >= 1 && n1 < d1 && n2 >= 1 && n2 < d2);
        // Cross multiplication checks that the first fraction is the larger one without floating
        // point.
        ASSERT_GT(n1 * d2, n2 * d1);
        const long l = std::lcm(d1, d2);
        // The lcd must exceed both denominators, which means neither divides the other. 4 and 6
        // (lcd 12) pass, but 3 and 6 (lcd 6) fail.
        ASSERT_TRUE(l > d1 && l > d2);

        // The right difference is the cross difference over the product of the denominators,
        // reduced. For 1/2 - 1/3, that is (3 - 2)/6 = 1/6.
        const Frac right = Lowest(n1 * d2 - n2 * d1, d1 * d2);
        ASSERT_EQ(tf::gCorrectAnswer, Text(right));
        std::set<std::string> shown;
        for (int k = 1; k <= 4; ++k)
            shown.insert(Text(Slot(k)));
        ASSERT_EQ(shown.size(), 4u);
        // Slot 2 must be a proper fraction, while slots 3 and 4 must be improper.
        ASSERT_GT(Slot(2).num, 0);
        ASSERT_LT(Slot(2).num, Slot(2).den);
        ASSERT_GT(Slot(3).num, Slot(3).den);
        ASSERT_GT(Slot(4).num, Slot(4).den);

        // Order[1..4] is a permutation of choices 1 to 4, and box 5 always maps to choice 5, "None
        // of the above".
        std::set<int> order(Order.begin() + 1, Order.begin() + 5);
        ASSERT_EQ(order, (std::set<int>{1, 2, 3, 4}));
        ASSERT_EQ(Order[5], 5);
        int rightBoxes = 0;
        for (int box = 1; box <= 5; ++box) {
            // A box is right when the choice it maps to equals CorrectChoice. Unless that choice
            // is 5, the box must show the right difference.
            const bool isRight = Order[size_t(box)] == CorrectChoice;
            if (isRight && CorrectChoice != 5) {
                ASSERT_EQ(Text(Slot(Order[size_t(box)])), Text(right));
            }
            rightBoxes += isRight;
        }
        ASSERT_EQ(rightBoxes, 1);
        // When "None of the above" is right, the right difference appears in no box, and slot 1
        // still holds a proper fraction.
        if (CorrectChoice == 5) {
            ++noneRight;
            ASSERT_EQ(shown.count(Text(right)), 0u);
            ASSERT_LT(Slot(1).num, Slot(1).den);
        }
    }
    // Between 120 and 280 of the thousand seeds make box E the right one.
    EXPECT_GT(noneRight, 120);
    EXPECT_LT(noneRight, 280);
}

TEST(SubtractingFractionsSweep, TheSameSeedPosesTheSameProblemAndBoxes) {
    for (int16_t seed : {7, 321, 30000}) {
        Pose(seed);
        // The table, the order and the right choice are copied, and then the same seed must
        // reproduce all three exactly.
        const auto first = tf::gTables.ProbVal;
        const ChoiceOrder order = Order;
        const int16_t right = CorrectChoice;
        Pose(seed);
        EXPECT_EQ(first, tf::gTables.ProbVal);
        EXPECT_EQ(order, Order);
        EXPECT_EQ(right, CorrectChoice);
    }
}

// 1/2 - 1/3 leaves 1/6: its near miss may only add, so it is 2/6 or 3/6, never 0/6 or below.
TEST(SubtractingFractionsSweep, ASmallDifferenceHasAPositiveNearMiss) {
    tf::Use(subtracting_fractions::kSetup);
    int kept = 0;
    for (int16_t seed = 1; seed <= 400; ++seed) {
        SeedRandom(seed);
        tf::N1 = 1, tf::D1 = 2, tf::N2 = 1, tf::D2 = 3;
        tf::BuildChoices();
        // Seeds for which BuildChoices changes the operands are skipped. Only those that keep 1/2
        // - 1/3 are counted.
        if (tf::N1 != 1 || tf::D1 != 2 || tf::N2 != 1 || tf::D2 != 3) continue;
        ++kept;
        const std::string nearMiss = Text(Slot(2));
        // The near miss is compared in lowest terms, so 2/6 shows as 1/3 and 3/6 as 1/2.
        EXPECT_TRUE(nearMiss == "1/3" || nearMiss == "1/2") << nearMiss;
    }
    EXPECT_GT(kept, 0);
}

class SubtractingFractionsRun : public lessontest::LessonRun {};

TEST_F(SubtractingFractionsRun, ConceptScreenExampleBoxesAndExplainedProblem) {
    // RunTaught takes the lesson through its concept screen, a worked example, a practice problem
    // and its explanation, and records the text seen at each stage.
    const fractionrun::TaughtSeen seen = fractionrun::RunTaught(SubtractingFractionsLesson, "subtracting");
    ASSERT_TRUE(seen.finished);
    // Three paragraphs, one per pause.
    ASSERT_EQ(seen.conceptPauses.size(), 3u);
    EXPECT_EQ(seen.conceptPauses[0], "In an earlier lesson we practiced\nadding fractions.\n");
    EXPECT_NE(seen.conceptPauses[2].find("\nNow let's practice subtracting\nfractions.\n"), std::string::npos)
        << seen.conceptPauses[2];
    EXPECT_NE(seen.example.find("LCD = "), std::string::npos);
    EXPECT_NE(seen.example.find("This is our final answer."), std::string::npos);
    // Box texts are recorded as runs, each followed by '|'.
    EXPECT_EQ(seen.boxes[5], "None of|the above|");
    EXPECT_NE(seen.explained.find("This is our final answer."), std::string::npos);
    // The explanation draws the problem line as practice posed it.
    ASSERT_NE(seen.posedLine.find_first_not_of(" \n"), std::string::npos);
    EXPECT_EQ(seen.explainedLine, seen.posedLine);
}

TEST_F(SubtractingFractionsRun, ConceptScreenHasItsWordsInYellowAndFitsNarrow) {
    bool yellow = false;
    int widest = 0;
    testsupport::ScriptedStudent student;
    // The scripted student continues twice. At the next pause, it scans the lesson panel and then
    // returns to the menu.
    student.then(Continue()).then(Continue()).then(AtNextPause([&] {
        for (const auto& run : frmPR->pnlLesson.transcript()) {
            if (run.text.find("subtracting") != std::string::npos && run.color == platform::vbYellow)
                yellow = true;
            // Only runs below y = 30 count. Each one's right edge is estimated as its x plus 16
            // pixels per character.
            if (run.y > 30) widest = std::max(widest, run.x + 16 * int(run.text.size()));
        }
        frmPR->cmdNavigate[kNavReturnToMenu].click();
    }));
    RunPasses(SubtractingFractionsLesson, 3);
    ASSERT_TRUE(student.done());
    EXPECT_TRUE(yellow);
    // No measured run may reach past the left edge of cell 39.
    EXPECT_LE(widest, testsupport::cellLeft(39));
}

// The worked differences end in the difference in lowest terms; a reducible one shows "=" and
// the reduced fraction after it, one in lowest terms ends the line.
TEST_F(SubtractingFractionsRun, WorkedDifferencesEndInLowestTerms) {
    struct Seen {
        long n1, d1, n2, d2;
    };
    std::vector<Seen> problems;
    // Five seeds are worked. The callback records the operands of each example, in the same order
    // as the returned lines.
    const auto lines = fractionrun::WorkedLines(SubtractingFractionsLesson, {3, 17, 256, 999, 4242}, [&] {
        problems.push_back({long(tf::N1), long(tf::D1), long(tf::N2), long(tf::D2)});
    });
    ASSERT_EQ(lines.size(), 5u);
    for (size_t i = 0; i < lines.size(); ++i) {
        const Seen& s = problems[i];
        const long lcd = std::lcm(s.d1, s.d2);
        const long diff = s.n1 * (lcd / s.d1) - s.n2 * (lcd / s.d2);
        const Frac low = Lowest(diff, lcd);
        // Numbers are separate runs joined by '|'. For 1/2 - 1/3, the tail is "|1|6|". For 5/6 -
        // 1/2, it is "|2|6|=|1|3|", because 2/6 reduces.
        std::string tail = "|" + std::to_string(diff) + "|" + std::to_string(lcd) + "|";
        if (low.den != lcd) tail += "=|" + std::to_string(low.num) + "|" + std::to_string(low.den) + "|";
        EXPECT_NE(lines[i].find(tail + "This is our final answer."), std::string::npos)
            << s.n1 << "/" << s.d1 << " - " << s.n2 << "/" << s.d2 << ": " << lines[i];
        // The line must also carry the minus sign as a run of its own.
        EXPECT_NE(lines[i].find("|-|"), std::string::npos);
    }
}
