// Reducing Fractions to Lowest Terms: the posed fractions, their factor lines, greatest common
// factors and choices over many seeds against trial division and std::gcd; the concept screen, a
// worked reduction, box E of a practice problem and the explanation of that problem.
#include "lessons/unit04/Reducing_Fractions_to_Lowest_Terms.h"

#include "engine/draw/activity.h"
#include "engine/text/glyphs.h"
#include "engine/text/panel.h"
#include "lessons/frame/lesson_student.h"
#include "lessons/scripted_passes.h"

#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <set>

namespace rf = reducing_fractions;
using namespace frametest;
using testsupport::ScriptedStudent;

namespace {

// The separator between factors on a factor line is a space, the dot glyph and a space. Expected
// lines built with it compare byte for byte with what FactorLine and GCFLine return.
const std::string kDot = std::string(" ") + char(glyph::Dot) + " ";

// Prime factors by trial division, ascending.
std::vector<int> PrimeFactors(int n) {
    std::vector<int> f;
    // Trial division lets p also pass through composites, which never divide because their primes
    // are already divided out. For example, 84 gives 2, 2, 3, 7. An n of 1 or less gives an empty
    // vector.
    for (int p = 2; n > 1; ++p)
        while (n % p == 0) {
            f.push_back(p);
            n /= p;
        }
    return f;
}

// Joins the factors with kDot, so {2, 3, 5} becomes "2", dot, "3", dot, "5", and an empty vector
// gives an empty string.
std::string Joined(const std::vector<int>& f) {
    std::string s;
    for (size_t i = 0; i < f.size(); ++i)
        s += (i ? kDot : "") + std::to_string(f[i]);
    return s;
}

std::string Plain(std::string s) {
    // Drops newlines and every byte of 127 or above, so drawn glyphs such as the dot vanish. Any
    // expected line compared with a Plain panel text must go through Plain as well.
    std::erase_if(s, [](char c) { return c == '\n' || static_cast<unsigned char>(c) >= 127; });
    return s;
}

void Pose(int16_t seed) {
    // The prime table is set up before each problem, and the generator is seeded just before
    // MakeReduceProblem, so the seed alone decides the fraction posed.
    rf::InitReducePrimes();
    SeedRandom(seed);
    rf::MakeReduceProblem();
}

// A number the lesson may pose: two or three different primes up to 11, or three different ones
// with one taken twice.
::testing::AssertionResult AllowedNumber(int n) {
    // f.back() needs at least one factor, so n must be 2 or more.
    const std::vector<int> f = PrimeFactors(n);
    std::map<int, int> count;
    for (int p : f)
        ++count[p];
    if (f.back() > 11) return ::testing::AssertionFailure() << n << " has a prime above 11";
    // Numbers with fewer than two or more than four prime factors are rejected before the distinct
    // count is looked at.
    if (f.size() < 2 || f.size() > 4) return ::testing::AssertionFailure() << n << " has " << f.size();
    const size_t distinct = count.size();
    // For example, 30 = 2·3·5 (three factors, three distinct) passes, and 60 = 2·2·3·5 (four
    // factors, three distinct) passes. 12 = 2·2·3 (three factors, two distinct) fails.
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
        // The GCF has at least two prime factors, so it is never 1 or a prime. For example, 6, 10
        // or 12.
        ASSERT_GE(PrimeFactors(g).size(), 2u);
        ASSERT_EQ(rf::gReduceGCF, g);
        ASSERT_EQ(rf::ReducedNumerator, n / g);
        ASSERT_EQ(rf::ReducedDenominator, d / g);
        // The reduced numerator is at least 2, and the reduced denominator exceeds it by at least
        // 2.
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
        // MakeReduceChoices fills texts and reports the right box in correct. Only indexes 1 to 4
        // are checked here, and the right answer must sit in box 1.
        rf::MakeReduceChoices(texts, correct);
        ASSERT_EQ(correct, 1);
        const std::string answer = std::to_string(n / g) + "/" + std::to_string(d / g);
        std::set<std::string> shown;
        int right = 0;
        for (int k = 1; k <= 4; ++k) {
            shown.insert(texts[k]);
            right += texts[k] == answer;
            // std::stoi reads the numerator as the leading digits up to '/'. The denominator is
            // parsed from the text after the slash.
            const int num = std::stoi(texts[k]), den = std::stoi(texts[k].substr(texts[k].find('/') + 1));
            ASSERT_GT(num, 0);
            ASSERT_LT(num, den) << texts[k];
        }
        ASSERT_EQ(shown.size(), 4u);
        ASSERT_EQ(right, 1);
        ASSERT_EQ(texts[1], answer);
    }
    // Over a thousand seeds, more than five different GCFs must occur.
    EXPECT_GT(gcfs.size(), 5u);
}

