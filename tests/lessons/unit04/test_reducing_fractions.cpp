// Reducing Fractions to Lowest Terms: the posed fractions, their factor lines, greatest common
// factors and choices over many seeds against trial division and std::gcd; and the lesson run by
// a scripted student through its concept screen, a worked reduction, practice and a lesson test.
#include "lessons/unit04/Reducing_Fractions_to_Lowest_Terms.h"

#include "engine/draw/activity.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "lessons/frame/lesson_student.h"

#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <set>

namespace rf = reducing_fractions;
using namespace frametest;
using testsupport::ScriptedStudent;

namespace {

const std::string kDot = std::string(" ") + char(glyph::Dot) + " ";

// Prime factors by trial division, ascending.
std::vector<int> PrimeFactors(int n) {
    std::vector<int> f;
    for (int p = 2; n > 1; ++p)
        while (n % p == 0) {
            f.push_back(p);
            n /= p;
        }
    return f;
}

std::string Joined(const std::vector<int>& f) {
    std::string s;
    for (size_t i = 0; i < f.size(); ++i)
        s += (i ? kDot : "") + std::to_string(f[i]);
    return s;
}

std::string Plain(std::string s) {
    std::erase_if(s, [](char c) { return c == '\n' || static_cast<unsigned char>(c) >= 127; });
    return s;
}

void Pose(int16_t seed) {
    rf::InitReducePrimes();
    SeedRandom(seed);
    rf::MakeReduceProblem();
}

// A number the lesson may pose: two or three different primes up to 11, or three different ones
// with one taken twice.
::testing::AssertionResult AllowedNumber(int n) {
    const std::vector<int> f = PrimeFactors(n);
    std::map<int, int> count;
    for (int p : f)
        ++count[p];
    if (f.back() > 11) return ::testing::AssertionFailure() << n << " has a prime above 11";
    if (f.size() < 2 || f.size() > 4) return ::testing::AssertionFailure() << n << " has " << f.size();
    const size_t distinct = count.size();
    const bool ok = (f.size() == distinct && distinct <= 3) || (f.size() == 4 && distinct == 3);
    return ok ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << n << " is not allowed";
}

TEST(ReduceProblem, AThousandSeedsPoseProperReducibleFractions) {
    std::set<int> gcfs;
    for (int16_t seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        Pose(seed);
        const int n = rf::Numerator, d = rf::Denominator, g = std::gcd(n, d);
        ASSERT_LT(n, d);
        ASSERT_LE(d, 1000);
        ASSERT_TRUE(AllowedNumber(n));
        ASSERT_TRUE(AllowedNumber(d));
        ASSERT_GE(PrimeFactors(g).size(), 2u);
        ASSERT_EQ(rf::gReduceGCF, g);
        ASSERT_EQ(rf::ReducedNumerator, n / g);
        ASSERT_EQ(rf::ReducedDenominator, d / g);
        ASSERT_GE(n / g, 2);
        ASSERT_GE(d / g - n / g, 2);
        gcfs.insert(g);

        ASSERT_EQ(rf::FactorLine(rf::Numerator, rf::gNumeratorFactors, rf::gNumeratorFactorCount),
                  std::to_string(n) + " = " + Joined(PrimeFactors(n)));
        ASSERT_EQ(rf::FactorLine(rf::Denominator, rf::gDenominatorFactors, rf::gDenominatorFactorCount),
                  std::to_string(d) + " = " + Joined(PrimeFactors(d)));
        ASSERT_EQ(rf::GCFLine(), "GCF = " + Joined(PrimeFactors(g)) + " = " + std::to_string(g));

        std::array<std::string, 6> texts;
        int16_t correct = 0;
        rf::MakeReduceChoices(texts, correct);
        ASSERT_EQ(correct, 1);
        const std::string answer = std::to_string(n / g) + "/" + std::to_string(d / g);
        std::set<std::string> shown;
        int right = 0;
        for (int k = 1; k <= 4; ++k) {
            shown.insert(texts[k]);
            right += texts[k] == answer;
            const int num = std::stoi(texts[k]), den = std::stoi(texts[k].substr(texts[k].find('/') + 1));
            ASSERT_GT(num, 0);
            ASSERT_LT(num, den) << texts[k];
        }
        ASSERT_EQ(shown.size(), 4u);
        ASSERT_EQ(right, 1);
        ASSERT_EQ(texts[1], answer);
    }
    EXPECT_GT(gcfs.size(), 5u);
}

TEST(ReduceProblem, WorkedLinesOfKnownFractions) {
    rf::InitReducePrimes();
    const struct {
        int16_t number;
        std::array<int16_t, 11> factors;
        int16_t count;
        std::string want;
    } cases[] = {
        {30, {0, 1, 2, 3}, 3, "30 = 2" + kDot + "3" + kDot + "5"},
        {42, {0, 1, 2, 4}, 3, "42 = 2" + kDot + "3" + kDot + "7"},
        {84, {0, 1, 1, 2, 4}, 4, "84 = 2" + kDot + "2" + kDot + "3" + kDot + "7"},
        {308, {0, 1, 1, 4, 5}, 4, "308 = 2" + kDot + "2" + kDot + "7" + kDot + "11"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rf::FactorLine(c.number, c.factors, c.count), c.want);
}

class ReducingFractionsRun : public testing::Test {
  protected:
    void SetUp() override { ResetWorld(); }
    void TearDown() override { CloseWorld(); }
};

TEST_F(ReducingFractionsRun, ConceptExamplePracticeBoxesAndExplanation) {
    std::string conceptText, example, wiper, answered, explained;
    std::array<std::string, 6> boxes;
    int16_t exampleN = 0, exampleD = 0;
    ScriptedStudent student;
    student
        .then(ContinueUntil([&] {
            if (gLessonMode != 9) return true;
            if (AtPause()) {
                conceptText = PanelText();
                SavePanel("reducing_concept");
            }
            return false;
        }))
        .then(ContinueUntil([&] {
            if (!platform::openBox()) return false;
            example = PanelText();
            for (const auto& run : frmPR->picWiperBox.transcript())
                wiper += run.text;
            exampleN = rf::Numerator;
            exampleD = rf::Denominator;
            SavePanel("reducing_example");
            return true;
        }))
        .answer(platform::vbNo)
        .then(ClickBox([&] {
            answered = PanelText();
            SavePanel("reducing_problem");
            SaveWindow("reducing_window");
            for (int k = 1; k <= 5; ++k)
                for (const auto& run : frmPR->picAnswer[k].transcript())
                    boxes[k] += run.text;
            return CorrectBox();
        }))
        .then(ChooseMode(3))
        .then(ContinueUntil([&] {
            if (frmCorrect.isLoaded() && frmCorrect->Visible()) return true;
            if (AtPause()) explained = PanelText();
            return false;
        }))
        .then(ChooseMode(5));
    RunPasses(ReducingFractionsToLowestTermsLesson, 20);
    // Wrapped lines and special characters come as runs of their own, the drawn ones (the dot
    // and the division sign) without a text the test could rely on.
    example = Plain(example);
    explained = Plain(explained);
    conceptText = Plain(conceptText);
    ASSERT_TRUE(student.done());
    EXPECT_EQ(gReturnToMenu, 1);

    EXPECT_NE(conceptText.find("the fraction is already in"), std::string::npos) << conceptText;
    const int g = std::gcd(exampleN, exampleD);
    for (const std::string& line : {std::to_string(exampleN) + " = " + Joined(PrimeFactors(exampleN)),
                                    std::to_string(exampleD) + " = " + Joined(PrimeFactors(exampleD)),
                                    "GCF = " + Joined(PrimeFactors(g)) + " = " + std::to_string(g),
                                    std::string(1, char(glyph::Division)) + " " + std::to_string(g),
                                    std::to_string(exampleN / g), std::to_string(exampleD / g)})
        EXPECT_NE(example.find(Plain(line)), std::string::npos) << line << " not in " << example;

    EXPECT_EQ(wiper, "Our fraction is now in lowest terms.");

    // Box E reads "None of the above" and the four others the shuffled texts.
    EXPECT_EQ(boxes[5], "None ofthe above");
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(boxes[k].empty());

    EXPECT_FALSE(answered.empty());
    const std::string fraction = "Reduce the fraction below to lowest";
    EXPECT_NE(explained.find(fraction), std::string::npos);
    // The explanation works on the fraction the student answered.
    EXPECT_NE(explained.find(std::to_string(rf::Numerator) + " = "), std::string::npos) << explained;
    EXPECT_NE(answered.find("\n" + std::to_string(rf::Numerator) + "\n" + std::to_string(rf::Denominator)),
              std::string::npos)
        << answered;
}

} // namespace
