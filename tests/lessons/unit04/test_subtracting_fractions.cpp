// Subtracting Fractions: posed differences and their choices over many seeds, checked against
// std::gcd and std::lcm, and worked differences from a table.
#include "lessons/unit04/Subtracting_Fractions.h"

#include "engine/draw/activity.h"
#include "engine/globals.h"
#include "lessons/frame/frame.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/lesson_panel.h"

#include <gtest/gtest.h>
#include <numeric>
#include <set>

namespace sf = subtracting_fractions;

namespace {

struct Frac {
    long num, den;
};

Frac Lowest(long num, long den) {
    const long g = std::gcd(num, den);
    return {num / g, den / g};
}

Frac Slot(int k) {
    return {long(sf::gSlots[size_t(k)].num), long(sf::gSlots[size_t(k)].den)};
}

// The panel's text runs as one string without blanks, however the lines were wrapped.
std::string Joined(std::string s) {
    std::erase(s, '\n');
    return lessontest::NoBlanks(s);
}

std::string Text(Frac f) {
    return std::to_string(f.num) + "/" + std::to_string(f.den);
}

} // namespace

TEST(SubtractingFractionsWork, DifferencesOverTheLeastCommonDenominator) {
    struct Case {
        double n1, d1, n2, d2;
        int lcd, new1, new2, diff;
        bool reduces;
        int rn, rd;
    };
    const Case cases[] = {
        {5, 6, 1, 4, 12, 10, 3, 7, false, 7, 12},
        {5, 6, 3, 10, 30, 25, 9, 16, true, 8, 15},
        {1, 2, 1, 3, 6, 3, 2, 1, false, 1, 6},
        {7, 9, 1, 6, 18, 14, 3, 11, false, 11, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Text({long(c.n1), long(c.d1)}) + " - " + Text({long(c.n2), long(c.d2)}));
        const auto w = sf::WorkSolution({c.n1, c.d1, c.n2, c.d2}, sf::kSubtracting);
        EXPECT_EQ(w.Lcd, std::lcm(int(c.d1), int(c.d2)));
        EXPECT_EQ(w.Lcd, c.lcd);
        EXPECT_EQ(w.NewNum1, c.new1);
        EXPECT_EQ(w.NewNum2, c.new2);
        EXPECT_EQ(w.Result, c.diff);
        EXPECT_EQ(w.Reduces, c.reduces);
        EXPECT_EQ(w.ReducedNum, c.rn);
        EXPECT_EQ(w.ReducedDen, c.rd);
    }
}

// Every seed poses first > second in lowest terms with unlike denominators neither of which
// divides the other, and offers four distinct choices of which exactly one box is right.
TEST(SubtractingFractionsSweep, AThousandSeedsPoseSoundProblemsAndChoices) {
    int noneRight = 0;
    for (int16_t seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        auto p = sf::GenerateProblem(sf::kSubtracting);
        const auto c = sf::BuildChoices(p, sf::kSubtracting);
        const long n1 = long(p.N1), d1 = long(p.D1), n2 = long(p.N2), d2 = long(p.D2);
        ASSERT_EQ(std::gcd(n1, d1), 1);
        ASSERT_EQ(std::gcd(n2, d2), 1);
        ASSERT_TRUE(n1 >= 1 && n1 < d1 && n2 >= 1 && n2 < d2);
        ASSERT_GT(n1 * d2, n2 * d1);
        const long l = std::lcm(d1, d2);
        ASSERT_TRUE(l > d1 && l > d2);

        const Frac right = Lowest(n1 * d2 - n2 * d1, d1 * d2);
        EXPECT_EQ(sf::gCorrectAnswer, Text(right));
        std::set<std::string> shown;
        for (int k = 1; k <= 4; ++k)
            shown.insert(Text(Slot(k)));
        EXPECT_EQ(shown.size(), 4u);
        EXPECT_LT(Slot(2).num, Slot(2).den);
        EXPECT_GT(Slot(2).num, 0);
        EXPECT_GT(Slot(3).num, Slot(3).den);
        EXPECT_GT(Slot(4).num, Slot(4).den);

        std::set<int> order(c.ChoiceOrder.begin() + 1, c.ChoiceOrder.begin() + 5);
        EXPECT_EQ(order, (std::set<int>{1, 2, 3, 4}));
        EXPECT_EQ(c.ChoiceOrder[5], 5);
        int rightBoxes = 0;
        for (int box = 1; box <= 5; ++box) {
            const int slot = c.ChoiceOrder[box];
            const bool isRight = slot == 5 ? c.CorrectChoice == 5 : slot == c.CorrectChoice;
            if (slot != 5) {
                if (isRight) {
                    EXPECT_EQ(Text(Slot(slot)), Text(right));
                } else if (c.CorrectChoice == 5) {
                    EXPECT_NE(Text(Slot(slot)), Text(right));
                }
            }
            rightBoxes += isRight;
        }
        EXPECT_EQ(rightBoxes, 1);
        noneRight += c.CorrectChoice == 5;
    }
    EXPECT_GT(noneRight, 120);
    EXPECT_LT(noneRight, 280);
}