TEST(ReduceProblem, WorkedLinesOfKnownFractions) {
    rf::InitReducePrimes();
    // The cases show the layout: entries 1 to count index the prime table (1 for 2, 2 for 3, 4 for
    // 7, 5 for 11), and slot 0 is not part of the line. So {0, 1, 1, 4, 5} gives 308 = 2·2·7·11.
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
    // Every run test starts from a fresh world and closes it afterwards, so no state carries from
    // one test to the next.
    void SetUp() override { ResetWorld(); }
    void TearDown() override { CloseWorld(); }
};

TEST_F(ReducingFractionsRun, TheConceptScreenTellsWhenAFractionIsInLowestTerms) {
    std::string conceptText;
    ASSERT_TRUE(lessontest::RunConceptScreensIntoTheExamples(ReducingFractionsToLowestTermsLesson, [&] {
        conceptText = PanelText();
        SavePanel("reducing_concept");
    }));
    // Wrapped lines and special characters come as runs of their own, the drawn ones (the dot and
    // the division sign) without a text the test could rely on.
    conceptText = Plain(conceptText);
    EXPECT_NE(conceptText.find("the fraction is already in"), std::string::npos) << conceptText;
}

// The worked reduction factors both numbers, finds the GCF and divides both by it.
TEST_F(ReducingFractionsRun, TheWorkedReductionDividesByTheGcfOfTheFactorLines) {
    std::string example, wiper;
    // Runs worked example 1 with no scripted input. The callback captures the panel and the wiper
    // box while the example is on screen.
    ASSERT_TRUE(lessontest::RunWorkedExample(ReducingFractionsToLowestTermsLesson, 1, {}, [&] {
        example = Plain(PanelText());
        for (const auto& run : frmPR->picWiperBox.transcript())
            wiper += run.text;
        SavePanel("reducing_example");
    }));
    // The run leaves the fraction it worked in rf::Numerator and rf::Denominator, so the expected
    // lines are rebuilt from that fraction.
    const int16_t n = rf::Numerator, d = rf::Denominator;
    const int g = std::gcd(n, d);
    // Every expected line goes through Plain too, so the dot and the division sign drop out. The
    // division line then reduces to a space and the GCF.
    for (const std::string& line : {std::to_string(n) + " = " + Joined(PrimeFactors(n)),
                                    std::to_string(d) + " = " + Joined(PrimeFactors(d)),
                                    "GCF = " + Joined(PrimeFactors(g)) + " = " + std::to_string(g),
                                    std::string(1, char(glyph::Division)) + " " + std::to_string(g),
                                    std::to_string(n / g), std::to_string(d / g)})
        EXPECT_NE(example.find(Plain(line)), std::string::npos) << line << " not in " << example;
    EXPECT_EQ(wiper, "Our fraction is now in lowest terms.");
}

// Box E of a practice problem reads "None of the above"; the explanation works on the fraction
// posed.
TEST_F(ReducingFractionsRun, BoxENoneOfTheAboveAndTheExplanationFactorsTheFractionPosed) {
    std::string posed, boxE, explained;
    ASSERT_TRUE(lessontest::RunPracticeProblem(ReducingFractionsToLowestTermsLesson, 1234, [&] {
        posed = PanelText();
        SavePanel("reducing_problem");
        SaveWindow("reducing_window");
        for (const auto& run : frmPR->picAnswer[5].transcript())
            boxE += run.text;
    }));
    // The world is reset between the practice run and the explanation. With the same seed 1234,
    // the explanation poses the same fraction, which rf::Numerator holds afterwards.
    ResetWorld();
    ASSERT_TRUE(lessontest::RunExplanation(ReducingFractionsToLowestTermsLesson, 1234,
                                           [&] { explained = Plain(PanelText()); }));
    // The box text is the concatenation of its runs. The label is drawn in two runs, "None of" and
    // "the above", so no space appears between them.
    EXPECT_EQ(boxE, "None ofthe above");
    EXPECT_NE(explained.find("Reduce the fraction below to lowest"), std::string::npos) << explained;
    EXPECT_NE(explained.find(std::to_string(rf::Numerator) + " = "), std::string::npos) << explained;
    // The posed panel shows the numerator and the denominator on lines of their own, one straight
    // after the other.
    EXPECT_NE(posed.find("\n" + std::to_string(rf::Numerator) + "\n" + std::to_string(rf::Denominator)),
              std::string::npos)
        << posed;
}

} // namespace
