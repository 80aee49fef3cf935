// Factoring Whole Numbers: the packed prime table and the factor functions, the problem and its
// choices over a thousand seeds against trial division, the factor tree's stages and branches,
// the concept screens, the tree of a worked example and the explanation's last line.
#include "lessons/frame/lesson_student.h"
#include "lessons/scripted_passes.h"
#include "lessons/unit03/Factoring_Whole_Numbers.h"

#include "engine/math/mathutil.h"
#include "engine/text/glyphs.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace frametest;
namespace fw = factoring_whole_numbers;

namespace {

const std::string kTimes{' ', char(glyph::Dot), ' '};
// The dot as the glyph writer draws it: the Symbol font's middle dot.
constexpr char kDrawnDot = char(183);

// Trial division, independent of the lesson's tables.
std::vector<int32_t> TrialDivision(int32_t n) {
    std::vector<int32_t> f;
    for (int32_t d = 2; n > 1; ++d)
        for (; n % d == 0; n /= d)
            f.push_back(d);
    return f;
}

std::vector<int32_t> FactorsOf(const std::string& text) {
    std::vector<int32_t> f;
    size_t start = 0;
    for (size_t at; (at = text.find(kTimes, start)) != std::string::npos; start = at + kTimes.size())
        f.push_back(std::stoi(text.substr(start, at - start)));
    f.push_back(std::stoi(text.substr(start)));
    return f;
}

std::string Joined(const std::vector<int32_t>& f) {
    std::string s;
    for (size_t i = 0; i < f.size(); ++i)
        s += (i ? kTimes : "") + std::to_string(f[i]);
    return s;
}

int32_t ProductOf(const std::vector<int32_t>& f) {
    int32_t p = 1;
    for (int32_t x : f)
        p *= x;
    return p;
}

// The runs drawn on a surface, joined as they read: a dot glyph is a run of its own.
std::string Texts(const platform::PictureBox& surface) {
    std::string all;
    for (const auto& run : surface.transcript())
        all += run.text;
    std::replace(all.begin(), all.end(), kDrawnDot, char(glyph::Dot));
    return all;
}

TEST(FactoringModel, PackedTableAndFactorFunctions) {
    fw::LoadFactorPrimes();
    EXPECT_EQ(fw::FactorText[10].size(), 141u);
    EXPECT_EQ(fw::FactorText[10].substr(0, 15), "  2  3  5  7 11");
    EXPECT_EQ(fw::FactorPrimes[47], "211");
    const std::pair<int16_t, int32_t> fields[] = {{1, 2}, {6, 13}, {25, 97}, {26, 101}, {47, 211}};
    for (auto [k, p] : fields)
        EXPECT_EQ(fw::FactorTableValue(k), p) << k;

    const std::pair<int16_t, int16_t> counts[] = {{360, 6}, {1, 0},    {34, 99}, {13, 1},
                                                  {17, 99}, {1260, 6}, {0, 99}};
    for (auto [n, c] : counts)
        EXPECT_EQ(fw::CountSmallPrimeFactors(n), c) << n;

    EXPECT_EQ(fw::ParseFactorProduct("3" + kTimes + "2"), -6);
    EXPECT_EQ(fw::ParseFactorProduct("2" + kTimes + "2" + kTimes + "3"), 12);
    EXPECT_EQ(fw::ParseFactorProduct("97"), 97);
    EXPECT_EQ(fw::ParseFactorProduct("2" + kTimes + "11" + kTimes + "13"), 286);
}

TEST(FactoringModel, AThousandSeedsGiveFactorableProblemsAndSoundChoices) {
    fw::LoadFactorPrimes();
    std::set<int32_t> numbers;
    int noneRight = 0;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SeedRandom(seed);
        fw::NewFactorProblem();
        const int32_t n = fw::FactorNumber;
        ASSERT_TRUE(n >= 16 && n <= 999) << seed;
        const std::vector<int32_t> primes = TrialDivision(n);
        ASSERT_EQ(int(primes.size()), fw::FactorCount) << n;
        ASSERT_LE(primes.back(), 13) << n;
        for (int16_t i = 1; i <= fw::FactorCount; ++i)
            ASSERT_EQ(fw::FactorTableLookup(i), primes[size_t(i - 1)]) << n;
        numbers.insert(n);

        int16_t correct = 0;
        const ChoiceTexts choices = fw::BuildFactorChoices(correct);
        ASSERT_TRUE(correct == 1 || correct == 5);
        noneRight += correct == 5;
        std::set<std::string> shown(choices.begin() + 1, choices.begin() + 5);
        ASSERT_EQ(shown.size(), 4u) << seed;
        // Exactly one box is right: the true factorization in box text 1, or none of them.
        int rightTexts = 0;
        for (size_t j = 1; j <= 5; ++j) {
            const std::vector<int32_t> f = FactorsOf(choices[j]);
            if (choices[j] == Joined(primes)) {
                ++rightTexts;
                continue;
            }
            ASSERT_TRUE(std::is_sorted(f.begin(), f.end())) << choices[j];
            ASSERT_TRUE(f.size() >= 2 && f.size() <= 7) << choices[j];
            ASSERT_LE(choices[j].size(), 34u);
            ASSERT_NE(ProductOf(f), n) << choices[j];
        }
        ASSERT_EQ(rightTexts, correct == 1 ? 1 : 0) << seed;

        // The same seed rebuilds the same problem and the same choices.
        SeedRandom(seed);
        fw::NewFactorProblem();
        int16_t again = 0;
        ASSERT_EQ(fw::FactorNumber, n);
        ASSERT_EQ(fw::BuildFactorChoices(again), choices);
        ASSERT_EQ(again, correct);
    }
    EXPECT_GT(numbers.size(), 60u);
    EXPECT_TRUE(noneRight > 120 && noneRight < 300) << noneRight;
}