TEST(SubtractingFractionsSweep, TheSameSeedPosesTheSameProblemAndBoxes) {
    for (int16_t seed : {7, 321, 30000}) {
        SeedRandom(seed);
        auto p1 = sf::GenerateProblem(sf::kSubtracting);
        const auto c1 = sf::BuildChoices(p1, sf::kSubtracting);
        const auto a1 = sf::gSlots;
        SeedRandom(seed);
        auto p2 = sf::GenerateProblem(sf::kSubtracting);
        const auto c2 = sf::BuildChoices(p2, sf::kSubtracting);
        EXPECT_EQ(p1.N1, p2.N1);
        EXPECT_EQ(p1.D2, p2.D2);
        EXPECT_EQ(c1.ChoiceOrder, c2.ChoiceOrder);
        EXPECT_EQ(a1, sf::gSlots);
    }
}

// 1/2 - 1/3 leaves K = 1: its near miss may only add, so it is 2/6 or 3/6, never 0/6 or below.
TEST(SubtractingFractionsSweep, ASmallDifferenceHasAPositiveNearMiss) {
    int kept = 0;
    for (int16_t seed = 1; seed <= 400; ++seed) {
        SeedRandom(seed);
        sf::Problem p{1, 2, 1, 3};
        sf::BuildChoices(p, sf::kSubtracting);
        if (p.N1 != 1 || p.D1 != 2 || p.N2 != 1 || p.D2 != 3) continue;
        ++kept;
        const std::string nearMiss = Text(Slot(2));
        EXPECT_TRUE(nearMiss == "1/3" || nearMiss == "1/2") << nearMiss;
    }
    EXPECT_GT(kept, 0);
}

class SubtractingFractionsScreen : public lessontest::LessonRun {};

// Three paragraphs at rows 3, 6 and 13, each followed by a pause, the lesson's words in yellow.
TEST_F(SubtractingFractionsScreen, TheConceptScreenShowsThreeParagraphs) {
    using namespace frametest;
    gLessonTitle = "Subtracting Fractions";
    std::vector<std::string> atPauses;
    testsupport::ScriptedStudent student;
    student.then(ContinueUntil([&] { return atPauses.size() == 3; },
                               [&] { atPauses.push_back(Joined(PanelText())); }));
    BeginScreen(1);
    sf::ConceptScreen();
    SavePanel("subtracting_fractions_concept");
    ASSERT_EQ(atPauses.size(), 3u);
    EXPECT_NE(atPauses[0].find(lessontest::NoBlanks("In an earlier lesson we practiced adding fractions.")),
              std::string::npos);
    EXPECT_EQ(atPauses[0].find("When"), std::string::npos);
    EXPECT_NE(atPauses[1].find(lessontest::NoBlanks("subtracting fractions")), std::string::npos);
    EXPECT_EQ(atPauses[1].find(lessontest::NoBlanks("Now let's")), std::string::npos);
    EXPECT_NE(atPauses[2].find(lessontest::NoBlanks("Now let's practice subtracting fractions.")),
              std::string::npos);
    EXPECT_EQ(lessontest::PanelRow(3).substr(0, 13), "In an earlier");
    EXPECT_EQ(lessontest::PanelRow(6).substr(0, 4), "When");
    EXPECT_EQ(lessontest::PanelRow(13).substr(0, 9), "Now let's");
    bool yellow = false;
    for (const auto& run : frmPR->pnlLesson.transcript())
        if (run.text.find("subtracting") != std::string::npos)
            yellow = yellow || run.color == platform::vbYellow;
    EXPECT_TRUE(yellow);
}