TEST(FactoringModel, TreeStagesSplitOffTheSmallestPrime) {
    fw::LoadFactorPrimes();
    using Stages = std::vector<std::vector<int32_t>>;
    EXPECT_EQ(fw::FactorTreeStages(16), (Stages{{16}, {2, 8}, {2, 2, 4}, {2, 2, 2, 2}}));
    EXPECT_EQ(fw::FactorTreeStages(858), (Stages{{858}, {2, 429}, {2, 3, 143}, {2, 3, 11, 13}}));
    EXPECT_EQ(fw::FactorTreeStages(720).size(), 7u);
}

TEST(FactoringModel, BranchesJoinTermCentres) {
    // 60 splits into 2 and 30: both strokes leave 0.1 right of the centre of "60" (columns
    // 2 and 3) and end at the centres of "2" (column 2) and "30" (columns 6 and 7).
    auto lines = fw::TreeBranches({2, 30}, 1, 7);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0].row1, 8);
    EXPECT_DOUBLE_EQ(lines[0].row2, 9.3);
    EXPECT_DOUBLE_EQ(lines[0].col1, 2.6);
    EXPECT_DOUBLE_EQ(lines[0].col2, 2);
    EXPECT_DOUBLE_EQ(lines[1].col1, 2.6);
    EXPECT_DOUBLE_EQ(lines[1].col2, 6.5);
    // " 2 . 11 . 13" from " 2 . 143": the 2 carried straight down, 143 forks into 11 and 13.
    lines = fw::TreeBranches({2, 11, 13}, 2, 10);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_DOUBLE_EQ(lines[0].col1, 2);
    EXPECT_DOUBLE_EQ(lines[0].col2, 2);
    EXPECT_DOUBLE_EQ(lines[1].col1, 7.1);
    EXPECT_DOUBLE_EQ(lines[1].col2, 6.5);
    EXPECT_DOUBLE_EQ(lines[2].col1, 7.1);
    EXPECT_DOUBLE_EQ(lines[2].col2, 11.5);
    // A two-digit prime carried down keeps its stroke at the centre of its digits.
    lines = fw::TreeBranches({11, 13, 2, 3}, 3, 10);
    EXPECT_DOUBLE_EQ(lines[0].col1, 2.5);
    EXPECT_DOUBLE_EQ(lines[1].col1, 7.5);
}

class FactoringRun : public testing::Test {
  protected:
    void SetUp() override { ResetWorld(); }
    void TearDown() override { CloseWorld(); }
};

TEST_F(FactoringRun, ConceptScreensTellPrimesFromComposites) {
    std::string screens[7];
    ASSERT_TRUE(lessontest::RunConceptScreensIntoTheExamples(FactoringWholeNumbersLesson, [&] {
        screens[gScreenNumber] = Texts(frmPR->pnlLesson);
        SavePanel("factoring_screen" + std::to_string(gScreenNumber));
    }));
    EXPECT_NE(screens[1].find("   It's divisible only by  7 and 1."), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("prime number is 2."), std::string::npos) << screens[1];
    EXPECT_NE(screens[2].find("  33   It's divisible by 3 and 11."), std::string::npos) << screens[2];
    EXPECT_NE(screens[2].find("  12   It's divisible by 3 and 4."), std::string::npos);
    EXPECT_NE(screens[3].find("   13860 = 2" + kTimes + "2" + kTimes + "3"), std::string::npos) << screens[3];
    EXPECT_NE(screens[6].find("let's look at a few examples."), std::string::npos) << screens[6];
}

// The tree: the number, then one line per split, the last all primes, labelled, and the comments.
TEST_F(FactoringRun, TheFactorTreeEndsInTheLabelledPrimes) {
    std::string exampleWiper, tree;
    bool labelled = false;
    ASSERT_TRUE(lessontest::RunWorkedExample(FactoringWholeNumbersLesson, 1, {}, [&] {
        exampleWiper = Texts(frmPR->picWiperBox);
        tree = Texts(frmPR->pnlLesson);
        labelled = frmPR->picNotes[1].Visible();
        SaveWindow("factoring_tree");
    }));
    const int32_t example = fw::FactorNumber;
    EXPECT_NE(tree.find("Factor: " + std::to_string(example) + " " + std::to_string(example) + " "),
              std::string::npos)
        << tree;
    EXPECT_NE(tree.find(" " + Joined(TrialDivision(example))), std::string::npos) << tree;
    EXPECT_NE(exampleWiper.find("is complete."), std::string::npos) << exampleWiper;
    EXPECT_TRUE(labelled);
}

TEST_F(FactoringRun, TheExplanationEndsInThePrimeFactorsOfTheNumberPosed) {
    std::string explained;
    ASSERT_TRUE(lessontest::RunExplanation(FactoringWholeNumbersLesson, 1234,
                                           [&] { explained = Texts(frmPR->pnlLesson); }));
    EXPECT_NE(explained.find(" " + Joined(TrialDivision(fw::FactorNumber))), std::string::npos) << explained;
}

} // namespace
